#!/usr/bin/env python3
"""outside_numbers.py GAME: numbers the save or the remote configuration hold at the ends of int,
or below what they may be, are played through: read at their least with a warning naming the
key or member, never wrapping into negative money, and a stored level in the billions plays as
fast as level 2."""
import json
import os
import subprocess
import sys
import time

from play import LEVEL_LINE, Level, Player, check

MOST = 2**31 - 1
LEAST = -2**31


def play(player, *args):
    """One level by the bot, which buys no upgrades, so the wallet holds what the level paid;
    the levels it reported, what it logged, and the seconds it took."""
    started = time.monotonic()
    run = subprocess.run([player.game, "--headless", "--autoplay", "--levels", "1", "--ads",
                          "unavailable", "--upgrades", "none", "--data-dir", player.folder, *args],
                         capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        sys.exit(f"the game failed ({run.returncode}):\n{run.stdout}\n{run.stderr}")
    output = run.stdout + run.stderr
    return [Level(*m) for m in LEVEL_LINE.findall(output)], output, time.monotonic() - started


def remote(player, level_sequence):
    path = os.path.join(player.folder, "remote.json")
    with open(path, "w") as out:
        json.dump({"levelSequence": json.dumps(level_sequence)}, out)
    return ["--remote-config", path]


def main(game):
    cases = []

    low = Player(game, save={"level": -5, "Money": -300})
    levels, output, _ = play(low)
    save = low.save()
    cases += [
        ("a stored level of -5 is played as level 1",
         levels and levels[0].number == 1, levels and levels[0].number),
        ("one warning names the level key",
         output.count("Stored value 'level' is -5, below 1; it is read as 1") == 1, output[-600:]),
        ("one warning names the wallet key",
         output.count("Stored value 'Money' is -300, below 0; it is read as 0") == 1,
         output[-600:]),
        ("the wallet starts from 0 and holds the level's pay", save.get("Money") == 50, save),
    ]

    rich = Player(game, save={"Money": MOST - 47})
    play(rich)
    cases.append(("a wallet near the largest int stops there",
                  rich.save().get("Money") == MOST, rich.save().get("Money")))

    far = Player(game, save={"level": MOST, "Money": MOST - 47, "CurrentSkin": MOST,
                             "RevivesCount": MOST, "Keys": MOST,
                             "GeneratorUsedItems": [{"element": 1, "weight": LEAST}],
                             "BossGeneratorUsedItems": [{"element": 2, "weight": LEAST}]})
    levels, output, seconds = play(far)
    save = far.save()
    cases += [
        ("a stored level of 2^31 - 1 is played", levels and levels[0].number == MOST, levels),
        ("it takes no longer than a level does", seconds < 60, f"{seconds:.1f} s"),
        ("its wallet stays at the largest int", save.get("Money") == MOST, save.get("Money")),
        ("its level never wraps", save.get("level", 0) >= MOST, save.get("level")),
    ]

    refused = Player(game)
    levels, output, _ = play(refused, *remote(refused, {"baseCurrency": -50,
                                                       "levelsToNewElement": [3]}))
    cases += [
        ("a remote negative base pay is refused by name",
         "member 'baseCurrency': must be 0 or more, not -50" in output, output[-600:]),
        ("the authored pay is paid instead", refused.save().get("Money") == 50, refused.save()),
    ]

    huge = Player(game)
    play(huge, *remote(huge, {"baseCurrency": MOST, "levelsToNewElement": [3]}))
    cases.append(("a remote base pay of the largest int pays it without wrapping",
                  huge.save().get("Money") == MOST, huge.save().get("Money")))
    check("outside_numbers", cases)


main(sys.argv[1])
