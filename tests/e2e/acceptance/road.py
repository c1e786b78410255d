#!/usr/bin/env python3
"""road.py GAME: what stands on the road acts in play. Obstacles sound where they strike,
keys are collected and kept with a won level, and a runner who reaches a checkpoint and then
loses the fight starts the retry from the checkpoint."""
import json
import os
import sys

from play import Player, check, named

UNBEATABLE_BOSS = {"enemyPumping": json.dumps({"healthStart": 100000, "damageStart": 500})}


def sounds(trace, name):
    return named(trace, "sound", name)


def main(game):
    cases = []
    player = Player(game)
    levels, trace = player.play(levels=6)
    cases.append(("six levels are played", len(levels) == 6, levels))
    for name in ("sfx_explosion_01", "sfx_explosion_02"):
        played = sounds(trace, name)
        cases.append((f"{name} sounds where its obstacle strikes",
                      played and all(len(r.get("position", [])) == 3 for r in played), played))
    cases.append(("a struck runner sounds its lost element", sounds(trace, "sfx_element_down"),
                  "no sfx_element_down"))
    cases.append(("keys are picked up with their sound", sounds(trace, "sfx_key_up"), "no key"))
    saves = named(trace, "save", "Keys")
    cases.append(("collected keys are saved with the won level",
                  saves and player.save().get("Keys", 0) > 0, saves))

    remote = os.path.join(player.folder, "unbeatable.json")
    with open(remote, "w") as out:
        json.dump(UNBEATABLE_BOSS, out)
    checkpoint = Player(game, save={"level": 12})
    levels, trace = checkpoint.play("--ads", "unavailable", "--remote-config", remote, levels=2)
    first, retry = (levels + [None, None])[:2]
    cases.append(("level 12 is lost twice to an unbeatable boss",
                  first and retry and not first.won and not retry.won and
                  first.number == retry.number == 12, levels))
    cases.append(("the first run starts at the road's start", first and first.start < 10, levels))
    cases.append(("the retry starts from the checkpoint the first run passed",
                  first and retry and 10 < retry.start < first.distance,
                  [(l.start, l.distance) for l in levels]))
    check("road", cases)


main(sys.argv[1])
