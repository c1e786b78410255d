#!/usr/bin/env python3
"""Builds the world around every level's road: the ground or water under it, the pillars that
carry the deck, and the location's scenery on both sides (city blocks, harbour cranes and boats,
desert dunes and cacti, volcano rocks and lava), then writes it into the level's scene.

Scenery is only seen: no colliders, nothing the game's seeded randomness draws from. Props are
batched into one mesh per stretch of road (a chunk) with a plain second mesh for the distance,
switched by a LodsController, so a level costs a handful of draws however many props it has.
Beside a bend, the side the road turns towards keeps only low props, so nothing tall stands
between the camera and the road ahead.

    python3 tools/scenery/generate.py                # writes assets/scenery/levels/ and the scenes
    python3 tools/scenery/generate.py --assets DIR   # the same below DIR, from the shipped scenes

Re-running writes the same files: the props come from a random stream seeded by the level.
"""

import argparse
import json
import math
import pathlib
import random
import shutil
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(HERE.parent / "level_roads"))
import generate as roads  # noqa: E402
from level_scene import ROOT, component, scene_path, write_objects  # noqa: E402
from looks import LOOKS, PILLAR, cylinder, box, pick  # noqa: E402
from road_curve import RoadCurve  # noqa: E402

LEVEL_MESHES = pathlib.Path("scenery") / "levels"
CHUNK_LENGTH = 80.0
BEFORE_START = 20.0  # scenery starts this far behind the spawn
PAST_FINISH = 140.0  # and runs on this far beyond the road's end, behind the boss
GROUND_DROP = 7.0  # the ground lies this far below the road's lowest point
GROUND_MARGIN = 260.0  # ground reaches this far past the road on every side, into the fog
PILLAR_SPACING = 20.0
ROAD_MARGIN = 2.0  # least room between a prop and the road's edge
BEND_WINDOW = 30.0  # road looked at either side of a prop to tell a bend
BEND_ANGLE = 15.0  # degrees of turn towards a side that make it a bend's inside
# Detail near the camera, the plain meshes from 110 units with a 15-unit cross-fade, and nothing
# past 330, where the fog has already hidden everything.
LODS = [
    {"distance": 0, "fadeDistance": 0},
    {"distance": 110, "fadeDistance": 15},
    {"distance": 330, "fadeDistance": 0},
]


def road_width(level):
    return 6.5 if level >= 19 else 6.0


def turn_towards(curve, distance, side):
    """Degrees the road turns towards `side` (+1 right) around a distance."""
    _, before, _ = curve.frame(distance - BEND_WINDOW)
    _, after, _ = curve.frame(distance + BEND_WINDOW)
    cross = before[0] * after[1] - before[1] * after[0]  # negative for a right turn
    dot = before[0] * after[0] + before[1] * after[1]
    angle = math.degrees(math.atan2(-cross, dot))
    return angle * side


def rotated(point, yaw):
    c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    x, y, z = point
    return (x * c + z * s, y, -x * s + z * c)


def placed(parts, position, yaw, origin):
    """The prop's parts moved to its place, relative to the chunk's origin."""
    out = []
    for part in parts:
        part = dict(part)
        x, y, z = rotated(part["position"], yaw)
        part["position"] = [round(position[0] + x - origin[0], 2), round(position[1] + y - origin[1], 2),
                            round(position[2] + z - origin[2], 2)]
        rotation = part.get("rotation", [0, 0, 0])
        part["rotation"] = [rotation[0], round((rotation[1] + yaw) % 360.0, 2), rotation[2]]
        for key in ("size", "scale", "color"):
            if key in part:
                part[key] = [round(v, 3) for v in part[key]]
        for key in ("radius", "height"):
            if key in part:
                part[key] = round(part[key], 2)
        out.append(part)
    return out


class Prop:
    def __init__(self, x, z, radius, detail, simple, yaw):
        self.x, self.z, self.radius = x, z, radius
        self.detail, self.simple, self.yaw = detail, simple, yaw


def scatter(level, curve):
    look = LOOKS[roads.location_of(level)]
    rng = random.Random(f"scenery {level}")
    half = road_width(level) / 2.0
    props = []
    for row in ("near", "far"):
        spacing = look[f"{row}_spacing"]
        low_offset, high_offset = look[f"{row}_offset"]
        for side in (-1.0, 1.0):
            distance = -BEFORE_START + rng.uniform(0, spacing)
            while distance < curve.length + PAST_FINISH:
                inside = turn_towards(curve, distance, side) > BEND_ANGLE
                builders = look["low"] if inside else look[row]
                builder = pick(rng, builders)
                offset = half + rng.uniform(low_offset, high_offset)
                along = distance
                distance += spacing * rng.uniform(0.7, 1.3)
                if inside and row == "far":
                    continue
                detail, simple, radius = builder(rng, row == "far")
                position, _, right = curve.frame(along)
                x = position[0] + right[0] * side * (offset + radius)
                z = position[2] + right[1] * side * (offset + radius)
                if curve.clearance(x, z, beyond=PAST_FINISH) < half + ROAD_MARGIN + radius:
                    continue
                if any(math.hypot(p.x - x, p.z - z) < p.radius + radius + 1.0 for p in props):
                    continue
                # The prop's -z side (a crane's jib) faces the road.
                yaw = math.degrees(math.atan2(side * right[0], side * right[1])) + rng.uniform(-12, 12)
                props.append(Prop(x, z, radius, detail, simple, yaw))
    return props


