"""The road of a level as the scenery sees it: points and directions by distance along the
bezier curve the road tool writes, measured by sampling each cubic piece finely. Distances past
either end carry on straight along the end's direction, so scenery can stand beyond the finish
where the fight is seen."""

import bisect
import math

STEPS_PER_PIECE = 48


def _cubic(p0, p1, p2, p3, t):
    u = 1.0 - t
    return tuple(
        u * u * u * p0[i] + 3 * u * u * t * p1[i] + 3 * u * t * t * p2[i] + t * t * t * p3[i]
        for i in range(3)
    )


class RoadCurve:
    def __init__(self, points):
        self.points = [tuple(points[0])]
        for index in range(0, len(points) - 1, 3):
            p0, p1, p2, p3 = (tuple(p) for p in points[index : index + 4])
            for step in range(1, STEPS_PER_PIECE + 1):
                self.points.append(_cubic(p0, p1, p2, p3, step / STEPS_PER_PIECE))
        self.distances = [0.0]
        for a, b in zip(self.points, self.points[1:]):
            self.distances.append(self.distances[-1] + math.dist(a, b))
        self.length = self.distances[-1]

    def _flat_direction(self, index):
        a, b = self.points[index], self.points[index + 1]
        dx, dz = b[0] - a[0], b[2] - a[2]
        norm = math.hypot(dx, dz) or 1.0
        return (dx / norm, dz / norm)

    def frame(self, distance):
        """Position, flat forward (x, z) and flat right (x, z) at a distance."""
        if distance <= 0.0:
            forward = self._flat_direction(0)
            origin = self.points[0]
            position = (origin[0] + forward[0] * distance, origin[1], origin[2] + forward[1] * distance)
        elif distance >= self.length:
            forward = self._flat_direction(len(self.points) - 2)
            end = self.points[-1]
            extra = distance - self.length
            position = (end[0] + forward[0] * extra, end[1], end[2] + forward[1] * extra)
        else:
            index = min(bisect.bisect_right(self.distances, distance) - 1, len(self.points) - 2)
            span = self.distances[index + 1] - self.distances[index] or 1.0
            t = (distance - self.distances[index]) / span
            a, b = self.points[index], self.points[index + 1]
            position = tuple(a[i] + (b[i] - a[i]) * t for i in range(3))
            forward = self._flat_direction(index)
        right = (forward[1], -forward[0])
        return position, forward, right

    def lowest(self):
        return min(p[1] for p in self.points)

    def clearance(self, x, z, beyond=0.0):
        """Flat distance from (x, z) to the nearest sampled road point, the straight runs past
        the ends (up to `beyond` units) included."""
        nearest = min(math.hypot(p[0] - x, p[2] - z) for p in self.points[::4])
        for distance in (-beyond, self.length + beyond):
            if beyond <= 0.0:
                break
            start, _, _ = self.frame(0.0 if distance < 0 else self.length)
            end, _, _ = self.frame(distance)
            nearest = min(nearest, _segment_distance((x, z), (start[0], start[2]), (end[0], end[2])))
        return nearest


def _segment_distance(p, a, b):
    ax, az = b[0] - a[0], b[1] - a[1]
    length2 = ax * ax + az * az
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * az) / length2))
    return math.hypot(p[0] - (a[0] + ax * t), p[1] - (a[1] + az * t))
