#!/usr/bin/env python3
"""The window's error screen: a copy of the shipped assets damaged one way, played in the window
build, ends with exit 1 and the damaged file named, and its picture is the dark cover with the
message on it instead of a game idling behind its loading screen. One case fails at start-up, one
when the first text is drawn (the bold font cut short: the message then goes out in the other),
one on two clips at once (both are named).

    check_error_screen.py ASSETS OUTPUT_FOLDER -- GAME_COMMAND...
"""

import os
import shutil
import subprocess
import sys

import png_image

FRAMES = 150  # the first level scene asks for its load at frame 33


def rename_scene(root):
    path = os.path.join(root, "levels", "level_01.json")
    with open(path) as f:
        text = f.read()
    with open(path, "w") as f:
        f.write(text.replace('"sceneName": "Level_01"', '"sceneName": "Level_1"', 1))


def cut_bold_font(root):
    path = os.path.join(root, "fonts", "DejaVuSans-Bold.ttf")
    with open(path, "rb") as f:
        head = f.read(20000)
    with open(path, "wb") as f:
        f.write(head)


def damage_two_clips(root):
    open(os.path.join(root, "audio", "sfx_jump.wav"), "wb").close()
    os.remove(os.path.join(root, "audio", "sfx_land.wav"))


# (case, damage, what stderr names: each of them)
CASES = [
    ("scene_name", rename_scene, ["levels/level_01.json: member 'scene.sceneName'"]),
    ("bold_font_cut", cut_bold_font, ["fonts/DejaVuSans-Bold.ttf: damaged or cut short"]),
    ("two_clips", damage_two_clips,
     ["sfx_jump.wav: not a RIFF/WAVE file", "sfx_land.wav: cannot be opened"]),
]


def dark(r, g, b):
    return max(r, g, b) <= 40


def light(r, g, b):
    return min(r, g, b) >= 150


def share(image, box, test):
    pixels = image.pixels(box, step=2)
    return sum(1 for p in pixels if test(*p)) / len(pixels)


def run_case(assets, output, command, name, damage, named):
    root = os.path.join(output, name, "assets")
    shutil.rmtree(os.path.join(output, name), ignore_errors=True)
    shutil.copytree(assets, root)
    damage(root)
    picture = os.path.join(output, name + ".png")
    run = subprocess.run(command + ["--autoplay", "--frames", str(FRAMES), "--screenshot", picture,
                                    "--assets-dir", root,
                                    "--data-dir", os.path.join(output, name, "data")],
                         capture_output=True, text=True)
    results = [(f"{name}: exit 1 naming the files", run.returncode == 1 and
                "cannot play on: " in run.stderr and all(file in run.stderr for file in named),
                (run.returncode, run.stderr[-400:]))]
    if not os.path.exists(picture):
        return results + [(f"{name}: a picture was written", False, picture)]
    image = png_image.read_png(picture)
    # The margins: however many failures the message lists, it stays inside them.
    cover = min(share(image, (0.0, 0.0, 1.0, 0.025), dark),
                share(image, (0.0, 0.975, 1.0, 1.0), dark))
    message = share(image, (0.05, 0.35, 0.95, 0.65), light)
    results.append((f"{name}: the dark cover fills the screen", cover >= 0.95, f"{cover:.0%}"))
    results.append((f"{name}: the message is written on it", message >= 0.01, f"{message:.1%}"))
    return results


def main(arguments):
    split = arguments.index("--")
    (assets, output), command = arguments[:split], arguments[split + 1:]
    os.makedirs(output, exist_ok=True)
    failed = 0
    total = 0
    for name, damage, named in CASES:
        for what, passed, detail in run_case(assets, output, command, name, damage, named):
            total += 1
            failed += not passed
            print(f"{'ok  ' if passed else 'FAIL'} {what}" + ("" if passed else f": {detail}"))
    print(f"error screen: {total - failed} passed, {failed} failed")
    return 1 if failed else 0


sys.exit(main(sys.argv[1:]))
