#!/usr/bin/env python3
"""Writes the skins and hats the fighters wear, from assets/catalogue/skins.json and hats.json.

For each skin of the catalogue:

    assets/materials/skins/<name>.json        the catalogue colour, for the blocky body that
                                              stands in when the skin's model does not load
    assets/templates/skins/<name>.json        the skin: its model (characters/skins/<name>,
                                              written by tools/character_models) on its own
                                              rig, which follows the fighter's (CopyPose), its
                                              element layers and its head slot (SkinManager)

and for each hat:

    assets/templates/hats/<name>.json         the hat's model (characters/hats/<name>); a hat
                                              that covers the head has a first child marking
                                              the plane the hair is hidden under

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
HEAD_TOP = 0.25  # the head slot stands this high above the head bone
HAT_BAND = 0.21  # where the hat models' bands sit, above the head bone
MODEL_MATERIAL = "materials/skins/model"  # the models carry their colours in their vertices

LAYER_SLOTS = {
    "slotL01": ["Chest", "Back", "Left Shoulder", "Right Shoulder", "Belly", "Left Hip",
                "Right Hip", "Crown", "Left Side", "Right Side"],
    "slotL02": ["Upper Chest", "Upper Back", "Left Arm", "Right Arm", "Lower Back", "Left Thigh",
                "Right Thigh", "Forehead", "Left Ribs", "Right Ribs"],
}


# The hats that cover the whole head, so that hair under them is hidden.
COVERS_HEAD = {"cowboy", "viking", "wizard", "tophat", "chef", "pirate", "helmet"}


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
        "materialRef": ref(MODEL_MATERIAL),
        "lightMat": body_material, "litMat": body_material, "lightLightMat": body_material,
        "litLightMat": body_material, "litLitMat": body_material,
        "materialSetups": [{"renderer": path(root, "Model"), "targetRenders": [0]}],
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
                {"type": "HeroController", "fields": {"charLayersController": path(root)}},
                {"type": "CharSlotsController", "fields": {
                    "heroController": path(root),
                    "hatHeadSlots": [path(root, "Head Slot")],
                }},
            ],
            "children": [
                {"name": "Model", "components": [{"type": "ModelRenderer", "fields": {
                    "model": ref(f"characters/skins/{name}"),
                    "armature": ref("rig/humanoid"),
                    "rig": path(root),
                    "materials": [ref(MODEL_MATERIAL)],
                }}]},
                {"template": ref("characters/layer_slots")},
                {"name": "Head Slot", "position": [0, HEAD_TOP, 0],
                 "components": [{"type": "CharHeadSlot", "fields": {"bone": "head"}}]},
            ],
        },
    }


def hat_template(name, item):
    # The models are made in the head bone's space; the slot stands higher.
    root = {
        "name": item["itemName"],
        "position": [0, -HEAD_TOP, 0],
        "components": [
            {"type": "MeshFilter", "fields": {"mesh": ref(f"characters/hats/{name}")}},
            {"type": "MeshRenderer", "fields": {"materials": [ref(MODEL_MATERIAL)]}},
        ],
    }
    if name in COVERS_HEAD:
        # The hair is hidden above the hat's band.
        root["children"] = [{"name": "Cut Plane", "position": [0, HAT_BAND, 0]}]
    return {"type": "Template", "root": root}


def main():
    write(f"{MODEL_MATERIAL}.json", {"type": "Material", "shader": "Character",
                                     "name": "Modelled Skin"})
    skins = []
    for item in items("skins.json"):
        name = template_name(item)
        write(f"materials/skins/{name}.json", {
            "type": "Material", "shader": "Character", "name": f"{item['itemName']} Skin",
            "properties": {"_MainColor": rgba(item["color"])}})
        write(f"templates/skins/{name}.json", skin_template(name, item))
        skins.append({"skin": item["skin"], "skinTemplate": ref(item["templateId"])})

    wear = [{"id": NO_HAT, "slotIndex": HAT_SLOT}]
    for item in items("hats.json"):
        name = template_name(item)
        write(f"templates/hats/{name}.json", hat_template(name, item))
        wear.append({"id": item["id"], "slotIndex": HAT_SLOT,
                     "hatTemplate": ref(item["templateId"])})

    write("skins/skins_data.json", {"type": "SkinsDataSetup", "skins": skins})
    write("skins/wear_hats_data.json", {"type": "WearHatDataSetup", "wearSetups": wear})


if __name__ == "__main__":
    main()
