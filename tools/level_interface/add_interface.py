#!/usr/bin/env python3
"""Gives every level scene its interface: the canvas with the panel manager and the screens it
builds, the layer of floating texts above it, and the reward managers the result screens
settle through.

Run from anywhere: python3 tools/level_interface/add_interface.py
Idempotent: the objects it owns (by name) are replaced, every other object is kept in place.
"""
import json
import pathlib
from collections import OrderedDict

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENES = ROOT / "assets" / "scenes"

OWNED = [
    OrderedDict(name="Interface", components=[
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"sortOrder": 10}},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "CanvasScaleController"},
        {"type": "PanelManager"},
        {"type": "ResultScreensLayout"},
        {"type": "HudScreensLayout"},
    ]),
    # Above every screen: the layer floating texts such as damage numbers are placed in.
    OrderedDict(name="Floating Texts", components=[
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"sortOrder": 20}},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "CanvasScaleController"},
        {"type": "UILayer"},
    ]),
    OrderedDict(name="Rewards", components=[
        {"type": "AddElementsManager"},
        {"type": "AddHatsManager"},
    ]),
]


def main():
    names = {o["name"] for o in OWNED}
    for scene in sorted(SCENES.glob("Level_*.json")):
        data = json.loads(scene.read_text(), object_pairs_hook=OrderedDict)
        kept = [o for o in data["objects"] if o.get("name") not in names]
        data["objects"] = kept + OWNED
        scene.write_text(json.dumps(data, indent=2) + "\n")


if __name__ == "__main__":
    main()
