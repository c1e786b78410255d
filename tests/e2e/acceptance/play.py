"""What the acceptance scripts share: running the real game binary on the shipped assets from a
fresh or prepared data folder, and reading back what it left there: the save, analytics.jsonl
and the run's trace. Each script holds a table of cases and reports them with check()."""
import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

LEVEL_LINE = re.compile(r"^level (\d+) \((\w+)\): (won|lost) in ([\d.]+) s, ran ([\d.]+) "
                        r"from ([\d.]+), money (-?\d+)$", re.M)


class Player:
    """One player's data folder, played by the bot through the game binary."""

    def __init__(self, game, save=None):
        self.game = game
        self.folder = tempfile.mkdtemp(prefix="acceptance-")
        if save:
            self.prepare(save)

    def prepare(self, values):
        """Stores values (key -> value) as the game stores them, before it first runs."""
        with sqlite3.connect(os.path.join(self.folder, "prefs.sqlite")) as db:
            db.execute("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, value TEXT)")
            for key, value in values.items():
                text = json.dumps({"m_Version": "", "m_Value": value}, separators=(",", ":"))
                db.execute("INSERT OR REPLACE INTO kv VALUES (?, ?)", (key, text))

    def play(self, *args, levels=1):
        """Plays levels with the bot; the levels it reported and the run's trace."""
        trace = os.path.join(self.folder, "trace.jsonl")
        run = subprocess.run([self.game, "--headless", "--autoplay", "--levels", str(levels),
                              "--data-dir", self.folder, "--trace", trace, *args],
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"the game failed ({run.returncode}):\n{run.stdout}\n{run.stderr}")
        with open(trace) as lines:
            records = [json.loads(line) for line in lines]
        return [Level(*m) for m in LEVEL_LINE.findall(run.stdout)], records

    def save(self):
        """Every stored value by key, as --dump-save prints them."""
        dump = subprocess.run([self.game, "--dump-save", "--data-dir", self.folder],
                              capture_output=True, text=True, check=True).stdout
        rows = (line.split("\t", 1) for line in dump.splitlines() if "\t" in line)
        return {key: json.loads(text)["m_Value"] for key, text in rows}

    def analytics(self):
        with open(os.path.join(self.folder, "analytics.jsonl")) as lines:
            return [json.loads(line) for line in lines]


class Level:
    def __init__(self, number, scene, outcome, seconds, distance, start, money):
        self.number = int(number)
        self.scene = scene
        self.won = outcome == "won"
        self.seconds = float(seconds)
        self.distance = float(distance)
        self.start = float(start)
        self.money = int(money)


def pay_only_play():
    """A bot's arguments under which the wallet holds level pay alone and every level is won at
    the first try: no adverts, no upgrades bought, a gentle boss, and no chests (their money
    prizes are drawn from the run's random numbers, which start afresh with every start)."""
    remote = {"enemyPumping": json.dumps({"healthStart": 120, "healthUp": 15, "healthUpStep": 5,
                                           "damageStart": 8, "damageUp": 1.5,
                                           "damageUpStep": 0.5}),
              "isChestsAvailable": 0}
    handle, path = tempfile.mkstemp(prefix="pay-only-", suffix=".json")
    with os.fdopen(handle, "w") as out:
        json.dump(remote, out)
    return ("--ads", "unavailable", "--upgrades", "none", "--remote-config", path)


def named(records, kind, name=None):
    return [r for r in records if r["kind"] == kind and (name is None or r["name"] == name)]


def check(title, cases):
    """cases: (what, passed, detail) rows. Prints the table and exits 1 if any failed."""
    failed = 0
    for what, passed, detail in cases:
        failed += not passed
        print(f"{'ok  ' if passed else 'FAIL'} {what}" + ("" if passed else f": {detail}"))
    print(f"{title}: {len(cases) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)
