"""Every hat of the catalogue as a rigid model, by the catalogue's id, in the space of the
head bone it sits on. Each is drawn for the figure's head as made, a ball of radius 0.135 round
(0, 0.13, 0.01), so a hat's band rests at about y 0.22 with a radius of 0.145; the generator
then grows it with the head."""
import math

from shapes import add, hex_color as c, shade

BAND = (0, 0.21, 0.0)


def cap(b, color):
    b.ball(add(BAND, (0, 0.0, 0)), (0.148, 0.11, 0.15), color, segments=16, rings=9,
           push=lambda p, ring, k: p if p[1] >= BAND[1] else (p[0], BAND[1], p[2]))
    b.disc(add(BAND, (0, 0.005, 0.14)), 0.11, 0.02, shade(color, 0.8), squash=(1.0, 0.7))
    b.ball(add(BAND, (0, 0.11, 0)), (0.02, 0.015, 0.02), shade(color, 0.8))


def crown(b, color):
    points = 5

    def spikes(point, ring, around):
        if ring != 1:
            return point
        return add(point, (0, 0.07 if around % 2 == 0 else 0.0, 0))

    b.lathe(add(BAND, (0, -0.02, 0)), add(BAND, (0, 0.06, 0)), [(0, 0.145), (1, 0.155)], color,
            segments=points * 2, push=spikes)
    for k in range(points):
        angle = 2 * math.pi * k / points
        at = add(BAND, (math.cos(angle) * 0.155, 0.13, math.sin(angle) * 0.155))
        b.ball(at, (0.018, 0.018, 0.018), shade(color, 1.2))
    for k, gem in enumerate(("#E53935", "#1E88E5", "#43A047")):
        angle = math.pi / 2 + (k - 1) * 0.6
        at = add(BAND, (math.cos(angle) * 0.155, 0.02, math.sin(angle) * 0.155))
        b.ball(at, (0.02, 0.02, 0.012), c(gem), axis=(math.cos(angle), 0, math.sin(angle)))


def cowboy(b, color):
    b.disc(add(BAND, (0, 0.0, 0)), 0.3, 0.02, color, segments=20, squash=(1.0, 0.85),
           push=lambda p, ring, k: (p[0], p[1] + 0.5 * p[0] * p[0], p[2]))
    b.lathe(BAND, add(BAND, (0, 0.14, 0)), [(0, 0.14), (0.8, 0.13), (1, 0.09)], color,
            segments=16, push=lambda p, ring, k: (p[0], p[1] - (0.025 if ring == 2 and abs(p[0]) < 0.05 else 0), p[2]))
    b.lathe(add(BAND, (0, 0.005, 0)), add(BAND, (0, 0.035, 0)), [(0, 0.142), (1, 0.138)],
            shade(color, 0.5), segments=16)


def viking(b, color):
    horn = c("#FFF8E1")
    b.ball(BAND, (0.155, 0.15, 0.158), color, segments=16, rings=9,
           push=lambda p, ring, k: p if p[1] >= BAND[1] else (p[0], BAND[1], p[2]))
    b.disc(add(BAND, (0, 0.01, 0)), 0.16, 0.04, shade(color, 0.7), segments=16)
    b.lathe(add(BAND, (0, 0.0, 0.15)), add(BAND, (0, 0.14, 0.12)), [(0, 0.015), (1, 0.01)],
            shade(color, 0.7), segments=6)
    for s in (-1, 1):
        base = add(BAND, (s * 0.14, 0.06, 0))
        middle = add(base, (s * 0.1, 0.05, 0))
        b.limb(base, middle, (0.04, 0.03), horn, segments=10)
        b.cone(middle, add(middle, (s * 0.03, 0.12, 0)), 0.03, horn, segments=10)


