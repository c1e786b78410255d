#!/usr/bin/env python3
"""Puts the gameplay objects on every level's road and writes them into the level's scene.

Reads each level's road (the PathObject's bezier points and the RoadBuilder's gaps) and its
element points (the LevelSetup's generationInfos), then places: the level flow's managers, the
player's start and, on the longer roads, a checkpoint half-way, one element spawner per point in
road order, obstacles that grow in number with the level (barrels that roll at the runner,
rockets, roulettes, crates that break, the key), adrenalin pads and puddles that splash, a row
of trampolines before every gap, money, mud across the road that slows the runner (from level 7),
the hat (on every road: it shows itself only on the hat reward's levels), and the finish with its
burst, the boss and a road enemy shortly before it. Nothing stands over a gap or where a trampoline throws the runner.

The scene's other objects are kept; the objects this tool owns (named in OWNED) are replaced in
place, or added at the end. Running it again gives the same files.

    python3 tools/level_content/generate.py            # writes assets/scenes/Level_NN.json
    python3 tools/level_content/generate.py --print 7  # shows level 7's placements
"""

import argparse
import json
import math
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from level_scene import ROOT, component, read_scene, scene_path, write_objects  # noqa: E402

LEVELS = ROOT / "assets" / "levels"

PLAYER_START = 4.0  # the fighter set-up's start distance
FIRST_CONTENT = 22.0  # the run-up stays clear: the player taps and gets going
FINISH_FROM_END = 45.0  # inside the road's closing straight, with room for the fight
BOSS_BEYOND_FINISH = 10.0
PLAYER_BEFORE_BOSS = -2.5  # where the player stops for the fight, relative to the boss
ROAD_ENEMY_BEFORE_FINISH = 12.0
CONTENT_BEFORE_FINISH = 20.0  # the road enemy and the finish have this stretch to themselves
LANE = 1.1  # sideways offset of a side lane; the fighter steers up to 1.5 either way
SPACING = 3.0  # least road distance between two things in the same lane
# The pad's reach (radius 0.9) ends just short of the gap, so the runner takes off as late as it
# can: its throw (0.9 s in the air at 8 to 9 units a second) lands it one to two units beyond the
# gap's far edge, even at the slowest.
TRAMPOLINE_BEFORE_GAP = 1.0
TRAMPOLINE_LANES = (-1.2, 0.0, 1.2)  # pads of radius 0.9 side by side cover every lane
# Nothing else stands this close before a gap: the runner comes to the pads at full speed and in
# its lane, not knocked about or slowed by mud ...
GAP_CLEAR_BEFORE = 10.0
GAP_CLEAR_AFTER = 4.0  # ... nor this close after it, where the runner lands
BARREL_LEAD = 12.0  # a barrel starts rolling when the runner comes this close (its template's)
ROCKET_LEAD = 25.0
SLOW_ZONES_FROM_LEVEL = 7
SLOW_ZONE_HALF_LENGTH = 2.0  # the mud patch is 4 units long and spans the whole road
SLOW_ZONE_CLEARANCE = 1.0  # road left free between the patch and anything else on the road
START_RADIUS = 4.0  # a movement start catches the runner in any lane
MOVEMENT_START_FIRST = 14.0  # well clear of the start, so nothing moves before the run
CHECKPOINT_ROAD = 420.0  # roads at least this long get a checkpoint half-way
CHECKPOINT_CLEAR = 3.0  # a runner starting again at the checkpoint meets nothing this close
CRATES_FROM_LEVEL = 2
LIFTERS_FROM_LEVEL = 3
SPLASHES_FROM_LEVEL = 5
HAT_AT = 0.6  # of the content's stretch: the hat comes after the run has got going
HAT_CLEARANCE = 8.0  # road free in every lane either side: room to steer to the middle for it
# Everything the runner sets off through a collider stands on the default layer; the road (9)
# and the fighters' ragdolls (8) are left out of the trigger sweep, so it never tests the road's
# mesh or the runner's own bones.
TRIGGER_LAYERS = 1 << 0


