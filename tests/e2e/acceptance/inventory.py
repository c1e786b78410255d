#!/usr/bin/env python3
"""inventory.py GAME: a player who owns a second skin opens the skins inventory on the start
screen, presses that skin's cell and closes the screen (the bot's --bot-pick); the next level's
fighter wears it and the save keeps it selected. A hat picked the same way goes on the fighter
with the skin worn before."""
import sys

from play import Player, check, named

SKIN_SHARK = 1  # ESkin


def owning(game, *items):
    """A player at level 3 who played before and owns the items beside the defaults."""
    player = Player(game)
    player.play("--ads", "unavailable")
    save = player.save()
    inventory = [dict(record) for record in save["Inventory"]]
    for item_id, item_type in items:
        inventory.append({"id": item_id, "itemType": item_type, "isSelected": False,
                          "isRewarded": False})
    # Something new waits in the skins inventory.
    player.prepare({"Inventory": inventory, "ShowSkins": {"showSkins": True}})
    return player


def selected(save, item_type):
    return [r["id"] for r in save["Inventory"] if r["itemType"] == item_type and r["isSelected"]]


def screen_states(trace, screen):
    return [r["state"] for r in named(trace, "screen", screen)]


def main(game):
    cases = []
    player = owning(game, ("skin_shark", 1))
    levels, trace = player.play("--ads", "unavailable", "--bot-pick", "skin_shark", levels=2)
    save = player.save()
    cases.append(("both levels are played", len(levels) == 2, levels))
    cases.append(("the skins inventory was opened and closed over the start screen",
                  screen_states(trace, "InventoryScreenSkins")[:2] == ["shown", "hidden"],
                  screen_states(trace, "InventoryScreenSkins")))
    scenes = [r["frame"] for r in named(trace, "scene") if r["state"] == "loaded"]
    later = [r for r in named(trace, "look", "Player") if len(scenes) > 1 and r["frame"] > scenes[1]]
    cases.append(("the next level's fighter wears the picked skin",
                  bool(later) and later[0]["skin"] == SKIN_SHARK
                  and later[0]["skinObject"] == "Shark", later))
    cases.append(("the save keeps the picked skin selected", selected(save, 1) == ["skin_shark"],
                  selected(save, 1)))
    shown = [r["frame"] for r in named(trace, "screen", "InventoryScreenSkins")]
    cleared = [r["frame"] for r in named(trace, "save", "ShowSkins")
               if len(shown) > 1 and shown[0] - 2 <= r["frame"] <= shown[1]]
    cases.append(("opening the screen cleared and saved the skins marker", bool(cleared),
                  (shown, cleared)))

    player = owning(game, ("hat_viking", 2))
    _, trace = player.play("--ads", "unavailable", "--bot-pick", "hat_viking", levels=2)
    save = player.save()
    hats = [r["hat"] for r in named(trace, "look", "Player")]
    cases.append(("a hat picked on its tab is worn", "hat_viking" in hats, hats))
    cases.append(("the save keeps the picked hat and the skin worn before",
                  selected(save, 2) == ["hat_viking"] and selected(save, 1) == ["skin_hero"],
                  (selected(save, 1), selected(save, 2))))
    check("inventory", cases)


main(sys.argv[1])
