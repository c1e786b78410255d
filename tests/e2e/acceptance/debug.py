#!/usr/bin/env python3
"""debug.py GAME [LAUNCHER...]: the testers' panel in the window build. Opened by --debug, its
NEXT LEVEL button saves the next level and loads its scene, without counting as the start
screen's tap; opened and closed by F1, its FILL KEYS button fills the chest game's keys, which
reach the save with the level, and once closed its buttons cannot be pressed at all.

The window runs at the capture's fixed step (--screenshot), so frame numbers are moments of
play; --tap and --press-key press a named button and a key at a frame."""
import json
import os
import subprocess
import sys

from play import Player, check, named

KEYS_TO_CHEST_GAME = 3  # assets/remote/chests_manager_setup.json


def run_window(player, launcher, *args, frames=420):
    trace = os.path.join(player.folder, "trace.jsonl")
    picture = os.path.join(player.folder, "last.png")
    run = subprocess.run([*launcher, player.game, "--frames", str(frames), "--screenshot", picture,
                          "--data-dir", player.folder, "--trace", trace, *args],
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"the game failed ({run.returncode}):\n{run.stdout}\n{run.stderr}")
    with open(trace) as lines:
        return [json.loads(line) for line in lines], run.stderr


def frame_of(records, kind, name, **members):
    for record in named(records, kind, name):
        if all(record.get(key) == value for key, value in members.items()):
            return record["frame"]
    return None


def next_level_cases(game, launcher):
    player = Player(game)
    records, _ = run_window(player, launcher, "--debug", "--tap", "DebugNextLevel@120")
    save = player.save()
    pressed = frame_of(records, "debug", "DebugNextLevel")
    saved = [r["frame"] for r in named(records, "save", "level")]
    loaded = frame_of(records, "scene", "Level_02", state="loaded")
    return [
        ("--debug opens the panel from the start",
         frame_of(records, "debug", "panel", state="shown") == 0, named(records, "debug")),
        ("NEXT LEVEL is pressed once level 1 is up",
         pressed is not None and frame_of(records, "scene", "Level_01", state="loaded") < pressed,
         named(records, "debug")),
        ("the press saves level 2 at once", pressed in saved and save.get("level") == 2,
         (pressed, saved, save.get("level"))),
        ("Level_02 is loaded after the press", loaded is not None and loaded > pressed,
         named(records, "scene")),
        ("the press is no start tap: the first level never started",
         not named(records, "bus", "FirstTapDetected"), named(records, "bus", "FirstTapDetected")),
    ]


def f1_cases(game, launcher):
    player = Player(game)
    records, errors = run_window(
        player, launcher, "--press-key", "F1@60", "--tap", "DebugAddKeys@100",
        "--tap", "DebugNextLevel@110", "--press-key", "F1@300", "--tap", "DebugAddAllSkins@320")
    save = player.save()
    shown = frame_of(records, "debug", "panel", state="shown")
    hidden = frame_of(records, "debug", "panel", state="hidden")
    pressed = [r["name"] for r in named(records, "debug") if r["name"] != "panel"]
    return [
        ("F1 opens the panel", shown is not None and shown >= 60, named(records, "debug")),
        ("F1 again closes it", hidden is not None and hidden > shown, named(records, "debug")),
        ("the open panel's buttons are pressed", pressed == ["DebugAddKeys", "DebugNextLevel"],
         pressed),
        ("FILL KEYS fills the keys, saved with the next level",
         save.get("Keys") == KEYS_TO_CHEST_GAME and save.get("level") == 2,
         (save.get("Keys"), save.get("level"))),
        ("a closed panel's button cannot be pressed",
         "--tap DebugAddAllSkins@320 was never made: no active button" in errors, errors),
        ("so no skin was granted", all(item["id"] == "skin_hero" for item in save["Inventory"]
                                       if item["itemType"] == 1), save.get("Inventory")),
    ]


def main(game, launcher):
    check("debug", next_level_cases(game, launcher) + f1_cases(game, launcher))


main(sys.argv[1], sys.argv[2:])
