"""The shared figure every character is built on: a rounded body on the game's rig, its
colours, proportions and head chosen by the character."""
import math

from shapes import add, hex_color

SKIN = hex_color("#F1C27D")
DARK = hex_color("#1E1E24")
WHITE = hex_color("#F5F5F5")
SIDES = ((-1, "left"), (1, "right"))
# Where the head's ball sits on the rig, and how much larger than life heads are drawn: a
# big head reads at phone size. Hats grow the same way round the same point.
HEAD_CENTRE = (0, 1.78, 0.01)
HEAD_GROWTH = 1.22


def bone(side, part):
    return side + part[0].upper() + part[1:]


class Look:
    """What a character changes of the figure; every colour an (r, g, b, a) tuple."""

    def __init__(self, **overrides):
        self.skin = SKIN
        self.shirt = hex_color("#3D7BFF")
        self.sleeves = None  # the shirt's colour when None
        self.forearms = None  # the skin's colour when None
        self.pants = hex_color("#2B2F3A")
        self.shoes = hex_color("#3B2A20")
        self.hands = None  # the skin's colour when None
        self.bulk = 1.0  # chest and arms
        self.belly = 1.0  # the waist's girth
        self.limbs = 1.0  # arm and leg thickness
        self.head_size = 1.0
        self.head = True  # False: the character makes its own
        self.eyes = True
        self.__dict__.update(overrides)


def figure(b, look):
    """Adds the body; returns where the head's centre is, for the character's own parts."""
    torso = ("hips", "spine", "spine1", "spine2")
    bulk, belly, limbs = look.bulk, look.belly, look.limbs * 1.15
    b.ball((0, 0.95, 0), (0.155 * max(belly, 1.0), 0.12, 0.115 * max(belly, 1.0)), look.pants,
           ("hips", "spine", "leftUpLeg", "rightUpLeg"))
    profile = [(0.0, 0.14 * belly), (0.25, 0.145 * belly), (0.5, 0.15 * (bulk + belly) / 2),
               (0.75, 0.165 * bulk), (0.92, 0.15 * bulk), (1.0, 0.0)]
    b.lathe((0, 0.93, 0), (0, 1.6, 0), profile, look.shirt, torso, segments=16,
            squash=(1.0, 0.72 + 0.12 * (belly - 1.0)))
    b.limb((0, 1.5, 0), (0, 1.68, 0.005), (0.05, 0.05), look.skin, ("spine2", "neck", "head"))
    head = HEAD_CENTRE
    if look.head:
        r = 0.135 * look.head_size
        b.ball(head, (r, r * 1.05, r * 0.98), look.skin, ("head",), segments=16, rings=10)
    if look.eyes:
        eyes(b, head, 0.135 * look.head_size)
    sleeves = look.sleeves or look.shirt
    forearms = look.forearms or look.skin
    hands = look.hands or look.skin
    for s, side in SIDES:
        x = s * (0.2 + 0.03 * (bulk - 1.0))
        arm, fore, hand = bone(side, "arm"), bone(side, "foreArm"), bone(side, "hand")
        b.ball((s * 0.16 * bulk, 1.5, 0), (0.07 * bulk, 0.065 * bulk, 0.07 * bulk), sleeves,
               (bone(side, "shoulder"), arm, "spine2"), segments=12, rings=7)
        b.limb((x, 1.49, 0), (x, 1.24, 0), (0.056 * bulk * limbs, 0.048 * bulk * limbs), sleeves,
               (arm, fore, bone(side, "shoulder")))
        b.limb((x, 1.23, 0), (x, 1.0, 0), (0.047 * bulk * limbs, 0.04 * bulk * limbs), forearms,
               (arm, fore, hand))
        b.ball((x, 0.93, 0.005), (0.045 * limbs, 0.058 * limbs, 0.04 * limbs), hands, (hand, fore),
               segments=10, rings=7)
        up, leg, foot, toe = (bone(side, "upLeg"), bone(side, "leg"), bone(side, "foot"),
                              bone(side, "toeBase"))
        b.limb((s * 0.11, 0.88, 0), (s * 0.12, 0.5, 0), (0.078 * limbs, 0.06 * limbs), look.pants,
               (up, leg, "hips"))
        b.limb((s * 0.12, 0.48, 0), (s * 0.12, 0.1, 0), (0.058 * limbs, 0.046 * limbs), look.pants,
               (up, leg, foot))
        b.ball((s * 0.12, 0.055, 0.045), (0.058, 0.052, 0.105), look.shoes, (foot, toe),
               segments=12, rings=7)
    return head


def eyes(b, head, r, height=0.02, apart=0.045, size=1.0, sclera=WHITE, pupil=DARK):
    for s in (-1, 1):
        at = add(head, (s * apart, height, r * 0.9))
        b.ball(at, (0.026 * size, 0.03 * size, 0.015 * size), sclera, ("head",), segments=10,
               rings=6)
        b.ball(add(at, (0, -0.002, 0.012 * size)), (0.014 * size, 0.017 * size, 0.008 * size),
               pupil, ("head",), segments=8, rings=5)



def ribbed(centre, amplitude, lobes):
    """Pushes points in and out round a vertical line through centre: a pumpkin's ribs."""
    def push(point, ring, around):
        dx, dz = point[0] - centre[0], point[2] - centre[2]
        grow = 1 + amplitude * math.cos(lobes * math.atan2(dz, dx))
        return (centre[0] + dx * grow, point[1], centre[2] + dz * grow)
    return push
