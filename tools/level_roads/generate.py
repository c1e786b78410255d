#!/usr/bin/env python3
"""Lays out the road of every level and writes it into the level's scene.

Each level gets a bezier road of 300 to 600 units: a straight run-up where the fighter spawns,
bends and slopes that grow tighter and steeper with the level number, and a long straight at the
end for the finish and the boss. Later levels leave rails off some stretches (open edges) and cut
short gaps into the deck. The same level number always gives the same road.

Lamp posts stand beside the road on alternating sides, each switching to a plainer mesh further
from the camera and vanishing in the distance. The camera hears the level's positional sounds
and shades its picture's rim; specks of the location's air drift around the runner all along
the road, born where the camera rig is and left behind in the world as it moves on.

The scene's own objects are kept; the objects this tool owns (the road, its manager, the camera
rig, the sun, the atmosphere and the roadside props) are replaced by name, in place, or added at
the end.

    python3 tools/level_roads/generate.py            # writes assets/scenes/Level_NN.json
    python3 tools/level_roads/generate.py --print 7  # shows level 7's layout
"""

import argparse
import math
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from level_scene import component, scene_path, write_objects  # noqa: E402

LEVEL_COUNT = 24

# Levels by location: the look of the rails and the sky.
LOCATIONS = [
    (range(1, 6), "city"),
    (range(6, 13), "harbour"),
    (range(13, 19), "desert"),
    (range(19, 25), "volcano"),
]

GAP_LEVELS = {10: 1, 14: 1, 18: 1, 20: 1, 22: 1, 24: 2}  # level: how many gaps
RUN_UP = 30.0  # straight at the start, where the fighter spawns
FINISH = 60.0  # straight at the end, for the finish line and the boss
GAP_LENGTH = 4.0
MAX_ARC_PIECE = 45.0  # degrees per bezier curve of a bend
PROP_SPACING = 24.0  # road between two lamp posts (on opposite sides)
PROP_CLEARANCE = 1.2  # a lamp post stands this far outside the road's edge

# The specks drifting in each location's air (dust, spray, sand, embers): startColor's range.
MOTE_COLOURS = {
    "city": ([1, 1, 1, 0.35], [1, 1, 1, 0.7]),
    "harbour": ([0.75, 0.9, 1, 0.35], [0.85, 0.95, 1, 0.7]),
    "desert": ([1, 0.8, 0.45, 0.4], [1, 0.88, 0.6, 0.75]),
    "volcano": ([1, 0.4, 0.08, 0.5], [1, 0.6, 0.15, 0.85]),
}


def location_of(level):
    for levels, name in LOCATIONS:
        if level in levels:
            return name
    raise ValueError(level)


def difficulty(level):
    return (level - 1) / (LEVEL_COUNT - 1)


class Section:
    """A stretch of the layout: straight (turn 0, maybe climbing) or a level bend."""

    def __init__(self, length, turn=0.0, rise=0.0, radius=0.0):
        self.length = length
        self.turn = turn
        self.rise = rise
        self.radius = radius


def layout(level):
    """The sections of a level's road, start to finish."""
    rng = random.Random(level * 7919)
    hard = difficulty(level)
    target = min(600.0, 300.0 + 270.0 * hard + rng.uniform(0.0, 20.0))
    sections = [Section(RUN_UP)]
    total = RUN_UP + FINISH
    heading = 0.0
    bend_next = level > 1 or rng.random() < 0.5
    flats_wanted = GAP_LEVELS.get(level, 0)  # level straights long enough for a gap
    slopes = 0
    while total < target - 25.0:
        if bend_next:
            angle = rng.uniform(20.0, 35.0 + 50.0 * hard)
            # Turn back towards the start's direction once the road has swung far.
            if abs(heading) > 50.0:
                sign = -math.copysign(1.0, heading)
            else:
                sign = rng.choice([-1.0, 1.0])
            radius = rng.uniform(max(30.0, 70.0 - 35.0 * hard), 80.0 - 20.0 * hard)
            length = math.radians(angle) * radius
            sections.append(Section(length, sign * angle, radius=radius))
            heading += sign * angle
        else:
            length = rng.uniform(25.0, 50.0)
            steep = 1.5 + 5.0 * hard
            if flats_wanted > 0:
                flats_wanted -= 1
                length, rise = max(length, 32.0), 0.0
            elif slopes == 0 or rng.random() < 0.3 + 0.5 * hard:
                rise = rng.choice([-1.0, 1.0]) * rng.uniform(0.6 * steep, steep)
                slopes += 1
            else:
                rise = 0.0
            sections.append(Section(length, rise=rise))
        total += sections[-1].length
        bend_next = not bend_next
    sections.append(Section(FINISH))
    return sections


