#!/usr/bin/env python3
"""Writes every element's content: its pick-up, its layer on the fighter and its effects.

For each element of assets/catalogue/elements.json (its colour and icon are read from there):

    assets/meshes/elements/<name>.json              the pick-up's symbol as a procedural mesh
    assets/templates/elements/<name>.json           the pick-up (an Element trigger and the mesh)
    assets/templates/elements/effects/<name>_burst.json   played on the fighter at the pick-up
    assets/materials/elements/<name>_pattern.json   the layer's look in the body shader's set 01
    assets/elements/presets/<name>.json             the layer preset (CharLayerPreset)
    assets/elements/<name>.json                     the element's setup (ElementSetup)

plus, for an attached (Lit) layer, the piece its slots carry and the pieces' material, and for
a painted (Light) layer a looping aura its slots play, its particles driven by the layer's
amount (ParticlesController); fire glows from coals that heat up as it grows
(CharFlameController) and stone grows a crust (CharStoneController); and the list of every
setup, assets/elements/elements_data.json (ElementsDataSetup).

    python3 tools/element_content/generate.py
"""

import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
CATALOGUE = ASSETS / "catalogue" / "elements.json"

LIGHT, LIT = 0, 1  # ELayerType
BASE, FLY, GIANT = 0, 1, 2  # ECharMoveState
SLOT_COUNT = 10  # a skin's attachment points per layer: each shows over a tenth of the amount
AURA_SLOTS = 2  # painted layers glow from a few points only
AMOUNT_RECEIVED = 10  # of the fighter's maxElements (40) per pick-up
HOVER = 0.85  # the symbol's centre above the road

# name: (layer type, move state of a full layer)
LAYERS = {
    "fire": (LIGHT, BASE),
    "stone": (LIT, GIANT),
    "ice": (LIT, BASE),
    "lightning": (LIGHT, FLY),
    "void": (LIGHT, FLY),
    "light": (LIGHT, FLY),
    "death": (LIGHT, BASE),
    "life": (LIGHT, BASE),
    "cancel": (LIGHT, BASE),
    "venom": (LIGHT, BASE),
    "poison": (LIGHT, BASE),
    "mechanical": (LIT, GIANT),
    "wood": (LIT, GIANT),
    "mercury": (LIT, BASE),
    "energy": (LIGHT, FLY),
    "space": (LIGHT, FLY),
    "storm": (LIGHT, FLY),
    "send": (LIGHT, BASE),
    "gold": (LIT, GIANT),
    "water": (LIGHT, BASE),
    "radiation": (LIGHT, BASE),
}

SHINY = {"mercury", "gold", "mechanical", "ice"}


# --- colours ---------------------------------------------------------------------------------

