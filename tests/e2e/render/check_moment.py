#!/usr/bin/env python3
"""Checks a picture of one moment of play by what must be in it, not against a golden image:
the loading screen, the fade into level 1, four moments of its play, the skins room's picture
over the start screen, a new skin's reward screen, the keys on the win screen and the chest
game, the inventory's skins screen, the world around a harbour road, the testers' panel over a
running level, a night level's interface measured for contrast against the dark scene behind
it, and the income panel a player finds on coming back. The run's trace says what each
fighter wears.

    check_moment.py MOMENT PICTURE [-- GAME_COMMAND...]

With a game command (the game binary, perhaps behind xvfb-run), the game first plays the moment's
level with the bot from a data folder next to PICTURE (fresh, or holding the moment's values)
and writes PICTURE after the moment's frame; the frame's draw calls are held to the budget.
Regions are fractions of the picture (left, top, right, bottom), so any portrait size works.
"""

import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys

import png_image


def road_grey(r, g, b):
    return 70 <= min(r, g, b) and max(r, g, b) <= 170 and b - r >= 10 and max(r, g, b) - min(r, g, b) <= 45


# A fighter's colour is its skin and element layers; whatever they are, it is not the road.
def not_road(r, g, b):
    return not road_grey(r, g, b)


def sky(r, g, b):
    return min(r, g, b) >= 120 and b >= r


def white(r, g, b):
    return min(r, g, b) >= 200


def gold(r, g, b):
    return r >= 200 and 150 <= g <= 225 and b <= 110


def panel(r, g, b):
    return max(r, g, b) <= 80 and b >= r


def blue(r, g, b):
    return b >= r + 80 and b >= 160


def red(r, g, b):
    return r >= 180 and g <= 110 and b <= 110


def green(r, g, b):
    return g >= r + 60 and g >= b + 40


def button_grey(r, g, b):
    return 90 <= min(r, g, b) and max(r, g, b) <= 150 and b > r


def black(r, g, b):
    return max(r, g, b) <= 16


# The loading bar's dark blue track, told apart from the black around it.
def track(r, g, b):
    return 30 <= b <= 90 and b >= r + 15


# The level behind a fader halfway through its fade: neither black nor its full light.
def dimmed(r, g, b):
    return 40 <= min(r, g, b) and max(r, g, b) <= 115 and b >= r


# The city's grey-green ground, seen below the road's edge.
def city_ground(r, g, b):
    return g >= b + 8 and g >= r and max(r, g, b) <= 200


# The harbour's water.
def water(r, g, b):
    return b >= r + 40 and b >= g


# The gold of a title under the fader while the level fades out.
def dimmed_gold(r, g, b):
    return r >= 90 and b <= 70 and r >= b + 60 and g >= b + 30


# A lit building of the city's picture: dark, blue-grey.
def wood(r, g, b):
    return r >= 110 and g < r and r - b >= 60 and not gold(r, g, b)


def building(r, g, b):
    return max(r, g, b) <= 125 and b >= r + 25


# (what must be seen, region, colour test, least share of the region's pixels that pass[, most])
MONEY_BADGE = [
    ("the money badge's panel", (0.65, 0.03, 0.96, 0.085), panel, 0.5),
    ("the money amount's digits", (0.76, 0.035, 0.95, 0.085), gold, 0.02),
]
SKY = ("the sky above the city, light and not black", (0.2, 0.0, 0.3, 0.02), sky, 0.9)
CITY_GROUND_LEFT = ("the city's ground left of the road", (0.0, 0.45, 0.04, 0.6), city_ground, 0.8)
ROAD_UNDER_FIGHTER = ("the road's grey under the fighter", (0.38, 0.79, 0.62, 0.85), road_grey, 0.8)
TOP_LEFT_BUTTON = ("the round button's panel, top left", (0.045, 0.025, 0.16, 0.09), panel, 0.35)

# The loading fader at full strength leaves the picture black.
FADER_GONE = ("no full-screen black: the loading fader is gone", (0.0, 0.0, 1.0, 1.0),
              lambda r, g, b: max(r, g, b) > 16, 0.95)