def wizard(b, color):
    b.disc(add(BAND, (0, 0.0, 0)), 0.26, 0.02, color, segments=20)
    b.lathe(BAND, add(BAND, (-0.06, 0.42, -0.1)), [(0, 0.145), (0.5, 0.08), (1, 0.0)], color,
            segments=16)
    # Stars on the cone's front, where its surface is at each height.
    tip = (-0.06, 0.42, -0.1)
    for t, across in ((0.18, 0.06), (0.4, -0.03), (0.62, 0.02)):
        radius = 0.145 * (1 - t) if t < 0.5 else 0.08 * (1 - t) / 0.5
        on_axis = add(BAND, (tip[0] * t, tip[1] * t, tip[2] * t))
        b.ball(add(on_axis, (across, 0, radius * 0.97)), (0.025, 0.025, 0.012), c("#FFD600"),
               axis=(0, 0, 1))


def tophat(b, color):
    b.disc(add(BAND, (0, 0.0, 0)), 0.22, 0.02, color, segments=20, squash=(1.0, 0.9))
    b.lathe(BAND, add(BAND, (0, 0.3, 0)), [(0, 0.13), (1, 0.14)], color, segments=18)
    b.lathe(add(BAND, (0, 0.015, 0)), add(BAND, (0, 0.06, 0)), [(0, 0.133), (1, 0.134)],
            c("#B71C1C"), segments=18)


def chef(b, color):
    b.lathe(BAND, add(BAND, (0, 0.12, 0)), [(0, 0.145), (1, 0.15)], color, segments=16)
    for k in range(6):
        angle = 2 * math.pi * k / 6
        at = add(BAND, (math.cos(angle) * 0.1, 0.2, math.sin(angle) * 0.1))
        b.ball(at, (0.1, 0.09, 0.1), color, segments=12, rings=7)
    b.ball(add(BAND, (0, 0.25, 0)), (0.12, 0.08, 0.12), color, segments=12, rings=7)


def pirate(b, color):
    def tricorn(point, ring, around):
        angle = math.atan2(point[2], point[0])
        lift = 0.09 * max(0.0, math.cos(3 * (angle - math.pi / 2)))
        return (point[0], point[1] + lift * (1 if ring > 0 else 0.8), point[2])

    b.disc(add(BAND, (0, 0.0, 0)), 0.26, 0.03, color, segments=24, push=tricorn)
    b.ball(BAND, (0.145, 0.12, 0.15), color, segments=16, rings=9,
           push=lambda p, ring, k: p if p[1] >= BAND[1] else (p[0], BAND[1], p[2]))
    b.ball(add(BAND, (0, 0.1, 0.16)), (0.035, 0.035, 0.01), c("#FAFAFA"), axis=(0, 0, 1))
    for s in (-1, 1):
        b.limb(add(BAND, (s * 0.035, 0.05, 0.16)), add(BAND, (-s * 0.035, 0.025, 0.16)),
               (0.008, 0.008), c("#FAFAFA"), segments=5)


def party(b, color):
    stripe = c("#FFEB3B")
    b.cone(BAND, add(BAND, (0, 0.34, 0)), 0.13, color, segments=16)
    for t in (0.2, 0.5):
        r = 0.13 * (1 - t) + 0.004
        b.lathe(add(BAND, (0, 0.34 * t - 0.01, 0)), add(BAND, (0, 0.34 * t + 0.03, 0)),
                [(0, r), (1, r * 0.88)], stripe, segments=16)
    b.ball(add(BAND, (0, 0.35, 0)), (0.045, 0.045, 0.045), stripe)


def helmet(b, color):
    b.ball(add(BAND, (0, -0.02, 0)), (0.17, 0.16, 0.18), color, segments=18, rings=9,
           push=lambda p, ring, k: p if p[1] >= BAND[1] - 0.03 else (p[0], BAND[1] - 0.03, p[2]))
    b.disc(add(BAND, (0, -0.03, 0)), 0.2, 0.025, shade(color, 0.75), segments=18,
           squash=(1.0, 1.05))
    b.lathe(add(BAND, (0, 0.03, 0)), add(BAND, (0, 0.06, 0)), [(0, 0.168), (1, 0.166)],
            shade(color, 0.6), segments=18)


HATS = {
    "hat_cap": cap, "hat_crown": crown, "hat_cowboy": cowboy, "hat_viking": viking,
    "hat_wizard": wizard, "hat_tophat": tophat, "hat_chef": chef, "hat_pirate": pirate,
    "hat_party": party, "hat_helmet": helmet,
}
