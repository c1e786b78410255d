"""Writes a binary glTF 2.0 file: one mesh of one primitive, skinned on the rig or rigid.

The builder works in the game's axes (left-handed, x right, the model facing +z); glTF's are
right-handed with the model facing +z, so x is mirrored on the way out and every triangle's
winding turned over with it.
"""
import json
import struct

FLOAT = 5126
UNSIGNED_BYTE = 5121
UNSIGNED_SHORT = 5123
UNSIGNED_INT = 5125
ARRAY_BUFFER = 34962
ELEMENT_ARRAY_BUFFER = 34963


def _pad(data, filler):
    return data + filler * ((4 - len(data) % 4) % 4)


def _mirror(v):
    return (-v[0], v[1], v[2])


def _unit_bytes(values):
    """Floats in [0, 1] as normalised bytes."""
    return [max(0, min(255, int(round(v * 255)))) for v in values]


def _weights_bytes(weights):
    """Normalised byte weights that add up to exactly 255, as glTF asks."""
    raw = _unit_bytes(weights)
    raw[raw.index(max(raw))] += 255 - sum(raw)
    return raw


class _Buffer:
    def __init__(self):
        self.data = b""
        self.views = []
        self.accessors = []

    def add(self, payload, component, kind, count, target=None, extra=None):
        self.data = _pad(self.data, b"\0")
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(payload)}
        if target is not None:
            view["target"] = target
        self.views.append(view)
        self.data += payload
        accessor = {"bufferView": len(self.views) - 1, "componentType": component,
                    "count": count, "type": kind}
        accessor.update(extra or {})
        self.accessors.append(accessor)
        return len(self.accessors) - 1


def write(path, name, mesh, rig=None):
    """mesh: a shapes.Mesh in the game's axes; rig: shapes.Rig to skin on, or None (rigid)."""
    buffer = _Buffer()
    positions = [_mirror(p) for p in mesh.positions]
    normals = [_mirror(n) for n in mesh.normals]
    count = len(positions)
    lows = [min(p[i] for p in positions) for i in range(3)]
    highs = [max(p[i] for p in positions) for i in range(3)]
    attributes = {
        "POSITION": buffer.add(struct.pack(f"<{count * 3}f", *[c for p in positions for c in p]),
                               FLOAT, "VEC3", count, ARRAY_BUFFER, {"min": lows, "max": highs}),
        "NORMAL": buffer.add(struct.pack(f"<{count * 3}f", *[c for n in normals for c in n]),
                             FLOAT, "VEC3", count, ARRAY_BUFFER),
        "COLOR_0": buffer.add(bytes(b for c in mesh.colors for b in _unit_bytes(c)),
                              UNSIGNED_BYTE, "VEC4", count, ARRAY_BUFFER, {"normalized": True}),
    }
    if rig is not None:
        attributes["JOINTS_0"] = buffer.add(bytes(j for js in mesh.joints for j in js),
                                            UNSIGNED_BYTE, "VEC4", count, ARRAY_BUFFER)
        attributes["WEIGHTS_0"] = buffer.add(
            bytes(b for ws in mesh.weights for b in _weights_bytes(ws)), UNSIGNED_BYTE, "VEC4",
            count, ARRAY_BUFFER, {"normalized": True})
    turned = []
    for a, b, c in mesh.triangles:
        turned += [a, c, b]
    wide = count > 65535
    indices = buffer.add(struct.pack(f"<{len(turned)}{'I' if wide else 'H'}", *turned),
                         UNSIGNED_INT if wide else UNSIGNED_SHORT, "SCALAR", len(turned),
                         ELEMENT_ARRAY_BUFFER)

    nodes = []
    scene_nodes = []
    document = {
        "asset": {"version": "2.0", "generator": "tools/character_models/generate.py"},
        "scene": 0,
        "scenes": [{"name": name, "nodes": scene_nodes}],
        "nodes": nodes,
        "meshes": [{"name": name, "primitives": [
            {"attributes": attributes, "indices": indices, "mode": 4, "material": 0}]}],
        "materials": [{"name": name, "pbrMetallicRoughness": {
            "baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0, "roughnessFactor": 0.8}}],
    }
    mesh_node = {"name": name, "mesh": 0}
    if rig is not None:
        for index, bone in enumerate(rig.bones):
            node = {"name": bone.name}
            if any(bone.local):
                node["translation"] = list(_mirror(bone.local))
            children = [i for i, other in enumerate(rig.bones) if other.parent == index]
            if children:
                node["children"] = children
            nodes.append(node)
        inverse_binds = []
        for bone in rig.bones:
            x, y, z = _mirror(bone.world)
            inverse_binds += [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1]
        binds = buffer.add(struct.pack(f"<{len(inverse_binds)}f", *inverse_binds), FLOAT, "MAT4",
                           len(rig.bones))
        document["skins"] = [{"name": "rig", "joints": list(range(len(rig.bones))),
                              "skeleton": 0, "inverseBindMatrices": binds}]
        mesh_node["skin"] = 0
        scene_nodes.append(0)
    nodes.append(mesh_node)
    scene_nodes.append(len(nodes) - 1)
    document["buffers"] = [{"byteLength": len(_pad(buffer.data, b"\0"))}]
    document["bufferViews"] = buffer.views
    document["accessors"] = buffer.accessors

    text = _pad(json.dumps(document, separators=(",", ":")).encode("utf-8"), b" ")
    binary = _pad(buffer.data, b"\0")
    total = 12 + 8 + len(text) + 8 + len(binary)
    blob = struct.pack("<4sII", b"glTF", 2, total)
    blob += struct.pack("<I4s", len(text), b"JSON") + text
    blob += struct.pack("<I4s", len(binary), b"BIN\0") + binary
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(blob)