MOMENTS = {
    # The SDK is still starting: the fader is opaque and the bar has only begun to fill.
    "loading": (10, [
        ("the fader's black above the loading bar", (0.0, 0.0, 1.0, 0.72), black, 0.99),
        ("the fader's black below the loading bar", (0.0, 0.78, 1.0, 1.0), black, 0.99),
        ("the loading bar's empty track", (0.3, 0.743, 0.8, 0.757), track, 0.9),
        ("the loading bar's gold fill at its left end", (0.155, 0.745, 0.17, 0.755), gold, 0.5),
    ]),
    # The level has spawned its player: the bar is gone and the level shows through the fader.
    "fade_in": (60, [
        ("the sky through the half-faded fader", (0.2, 0.0, 0.3, 0.02), dimmed, 0.9),
        ("no loading bar any more", (0.15, 0.74, 0.85, 0.77),
         lambda r, g, b: not gold(r, g, b), 0.99),
    ]),
    "start": (110, [
        FADER_GONE,
        SKY,
        ROAD_UNDER_FIGHTER,
        ("the fighter's legs", (0.47, 0.68, 0.53, 0.72), not_road, 0.3),
        CITY_GROUND_LEFT,
        ("the city's ground right of the road, below the skins button", (0.9, 0.48, 1.0, 0.56), city_ground, 0.8),
        ("the words TAP TO START", (0.15, 0.43, 0.85, 0.47), white, 0.15),
        # Between the road's white edges and the fighter: the road's grey alone.
        ("no words left of the fighter", (0.25, 0.60, 0.42, 0.67), white, 0.0, 0.01),
        ("no words right of the fighter", (0.58, 0.60, 0.75, 0.67), white, 0.0, 0.01),
        ("the level title", (0.33, 0.095, 0.67, 0.13), white, 0.1),
        TOP_LEFT_BUTTON,
        ("the city picture's sky", (0.10, 0.150, 0.17, 0.160), blue, 0.6),
        ("the city picture's buildings", (0.10, 0.175, 0.17, 0.190), building, 0.3),
        ("the current level's gold dot", (0.34, 0.16, 0.39, 0.185), gold, 0.5),
    ] + MONEY_BADGE),
    "run": (960, [
        FADER_GONE,
        SKY,
        ROAD_UNDER_FIGHTER,
        ("the fighter's body", (0.46, 0.60, 0.54, 0.66), not_road, 0.5),
        ("the level title below the top row", (0.33, 0.105, 0.67, 0.145), white, 0.1),
        TOP_LEFT_BUTTON,
        ("the adrenalin bar's red fill", (0.08, 0.57, 0.13, 0.61), red, 0.8),
        CITY_GROUND_LEFT,
    ] + MONEY_BADGE),
    "fight": (2260, [
        FADER_GONE,
        ("the player's health bar in green", (0.05, 0.085, 0.45, 0.12), green, 0.6),
        ("the boss's health bar, red where it is left", (0.80, 0.085, 0.95, 0.12), red, 0.6),
        ("the words TAP TO HIT", (0.25, 0.82, 0.75, 0.86), gold, 0.15),
        ("the two fighters on the road", (0.50, 0.47, 0.70, 0.65), not_road, 0.15),
        ("the road below the fight", (0.65, 0.92, 0.85, 0.97), road_grey, 0.8),
        ("the city's ground beside the fight", (0.05, 0.6, 0.2, 0.7), city_ground, 0.8),
    ]),
    # --show-room skin: the room's picture of the player's skin (the hero's blue shirt and dark
    # trousers) in the middle of the start screen, the game around it.
    "skins_room": (110, [
        ("the hero's blue shirt in the room's picture", (0.42, 0.34, 0.58, 0.42), blue, 0.3),
        ("the room's clear background shows the level", (0.0, 0.45, 0.04, 0.6), city_ground, 0.8),
        ("the words TAP TO START around it", (0.15, 0.43, 0.85, 0.47), white, 0.1),
    ]),
    "win": (2525, [
        FADER_GONE,
        ("the words LEVEL COMPLETE", (0.06, 0.15, 0.94, 0.195), gold, 0.15),
        ("the coin beside the earned money", (0.23, 0.27, 0.31, 0.31), gold, 0.6),
        ("the earned money's digits", (0.50, 0.27, 0.63, 0.31), gold, 0.05),
        ("the green x3 MONEY button", (0.20, 0.69, 0.80, 0.76), green, 0.6),
        ("the grey CONTINUE button", (0.30, 0.83, 0.70, 0.88), button_grey, 0.6),
    ]),
    # A full skin bar after level 1's win: the new skin on the room's fighter, its name, the
    # advert that unlocks it.
    "reward_new_skin": (2741, [
        ("the words NEW SKIN!", (0.16, 0.1, 0.84, 0.155), gold, 0.15),
        ("the won shark skin's blue in the room's picture", (0.44, 0.35, 0.56, 0.55), blue, 0.3),
        ("the skin's name", (0.33, 0.64, 0.67, 0.68), white, 0.1),
        ("the green UNLOCK button", (0.22, 0.75, 0.80, 0.82), green, 0.6),
    ]),
    # The inventory's skins screen over a level-5 start screen, opened by the bot's pointer.
    "inventory_skins": (230, [
        ("the title SKINS", (0.35, 0.043, 0.65, 0.09), gold, 0.15),
        ("the worn hero's blue shirt in the room's picture", (0.46, 0.18, 0.54, 0.22), blue, 0.15),
        ("the Skins tab switched on", (0.13, 0.46, 0.47, 0.50), blue, 0.6),
        ("the worn skin's cell, blue behind its icon", (0.08, 0.60, 0.24, 0.64), blue, 0.3),
    ]),
    # Level 6 (the harbour): the road runs over open water.
    "harbour_run": (960, [
        FADER_GONE,
        ("the water left of the road", (0.0, 0.42, 0.03, 0.55), water, 0.9),
        ("the water right of the road", (0.93, 0.45, 1.0, 0.6), water, 0.9),
    ]),
    # Level 5 (the city at night, the darkest preset): the interface stays readable.
    "night_start": (110, [
        FADER_GONE,
        ("the words TAP TO START", (0.15, 0.43, 0.85, 0.47), white, 0.15),
    ]),
    "night_run": (960, [
        FADER_GONE,
        ("the adrenalin bar's red fill", (0.08, 0.57, 0.13, 0.61), red, 0.8),
    ]),
    # No advert is ready: each reward button wears its note on a tag across its bottom edge.
    "win_no_advert": (2525, [
        FADER_GONE,
        ("the boost button's note below its caption", (0.39, 0.641, 0.61, 0.651), white, 0.1),
        ("the x3 MONEY button's note below its caption", (0.39, 0.766, 0.61, 0.776), white, 0.1),
    ]),
    # The bot has pressed BOOST ELEMENT: the advert's card, with a title, a close button, a
    # picture and the countdown, over the dimmed win screen.
    "advert_card": (2605, [
        ("the card's title", (0.27, 0.24, 0.73, 0.26), white, 0.15),
        ("the close button", (0.80, 0.24, 0.87, 0.26), white, 0.5),
        ("the advert's blue picture", (0.30, 0.33, 0.70, 0.37), blue, 0.9),
        ("the countdown in gold", (0.30, 0.69, 0.70, 0.71), gold, 0.15),
    ]),
    # A player back after three hours, before touching anything: the income panel over the
    # start screen, its decline button come up after its few seconds.
    "income_panel": (330, [
        ("the title WELCOME BACK! in gold", (0.12, 0.255, 0.88, 0.295), gold, 0.15),
        ("the income's gold digits", (0.40, 0.40, 0.76, 0.455), gold, 0.2),
        ("the green advert button", (0.30, 0.69, 0.45, 0.765), green, 0.8),
        ("the tripled income on the advert button", (0.46, 0.71, 0.64, 0.746), white, 0.15),
        ("the x3 badge on the advert button", (0.76, 0.67, 0.84, 0.715), gold, 0.4),
        ("the grey claim button below", (0.29, 0.825, 0.40, 0.88), button_grey, 0.7),
    ]),
    # Two keys held and the third picked up on level 1: the row of three gold keys above the
    # win screen's header.
    "win_keys": (2525, [
        ("three gold keys above the header", (0.34, 0.075, 0.66, 0.10), gold, 0.05),
        ("the words LEVEL COMPLETE", (0.06, 0.15, 0.94, 0.195), gold, 0.15),
        ("the coin beside the earned money", (0.23, 0.27, 0.31, 0.31), gold, 0.6),
    ]),
    # Then the chest game's announcement: the room's wooden chest, the keys, the open button.
    "chest_ready": (2740, [
        ("the words CHEST UNLOCKED!", (0.05, 0.11, 0.95, 0.155), gold, 0.15),
        ("the room's wooden chest in the picture", (0.36, 0.36, 0.64, 0.47), wood, 0.3),
        ("three gold keys under the picture", (0.34, 0.67, 0.66, 0.70), gold, 0.05),
        ("the green OPEN button", (0.20, 0.78, 0.80, 0.84), green, 0.6),
    ]),
    # Three chests opened, the best prize won with the third, no key left: the advert that
    # buys three more and the way on.
    "chest_game": (3000, [
        ("the words OPEN THE CHESTS", (0.05, 0.075, 0.95, 0.12), gold, 0.15),
        ("the best prize's gold card", (0.23, 0.23, 0.52, 0.35), gold, 0.5),
        ("the first chest's gold coin", (0.21, 0.40, 0.27, 0.44), gold, 0.4),
        ("the closed chests' wood, middle row", (0.17, 0.56, 0.31, 0.62), wood, 0.4),
        ("the green KEYS advert button", (0.20, 0.82, 0.80, 0.88), green, 0.5),
        ("the grey NO, THANKS button", (0.30, 0.92, 0.70, 0.965), button_grey, 0.5),
    ]),
    # --debug: the testers' panel over a running level, its buttons in a column at the right
    # (the blue item cheats on top, the red reset at the bottom, the scene's name over them),
    # the frame rate and the fighters' numbers at the bottom left; the run goes on around them.
    "debug_overlay": (960, [
        SKY,
        ROAD_UNDER_FIGHTER,
        ("the fighter's body", (0.46, 0.60, 0.54, 0.66), not_road, 0.5),
        ("the panel's backing above its buttons", (0.695, 0.155, 0.98, 0.17), panel, 0.8),
        ("the scene's name in gold", (0.76, 0.163, 0.91, 0.18), gold, 0.05),
        ("the blue ADD SKIN button", (0.71, 0.185, 0.78, 0.205), blue, 0.9),
        ("the green HUD ON/OFF button", (0.71, 0.42, 0.76, 0.44), green, 0.9),
        ("the red RESET SAVE button", (0.71, 0.592, 0.76, 0.612), red, 0.9),
        ("the overlay's backing", (0.02, 0.912, 0.70, 0.975), panel, 0.5),
        ("the overlay's lines of white text", (0.03, 0.915, 0.55, 0.97), white, 0.04),
        ("the adrenalin bar's red fill beside it all", (0.08, 0.57, 0.13, 0.61), red, 0.8),
    ] + MONEY_BADGE),
    # CONTINUE pressed: the win screen fades out with the level, never a bare scene.
    "leaving": (2735, [
        ("the fading words LEVEL COMPLETE", (0.06, 0.15, 0.94, 0.195), dimmed_gold, 0.15),
    ]),
}

