#!/usr/bin/env python3
"""progression.py GAME: a fresh player's first twelve levels, one app run a play, each played
until it is won (a boss may win a try or two, never more), then a lost and a won level. Every
road offers element pick-ups and the runner collects them; from level 4 the boss wears an
element the road left over; the element bar, the skin bar, the inventory and the boss roster
move with every win and stand still after a loss. The bosses never wear the hero skin a new
player starts in."""
import json
import os
import sys

from play import Player, check, named

UNBEATABLE_BOSS = {"enemyPumping": json.dumps({"healthStart": 100000, "damageStart": 500})}


def collected_elements(trace):
    return any(r.get("fire", 0) > 0 or r.get("stone", 0) > 0
               for r in named(trace, "bus", "PlayerElementsUpdated"))


def boss_elements(save):
    # A won level marks the boss's elements as just used: the full weight of a target.
    return [e["element"] for e in save.get("BossGeneratorUsedItems", [])
            if e["element"] >= 0 and e["weight"] == 5]


HERO = 0
MOST_PLAYS = 3  # plays of one level before it counts as a wall


def rotated(before, after):
    """The roster moved on: its list changed, or it holds one skin only, which a turn leaves as
    it was."""
    skins = after.get("EnemiesList")
    return bool(skins) and (skins != before.get("EnemiesList") or len(set(skins)) == 1)


def owned(save, prefix):
    return [item["id"] for item in save.get("Inventory", []) if item["id"].startswith(prefix)]


def main(game):
    player = Player(game)
    cases = []
    before = {}
    for number in range(1, 13):
        for _ in range(MOST_PLAYS):
            levels, trace = player.play("--ads", "unavailable")
            after = player.save()
            level = levels[0] if levels else None
            if not level or level.won:
                break
            cases.append((f"level {number}: a lost try leaves the bars and the roster",
                          all(after.get(key) == before.get(key, after.get(key)) for key in
                              ("CurrentElement", "CurrentSkin", "EnemiesList", "level")),
                          after))
        cases.append((f"level {number} is played and won within {MOST_PLAYS} plays",
                      level and level.won and level.number == number, levels))
        cases.append((f"level {number}: element pick-ups are collected",
                      collected_elements(trace) and named(trace, "sound", "sfx_element_up"),
                      "no element amount rose"))
        if number >= 4:
            cases.append((f"level {number}: the boss wears an element", boss_elements(after),
                          after.get("BossGeneratorUsedItems")))
        moved = lambda key, items: (after.get(key) != before.get(key) or
                                    len(owned(after, items)) > len(owned(before, items)))
        cases.append((f"level {number}: the element bar moves or grants an element",
                      moved("CurrentElement", "element_"), after.get("CurrentElement")))
        cases.append((f"level {number}: the skin bar moves or grants a skin",
                      moved("CurrentSkin", "skin_"), after.get("CurrentSkin")))
        cases.append((f"level {number}: the boss roster advances",
                      rotated(before, after), after.get("EnemiesList")))
        cases.append((f"level {number}: the boss never wears the hero the player starts in",
                      HERO not in after.get("EnemiesList", [HERO]), after.get("EnemiesList")))
        before = after
    cases.append(("twelve wins grant elements and a skin",
                  len(owned(before, "element_")) > 4 and len(owned(before, "skin_")) > 1,
                  before.get("Inventory")))
    cases.append(("the categories keep their pointers", len(before.get("ItemsCategoriesData", [])) == 3,
                  before.get("ItemsCategoriesData")))

    remote = os.path.join(player.folder, "unbeatable.json")
    with open(remote, "w") as out:
        json.dump(UNBEATABLE_BOSS, out)
    levels, _ = player.play("--ads", "unavailable", "--remote-config", remote)
    lost = player.save()
    cases.append(("an unbeatable boss wins level 13", levels and not levels[0].won, levels))
    for key in ("EnemiesList", "CurrentSkin", "CurrentElement", "level", "Keys"):
        cases.append((f"a lost level leaves {key} as it was", lost.get(key) == before.get(key),
                      (before.get(key), lost.get(key))))
    levels, _ = player.play("--ads", "unavailable")
    won = player.save()
    cases.append(("level 13 is won at the next try", levels and levels[0].won, levels))
    cases.append(("and the roster advances then", rotated(lost, won), won.get("EnemiesList")))
    check("progression", cases)


main(sys.argv[1])