def hex_color(text):
    text = text.lstrip("#")
    return [round(int(text[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [1]


def mix(a, b, t):
    return [round(a[i] + (b[i] - a[i]) * t, 3) for i in range(3)] + [1]


WHITE = [1, 1, 1, 1]
BLACK = [0, 0, 0, 1]


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.35):
    return mix(c, BLACK, t)


# --- mesh parts ------------------------------------------------------------------------------

def part(shape, color, position=None, rotation=None, scale=None, **sizes):
    made = {"shape": shape}
    made.update(sizes)
    for key, value in (("position", position), ("rotation", rotation), ("scale", scale)):
        if value is not None:
            made[key] = [round(v, 3) for v in value]
    made["color"] = color
    return made


def box(color, size, position=None, rotation=None):
    return part("box", color, position, rotation, size=[round(s, 3) for s in size])


def sphere(color, radius, position=None, scale=None, segments=12, rings=8, rotation=None):
    return part("sphere", color, position, rotation, scale, radius=radius, segments=segments,
                rings=rings)


def cylinder(color, radius, height, position=None, rotation=None, segments=16, scale=None):
    return part("cylinder", color, position, rotation, scale, radius=radius, height=height,
                segments=segments)


def cone(color, radius, height, position=None, rotation=None, segments=12, scale=None):
    return part("cone", color, position, rotation, scale, radius=radius, height=height,
                segments=segments)


def around(count, radius, start=90.0):
    """Points on a circle in the xy plane (facing the camera) with their angle in degrees."""
    for i in range(count):
        angle = start + 360.0 * i / count
        a = math.radians(angle)
        yield angle, radius * math.cos(a), radius * math.sin(a)


def radial(angle):
    """The z rotation that turns a shape's +y towards angle in the xy plane."""
    return [0, 0, angle - 90]


# --- the pick-ups' symbols -------------------------------------------------------------------

def fire(c):
    core = mix(c, [1, 0.9, 0.3, 1], 0.6)
    return [
        sphere(c, 0.3, [0, -0.28, 0], [1, 0.7, 1]),
        cone(c, 0.31, 0.72, [0, 0.02, 0], segments=10),
        cone(darker(c, 0.15), 0.15, 0.4, [-0.22, -0.18, 0.02], [0, 0, 28], segments=8),
        cone(darker(c, 0.15), 0.13, 0.36, [0.22, -0.2, 0.02], [0, 0, -28], segments=8),
        cone(core, 0.19, 0.46, [0, -0.12, -0.16], segments=10),
        sphere(core, 0.17, [0, -0.3, -0.15], [1, 0.7, 1]),
    ]


def stone(c):
    return [
        sphere(c, 0.34, [0, -0.02, 0], [1.15, 0.85, 1], 6, 4, [12, 25, 6]),
        sphere(darker(c, 0.25), 0.2, [0.3, -0.2, -0.04], None, 5, 3, [0, 40, 20]),
        sphere(lighter(c, 0.2), 0.17, [-0.29, -0.22, 0.04], None, 5, 3, [20, 10, 0]),
        sphere(lighter(c, 0.1), 0.11, [0.06, 0.27, -0.1], None, 5, 3, [0, 30, 40]),
    ]


def crystal(color, radius, height, position, rotation):
    """A six-sided prism with a pointed tip, standing along its own y before rotation."""
    tip = 0.45 * height
    x, y, z = position
    a = math.radians(rotation[2])
    b = math.radians(rotation[0])
    up = (-math.sin(a), math.cos(a) * math.cos(b), math.cos(a) * math.sin(b))
    reach = (height + tip) / 2
    return [
        cylinder(color, radius, height, position, rotation, segments=6),
        cone(lighter(color, 0.4), radius, tip,
             [x + up[0] * reach, y + up[1] * reach, z + up[2] * reach], rotation, segments=6),
    ]


def ice(c):
    return (
        [sphere(lighter(c, 0.6), 0.3, [0, -0.36, 0], [1.2, 0.35, 1])]
        + crystal(c, 0.12, 0.5, [0, -0.05, 0], [0, 0, 0])
        + crystal(lighter(c, 0.2), 0.09, 0.34, [-0.19, -0.14, -0.02], [0, 0, 28])
        + crystal(darker(c, 0.1), 0.085, 0.3, [0.2, -0.16, -0.02], [0, 0, -32])
        + crystal(lighter(c, 0.1), 0.07, 0.24, [0.02, -0.2, 0.16], [-30, 0, 0])
    )


def bar(color, start, end, thickness):
    """A box from start to end in the xy plane."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    return box(color, [math.hypot(dx, dy), thickness, 0.12],
               [(start[0] + end[0]) / 2, (start[1] + end[1]) / 2, 0],
               [0, 0, math.degrees(math.atan2(dy, dx))])


def lightning(c):
    edge = lighter(c, 0.45)
    tip = (-0.17, -0.44)
    return [
        bar(c, (0.2, 0.46), (-0.07, 0.02), 0.16),
        bar(edge, (-0.13, 0.03), (0.13, 0.03), 0.12),
        bar(c, (0.1, 0.03), (-0.1, -0.3), 0.12),
        cone(c, 0.08, 0.2, [tip[0] + 0.03, tip[1] + 0.05, 0],
             radial(math.degrees(math.atan2(-0.33, -0.2))), segments=4),
    ]


def void(c):
    glow = mix(c, [0.75, 0.45, 1, 1], 0.7)
    parts = [
        cylinder(c, 0.42, 0.08, [0, 0, 0.02], [90, 0, 0], segments=24),
        cylinder([0.04, 0.02, 0.07, 1], 0.32, 0.1, [0, 0, 0], [90, 0, 0], segments=24),
        sphere(glow, 0.07, [0, 0, -0.06]),
    ]
    for angle, x, y in around(8, 0.47, 67.5):
        parts.append(box(glow, [0.1, 0.05, 0.06], [x, y, 0], radial(angle)))
    return parts


def light(c):
    ray = mix(c, [1, 0.85, 0.35, 1], 0.5)
    parts = [sphere(c, 0.24, segments=16), sphere(WHITE, 0.14, [0, 0, -0.14], [1, 1, 0.5])]
    for angle, x, y in around(8, 0.35):
        parts.append(cone(ray, 0.065, 0.19, [x, y, 0], radial(angle), segments=6))
    return parts


def death(c):
    bone = lighter(c, 0.3)
    eye = [0.95, 0.35, 0.3, 1]
    parts = [
        sphere(c, 0.3, [0, 0.06, 0], [1, 0.95, 0.95], 16),
        box(bone, [0.3, 0.14, 0.24], [0, -0.2, -0.05]),
        sphere(eye, 0.075, [-0.11, 0.05, -0.25], [1, 1, 0.5]),
        sphere(eye, 0.075, [0.11, 0.05, -0.25], [1, 1, 0.5]),
        cone(darker(c, 0.5), 0.04, 0.08, [0, -0.06, -0.27], [90, 0, 0], segments=3),
    ]
    for i in range(4):
        parts.append(box(WHITE, [0.045, 0.06, 0.03], [-0.09 + 0.06 * i, -0.2, -0.18]))
    return parts


def life(c):
    shine = lighter(c, 0.5)
    flat = [1, 1, 0.65]
    return [
        sphere(c, 0.2, [-0.14, 0.08, 0], flat, 14),
        sphere(c, 0.2, [0.14, 0.08, 0], flat, 14),
        cone(c, 0.3, 0.42, [0, -0.16, 0], [0, 0, 180], 16, flat),
        sphere(shine, 0.06, [-0.17, 0.15, -0.12], [1, 1, 0.5]),
        cylinder(darker(c, 0.35), 0.02, 0.14, [0, 0.3, 0], [0, 0, -15], 6),
        sphere(lighter(c, 0.15), 0.07, [0.06, 0.37, 0], [1.4, 0.5, 0.8]),
    ]


def cancel(c):
    rim = darker(c, 0.15)
    parts = [box(darker(c, 0.35), [0.7, 0.1, 0.1], [0, 0, 0], [0, 0, 45])]
    for angle, x, y in around(16, 0.36):
        parts.append(box(rim, [0.16, 0.1, 0.1], [x, y, 0], [0, 0, angle + 90]))
    return parts


def venom(c):
    spike = darker(c, 0.3)
    parts = [sphere(c, 0.24, segments=14), sphere(lighter(c, 0.3), 0.07, [0, -0.38, 0])]
    for angle, x, y in around(8, 0.28, 22.5):
        parts.append(cone(spike, 0.06, 0.18, [x, y, 0], radial(angle), segments=6))
    parts.append(cone(spike, 0.06, 0.18, [0, 0, -0.28], [-90, 0, 0], segments=6))
    parts.append(cone(spike, 0.06, 0.18, [0, 0, 0.28], [90, 0, 0], segments=6))
    return parts


def poison(c):
    glass = [0.86, 0.84, 0.92, 1]
    return [
        sphere(c, 0.28, [0, -0.12, 0], segments=16),
        cylinder(glass, 0.09, 0.24, [0, 0.22, 0]),
        cylinder(glass, 0.12, 0.04, [0, 0.33, 0]),
        cylinder([0.55, 0.36, 0.2, 1], 0.08, 0.1, [0, 0.39, 0], segments=10),
        sphere(lighter(c, 0.45), 0.05, [-0.08, 0.02, -0.24]),
        sphere(lighter(c, 0.45), 0.035, [0.07, 0.08, -0.22]),
    ]


def gear(color, radius, position, teeth=8):
    x, y, z = position
    hub = darker(color, 0.3)
    parts = [
        cylinder(color, radius, 0.14, position, [90, 0, 0], 24),
        cylinder(hub, radius * 0.35, 0.2, position, [90, 0, 0], 12),
    ]
    for angle, dx, dy in around(teeth, radius + 0.04):
        parts.append(box(color, [0.12, 0.12, 0.14], [x + dx, y + dy, z], radial(angle)))
    return parts


def mechanical(c):
    return gear(lighter(c, 0.1), 0.28, [-0.06, 0.04, 0]) + gear(darker(c, 0.15), 0.15,
                                                                    [0.3, -0.26, 0.06], 6)


def wood(c):
    ring = [0.86, 0.7, 0.47, 1]
    return [
        cylinder(c, 0.22, 0.7, [0, -0.08, 0], [0, 0, 90], 12),
        cylinder(ring, 0.19, 0.72, [0, -0.08, 0], [0, 0, 90], 12),
        cylinder(darker(c, 0.2), 0.06, 0.2, [0.1, 0.18, 0], [0, 0, -25], 8),
        sphere([0.4, 0.72, 0.3, 1], 0.09, [0.16, 0.32, 0], [1.5, 0.6, 1]),
    ]


def mercury(c):
    return [
        sphere(c, 0.26, [0, -0.16, 0], [1.25, 0.65, 1.2], 16),
        sphere(lighter(c, 0.15), 0.17, [0.04, 0.08, -0.02], [1, 0.85, 1], 14),
        sphere(c, 0.09, [0.34, -0.26, -0.04]),
        sphere(darker(c, 0.1), 0.07, [-0.34, -0.25, 0.04]),
        sphere(lighter(c, 0.3), 0.06, [0.02, 0.3, 0]),
    ]


def energy(c):
    spark = lighter(c, 0.6)
    parts = [
        cone(c, 0.22, 0.3, [0, 0.15, 0], segments=4),
        cone(darker(c, 0.15), 0.22, 0.3, [0, -0.15, 0], [180, 0, 0], segments=4),
    ]
    for i in range(6):
        a = 2 * math.pi * i / 6
        parts.append(sphere(spark, 0.05,
                            [0.4 * math.cos(a), 0.14 * math.sin(a), 0.3 * math.sin(a)]))
    return parts


def space(c):
    star = [1, 0.95, 0.7, 1]
    ring = lighter(c, 0.5)
    parts = [
        sphere(c, 0.25, segments=16),
        sphere(lighter(c, 0.2), 0.1, [-0.1, 0.1, -0.16], [1, 0.6, 0.5]),
        box(star, [0.08, 0.08, 0.04], [-0.36, 0.32, 0], [0, 0, 45]),
        box(star, [0.06, 0.06, 0.04], [0.38, -0.3, 0], [0, 0, 45]),
    ]
    # A ring of beads, tilted so that its near half passes below the planet's middle.
    for i in range(20):
        a = 2 * math.pi * i / 20
        parts.append(sphere(ring, 0.04, [0.42 * math.cos(a), -0.12 * math.sin(a) - 0.04,
                                         0.3 * math.sin(a)], segments=8, rings=4))
    return parts


def storm(c):
    parts = []
    for i in range(6):
        shade = c if i % 2 == 0 else lighter(c, 0.25)
        parts.append(cylinder(shade, 0.06 + 0.055 * i, 0.12,
                              [0.05 * math.sin(i * 1.3), -0.36 + 0.135 * i, 0], segments=14))
    parts.append(box(darker(c, 0.3), [0.06, 0.06, 0.06], [0.3, -0.2, 0], [20, 30, 10]))
    parts.append(box(darker(c, 0.3), [0.05, 0.05, 0.05], [-0.26, -0.05, 0], [40, 10, 30]))
    return parts


def send(c):
    frame = [0.5, 0.33, 0.18, 1]
    glass = [0.88, 0.9, 0.84, 1]
    parts = [
        cylinder(frame, 0.26, 0.06, [0, 0.41, 0]),
        cylinder(frame, 0.26, 0.06, [0, -0.41, 0]),
        cone(glass, 0.21, 0.36, [0, 0.2, 0], [180, 0, 0]),
        cone(lighter(c, 0.1), 0.13, 0.22, [0, 0.13, 0], [180, 0, 0]),
        cone(c, 0.21, 0.36, [0, -0.2, 0]),
    ]
    for x in (-0.22, 0.22):
        parts.append(cylinder(frame, 0.025, 0.8, [x, 0, -0.06], segments=6))
    return parts


def gold(c):
    return [
        box(c, [0.34, 0.14, 0.2], [-0.18, -0.2, 0]),
        box(darker(c, 0.08), [0.34, 0.14, 0.2], [0.18, -0.2, 0]),
        box(lighter(c, 0.12), [0.34, 0.14, 0.2], [0, -0.06, 0]),
        cylinder(lighter(c, 0.25), 0.15, 0.04, [0.02, 0.17, -0.02], [90, 0, 0], 20),
        cylinder(darker(c, 0.1), 0.1, 0.045, [0.02, 0.17, -0.02], [90, 0, 0], 20),
    ]


def water(c):
    return [
        sphere(c, 0.27, [0, -0.12, 0], segments=16),
        cone(c, 0.235, 0.36, [0, 0.2, 0], segments=16),
        sphere(lighter(c, 0.7), 0.07, [-0.1, -0.04, -0.22], [0.6, 1, 0.4]),
        cylinder(lighter(c, 0.3), 0.2, 0.02, [0, -0.42, 0], segments=16),
    ]


def radiation(c):
    dark = [0.1, 0.1, 0.05, 1]
    parts = [
        cylinder(c, 0.4, 0.06, [0, 0, 0.04], [90, 0, 0], 28),
        cylinder(dark, 0.43, 0.05, [0, 0, 0.06], [90, 0, 0], 28),
        sphere(dark, 0.075, [0, 0, -0.02]),
    ]
    for angle, x, y in around(3, 0.22, 90):
        parts.append(box(dark, [0.22, 0.2, 0.05], [x, y, -0.01], radial(angle)))
    return parts


SYMBOLS = {
    "fire": fire, "stone": stone, "ice": ice, "lightning": lightning, "void": void,
    "light": light, "death": death, "life": life, "cancel": cancel, "venom": venom,
    "poison": poison, "mechanical": mechanical, "wood": wood, "mercury": mercury,
    "energy": energy, "space": space, "storm": storm, "send": send, "gold": gold,
    "water": water, "radiation": radiation,
}


# --- the pieces of attached layers -----------------------------------------------------------

def stone_piece(c):
    return [sphere(c, 0.12, None, [1, 0.7, 1], 5, 3, [10, 30, 0]),
            sphere(darker(c, 0.2), 0.06, [0.08, 0.03, 0], None, 4, 3)]


def ice_piece(c):
    return crystal(c, 0.045, 0.18, [0, 0.05, 0], [0, 0, 0]) + crystal(
        lighter(c, 0.2), 0.035, 0.12, [0.05, 0.02, 0], [0, 0, -30])


def mechanical_piece(c):
    return [box(c, [0.2, 0.04, 0.2]), cylinder(darker(c, 0.3), 0.025, 0.06, [0.07, 0.02, 0.07]),
            cylinder(darker(c, 0.3), 0.025, 0.06, [-0.07, 0.02, -0.07])]


def wood_piece(c):
    return [box(c, [0.09, 0.26, 0.05]), box(darker(c, 0.2), [0.08, 0.2, 0.05], [0.08, -0.02, 0]),
            sphere([0.4, 0.72, 0.3, 1], 0.04, [0.02, 0.15, 0], [1.4, 0.6, 1])]


def mercury_piece(c):
    return [sphere(c, 0.1, None, [1, 0.6, 1]), sphere(lighter(c, 0.2), 0.05, [0.08, 0.04, 0])]


def gold_piece(c):
    return [box(c, [0.18, 0.05, 0.16]), cylinder(lighter(c, 0.25), 0.04, 0.06, [0, 0.03, 0], None, 10)]


PIECES = {
    "stone": stone_piece, "ice": ice_piece, "mechanical": mechanical_piece, "wood": wood_piece,
    "mercury": mercury_piece, "gold": gold_piece,
}


# --- layer looks -----------------------------------------------------------------------------

# Painted layers: second colour, background, the two scale-and-speed vectors and the numbers.
# The pattern flows at speed (z, w) in world units; a higher mask power makes sharper patches.
LIGHT_LOOKS = {
    "fire": dict(second=[1, 0.85, 0.2, 1], speed=[1, 1.4, 0, 0.9], second_speed=[1, 1, 0, 0.6],
                 mask_power=1.6, add_alpha=0.25, shade=0.25),
    "lightning": dict(second=[1, 1, 0.75, 1], speed=[1.6, 1.6, 0.8, 1.2], second_speed=[2, 2, 1, 0],
                      mask_power=3.0, add_alpha=0.1, mask_color_power=2.0, shade=0.3),
    "void": dict(second=[0.5, 0.25, 0.8, 1], bg=[0.05, 0.02, 0.08, 1], speed=[0.8, 0.8, 0.2, -0.2],
                 mask_power=1.2, add_alpha=0.35, mask_color_power=2.5, shade=0.6),
    "light": dict(second=WHITE, speed=[0.7, 0.7, 0, 0.3], mask_power=0.8, add_alpha=0.45),
    "death": dict(second=[0.55, 0.55, 0.6, 1], bg=[0.05, 0.05, 0.05, 1], speed=[0.9, 0.9, 0, -0.3],
                  mask_power=1.4, add_alpha=0.3, shade=0.6),
    "life": dict(second=[0.85, 1, 0.55, 1], speed=[1, 1, 0, 0.4], mask_power=1.2, add_alpha=0.3),
    "cancel": dict(second=[0.45, 0.45, 0.5, 1], speed=[1, 1, 0, 0], mask_power=1.0, add_alpha=0.3,
                   mask_color_power=0.7, shade=0.5),
    "venom": dict(second=[0.95, 1, 0.4, 1], speed=[1.4, 1.4, 0, -0.5], mask_power=2.2,
                  add_alpha=0.2),
    "poison": dict(second=[0.45, 0.95, 0.35, 1], speed=[1.2, 1.2, 0.2, 0.4], mask_power=1.8,
                   add_alpha=0.25, mask_color_power=2.0),
    "energy": dict(second=WHITE, speed=[1.3, 1.3, 0.6, 0.6], second_speed=[1.5, 1.5, 0, 1],
                   mask_power=2.4, add_alpha=0.2),
    "space": dict(second=[0.8, 0.85, 1, 1], bg=[0.03, 0.04, 0.12, 1], speed=[0.6, 0.6, 0.1, 0.05],
                  mask_power=3.0, add_alpha=0.55, mask_color_power=3.0, shade=0.3),
    "storm": dict(second=[0.7, 0.8, 0.9, 1], speed=[1, 1, 1.2, 0], second_speed=[1, 1, 1.5, 0],
                  mask_power=1.4, add_alpha=0.3, mask_color_power=1.5, shade=0.35),
    "send": dict(second=[0.75, 0.58, 0.35, 1], speed=[1.8, 1.8, 0.3, -0.6], mask_power=1.0,
                 add_alpha=0.35, color_alpha=0.2),
    "water": dict(second=[0.6, 0.9, 1, 1], speed=[0.9, 0.9, 0.2, -0.5],
                  second_speed=[1, 1, -0.3, 0.4], mask_power=1.3, add_alpha=0.3),
    "radiation": dict(second=[1, 1, 0.5, 1], bg=[0.15, 0.2, 0.02, 1], speed=[1.1, 1.1, 0, 0.3],
                      mask_power=2.0, add_alpha=0.25, shade=0.3),
}

# Attached layers: the glow added to the body plates and how fully they cover.
LIT_LOOKS = {
    "stone": dict(add=[0.02, 0.02, 0.02, 1], mask_power=1.0, add_alpha=0.25),
    "ice": dict(add=[0.1, 0.2, 0.28, 1], mask_power=0.8, add_alpha=0.3),
    "mechanical": dict(add=[0.05, 0.05, 0.07, 1], mask_power=1.2, add_alpha=0.2),
    "wood": dict(add=[0.03, 0.015, 0, 1], mask_power=1.0, add_alpha=0.25),
    "mercury": dict(add=[0.15, 0.17, 0.2, 1], mask_power=0.7, add_alpha=0.35),
    "gold": dict(add=[0.18, 0.12, 0, 1], mask_power=0.9, add_alpha=0.3),
}


def light_pattern(name, c):
    look = LIGHT_LOOKS[name]
    return {
        "_Layer_FirstColor_01": c,
        "_Layer_SecondColor_01": look["second"],
        "_Layer_BGColor_01": look.get("bg", darker(c, 0.55)),
        "_Layer_FirstScaleSpeed_01": look["speed"],
        "_Layer_SecondScaleSpeed_01": look.get("second_speed", [1, 1, 0, 0.3]),
        "_Layer_MaskPower_01": look["mask_power"],
        "_Layer_AddAlpha_01": look["add_alpha"],
        "_Layer_MaskColorPower_01": look.get("mask_color_power", 1.0),
        "_Layer_ColorAlphaAmount_01": look.get("color_alpha", 0.0),
        "_Layer_ShadeAmount_01": look.get("shade", 0.15),
    }


def lit_pattern(name, c):
    look = LIT_LOOKS[name]
    return {
        "_LayerLit_Color_01": c,
        "_LayerLit_AddColor_01": look["add"],
        "_LayerLit_MaskPower_01": look["mask_power"],
        "_LayerLit_AddAlpha_01": look["add_alpha"],
    }


# --- files -----------------------------------------------------------------------------------

def ref(asset_id):
    return {"id": asset_id}


def mesh_object(name, mesh_id, material_id, position=None):
    made = {"name": name}
    if position is not None:
        made["position"] = position
    made["components"] = [
        {"type": "MeshFilter", "fields": {"mesh": ref(mesh_id)}},
        {"type": "MeshRenderer", "fields": {"materials": [ref(material_id)]}},
    ]
    return made


def pickup_template(name, title):
    material = "materials/elements/pickup_shiny" if name in SHINY else "materials/elements/pickup"
    return {
        "type": "Template",
        "root": {
            "name": title,
            "tag": "Collectable",
            "components": [{"type": "Element", "fields": {"amountReceived": AMOUNT_RECEIVED}}],
            "children": [mesh_object("Symbol", f"meshes/elements/{name}", material,
                                     [0, HOVER, 0])],
        },
    }


def piece_template(name, title):
    return {
        "type": "Template",
        "root": mesh_object(f"{title} Piece", f"meshes/elements/layers/{name}_piece",
                            f"materials/elements/{name}_slots"),
    }


def particles_object(name, fields):
    return {
        "name": name,
        "components": [
            {"type": "ParticleSystem", "fields": fields},
            {"type": "ParticleRenderer",
             "fields": {"materials": [ref("materials/elements/particles")]}},
        ],
    }


def burst_template(title, c):
    return {
        "type": "Template",
        "root": particles_object(f"{title} Burst", {
            "duration": 1,
            "looping": False,
            "playOnAwake": False,
            "startLifetime": {"min": 0.35, "max": 0.7},
            "startSpeed": {"min": 2, "max": 4},
            "startSize": {"min": 0.12, "max": 0.24},
            "startColor": {"min": c, "max": lighter(c, 0.6)},
            "gravityModifier": 0.4,
            "maxParticles": 40,
            "rateOverTime": 0,
            "bursts": [{"time": 0, "count": 28}],
            "shape": 0,
            "shapeRadius": 0.35,
        }),
    }


def amount_driven_particles(name, fields, path):
    """Particles whose emission and size follow the amount of the layer that wears them; they
    live in the fighter's space, so they ride along instead of trailing behind the run."""
    made = particles_object(name, fields)
    made["components"].append({"type": "ParticlesController", "fields": {
        "particles": [{"path": path}],
        "minMaxCount": [0, 1],
        "minMaxSize": [0.6, 1],
        "isUseCustomSpace": True,
    }})
    return made


def aura_fields(c, rising):
    return {
        "startLifetime": {"min": 0.4, "max": 0.8},
        "startSpeed": {"min": 0.3, "max": 0.8},
        "startSize": {"min": 0.06, "max": 0.14},
        "startColor": {"min": c, "max": lighter(c, 0.5)},
        "gravityModifier": -0.15 if rising else 0.05,
        "maxParticles": 24,
        "rateOverTime": 14,
        "shape": 0,
        "shapeRadius": 0.12,
    }


def aura_template(title, c, rising):
    name = f"{title} Aura"
    return {"type": "Template", "root": amount_driven_particles(name, aura_fields(c, rising), name)}


def link(path):
    return {"path": path}


def grown_objects(root, name, positions, mesh_id, material_id):
    """Objects that a CharStoneController grows one after another: object k over its own
    stretch of the amount, the stretches overlapping so that the growth looks continuous."""
    children, objects = [], []
    for k, position in enumerate(positions):
        child = f"{name} {k + 1}"
        children.append(mesh_object(child, mesh_id, material_id, position))
        start = round(0.7 * k / len(positions), 3)
        objects.append({"object": link(f"{root}/{child}"), "range": [start, round(start + 0.3, 3)]})
    return children, objects


COAL_SPOTS = [[-0.07, 0.03, 0.02], [0.06, 0.05, 0.01], [0.0, -0.05, 0.03], [0.09, -0.04, 0]]


def fire_coals_template(title, c):
    """Coals on the fighter's body that the fire paints over and heats from cold stone to a
    glow, with the aura rising from them."""
    root = f"{title} Coals"
    coals, grown = grown_objects(f"{root}/Coals", "Coal", COAL_SPOTS,
                                 "meshes/elements/layers/fire_coal", "materials/elements/fire_coals")
    aura = amount_driven_particles("Aura", aura_fields(c, rising=True), f"{root}/Aura")
    return {"type": "Template", "root": {
        "name": root,
        "components": [{"type": "CharFlameController", "fields": {
            "renderers": [link(f"{root}/Coals/{coal['name']}") for coal in coals],
            "vfxs": [link(f"{root}/Coals"), link(f"{root}/Aura")],
            "minStoneColor": [0.28, 0.26, 0.25, 1],
            "maxStoneColor": [1, 0.45, 0.12, 1],
            "stoneColorRange": [0.2, 1],
        }}],
        "children": [
            {"name": "Coals", "components": [
                {"type": "CharStoneController", "fields": {"objects": grown}}],
             "children": coals},
            aura,
        ],
    }}


CRUST_SPOTS = [[-0.06, 0.05, 0.02], [0.05, 0.06, 0.01], [0.0, -0.04, 0.03]]


def stone_crust_template(title):
    """Plates of crust that grow over the body one after another while their stone pattern
    spreads over them."""
    root = f"{title} Crust"
    plates, grown = grown_objects(root, "Plate", CRUST_SPOTS, "meshes/elements/layers/stone_plate",
                                  "materials/elements/stone_crust")
    return {"type": "Template", "root": {
        "name": root,
        "components": [{"type": "CharStoneController", "fields": {
            "renderers": [link(f"{root}/{plate['name']}") for plate in plates],
            "objects": grown,
            "range": [0.2, 1],
        }}],
        "children": plates,
    }}


def fire_coal(c):
    return [sphere(c, 0.045, None, [1, 0.75, 0.9], 5, 3, [15, 30, 0]),
            sphere(darker(c, 0.2), 0.03, [0.03, 0.015, 0], None, 4, 3)]


def stone_plate(c):
    return [box(c, [0.11, 0.035, 0.09], None, [0, 20, 0]),
            box(darker(c, 0.15), [0.07, 0.03, 0.06], [0.02, 0.02, 0.01], [0, -15, 0])]


# Elements whose layer wears a further effect of its own: (template name, slot count).
LAYER_EFFECTS = {"fire": ("coals", AURA_SLOTS), "stone": ("crust", 2)}


def material(shader, title, properties):
    return {"type": "Material", "shader": shader, "name": title, "properties": properties}


def preset(name, layer_type, move_state):
    effect, effect_slots = LAYER_EFFECTS.get(name, ("aura", AURA_SLOTS))
    vfx = [ref(f"templates/elements/effects/{name}_{effect}")]
    if layer_type == LIT:
        slots = [{"layerObjects": [ref(f"templates/elements/layers/{name}_piece")]}
                 for _ in range(SLOT_COUNT)]
        if name in LAYER_EFFECTS:
            for slot in slots[:effect_slots]:
                slot["vfxs"] = vfx
        made = {
            "type": "CharLayerPreset",
            "slotsMaterialRef": ref(f"materials/elements/{name}_slots"),
            "characterMaterialRef": ref(f"materials/elements/{name}_pattern"),
            "layerType": layer_type,
            "moveState": move_state,
            # Plates come in quickly, the body pattern follows them.
            "amountCurve": {"keys": [{"time": 0, "value": 0}, {"time": 0.6, "value": 0.8},
                                     {"time": 1, "value": 1}]},
            "slotsRange": [0, 1],
            "materialRange": [0.1, 0.9],
            "vfxRange": [0, 1],
        }
    else:
        slots = [{"vfxs": vfx} for _ in range(effect_slots)]
        made = {
            "type": "CharLayerPreset",
            "characterMaterialRef": ref(f"materials/elements/{name}_pattern"),
            "layerType": layer_type,
            "moveState": move_state,
            "slotsRange": [0, 1],
            "materialRange": [0, 1],
            # The glow around the fighter only once the layer is well on its way.
            "vfxRange": [0.4, 1],
        }
    made["slots"] = slots
    return made


def setup(name, element, icon, c):
    return {
        "type": "ElementSetup",
        "element": element,
        "characterPreset": ref(f"elements/presets/{name}"),
        "elementAsset": ref(f"templates/elements/{name}"),
        "elementHudIcon": icon,
        "hudColor": c,
        "applyParticles": ref(f"templates/elements/effects/{name}_burst"),
    }


def write(relative, data):
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dumps(data) + "\n")


def dumps(value, indent=0):
    """JSON with two-space indents; short lists of numbers stay on one line."""
    pad = "  " * indent
    inner = "  " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f"{inner}{json.dumps(k)}: {dumps(v, indent + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(isinstance(v, (int, float)) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        items = [f"{inner}{dumps(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value)


def catalogue_elements():
    data = json.loads(CATALOGUE.read_text())
    for item in data["defaultItemsData"] + data["itemsData"]:
        name = item["templateId"].rsplit("/", 1)[1]
        yield name, item


def write_layer_effect(name, title, c, pattern):
    if name == "fire":
        write("meshes/elements/layers/fire_coal.json", {"type": "Mesh", "parts": fire_coal(WHITE)})
        # The coals are stone (set 02, tinted by their heat) under the fire's own pattern.
        write("materials/elements/fire_coals.json", material("Character", f"{title} Coals", {
            **pattern, "_MainColor": [0.2, 0.19, 0.18, 1], "_Specular": 0.1,
            "_LayerLit_Amount_02": 1, "_LayerLit_Color_02": [0.85, 0.83, 0.8, 1],
            "_LayerLit_AddAlpha_02": 1}))
        write("templates/elements/effects/fire_coals.json", fire_coals_template(title, c))
    elif name == "stone":
        write("meshes/elements/layers/stone_plate.json",
              {"type": "Mesh", "parts": stone_plate(WHITE)})
        write("materials/elements/stone_crust.json", material("Character", f"{title} Crust", {
            **pattern, "_MainColor": darker(c, 0.3), "_Specular": 0.15}))
        write("templates/elements/effects/stone_crust.json", stone_crust_template(title))


def main():
    setups = []
    for name, item in catalogue_elements():
        c = hex_color(item["color"])
        title = item["itemName"]
        layer_type, move_state = LAYERS[name]
        write(f"meshes/elements/{name}.json", {"type": "Mesh", "parts": SYMBOLS[name](c)})
        write(f"templates/elements/{name}.json", pickup_template(name, title))
        write(f"templates/elements/effects/{name}_burst.json", burst_template(title, c))
        if layer_type == LIT:
            write(f"meshes/elements/layers/{name}_piece.json",
                  {"type": "Mesh", "parts": PIECES[name](c)})
            write(f"templates/elements/layers/{name}_piece.json", piece_template(name, title))
            write(f"materials/elements/{name}_slots.json", material("Character", f"{title} Pieces", {
                "_MainColor": WHITE, "_Specular": 0.6 if name in SHINY else 0.15}))
            pattern = lit_pattern(name, c)
        elif name not in LAYER_EFFECTS:
            write(f"templates/elements/effects/{name}_aura.json",
                  aura_template(title, c, rising=move_state == FLY))
            pattern = light_pattern(name, c)
        else:
            pattern = light_pattern(name, c)
        write_layer_effect(name, title, c, pattern)
        write(f"materials/elements/{name}_pattern.json",
              material("Character", f"{title} Layer", pattern))
        write(f"elements/presets/{name}.json", preset(name, layer_type, move_state))
        write(f"elements/{name}.json", setup(name, item["elementType"], item["icon"], c))
        setups.append(ref(f"elements/{name}"))
    write("materials/elements/pickup.json",
          material("Lit", "Element Pick-up", {"_MainColor": WHITE, "_Specular": 0.25}))
    write("materials/elements/pickup_shiny.json",
          material("Lit", "Element Pick-up Shiny", {"_MainColor": WHITE, "_Specular": 0.8}))
    write("materials/elements/particles.json",
          material("Particles", "Element Particles", {"_TintColor": WHITE}))
    write("elements/elements_data.json",
          {"type": "ElementsDataSetup", "characterElementsSetup": setups})


if __name__ == "__main__":
    main()