# Extra arguments of a moment's run.
RUN_WITH = {
    "skins_room": ["--show-room", "skin"],
    "reward_new_skin": ["--ads", "watch"],
    "inventory_skins": ["--bot-pick", "skin_hero"],
    "win_no_advert": ["--ads", "unavailable"],
    "win_keys": ["--ads", "unavailable"],
    "chest_ready": ["--ads", "watch"],
    "chest_game": ["--ads", "watch"],
    "debug_overlay": ["--debug"],
}

# Every run's device clock. A prepared save was last stamped at this moment too, so only the
# moment that asks for it finds money earned while the game was closed.
CLOCK = "2026-03-01 13:00:00"
THREE_HOURS_BEFORE = "2026-03-01 10:00:00"

# Moments of a person who has not touched the screen yet: the bot stays away.
WITHOUT_BOT = {"income_panel"}

# What the save holds before a moment's run; a fresh save plays level 1.
SAVE_OF = {
    "harbour_run": {"level": 6},
    "night_start": {"level": 5},
    "night_run": {"level": 5},
    # The skin bar one win short of full.
    "reward_new_skin": {"CurrentSkin": 99},
    "inventory_skins": {"level": 5},
    "income_panel": {"level": 3,
                     "DateTimeIncome": {"dateTime": {}, "dateTimeString": THREE_HOURS_BEFORE}},
    # One key short of the chest game; level 1's key completes the set.
    "win_keys": {"Keys": 2},
    "chest_ready": {"Keys": 2},
    "chest_game": {"Keys": 2},
}