def enum_values(header, name):
    """The members of the C++ `enum class name` in header with their written values."""
    body = re.search(r"enum class " + name + r"\s*\{([^}]*)\}", header.read_text()).group(1)
    return {member: int(value) for member, value in re.findall(r"(\w+)\s*=\s*(\d+)", body)}


# A spawner stores its kind as the game's number for it.
EOBSTACLE = enum_values(ROOT / "game" / "obstacles" / "e_obstacle.h", "EObstacle")
# Road things that are no obstacle type of the library: their template stands in the scene.
PLACED_TEMPLATES = {
    "Crate": "templates/obstacles/crate",
    "Lifter": "templates/collectables/adrenalin_lifter",
    "Splash": "templates/modifiers/splash_zone",
}

SKIN_HERO = 0  # ESkin::Hero, the skin a new player wears

# Root objects this tool writes; everything under them is its own.
OWNED = [
    "Level Flow",
    "Boss Roster",
    "Libraries",
    "VFX Layer",
    "Player Spawns",
    "Element Spawners",
    "Obstacles",
    "Money",
    "Slow Zones",
    "Road Enemy",
    "Finish",
]


def placer(distance, offset=0.0):
    return component("PathObjectPlacer", {"distance": round(distance, 2), "offset": offset})


# --- the road as written by the road tool ------------------------------------------------------


def cubic(p0, p1, p2, p3, t):
    u = 1.0 - t
    return [
        u * u * u * p0[i] + 3 * u * u * t * p1[i] + 3 * u * t * t * p2[i] + t * t * t * p3[i]
        for i in range(3)
    ]


def road_length(points):
    """Arc length of the open bezier road (anchor, control, control, anchor, ...)."""
    total = 0.0
    for start in range(0, len(points) - 3, 3):
        p0, p1, p2, p3 = points[start : start + 4]
        previous = p0
        for step in range(1, 65):
            here = cubic(p0, p1, p2, p3, step / 64.0)
            total += math.dist(previous, here)
            previous = here
    return total


def road_of(scene):
    """The road's length and gaps, from the scene's Road object."""
    road = next((o for o in scene["objects"] if o.get("name") == "Road"), None)
    if road is None:
        raise SystemExit("the scene has no Road: run tools/level_roads/generate.py first")
    fields = {c["type"]: c.get("fields", {}) for c in road["components"]}
    length = road_length(fields["PathObject"]["road"]["points"])
    gaps = [(g["distance"], g["distance"] + g["length"]) for g in fields["RoadBuilder"]["gaps"]]
    return length, gaps


# --- where things may stand ---------------------------------------------------------------------


class Road:
    """Free places along the road: outside the gaps' surroundings, apart within a lane."""

    def __init__(self, length, gaps):
        self.length = length
        self.gaps = gaps
        self.finish = length - FINISH_FROM_END
        self.last = self.finish - CONTENT_BEFORE_FINISH
        self.taken = []  # (distance, offset)

    def near_gap(self, distance):
        return any(s - GAP_CLEAR_BEFORE < distance < e + GAP_CLEAR_AFTER for s, e in self.gaps)

    def crosses_gap(self, start, end):
        return any(s - GAP_CLEAR_BEFORE < end and start < e + GAP_CLEAR_AFTER for s, e in self.gaps)

    def free(self, distance, offset, clear_behind=0.0, clear_across=0.0):
        if distance < FIRST_CONTENT or distance > self.last or self.near_gap(distance):
            return False
        if clear_across and any(abs(d - distance) < clear_across for d, _ in self.taken):
            return False
        if clear_behind and (
            distance - clear_behind < MOVEMENT_START_FIRST
            or self.crosses_gap(distance - clear_behind, distance)
        ):
            return False
        return all(abs(d - distance) >= SPACING or abs(o - offset) > LANE * 0.9 for d, o in self.taken)

    def free_across(self, distance, half_length):
        """Whether a patch across the whole road, half_length either side of distance, keeps off
        the gaps, the run-up, the finish's stretch and everything already standing."""
        start, end = distance - half_length, distance + half_length
        if start < FIRST_CONTENT or end > self.last or self.crosses_gap(start, end):
            return False
        return all(abs(d - distance) >= half_length + SLOW_ZONE_CLEARANCE for d, _ in self.taken)

    def take(self, distance, offset):
        self.taken.append((distance, offset))

    def place(self, wanted, offset, clear_behind=0.0, step=0.5, clear_across=0.0):
        """The free distance nearest to wanted in the offset's lane, the later one first (None
        when the lane is full); clear_behind keeps that much road before it off the gaps too,
        clear_across keeps that much road either side free in every lane."""
        for shift in range(int(self.length / step)):
            for distance in (wanted + shift * step, wanted - shift * step)[: 2 if shift else 1]:
                if self.free(distance, offset, clear_behind, clear_across):
                    self.take(distance, offset)
                    return distance
        return None


