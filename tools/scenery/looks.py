"""What stands beside the road in each location, as mesh parts of our blocky art.

Each prop is built in its own space (origin on the ground, y up) as two part lists: the detailed
look seen near the road and a plain one of only its big shapes for the distance. `rng` is the
tool's own random stream, so the same level always gets the same props."""


def box(size, position, color, yaw=0.0):
    return {"shape": "box", "size": list(size), "position": list(position), "rotation": [0, yaw, 0],
            "color": list(color)}


def cylinder(radius, height, position, color, segments=8):
    return {"shape": "cylinder", "radius": radius, "height": height, "position": list(position),
            "segments": segments, "color": list(color)}


def cone(radius, height, position, color, segments=8):
    return {"shape": "cone", "radius": radius, "height": height, "position": list(position),
            "segments": segments, "color": list(color)}


def mound(radius, height, position, color):
    """A sphere squashed into a hill, half sunk in the ground."""
    return {"shape": "sphere", "radius": 1.0, "segments": 12, "rings": 6, "position": list(position),
            "scale": [radius, height, radius * 0.8], "color": list(color)}


def shade(color, factor):
    return [min(1.0, c * factor) for c in color[:3]] + [1.0]


# --- city: blocks of flats and offices, with lit window bands near the road, and trees ---

BLOCK_COLOURS = [(0.62, 0.58, 0.55), (0.48, 0.53, 0.60), (0.70, 0.66, 0.58), (0.42, 0.45, 0.50),
                 (0.75, 0.72, 0.68), (0.55, 0.44, 0.40)]
WINDOW = (0.82, 0.88, 0.95)


