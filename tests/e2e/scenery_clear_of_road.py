#!/usr/bin/env python3
"""scenery_clear_of_road.py ASSETS: no part of the shipped scenery stands on the road or pokes up
through it. Every part of every chunk's detailed and plain mesh is taken at its widest (a box by
its half-diagonal); where it comes within the road's half width of the nearest point of the road's
centre line, its top must stay below the deck there (the pillars that carry the deck end under it). Prints one line per
level and ends with the number of levels checked."""

import json
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "scenery"))
from road_curve import RoadCurve  # noqa: E402

# A part beside the centre line keeps its top this far under the deck's top (the deck is 0.6
# thick; the pillars end inside it, 0.5 down).
DECK_CLEARANCE = 0.2


def component(obj, kind):
    return next((c.get("fields", {}) for c in obj.get("components", []) if c["type"] == kind), None)


def reach_and_top(part):
    """How far a part reaches sideways from its centre, and the height of its top."""
    scale = part.get("scale", [1, 1, 1])
    if part["shape"] == "box":
        x, y, z = (part["size"][i] * scale[i] for i in range(3))
        return math.hypot(x, z) / 2.0, part["position"][1] + y / 2.0
    radius = part.get("radius", 0.5) * max(scale[0], scale[2])
    height = part.get("height", 1.0) if part["shape"] != "sphere" else 2.0 * part.get("radius", 0.5)
    return radius, part["position"][1] + height * scale[1] / 2.0


def faults_of(assets, scene):
    objects = {o.get("name"): o for o in scene["objects"]}
    road = objects["Road"]
    curve = RoadCurve(component(road, "PathObject")["road"]["points"])
    half = component(road, "RoadBuilder")["roadWidth"] / 2.0
    samples = curve.points
    faults = []
    for chunk in objects["Scenery"].get("children", []):
        if chunk["name"] == "Ground":
            continue
        origin = chunk["position"]
        for child in chunk["children"]:
            mesh_id = component(child, "MeshFilter")["mesh"]["id"]
            parts = json.loads((assets / f"{mesh_id}.json").read_text())["parts"]
            for part in parts:
                reach, top = reach_and_top(part)
                x, z = origin[0] + part["position"][0], origin[2] + part["position"][2]
                top += origin[1]
                point = min(samples, key=lambda p: math.hypot(p[0] - x, p[2] - z))
                if math.hypot(point[0] - x, point[2] - z) - reach < half and top > point[1] - DECK_CLEARANCE:
                    faults.append(f"{mesh_id}: a {part['shape']} at ({x:.1f}, {z:.1f}) reaches "
                                  f"the road at ({point[0]:.1f}, {point[2]:.1f})")
    return faults


def main(arguments):
    if len(arguments) != 1:
        print("usage: scenery_clear_of_road.py ASSETS")
        return 2
    assets = pathlib.Path(arguments[0])
    scenes = sorted((assets / "scenes").glob("Level_*.json"))
    failed = 0
    for path in scenes:
        faults = faults_of(assets, json.loads(path.read_text()))
        failed += bool(faults)
        print(f"{'ok  ' if not faults else 'MISS'} {path.stem}: {len(faults)} parts on the road")
        for fault in faults[:5]:
            print("     " + fault)
    print(f"scenery checked on {len(scenes)} levels, {failed} with parts on the road")
    return 1 if failed or not scenes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
