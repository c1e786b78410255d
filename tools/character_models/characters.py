"""Every skin of the catalogue as a character, by the catalogue's id: each adds to the shared
figure what makes it read as itself at a glance (a fin, a snout, horns, a helmet...)."""

from body import DARK, SIDES, WHITE, Look, bone, eyes, figure, ribbed
from shapes import add, hex_color as c, shade

HEAD = ("head",)
BACK = ("spine1", "spine2")


def ears(b, head, color, inner, at=(0.1, 0.1), size=(0.05, 0.05, 0.02), tilt=0.0, pointed=False):
    for s, _ in SIDES:
        base = add(head, (s * at[0], at[1], -0.01))
        if pointed:
            tip = add(base, (s * (0.03 + tilt), size[1] * 2, 0))
            b.cone(base, tip, size[0], color, HEAD, squash=(1.0, 0.4))
            b.cone(add(base, (0, 0.005, 0.012)), add(tip, (0, -0.03, 0.012)), size[0] * 0.55, inner,
                   HEAD, squash=(1.0, 0.3))
        else:
            b.ball(base, size, color, HEAD, segments=10, rings=6, axis=(0, 0, 1))
            b.ball(add(base, (0, 0, 0.012)), (size[0] * 0.6, size[2] * 0.6, size[1] * 0.6), inner,
                   HEAD, segments=10, rings=6, axis=(0, 0, 1))


def tail(b, points, radii, color, bones=("hips", "spine")):
    for (start, end), (r0, r1) in zip(zip(points, points[1:]), zip(radii, radii[1:])):
        b.limb(start, end, (r0, r1), color, bones, segments=8)


def hair_cap(b, head, color, r=0.14, low=0.0):
    """Hair over the top and back of the head."""
    b.ball(add(head, (0, 0.025 + low, -0.02)), (r * 1.03, r * 0.92, r * 1.0), color, HEAD,
           segments=16, rings=9)


def hero(b):
    look = Look(shirt=c("#3D7BFF"), pants=c("#23314F"), shoes=c("#E53935"))
    head = figure(b, look)
    hair_cap(b, head, c("#5A3A1E"))
    b.ball(add(head, (0.05, 0.12, 0.07)), (0.07, 0.04, 0.05), c("#5A3A1E"), HEAD)
    b.disc((0, 1.4, 0.115), 0.05, 0.02, c("#FFD54F"), BACK, axis=(0, 0, 1))
    b.disc((0, 0.99, 0), 0.158, 0.05, c("#FFD54F"), ("hips", "spine"))


def shark(b):
    body, belly = c("#5FA8C8"), c("#EEF4F6")
    look = Look(skin=body, shirt=body, pants=shade(body, 0.8), shoes=shade(body, 0.7),
                head=False, eyes=False, bulk=1.1)
    head = figure(b, look)
    # A head that is a shark's front: long, low, pointed forward, pale below.
    b.ball(add(head, (0, 0.0, 0.05)), (0.13, 0.13, 0.2), body, HEAD, segments=16, rings=10,
           axis=(0, 0.25, 1))
    b.ball(add(head, (0, -0.05, 0.09)), (0.11, 0.07, 0.15), belly, HEAD, segments=14, rings=8,
           axis=(0, 0.2, 1))
    b.ball(add(head, (0, -0.065, 0.2)), (0.085, 0.03, 0.03), DARK, HEAD, segments=12, rings=6)
    for k in range(7):
        x = -0.07 + 0.14 * k / 6
        z = 0.2 + 0.045 * (1 - abs(x) / 0.07)
        b.cone(add(head, (x, -0.048, z - 0.02)), add(head, (x, -0.09, z - 0.005)), 0.012, WHITE, HEAD,
               segments=6)
    eyes(b, add(head, (0, 0.04, 0.04)), 0.12, apart=0.095, size=0.8, sclera=DARK, pupil=WHITE)
    b.ball((0, 1.3, 0.1), (0.12, 0.2, 0.05), belly, BACK, segments=14, rings=8)
    # The dorsal fin high on the back and the tail fin behind the hips.
    b.lathe((0, 1.33, -0.1), (0, 1.72, -0.24), [(0, 0.12), (0.5, 0.07), (1, 0)], body, BACK,
            segments=10, squash=(0.18, 1.0))
    tail(b, [(0, 0.95, -0.1), (0, 0.9, -0.3)], [0.07, 0.045], body)
    b.lathe((0, 0.9, -0.3), (0, 1.12, -0.45), [(0, 0.05), (1, 0)], body, ("hips",), segments=8,
            squash=(0.25, 1.0))
    b.lathe((0, 0.9, -0.3), (0, 0.75, -0.42), [(0, 0.045), (1, 0)], body, ("hips",), segments=8,
            squash=(0.25, 1.0))
    for s, side in SIDES:
        b.lathe((s * 0.2, 1.3, 0), (s * 0.3, 1.2, -0.12), [(0, 0.05), (1, 0)], body,
                (bone(side, "arm"),), segments=8, squash=(0.25, 1.0))