def direction(heading):
    """Unit vector of a heading in degrees: 0 runs along +z, positive turns right (+x)."""
    h = math.radians(heading)
    return (math.sin(h), 0.0, math.cos(h))


def add(a, b, scale=1.0):
    return tuple(a[i] + b[i] * scale for i in range(3))


def bezier_points(sections):
    """Anchor, control, control, anchor, ... for the sections in order."""
    position = (0.0, 0.0, 0.0)
    heading = 0.0
    points = [position]

    def curve(end, end_heading, start_reach, end_reach):
        start_dir = direction(heading)
        end_dir = direction(end_heading)
        first = add(position, start_dir, start_reach)
        second = add(end, end_dir, -end_reach)
        # Heights ease in and out: the controls keep their anchor's height.
        points.append((first[0], position[1], first[2]))
        points.append((second[0], end[1], second[2]))
        points.append(end)

    for section in sections:
        if section.turn == 0.0:
            end = add(position, direction(heading), section.length)
            end = (end[0], end[1] + section.rise, end[2])
            curve(end, heading, section.length / 3.0, section.length / 3.0)
            position = end
            continue
        pieces = max(1, math.ceil(abs(section.turn) / MAX_ARC_PIECE))
        step = section.turn / pieces
        for _ in range(pieces):
            phi = math.radians(abs(step))
            chord = 2.0 * section.radius * math.sin(phi / 2.0)
            end = add(position, direction(heading + step / 2.0), chord)
            reach = 4.0 / 3.0 * math.tan(phi / 4.0) * section.radius
            curve(end, heading + step, reach, reach)
            position = end
            heading += step
    return [[round(c, 3) for c in point] for point in points]


