"""Writes every skin and hat of the catalogue as its own binary glTF model, with the asset
file that names it:

  assets/characters/skins/<name>.glb  skinned on the game's rig (assets/rig/humanoid.json),
  assets/characters/skins/<name>.json type "Model"
  assets/characters/hats/<name>.glb   rigid, in the head bone's space
  assets/characters/hats/<name>.json  type "Mesh"

<name> is the catalogue id without its "skin_" or "hat_". Re-running writes the same bytes.
Usage: generate.py [--assets DIR]  (DIR defaults to the repository's assets folder)
"""
import argparse
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import glb  # noqa: E402
from characters import SKINS  # noqa: E402
from hats import HATS  # noqa: E402
from body import HEAD_CENTRE, HEAD_GROWTH  # noqa: E402
from shapes import Builder, Rig, hex_color, sub  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parents[2]


def catalogue_items(path):
    data = json.loads(path.read_text())
    return data.get("defaultItemsData", []) + data["itemsData"]


def short_name(item_id):
    return item_id.split("_", 1)[1]


def write_asset(path, body):
    path.write_text(json.dumps(body, indent=2) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=pathlib.Path, default=REPO / "assets")
    out = parser.parse_args().assets
    catalogue = REPO / "assets" / "catalogue"
    rig = Rig(REPO / "assets" / "rig" / "humanoid.json")

    for item in catalogue_items(catalogue / "skins.json"):
        make = SKINS.get(item["id"])
        if make is None:
            sys.exit(f"no character is made for the skin '{item['id']}'")
        builder = Builder(rig, ("head", HEAD_CENTRE, HEAD_GROWTH))
        make(builder)
        name = short_name(item["id"])
        folder = out / "characters" / "skins"
        glb.write(folder / f"{name}.glb", item["itemName"], builder.mesh, rig)
        write_asset(folder / f"{name}.json", {
            "type": "Model", "file": f"characters/skins/{name}.glb",
            "armature": {"id": "rig/humanoid"}})

    for item in catalogue_items(catalogue / "hats.json"):
        make = HATS.get(item["id"])
        if make is None:
            sys.exit(f"no model is made for the hat '{item['id']}'")
        builder = Builder(growth=(None, sub(HEAD_CENTRE, rig.world("head")), HEAD_GROWTH))
        make(builder, hex_color(item["color"]))
        name = short_name(item["id"])
        folder = out / "characters" / "hats"
        glb.write(folder / f"{name}.glb", item["itemName"], builder.mesh)
        write_asset(folder / f"{name}.json", {"type": "Mesh", "file": f"characters/hats/{name}.glb"})


if __name__ == "__main__":
    main()
