#!/usr/bin/env python3
"""trace_run.py GAME: one level played by the bot with --trace, read back. Every line is one JSON
record stamped with a frame; the level shows each kind of record (sounds, screens, bus events,
adverts, scenes, saves) under the names the code gives them. A run killed half-way keeps whole
lines, and a run without --trace leaves no trace file."""
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

GAME = os.path.abspath(sys.argv[1])


def records_of(path):
    with open(path) as trace:
        text = trace.read()
    assert text.endswith("\n"), "the last line is cut"
    return [json.loads(line) for line in text.splitlines()]


def has(kind, name, **members):
    return lambda r: r["kind"] == kind and r["name"] == name and all(
        r.get(k) == v for k, v in members.items())


# What one won level must show, each with why it is there.
EXPECTED = [
    ("the first level's scene loads", has("scene", "Level_01", state="loaded")),
    ("the level starts with the city sound", has("sound", "sfx_city")),
    ("footsteps play where the fighter is",
     lambda r: r["kind"] == "sound" and r["name"] == "sfx_step" and len(r.get("position", [])) == 3),
    ("the start screen is shown", has("screen", "LevelStartScreen", state="shown")),
    ("the start screen makes way for the HUD", has("screen", "LevelStartScreen", state="hidden")),
    ("the HUD is shown", has("screen", "HudScreen", state="shown")),
    ("the fight's HUD is shown", has("screen", "CombatHudScreen", state="shown")),
    ("the win screen is shown", has("screen", "WinScreen", state="shown")),
    ("the first tap is raised", has("bus", "FirstTapDetected")),
    ("the run starts", has("bus", "GamePlayStarted")),
    ("the fighter reaches the boss", has("bus", "PlayerGroundedOnFinish", hasTarget=True)),
    ("the fight starts", has("bus", "CombatStarted")),
    ("the boss is beaten", has("bus", "EnemyDead", bySelf=False)),
    ("the player continues", has("bus", "LevelContinueButtonClicked")),
    ("the health bars move", has("bus", "EnemyHealthUpdated")),
    ("the win screen's first advert, the element boost, is watched",
     has("ad", "ad_rewarded_elementboost", format="rewarded", result="watched")),
    ("an obstacle sounds", has("sound", "sfx_element_down")),
    ("the next level is saved", has("save", "level")),
    ("the money is saved", has("save", "Money")),
    ("the first level's scene goes", has("scene", "Level_01", state="unloaded")),
]
NEVER = {"BeforeUpdated", "Updated", "AfterUpdated"}


def played_level():
    folder = tempfile.mkdtemp()
    path = os.path.join(folder, "run.trace.jsonl")
    run = subprocess.run([GAME, "--headless", "--autoplay", "--levels", "1", "--data-dir",
                          os.path.join(folder, "data"), "--trace", path],
                         capture_output=True, text=True, check=True)
    frames = int(re.search(r"^ran (\d+) frames", run.stdout, re.M).group(1))
    records = records_of(path)
    assert records, "nothing traced"
    for record in records:
        assert list(record)[:3] == ["frame", "kind", "name"], record
    stamps = [r["frame"] for r in records]
    assert stamps == sorted(stamps) and stamps[-1] <= frames, "frames out of order"
    missing = [why for why, match in EXPECTED if not any(match(r) for r in records)]
    assert not missing, f"missing from the trace: {missing}"
    ticks = [r for r in records if r["kind"] == "bus" and r["name"] in NEVER]
    assert not ticks, ticks[0]
    won = next(r["frame"] for r in records if has("bus", "EnemyDead")(r))
    saved = next(r["frame"] for r in records if has("save", "level")(r) and r["frame"] >= won)
    assert saved >= won, "the level was saved before the win"
    return len(records)


def killed_run_keeps_its_lines():
    folder = tempfile.mkdtemp()
    path = os.path.join(folder, "killed.jsonl")
    game = subprocess.Popen([GAME, "--headless", "--autoplay", "--levels", "3", "--data-dir",
                             os.path.join(folder, "data"), "--trace", path],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.time() + 120
    while time.time() < deadline and not (
            os.path.exists(path) and '"GamePlayStarted"' in open(path).read()):
        time.sleep(0.05)
    game.send_signal(signal.SIGKILL)
    game.wait()
    records = records_of(path)
    assert any(has("bus", "GamePlayStarted")(r) for r in records), "the kill lost the lines"


def no_flag_no_file():
    folder = tempfile.mkdtemp()
    subprocess.run([GAME, "--headless", "--frames", "30", "--data-dir", "data"], cwd=folder,
                   capture_output=True, check=True)
    left = sorted(os.listdir(folder)) + sorted(os.listdir(os.path.join(folder, "data")))
    assert left == ["data", "analytics.jsonl", "prefs.sqlite", "prefs.sqlite.last-good"], left


count = played_level()
killed_run_keeps_its_lines()
no_flag_no_file()
print(f"trace of one level: {count} records, every kind present")
