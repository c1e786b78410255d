"""Smooth low-poly shapes in the game's axes (x right, y up, the model facing +z), each
skinned to the rig bones near it, merged into one mesh.

Every shape is a surface of revolution round an axis: rings of points from one end to the
other, each ring an ellipse that a shape may push about, closed at both ends by a pole. The
normals are the average of the faces round each point, so every shape is smoothly shaded.
"""
import json
import math

# A vertex takes its weights from the bones whose segments lie nearest it, falling off with
# this power of the distance: high enough that a point well inside a limb follows that limb,
# low enough that the skin round a joint bends between both bones.
FALLOFF = 4
MINOR_WEIGHT = 0.05


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def unit(a):
    size = length(a)
    return scale(a, 1.0 / size) if size > 1e-9 else (0.0, 1.0, 0.0)


def hex_color(text, alpha=1.0):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (alpha,)


def shade(color, factor):
    """Lighter above 1, darker below."""
    if factor >= 1:
        return tuple(c + (1 - c) * (factor - 1) for c in color[:3]) + (color[3],)
    return tuple(c * factor for c in color[:3]) + (color[3],)


class Bone:
    def __init__(self, name, parent, local, world):
        self.name, self.parent, self.local, self.world = name, parent, local, world
        self.tail = world


class Rig:
    """The game's rig as its asset file writes it: bones, parents first, placed at rest."""

    def __init__(self, path):
        data = json.loads(path.read_text())
        self.bones = []
        index = {}
        for entry in data["bones"]:
            parent = index.get(entry.get("parent", ""), -1)
            local = tuple(float(v) for v in entry.get("position", [0, 0, 0]))
            world = add(self.bones[parent].world, local) if parent >= 0 else local
            index[entry["name"]] = len(self.bones)
            self.bones.append(Bone(entry["name"], parent, local, world))
        # A bone's segment runs to its first child, a last bone's a little past its parent's.
        for bone in self.bones:
            children = [b for b in self.bones if b.parent == self.bones.index(bone)]
            if children:
                bone.tail = children[0].world
            elif bone.parent >= 0:
                along = sub(bone.world, self.bones[bone.parent].world)
                bone.tail = add(bone.world, scale(unit(along), 0.12 if bone.name == "head" else 0.06))
        self.index = index

    def world(self, name):
        return self.bones[self.index[name]].world

    def weigh(self, point, names):
        """Up to four (bone index, weight) pairs for a point among the named bones."""
        scored = []
        for name in names:
            bone = self.bones[self.index[name]]
            segment = sub(bone.tail, bone.world)
            span = dot(segment, segment)
            t = 0.0 if span < 1e-12 else max(0.0, min(1.0, dot(sub(point, bone.world), segment) / span))
            distance = max(length(sub(point, add(bone.world, scale(segment, t)))), 1e-3)
            scored.append((1.0 / distance ** FALLOFF, self.index[name]))
        scored.sort(key=lambda s: (-s[0], s[1]))
        # A bone that would move a point by less than a twentieth is left out: the skin is as
        # good and the pose cheaper.
        total = sum(s[0] for s in scored)
        scored = [s for s in scored[:4] if s[0] >= MINOR_WEIGHT * total]
        total = sum(s[0] for s in scored)
        return [(bone, score / total) for score, bone in scored]


class Mesh:
    def __init__(self):
        self.positions, self.normals, self.colors = [], [], []
        self.joints, self.weights, self.triangles = [], [], []

    def merge(self, points, triangles, color, weights):
        first = len(self.positions)
        normals = [(0.0, 0.0, 0.0)] * len(points)
        for a, b, c in triangles:
            face = cross(sub(points[b], points[a]), sub(points[c], points[a]))
            for corner in (a, b, c):
                normals[corner] = add(normals[corner], face)
        for point, normal, weight in zip(points, normals, weights):
            self.positions.append(tuple(round(v, 5) for v in point))
            self.normals.append(tuple(round(v, 5) for v in unit(normal)))
            self.colors.append(color(point) if callable(color) else color)
            pairs = weight + [(0, 0.0)] * (4 - len(weight))
            self.joints.append([bone for bone, _ in pairs])
            self.weights.append([w for _, w in pairs])
        self.triangles += [(first + a, first + b, first + c) for a, b, c in triangles]


def _frame(axis):
    helper = (0.0, 0.0, 1.0) if abs(axis[2]) < 0.9 else (1.0, 0.0, 0.0)
    u = unit(cross(helper, axis))
    v = cross(axis, u)
    return u, v