def city_block(rng, far):
    width, depth = rng.uniform(7, 12), rng.uniform(7, 12)
    height = rng.uniform(18, 40) if far else rng.uniform(8, 22)
    colour = list(rng.choice(BLOCK_COLOURS)) + [1.0]
    body = box((width, height, depth), (0, height / 2, 0), colour)
    detail = [body, box((width * 0.5, 1.6, depth * 0.5), (0, height + 0.8, 0), shade(colour, 0.8))]
    floors = int(height // 3.2)
    for floor in range(1, floors):
        y = floor * 3.2
        detail.append(box((width + 0.1, 1.0, depth + 0.1), (0, y, 0), WINDOW + (1.0,)))
    return detail, [body], max(width, depth) * 0.75


def city_tree(rng, far):
    trunk = cylinder(0.25, 2.0, (0, 1.0, 0), (0.40, 0.30, 0.22, 1), segments=6)
    crown = cone(1.6, 3.6, (0, 3.6, 0), (0.25, 0.48, 0.26, 1), segments=8)
    return [trunk, crown], [crown], 1.8


# --- harbour: quays with cranes and stacked containers above open water ---

CONTAINER_COLOURS = [(0.75, 0.22, 0.18), (0.18, 0.42, 0.70), (0.85, 0.62, 0.15), (0.22, 0.55, 0.35),
                     (0.85, 0.85, 0.82)]
CRANE = (0.92, 0.58, 0.12, 1)
QUAY = (0.52, 0.52, 0.50, 1)


def harbour_crane(rng, far):
    height = rng.uniform(16, 24)
    reach = rng.uniform(6, 9)
    quay = box((10, 1.2, 10), (0, 0.6, 0), QUAY)
    legs = [box((0.8, height, 0.8), (x, height / 2, z), CRANE) for x in (-2.5, 2.5) for z in (-2.5, 2.5)]
    jib = box((1.2, 1.2, reach * 2), (0, height + 0.6, -reach * 0.4), CRANE)
    counterweight = box((2.4, 2.0, 2.4), (0, height + 0.2, reach * 0.55), (0.3, 0.3, 0.32, 1))
    cab = box((2.6, 2.2, 2.6), (0, height - 1.6, 0), (0.85, 0.85, 0.82, 1))
    cable = box((0.1, height * 0.6, 0.1), (0, height * 0.7, -reach * 1.2), (0.2, 0.2, 0.2, 1))
    tower = box((5.8, height, 5.8), (0, height / 2, 0), CRANE)
    # The jib reaches towards the road but never over it.
    return [quay] + legs + [jib, counterweight, cab, cable], [quay, tower, jib], 1.45 * reach + 0.6


def harbour_containers(rng, far):
    parts = [box((14, 1.2, 8), (0, 0.6, 0), QUAY)]
    plain = [parts[0]]
    for column in range(3):
        stack = rng.randint(1, 4)
        for level in range(stack):
            colour = list(rng.choice(CONTAINER_COLOURS)) + [1.0]
            parts.append(box((2.4, 2.5, 6.0), (-4.5 + column * 3.0, 1.2 + 1.25 + level * 2.55, 0), colour))
        plain.append(box((2.4, 2.55 * stack, 6.0), (-4.5 + column * 3.0, 1.2 + 1.27 * stack, 0),
                         list(CONTAINER_COLOURS[column]) + [1.0]))
    return parts, plain, 8.0


def harbour_boat(rng, far):
    length = rng.uniform(8, 14)
    hull_colour = list(rng.choice([(0.20, 0.22, 0.28), (0.70, 0.18, 0.16), (0.9, 0.9, 0.88)])) + [1.0]
    hull = box((3.2, 1.6, length), (0, 0.3, 0), hull_colour)
    cabin = box((2.4, 2.0, length * 0.3), (0, 2.1, -length * 0.2), (0.92, 0.92, 0.9, 1))
    mast = cylinder(0.12, 5.0, (0, 3.5, length * 0.15), (0.3, 0.3, 0.3, 1), segments=5)
    return [hull, cabin, mast], [hull, cabin], length * 0.55


# --- desert: dunes, cacti and flat-topped rocks ---

SAND = (0.86, 0.72, 0.50, 1)
CACTUS = (0.30, 0.52, 0.28, 1)
MESA = (0.72, 0.45, 0.30, 1)


def desert_dune(rng, far):
    radius = rng.uniform(10, 22)
    dune = mound(radius, rng.uniform(3, 7), (0, 0, 0), shade(SAND, rng.uniform(0.92, 1.04)))
    return [dune], [dune], radius


def desert_cactus(rng, far):
    height = rng.uniform(2.5, 4.5)
    stem = cylinder(0.35, height, (0, height / 2, 0), CACTUS, segments=7)
    parts = [stem]
    for side in (-1, 1):
        if rng.random() < 0.75:
            arm_y = height * rng.uniform(0.4, 0.65)
            parts.append(box((0.9, 0.45, 0.45), (side * 0.6, arm_y, 0), CACTUS))
            parts.append(cylinder(0.25, 1.4, (side * 1.0, arm_y + 0.6, 0), CACTUS, segments=6))
    return parts, [stem], 1.4


def desert_mesa(rng, far):
    width, height = rng.uniform(14, 26), rng.uniform(10, 22)
    body = cylinder(width / 2, height, (0, height / 2, 0), MESA, segments=9)
    cap = cylinder(width / 2 + 0.6, 1.2, (0, height, 0), shade(MESA, 1.12), segments=9)
    band = cylinder(width / 2 + 0.2, 1.0, (0, height * 0.45, 0), shade(MESA, 0.8), segments=9)
    return [body, cap, band], [body], width / 2 + 1


# --- volcano: black rock spires, glowing lava pools and far cones ---

ROCK = (0.20, 0.17, 0.17, 1)
LAVA = (1.0, 0.42, 0.08, 1)


def volcano_rocks(rng, far):
    parts = []
    for _ in range(rng.randint(2, 4)):
        radius, height = rng.uniform(1.2, 3.0), rng.uniform(3, 9)
        x, z = rng.uniform(-3, 3), rng.uniform(-3, 3)
        parts.append(cone(radius, height, (x, height / 2, z), shade(ROCK, rng.uniform(0.8, 1.3)), segments=6))
    return parts, parts[:1], 5.5


def volcano_lava(rng, far):
    radius = rng.uniform(3, 7)
    pool = cylinder(radius, 0.3, (0, 0.15, 0), LAVA, segments=12)
    rim = cylinder(radius + 0.9, 0.2, (0, 0.1, 0), (0.35, 0.14, 0.08, 1), segments=12)
    return [rim, pool], [pool], radius + 1


def volcano_cone(rng, far):
    radius, height = rng.uniform(18, 30), rng.uniform(25, 45)
    body = cone(radius, height, (0, height / 2, 0), ROCK, segments=10)
    crater = cylinder(radius * 0.18, 1.0, (0, height * 0.93, 0), LAVA, segments=8)
    return [body, crater], [body, crater], radius


# A location's ground and its two rows of props: (builder, weight) near the road and far off,
# and the near row's low props, all that stands on the inside of a bend.
LOOKS = {
    "city": {
        "ground": (0.36, 0.40, 0.34, 1), "material": "materials/scenery",
        "near": [(city_block, 3), (city_tree, 2)], "near_spacing": 11.0, "near_offset": (6, 14),
        "low": [(city_tree, 2)],
        "far": [(city_block, 1)], "far_spacing": 13.0, "far_offset": (24, 46),
    },
    "harbour": {
        "ground": (0.16, 0.36, 0.52, 1), "material": "materials/scenery_water",
        "near": [(harbour_containers, 2), (harbour_crane, 1), (harbour_boat, 1)], "near_spacing": 17.0,
        "near_offset": (8, 18), "low": [(harbour_boat, 1)],
        "far": [(harbour_crane, 1), (harbour_boat, 2)], "far_spacing": 22.0, "far_offset": (30, 60),
    },
    "desert": {
        "ground": SAND, "material": "materials/scenery",
        "near": [(desert_cactus, 3), (desert_dune, 1)], "near_spacing": 8.0, "near_offset": (4, 16),
        "low": [(desert_cactus, 3)],
        "far": [(desert_dune, 3), (desert_mesa, 1)], "far_spacing": 20.0, "far_offset": (28, 70),
    },
    "volcano": {
        "ground": (0.24, 0.18, 0.17, 1), "material": "materials/scenery",
        "near": [(volcano_rocks, 3), (volcano_lava, 2)], "near_spacing": 10.0, "near_offset": (5, 16),
        "low": [(volcano_rocks, 3), (volcano_lava, 2)],
        "far": [(volcano_cone, 1), (volcano_rocks, 2)], "far_spacing": 26.0, "far_offset": (40, 90),
    },
}

PILLAR = (0.55, 0.55, 0.56, 1)


def pick(rng, weighted):
    total = sum(weight for _, weight in weighted)
    roll = rng.uniform(0, total)
    for builder, weight in weighted:
        roll -= weight
        if roll <= 0:
            return builder
    return weighted[-1][0]
