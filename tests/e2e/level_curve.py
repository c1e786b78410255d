#!/usr/bin/env python3
"""The steady bot, buying upgrades as a careful player, wins every shipped level from a fresh
player, none of them after more than a handful of plays.

    level_curve.py GAME LEVELS MOST_PLAYS
"""

import csv
import pathlib
import subprocess
import sys
import tempfile


def main():
    game, levels, most_plays = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    with tempfile.TemporaryDirectory() as folder:
        report = pathlib.Path(folder) / "report.csv"
        command = [game, "--headless", "--autoplay", "--bot", "steady", "--upgrades", "balanced",
                   "--levels", str(levels * most_plays), "--report", str(report),
                   "--data-dir", str(pathlib.Path(folder) / "data")]
        game_run = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
        last_won = f"level {levels} ("
        for line in game_run.stdout:
            # The last shipped level won: what comes after is the sequence again.
            if line.startswith(last_won) and ": won" in line:
                break
        game_run.kill()
        game_run.wait()
        with open(report, newline="") as handle:
            plays = list(csv.DictReader(handle))
    tries = {}
    for play in plays:
        tries.setdefault(int(play["level"]), []).append(play["won"] == "1")
    for level in range(1, levels + 1):
        results = tries.get(level, [])
        if True not in results:
            sys.exit(f"level {level} not won in {len(results)} plays")
        if len(results) > most_plays:
            sys.exit(f"level {level} took {len(results)} plays, more than {most_plays}")
    hardest = max(range(1, levels + 1), key=lambda level: len(tries[level]))
    print(f"every one of {levels} levels won; the hardest, level {hardest}, took "
          f"{len(tries[hardest])} plays")


if __name__ == "__main__":
    main()
