#!/usr/bin/env python3
"""damaged_assets.py GAME: copies of the shipped assets, each damaged one way, are refused by
--check-assets with the file and member named, and a run that cannot play on them stops at
once with exit 1 and the same file named, instead of idling behind the loading screen until
its frames run out. Cases are grouped by the kind of file damaged."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from play import check

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets"))
# A level takes about 2,300 frames; a run that idles on a failed load goes on to this bound.
FRAMES = 3000


def cut(path, size):
    def damage(root):
        with open(os.path.join(root, path), "rb") as f:
            data = f.read(size)
        with open(os.path.join(root, path), "wb") as f:
            f.write(data)
    return damage


def delete(path):
    return lambda root: os.remove(os.path.join(root, path))


def edit_json(path, change):
    def damage(root):
        file = os.path.join(root, path)
        with open(file) as f:
            body = json.load(f)
        change(body)
        with open(file, "w") as f:
            json.dump(body, f, indent=2)
    return damage


def replace_text(path, old, new):
    def damage(root):
        file = os.path.join(root, path)
        with open(file) as f:
            text = f.read()
        assert old in text, (path, old)
        with open(file, "w") as f:
            f.write(text.replace(old, new, 1))
    return damage


def both(*damages):
    def damage(root):
        for one in damages:
            one(root)
    return damage


def set_member(*keys_and_value):
    *keys, value = keys_and_value
    def change(body):
        for key in keys[:-1]:
            body = body[key]
        body[keys[-1]] = value
    return change


# (kind, what, damage, what --check-assets says, what a run says or None when it plays on); where
# a list, each names one failure, in that order, the first on the first line.
CASES = [
    ("font", "cut short", cut("fonts/DejaVuSans.ttf", 20000),
     r"fonts/DejaVuSans\.ttf: damaged or cut short", None),  # a headless run lays out no text
    ("font", "empty", cut("fonts/DejaVuSans-Bold.ttf", 0),
     r"fonts/DejaVuSans-Bold\.ttf: damaged or cut short", None),
    ("sound", "clip cut short", cut("audio/sfx_city.wav", 3000),
     r"sounds\.json: member 'sounds\[0\]\.clips\[0\]': .*sfx_city\.wav: .*cut off",
     r"sfx_city\.wav: .*cut off"),
    # Clips are read as their sounds are set up, not when first played.
    ("sound", "clip empty", cut("audio/sfx_jump.wav", 0),
     r"sfx_jump\.wav: not a RIFF/WAVE file", r"sfx_jump\.wav: not a RIFF/WAVE file"),
    ("sound", "clip deleted", delete("audio/sfx_land.wav"), r"sfx_land\.wav: cannot be opened",
     r"sfx_land\.wav: cannot be opened"),
    ("sound", "sound list deleted", delete("audio/sounds.json"),
     r"audio/sounds\.json: no such asset file", None),
    ("sound", "sound id renamed", edit_json("audio/setups/sfx_city.json", set_member("id", "sfx_cty")),
     r"sounds\.json: member 'sounds\[0\]\.id': no setup of .*audio_manager\.json plays 'sfx_city'",
     None),
    ("level", "scene name naming no scene",
     edit_json("levels/level_01.json", set_member("scene", "sceneName", "Level_1")),
     r"levels/level_01\.json: member 'scene\.sceneName': no scene named 'Level_1'",
     r"levels/level_01\.json: member 'scene\.sceneName'"),
    ("level", "scene file cut short", cut("scenes/Level_01.json", 5000),
     r"scenes/Level_01\.json: not JSON", r"scenes/Level_01\.json: not JSON"),
    ("level", "unknown member in a level",
     replace_text("levels/level_02.json", '"levelWidth"', '"levelWitdh"'),
     r"levels/level_02\.json: unknown member 'levelWitdh' \(did you mean 'levelWidth'\?\)",
     r"levels/level_02\.json: unknown member 'levelWitdh'"),
    # Every failure met is listed, one line each, the first as when it is the only one; a run
    # meets all three as it starts (the level as its sequences are read).
    ("several", "two clips and a level",
     both(cut("audio/sfx_jump.wav", 0), delete("audio/sfx_land.wav"),
          replace_text("levels/level_02.json", '"levelWidth"', '"levelWitdh"')),
     [r"levels/level_02\.json: unknown member 'levelWitdh'",
      r"sounds\.json: member 'sounds\[7\]\.clips\[0\]': .*sfx_jump\.wav: not a RIFF/WAVE file",
      r"sounds\.json: member 'sounds\[8\]\.clips\[0\]': .*sfx_land\.wav: cannot be opened"],
     [r"levels/level_02\.json: unknown member 'levelWitdh'", r"sfx_jump\.wav: not a RIFF/WAVE file",
      r"sfx_land\.wav: cannot be opened"]),
    ("template", "unknown member in a template's fields",
     replace_text("templates/elements/fire.json", '"amountReceived"', '"amountRecieved"'),
     r"templates/elements/fire\.json: unknown member 'amountRecieved' in '.*fields' "
     r"\(did you mean 'amountReceived'\?\)",
     r"templates/elements/fire\.json: unknown member 'amountRecieved'"),
]


def damaged_copy(damage):
    root = os.path.join(tempfile.mkdtemp(prefix="damaged-"), "assets")
    shutil.copytree(ASSETS, root)
    damage(root)
    return root


def names_each(said, stderr, prefix):
    """Whether stderr's lines from prefix on name each failure said, one line each in order, and
    the first on the first line (scripts read that one)."""
    said = [said] if isinstance(said, str) else said
    lines = [line for line in stderr.splitlines() if line.startswith(prefix)]
    at = 0
    for pattern in said:
        while at < len(lines) and not re.search(pattern, lines[at]):
            at += 1
        if at == len(lines):
            return False
        at += 1
    return len(said) == 1 or (bool(lines) and re.search(said[0], lines[0]) is not None)


def main(game):
    cases = []
    for kind, what, damage, checked, played in CASES:
        root = damaged_copy(damage)
        run = subprocess.run([game, "--check-assets", "--assets-dir", root], capture_output=True,
                             text=True)
        cases.append((f"{kind}, {what}: --check-assets refuses it",
                      run.returncode == 1 and names_each(checked, run.stderr, "game: "),
                      (run.returncode, run.stdout[-300:], run.stderr[-600:])))
        if played is None:
            continue
        data = tempfile.mkdtemp(prefix="damaged-data-")
        run = subprocess.run([game, "--headless", "--autoplay", "--levels", "2", "--frames",
                              str(FRAMES), "--ads", "unavailable", "--assets-dir", root,
                              "--data-dir", data], capture_output=True, text=True)
        stopped = names_each(played, run.stderr, "game: ")
        cases.append((f"{kind}, {what}: a run stops at once with the file named",
                      run.returncode == 1 and stopped and "ran " not in run.stdout,
                      (run.returncode, run.stdout[-300:], run.stderr[-600:])))
    check("damaged_assets", cases)


main(sys.argv[1])