def brute(b):
    look = Look(skin=c("#C68642"), shirt=c("#A0522D"), sleeves=c("#C68642"), pants=c("#4E342E"),
                shoes=c("#2B1B17"), bulk=1.45, limbs=1.2, head_size=0.85, belly=1.15)
    head = figure(b, look)
    b.ball(add(head, (0, 0.055, 0.08)), (0.12, 0.03, 0.05), c("#3E2723"), HEAD)
    for s, side in SIDES:
        b.ball((s * 0.255, 0.92, 0.01), (0.075, 0.075, 0.07), c("#C68642"), (bone(side, "hand"),))
        b.disc((s * 0.255, 1.05, 0), 0.06, 0.04, c("#263238"), (bone(side, "foreArm"),))
    b.ball((0, 1.5, -0.03), (0.2, 0.09, 0.11), c("#A0522D"), ("spine2", "leftShoulder", "rightShoulder"))


def pig(b):
    pink, dark = c("#FF9EB5"), c("#E07A95")
    look = Look(skin=pink, shirt=pink, pants=c("#6D8BC7"), shoes=dark, belly=1.35, head_size=1.1)
    head = figure(b, look)
    b.disc(add(head, (0, -0.02, 0.15)), 0.06, 0.07, dark, HEAD, axis=(0, 0, 1), squash=(1.0, 0.8))
    for s in (-1, 1):
        b.ball(add(head, (s * 0.022, -0.02, 0.188)), (0.012, 0.016, 0.006), c("#5C2433"), HEAD)
    ears(b, head, pink, dark, at=(0.09, 0.12), size=(0.05, 0.06, 0.02), tilt=0.03, pointed=True)
    tail(b, [(0, 0.95, -0.14), (0.04, 1.0, -0.2), (-0.02, 1.04, -0.22)], [0.02, 0.018, 0.015], dark)


def ironhand(b):
    metal, steel = c("#7A7F87"), c("#B0B7C0")
    look = Look(skin=steel, shirt=metal, sleeves=steel, forearms=metal, pants=shade(metal, 0.75),
                shoes=c("#3C4046"), head=False, eyes=False, bulk=1.15)
    head = figure(b, look)
    b.lathe(add(head, (0, -0.12, 0)), add(head, (0, 0.13, 0)),
            [(0, 0.12), (0.5, 0.13), (0.9, 0.12), (1, 0.0)], steel, HEAD, segments=8)
    b.ball(add(head, (0, 0.02, 0.12)), (0.09, 0.025, 0.02), c("#00E5FF"), HEAD)
    b.limb(add(head, (0.06, 0.13, 0)), add(head, (0.08, 0.25, 0)), (0.01, 0.008), steel, HEAD, 6)
    b.ball(add(head, (0.08, 0.26, 0)), (0.02, 0.02, 0.02), c("#FF1744"), HEAD)
    b.disc((0, 1.35, 0.12), 0.05, 0.02, c("#00E5FF"), BACK, axis=(0, 0, 1))
    for s, side in SIDES:
        b.ball((s * 0.2, 0.92, 0.01), (0.085, 0.085, 0.08), steel, (bone(side, "hand"),), 10, 7)
        b.ball((s * 0.19, 1.52, 0), (0.1, 0.06, 0.1), steel, (bone(side, "shoulder"),))