def pillars(level, curve, ground_y):
    gaps, _ = roads.cuts(level, roads.layout(level))
    out = []
    distance = PILLAR_SPACING / 2.0
    while distance < curve.length:
        if not any(g["distance"] - 2.0 <= distance <= g["distance"] + g["length"] + 2.0 for g in gaps):
            position, forward, _ = curve.frame(distance)
            height = position[1] - 0.5 - ground_y
            yaw = math.degrees(math.atan2(forward[0], forward[1]))
            out.append((position, yaw, [
                cylinder(0.8, height, (0, height / 2, 0), PILLAR, segments=8),
                box((road_width(level) * 0.8, 0.5, 1.4), (0, height - 0.25, 0), PILLAR),
            ]))
        distance += PILLAR_SPACING
    return out


def write_mesh(assets, level, name, parts):
    folder = assets / LEVEL_MESHES / f"level_{level:02d}"
    folder.mkdir(parents=True, exist_ok=True)
    # One part a line: a chunk holds hundreds of them.
    lines = ",\n    ".join(json.dumps(part, separators=(", ", ": ")) for part in parts)
    (folder / f"{name}.json").write_text('{\n  "type": "Mesh",\n  "parts": [\n    ' + lines + "\n  ]\n}\n")
    return {"id": f"scenery/levels/level_{level:02d}/{name}"}


def mesh_object(name, mesh, material, active=True):
    obj = {"name": name}
    if not active:
        obj["active"] = False
    obj["components"] = [
        component("MeshFilter", {"mesh": mesh}),
        component("MeshRenderer", {"materials": [{"id": material}], "castShadows": False}),
    ]
    return obj


def ground_object(assets, level, curve, ground_y, look):
    xs = [p[0] for p in curve.points]
    zs = [p[2] for p in curve.points]
    centre = ((min(xs) + max(xs)) / 2.0, ground_y, (min(zs) + max(zs)) / 2.0)
    size = [round(max(xs) - min(xs) + 2 * GROUND_MARGIN, 1), 1, round(max(zs) - min(zs) + 2 * GROUND_MARGIN, 1)]
    mesh = write_mesh(assets, level, "ground", [{"shape": "plane", "size": size, "subdivisions": 8,
                                         "color": list(look["ground"])}])
    obj = mesh_object("Ground", mesh, look["material"])
    obj["position"] = [round(c, 2) for c in centre]
    return obj


def chunk_objects(assets, level, curve, ground_y):
    props = scatter(level, curve)
    posts = pillars(level, curve, ground_y)
    first = -BEFORE_START
    count = math.ceil((curve.length + PAST_FINISH - first) / CHUNK_LENGTH)
    chunks = []
    for index in range(count):
        start = first + index * CHUNK_LENGTH
        middle, _, _ = curve.frame(start + CHUNK_LENGTH / 2.0)
        origin = (round(middle[0], 2), round(ground_y, 2), round(middle[2], 2))

        def mine(x, z):
            # A prop belongs to the chunk whose stretch of road is nearest it.
            return min(range(count), key=lambda k: _distance_to_stretch(curve, first + k * CHUNK_LENGTH, x, z)) == index

        detail, simple = [], []
        for prop in props:
            if mine(prop.x, prop.z):
                detail += placed(prop.detail, (prop.x, ground_y, prop.z), prop.yaw, origin)
                simple += placed(prop.simple, (prop.x, ground_y, prop.z), prop.yaw, origin)
        for position, yaw, parts in posts:
            if mine(position[0], position[2]):
                parts = placed(parts, (position[0], ground_y, position[2]), yaw, origin)
                detail += parts
                simple += parts
        if not detail:
            continue
        name = f"Chunk {index + 1:02d}"
        prefix = f"Scenery/{name}"
        material = "materials/scenery"
        chunks.append({
            "name": name,
            "position": list(origin),
            "components": [
                component("LodsController", {"initiateOnAwake": True, "lods": LODS}),
                component("Lods", {"lods": [
                    {"baseObjects": [{"path": f"{prefix}/Detail"}], "meshObjects": [{"path": f"{prefix}/Detail"}]},
                    {"baseObjects": [{"path": f"{prefix}/Simple"}], "meshObjects": [{"path": f"{prefix}/Simple"}]},
                    {},
                ]}),
            ],
            "children": [
                mesh_object("Detail", write_mesh(assets, level, f"chunk_{index + 1:02d}_detail", detail), material),
                mesh_object("Simple", write_mesh(assets, level, f"chunk_{index + 1:02d}_simple", simple), material,
                            active=False),
            ],
        })
    return chunks


_STRETCH_CACHE = {}


def _distance_to_stretch(curve, start, x, z):
    key = (id(curve), start)
    if key not in _STRETCH_CACHE:
        _STRETCH_CACHE[key] = [curve.frame(start + t)[0] for t in range(0, int(CHUNK_LENGTH) + 1, 8)]
    return min(math.hypot(p[0] - x, p[2] - z) for p in _STRETCH_CACHE[key])


def owned_objects(assets, level):
    curve = RoadCurve(roads.bezier_points(roads.layout(level)))
    ground_y = curve.lowest() - GROUND_DROP
    look = LOOKS[roads.location_of(level)]
    return [{"name": "Scenery", "children": [ground_object(assets, level, curve, ground_y, look)]
             + chunk_objects(assets, level, curve, ground_y)}]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=pathlib.Path, help="the assets folder to write into")
    args = parser.parse_args()
    assets = args.assets or ROOT / "assets"
    shutil.rmtree(assets / LEVEL_MESHES, ignore_errors=True)
    for level in range(1, roads.LEVEL_COUNT + 1):
        scene = assets / "scenes" / scene_path(level).name
        if scene != scene_path(level):
            scene.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(scene_path(level), scene)
        write_objects(scene, lambda _, level=level: owned_objects(assets, level))


if __name__ == "__main__":
    main()
