#!/usr/bin/env python3
"""Gives every level scene its interface: the canvas with the panel manager and the screens it
builds (results, the HUD with the offline income panel, the inventory), the layer of floating
texts above it, the reward managers the result screens settle through with the keys and hat models
the road asks for, the offline income's controller, and the slow-motion toggle testers use.

Run from anywhere: python3 tools/level_interface/add_interface.py
Idempotent: the objects it owns (by name) are replaced, every other object is kept in place.
"""
import pathlib
import sys
from collections import OrderedDict

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from level_scene import SCENES, write_objects  # noqa: E402

OWNED = [
    OrderedDict(name="Interface", components=[
        {"type": "RectTransform"},
        {"type": "Canvas", "fields": {"sortOrder": 10}},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "CanvasScaleController"},
        {"type": "PanelManager"},
        {"type": "ResultScreensLayout"},
        {"type": "RewardScreensLayout"},
        {"type": "HudScreensLayout"},
        {"type": "InventoryScreensLayout"},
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
        {"type": "ChestsManager"},
        {"type": "ChestsRoadKeys"},
        {"type": "WearRoadHats"},
    ]),
    # Pays for the time the game was closed; the panel offering it is built with the start screen.
    OrderedDict(name="Offline Income", components=[
        {"type": "OfflineIncomeController",
         "fields": {"offlineIncome": {"id": "economy/offline_income"}}},
    ]),
    # A testing aid: the input's "Jump" button (Space in the window build) halves the game's
    # speed, and a second press restores it.
    OrderedDict(name="Slow Motion", components=[
        {"type": "Timescale", "fields": {"timeScale": 0.5}},
    ]),
]


def main():
    for scene in sorted(SCENES.glob("Level_*.json")):
        write_objects(scene, lambda _: OWNED)


if __name__ == "__main__":
    main()