def clown(b):
    look = Look(skin=WHITE, shirt=c("#FF4FA3"), sleeves=c("#FFD600"), pants=c("#2979FF"),
                shoes=c("#E53935"), hands=WHITE, belly=1.1)
    head = figure(b, look)
    b.ball(add(head, (0, -0.01, 0.14)), (0.035, 0.035, 0.035), c("#FF1744"), HEAD)
    b.ball(add(head, (0, -0.065, 0.115)), (0.055, 0.018, 0.02), c("#D50000"), HEAD)
    for s in (-1, 1):
        b.ball(add(head, (s * 0.12, 0.04, -0.01)), (0.07, 0.075, 0.08), c("#FF6D00"), HEAD)
    b.ball(add(head, (0, 0.13, 0)), (0.06, 0.04, 0.06), c("#FF6D00"), HEAD)
    for k, color in enumerate(("#FFD600", "#00E676", "#FFD600")):
        b.ball((0, 1.25 + 0.1 * k, 0.12), (0.025, 0.025, 0.02), c(color), BACK)
    b.disc((0, 1.56, 0), 0.2, 0.05, c("#FFD600"), ("spine2", "neck"), segments=12)
    for s, side in SIDES:
        b.ball((s * 0.12, 0.055, 0.09), (0.07, 0.06, 0.15), c("#E53935"), (bone(side, "foot"),))


def fish(b):
    orange, fin = c("#FF8C42"), c("#FFD166")
    look = Look(skin=orange, shirt=orange, pants=c("#FF6B1A"), shoes=fin, head=False, eyes=False,
                belly=1.15)
    head = figure(b, look)
    b.ball(add(head, (0, 0.0, 0.02)), (0.12, 0.15, 0.17), orange, HEAD, segments=16, rings=10,
           axis=(0, 0, 1))
    b.ball(add(head, (0, -0.03, 0.17)), (0.045, 0.035, 0.03), c("#D84315"), HEAD)
    for s, _ in SIDES:
        b.lathe(add(head, (s * 0.1, -0.04, 0.02)), add(head, (s * 0.2, -0.09, -0.06)),
                [(0, 0.05), (1, 0)], fin, HEAD, segments=8, squash=(1.0, 0.2))
    eyes(b, add(head, (0, 0.04, -0.02)), 0.13, apart=0.09, size=1.5)
    b.lathe(add(head, (0, 0.1, -0.02)), add(head, (0, 0.22, -0.12)), [(0, 0.08), (1, 0)], fin,
            HEAD, segments=8, squash=(0.2, 1.0))
    for k in range(3):
        b.ball((0, 1.1 + 0.14 * k, 0.11), (0.1, 0.04, 0.04), c("#FFFFFF", 0.9), BACK, 10, 6)
    b.lathe((0, 0.95, -0.12), (0, 1.15, -0.4), [(0, 0.07), (1, 0)], fin, ("hips",), segments=8,
            squash=(0.2, 1.0))
    b.lathe((0, 0.95, -0.12), (0, 0.75, -0.4), [(0, 0.07), (1, 0)], fin, ("hips",), segments=8,
            squash=(0.2, 1.0))


