#!/usr/bin/env python3
"""Writes the skins and hats the fighters wear, from assets/catalogue/skins.json and hats.json.

For each skin of the catalogue (its colour is read from there):

    assets/materials/skins/<name>.json        the body's colour and the hair's
    assets/templates/skins/<name>.json        the skin: the blocky body on its own rig, which
                                              follows the fighter's (CopyPose), its element
                                              layers, its hair and its head slot (SkinManager)

and for each hat:

    assets/meshes/hats/<name>.json            the hat's shape in its catalogue colour
    assets/templates/hats/<name>.json         the hat; a hat that covers the head has a first
                                              child marking the plane the hair is hidden under

plus the lists the level scenes' libraries read: assets/skins/skins_data.json (SkinsDataSetup)
and assets/skins/wear_hats_data.json (WearHatDataSetup, with "wear_hat_none": no hat at all).
A skin's or hat's look is named in its template only, so a modelled one replaces it there.

    python3 tools/skin_content/generate.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
CATALOGUE = ASSETS / "catalogue"

NO_HAT = "wear_hat_none"
HAT_SLOT = 0  # every skin has one head slot
HEAD_TOP = 0.25  # the head block's top in the head bone's space
HAIR_SHADE = 0.45  # hair is the body's colour, darker

LAYER_SLOTS = {
    "slotL01": ["Chest", "Back", "Left Shoulder", "Right Shoulder", "Belly", "Left Hip",
                "Right Hip", "Crown", "Left Side", "Right Side"],
    "slotL02": ["Upper Chest", "Upper Back", "Left Arm", "Right Arm", "Lower Back", "Left Thigh",
                "Right Thigh", "Forehead", "Left Ribs", "Right Ribs"],
}


def part(shape, position=(0, 0, 0), rotation=None, **sizes):
    p = {"shape": shape}
    p.update(sizes)
    if shape in ("cylinder", "cone", "sphere"):
        p.setdefault("segments", 20)
    p["position"] = list(position)
    if rotation:
        p["rotation"] = list(rotation)
    return p


# name: (parts as (shape, position, rotation, sizes), covers the head)
HATS = {
    "cap": ([("cylinder", (0, 0.04, 0), None, {"radius": 0.135, "height": 0.08}),
             ("box", (0, 0.01, 0.15), None, {"size": [0.2, 0.02, 0.12]})], False),
    "crown": ([("cylinder", (0, 0.05, 0), None, {"radius": 0.12, "height": 0.1})]
              + [("cone", (x, 0.13, z), None, {"radius": 0.035, "height": 0.07})
                 for x, z in ((0.08, 0), (-0.08, 0), (0, 0.08), (0, -0.08))], False),
    "cowboy": ([("cylinder", (0, 0.01, 0), None, {"radius": 0.27, "height": 0.02}),
                ("cylinder", (0, 0.09, 0), None, {"radius": 0.13, "height": 0.15})], True),
    "viking": ([("sphere", (0, 0, 0), None, {"radius": 0.15}),
                ("cone", (0.17, 0.1, 0), (0, 0, -50), {"radius": 0.035, "height": 0.16}),
                ("cone", (-0.17, 0.1, 0), (0, 0, 50), {"radius": 0.035, "height": 0.16})], True),
    "wizard": ([("cylinder", (0, 0.01, 0), None, {"radius": 0.22, "height": 0.02}),
                ("cone", (0, 0.22, 0), None, {"radius": 0.14, "height": 0.42})], True),
    "tophat": ([("cylinder", (0, 0.01, 0), None, {"radius": 0.2, "height": 0.02}),
                ("cylinder", (0, 0.16, 0), None, {"radius": 0.125, "height": 0.3})], True),
    "chef": ([("cylinder", (0, 0.08, 0), None, {"radius": 0.125, "height": 0.16}),
              ("sphere", (0, 0.2, 0), None, {"radius": 0.16})], True),
    "pirate": ([("box", (0, 0.07, 0), None, {"size": [0.36, 0.12, 0.1]}),
                ("cylinder", (0, 0.03, 0), None, {"radius": 0.13, "height": 0.06})], True),
    "party": ([("cone", (0, 0.15, 0), None, {"radius": 0.09, "height": 0.3}),
               ("sphere", (0, 0.31, 0), None, {"radius": 0.04})], False),
    "helmet": ([("sphere", (0, 0.0, 0), None, {"radius": 0.16}),
                ("box", (0, -0.02, 0.13), None, {"size": [0.22, 0.05, 0.06]})], True),
}


def rgba(hex_colour, shade=1.0):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0 * shade, 3) for i in (0, 2, 4)] + [1]


def ref(asset_id):
    return {"id": asset_id}


def path(*parts):
    return {"path": "/".join(parts)}


def write(relative, body):
    target = ASSETS / relative
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(body, indent=2) + "\n")


def items(stack):
    data = json.loads((CATALOGUE / stack).read_text())
    return data["defaultItemsData"] + data["itemsData"]


def template_name(item):
    return item["templateId"].rsplit("/", 1)[1]


def skin_template(name, item):
    root = item["itemName"]
    layers = {
        field: [path(root, "Layer Slots", "L01" if field == "slotL01" else "L02", slot)
                for slot in slots]
        for field, slots in LAYER_SLOTS.items()
    }
    body_material = ref("materials/fighter_body")
    layers_fields = dict(layers)
    layers_fields.update({
        "materialRef": ref(f"materials/skins/{name}"),
        "lightMat": body_material, "litMat": body_material, "lightLightMat": body_material,
        "litLightMat": body_material, "litLitMat": body_material,
        "materialSetups": [{"renderer": path(root), "targetRenders": [0]}],
        "particlesSpaceRoot": path(root),
    })
    return {
        "type": "Template",
        "root": {
            "name": root,
            "components": [
                {"type": "SkinManager", "fields": {"copyPose": path(root),
                                                   "heroController": path(root),
                                                   "slotsController": path(root)}},
                {"type": "CopyPose", "fields": {"copyTo": path(root)}},
                {"type": "CharArmatureSetup"},
                {"type": "FighterRig", "fields": {"armature": ref("rig/humanoid")}},
                {"type": "SkinnedMeshRenderer",
                 "fields": {"materials": [ref(f"materials/skins/{name}")]}},
                {"type": "CharLayersController", "fields": layers_fields},
                {"type": "HeroController", "fields": {
                    "charLayersController": path(root),
                    "hairs": path(root, "Head Slot", "Hair"),
                }},
                {"type": "CharSlotsController", "fields": {
                    "heroController": path(root),
                    "hatHeadSlots": [path(root, "Head Slot")],
                }},
            ],
            "children": [
                {"template": ref("characters/layer_slots")},
                {"name": "Head Slot", "position": [0, HEAD_TOP, 0],
                 "components": [{"type": "CharHeadSlot", "fields": {"bone": "head"}}],
                 "children": [{
                     "name": "Hair", "position": [0, 0.015, -0.01],
                     "components": [
                         {"type": "MeshFilter", "fields": {"mesh": ref("meshes/skins/hair")}},
                         {"type": "MeshRenderer",
                          "fields": {"materials": [ref(f"materials/skins/{name}_hair")]}},
                     ]}]},
            ],
        },
    }


def hat_template(name, item, covers_head):
    root = {
        "name": item["itemName"],
        "components": [
            {"type": "MeshFilter", "fields": {"mesh": ref(f"meshes/hats/{name}")}},
            {"type": "MeshRenderer", "fields": {"materials": [ref("materials/fighter_body")]}},
        ],
    }
    if covers_head:
        # The hair is hidden above the hat's band.
        root["children"] = [{"name": "Cut Plane", "position": [0, 0.0, 0]}]
    return {"type": "Template", "root": root}


def main():
    write("meshes/skins/hair.json", {"type": "Mesh", "parts": [
        part("box", (0, 0, 0), size=[0.25, 0.05, 0.25], color=[1, 1, 1, 1]),
        part("box", (0, -0.06, -0.11), size=[0.25, 0.1, 0.04], color=[1, 1, 1, 1]),
    ]})
    skins = []
    for item in items("skins.json"):
        name = template_name(item)
        write(f"materials/skins/{name}.json", {
            "type": "Material", "shader": "Character", "name": f"{item['itemName']} Skin",
            "properties": {"_MainColor": rgba(item["color"])}})
        write(f"materials/skins/{name}_hair.json", {
            "type": "Material", "shader": "Character", "name": f"{item['itemName']} Hair",
            "properties": {"_MainColor": rgba(item["color"], HAIR_SHADE)}})
        write(f"templates/skins/{name}.json", skin_template(name, item))
        skins.append({"skin": item["skin"], "skinTemplate": ref(item["templateId"])})

    wear = [{"id": NO_HAT, "slotIndex": HAT_SLOT}]
    for item in items("hats.json"):
        name = template_name(item)
        shapes, covers_head = HATS[name]
        colour = rgba(item["color"])
        write(f"meshes/hats/{name}.json", {"type": "Mesh", "parts": [
            part(shape, position, rotation, color=colour, **sizes)
            for shape, position, rotation, sizes in shapes]})
        write(f"templates/hats/{name}.json", hat_template(name, item, covers_head))
        wear.append({"id": item["id"], "slotIndex": HAT_SLOT,
                     "hatTemplate": ref(item["templateId"])})

    write("skins/skins_data.json", {"type": "SkinsDataSetup", "skins": skins})
    write("skins/wear_hats_data.json", {"type": "WearHatDataSetup", "wearSetups": wear})


if __name__ == "__main__":
    main()