class Builder:
    """Shapes added to one mesh, skinned on a rig (or, without one, rigid).

    growth (bone name or None for every point, centre, factor) swells what that bone carries
    round a centre after the shape is made: our characters' heads are drawn large, and all that
    sits on a head (ears, horns, hats) grows with it."""

    def __init__(self, rig=None, growth=None):
        self.rig = rig
        self.growth = growth
        self.mesh = Mesh()

    def _grow(self, point, weights):
        if self.growth is None:
            return point
        name, centre, factor = self.growth
        if name is not None and (not weights or weights[0][0] != self.rig.index[name]):
            return point
        return add(centre, scale(sub(point, centre), factor))

    def lathe(self, start, end, profile, color, bones=(), segments=14, squash=(1.0, 1.0),
              push=None):
        """Rings from start to end; profile lists (t along the axis, radius) with the first and
        last radius 0 for rounded ends, or not, for flat ones. squash scales the ring across
        (its side and its front); push(point, ring, around) may move a point afterwards."""
        axis_vector = sub(end, start)
        axis = unit(axis_vector)
        side, front = _frame(axis)
        points, triangles, rings = [], [], []
        for ring, (t, radius) in enumerate(profile):
            centre = add(start, scale(axis_vector, t))
            if radius <= 1e-6:
                rings.append([len(points)])
                points.append(push(centre, ring, 0) if push else centre)
                continue
            members = []
            for k in range(segments):
                angle = 2 * math.pi * k / segments
                offset = add(scale(side, math.cos(angle) * radius * squash[0]),
                             scale(front, math.sin(angle) * radius * squash[1]))
                point = add(centre, offset)
                members.append(len(points))
                points.append(push(point, ring, k) if push else point)
            rings.append(members)
        if len(rings[0]) > 1:  # a flat end: a pole in its middle
            rings.insert(0, [len(points)])
            points.append(start)
        if len(rings[-1]) > 1:
            rings.append([len(points)])
            points.append(end)
        for low, high in zip(rings, rings[1:]):
            if len(low) == 1:
                for k in range(segments):
                    triangles.append((low[0], high[(k + 1) % segments], high[k]))
            elif len(high) == 1:
                for k in range(segments):
                    triangles.append((low[k], low[(k + 1) % segments], high[0]))
            else:
                for k in range(segments):
                    n = (k + 1) % segments
                    triangles.append((low[k], low[n], high[n]))
                    triangles.append((low[k], high[n], high[k]))
        # Outward, as the game's winding reads it: cross(b - a, c - a) away from the axis.
        outward = 0.0
        for a, b, c in triangles:
            face = cross(sub(points[b], points[a]), sub(points[c], points[a]))
            middle = scale(add(add(points[a], points[b]), points[c]), 1.0 / 3.0)
            t = dot(sub(middle, start), axis)
            outward += dot(face, sub(middle, add(start, scale(axis, t))))
        if outward < 0:
            triangles = [(a, c, b) for a, b, c in triangles]
        weights = [self.rig.weigh(p, bones) if self.rig else [] for p in points]
        points = [self._grow(p, w) for p, w in zip(points, weights)]
        self.mesh.merge(points, triangles, color, weights)

    def ball(self, centre, radii, color, bones=(), segments=14, rings=9, axis=(0.0, 1.0, 0.0),
             push=None):
        """An ellipsoid: radii across (side, front) and along the axis."""
        axis = unit(axis)
        half = scale(axis, radii[1])
        profile = [((1 - math.cos(math.pi * i / rings)) / 2, math.sin(math.pi * i / rings))
                   for i in range(rings + 1)]
        self.lathe(sub(centre, half), add(centre, half), profile, color, bones, segments,
                   (radii[0], radii[2]), push)

    def limb(self, start, end, radii, color, bones=(), segments=12):
        """A capsule tapering from radii[0] at start to radii[1] at end, rounded at both."""
        direction = unit(sub(end, start))
        a = sub(start, scale(direction, radii[0]))
        b = add(end, scale(direction, radii[1]))
        total = length(sub(b, a))
        profile = [(0.0, 0.0)]
        for i in range(1, 4):
            angle = math.pi / 2 * i / 3
            profile.append((radii[0] * (1 - math.cos(angle)) / total, radii[0] * math.sin(angle)))
        for i in range(0, 3):
            angle = math.pi / 2 * i / 3
            profile.append((1 - radii[1] * math.sin(angle) / total, radii[1] * math.cos(angle)))
        profile.append((1.0, 0.0))
        self.lathe(a, b, profile, color, bones, segments)

    def cone(self, base, tip, radius, color, bones=(), segments=10, squash=(1.0, 1.0)):
        self.lathe(base, tip, [(0.0, radius), (1.0, 0.0)], color, bones, segments, squash)

    def disc(self, centre, radius, thickness, color, bones=(), segments=18, axis=(0.0, 1.0, 0.0),
             squash=(1.0, 1.0), push=None):
        """A flat round slab, its edge rounded off."""
        axis = unit(axis)
        half = scale(axis, thickness / 2)
        profile = [(0.0, radius * 0.96), (0.5, radius), (1.0, radius * 0.96)]
        self.lathe(sub(centre, half), add(centre, half), profile, color, bones, segments, squash,
                   push)