def cat(b):
    fur, cream = c("#F2B04B"), c("#FFF3E0")
    look = Look(skin=fur, shirt=fur, pants=shade(fur, 0.85), shoes=cream, hands=cream)
    head = figure(b, look)
    ears(b, head, fur, c("#FF8A80"), at=(0.08, 0.11), size=(0.05, 0.05, 0.02), pointed=True)
    b.ball(add(head, (0, -0.04, 0.11)), (0.07, 0.045, 0.04), cream, HEAD)
    b.ball(add(head, (0, -0.01, 0.145)), (0.02, 0.014, 0.01), c("#E91E63"), HEAD)
    for s in (-1, 1):
        for k in (-1, 1):
            b.limb(add(head, (s * 0.05, -0.03 + 0.012 * k, 0.13)),
                   add(head, (s * 0.16, -0.015 + 0.03 * k, 0.1)), (0.004, 0.003), DARK, HEAD, 4)
    for k in range(3):
        b.ball((0, 1.5 - 0.08 * k, -0.1), (0.12, 0.02, 0.03), shade(fur, 0.7), BACK, 10, 5)
    tail(b, [(0, 0.95, -0.12), (0.05, 1.1, -0.3), (0.1, 1.4, -0.34), (0.16, 1.5, -0.25)],
         [0.035, 0.03, 0.028, 0.03], fur)


def bear(b):
    fur, muzzle = c("#8B5A2B"), c("#D2A679")
    look = Look(skin=fur, shirt=fur, pants=fur, shoes=shade(fur, 0.7), belly=1.3, bulk=1.2,
                limbs=1.2, head_size=1.1)
    head = figure(b, look)
    ears(b, head, fur, muzzle, at=(0.11, 0.11), size=(0.05, 0.05, 0.03))
    b.ball(add(head, (0, -0.04, 0.12)), (0.07, 0.05, 0.05), muzzle, HEAD)
    b.ball(add(head, (0, -0.015, 0.165)), (0.025, 0.018, 0.014), DARK, HEAD)
    b.ball((0, 1.15, 0.1), (0.13, 0.17, 0.05), muzzle, ("spine", "spine1"), segments=14, rings=8)


def bigguy(b):
    look = Look(skin=c("#E0AC69"), shirt=c("#6B8E23"), sleeves=c("#6B8E23"), pants=c("#3E4A1E"),
                shoes=c("#212121"), belly=1.75, bulk=1.3, limbs=1.3, head_size=0.95)
    head = figure(b, look)
    b.ball(add(head, (0, -0.09, 0.07)), (0.1, 0.05, 0.07), c("#E0AC69"), HEAD)
    b.ball(add(head, (0, -0.035, 0.125)), (0.06, 0.012, 0.015), c("#4E342E"), HEAD)


def karen(b):
    look = Look(shirt=c("#E0A3C2"), pants=c("#8E5B7A"), shoes=c("#7B1FA2"))
    head = figure(b, look)
    blonde = c("#F6E27F")
    hair_cap(b, head, blonde, r=0.15)
    b.ball(add(head, (-0.09, -0.0, -0.0)), (0.08, 0.13, 0.12), blonde, HEAD)
    b.ball(add(head, (0.08, 0.06, 0.02)), (0.09, 0.08, 0.12), blonde, HEAD)
    b.ball(add(head, (-0.03, 0.14, 0.02)), (0.12, 0.05, 0.12), blonde, HEAD)
    b.lathe((0, 0.98, 0), (0, 0.62, 0), [(0, 0.17), (1, 0.25)], c("#8E5B7A"),
            ("hips", "leftUpLeg", "rightUpLeg"), segments=16, squash=(1.0, 0.8))
    b.ball((-0.19, 1.0, 0.05), (0.06, 0.07, 0.03), c("#6A1B9A"), ("leftHand", "leftForeArm"))


