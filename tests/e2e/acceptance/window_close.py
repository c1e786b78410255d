#!/usr/bin/env python3
"""window_close.py GAME [LAUNCHER...]: closing the window in the middle of a level saves
nothing the game had not settled. Saving the level number there would move the element
generator's memory on as if the level had been won, so the retry would get another road."""
import subprocess
import sys

from play import Player, check

SETTLED_BY_A_WIN = ("level", "GeneratorUsedItems", "GeneratorCombinationItems",
                    "GeneratorOpenedItems", "BossGeneratorUsedItems", "Keys", "CurrentElement")


def main(game, launcher):
    player = Player(game)
    # Mid-run on level 1: the road is laid out and running, the boss far ahead.
    subprocess.run([*launcher, game, "--autoplay", "--frames", "250", "--data-dir", player.folder],
                   capture_output=True, check=True)
    save = player.save()
    cases = [(f"{key} is not saved by closing the window", key not in save, save.get(key))
             for key in SETTLED_BY_A_WIN]
    cases.append(("what start-up settles is kept", "Inventory" in save, sorted(save)))
    check("window close", cases)


main(sys.argv[1], sys.argv[2:])