def cuts(level, sections):
    """The gaps and open edges of a level, as road distances."""
    rng = random.Random(level * 104729)
    gaps, edges = [], []
    distance = height = 0.0
    candidates_gap, candidates_edge = [], []
    for index, section in enumerate(sections):
        inner = 0 < index < len(sections) - 1
        # A jump over a gap falls until it meets ground, and a gap has none, so the runner lands
        # at height 0: over a deck lower than that it would land in the air, halfway over.
        level_deck = section.turn == 0.0 and section.rise == 0.0 and height >= 0.0
        if inner and level_deck and section.length >= 28.0:
            candidates_gap.append(distance + section.length / 2.0 - GAP_LENGTH / 2.0)
        if inner and section.turn != 0.0:
            candidates_edge.append((distance, section.length))
        distance += section.length
        height += section.rise
    if level >= 4 and candidates_edge:
        for start, length in rng.sample(candidates_edge, min(len(candidates_edge), 1 + level // 9)):
            edges.append({"distance": round(start, 2), "length": round(length, 2)})
    wanted = GAP_LEVELS.get(level, 0)
    for start in rng.sample(candidates_gap, min(wanted, len(candidates_gap))):
        gaps.append({"distance": round(start, 2), "length": GAP_LENGTH})
    gaps.sort(key=lambda g: g["distance"])
    edges.sort(key=lambda e: e["distance"])
    return gaps, edges


def roadside_props(sections, road_width, gaps):
    """Lamp posts from the start to the end of the road, alternating sides, the arm over the
    road; none beside a gap, where the deck they stand by is missing."""
    length = sum(s.length for s in sections)
    posts = []
    count = int((length - PROP_SPACING) // PROP_SPACING)
    for index in range(count):
        distance = PROP_SPACING * (index + 1)
        if any(g["distance"] - 1.0 <= distance <= g["distance"] + g["length"] + 1.0 for g in gaps):
            continue
        side = 1.0 if index % 2 == 0 else -1.0
        posts.append(
            {
                "name": f"Lamp Post {index + 1:02d}",
                "components": [
                    component(
                        "PathObjectPlacer",
                        {
                            "distance": round(distance, 2),
                            "offset": side * (road_width / 2.0 + PROP_CLEARANCE),
                        },
                    )
                ],
                "children": [
                    {
                        "template": {"id": "templates/scenery/lamp_post"},
                        "rotation": [0, 0 if side > 0 else 180, 0],
                    }
                ],
            }
        )
    return {"name": "Roadside", "children": posts}


def owned_objects(level):
    sections = layout(level)
    gaps, edges = cuts(level, sections)
    location = location_of(level)
    road_width = 6.5 if level >= 19 else 6.0
    road = {
        "name": "Road",
        "components": [
            component("PathObject", {"road": {"points": bezier_points(sections), "closed": False}}),
            component(
                "RoadBuilder",
                {
                    "roadWidth": road_width,
                    "railHeight": 0.7,
                    "segmentLength": 2.0,
                    "pieceLength": 40.0,
                    "gaps": gaps,
                    "openEdges": edges,
                    "deckMaterial": {"id": "materials/road_deck"},
                    "railMaterial": {"id": f"materials/road_rail_{location}"},
                },
            ),
        ],
    }
    manager = {
        "name": "Path Manager",
        "components": [component("PathManager", {"paths": [{"path": "Road"}]})],
    }
    camera = {
        "name": "Camera Rig",
        "components": [
            component("PathObjectPlacer", {"distance": 0}),
            component(
                "CameraController",
                {
                    "windParticles": [{"path": "Camera Rig/Wind"}],
                    "smoothTime": 0.3,
                    "xMinMaxOffset": [-1.5, 1.5],
                    "yMinMaxOffset": [-1, 1],
                    "zMinMaxOffset": [-2, 1],
                    "secondaryTransform": {"path": "Camera Rig/Main Camera"},
                    "cameraOffset": [0, 1, -1.5],
                },
            ),
        ],
        "children": [
            {
                "name": "Main Camera",
                "tag": "MainCamera",
                "position": [0, 6, -8.5],
                "rotation": [22, 0, 0],
                "components": [
                    component("Camera", {"fieldOfView": 55, "farClipPlane": 400}),
                    component("AudioListener"),
                    component("CameraPostProcess", {"material": {"id": "materials/vignette"}}),
                ],
            },
            {
                "name": "Wind",
                "position": [0, 3, 12],
                "rotation": [0, 180, 0],
                "components": [
                    component(
                        "ParticleSystem",
                        {
                            "playOnAwake": False,
                            "startLifetime": {"min": 0.4, "max": 0.7},
                            "startSpeed": {"min": 25, "max": 35},
                            "startSize": {"min": 0.05, "max": 0.1},
                            "startColor": {"min": [1, 1, 1, 0.3], "max": [1, 1, 1, 0.6]},
                            "rateOverTime": 40,
                            "shape": 1,
                            "shapeRadius": 5,
                            "shapeAngle": 5,
                            "maxParticles": 100,
                        },
                    ),
                    component("ParticleRenderer", {"materials": [{"id": "materials/wind"}]}),
                ],
            },
        ],
    }
    air = {
        "name": "Air",
        "components": [
            component("FollowTransform", {"followTransform": {"path": "Camera Rig"}}),
            component(
                "ParticleSystem",
                {
                    "startLifetime": {"min": 2.5, "max": 4},
                    "startSpeed": {"min": 0.1, "max": 0.5},
                    "startSize": {"min": 0.05, "max": 0.09},
                    "startColor": {"min": MOTE_COLOURS[location][0], "max": MOTE_COLOURS[location][1]},
                    "simulationSpace": 1,
                    "rateOverTime": 70,
                    "shape": 0,
                    "shapeRadius": 9,
                    "maxParticles": 300,
                },
            ),
            component("ParticleRenderer", {"materials": [{"id": "materials/motes"}]}),
        ],
    }
    sun = {
        "name": "Sun",
        "rotation": [50, -35, 0],
        "components": [component("Light", {"intensity": 1.1})],
    }
    atmosphere = {
        "name": "Atmosphere",
        "components": [
            component(
                "Atmosphere",
                {"indirectLightColor": [0.55, 0.6, 0.7, 1], "indirectLightIntensity": 0.25},
            ),
            component(
                "AtmospherePreset",
                {
                    "settings": {"id": f"materials/atmosphere_{location}"},
                    "darkSettings": {"id": "materials/atmosphere_dark"},
                    "sun": {"path": "Sun"},
                },
            ),
        ],
    }
    return [manager, road, camera, air, sun, atmosphere, roadside_props(sections, road_width, gaps)]


def write_scene(level):
    write_objects(scene_path(level), lambda scene: owned_objects(level))


def describe(level):
    sections = layout(level)
    gaps, edges = cuts(level, sections)
    total = sum(s.length for s in sections)
    print(f"level {level} ({location_of(level)}): about {total:.0f} units")
    distance = 0.0
    for s in sections:
        kind = f"bend {s.turn:+.0f} deg r {s.radius:.0f}" if s.turn else f"straight rise {s.rise:+.1f}"
        print(f"  {distance:6.1f} +{s.length:5.1f}  {kind}")
        distance += s.length
    print(f"  gaps {gaps}\n  open edges {edges}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--print", type=int, metavar="LEVEL", help="describe one level only")
    args = parser.parse_args()
    if args.print:
        describe(args.print)
        return
    for level in range(1, LEVEL_COUNT + 1):
        write_scene(level)


if __name__ == "__main__":
    main()