def sergeant(b):
    olive = c("#556B2F")
    look = Look(skin=c("#D9A066"), shirt=olive, pants=shade(olive, 0.8), shoes=DARK, bulk=1.15)
    head = figure(b, look)
    hair_cap(b, head, c("#3E2723"), r=0.138, low=0.01)
    b.lathe(add(head, (0, 0.08, -0.005)), add(head, (0, 0.15, -0.005)),
            [(0, 0.128), (0.8, 0.12), (1, 0.0)], c("#3E2723"), HEAD, segments=14)
    b.ball(add(head, (0, -0.035, 0.128)), (0.06, 0.016, 0.02), c("#3E2723"), HEAD)
    b.disc((0, 0.98, 0), 0.165, 0.05, c("#3E2723"), ("hips", "spine"))
    b.disc((0, 0.98, 0.16), 0.03, 0.02, c("#FFD54F"), ("hips",), axis=(0, 0, 1))
    for k in range(3):
        b.ball((0.1, 1.4 - 0.03 * k, 0.12), (0.03, 0.008, 0.01), c("#FFD54F"), BACK)


def trooper(b):
    armour, joint = c("#E8ECF0"), c("#37474F")
    look = Look(skin=joint, shirt=armour, sleeves=armour, forearms=armour, pants=armour,
                shoes=joint, hands=joint, head=False, eyes=False)
    head = figure(b, look)
    b.ball(add(head, (0, 0.01, 0)), (0.145, 0.155, 0.145), armour, HEAD, segments=16, rings=10)
    b.ball(add(head, (0, 0.02, 0.1)), (0.11, 0.04, 0.06), DARK, HEAD)
    b.ball(add(head, (0, -0.08, 0.1)), (0.05, 0.04, 0.05), joint, HEAD)
    b.disc((0, 1.05, 0), 0.16, 0.08, joint, ("hips", "spine"))
    b.lathe((0, 1.2, 0.05), (0, 1.45, 0.05), [(0, 0.16), (1, 0.17)], armour, BACK, segments=16,
            squash=(1.0, 0.75))
    for s, side in SIDES:
        b.ball((s * 0.12, 0.49, 0.03), (0.065, 0.05, 0.06), joint, (bone(side, "leg"),))


def wrestler(b):
    red = c("#D7263D")
    look = Look(skin=c("#E0AC69"), shirt=red, sleeves=c("#E0AC69"), pants=red, shoes=c("#FAFAFA"),
                bulk=1.35, limbs=1.15, head=False, eyes=False, belly=1.1)
    head = figure(b, look)
    b.ball(head, (0.14, 0.15, 0.135), red, HEAD, segments=16, rings=10)
    for s in (-1, 1):
        b.ball(add(head, (s * 0.05, 0.02, 0.115)), (0.04, 0.03, 0.02), WHITE, HEAD)
        b.ball(add(head, (s * 0.05, 0.02, 0.128)), (0.016, 0.016, 0.01), DARK, HEAD)
    b.ball(add(head, (0, -0.07, 0.11)), (0.04, 0.02, 0.02), c("#E0AC69"), HEAD)
    b.lathe(add(head, (0, 0.12, -0.06)), add(head, (0, -0.05, -0.22)),
            [(0, 0.03), (1, 0.0)], c("#FFD600"), HEAD, segments=8)
    b.disc((0, 1.0, 0), 0.175, 0.09, c("#FFD600"), ("hips", "spine"))
    b.disc((0, 1.0, 0.16), 0.06, 0.03, c("#FFF59D"), ("hips",), axis=(0, 0, 1))


def super_(b):
    blue, red, gold = c("#1E90FF"), c("#E53935"), c("#FFD600")
    look = Look(shirt=blue, sleeves=blue, forearms=blue, pants=blue, shoes=red, hands=blue,
                bulk=1.2)
    head = figure(b, look)
    hair_cap(b, head, DARK)
    b.ball(add(head, (0.0, 0.02, 0.1)), (0.1, 0.035, 0.04), DARK, HEAD)
    b.lathe((0, 1.46, 0.11), (0, 1.28, 0.11), [(0, 0.07), (0.5, 0.07), (1, 0)], gold, BACK,
            segments=5, squash=(1.0, 0.15))
    b.ball((0, 1.34, 0.113), (0.035, 0.035, 0.015), red, BACK)
    b.lathe((0, 1.55, -0.09), (0, 0.62, -0.2), [(0, 0.14), (1, 0.28)], red, ("spine2", "spine1"),
            segments=16, squash=(1.0, 0.14))
    b.disc((0, 0.98, 0), 0.155, 0.05, red, ("hips", "spine"))


