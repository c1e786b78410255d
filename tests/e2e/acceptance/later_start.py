#!/usr/bin/env python3
"""later_start.py GAME: a save that holds nothing but a later level number plays a full game
from there: the starting elements, pick-ups on the road, a boss with an element, and the
progress keys written as the levels are won. The boss is kept gentle: a player without a single
upgrade is no match for a level-15 boss, and winning is not what is checked here."""
import json
import os
import sys

from play import Player, check, named

GENTLE_BOSS = {"enemyPumping": json.dumps({"healthStart": 300, "healthUp": 0, "healthUpStep": 0,
                                            "damageStart": 10, "damageUp": 0, "damageUpStep": 0})}
KEYS = ("Inventory", "ItemsCategoriesData", "CurrentElement", "CurrentSkin", "EnemiesList",
        "BossGeneratorUsedItems", "GeneratorCombinationItems")


def main(game):
    player = Player(game, save={"level": 15})
    remote = os.path.join(player.folder, "gentle.json")
    with open(remote, "w") as out:
        json.dump(GENTLE_BOSS, out)
    cases = []
    for number in (15, 16):
        for _ in range(3):  # a hard boss may take a retry or two
            levels, trace = player.play("--ads", "unavailable", "--remote-config", remote)
            level = levels[0] if levels else None
            if level and level.won:
                break
        save = player.save()
        cases.append((f"level {number} is played", level and level.number == number, levels))
        cases.append((f"level {number}: element pick-ups are collected",
                      any(r.get("fire", 0) > 0 or r.get("stone", 0) > 0
                          for r in named(trace, "bus", "PlayerElementsUpdated")), "none"))
        cases.append((f"level {number}: the boss wears an element",
                      any(e["element"] >= 0 and e["weight"] == 5
                          for e in save.get("BossGeneratorUsedItems", [])),
                      save.get("BossGeneratorUsedItems")))
    starting = [i["id"] for i in save.get("Inventory", []) if i["id"].startswith("element_")]
    cases.append(("the player owns the starting elements", len(starting) >= 4, starting))
    for key in KEYS:
        cases.append((f"{key} is saved", key in save, sorted(save)))
    cases.append(("the level number moved on", save.get("level", 0) >= 16, save.get("level")))
    check("later_start", cases)


main(sys.argv[1])