# The most draw calls a frame of play may take.
DRAW_CALL_BUDGET = 300

# Contrast (relative luminance, (lighter + 0.05) / (darker + 0.05)) that must be measured:
# text against the backdrop around it in its region, at least 4.5; a panel's light rim against
# the scene just outside it, at least 3.
TOP_LEFT_RIM = (0.034, 0.035, 0.040, 0.08)
LEFT_OF_TOP_LEFT_RIM = (0.005, 0.035, 0.028, 0.08)
TRACK_RIM = (0.061, 0.35, 0.067, 0.55)
LEFT_OF_TRACK_RIM = (0.035, 0.35, 0.055, 0.55)
TEXT_CONTRASTS = {
    "night_start": [("the level title against the night", (0.3, 0.09, 0.7, 0.14), white, 4.5)],
    "night_run": [("the level title against the night", (0.3, 0.1, 0.7, 0.15), white, 4.5)],
}
EDGE_CONTRASTS = {
    "night_start": [("the settings button's rim against the scene", TOP_LEFT_RIM,
                     LEFT_OF_TOP_LEFT_RIM, 3.0)],
    "night_run": [
        ("the restart button's rim against the scene", TOP_LEFT_RIM, LEFT_OF_TOP_LEFT_RIM, 3.0),
        ("the adrenalin bar's rim against the scene", TRACK_RIM, LEFT_OF_TRACK_RIM, 3.0),
    ],
}


