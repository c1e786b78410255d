"""What the level-scene tools share: each owns some objects of every level scene by name and
rewrites only those, so the tools can run again, and in any order, without undoing each other.
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[1]
SCENES = ROOT / "assets" / "scenes"


def component(type_name, fields=None):
    entry = {"type": type_name}
    if fields:
        entry["fields"] = fields
    return entry


def merge(scene, objects):
    """Replaces the tool's objects by name where they stand; new ones go at the end."""
    existing = scene.setdefault("objects", [])
    for obj in objects:
        for index, old in enumerate(existing):
            if old.get("name") == obj["name"]:
                existing[index] = obj
                break
        else:
            existing.append(obj)
    return scene


def compact_numbers(text):
    """Puts every array of plain numbers on one line, as the other asset files write them."""
    numbers = re.compile(r"\[\s*(-?[0-9.e+-]+(?:,\s*-?[0-9.e+-]+)*)\s*\]")
    return numbers.sub(lambda m: "[" + ", ".join(re.split(r",\s*", m.group(1))) + "]", text)


def scene_path(level):
    return SCENES / f"Level_{level:02d}.json"


def read_scene(path):
    return json.loads(path.read_text()) if path.exists() else {"type": "Scene", "objects": []}


def write_objects(path, objects_of):
    """Merges objects_of(scene) into the scene at path (a new one if there is none)."""
    scene = read_scene(path)
    merge(scene, objects_of(scene))
    path.write_text(compact_numbers(json.dumps(scene, indent=2)) + "\n")
