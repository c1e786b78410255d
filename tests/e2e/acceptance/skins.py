#!/usr/bin/env python3
"""skins.py GAME: the fighters wear their skins and hats. A fresh player runs in the first skin
with no hat; once the store says another skin and hat are selected, the next level's player
wears those, and every boss wears the roster's skin with no hat."""
import sys

from play import Player, check, named

SKIN_WRESTLER = 13  # ESkin
SKIN_HERO = 0


def looks(trace, fighter):
    return named(trace, "look", fighter)


def select(player, save, skin_id, hat_id):
    """The inventory with the skin and hat owned and selected, as the store keeps it."""
    inventory = [dict(record) for record in save["Inventory"]]
    for record in inventory:
        if record["itemType"] == 1:
            record["isSelected"] = False
    inventory.append({"id": skin_id, "itemType": 1, "isSelected": True, "isRewarded": False})
    inventory.append({"id": hat_id, "itemType": 2, "isSelected": True, "isRewarded": False})
    player.prepare({"Inventory": inventory})


def selected(save, item_type):
    return [r["id"] for r in save["Inventory"] if r["itemType"] == item_type and r["isSelected"]]


def main(game):
    player = Player(game)
    cases = []
    _, trace = player.play("--ads", "unavailable")
    save = player.save()
    first = looks(trace, "Player")
    cases.append(("a fresh player wears the first skin and no hat",
                  first and first[0]["skin"] == SKIN_HERO and first[0]["hat"] == ""
                  and first[0]["skinObject"] == "Hero", first))
    rotation = save.get("EnemiesList", [])
    boss = looks(trace, "Boss")
    cases.append(("the first boss wears the roster's skin and no hat",
                  boss and rotation and boss[0]["skin"] == rotation[0]
                  and boss[0]["hat"] == "wear_hat_none", (boss, rotation)))

    select(player, save, "skin_wrestler", "hat_viking")
    rotation = player.save().get("EnemiesList", [])
    levels, trace = player.play("--ads", "unavailable")
    save = player.save()
    worn = looks(trace, "Player")
    cases.append(("the next level is played", bool(levels), levels))
    cases.append(("the player wears the selected skin and hat",
                  worn and worn[0]["skin"] == SKIN_WRESTLER and worn[0]["skinObject"] == "Wrestler"
                  and worn[0]["hat"] == "hat_viking", worn))
    boss = looks(trace, "Boss")
    cases.append(("the boss wears the roster's skin, not the player's",
                  boss and rotation and boss[0]["skin"] == rotation[0]
                  and boss[0]["skin"] != SKIN_WRESTLER and boss[0]["hat"] == "wear_hat_none",
                  (boss, rotation)))
    cases.append(("the save keeps the selected skin and hat",
                  selected(save, 1) == ["skin_wrestler"] and selected(save, 2) == ["hat_viking"],
                  (selected(save, 1), selected(save, 2))))
    check("skins", cases)


main(sys.argv[1])