def spread(count, start, end):
    """count distances evenly between start and end, ends included."""
    if count == 1:
        return [(start + end) / 2.0]
    return [start + (end - start) * i / (count - 1) for i in range(count)]


# --- what stands there --------------------------------------------------------------------------


def element_offsets(infos):
    """Targets and non-targets on opposite sides: each non-target stands across the road from
    the target before it, and the targets swap sides; the first point is in the middle."""
    offsets, target_side = [], 1.0
    for index, info in enumerate(infos):
        if index == 0:
            offsets.append(0.0)
        elif info["isTarget"]:
            target_side = -target_side
            offsets.append(LANE * target_side)
        else:
            offsets.append(-LANE * target_side)
    return offsets


def element_spawners(road, infos):
    children = []
    wanted = spread(len(infos), FIRST_CONTENT + 4.0, road.last)
    for index, (distance, offset) in enumerate(zip(wanted, element_offsets(infos))):
        at = road.place(distance, offset)
        if at is None:
            raise SystemExit(f"no room on the road for element point {index}")
        children.append(
            {
                "name": f"Element {index:02d}",
                "components": [placer(at, offset), component("ElementSpawner", {"spawnerIndex": index})],
            }
        )
    return {"name": "Element Spawners", "children": children}


def obstacle_counts(level):
    """Barrels from the first level, rockets from the third, a roulette every fourth level, a
    key on every level (it shows itself only when the chest game wants one), crates, adrenalin
    pads and splashing puddles from the early levels on."""
    return {
        "Barrel": min(6, 1 + level // 3),
        "Rocket": 0 if level < 3 else min(4, 1 + (level - 3) // 4),
        "Roulette": 1 if level % 4 == 2 else 0,
        "Key": 1,
        "Crate": 0 if level < CRATES_FROM_LEVEL else min(3, 1 + level // 8),
        "Lifter": 0 if level < LIFTERS_FROM_LEVEL else min(2, 1 + level // 12),
        "Splash": 0 if level < SPLASHES_FROM_LEVEL else min(2, 1 + level // 14),
    }


def interleaved(counts):
    """The kinds in road order, each spread evenly among the others."""
    order = []
    for kind, count in counts.items():
        order += [((i + 0.5) / count, kind) for i in range(count)]
    return [kind for _, kind in sorted(order, key=lambda entry: entry[0])]


def spawner(name, kind, distance, offset, trigger=None):
    fields = {"obstacleType": EOBSTACLE[kind]}
    if trigger:
        fields["movementTrigger"] = {"path": f"Obstacles/{trigger}"}
    return {"name": name, "components": [placer(distance, offset), component("ObstacleSpawner", fields)]}


def placed(name, kind, distance, offset):
    return {
        "name": name,
        "components": [placer(distance, offset)],
        "children": [{"template": {"id": PLACED_TEMPLATES[kind]}, "name": kind}],
    }


def movement_start(name, distance):
    return {
        "name": name,
        "components": [placer(distance), component("MovementTrigger", {"radius": START_RADIUS})],
    }


def obstacles(road, level):
    children = []
    for number, (start, _) in enumerate(road.gaps, 1):
        pad = start - TRAMPOLINE_BEFORE_GAP
        for lane, offset in zip("abc", TRAMPOLINE_LANES):
            children.append(spawner(f"Trampoline {number:02d}{lane}", "Trampoline", pad, offset))
    lanes = [LANE, -LANE, 0.0]
    kinds = interleaved({kind: n for kind, n in obstacle_counts(level).items() if n})
    numbers = {}
    for slot, (kind, wanted) in enumerate(zip(kinds, spread(len(kinds), FIRST_CONTENT + 6.0, road.last))):
        # A barrel rolls back towards the runner, a rocket flies at it: the road they cover
        # stays off the gaps.
        lead = {"Barrel": BARREL_LEAD, "Rocket": ROCKET_LEAD}.get(kind, 0.0)
        offset = lanes[slot % len(lanes)]
        at = road.place(wanted, offset, clear_behind=lead)
        if at is None:
            continue
        numbers[kind] = numbers.get(kind, 0) + 1
        name = f"{kind} {numbers[kind]:02d}"
        if kind in PLACED_TEMPLATES:
            children.append(placed(name, kind, at, offset))
        elif kind == "Rocket":
            children.append(movement_start(f"{name} Start", at - lead))
            children.append(spawner(name, kind, at, offset, trigger=f"{name} Start"))
        else:
            children.append(spawner(name, kind, at, offset))
    return {"name": "Obstacles", "children": children}


def road_hat(road):
    """The hat on every road, in the middle lane a little past half-way with room around it to
    steer for it. Which levels are hat levels is the hat reward's to say at run time (its table
    is remotely tunable, and levels past the last scene play the scenes again under other
    numbers); the hat hides itself on the others. None when the road has no room left."""
    at = road.place(road.last * HAT_AT, 0.0, clear_across=HAT_CLEARANCE)
    return None if at is None else spawner("Hat 01", "Hat", at, 0.0)


def money(road, level):
    """Short lines of money between the other things, more on later levels."""
    children = []
    lines = 3 + level // 4
    for line, wanted in enumerate(spread(lines, FIRST_CONTENT + 10.0, road.last - 5.0)):
        offset = (0.0, LANE, -LANE)[line % 3]
        at = road.place(wanted, offset)
        if at is None:
            continue
        for stack in range(3):
            distance = at + stack * 1.2
            if road.near_gap(distance) or distance > road.last:
                break
            if stack:
                road.take(distance, offset)  # the line's first stack was taken by place
            children.append(
                {
                    "name": f"Money {len(children) + 1:02d}",
                    "components": [placer(distance, offset)],
                    "children": [{"template": {"id": "templates/collectables/money"}, "name": "Stack"}],
                }
            )
    return {"name": "Money", "children": children}


def slow_zones(road, level):
    """Mud across the road that slows the runner: none early on, then one, two from level 12.
    Placed last, so it moves nothing else; a level without room for one goes without."""
    children = []
    count = 0 if level < SLOW_ZONES_FROM_LEVEL else 1 if level < 12 else 2
    for wanted in spread(count, FIRST_CONTENT + 20.0, road.last - 10.0) if count else []:
        for shift in range(int(road.length / 0.5)):
            at = next(
                (d for d in (wanted + shift * 0.5, wanted - shift * 0.5) if road.free_across(d, SLOW_ZONE_HALF_LENGTH)),
                None,
            )
            if at is not None:
                for offset in (-LANE, 0.0, LANE):
                    road.take(at, offset)
                children.append(
                    {
                        "name": f"Slow Zone {len(children) + 1:02d}",
                        "components": [placer(at)],
                        "children": [{"template": {"id": "templates/modifiers/slow_zone"}, "name": "Mud"}],
                    }
                )
                break
    return {"name": "Slow Zones", "children": children}


def level_flow(held_elsewhere):
    """The level's managers, each once per scene: one that another object of the scene already
    carries is left to that object."""
    managers = [
        component("GameController"),
        component("ChunkManager"),
        component("FinishStateManager", {"defaultState": 1}),
        component("LevelStage", {"playerTemplate": {"id": "characters/player"}}),
        component("PlayerRoadRunner"),
        component("LevelProgress"),
        component("CharInput"),
        component("TriggersProcessor", {"raycastLayer": TRIGGER_LAYERS}),
        component("PlayerPumpingController"),
    ] + element_generator()
    return {
        "name": "Level Flow",
        "components": [m for m in managers if m["type"] not in held_elsewhere],
    }


def element_generator():
    """The element generator: it decides which element stands at each point, before the
    library (which hands it the elements' layer types) wakes."""
    return [component("ElementGenerator")]


def boss_roster():
    """The bosses wear the player's own skins in turn, but never the hero the player starts in,
    so the very first fight already shows two different fighters: with no other skin owned, the
    boss wears the skin to be earned next."""
    return {
        "name": "Boss Roster",
        "components": [
            component("EnemiesListManager", {"excludeSkins": [SKIN_HERO]}),
            component("EnemyPumpingController"),
        ],
    }


def libraries():
    return {
        "name": "Libraries",
        "components": [
            component("ElementsLibrary", {"elementsDataSetup": {"id": "elements/elements_data"}}),
            component("ObstaclesLibrary", {"obstaclesDataSetup": {"id": "obstacles/obstacles_data"}}),
            component("SkinsLibrary", {"skinsDataSetup": {"id": "skins/skins_data"}}),
            component("WearLibrary", {"wearHatDataSetup": {"id": "skins/wear_hats_data"}}),
        ],
    }


def mesh_object(name, mesh, active=True):
    obj = {
        "name": name,
        "components": [
            component("MeshFilter", {"mesh": {"id": mesh}}),
            component("MeshRenderer", {"materials": [{"id": "materials/road_deck"}]}),
        ],
    }
    if not active:
        obj["active"] = False
    return obj


def checkpoint_distances(road):
    """Half-way along a longer road, where a runner starting again has a clear stretch ahead and
    no gap under or just before it; none on the shorter roads."""
    if road.length < CHECKPOINT_ROAD:
        return []
    wanted = (FIRST_CONTENT + road.last) / 2.0
    for shift in range(int(road.length / 0.5)):
        for at in (wanted + shift * 0.5, wanted - shift * 0.5):
            if road.free_across(at, CHECKPOINT_CLEAR):
                for offset in (-LANE, 0.0, LANE):
                    road.take(at, offset)
                return [at]
    return []


def checkpoint(number, distance):
    # Order 0 is the start; the arch lights up when the runner passes under it.
    name = f"Checkpoint {number:02d}"
    return {
        "name": name,
        "components": [
            placer(distance),
            component("BoxCollider", {"isTrigger": True, "center": [0, 1.5, 0], "size": [7.0, 3.0, 1.0]}),
            component(
                "PlayerSpawn",
                {"order": number, "isUseVfxMesh": True, "vfxMesh": {"path": f"Player Spawns/{name}/Lit"}},
            ),
        ],
        "children": [
            mesh_object("Arch", "obstacles/meshes/checkpoint_arch"),
            mesh_object("Lit", "obstacles/meshes/checkpoint_flag", active=False),
        ],
    }


def player_spawns(checkpoints):
    # The fighter is made beside the point's parent, so the points sit under one group object.
    start = {
        "name": "Start",
        "components": [
            placer(PLAYER_START),
            component("PlayerSpawn", {"isDefaultSpawn": True, "order": 0}),
        ],
    }
    return {
        "name": "Player Spawns",
        "components": [component("PlayerSpawnController")],
        "children": [start] + [checkpoint(n, d) for n, d in enumerate(checkpoints, 1)],
    }


def road_enemy(road):
    # The enemy is made when the spawn wakes, before the placer has moved anything: it goes
    # under the placed parent, so it lands on the road with it.
    return {
        "name": "Road Enemy",
        "components": [placer(road.finish - ROAD_ENEMY_BEFORE_FINISH, LANE)],
        "children": [
            {
                "name": "Spawn",
                "components": [
                    component(
                        "EnemySpawn",
                        {
                            "enemyTemplates": [{"id": "templates/enemies/road_enemy"}],
                            "rotationOffset": [0, 180, 0],
                        },
                    )
                ],
            }
        ],
    }


def finish_burst():
    """Streamers shot up over the finish line when the runner crosses it."""
    return {
        "name": "Burst",
        "position": [0, 0.5, 0],
        "components": [
            component(
                "ParticleSystem",
                {
                    "duration": 1.0,
                    "looping": False,
                    "playOnAwake": False,
                    "startLifetime": {"min": 1.0, "max": 1.8},
                    "startSpeed": {"min": 6, "max": 10},
                    "startSize": {"min": 0.12, "max": 0.25},
                    "startColor": {"min": [0.9, 0.2, 0.3, 1], "max": [1.0, 0.95, 0.3, 1]},
                    "gravityModifier": 0.7,
                    "maxParticles": 80,
                    "rateOverTime": 0,
                    "bursts": [{"time": 0, "count": 70}],
                    "shape": 1,
                    "shapeRadius": 2.5,
                    "shapeAngle": 25,
                },
            ),
            component("ParticleRenderer", {"materials": [{"id": "materials/elements/particles"}]}),
        ],
    }


def finish(road):
    return {
        "name": "Finish",
        "components": [
            placer(road.finish),
            component(
                "FinishController",
                {
                    "finishPlacer": {"path": "Finish"},
                    "enemyTemplate": {"id": "characters/boss_enemy"},
                    "enemyOffset": BOSS_BEYOND_FINISH,
                    "targetOffset": PLAYER_BEFORE_BOSS,
                    "finishParticles": [{"path": "Finish/Burst"}],
                },
            ),
        ],
        "children": [finish_burst()],
    }


def owned_objects(level, scene):
    length, gaps = road_of(scene)
    setup = json.loads((LEVELS / f"level_{level:02d}.json").read_text())
    road = Road(length, gaps)
    # Element points first: each must find its place; the rest fills in around them.
    elements = element_spawners(road, setup["generationInfos"])
    objects = {
        "Level Flow": level_flow(component_types_besides(scene, OWNED)),
        "Boss Roster": boss_roster(),
        "Libraries": libraries(),
        "VFX Layer": {"name": "VFX Layer", "components": [component("VFXLayer")]},
        "Element Spawners": elements,
        "Obstacles": obstacles(road, level),
        "Money": money(road, level),
        "Road Enemy": road_enemy(road),
        "Finish": finish(road),
    }
    # Placed after the rest, so they move nothing else; a road without room goes without.
    objects["Player Spawns"] = player_spawns(checkpoint_distances(road))
    objects["Slow Zones"] = slow_zones(road, level)
    hat = road_hat(road)
    if hat:
        objects["Obstacles"]["children"].append(hat)
    return [objects[name] for name in OWNED]


def component_types_besides(scene, names):
    """Every component type on the scene's objects other than the named roots' trees."""
    types = set()

    def collect(obj):
        types.update(c["type"] for c in obj.get("components", []))
        for child in obj.get("children", []):
            collect(child)

    for obj in scene["objects"]:
        if obj.get("name") not in names:
            collect(obj)
    return types


def level_numbers():
    return sorted(int(p.stem.split("_")[1]) for p in LEVELS.glob("level_*.json"))


def write_scene(level):
    write_objects(scene_path(level), lambda scene: owned_objects(level, scene))


def describe(level):
    scene = read_scene(scene_path(level))
    length, gaps = road_of(scene)
    print(f"level {level}: road {length:.1f} units, gaps {gaps}")
    for obj in owned_objects(level, scene):
        for child in [obj] + obj.get("children", []):
            for c in child.get("components", []):
                if c["type"] == "PathObjectPlacer":
                    f = c["fields"]
                    print(f"  {f['distance']:7.2f} {f['offset']:+5.1f}  {child['name']}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--print", type=int, metavar="LEVEL", help="describe one level only")
    args = parser.parse_args()
    if args.print:
        describe(args.print)
        return
    for level in level_numbers():
        write_scene(level)


if __name__ == "__main__":
    main()