def pumkinhead(b):
    pumpkin, suit = c("#FF7518"), c("#2E2A3A")
    look = Look(skin=c("#7E57C2"), shirt=suit, pants=suit, shoes=DARK, hands=c("#A5D6A7"),
                head=False, eyes=False)
    head = figure(b, look)
    centre = add(head, (0, 0.02, 0))
    b.ball(centre, (0.18, 0.15, 0.17), pumpkin, HEAD, segments=24, rings=10,
           push=ribbed(centre, 0.07, 8))
    b.limb(add(centre, (0, 0.13, 0)), add(centre, (0.02, 0.22, -0.01)), (0.022, 0.016),
           c("#558B2F"), HEAD, 6)
    glow = c("#FFEB3B")
    for s in (-1, 1):
        b.cone(add(centre, (s * 0.065, 0.015, 0.15)), add(centre, (s * 0.065, 0.075, 0.155)), 0.035,
               glow, HEAD, segments=3, squash=(1.0, 0.3))
    b.lathe(add(centre, (-0.09, -0.05, 0.15)), add(centre, (0.09, -0.05, 0.15)),
            [(0, 0), (0.5, 0.035), (1, 0)], glow, HEAD, segments=6, squash=(1.0, 0.2))
    b.lathe((0, 1.6, -0.05), (0, 1.05, -0.16), [(0, 0.17), (1, 0.22)], c("#4A148C"), BACK,
            segments=14, squash=(1.0, 0.14))


def buster(b):
    yellow = c("#F4D35E")
    look = Look(shirt=yellow, sleeves=yellow, pants=yellow, shoes=c("#424242"),
                hands=c("#616161"), forearms=c("#616161"))
    head = figure(b, look)
    hair_cap(b, head, c("#6D4C41"))
    b.lathe(add(head, (-0.15, 0.04, 0.0)), add(head, (0.15, 0.04, 0.0)),
            [(0, 0.03), (1, 0.03)], c("#424242"), HEAD, segments=10)
    for s in (-1, 1):
        b.disc(add(head, (s * 0.05, 0.03, 0.13)), 0.038, 0.03, c("#4FC3F7"), HEAD, axis=(0, 0, 1))
    b.lathe((0, 1.05, -0.12), (0, 1.55, -0.12), [(0, 0.12), (1, 0.12)], c("#78909C"), BACK,
            segments=10, squash=(1.0, 0.75))
    b.limb((0.1, 1.5, -0.12), (0.22, 1.05, -0.05), (0.015, 0.015), c("#212121"),
           ("spine2", "rightArm"), 6)
    b.disc((0, 0.99, 0), 0.16, 0.05, c("#424242"), ("hips", "spine"))


def monkey(b):
    fur, face = c("#A06A42"), c("#E8C9A0")
    look = Look(skin=fur, shirt=fur, pants=fur, shoes=face, hands=face, limbs=1.05,
                head=False, eyes=False, belly=1.15)
    head = figure(b, look)
    b.ball(head, (0.14, 0.135, 0.13), fur, HEAD, segments=16, rings=10)
    for s in (-1, 1):
        b.ball(add(head, (s * 0.042, 0.03, 0.07)), (0.055, 0.06, 0.06), face, HEAD)
    b.ball(add(head, (0, -0.05, 0.09)), (0.085, 0.055, 0.06), face, HEAD)
    b.ball(add(head, (0, -0.07, 0.145)), (0.04, 0.008, 0.01), c("#5D4037"), HEAD)
    eyes(b, head, 0.12, height=0.035, apart=0.04, size=0.9)
    for s in (-1, 1):
        b.disc(add(head, (s * 0.14, 0.01, 0)), 0.055, 0.025, face, HEAD, axis=(1, 0, 0))
    b.ball((0, 1.15, 0.1), (0.11, 0.15, 0.04), face, ("spine", "spine1"))
    tail(b, [(0, 0.92, -0.12), (0, 0.8, -0.35), (0, 1.0, -0.5), (0, 1.2, -0.45)],
         [0.03, 0.028, 0.025, 0.02], fur)


