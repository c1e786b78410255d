#!/usr/bin/env python3
"""Draws the character and hat models side by side with the game and checks the sheet: a
figure in every cell of the grid, and no two characters alike in colour.

    check_models.py PICTURE -- GAME_COMMAND...
"""

import os
import subprocess
import sys

import png_image

COLUMNS, ROWS, MODELS, SKINS = 11, 3, 33, 23
BACKGROUND = (209, 219, 230)  # the sheet's clear colour
# A column's share of the picture's width: the sheet spaces figures 1.05 apart and shows
# 11.58 units across (its height of three rows, 7.05, times the picture's 2300:1400).
COLUMN_WIDTH = 1.05 / (7.05 * 2300 / 1400)


def figure(pixel):
    return max(abs(a - b) for a, b in zip(pixel, BACKGROUND)) > 24


def main():
    picture, command = sys.argv[1], sys.argv[sys.argv.index("--") + 1:]
    os.makedirs(os.path.dirname(os.path.abspath(picture)), exist_ok=True)
    run = subprocess.run(command + ["--render-models", picture], capture_output=True, text=True)
    print(run.stdout, run.stderr, end="")
    if run.returncode != 0 or f"{MODELS} models drawn" not in run.stdout:
        return 1
    image = png_image.read_png(picture)
    checks, looks = [], []
    for slot in range(MODELS):
        row, column = divmod(slot, COLUMNS)
        left = 0.5 + (column - COLUMNS / 2) * COLUMN_WIDTH
        cell = (left, row / ROWS, left + COLUMN_WIDTH, (row + 1) / ROWS)
        pixels = image.pixels(cell, step=3)
        body = [p for p in pixels if figure(p)]
        share = len(body) / len(pixels)
        # A figure fills a fair part of its cell, not all of it.
        checks.append((f"cell {slot}: {share:.0%} of it is figure", 0.08 <= share <= 0.6))
        looks.append(tuple(sum(p[i] for p in body) // max(len(body), 1) for i in range(3)))
    for a in range(SKINS):
        for b in range(a + 1, SKINS):
            checks.append((f"cells {a} and {b} look alike: {looks[a]} and {looks[b]}",
                           max(abs(x - y) for x, y in zip(looks[a], looks[b])) >= 6))
    failed = [name for name, ok in checks if not ok]
    for name in failed:
        print(name)
    print(f"model sheet: {len(checks) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