def luminance(r, g, b):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def median_luminance(pixels):
    values = sorted(luminance(*p) for p in pixels)
    return values[len(values) // 2]


def contrast(a, b):
    lighter, darker = max(a, b), min(a, b)
    return (lighter + 0.05) / (darker + 0.05)


def text_contrast(image, box, test):
    """The text's pixels (those passing test) against the rest of the region; 1 without text."""
    pixels = image.pixels(box)
    ink = [p for p in pixels if test(*p)]
    backdrop = [p for p in pixels if not test(*p)]
    if not ink or not backdrop:
        return 1.0
    return contrast(median_luminance(ink), median_luminance(backdrop))


def contrasts(moment, image):
    """How many of the moment's contrasts fall short."""
    measured = [(what, text_contrast(image, box, test), least)
                for what, box, test, least in TEXT_CONTRASTS.get(moment, [])]
    measured += [(what, contrast(median_luminance(image.pixels(inner)),
                                 median_luminance(image.pixels(outer))), least)
                 for what, inner, outer, least in EDGE_CONTRASTS.get(moment, [])]
    for what, ratio, least in measured:
        print(f"{'ok  ' if ratio >= least else 'MISS'} {what}: contrast {ratio:.1f}:1 "
              f"(at least {least}:1)")
    return sum(1 for _, ratio, least in measured if ratio < least)


def looks(trace):
    """What each fighter wore last: name -> skin object."""
    worn = {}
    with open(trace) as lines:
        for line in lines:
            record = json.loads(line)
            if record.get("kind") == "look":
                worn[record["name"]] = record["skinObject"]
    return worn


def two_skins(trace):
    worn = looks(trace)
    ok = "Player" in worn and "Boss" in worn and worn["Player"] != worn["Boss"]
    print(f"{'ok  ' if ok else 'MISS'} the player and the boss in different skins: {worn}")
    return ok


# What the run's trace must show at a moment.
TRACE_CHECKS = {"fight": two_skins}


def share(image, box, test):
    pixels = image.pixels(box, step=2)
    return sum(1 for p in pixels if test(*p)) / len(pixels)


def trace_of(picture):
    return os.path.splitext(picture)[0] + ".trace.jsonl"


def prepare_save(data, values):
    """A save holding only these values, as the game stores them, stamped for income at CLOCK
    unless they say otherwise."""
    values = {"DateTimeIncome": {"dateTime": {}, "dateTimeString": CLOCK}, **values}
    os.makedirs(data)
    with sqlite3.connect(os.path.join(data, "prefs.sqlite")) as db:
        db.execute("CREATE TABLE kv (key TEXT PRIMARY KEY, value TEXT)")
        for key, value in values.items():
            text = json.dumps({"m_Version": "", "m_Value": value}, separators=(",", ":"))
            db.execute("INSERT INTO kv VALUES (?, ?)", (key, text))


def within_draw_budget(output):
    """The captured frame's draw calls, as the game reports them, against the budget."""
    found = re.search(r"\((\d+) draw calls\)", output)
    if not found:
        print("MISS the game reported no draw calls for its picture")
        return False
    calls = int(found.group(1))
    ok = calls < DRAW_CALL_BUDGET
    print(f"{'ok  ' if ok else 'MISS'} {calls} draw calls (fewer than {DRAW_CALL_BUDGET})")
    return ok


def capture(moment, picture, command):
    frames, _ = MOMENTS[moment]
    data = os.path.join(os.path.dirname(os.path.abspath(picture)), moment + "_data")
    shutil.rmtree(data, ignore_errors=True)
    if moment in SAVE_OF:
        prepare_save(data, SAVE_OF[moment])
    if os.path.exists(picture):
        os.remove(picture)
    bot = [] if moment in WITHOUT_BOT else ["--autoplay", "--levels", "1"]
    run = command + bot + ["--frames", str(frames), "--clock", CLOCK,
                           "--screenshot", picture, "--data-dir", data,
                           "--trace", trace_of(picture)] + RUN_WITH.get(moment, [])
    finished = subprocess.run(run, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if finished.returncode != 0:
        print(f"{' '.join(run)}\nexited with {finished.returncode}:\n{finished.stdout}")
        return False
    return within_draw_budget(finished.stdout)


def check(moment, picture):
    _, expected = MOMENTS[moment]
    image = png_image.read_png(picture)
    if image.width >= image.height:
        print(f"{picture}: {image.width}x{image.height} is not a portrait picture")
        return False
    failures = 0
    for what, box, test, least, *most in expected:
        seen = share(image, box, test)
        most = most[0] if most else 1.0
        passed = least <= seen <= most
        verdict = "ok  " if passed else "MISS"
        failures += not passed
        bounds = f"at least {least:.0%}" + (f", at most {most:.0%}" if most < 1.0 else "")
        print(f"{verdict} {what}: {seen:.0%} of region {box} ({bounds})")
    if moment in TRACE_CHECKS and not TRACE_CHECKS[moment](trace_of(picture)):
        failures += 1
    failures += contrasts(moment, image)
    return failures == 0


def main(arguments):
    command = []
    if "--" in arguments:
        split = arguments.index("--")
        arguments, command = arguments[:split], arguments[split + 1:]
    if len(arguments) != 2 or arguments[0] not in MOMENTS:
        print(f"usage: check_moment.py {{{'|'.join(MOMENTS)}}} PICTURE [-- GAME_COMMAND...]")
        return 2
    moment, picture = arguments
    if command and not capture(moment, picture, command):
        return 1
    return 0 if check(moment, picture) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