def spaceman(b):
    suit, trim = c("#E6E6FA"), c("#7986CB")
    look = Look(shirt=suit, sleeves=suit, forearms=suit, pants=suit, shoes=trim, hands=trim,
                bulk=1.15, limbs=1.15, belly=1.1)
    head = figure(b, look)
    b.ball(add(head, (0, 0.0, 0.0)), (0.2, 0.2, 0.2), c("#F5F5FF"), HEAD, segments=18, rings=10)
    b.ball(add(head, (0, 0.0, 0.09)), (0.15, 0.12, 0.12), c("#1A237E"), HEAD, segments=16, rings=9)
    b.ball(add(head, (-0.05, 0.05, 0.19)), (0.03, 0.02, 0.01), c("#9FA8DA"), HEAD)
    b.disc(add(head, (0, -0.17, 0)), 0.17, 0.04, trim, ("neck", "head"))
    b.lathe((0, 1.05, -0.14), (0, 1.55, -0.14), [(0, 0.15), (1, 0.15)], c("#C5CAE9"), BACK,
            segments=4, squash=(1.0, 0.55))
    b.disc((0, 1.35, 0.115), 0.05, 0.03, c("#E53935"), BACK, axis=(0, 0, 1))


def jimsick(b):
    sick, torn = c("#9ACD32"), c("#8D8D6E")
    look = Look(skin=sick, shirt=torn, sleeves=torn, pants=c("#4E4A3A"), shoes=c("#3E2723"),
                head_size=1.05, belly=0.95, eyes=False)
    head = figure(b, look)
    eyes(b, head, 0.14, size=1.1, sclera=c("#FFF59D"), pupil=c("#B71C1C"))
    b.ball(add(head, (0, -0.07, 0.12)), (0.06, 0.025, 0.02), c("#33691E"), HEAD)
    hair_cap(b, head, c("#33691E"), r=0.12, low=0.05)
    for spot in ((0.08, 1.3, 0.1), (-0.06, 1.15, 0.12), (0.02, 1.42, 0.11)):
        b.ball(spot, (0.045, 0.04, 0.02), sick, BACK)
    b.ball(add(head, (0.09, 0.06, 0.09)), (0.03, 0.025, 0.02), c("#7CB342"), HEAD)


def bird(b):
    blue, beak = c("#4FC3F7"), c("#FFA000")
    look = Look(skin=blue, shirt=blue, sleeves=blue, forearms=blue, pants=c("#29B6F6"),
                shoes=beak, hands=blue, belly=1.3, head_size=1.1, eyes=False)
    head = figure(b, look)
    eyes(b, head, 0.15, apart=0.055, size=1.2)
    b.cone(add(head, (0, -0.02, 0.12)), add(head, (0, -0.04, 0.27)), 0.05, beak, HEAD)
    for k in range(3):
        b.lathe(add(head, (0, 0.12, 0.02 - 0.04 * k)), add(head, (0, 0.25 - 0.03 * k, -0.04 - 0.05 * k)),
                [(0, 0.03), (1, 0)], c("#0288D1"), HEAD, segments=6, squash=(0.4, 1.0))
    b.ball((0, 1.2, 0.1), (0.12, 0.17, 0.05), c("#E1F5FE"), ("spine", "spine1"))
    for s, side in SIDES:
        b.lathe((s * 0.2, 1.48, -0.05), (s * 0.24, 0.88, -0.08), [(0, 0.12), (0.5, 0.14), (1, 0)],
                c("#0288D1"), (bone(side, "arm"), bone(side, "foreArm")), segments=10,
                squash=(0.3, 1.0))
    b.lathe((0, 0.95, -0.12), (0, 0.75, -0.35), [(0, 0.1), (1, 0.02)], c("#0288D1"), ("hips",),
            segments=8, squash=(1.0, 0.2))


