#!/usr/bin/env python3
"""Draws every item's icon with the game into an empty folder and checks it: a square picture
and its dark silhouette for each catalogue item, and a landscape for each location the level
sequences name, nothing else, each standing free on a transparent background.

    check_icons.py ASSETS FOLDER -- GAME_COMMAND...
"""

import json
import os
import shutil
import subprocess
import sys

import png_image


def catalogue_ids(assets):
    for kind in ("elements", "skins", "hats"):
        with open(os.path.join(assets, "catalogue", f"{kind}.json")) as f:
            data = json.load(f)
        for item in data["defaultItemsData"] + data["itemsData"]:
            yield item["id"]


LOCATION_PREFIX = "picture:icons/"


def location_files(assets):
    folder = os.path.join(assets, "sequences", "locations")
    names = set()
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name)) as f:
            names.add(json.load(f)["currentLocationSprite"][len(LOCATION_PREFIX):] + ".png")
    return names


def main():
    assets, folder = sys.argv[1], sys.argv[2]
    command = sys.argv[sys.argv.index("--") + 1:]
    shutil.rmtree(folder, ignore_errors=True)
    run = subprocess.run(command + ["--render-icons", folder], capture_output=True, text=True)
    print(run.stdout, run.stderr, end="")
    ids = list(catalogue_ids(assets))
    if run.returncode != 0 or f"{len(ids)} item icons drawn" not in run.stdout:
        return 1
    locations = location_files(assets)
    if f"{len(locations)} location icons drawn" not in run.stdout:
        return 1
    expected = {f"{i}{suffix}.png" for i in ids for suffix in ("", "_outline")} | locations
    written = set(os.listdir(folder))
    checks = [(f"unexpected files {sorted(written - expected)}", written <= expected)]
    for name in sorted(expected):
        if name not in written:
            checks.append((f"{name} is missing", False))
            continue
        image = png_image.read_png(os.path.join(folder, name))
        size = image.width
        checks.append((f"{name}: {image.width} x {image.height} is not square",
                       image.width == image.height))
        corners = [image.alpha(x, y) for x in (0, size - 1) for y in (0, size - 1)]
        checks.append((f"{name}: corners {corners} are not clear", max(corners) == 0))
        middle = [image.alpha(x, y) > 200 for x in range(size // 3, 2 * size // 3, 4)
                  for y in range(size // 3, 2 * size // 3, 4)]
        share = sum(middle) / len(middle)
        checks.append((f"{name}: only {share:.0%} of the middle is drawn", share >= 0.3))
        if name in locations:
            colours = {tuple(c // 32 for c in image.pixel(x, y))
                       for x in range(size // 8, size * 7 // 8, 8)
                       for y in range(size // 8, size * 7 // 8, 8)}
            checks.append((f"{name}: {len(colours)} colours, a plain square", len(colours) >= 6))
        if name.endswith("_outline.png"):
            shade = image.pixel(size // 2, size // 2)
            checks.append((f"{name}: silhouette {shade} is not dark", max(shade) < 80))
    failed = [what for what, ok in checks if not ok]
    for what in failed:
        print(what)
    print(f"icons: {len(checks) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
