#!/usr/bin/env python3
"""save_faults.py GAME: the save through what a phone does to it: a killed game whose log is
damaged afterwards, a read-only data folder, a disk that fills during play and frees again,
and a stored date that cannot be read. Each run is read back with --dump-save. Run as root:
the read-only folder and the full disk are mounts."""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

from play import Player, check

TRACE_WAIT = 120  # seconds a run may take to reach the record waited for


def dumped_level(game, folder):
    dump = subprocess.run([game, "--dump-save", "--data-dir", folder], capture_output=True,
                          text=True, check=True).stdout
    rows = dict(line.split("\t", 1) for line in dump.splitlines() if "\t" in line)
    return json.loads(rows["level"])["m_Value"] if "level" in rows else None


class Run:
    """The game playing in the background, followed through its trace, which is flushed per
    record."""

    def __init__(self, game, folder, levels):
        self.trace = tempfile.mktemp(suffix=".jsonl")
        self.process = subprocess.Popen(
            [game, "--headless", "--autoplay", "--levels", str(levels), "--ads", "unavailable",
             "--data-dir", folder, "--trace", self.trace],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def records(self):
        if not os.path.exists(self.trace):
            return []
        with open(self.trace) as lines:
            return [json.loads(line) for line in lines if line.endswith("\n")]

    def wait_for(self, wanted, count=1):
        deadline = time.time() + TRACE_WAIT
        while time.time() < deadline and self.process.poll() is None:
            if sum(1 for r in self.records() if wanted(r)) >= count:
                return True
            time.sleep(0.02)
        return False

    def pause(self):
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)

    def output(self):
        return self.process.communicate(timeout=600)[0]


def saved(key):
    return lambda r: r["kind"] == "save" and r["name"] == key


def level_loaded(r):
    return r["kind"] == "scene" and r["state"] == "loaded" and r["name"].startswith("Level_")


def errors(output):
    return [line for line in output.splitlines() if line.startswith("[error]")]


def damaged_log(game):
    """Killed after its second won level and a later save, the log then cut to its header."""
    player = Player(game, save={"level": 3})
    run = Run(game, player.folder, levels=5)
    second_win = run.wait_for(saved("level"), count=2)
    won_at = max((r["frame"] for r in run.records() if saved("level")(r)), default=0)
    # The won level's own saves all land in its frame, before the log is folded.
    saved_later = second_win and run.wait_for(
        lambda r: r["kind"] == "save" and r["frame"] > won_at)
    alive = run.process.poll() is None
    run.process.kill()
    output = run.output()
    store = os.path.join(player.folder, "prefs.sqlite")
    log = store + "-wal"
    left = os.path.exists(log) and os.path.getsize(log) > 32
    if left:
        os.truncate(log, 32)
    restart = subprocess.run([game, "--headless", "--frames", "60", "--data-dir", player.folder],
                             capture_output=True, text=True)
    found = errors(restart.stdout + restart.stderr)
    return [
        ("damaged log: the run was killed after two won levels and a later save",
         second_win and saved_later and alive, output[-400:]),
        ("damaged log: the killed run left its log", left, os.listdir(player.folder)),
        ("damaged log: reported once, naming the kept copies",
         len(found) == 1 and "its log dropped" in found[0] and "prefs.sqlite-wal.damaged-1" in
         found[0], found),
        ("damaged log: the damaged files are kept",
         os.path.exists(log + ".damaged-1") and os.path.exists(store + ".damaged-1"),
         os.listdir(player.folder)),
        ("damaged log: both won levels are kept", dumped_level(game, player.folder) == 5,
         dumped_level(game, player.folder)),
    ]


def read_only_folder(game):
    player = Player(game, save={"level": 15})
    folder = player.folder
    subprocess.run(["mount", "--bind", folder, folder], check=True)
    try:
        subprocess.run(["mount", "-o", "remount,ro,bind", folder], check=True)
        run = subprocess.run([game, "--headless", "--autoplay", "--levels", "1", "--ads",
                              "unavailable", "--data-dir", folder], capture_output=True, text=True)
    finally:
        subprocess.run(["umount", folder], check=True)
    found = [e for e in errors(run.stdout + run.stderr) if "Key-value store" in e]
    return [
        ("read-only folder: the stored level is played", "level 15 (Level_" in run.stdout,
         run.stdout[-300:]),
        ("read-only folder: one error saying the save was read",
         len(found) == 1 and "its values were read" in found[0], found),
        ("read-only folder: the run ends well", run.returncode == 0, run.returncode),
        ("read-only folder: the save is as it was", dumped_level(game, folder) == 15,
         dumped_level(game, folder)),
    ]


def full_disk(game):
    """The disk fills during the first level and frees during the second. (Folding the log at
    the won level may free some room by itself; either way nothing is given up for the run.)
    The player has the upgrades to win all three levels at the first try."""
    stored = {"level": 6, "CharInfo": {"levelHealth": 6, "levelDamage": 6, "levelAttackSpeed": 1}}
    player = Player(game, save=stored)
    folder = player.folder
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", folder], check=True)
    run = None
    try:
        player.prepare(stored)
        run = Run(game, folder, levels=3)
        started = run.wait_for(level_loaded)
        run.pause()
        filler = os.open(os.path.join(folder, "filler"), os.O_WRONLY | os.O_CREAT)
        try:
            while os.write(filler, b"\0" * 4096):
                pass
        except OSError:
            pass
        os.close(filler)
        run.resume()
        won_while_full = run.wait_for(saved("level"))
        run.pause()
        os.remove(os.path.join(folder, "filler"))
        run.resume()
        output = run.output()
        level_after = dumped_level(game, folder)
    finally:
        if run and run.process.poll() is None:
            run.process.kill()
            run.process.wait()
        subprocess.run(["umount", folder], check=True)
    found = [e for e in errors(output) if "Key-value store" in e]
    return [
        ("full disk: a level was won while the disk was full", started and won_while_full, ""),
        ("full disk: one error saying the values wait for the next save",
         len(found) == 1 and "written at the next save" in found[0], found),
        ("full disk: every level won is saved once space is back", level_after == 9, level_after),
    ]


def unreadable_date(game):
    player = Player(game, save={"level": 4, "DateTimeReward": {"dateTime": {},
                                                              "dateTimeString": "not a date"}})
    run = subprocess.run([game, "--headless", "--autoplay", "--levels", "2", "--ads",
                          "unavailable", "--data-dir", player.folder], capture_output=True,
                         text=True)
    warnings = [line for line in (run.stdout + run.stderr).splitlines()
                if "Stored date" in line and "unreadable" in line]
    return [("unreadable date: warned once in two levels", len(warnings) == 1, warnings)]


def main(game):
    cases = []
    for scenario in (damaged_log, read_only_folder, full_disk, unreadable_date):
        cases += scenario(game)
    check("save_faults", cases)


main(sys.argv[1])