def bloodypants(b):
    pants = c("#B22222")
    look = Look(skin=c("#E0AC69"), shirt=c("#E0AC69"), pants=pants, shoes=c("#3E2723"),
                bulk=1.15)
    head = figure(b, look)
    hair_cap(b, head, DARK)
    b.lathe(add(head, (0, 0.04, 0)), add(head, (0, 0.08, 0)), [(0, 0.142), (1, 0.14)], pants,
            HEAD, segments=14)
    b.limb(add(head, (0, 0.06, -0.13)), add(head, (0.05, -0.08, -0.2)), (0.018, 0.01), pants,
           HEAD, 6)
    b.lathe((0, 0.93, 0), (0, 1.1, 0), [(0, 0.158), (1, 0.15)], pants, ("hips", "spine"),
            segments=16, squash=(1.0, 0.74))
    for spot in ((0.1, 0.6, 0.06), (-0.12, 0.3, 0.05), (0.05, 0.95, 0.11)):
        b.ball(spot, (0.04, 0.05, 0.03), c("#6D0B0B"), ("hips", "leftLeg", "rightLeg", "rightUpLeg"))
    for s, side in SIDES:
        b.ball((s * 0.2, 0.92, 0.01), (0.065, 0.07, 0.065), c("#D50000"), (bone(side, "hand"),))


def reddemon(b):
    red, horn = c("#D50000"), c("#FFF8E1")
    look = Look(skin=red, shirt=red, pants=c("#212121"), shoes=c("#212121"), bulk=1.2,
                eyes=False)
    head = figure(b, look)
    eyes(b, head, 0.14, size=1.0, sclera=c("#FFEB3B"), pupil=DARK)
    for s in (-1, 1):
        base = add(head, (s * 0.08, 0.09, 0.02))
        middle = add(base, (s * 0.07, 0.08, 0.0))
        b.limb(base, middle, (0.03, 0.022), horn, HEAD, 8)
        b.cone(middle, add(middle, (s * 0.0, 0.09, 0.02)), 0.022, horn, HEAD, 8)
        b.limb(add(head, (s * 0.065, 0.07, 0.13)), add(head, (s * 0.02, 0.055, 0.135)),
               (0.01, 0.008), DARK, HEAD, 5)
    b.ball(add(head, (0, -0.09, 0.1)), (0.035, 0.04, 0.03), DARK, HEAD)
    tail(b, [(0, 0.93, -0.12), (0.06, 0.7, -0.3), (0.14, 0.55, -0.35)], [0.025, 0.02, 0.015], red)
    b.cone((0.14, 0.55, -0.35), (0.2, 0.45, -0.38), 0.05, red, ("hips",), 6, squash=(1.0, 0.3))


SKINS = {
    "skin_hero": hero, "skin_shark": shark, "skin_brute": brute, "skin_pig": pig,
    "skin_ironhand": ironhand, "skin_clown": clown, "skin_fish": fish, "skin_cat": cat,
    "skin_bear": bear, "skin_bigguy": bigguy, "skin_karen": karen, "skin_sergeant": sergeant,
    "skin_trooper": trooper, "skin_wrestler": wrestler, "skin_super": super_,
    "skin_pumkinhead": pumkinhead, "skin_buster": buster, "skin_monkey": monkey,
    "skin_spaceman": spaceman, "skin_jimsick": jimsick, "skin_bird": bird,
    "skin_bloodypants": bloodypants, "skin_reddemon": reddemon,
}

