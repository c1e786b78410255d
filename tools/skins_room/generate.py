#!/usr/bin/env python3
"""Writes the skins room: the chest's meshes and animations, the room's template, and the room
placed in every level scene, far below the road where the level's camera never reaches (its
far plane is 400).
Three cameras picture the room's subjects into one texture for the screens: the fighter at the
centre, the chest ten units to the right, a single hat ten further.

Run from anywhere: python3 tools/skins_room/generate.py
Idempotent: it owns the files it writes and the scene object "Skins Room".
"""
import json
import pathlib
import sys
from collections import OrderedDict

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from level_scene import ROOT, SCENES, component, compact_numbers, write_objects  # noqa: E402

ASSETS = ROOT / "assets"
WOOD = [0.58, 0.33, 0.16, 1]
WOOD_DARK = [0.42, 0.22, 0.1, 1]
GOLD = [0.98, 0.78, 0.22, 1]
ROOM_Y = -1000


def write(relative, data):
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(compact_numbers(json.dumps(data, indent=2)) + "\n")


def box(size, position=(0, 0, 0), color=WOOD):
    return {"shape": "box", "size": list(size), "position": list(position), "color": color}


# The chest faces -z, towards its camera; the lid turns about its back edge, up and back for a
# turn about +x.
CHEST_BASE = {"type": "Mesh", "parts": [
    box((1.0, 0.56, 0.7), (0, 0.28, 0)),
    box((1.04, 0.08, 0.74), (0, 0.04, 0), WOOD_DARK),
    box((0.08, 0.58, 0.74), (-0.34, 0.29, 0), GOLD),
    box((0.08, 0.58, 0.74), (0.34, 0.29, 0), GOLD),
    box((0.18, 0.2, 0.06), (0, 0.46, -0.37), GOLD),
]}
CHEST_LID = {"type": "Mesh", "parts": [
    box((1.02, 0.26, 0.72), (0, 0.13, -0.36)),
    box((0.9, 0.08, 0.6), (0, 0.28, -0.36), WOOD_DARK),
    box((0.08, 0.28, 0.74), (-0.34, 0.14, -0.36), GOLD),
    box((0.08, 0.28, 0.74), (0.34, 0.14, -0.36), GOLD),
    box((0.14, 0.12, 0.06), (0, 0.06, -0.73), GOLD),
]}


def rotations(*keys):
    return [{"time": t, "rotation": [x, 0, 0]} for t, x in keys]


def positions(*keys):
    return [{"time": t, "position": [0, y, 0]} for t, y in keys]


# Idle: the chest breathes and its lid rattles, as if something inside wanted out.
CHEST_IDLE = {"type": "AnimationClip", "length": 1.8, "loop": True, "tracks": [
    {"bone": "Body", "positions": positions((0, 0), (0.5, 0.05), (1, 0))},
    {"bone": "Lid", "rotations": rotations((0, 0), (0.42, 0), (0.48, 6), (0.54, 0), (0.6, 4),
                                            (0.66, 0), (1, 0))},
]}
# Opening: a hop, then the lid flies back past open and settles.
CHEST_OPENING = {"type": "AnimationClip", "length": 1.2, "loop": False, "tracks": [
    {"bone": "Body", "positions": positions((0, 0), (0.2, 0.18), (0.4, 0), (1, 0))},
    {"bone": "Lid", "rotations": rotations((0, 0), (0.3, 0), (0.55, 125), (0.75, 100),
                                            (1, 108))},
]}
CHEST_CONTROLLER = {"type": "AnimatorController", "layers": [{
    "name": "Base",
    "defaultState": "Idle",
    "states": [
        {"name": "Idle", "clip": {"id": "anim/chest_idle"}},
        {"name": "Opening_01", "clip": {"id": "anim/chest_opening"}},
    ],
}]}


def mesh_object(name, mesh, position=(0, 0, 0), children=()):
    obj = OrderedDict(name=name, position=list(position), components=[
        component("MeshFilter", {"mesh": {"id": mesh}}),
        component("MeshRenderer", {"materials": [{"id": "materials/road_deck"}]}),
    ])
    if children:
        obj["children"] = list(children)
    return obj


def chest(name):
    """One chest with its own animator: the room keeps an idle one and an opening one."""
    lid = OrderedDict(name="Lid", position=[0, 0.56, 0.36],
                      children=[mesh_object("Lid Mesh", "room/meshes/chest_lid")])
    body = OrderedDict(name="Body", children=[mesh_object("Base", "room/meshes/chest_base"), lid])
    return OrderedDict(name=name, active=False, position=[10, 0, 0], rotation=[0, 20, 0],
                       components=[component("Animator", {"controller": {"id": "anim/chest"}})],
                       children=[body])


def figure():
    """The showcase fighter: a rig idling on the fighters' animations, whose look is the skin
    and hat it is asked to show."""
    here = {"path": "Skins Room/Skin/Figure"}
    return OrderedDict(name="Figure", components=[
        component("FighterRig", {"armature": {"id": "rig/humanoid"}}),
        component("Animator", {"controller": {"id": "anim/fighter"}}),
        component("CharArmatureSetup"),
        component("CharVisualManager", {"charArmatureSetup": here}),
        component("CharSkinView", {"charVisualManager": here}),
    ])


def camera(name, position, rotation):
    return OrderedDict(name=name, position=list(position), rotation=list(rotation), components=[
        component("Camera", {"fieldOfView": 30, "nearClipPlane": 0.1, "farClipPlane": 20,
                             "clearFlags": 1, "backgroundColor": [0, 0, 0, 0]}),
    ])


def room():
    path = "Skins Room/"
    return OrderedDict(name="Skins Room", components=[
        component("SkinsRoomController", {
            "skin": {"path": path + "Skin/Figure"},
            "skinObject": {"path": path + "Skin"},
            "chestIdle": {"path": path + "Chest Idle"},
            "chestIdleObject": {"path": path + "Chest Idle"},
            "chestOpening": {"path": path + "Chest Opening"},
            "chestOpeningObject": {"path": path + "Chest Opening"},
            "hatRoot": {"path": path + "Hat Root"},
            "roomCameraSkin": {"path": path + "Camera Skin"},
            "roomCameraChest": {"path": path + "Camera Chest"},
            "roomCameraHat": {"path": path + "Camera Hat"},
        }),
    ], children=[
        OrderedDict(name="Skin", active=False, position=[0, 0, 0], children=[figure()]),
        chest("Chest Idle"),
        chest("Chest Opening"),
        OrderedDict(name="Hat Root", position=[20, 0, 0], rotation=[0, 200, 0]),
        camera("Camera Skin", (0, 1.0, -5.2), (4, 0, 0)),
        camera("Camera Chest", (10, 1.7, -4.8), (16, 0, 0)),
        camera("Camera Hat", (20, 0.16, -1.75), (9, 0, 0)),
    ])


def main():
    write("room/meshes/chest_base.json", CHEST_BASE)
    write("room/meshes/chest_lid.json", CHEST_LID)
    write("anim/chest_idle.json", CHEST_IDLE)
    write("anim/chest_opening.json", CHEST_OPENING)
    write("anim/chest.json", CHEST_CONTROLLER)
    write("templates/room/skins_room.json", {"type": "Template", "root": room()})
    placed = OrderedDict(name="Skins Room", position=[0, ROOM_Y, 0],
                         template={"id": "templates/room/skins_room"})
    for scene in sorted(SCENES.glob("Level_*.json")):
        write_objects(scene, lambda _: [placed])


if __name__ == "__main__":
    main()
