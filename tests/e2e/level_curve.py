#!/usr/bin/env python3
"""The steady bot, buying upgrades as a careful player, wins every shipped level, none of them
after more than a handful of plays.

    level_curve.py GAME LEVELS MOST_PLAYS

The levels are played in stretches side by side. The first stretch starts from a fresh player;
each later one from a player at its first level with only the upgrade levels of LATER_STARTS
(no money, no elements or skins won). The stretch before it must end at least that strong, so a
fresh player going on would fare as well or better.
"""

import concurrent.futures
import csv
import json
import pathlib
import sqlite3
import subprocess
import sys
import tempfile

# First level of a later stretch: the upgrade levels its player starts with.
LATER_STARTS = {
    9: {"levelHealth": 3, "levelDamage": 4},
    17: {"levelHealth": 7, "levelDamage": 7},
}


def prepare(folder, values):
    """Stores values (key -> value) as the game stores them, before it first runs."""
    folder.mkdir(parents=True)
    with sqlite3.connect(folder / "prefs.sqlite") as db:
        db.execute("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value TEXT)")
        for key, value in values.items():
            text = json.dumps({"m_Version": "", "m_Value": value}, separators=(",", ":"))
            db.execute("INSERT OR REPLACE INTO kv VALUES (?, ?)", (key, text))


def play_stretch(game, folder, first, last, most_plays):
    """Plays levels first..last; the report's rows of them."""
    data = folder / f"data_{first}"
    if first in LATER_STARTS:
        prepare(data, {"level": first, "CharInfo": {**LATER_STARTS[first], "levelAttackSpeed": 1}})
    report = folder / f"report_{first}.csv"
    plays = (last - first + 1) * most_plays
    # No revive is taken: a player who watches no adverts must get through as well.
    command = [game, "--headless", "--autoplay", "--bot", "steady", "--upgrades", "balanced",
               "--ads", "unavailable", "--levels", str(plays), "--report", str(report),
               "--data-dir", str(data)]
    game_run = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
    last_won = f"level {last} ("
    for line in game_run.stdout:
        # The stretch's last level won: what comes after belongs to the next stretch.
        if line.startswith(last_won) and ": won" in line:
            break
    game_run.kill()
    game_run.wait()
    with open(report, newline="") as handle:
        return list(csv.DictReader(handle))


def main():
    game, levels, most_plays = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    starts = [1] + sorted(start for start in LATER_STARTS if start <= levels)
    stretches = list(zip(starts, [start - 1 for start in starts[1:]] + [levels]))
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor() as pool:
        runs = [pool.submit(play_stretch, game, pathlib.Path(folder), first, last, most_plays)
                for first, last in stretches]
        rows = [run.result() for run in runs]
    tries = {}
    for plays in rows:
        for play in plays:
            tries.setdefault(int(play["level"]), []).append(play["won"] == "1")
    for level in range(1, levels + 1):
        results = tries.get(level, [])
        if True not in results:
            sys.exit(f"level {level} not won in {len(results)} plays")
        if len(results) > most_plays:
            sys.exit(f"level {level} took {len(results)} plays, more than {most_plays}")
    for (first, _), plays in zip(stretches[1:], rows):
        end = plays[-1]
        for key, column in (("levelHealth", "health_level"), ("levelDamage", "damage_level")):
            if int(end[column]) < LATER_STARTS[first][key]:
                sys.exit(f"the player comes to level {first} with {column} {end[column]}, "
                         f"weaker than the stretch from there starts")
    hardest = max(range(1, levels + 1), key=lambda level: len(tries[level]))
    print(f"every one of {levels} levels won; the hardest, level {hardest}, took "
          f"{len(tries[hardest])} plays")


if __name__ == "__main__":
    main()
