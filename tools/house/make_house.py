#!/usr/bin/env python3
"""Writes the gameplay scene content/scenes/GamePlayScene.json (the scientist's house: garden, ground
floor, first floor, basement, garage) and its clip library content/clips/house/fixtures/House.json.

The house is data: rooms, openings, furniture and fixtures are tables below; the functions only turn
them into objects. Static geometry is drawn box by box but collides as one triangle mesh per surface
tag (Bullet keeps one shape per floor kind instead of hundreds of boxes), and the same triangles feed
the navmesh. Run it again after editing; the output is deterministic.

The components the player-and-interaction parts of the game define (interactive objects,
occlusion portals, door locks, mission markers, basement transitions, item detectors, the vending
machine, the electric traps' handler, the level controller) are written unless --bare is given;
--props adds the pickups, placements and props (bottles, tool placement, rotators, the hologram, the
piano sound, the blade) and --traps the bear and electric traps, once their types are registered
(until then the scene would not load strictly). The committed scene is written with --props.
"""
import json
import math
import os
import sys

PROPS_COMPONENTS = "--props" in sys.argv
GAMEPLAY_COMPONENTS = "--bare" not in sys.argv or PROPS_COMPONENTS

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CLIP_LIBRARY = "house/fixtures/House"

# Fixed points the basement transition uses (world positions of the player's feet).
ELEVATOR_EXIT = (-98.089645, 3.6524067, -240.02779)
BASEMENT_LANDING = (-93.590004, -19.800913, -239.9411)

GROUND_Y = 3.6      # top of the ground floor and the garden
FIRST_Y = 6.9       # top of the first floor
BASEMENT_Y = -19.85  # top of the basement floor
STOREY = 3.0        # wall height
SLAB = 0.3
WALL = 0.2

# Names the player controller lights the crosshair for; static geometry must match none of them.
CROSSHAIR = ["Door", "Drawer", "Fridge", "CoffeeMachine", "Stove", "BasinTab", "Lamp", "BathRoom", "Tv",
             "CamMachine", "Fan", "Book", "Window", "BigWindow", "Circuit", "HintCollect", "Bonnet",
             "RotateMachine", "EnergyDrink", "Brick", "Mug", "Glass", "File", "Checker", "Radio", "Role",
             "Hanger", "Bin", "RedBooks", "PageBook", "Cooker", "Bell", "Jar", "lab", "Vas", "BrownChair",
             "FramePicture", "switch", "SkullFace", "BrokenTable", "Blue book", "MoveableLight",
             "LockElevator", "BoxBasement", "SpeedBooster", "SleepPortion", "EnergyUnlimited", "GlassBroken",
             "Screen_turn_on", "CodeRead", "CodeChange", "Screen_turn_off", "BathtabHot", "GeyserHot",
             "VendingMachineButt"]

# Types written by other parts of the game, left out unless their switch is on.
GAMEPLAY_TYPES = {"InteractableObjects", "OcclusionPortal", "DoorLockSystem", "MissionObjects", "ItemDetection",
                  "BasementManager", "ElevatorDoorDetection", "GameplayManager", "VendingMachine",
                  "ElectricTrapsHandler"}
PROPS_TYPES = {"EnergyDrink", "HintBottle", "EnergyBottlePlacement", "HintBottlePlacement", "PowerUpsPlacement",
               "RandomToolsPlacement", "PropsAnimations", "ObjectRotator", "RotateBehaviour", "RotateObject",
               "OnHolograph", "EnablePianoSound", "LookAtAri", "SlicerObject"}
# The traps come with the scientist's reactions; --traps adds them.
TRAPS_COMPONENTS = "--traps" in sys.argv
TRAP_TYPES = {"ElectricTrap", "BearTrap"}


def comp(kind, **fields):
    if kind in GAMEPLAY_TYPES and not GAMEPLAY_COMPONENTS or kind in PROPS_TYPES and not PROPS_COMPONENTS:
        return None
    if kind in TRAP_TYPES and not TRAPS_COMPONENTS:
        return None
    return {"type": kind, **fields}


def obj(name, pos=None, rot=None, scale=None, components=(), children=(), tag=None, active=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if pos is not None:
        o["position"] = [round(v, 4) for v in pos]
    if rot is not None and any(rot):
        o["rotation"] = [round(v, 3) for v in rot]
    if scale is not None:
        o["scale"] = [round(v, 4) for v in scale]
    cs = [c for c in components if c]
    if cs:
        o["components"] = cs
    if children:
        o["children"] = [c for c in children if c]
    if active is not None:
        o["active"] = active
    return o


def mat(color, emissive=None, transparent=False, texture=None):
    m = {"color": color}
    if texture:
        # The texture carries the material's colour; the room's colour tints it lightly.
        name, tiling, lift = texture
        m["color"] = lighten(color, lift)
        m["texture"] = f"surfaces/{name}.png"
        m["tiling"] = tiling
    if emissive:
        m["emissive"] = emissive
    if transparent:
        m["transparent"] = True
    return m


def lighten(color, share):
    c = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(v + (255 - v) * share):02x}" for v in c)


def render(color, shape="Box", emissive=None, transparent=False, texture=None):
    return {"type": "MeshRenderer", "shape": shape, "material": mat(color, emissive, transparent, texture)}


# Surface textures (tools/textures/make_textures.py) by the static box's name: the first rule
# whose prefix starts the name gives (texture, metres per repeat, share of white in the tint).
SURFACES = [
    ("KitchenFloor", ("KitchenTiles", 1.2, 0.6)), ("BathFloor", ("BathroomTiles", 1.0, 0.6)),
    ("UtilityFloor", ("Concrete", 2.0, 0.6)), ("GarageFloor", ("Concrete", 2.0, 0.6)),
    ("LabFloor", ("BathroomTiles", 1.6, 0.45)), ("ControlFloor", ("Carpet", 1.0, 0.35)),
    ("BedroomFloor", ("Carpet", 1.0, 0.4)), ("HallFloor", ("Floorboards", 1.5, 0.75)),
    ("LivingFloor", ("Floorboards", 1.5, 0.8)), ("UpperHallFloor", ("Floorboards", 1.5, 0.75)),
    ("StudyFloor", ("Floorboards", 1.5, 0.6)), ("Basement", ("Concrete", 2.0, 0.5)),
    ("BoundaryHedge", ("Hedge", 1.2, 0.8)), ("StreetWallCoping", ("Concrete", 1.0, 0.7)),
    ("StreetWall", ("Brick", 1.0, 0.85)), ("Yard", ("Grass", 2.0, 0.8)), ("Garden", ("Grass", 2.0, 0.85)), ("Path", ("Concrete", 1.5, 0.7)),
    ("Porch", ("Concrete", 1.5, 0.7)), ("Driveway", ("Gravel", 1.5, 0.7)), ("Street", ("Gravel", 2.0, 0.3)),
    ("Fence", ("FenceBoards", 1.2, 0.8)), ("Hedge", ("Hedge", 1.0, 0.8)), ("GatePost", ("Brick", 1.0, 0.9)),
    ("FrontWall", ("Plaster", 1.5, 0.25)), ("BackWall", ("Plaster", 1.5, 0.25)), ("WestWall", ("Plaster", 1.5, 0.25)),
    ("EastWall", ("Plaster", 1.5, 0.25)), ("GarageFront", ("Plaster", 1.5, 0.25)),
    ("HallWestWall", ("WallpaperStripes", 1.6, 0.7)), ("HallEastWall", ("WallpaperStripes", 1.6, 0.7)),
    ("UpperHall", ("WallpaperStripes", 1.6, 0.7)), ("LivingKitchenWall", ("WallpaperFlowers", 1.2, 0.75)),
    ("StudyBedroomWall", ("WallpaperFlowers", 1.2, 0.7)), ("BathUtilityWall", ("BathroomTiles", 1.0, 0.7)),
    ("UtilityGarageWall", ("Plaster", 1.5, 0.6)), ("LabControlWall", ("Plaster", 1.5, 0.6)),
    ("Shaft", ("Metal", 1.0, 0.6)), ("LiftFrame", ("Metal", 0.5, 0.5)), ("Roof", ("RoofTiles", 1.5, 0.8)),
    ("Belt", ("Plaster", 1.5, 0.25)), ("Gable", ("Plaster", 1.5, 0.25)),
    ("HallStairs_Step", ("Floorboards", 1.5, 0.7)), ("BackStairs_Step", ("Floorboards", 1.5, 0.7)),
]


def surface_of(name, shape):
    if shape != "Box":
        return None
    for prefix, texture in SURFACES:
        if name.startswith(prefix):
            return texture
    return None


# ---------------------------------------------------------------- static geometry, merged per tag

def rot_y(v, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (c * v[0] + s * v[2], v[1], -s * v[0] + c * v[2])


def rot_x(v, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (v[0], c * v[1] - s * v[2], s * v[1] + c * v[2])


# Corner order and faces of a unit box, counter-clockwise seen from outside.
CORNERS = [(x, y, z) for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (-0.5, 0.5)]
FACES = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]


class Group:
    """Boxes that collide as one mesh object (one surface tag, or walls and furniture)."""

    def __init__(self, name, tag, area):
        self.name, self.tag, self.area = name, tag, area
        self.vertices, self.indices = [], []
        self.boxes = []

    def add(self, centre, size, rx=0.0, ry=0.0):
        self.boxes.append((centre, size, rx, ry))
        base = len(self.vertices)
        for c in CORNERS:
            p = (c[0] * size[0], c[1] * size[1], c[2] * size[2])
            p = rot_x(p, rx)
            p = rot_y(p, ry)
            self.vertices.append([round(centre[0] + p[0], 4), round(centre[1] + p[1], 4), round(centre[2] + p[2], 4)])
        for a, b, c, d in FACES:
            self.indices += [base + a, base + b, base + c, base + a, base + c, base + d]

    def build(self):
        # Walls and furniture collide as one mesh. Floors collide as their slabs: small rigid bodies
        # (a dropped key, a thrown hammer) fall through a triangle-mesh floor in the physics engine,
        # while they rest on boxes. Each slab carries the surface tag the feet read.
        children = []
        if self.tag:
            components = []
            for i, (centre, size, rx, ry) in enumerate(self.boxes):
                children.append(obj(f"{self.name}_{i}", centre, [rx, ry, 0], None,
                                    [{"type": "BoxCollider", "size": [round(v, 4) for v in size]}], tag=self.tag))
        else:
            components = [{"type": "MeshCollider", "vertices": self.vertices, "indices": self.indices}]
        if self.area:
            components.append({"type": "NavMeshGeometry", "area": self.area, "shape": "Triangles",
                               "vertices": self.vertices, "indices": self.indices})
        return obj(self.name, components=components, children=children, tag=self.tag)


GROUPS = {}


def group(key):
    return GROUPS[key]


for key, name, tag, area in [
        ("outdoor", "Surface_Outdoor", "Ground_Outdoor", None),  # the yard and street: the scientist stays in
        ("grass", "Surface_Grass", "Ground_Grass", "Walkable"),
        ("path", "Surface_Concerete", "Concerete", "Walkable"),
        ("indoor", "Surface_Indoor", "Ground_Indoor", "Walkable"),
        ("indoor1", "Surface_IndoorUpper", "Ground_Indoor_First", "Walkable"),
        ("stairs", "Surface_Stairs", "Stairs", "Walkable"),
        ("basement", "Surface_Basement", "Basement", "Walkable"),
        ("walls", "Structure_Walls", None, "Obstacle"),
        ("furniture", "Structure_Furniture", None, "Obstacle"),
        ("boundary", "Structure_Boundary", None, None)]:  # collides only: nobody walks out there
    GROUPS[key] = Group(name, tag, area)

visual_groups = {}


def static(room, name, centre, size, color, collide="walls", rx=0.0, ry=0.0, shape="Box", emissive=None):
    """A box that never moves: drawn by itself, colliding through its group's merged mesh."""
    for word in CROSSHAIR:
        assert word not in name, f"static object {name} would light the crosshair ({word})"
    rot = [rx, ry, 0]
    visual_groups.setdefault(room, []).append(
        obj(name, centre, rot, size, [render(color, shape, emissive, texture=surface_of(name, shape))]))
    if collide:
        group(collide).add(centre, size, rx, ry)


def floor_box(room, name, x0, x1, z0, z1, top, color, tag="indoor", thickness=SLAB):
    static(room, name, ((x0 + x1) / 2, top - thickness / 2, (z0 + z1) / 2), (x1 - x0, thickness, z1 - z0),
           color, tag)


def wall(room, name, a0, a1, across, base, color, openings, height, along_x):
    """A wall from a0 to a1 along x (at z = across) or along z (at x = across), with openings
    (centre, width, sill, head) cut out."""
    def place(centre, y, length, tall):
        position = (centre, y, across) if along_x else (across, y, centre)
        size = (length, tall, WALL) if along_x else (WALL, tall, length)
        return position, size

    cuts = sorted(openings)
    edges = [a0]
    for c, w, sill, head in cuts:
        edges += [c - w / 2, c + w / 2]
    edges.append(a1)
    for i in range(0, len(edges), 2):
        a, b = edges[i], edges[i + 1]
        if b - a > 0.01:
            static(room, f"{name}_{i // 2}", *place((a + b) / 2, base + height / 2, b - a, height), color)
    for c, w, sill, head in cuts:
        if sill > 0.01:
            static(room, f"{name}_Sill{c:.0f}", *place(c, base + sill / 2, w, sill), color)
        if head < height - 0.01:
            static(room, f"{name}_Head{c:.0f}", *place(c, base + (head + height) / 2, w, height - head), color)


def wall_x(room, name, x0, x1, z, base, color, openings=(), height=STOREY):
    wall(room, name, x0, x1, z, base, color, openings, height, along_x=True)


def wall_z(room, name, z0, z1, x, base, color, openings=(), height=STOREY):
    wall(room, name, z0, z1, x, base, color, openings, height, along_x=False)


DOOR = (1.2, 0.0, 2.1)      # width, sill, head
WINDOW = (1.2, 0.9, 2.2)


def door_at(c):
    return (c, DOOR[0] + 0.1, DOOR[1], DOOR[2])


def window_at(c, w=WINDOW[0]):
    return (c, w, WINDOW[1], WINDOW[2])


def stairs(room, name, x, z_bottom, z_top, y_bottom, y_top, width, color, slippery=None):
    """Steps for the eye and a ramp to walk on (the ramp collides as the stairs' surface)."""
    steps = 14
    run = (z_bottom - z_top) / steps
    rise = (y_top - y_bottom) / steps
    for i in range(steps):
        if slippery is not None and i == slippery:
            continue
        z = z_bottom - run * (i + 0.5)
        top = rise * (i + 1)
        static(room, f"{name}_Step{i}", (x, y_bottom + top / 2, z), (width, top, run), color, None)
    # The ramp touches every step's nose: it meets the lower floor one run before the first step
    # and the top tread one run before the upper floor; the top tread is a landing.
    za, zb = z_bottom + run, z_top + run
    length = math.hypot(za - zb, y_top - y_bottom)
    angle = math.degrees(math.atan2(y_top - y_bottom, za - zb))
    n = (0.0, math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    centre = (x - n[0] * 0.05, (y_bottom + y_top) / 2 - n[1] * 0.05, (za + zb) / 2 - n[2] * 0.05)
    group("stairs").add(centre, (width, 0.1, length), angle, 0)
    group("stairs").add((x, y_top - 0.05, z_top + run / 2), (width, 0.1, run + 0.02))
    return angle, centre, length


# ---------------------------------------------------------------- clips

CLIPS = {}


def clip(name, tracks, length=1.0, events=()):
    CLIPS[name] = {"name": name, "length": length, "wrap": "Once", "tracks": tracks,
                   "events": [list(e) for e in events]}


def hinge_clip(name, path, a, b, length=1.0):
    clip(name, [{"path": path, "property": "localRotation", "keys": [[0, [0, a, 0]], [length, [0, b, 0]]]}], length)


def slide_clip(name, path, a, b, length=0.5):
    clip(name, [{"path": path, "property": "localPosition", "keys": [[0, list(a)], [length, list(b)]]}], length)


def toggle_clip(name, path, on):
    clip(name, [{"path": path, "property": "active", "keys": [[0, on]]}], 0.2)


def spin_clip(name, path, turns_per_second, length=1.0):
    clip(name, [{"path": path, "property": "localEulerAngles",
                 "keys": [[0, [0, 0, 0]], [length, [0, 360 * turns_per_second * length, 0]]]}], length)


for side, sign in (("Inside", -1), ("Outside", 1)):
    hinge_clip(f"SingleDoor_Open{side}", "Hinge", 0, 90 * sign)
    hinge_clip(f"SingleDoor_Close{side}", "Hinge", 90 * sign, 0)
    clip(f"DoubleDoor_Open{side}", [
        {"path": "HingeLeft", "property": "localRotation", "keys": [[0, [0, 0, 0]], [1, [0, 90 * sign, 0]]]},
        {"path": "HingeRight", "property": "localRotation", "keys": [[0, [0, 0, 0]], [1, [0, -90 * sign, 0]]]}])
    clip(f"DoubleDoor_Close{side}", [
        {"path": "HingeLeft", "property": "localRotation", "keys": [[0, [0, 90 * sign, 0]], [1, [0, 0, 0]]]},
        {"path": "HingeRight", "property": "localRotation", "keys": [[0, [0, -90 * sign, 0]], [1, [0, 0, 0]]]}])
    hinge_clip(f"WindowOpen{side}", "Hinge", 0, 80 * sign)
    hinge_clip(f"WindowClose{side}", "Hinge", 80 * sign, 0)
hinge_clip("BigWindowOpenLeft", "Hinge", 0, -80)
hinge_clip("BigWindowCloseLeft", "Hinge", -80, 0)
hinge_clip("BigWindowOpenRight", "Hinge", 0, 80)
hinge_clip("BigWindowCloseRight", "Hinge", 80, 0)
for n in range(1, 8):
    slide_clip(f"DrawerOpen{n}", "Slide", (0, 0, 0), (0, 0, 0.4))
    slide_clip(f"DrawerClose{n}", "Slide", (0, 0, 0.4), (0, 0, 0))
hinge_clip("FridgeOpen", "Hinge", 0, -100)
hinge_clip("FridgeClose", "Hinge", -100, 0)
hinge_clip("MicrowaveOpen", "Hinge", 0, -90, 0.6)
hinge_clip("MicrowaveClose", "Hinge", -90, 0, 0.6)
clip("GiftBox_Open", [{"path": "Hinge", "property": "localRotation", "keys": [[0, [0, 0, 0]], [0.6, [-100, 0, 0]]]}], 0.6)
clip("GiftBox_Close", [{"path": "Hinge", "property": "localRotation", "keys": [[0, [-100, 0, 0]], [0.6, [0, 0, 0]]]}], 0.6)
hinge_clip("BlueBookRackOpen", "Hinge", 0, -85, 1.5)
hinge_clip("BlueBookRackClose", "Hinge", -85, 0, 1.5)
clip("BonnetOpening", [{"path": "Hinge", "property": "localRotation", "keys": [[0, [0, 0, 0]], [1, [-60, 0, 0]]]}])
clip("BonnetClosing", [{"path": "Hinge", "property": "localRotation", "keys": [[0, [-60, 0, 0]], [1, [0, 0, 0]]]}])
for on, off in [("TvOn", "TvClose"), ("LampLightOn", "LampLightOff"), ("HolographOn", "HolographOff"),
                ("CamMachineOn", "CamMachineOff"), ("RadioOn", "RadioOff"), ("KitchenBulbOn", "KitchenBulbOff"),
                ("StoveOn", "StoveOff"), ("FaucetOn", "FaucetOff"), ("BathtabOn", "BathtabOff"),
                ("BasinTabOn1", "BasinTabOff1"), ("BasinTabOn2", "BasinTabOff2"),
                ("CoffeeMachineOn", "CoffeeMachineOff"), ("RotateMachineOn", "RotateMachineOff")]:
    toggle_clip(on, "Light", True)
    toggle_clip(off, "Light", False)
spin_clip("FanOn", "Spin", 2)
clip("FanOff", [{"path": "Spin", "property": "localEulerAngles", "keys": [[0, [0, 0, 0]], [1, [0, 180, 0]]]}])
for name in ["Screen_turn_on", "DrawingBoardTurnOn", "CodeRead", "CodeChange", "MicrowaveOn", "BathtabHot",
             "GeyserHot", "LabSphereBubbles", "MoveableLight"]:
    toggle_clip(name, "Light", True)
for name in ["Screen_turn_off", "CircuitOff", "CircuitOffEnv"]:
    toggle_clip(name, "Light", False)
# Small moves of a part ("Part" child): press, tilt, slide, drop.
MOVES = {"DoorBell": (0, 0, -0.02), "LiftBellDown1": (0, -0.02, 0), "LiftBellDown2": (0, -0.02, 0),
         "EnergyDrink": (0, 0.15, 0), "HintCollect": (0, 0.15, 0), "MugDrop": (0.1, -0.05, 0),
         "MugDrop1": (-0.1, -0.05, 0), "GlassPickUp": (0, 0.1, 0), "FileMove": (0.2, 0, 0),
         "RoleScrollDown": (0, -0.4, 0), "RoleScrollBack": (0, 0, 0), "Hanger1Move": (0.15, 0, 0),
         "Hanger2Move": (-0.15, 0, 0), "Hanger3Drop": (0, -0.3, 0), "Hanger3Move": (0, 0, 0),
         "Bin1Move": (0.2, 0, 0), "Bin2Move": (0.2, 0, 0), "Bin2MoveBack": (0, 0, 0),
         "BookPage1Move": (0, 0, 0.2), "BookPage4Move": (0, 0, 0.2), "CookerCoverMove": (0, 0.12, 0),
         "VasMove": (0.05, 0, 0), "Vas2Move": (-0.05, 0, 0), "ChairMove": (0, 0, 0.4), "ChairMoveBack": (0, 0, 0),
         "PictureMove": (0, -0.1, 0.02), "Picture1Move": (0, -0.1, 0.02), "FaceMove": (0, 0, 0.1),
         "FaceMoveBack": (0, 0, 0), "SkullMove": (0, 0.05, 0.05), "TableMove": (0, -0.3, 0),
         "BoxMove": (0.5, 0, 0), "GlassBroken": (0, -0.5, 0), "VendingMachineButton": (0, 0, -0.02),
         "SpeedBooster": (0, 0.1, 0), "SleepPortion": (0, 0.1, 0), "EnergyUnlimited": (0, 0.1, 0),
         "LabCircleMove": (0, 0.1, 0), "LabCircle1Move": (0, 0.1, 0), "LabCircle2Move": (0, 0.1, 0),
         "Salt": (0, 0.05, 0), "Pin": (0, 0.02, 0), "Cake": (0, 0.02, 0), "VendingMachine": (0, 0, 0)}
for n in [2, 3, 4, 5, 8, 15, 18, 19, 20, 21, 22, 23, 24, 25]:
    MOVES[f"Books{n}Move"] = (0, 0, 0.15)
MOVES["Books8MoveBack"] = (0, 0, 0)
for k in range(1, 5):
    MOVES[f"Jar{k}LidMove"] = (0, 0.12, 0)
    MOVES[f"Jar{k}LidMoveBack"] = (0, 0, 0)
for k in range(1, 15):
    MOVES[f"Checker{k}MoveForward"] = (0, 0, -0.06)
    MOVES[f"Checker{k}MoveBack"] = (0, 0, 0)
# A move back returns from where its forward move ended.
FORWARD_OF = {"RoleScrollBack": "RoleScrollDown", "Hanger3Move": "Hanger3Drop", "Bin2MoveBack": "Bin2Move",
              "Books8MoveBack": "Books8Move", "ChairMoveBack": "ChairMove", "FaceMoveBack": "FaceMove"}
FORWARD_OF.update({f"Jar{k}LidMoveBack": f"Jar{k}LidMove" for k in range(1, 5)})
FORWARD_OF.update({f"Checker{k}MoveBack": f"Checker{k}MoveForward" for k in range(1, 15)})
for name, offset in MOVES.items():
    if name in FORWARD_OF:
        slide_clip(name, "Part", MOVES[FORWARD_OF[name]], (0, 0, 0))
    elif name != "VendingMachine":
        slide_clip(name, "Part", (0, 0, 0), offset)
slide_clip("VendingMachine", "Front", (0, 1.1, 0.36), (0, 1.1, 0.38), 0.5)
slide_clip("OpenBasement", "Fountain", (0, 0, 0), (2.6, 0, 0), 2.0)
slide_clip("OpenBasementTutorial", "Fountain", (0, 0, 0), (2.6, 0, 0), 2.0)
slide_clip("CloseBasementTutorial", "Fountain", (2.6, 0, 0), (0, 0, 0), 2.0)
clip("PlankFall", [{"path": "Model", "property": "localPosition", "keys": [[0, [0, 0, 0]], [0.6, [0.2, -1.1, 0.4]]]},
                   {"path": "Model", "property": "localEulerAngles", "keys": [[0, [0, 0, 0]], [0.6, [80, 0, -30]]]}], 0.6)
slide_clip("ElevatorDoorOpen", "Slide", (0, 0, 0), (0, 0, 1.0), 1.0)
# The cars' doors open, wait for the player and close; the hall car then takes him down (the
# basement manager's move), the basement car's trigger takes him up.
for name, event in [("ElevatorDoorClose", "PlayerPositionBasement"), ("ElevatorDoorCloseBasement", None)]:
    clip(name, [{"path": "Slide", "property": "localPosition",
                 "keys": [[0, [0, 0, 0]], [1, [0, 0, 1.0]], [4, [0, 0, 1.0]], [5, [0, 0, 0]]]}], 5.0,
         [(5.0, event)] if event else [])
# What the mission checks play: the valve wheel turns shut, the card reader flashes, the oil, the ink
# and the foam appear, the monitors crack, the robot's eye goes dark and its new chip shows.
clip("MainValveClose", [{"path": "Valve", "property": "localEulerAngles",
                         "keys": [[0, [0, 0, 0]], [0.8, [270, 0, 0]]]}], 0.8)
for name, light in [("BlueCard", "ScanLight"), ("RedCard", "DenyLight")]:
    clip(name, [{"path": light, "property": "active", "keys": [[0, True], [1.0, False]]}], 1.0)
toggle_clip("OilPour", "SlipperyStair/Oil", True)
toggle_clip("InkPouring", "Bathtub_WaterPlain/Ink", True)
clip("SoapPouring", [{"path": "Bathtub_WaterPlain/Foam", "property": "active", "keys": [[0, True]]},
                     {"path": "Bathtub_WaterPlain/Foam", "property": "localScale",
                      "keys": [[0, [0.2, 0.2, 0.2]], [1.0, [1, 1, 1]]]}], 1.0)
clip("DestroyMonitor", [{"path": "MonitorsPanel/Glow", "property": "active", "keys": [[0, False]]},
                        {"path": "MonitorsPanel/Cracks", "property": "active", "keys": [[0, True]]}], 0.2)
clip("TurnOffRobot", [{"path": "Robot/Eye", "property": "active", "keys": [[0, False]]},
                      {"path": "Robot/Hatch", "property": "active", "keys": [[0, True]]}], 0.2)
toggle_clip("GreenChip", "Robot/Hatch/Chip", True)
toggle_clip("SerumX_Pour", "Serum", True)
for colour in ("Red", "Green", "SerumX"):
    toggle_clip(f"Beaker_{colour}_Pour", "Bubbles", True)
# The cut wire of a set drops, shortened, from where it was fixed.
WIRE_SETS = {"TreeWires": "Tree", "NoiseWires": "Noise", "EngineWires": "Car"}
for set_name, suffix in WIRE_SETS.items():
    for i, colour in enumerate(("Red", "Blue", "Green")):
        clip(f"{colour}Wire_Cut_{suffix}", [{"path": f"{colour}Wire{suffix}/Wire_{i + 1}", "property": "localScale",
                                             "keys": [[0, [1, 1, 1]], [0.4, [0.5, 0.5, 0.5]]]},
                                            {"path": f"{colour}Wire{suffix}/Wire_{i + 1}", "property": "localEulerAngles",
                                             "keys": [[0, [0, 0, 0]], [0.4, [0, 0, 70]]]}], 0.4)


def trigger_controller(states):
    """An animator controller whose triggers each play one clip once: {trigger: clip}."""
    return {"library": CLIP_LIBRARY, "parameters": [{"name": t, "type": "trigger"} for t in states],
            "layers": [{"name": "Base", "default": "Idle",
                        "states": [{"name": "Idle"}] + [{"name": t, "clip": c, "loop": False} for t, c in states.items()],
                        "transitions": [{"from": "Any", "to": t, "when": [[t]]} for t in states]}]}


CONTROLLERS = {f"house/fixtures/{set_name}": trigger_controller(
    {f"{colour}Wire_Cut": f"{colour}Wire_Cut_{suffix}" for colour in ("Red", "Blue", "Green")})
    for set_name, suffix in WIRE_SETS.items()}
CONTROLLERS["house/fixtures/Beaker"] = trigger_controller(
    {"RedBeaker_Pour": "Beaker_Red_Pour", "GreenBeaker_Pour": "Beaker_Green_Pour", "SerumX_Pour": "Beaker_SerumX_Pour",
     "WaterBottle_Pour": "Beaker_Water_Pour", "H2SO4_Pour": "Beaker_H2SO4_Pour", "OilBottle_Pour": "Beaker_Oil_Pour"})
for colour in ("Water", "H2SO4", "Oil"):
    toggle_clip(f"Beaker_{colour}_Pour", "Bubbles", True)
# Levels 10 to 19: powder on the coat, the hot slab and the napkin on the seat, the smashed
# controller, cement and the spoon in the soup, smoke out of the chimney, oil over the pipe cap.
toggle_clip("ItchyPour", "Coat/Powder", True)
toggle_clip("SofaSlabPlace", "SofaSeat/HotSlab", True)
toggle_clip("SofaNapkinPlace", "SofaSeat/NapkinCover", True)
clip("DestroyController", [{"path": "Controller/Joystick", "property": "active", "keys": [[0, False]]},
                           {"path": "Controller/Broken", "property": "active", "keys": [[0, True]]},
                           {"path": "StinkGun/Cloud", "property": "active", "keys": [[0, True]]}], 0.2)
toggle_clip("CementPackMix", "Soup/Cement", True)
clip("SponMix", [{"path": "Soup/Spoon", "property": "active", "keys": [[0, True]]},
                 {"path": "Soup/Spoon", "property": "localEulerAngles",
                  "keys": [[0, [0, 0, 20]], [0.5, [0, 180, 20]], [1.0, [0, 360, 20]]]}], 1.0)
for colour in ("Red", "Green", "Oil"):
    clip(f"{colour}ChmeicalThrow", [{"path": "Smoke", "property": "active", "keys": [[0, True]]},
                                    {"path": "Smoke", "property": "localScale",
                                     "keys": [[0, [0.3, 0.3, 0.3]], [1.5, [1, 1, 1]]]}], 1.5)
toggle_clip("PouringOil", "PipeCap/Oil", True)
# The study book: "Off" opens it, "On" shows the funny page in it, "BookClose" shuts it and leaves
# the closed evil book to carry back to the rack.
clip("BookOpen", [{"path": "Model", "property": "active", "keys": [[0, False]]},
                  {"path": "Open", "property": "active", "keys": [[0, True]]}], 0.3)
toggle_clip("BookFunnyPage", "Open/FunnyPage", True)
clip("BookShut", [{"path": "Open", "property": "active", "keys": [[0, False]]},
                  {"path": "Model", "property": "active", "keys": [[0, True]]},
                  {"path": "EvilBook", "property": "active", "keys": [[0.3, True]]}], 0.4)
CONTROLLERS["house/fixtures/Book"] = trigger_controller({"Off": "BookOpen", "On": "BookFunnyPage", "BookClose": "BookShut"})


def animator(controller):
    return {"type": "Animator", "controller": controller}

clip("LiftBellGlow", [{"path": "Light", "property": "active", "keys": [[0, True], [0.5, False], [1.0, True]]}])
slide_clip("UnlockBlue", "", (0, 0, 0), (0, -0.4, 0), 0.5)


# ---------------------------------------------------------------- interactive fixtures

def interactable(kind, **fields):
    return comp("InteractableObjects", animationObject=kind, **fields)


def portal():
    return comp("OcclusionPortal", open=False)


def player():
    return {"type": "ClipPlayer", "library": CLIP_LIBRARY, "playAutomatically": False}


HANDLE = "#d4a017"     # brass: every operable thing has a visible handle or button in this colour
LIGHT_ON = "#ffe9a8"


def part(size, color, pos=(0, 0, 0), shape="Box", emissive=None, name="Part", children=()):
    return obj(name, pos, None, None, [], [obj("Model", None, None, size, [render(color, shape, emissive)])]
               + list(children))


def fixture(name, kind, pos, size, color, ry=0.0, model_shape="Box", extra=(), children=(), state_child=None,
            tag=None, light=False, collider=True):
    """An operable object: named after the state it starts in, with its clip player and a brass marker."""
    kids = [part(size, color, shape=model_shape, children=[
        obj("Marker", (0, size[1] / 2 + 0.03, 0), None, (0.08, 0.04, 0.08), [render(HANDLE, emissive="#3a2a00")])])]
    if light:
        kids.append(obj("Light", (0, size[1] / 2 + 0.1, 0), components=[
            render(LIGHT_ON, "Sphere", emissive=LIGHT_ON)], scale=(0.12, 0.12, 0.12), active=False))
    kids += list(children)
    comps = [player(), interactable(kind)] + list(extra)
    if collider:
        comps.append({"type": "BoxCollider", "size": list(size)})
    return obj(name, pos, (0, ry, 0), None, comps, kids, tag=tag)


def lock_models():
    """The four lock models a door may show (child 0 blue, 1 red, 2 green, 3 tools), hidden."""
    colors = ["#2060d0", "#d02020", "#20a040", "#606060"]
    return [obj("Lock", (0.0, 1.0, 0.0), None, None, [player()],
                [obj("Model", None, None, (0.14, 0.18, 0.26), [render(c, emissive="#101010")])], active=False)
            for c in colors]


def single_door(key, x, z, y, state="SingleDoor_OpenInside", ry=0.0, color="#8a5a35", lockable=False):
    """A door 1 m wide centred on (x, z), hinged at its left edge (seen from its front); the leaf,
    named after the state it starts in, swings with the hinge."""
    w = DOOR[0]
    dx, _, dz = rot_y((w / 2, 0, 0), ry)
    hinge_x, z = x - dx, z - dz
    leaf = obj(state, (w / 2, DOOR[2] / 2, 0), None, None, [{"type": "BoxCollider", "size": [w, DOOR[2], 0.06]}], [
        obj("Panel", None, None, (w, DOOR[2], 0.06), [render(color)]),
        obj("Handle", (w / 2 - 0.12, -0.05, 0.06), None, (0.12, 0.05, 0.06), [render(HANDLE, emissive="#3a2a00")]),
        obj("HandleBack", (w / 2 - 0.12, -0.05, -0.06), None, (0.12, 0.05, 0.06), [render(HANDLE, emissive="#3a2a00")])])
    kids = (lock_models() if lockable else []) + [obj("Hinge", (0, 0, 0), None, None, [], [leaf])]
    return obj(key, (hinge_x, y, z), (0, ry, 0), None, [player(), interactable("SingleDoor"), portal()], kids)


def double_door(key, cx, z, y, state, width=2.0, color="#6b4a2e", height=DOOR[2]):
    half = width / 2
    leaves = []
    for side, sign in (("HingeLeft", -1), ("HingeRight", 1)):
        leaf = obj(state, (-sign * half / 2, height / 2, 0), None, None,
                   [{"type": "BoxCollider", "size": [half, height, 0.08]}],
                   [obj("Panel", None, None, (half, height, 0.08), [render(color)]),
                    obj("Handle", (-sign * (half / 2 - 0.1), -0.05, 0.07), None, (0.06, 0.2, 0.05),
                        [render(HANDLE, emissive="#3a2a00")])])
        leaves.append(obj(side, (sign * half, 0, 0), None, None, [], [leaf]))
    return obj(key, (cx, y, z), None, None, [player(), interactable("DoubleDoor"), portal()], leaves)


def drawer(n, pos, ry=0.0):
    """A chest with one sliding drawer, named after its first state."""
    front = obj("Slide", (0, 0, 0), None, None, [], [
        obj(f"DrawerOpen{n}", (0, 0, 0.2), None, None, [{"type": "BoxCollider", "size": [0.55, 0.22, 0.42]}], [
            obj("Box", None, None, (0.55, 0.22, 0.42), [render("#a07850")]),
            obj("Knob", (0, 0, 0.22), None, (0.1, 0.04, 0.03), [render(HANDLE, emissive="#3a2a00")])])])
    return obj(f"Drawers{n}", pos, (0, ry, 0), None, [player(), interactable("Drawer")], [front])


def light(name, pos, color="#ffe2b0", intensity=1.4, rng=9.0):
    # Rooms are lit for readability, not glare: pale walls wash out under a full-strength lamp.
    return obj(name, pos, components=[{"type": "Light", "lightType": "Point", "color": color,
                                       "intensity": round(intensity * 0.55, 3), "range": rng}])


def mission_marker(levels):
    return comp("MissionObjects", isLevels=levels)


def target(name, pos, size, color, levels, ry=0.0, children=(), extra=(), shape="Box", tag=None):
    """A shared mission fixture: tagged a target in its levels by its marker."""
    return obj(name, pos, (0, ry, 0), None,
               [{"type": "BoxCollider", "size": list(size)}, mission_marker(levels)] + list(extra),
               [obj("Model", None, None, size, [render(color, shape)])] + list(children), tag=tag)


def furniture(room, name, centre, size, color, shape="Box", collide=True, ry=0.0):
    static(room, name, centre, size, color, "furniture" if collide else None, ry=ry, shape=shape)


def darker(color, share=0.3):
    c = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(v * (1 - share)):02x}" for v in c)


def table(room, name, centre, size, color, top=0.05, leg=0.07, shelf=False):
    """A table, desk or bench: it collides as its whole box (as the navmesh knows it), and reads as a
    top on four legs, with a shelf between them for a bench."""
    group("furniture").add(centre, size)
    cx, cy, cz = centre
    sx, sy, sz = size
    static(room, f"{name}Top", (cx, cy + sy / 2 - top / 2, cz), (sx, top, sz), color, None)
    for i, (ux, uz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        static(room, f"{name}Leg{i}", (cx + ux * (sx / 2 - leg), cy - top / 2, cz + uz * (sz / 2 - leg)),
               (leg, sy - top, leg), darker(color), None)
    if shelf:
        static(room, f"{name}Shelf", (cx, cy - sy / 2 + 0.15, cz), (sx - 2 * leg, 0.04, sz - 2 * leg), darker(color, 0.15),
               None)


def chair(room, name, centre, size, color, back_z):
    """A chair whose back stands on the side toward back_z (+1 or -1); collides as its box."""
    group("furniture").add(centre, size)
    cx, cy, cz = centre
    sx, sy, sz = size
    floor = cy - sy / 2
    seat, leg = 0.46, 0.05
    static(room, f"{name}Seat", (cx, floor + seat - 0.025, cz), (sx, 0.05, sz), color, None)
    for i, (ux, uz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        static(room, f"{name}Leg{i}", (cx + ux * (sx / 2 - leg), floor + (seat - 0.05) / 2, cz + uz * (sz / 2 - leg)),
               (leg, seat - 0.05, leg), darker(color), None)
    static(room, f"{name}Back", (cx, floor + (seat + sy) / 2, cz + back_z * (sz / 2 - 0.03)), (sx, sy - seat, 0.05),
           color, None)


# ---------------------------------------------------------------- the house

X0, X1 = -110.0, -86.0   # west, east outer walls
Z0, Z1 = -248.0, -232.0  # back, front outer walls
HALL_W, HALL_E = -101.0, -93.0
MID_Z = -240.0

objects = []
fixtures = {}   # group name -> list of objects
def add(groupname, o):
    fixtures.setdefault(groupname, []).append(o)
    return o


# Outside: grass garden in front, concrete path from the gate to the front door, the yard around.
outdoor = "Outside"
floor_box(outdoor, "Yard", -130, -66, -268, -248, GROUND_Y, "#6f8f4e", "outdoor")
floor_box(outdoor, "YardWest", -130, X0, -248, -232, GROUND_Y, "#6f8f4e", "outdoor")
floor_box(outdoor, "YardEast", X1, -66, -248, -232, GROUND_Y, "#6f8f4e", "outdoor")
# The garden has a 2 x 2 m shaft under the fountain at (-104, -222).
HATCH = (-104.0, -222.0)
floor_box(outdoor, "GardenWest", -130, -105, -232, -200, GROUND_Y, "#5f9a45", "grass")
floor_box(outdoor, "GardenNorth", -105, -103, -221, -200, GROUND_Y, "#5f9a45", "grass")
floor_box(outdoor, "GardenSouth", -105, -103, -232, -223, GROUND_Y, "#5f9a45", "grass")
floor_box(outdoor, "GardenMiddle", -103, -98.6, -232, -200, GROUND_Y, "#5f9a45", "grass")
floor_box(outdoor, "GardenEast", -95.4, -66, -232, -200, GROUND_Y, "#5f9a45", "grass")
floor_box(outdoor, "Path", -98.6, -95.4, -232, -200, GROUND_Y, "#b9b4aa", "path")
floor_box(outdoor, "Driveway", -93, -86, -232, -200, GROUND_Y + 0.01, "#a8a39a", "path")
floor_box(outdoor, "Street", -130, -66, -200, -190, GROUND_Y, "#55575a", "outdoor")
for name, x0, x1 in [("FenceWest", -130, -98.5), ("FenceEast", -95.5, -93.2), ("FenceFar", -85.8, -66)]:
    static(outdoor, name, ((x0 + x1) / 2, GROUND_Y + 0.6, -200), (x1 - x0, 1.2, 0.15), "#e8e2d0")
static(outdoor, "FenceSideWest", (-130, GROUND_Y + 0.6, -234), (0.15, 1.2, 68), "#e8e2d0")
static(outdoor, "FenceSideEast", (-66, GROUND_Y + 0.6, -234), (0.15, 1.2, 68), "#e8e2d0")
static(outdoor, "FenceBack", (-98, GROUND_Y + 0.6, -268), (64, 1.2, 0.15), "#e8e2d0")
# The property is closed on every side to a walker that jumps: the fences are low to look at, so
# unseen walls stand just outside them, and behind the street where the player starts.
BOUNDARY_HEIGHT = 8.0
for x0, x1, z0, z1 in [(-131.0, -130.3, -269.0, -189.0), (-65.7, -65.0, -269.0, -189.0),
                       (-131.0, -65.0, -269.0, -268.3), (-131.0, -65.0, -189.7, -189.0)]:
    group("boundary").add(((x0 + x1) / 2, GROUND_Y - 1 + BOUNDARY_HEIGHT / 2, (z0 + z1) / 2),
                       (x1 - x0, BOUNDARY_HEIGHT, z1 - z0), 0, 0)
# What the eye meets at those walls: a tall hedge round the garden and the yard, a brick wall
# across the far side of the street (drawn in the unseen walls' place: nothing new collides).
HEDGE_HEIGHT = 2.6
for name, x0, x1, z0, z1 in [("BoundaryHedgeWest", -131.0, -130.3, -269.0, -189.0),
                             ("BoundaryHedgeEast", -65.7, -65.0, -269.0, -189.0),
                             ("BoundaryHedgeBack", -131.0, -65.0, -269.0, -268.3)]:
    static(outdoor, name, ((x0 + x1) / 2, GROUND_Y + HEDGE_HEIGHT / 2, (z0 + z1) / 2), (x1 - x0, HEDGE_HEIGHT, z1 - z0),
           "#3b6e30", None)
static(outdoor, "StreetWall", (-98.0, GROUND_Y + 1.2, -189.35), (65.3, 2.4, 0.7), "#b0705a", None)
static(outdoor, "StreetWallCoping", (-98.0, GROUND_Y + 2.45, -189.35), (65.5, 0.1, 0.8), "#9a958c", None)
static(outdoor, "GatePostWest", (-98.6, GROUND_Y + 0.8, -200), (0.3, 1.6, 0.3), "#9a958c")
static(outdoor, "GatePostEast", (-95.4, GROUND_Y + 0.8, -200), (0.3, 1.6, 0.3), "#9a958c")
add("Outside", double_door("MainGateDoor", -97.0, -200, GROUND_Y, "DoubleDoor_OpenOutside", 2.9, "#3d3d40", 1.4))
for i, (x, z) in enumerate([(-120, -210), (-112, -228), (-80, -212), (-74, -226), (-124, -256), (-72, -258)]):
    furniture(outdoor, f"Tree{i}Trunk", (x, GROUND_Y + 1.2, z), (0.35, 2.4, 0.35), "#6b4a2e", "Cylinder")
    furniture(outdoor, f"Tree{i}Crown", (x, GROUND_Y + 3.2, z), (2.6, 2.6, 2.6), "#3f7a35", "Sphere", False)
for i, (x, z) in enumerate([(-108, -206), (-88.5, -228), (-118, -236)]):
    furniture(outdoor, f"Hedge{i}", (x, GROUND_Y + 0.45, z), (3.0, 0.9, 0.9), "#3b6e30")
table(outdoor, "GardenBench", (-110, GROUND_Y + 0.25, -214), (1.6, 0.5, 0.5), "#7b5a3c", top=0.06)

# The fountain over the basement shaft; opening it slides the basin aside.
# The basin's collider is its hatch door: the player looks at it to learn to open doors.
fountain_basin = obj("Fountain", (0, 0, 0), None, None, [], [
    obj("BasementDoor", (0, 0.35, 0), None, None, [{"type": "BoxCollider", "size": [2.6, 0.7, 2.6]}]),
    obj("Basin", (0, 0.35, 0), None, (2.6, 0.35, 2.6), [render("#b6b9bf", "Cylinder")]),
    obj("Water", (0, 0.71, 0), None, (2.3, 0.02, 2.3), [render("#4aa0d8", "Cylinder", emissive="#0a2030")]),
    obj("Spout", (0, 1.1, 0), None, (0.3, 0.5, 0.3), [render("#9ea2a8", "Cylinder")]),
    obj("Marker", (0, 1.65, 0), None, (0.15, 0.15, 0.15), [render(HANDLE, "Sphere", emissive="#3a2a00")])])
add("Outside", obj("OpenBasement", (HATCH[0], GROUND_Y, HATCH[1]), None, None,
                   [player(), interactable("Basement", currentAnimationState="OpenBasement")], [fountain_basin]))

# Ground floor.
gf = "GroundFloor"
for name, x0, x1, z0, z1, color in [
        ("HallFloor", HALL_W, HALL_E, Z0, Z1, "#8a7860"),
        ("LivingFloor", X0, HALL_W, MID_Z, Z1, "#9c7a55"),
        ("KitchenFloor", X0, HALL_W, Z0, MID_Z, "#8f9a8a"),
        ("BathFloor", HALL_E, X1, Z0, -242.5, "#9fc0c8"),
        ("UtilityFloor", HALL_E, X1, -242.5, -238.5, "#8e8e86"),
        ("GarageFloor", HALL_E, X1, -238.5, Z1, "#77736c")]:
    floor_box(gf, name, x0, x1, z0, z1, GROUND_Y, color)
# Outer walls.
wall_x(gf, "FrontWallW", X0, HALL_E, Z1, GROUND_Y, "#cbbfa6",
       [window_at(-107.5), window_at(-103.5), door_at(-97.0)])
wall_x(gf, "BackWall", X0, X1, Z0, GROUND_Y, "#cbbfa6", [window_at(-106), door_at(-97.0), window_at(-89.5)])
wall_z(gf, "WestWall", Z0, Z1, X0, GROUND_Y, "#cbbfa6", [window_at(-236), window_at(-244)])
wall_z(gf, "EastWall", Z0, Z1, X1, GROUND_Y, "#cbbfa6", [window_at(-245)])
# Inner walls: the hall between the west rooms and the east rooms.
wall_z(gf, "HallWestWall", Z0, Z1, HALL_W, GROUND_Y, "#d8cdb5", [door_at(-236.0), door_at(-244.0)])
wall_z(gf, "HallEastWall", Z0, Z1, HALL_E, GROUND_Y, "#d8cdb5", [door_at(-244.5), door_at(-240.5), door_at(-232.9)])
wall_x(gf, "LivingKitchenWall", X0, HALL_W, MID_Z, GROUND_Y, "#c8b89a", [(-104.5, 1.6, 0.0, 2.2)])
wall_x(gf, "BathUtilityWall", HALL_E, X1, -242.5, GROUND_Y, "#cfe0e4")
wall_x(gf, "UtilityGarageWall", HALL_E, X1, -238.5, GROUND_Y, "#c8c4bc")
# The garage opens onto the driveway.
static(gf, "GarageFront_Head", (-89.5, GROUND_Y + 2.75, Z1), (7.0, 0.5, WALL), "#cbbfa6")
static(gf, "GarageFront_Pier", (-86.2, GROUND_Y + 1.25, Z1), (0.4, 2.5, WALL), "#cbbfa6")
static(gf, "GarageFront_PierW", (-92.8, GROUND_Y + 1.25, Z1), (0.4, 2.5, WALL), "#cbbfa6")
# Porch and the front door with the bell beside it.
floor_box(outdoor, "Porch", -99, -95, -232, -230.6, GROUND_Y + 0.02, "#b0aaa0", "path", 0.32)
add("Doors", single_door("FrontDoor", -97.0, Z1, GROUND_Y, "SingleDoor_OpenInside", lockable=False, color="#7a3b2a"))
add("Doors", single_door("BackDoor", -97.0, Z0, GROUND_Y, "SingleDoor_OpenOutside", ry=180, lockable=True))
add("Outside", fixture("DoorBell", "DoorBell", (-98.3, GROUND_Y + 1.3, Z1 + 0.14), (0.12, 0.16, 0.05), "#f0f0f0"))
# Hall doors.
add("Doors", single_door("LivingDoor", HALL_W, -236.0, GROUND_Y, ry=90, lockable=True))
add("Doors", single_door("KitchenDoor", HALL_W, -244.0, GROUND_Y, ry=90, lockable=True))
add("Doors", single_door("BathDoor", HALL_E, -244.5, GROUND_Y, "SingleDoor_OpenOutside", ry=-90, lockable=True, color="#5f8f9a"))
add("Doors", single_door("UtilityDoor", HALL_E, -240.5, GROUND_Y, "SingleDoor_OpenOutside", ry=-90, lockable=True, color="#707070"))
add("Doors", single_door("GarageDoor", HALL_E, -232.9, GROUND_Y, "SingleDoor_OpenOutside", ry=-90, lockable=True, color="#606a70"))
add("Doors", double_door("KitchenArch", -104.5, MID_Z, GROUND_Y, "DoubleDoor_OpenInside", 1.5, "#8a6a4a"))

# Stairs up: in the hall along its east wall (front to back) and in the living room along its west wall.
RISE = FIRST_Y - GROUND_Y
HALL_STAIRS = (-234.0, -238.7)
BACK_STAIRS = (-240.6, -245.3)
ramp_angle, ramp_centre, ramp_length = stairs(gf, "HallStairs", -94.2, HALL_STAIRS[0], HALL_STAIRS[1], GROUND_Y,
                                              FIRST_Y, 1.2, "#a88b63")
stairs(gf, "BackStairs", -109.2, BACK_STAIRS[0], BACK_STAIRS[1], GROUND_Y, FIRST_Y, 1.2, "#957a56")
# The step the oil goes on: a tread-coloured strip lying on the ramp, a third of the way up.
up = math.radians(ramp_angle)
slip = (ramp_centre[0], ramp_centre[1] - ramp_length / 6 * math.sin(up) + 0.062 * math.cos(up),
        ramp_centre[2] + ramp_length / 6 * math.cos(up) + 0.062 * math.sin(up))
# Its collider lies on the ramp where the feet and the sight ray meet it; what the eye sees is
# the tread under it, lying flat on its step, and the oil spread over that tread.
STEP_RUN = (HALL_STAIRS[0] - HALL_STAIRS[1]) / 14
slip_step = round((HALL_STAIRS[0] - slip[2]) / STEP_RUN - 0.5)
tread = (slip[0], GROUND_Y + RISE / 14 * (slip_step + 1), HALL_STAIRS[0] - STEP_RUN * (slip_step + 0.5))


def on_tread(lift):
    d = (tread[0] - slip[0], tread[1] + lift - slip[1], tread[2] - slip[2])
    return rot_x(d, -ramp_angle)


add("Stairs", obj("SlipperyStair", slip, (ramp_angle, 0, 0), None,
                  [{"type": "BoxCollider", "size": [1.2, 0.02, 0.7]}, mission_marker([3])],
                  [obj("Model", on_tread(0.01), (-ramp_angle, 0, 0), (1.16, 0.02, STEP_RUN - 0.02),
                       [render("#c8aa80")]),
                   obj("Oil", on_tread(0.022), (-ramp_angle, 0, 0), (1.0, 0.004, STEP_RUN - 0.06),
                       [render("#e8c020", emissive="#604800", transparent=True)], active=False)]))
furniture(gf, "HallStairsRail", (-94.85, GROUND_Y + RISE / 2 + 0.5, (HALL_STAIRS[0] + HALL_STAIRS[1]) / 2),
          (0.06, 0.9, 4.7), "#5a3e28", collide=False)

# Elevator: a car in the hall west of which the player steps out, and one in the basement east of it.
SHAFT_X0, SHAFT_X1, SHAFT_Z0, SHAFT_Z1 = -97.6, -95.4, -241.2, -238.8
for name, y in [("ShaftGround", GROUND_Y), ("ShaftBasement", BASEMENT_Y)]:
    static(gf if y == GROUND_Y else "Basement", f"{name}_Back", (-96.5, y + 1.5, SHAFT_Z0), (2.2, 3.0, WALL), "#8d939a")
    static(gf if y == GROUND_Y else "Basement", f"{name}_Front", (-96.5, y + 1.5, SHAFT_Z1), (2.2, 3.0, WALL), "#8d939a")
    static(gf if y == GROUND_Y else "Basement", f"{name}_Roof", (-96.5, y + 3.05, -240.0), (2.2, 0.1, 2.4), "#8d939a")
static(gf, "ShaftGround_East", (SHAFT_X1, GROUND_Y + 1.5, -240.0), (WALL, 3.0, 2.4), "#8d939a")
static("Basement", "ShaftBasement_West", (SHAFT_X0, BASEMENT_Y + 1.5, -240.0), (WALL, 3.0, 2.4), "#8d939a")


def elevator_door(key, x, y, state, kind, extra=(), children=()):
    leaf = obj("Slide", (0, 0, 0), None, None, [], [
        obj(state, (0, 1.05, 0), None, None, [{"type": "BoxCollider", "size": [0.08, 2.1, 1.2]}],
            [obj("Panel", None, None, (0.08, 2.1, 1.2), [render("#c0c6cc", emissive="#101418")])])])
    return obj(key, (x, y, -240.0), None, None, [player(), interactable(kind)] + list(extra), [leaf] + list(children))


# The hall's lift reads as one: a steel frame round its door and the floor display above it.
for name, centre, size in [("LiftFrameLeft", (SHAFT_X0 - 0.05, GROUND_Y + 1.1, -240.66), (0.06, 2.2, 0.12)),
                           ("LiftFrameRight", (SHAFT_X0 - 0.05, GROUND_Y + 1.1, -239.34), (0.06, 2.2, 0.12)),
                           ("LiftFrameTop", (SHAFT_X0 - 0.05, GROUND_Y + 2.2, -240.0), (0.06, 0.12, 1.44))]:
    static(gf, name, centre, size, "#9aa2aa", None)
static(gf, "LiftDisplay", (SHAFT_X0 - 0.05, GROUND_Y + 2.5, -240.0), (0.04, 0.2, 0.5), "#201810", None,
       emissive="#c07010")
add("Elevator", elevator_door("ElevatorGround", SHAFT_X0, GROUND_Y, "ElevatorDoorClose", "Elevator",
                              [comp("BasementManager")]))
add("Elevator", elevator_door("ElevatorBasement", SHAFT_X1, BASEMENT_Y, "ElevatorDoorCloseBasement", "Elevator"))
add("Elevator", obj("ElevatorCarTrigger", (-96.5, BASEMENT_Y + 1.0, -240.0), None, None,
                    [{"type": "BoxCollider", "isTrigger": True, "size": [1.6, 1.8, 2.0]},
                     comp("ElevatorDoorDetection", basementManager="House/Elevator/ElevatorGround")]))
# On the shaft's front wall, out of the hall's walkway beside the lift.
add("Elevator", obj("LockElevator", (-97.3, GROUND_Y + 1.2, -238.67), None, None,
                    [interactable("ElevatorMove"), {"type": "BoxCollider", "size": [0.12, 0.2, 0.06]}],
                    [obj("Model", None, None, (0.12, 0.2, 0.06), [render("#2050c0", emissive="#102060")])]))

# Living room: sofa, TV, piano, fireplace and chimney, coat stand, Christmas tree with its wires.
lv = "LivingRoom"
furniture(lv, "SofaBase", (-106.0, GROUND_Y + 0.22, -233.45), (2.4, 0.44, 0.8), "#7a2e3a")
furniture(lv, "SofaBack", (-106.0, GROUND_Y + 0.5, -232.95), (2.4, 1.0, 0.2), "#6a2632")
for side, x in [("West", -107.3), ("East", -104.7)]:
    static(lv, f"SofaArm{side}", (x, GROUND_Y + 0.32, -233.4), (0.2, 0.64, 0.9), "#6a2632", None)
for i, x in enumerate([-106.75, -105.25]):
    static(lv, f"SofaCushion{i}", (x, GROUND_Y + 0.72, -233.1), (0.65, 0.38, 0.14), "#8e3a48", None, rx=-12)
add("LivingRoom", target("SofaSeat", (-106.0, GROUND_Y + 0.5, -233.5), (1.0, 0.12, 0.7), "#8e3a48", [11], children=[
    obj("HotSlab", (0, 0.085, 0), None, (0.35, 0.05, 0.25), [render("#c03010", emissive="#a02000")], active=False),
    obj("NapkinCover", (0, 0.115, 0), None, (0.45, 0.01, 0.35), [render("#f4f4f4")], active=False)]))
furniture(lv, "TelevisionStand", (-106.0, GROUND_Y + 0.3, -239.4), (1.6, 0.6, 0.45), "#3e3a36")
add("LivingRoom", fixture("TvOn", "TV", (-106.0, GROUND_Y + 1.0, -239.45), (1.3, 0.75, 0.08), "#151515", light=True))
furniture(lv, "PianoBody", (-102.2, GROUND_Y + 0.6, -238.9), (1.5, 1.2, 0.6), "#1c1c1c")
furniture(lv, "PianoKeys", (-102.2, GROUND_Y + 0.78, -238.45), (1.4, 0.05, 0.3), "#f4f4f0", collide=False)
furniture(lv, "PianoStool", (-102.2, GROUND_Y + 0.25, -237.8), (0.6, 0.5, 0.35), "#2a2a2a")
add("LivingRoom", obj("PianoMusic", (-102.2, GROUND_Y + 1.4, -238.9), active=False))
furniture(lv, "Fireplace", (-109.6, GROUND_Y + 0.6, -236.5), (0.6, 1.2, 1.8), "#8c5a44")
furniture(lv, "FireplaceHole", (-109.35, GROUND_Y + 0.45, -236.5), (0.12, 0.6, 1.0), "#201410", collide=False)
add("LivingRoom", target("Chimney", (-109.7, GROUND_Y + 2.1, -236.5), (0.5, 1.8, 0.9), "#7a4a38", [18],
                         extra=[player()], children=[
    # The blast's smoke billows out of the fireplace below into the room.
    obj("Smoke", (0.6, -1.5, 0), None, None, [], [
        obj(f"Puff{i}", (dx, dy, dz), None, (s, s, s), [render("#4a4a50", "Sphere", transparent=True)])
        for i, (dx, dy, dz, s) in enumerate([(0, 0, 0, 0.5), (0.35, 0.35, 0.15, 0.65), (0.7, 0.7, -0.15, 0.8)])],
        active=False)]))
table(lv, "CoffeeTable", (-106.0, GROUND_Y + 0.2, -235.6), (1.2, 0.4, 0.6), "#7b5a3c", shelf=True)
add("LivingRoom", fixture("Checker1MoveForward", "Checker", (-106.0, GROUND_Y + 0.43, -235.6), (0.4, 0.04, 0.4),
                          "#e0e0e0", children=[obj("Board", (0, 0.025, 0), None, (0.36, 0.005, 0.36), [render("#3a2a1a")])]))
furniture(lv, "CoatStand", (-102.0, GROUND_Y + 0.9, -233.0), (0.08, 1.8, 0.08), "#4a3420", "Cylinder")
add("LivingRoom", target("Coat", (-102.0, GROUND_Y + 1.35, -232.85), (0.55, 0.9, 0.25), "#3a5a7a", [10], children=[
    obj("Powder", None, None, None, [], [
        obj(f"Speck{i}", (x, y, -0.13), None, (0.06, 0.06, 0.01), [render("#fff8e0", emissive="#605840")])
        for i, (x, y) in enumerate([(-0.18, 0.3), (0.05, 0.25), (0.2, 0.1), (-0.1, 0.0), (0.12, -0.2), (-0.2, -0.25)])],
        active=False)]))
add("LivingRoom", fixture("Hanger1Move", "Hanger", (-101.8, GROUND_Y + 1.75, -233.1), (0.3, 0.05, 0.05), "#b0b0b0"))
add("LivingRoom", fixture("Hanger2Move", "Hanger", (-102.2, GROUND_Y + 1.75, -233.1), (0.3, 0.05, 0.05), "#8a6a4a"))
# The Christmas tree and its wires (each "Wire_n" under a coloured parent under the tree's animator).
tree_wires = []
for i, (colour, hex_) in enumerate([("Red", "#d02020"), ("Blue", "#2050d0"), ("Green", "#20a040")]):
    # In front of the tree's collider, so that the sight ray reaches each wire.
    tree_wires.append(obj(f"{colour}WireTree", (0.35, 0.3 + 0.25 * i, 0.56), None, None, [], [
        target(f"Wire_{i + 1}", (0, 0, 0), (0.5, 0.04, 0.04), hex_, [15])]))
add("LivingRoom", obj("ChristmasTree", (-108.6, GROUND_Y, -239.0), None, None, [], [
    obj("Trunk", (0, 0.3, 0), None, (0.15, 0.3, 0.15), [render("#5a3a20", "Cylinder")]),
    obj("Crown", (0, 1.2, 0), None, (1.1, 0.9, 1.1), [render("#2f6e3a", "Sphere")]),
    obj("Top", (0, 1.9, 0), None, (0.4, 0.5, 0.4), [render("#2f6e3a", "Sphere")]),
    obj("Star", (0, 2.25, 0), None, (0.15, 0.15, 0.15), [render("#ffd700", "Sphere", emissive="#806000")]),
    obj("TreeWires", (0, 0, 0), None, None, [animator("house/fixtures/TreeWires")], tree_wires)] + []))
group("furniture").add((-108.6, GROUND_Y + 0.9, -239.0), (1.0, 1.8, 1.0))
add("LivingRoom", fixture("LampLightOn", "Lamp", (-109.5, GROUND_Y + 0.8, -233.2), (0.35, 1.6, 0.35), "#d8c8a0",
                          model_shape="Cylinder", light=True))
add("LivingRoom", fixture("FanOn", "Fan", (-106.0, GROUND_Y + 2.85, -236.0), (0.2, 0.3, 0.2), "#dddddd",
                          children=[obj("Spin", (0, -0.15, 0), None, None, [], [
                              obj("Blades", None, None, (1.2, 0.02, 0.15), [render("#f0f0f0")]),
                              obj("Blades2", None, None, (0.15, 0.02, 1.2), [render("#f0f0f0")])]),
                              # Shown while the fan stands still (the level controller's Fan object).
                              obj("FanStill", (0, -0.15, 0), None, (1.2, 0.02, 0.15), [render("#f0f0f0")], active=False)]))
add("LivingRoom", fixture("RadioOn", "Radio", (-102.3, GROUND_Y + 0.9, -235.0), (0.35, 0.2, 0.15), "#5a4030", light=True))
furniture(lv, "SideTable", (-102.3, GROUND_Y + 0.4, -235.0), (0.6, 0.8, 0.5), "#7b5a3c")
furniture(lv, "ShelfLiving", (-101.35, GROUND_Y + 1.0, -238.0), (0.4, 2.0, 1.2), "#6e4e30")
add("LivingRoom", fixture("Books2Move", "RedBooks", (-101.5, GROUND_Y + 1.45, -237.8), (0.2, 0.3, 0.35), "#b03030"))
add("LivingRoom", fixture("Books4Move", "RedBooks", (-101.5, GROUND_Y + 1.05, -238.2), (0.2, 0.3, 0.35), "#b03030"))
add("LivingRoom", fixture("PictureMove", "FramePicture", (-104.0, GROUND_Y + 1.7, -232.2), (0.7, 0.5, 0.04), "#c0a060"))
add("LivingRoom", fixture("VasMove", "Vas", (-109.5, GROUND_Y + 1.35, -235.2), (0.2, 0.35, 0.2), "#3070a0",
                          model_shape="Cylinder"))
add("LivingRoom", fixture("WindowOpenInside", "Window", (-107.5, GROUND_Y + 1.55, Z1), (1.2, 1.3, 0.05), "#a8d0e8",
                          collider=True))
add("LivingRoom", fixture("BigWindowOpenLeft", "BigWindow", (X0, GROUND_Y + 1.55, -236.0), (0.05, 1.3, 1.2),
                          "#a8d0e8"))

# Kitchen: stove with the slab and fire, fridge, coffee machine, microwave, sink, drawers, dining table.
kt = "Kitchen"
# The counter runs from the west wall to the fridge.
furniture(kt, "CounterBack", (-106.025, GROUND_Y + 0.45, -247.55), (7.55, 0.9, 0.7), "#5e7a8a")
furniture(kt, "CounterTop", (-106.025, GROUND_Y + 0.92, -247.55), (7.55, 0.04, 0.72), "#5a5a5a", collide=False)
add("Kitchen", target("StoveOven", (-108.0, GROUND_Y + 0.97, -247.5), (0.8, 0.06, 0.6), "#303030", [11], children=[
    obj("StoneSlab", (0.15, 0.06, 0.12), None, (0.35, 0.05, 0.25), [render("#7a7a7a")], active=False),
    # The hot slab is carried to the sofa; its marker comes back when it is thrown.
    {"name": "StoneSlabRed", "template": "items/StoneSlabRed", "position": [0.15, 0.06, 0.12], "active": False,
     "components": [{"type": "TargetIndicator", "enabled": False, "color": "#ffd21f", "offset": [0, 0.3, 0]}]},
    obj("Fire", (0, 0.03, 0), None, (0.5, 0.02, 0.5), [render("#ff7010", "Cylinder", emissive="#ff5000")], active=False)]))
add("Kitchen", fixture("StoveOn", "Stove", (-108.0, GROUND_Y + 0.7, -247.18), (0.08, 0.08, 0.04), "#222222",
                       light=True))
add("Kitchen", fixture("FridgeOpen", "Fridge", (-101.8, GROUND_Y, -247.4), (0.8, 1.9, 0.7), "#e8eef0",
                       collider=False, children=[obj("Hinge", (-0.4, 0.95, 0.36), None, None, [], [
                           obj("FridgeDoor", (0.4, 0, 0.03), None, None, [{"type": "BoxCollider", "size": [0.8, 1.9, 0.06]}],
                               [obj("Panel", None, None, (0.8, 1.9, 0.06), [render("#f4f8fa")]),
                                obj("Grip", (0.32, 0.1, 0.05), None, (0.04, 0.5, 0.04), [render(HANDLE)])])])]))
group("furniture").add((-101.8, GROUND_Y + 0.95, -247.45), (0.8, 1.9, 0.6))
add("Kitchen", fixture("CoffeeMachineOn", "CoffeeMachine", (-103.4, GROUND_Y + 1.12, -247.6), (0.3, 0.36, 0.3),
                       "#2a2a2a", light=True))
add("Kitchen", fixture("MicrowaveOn", "Microwave", (-104.4, GROUND_Y + 1.1, -247.6), (0.5, 0.32, 0.36), "#c8c8c8",
                       light=True))
add("Kitchen", fixture("MicrowaveOpen", "MicrowaveDoor", (-104.4, GROUND_Y + 1.1, -247.38), (0.35, 0.28, 0.03),
                       "#303840"))
add("Kitchen", fixture("BasinTabOn1", "BasinTab", (-106.2, GROUND_Y + 1.05, -247.75), (0.06, 0.22, 0.06), "#c0c0c0",
                       light=True))
furniture(kt, "Sink", (-106.2, GROUND_Y + 0.93, -247.45), (0.6, 0.03, 0.45), "#9aa0a6", collide=False)
add("Kitchen", fixture("KitchenBulbOn", "SwitchBoard", (-101.15, GROUND_Y + 1.3, -241.0), (0.04, 0.12, 0.08), "#f0f0f0"))
# The pot stands on the stove's back burner, leaving the front one to the slab.
add("Kitchen", fixture("CookerCoverMove", "Cooker", (-108.25, GROUND_Y + 1.1, -247.65), (0.3, 0.2, 0.3), "#8a8a8a",
                       model_shape="Cylinder", collider=True))
for n in range(1, 8):
    add("Kitchen", drawer(n, (-109.0 + (n - 1) * 1.0, GROUND_Y + 0.55, -247.45)))
for k in range(1, 5):
    add("Kitchen", fixture(f"Jar{k}LidMove", "Jar", (-105.0 + 0.25 * k, GROUND_Y + 1.05, -247.75), (0.12, 0.18, 0.12),
                           "#c8e0d0", model_shape="Cylinder"))
add("Kitchen", fixture("MugDrop", "Mug", (-102.6, GROUND_Y + 1.0, -247.6), (0.09, 0.1, 0.09), "#e0e0ff",
                       model_shape="Cylinder"))
table(kt, "DiningTable", (-105.5, GROUND_Y + 0.37, -243.5), (2.2, 0.74, 1.1), "#8a6440")
add("Kitchen", target("TableCloth", (-105.5, GROUND_Y + 0.76, -243.5), (2.0, 0.02, 0.9), "#e8e0f0", [7]))
for i, x in enumerate([-106.5, -104.5]):
    for j, z in enumerate([-242.6, -244.4]):
        chair(kt, f"DiningChair{i}{j}", (x, GROUND_Y + 0.45, z), (0.45, 0.9, 0.45), "#6e4e30", 1 if j == 0 else -1)
# The gift box of the spider prank on the coffee table: the lid swings open on its hinge when cut,
# the body takes the spider once the lid is off, and the taped box can be carried to the table cloth.
add("LivingRoom", obj("GiftBox", (-105.3, GROUND_Y + 0.4, -235.6), None, None,
                      [{"type": "BoxCollider", "center": [0, 0.15, 0], "size": [0.34, 0.32, 0.34], "enabled": False},
                       comp("InteractableObjects", animationObject="DoublePickupObject", finalPosition=[0, 0.02, 0])], [
    obj("GiftBoxPivot", (0, 0.29, 0), None, None,
        [player(), {"type": "BoxCollider", "size": [0.36, 0.05, 0.36]}],
        [obj("Hinge", (0, 0, -0.17), None, None, [], [
            obj("Lid", (0, 0, 0.17), None, (0.36, 0.05, 0.36), [render("#f0d040")]),
            obj("Ribbon", (0, 0.03, 0.17), None, (0.06, 0.01, 0.37), [render("#c02040")])])]),
    obj("GiftBoxBase", (0, 0.135, 0), None, None,
        [{"type": "BoxCollider", "size": [0.32, 0.27, 0.32], "enabled": False}],
        [obj("Model", None, None, (0.34, 0.27, 0.34), [render("#d04080")]),
         obj("RibbonFront", (0, 0, 0.172), None, (0.06, 0.27, 0.005), [render("#f0d040")])])]))
SERUM_IN_CUP = obj("Serum", (0, 0.056, 0), None, (0.085, 0.012, 0.085),
                   [render("#a040d0", "Cylinder", emissive="#500080")], active=False)
add("Kitchen", target("CoffeeCup", (-105.9, GROUND_Y + 0.83, -243.3), (0.09, 0.12, 0.09), "#f4f4f4", [1],
                      shape="Cylinder", children=[obj("Coffee", (0, 0.05, 0), None, (0.08, 0.01, 0.08),
                                                      [render("#3a2010", "Cylinder")]), SERUM_IN_CUP],
                      extra=[{**player(), "enabled": False, "defaultClip": "SerumX_Pour"}]))
add("Kitchen", obj("CoffeeCupDecoy", (-104.9, GROUND_Y + 0.83, -243.7), None, None,
                   [{"type": "BoxCollider", "size": [0.09, 0.12, 0.09]},
                    {**player(), "enabled": False, "defaultClip": "SerumX_Pour"}],
                   [obj("Model", None, None, (0.09, 0.12, 0.09), [render("#f4f4f4", "Cylinder")]), SERUM_IN_CUP],
                   tag="MissionObject_Fail"))
add("Kitchen", obj("SoupBowlParent", (-105.1, GROUND_Y + 0.8, -243.2), None, None, [player()], [
    target("Soup", (0, 0, 0), (0.22, 0.06, 0.22), "#d0a040", [13], shape="Cylinder", children=[
        obj("Cement", (0, 0.032, 0), None, (0.2, 0.01, 0.2), [render("#8a8a86", "Cylinder")], active=False),
        obj("Spoon", (0, 0.08, 0), (0, 0, 20), (0.02, 0.18, 0.02), [render("#d0d0d8")], active=False)])]))
add("Kitchen", fixture("ChairMove", "BrownChair", (-108.5, GROUND_Y + 0.45, -244.5), (0.45, 0.9, 0.45), "#6a3a1a"))
add("Kitchen", fixture("Bin1Move", "Bin", (-101.6, GROUND_Y + 0.3, -244.5), (0.35, 0.6, 0.35), "#5a5a5a",
                       model_shape="Cylinder"))

# Bathroom: bath with its hot tap, water heater, shower tap, basin.
bt = "Bathroom"
furniture(bt, "BathtubShell", (-88.6, GROUND_Y + 0.3, -246.8), (2.4, 0.6, 1.0), "#f4f4f4")
add("Bathroom", obj("BathtubBody", (-88.6, GROUND_Y, -246.8), None, None, [player()], [
    target("Bathtub_WaterPlain", (0, 0.62, 0), (2.2, 0.05, 0.8), "#7ab8e0", [5], children=[
        obj("GameObject", (0, 0.1, 0.6)),
        obj("Ink", (0, 0.03, 0), None, (2.15, 0.01, 0.75), [render("#101018")], active=False),
        obj("Foam", (0, 0.1, 0), None, None, [], [
            obj(f"Bubble{i}", (x, 0, z), None, (0.35, 0.2, 0.3), [render("#f8f8ff", "Sphere")])
            for i, (x, z) in enumerate([(-0.7, 0.1), (-0.2, -0.15), (0.3, 0.12), (0.75, -0.1)])], active=False)])]))
add("Bathroom", fixture("BathtabHot", "ShowerTap", (-87.5, GROUND_Y + 0.85, -247.55), (0.08, 0.1, 0.1), "#d02020"))
add("Bathroom", fixture("BathtabOn", "BathRoom", (-87.8, GROUND_Y + 0.85, -247.55), (0.08, 0.1, 0.1), "#2060d0",
                        light=True))
add("Bathroom", fixture("GeyserHot", "Geyser", (-86.4, GROUND_Y + 1.9, -246.5), (0.4, 0.7, 0.4), "#e8e8e8",
                        model_shape="Cylinder", light=True))
add("Bathroom", fixture("FaucetOn", "Faucet", (-91.0, GROUND_Y + 1.0, -247.65), (0.06, 0.2, 0.06), "#c0c0c0",
                        light=True))
furniture(bt, "BathBasin", (-91.0, GROUND_Y + 0.4, -247.5), (0.6, 0.8, 0.45), "#f0f0f0")
furniture(bt, "Toilet", (-92.3, GROUND_Y + 0.25, -247.4), (0.45, 0.5, 0.6), "#f0f0f0")

# Utility corner: main valve, circuit breaker and the electric-trap switch.
ut = "Utility"
add("Utility", obj("MainValve", (-86.3, GROUND_Y + 1.0, -240.5), None, None, [player()], [
    obj("Pipe", (0, 0, 0), None, (0.1, 2.0, 0.1), [render("#8a5a30", "Cylinder")]),
    target("Valve", (-0.1, 0, 0), (0.05, 0.3, 0.3), "#c02020", [8], shape="Cylinder", children=[
        obj("Spoke", (-0.03, 0, 0), None, (0.02, 0.3, 0.04), [render("#f0f0f0")])])]))
add("Utility", fixture("CircuitOff", "Circuit", (-86.2, GROUND_Y + 1.5, -239.2), (0.08, 0.6, 0.45), "#606870",
                       light=True, extra=[mission_marker([18])]))
add("Utility", obj("Circuit", (-86.2, GROUND_Y + 1.5, -241.8), None, None,
                   [{"type": "BoxCollider", "size": [0.08, 0.4, 0.3]}],
                   [obj("Model", None, None, (0.08, 0.4, 0.3), [render("#506070")])]))
add("Utility", fixture("CircuitOffEnv", "CircuitEnv", (-89.0, GROUND_Y + 1.4, -238.7), (0.3, 0.4, 0.06), "#2a2a30",
                       light=True))
furniture(ut, "WashingMachine", (-91.8, GROUND_Y + 0.45, -241.9), (0.65, 0.9, 0.65), "#e8e8e8")
add("Utility", obj("switch", (-92.8, GROUND_Y + 1.3, -241.5), None, None,
                   [interactable("Switch"), {"type": "BoxCollider", "size": [0.04, 0.12, 0.08]}],
                   [obj("Model", None, None, (0.04, 0.12, 0.08), [render("#f0f0f0")])]))

# Garage: the car with its bonnet, engine wires and pipe cap, the engine sound, tool shelves.
ga = "Garage"
# The body rides on its wheels; it collides down to the floor.
furniture(ga, "CarBody", (-89.5, GROUND_Y + 0.55, -235.6), (1.8, 0.8, 4.0), "#b02a2a", collide=False)
group("furniture").add((-89.5, GROUND_Y + 0.475, -235.6), (1.8, 0.95, 4.0))
furniture(ga, "CarCabin", (-89.5, GROUND_Y + 1.2, -235.3), (1.6, 0.55, 2.0), "#8090a0")
for i, (x, z) in enumerate([(-90.4, -234.3), (-88.6, -234.3), (-90.4, -237.0), (-88.6, -237.0)]):
    furniture(ga, f"CarWheel{i}", (x, GROUND_Y + 0.3, z), (0.22, 0.6, 0.6), "#1a1a1a", collide=False)
car_wires = []
for i, (colour, hex_) in enumerate([("Red", "#d02020"), ("Blue", "#2050d0"), ("Green", "#20a040")]):
    car_wires.append(obj(f"{colour}WireCar", (-0.4 + 0.4 * i, 0.05, 0.2), None, None, [], [
        target(f"Wire_{i + 1}", (0, 0, 0), (0.04, 0.04, 0.5), hex_, [19])]))
add("Garage", obj("Car", (-89.5, GROUND_Y + 0.95, -233.9), None, None,
                  [{"type": "BoxCollider", "size": [1.8, 0.1, 1.2]}, player()], [
    fixture("BonnetOpening", "Bonnet", (0, 0.02, -0.1), (1.7, 0.04, 0.05), "#a02424", collider=False, children=[
        obj("Hinge", (0, 0, -0.5), None, None, [], [obj("Bonnet", (0, 0, 0.55), None, None,
                                                        [{"type": "BoxCollider", "size": [1.7, 0.05, 1.1]}],
                                                        [obj("Panel", None, None, (1.7, 0.05, 1.1), [render("#b83030")])])])]),
    # The wires and the cap stand out in front of the car's body, where a child can reach them.
    obj("EngineWires", (0, -0.15, 0.3), None, None, [animator("house/fixtures/EngineWires")], car_wires),
    target("PipeCap", (0.6, -0.1, 0.4), (0.12, 0.08, 0.12), "#404040", [19], shape="Cylinder", children=[
        obj("Oil", (0, 0.045, 0), None, (0.2, 0.01, 0.2), [render("#c08020", "Cylinder", emissive="#402000")],
            active=False)])]))
add("Garage", obj("CarEngineSoundOn", (-89.5, GROUND_Y + 0.8, -233.9), active=False))
furniture(ga, "ToolShelf", (-86.4, GROUND_Y + 1.0, -236.0), (0.5, 2.0, 2.4), "#6a6a70")
table(ga, "Workbench", (-92.4, GROUND_Y + 0.45, -236.5), (0.8, 0.9, 1.8), "#8a6a4a", top=0.06, shelf=True)
# A bench saw: its arm sweeps the blade round through a melon on a stand, which it cuts in two.
SAW_X, SAW_Y, SAW_Z = -92.4, GROUND_Y + 1.45, -236.9
add("Garage", obj("BenchSaw", (SAW_X, SAW_Y, SAW_Z), None, None, [], [
    obj("Hub", None, None, (0.12, 0.12, 0.12), [render("#404048", "Sphere")]),
    obj("Arm", None, None, None, [comp("RotateObject", rotationSpeed=60, rotationAxis=[1, 0, 0])], [
        obj("Bar", (0, -0.2, 0), None, (0.04, 0.4, 0.04), [render("#707078")]),
        obj("Blade", (0, -0.42, 0), None, None,
            [{"type": "BoxCollider", "isTrigger": True, "size": [0.02, 0.12, 0.3]},
             {"type": "Rigidbody", "isKinematic": True},
             comp("SlicerObject", _tip="House/Garage/BenchSaw/Arm/Blade/Tip",
                  _base="House/Garage/BenchSaw/Arm/Blade/Base", _meshParent="House/Garage/BenchSaw/Trail",
                  _trailFrameLength=6, _forceAppliedToCut=2)],
            [obj("Disc", None, (0, 0, 90), (0.3, 0.01, 0.3), [render("#d8d8e0", "Cylinder", emissive="#202028")]),
             obj("Tip", (0, -0.06, 0)), obj("Base", (0, 0.06, 0))])]),
    obj("Trail", None, None, None, [{"type": "MeshRenderer", "shape": "Mesh",
                                     "material": {"color": "#c0e0ff", "transparent": True}}]) if PROPS_COMPONENTS else None,
    obj("Post", (0.12, -0.275, 0), None, (0.06, 0.55, 0.06), [render("#404048")]),
]))
add("Garage", obj("Melon", (SAW_X, GROUND_Y + 1.0, SAW_Z), None, (0.22, 0.2, 0.22),
                  [render("#3a9a3a", "Sphere"), {"type": "BoxCollider"}]))

# First floor.
ff = "FirstFloor"
HOLE = (-94.8, -93.1, HALL_STAIRS[1] - 0.1, Z1)   # stair wells (x0, x1, z0, z1)
BACK_HOLE = (X0, -108.5, BACK_STAIRS[1] - 0.1, MID_Z)
for name, x0, x1, z0, z1, color in [
        ("LabFloor", -108.5, HALL_W, Z0, MID_Z, "#7d8f98"),
        ("LabFloorWest", X0, -108.5, Z0, BACK_HOLE[2], "#7d8f98"),
        ("ControlFloor", X0, HALL_W, MID_Z, Z1, "#5a6470"),
        ("UpperHallFloor", HALL_W, HOLE[0], Z0, Z1, "#a89878"),
        ("UpperHallFloorEast", HOLE[0], HALL_E, Z0, HOLE[2], "#a89878"),
        ("StudyFloor", HALL_E, X1, Z0, MID_Z, "#8a6a50"),
        ("BedroomFloor", HALL_E, X1, MID_Z, Z1, "#b09aa8")]:
    floor_box(ff, name, x0, x1, z0, z1, FIRST_Y, color, "indoor1")
wall_x(ff, "FrontWall1", X0, X1, Z1, FIRST_Y, "#cbbfa6", [window_at(-106), window_at(-97), window_at(-89.5)])
wall_x(ff, "BackWall1", X0, X1, Z0, FIRST_Y, "#cbbfa6", [window_at(-106), window_at(-97), window_at(-89.5)])
wall_z(ff, "WestWall1", Z0, Z1, X0, FIRST_Y, "#cbbfa6", [window_at(-244)])
wall_z(ff, "EastWall1", Z0, Z1, X1, FIRST_Y, "#cbbfa6", [window_at(-236)])
wall_z(ff, "UpperHallWestWall", Z0, Z1, HALL_W, FIRST_Y, "#d0c8b8", [door_at(-244.0), door_at(-237.0)])
wall_z(ff, "UpperHallEastWall", Z0, Z1, HALL_E, FIRST_Y, "#d0c8b8", [door_at(-244.0), door_at(-239.45)])
wall_x(ff, "LabControlWall", X0, HALL_W, MID_Z, FIRST_Y, "#c8d0d4", [door_at(-104.0)])
wall_x(ff, "StudyBedroomWall", HALL_E, X1, MID_Z, FIRST_Y, "#d8c8c0")
static(ff, "StairWellRail", (-94.85, FIRST_Y + 0.5, (HOLE[2] + Z1) / 2 + 0.6), (0.06, 1.0, Z1 - HOLE[2] - 1.2),
       "#5a3e28")
static(ff, "BackWellRail", (-108.45, FIRST_Y + 0.5, (BACK_HOLE[2] + MID_Z) / 2 - 0.6),
       (0.06, 1.0, MID_Z - BACK_HOLE[2] - 1.2), "#5a3e28")
# The band between the storeys, where the ground floor's walls end under the first floor's slab:
# without it the facade shows a slit along the house.
for name, centre, size in [("BeltFront", (-98.0, Z1), (X1 - X0 + WALL, WALL)), ("BeltBack", (-98.0, Z0), (X1 - X0 + WALL, WALL)),
                           ("BeltWest", (X0, -240.0), (WALL, Z1 - Z0)), ("BeltEast", (X1, -240.0), (WALL, Z1 - Z0))]:
    static(ff, name, (centre[0], (GROUND_Y + STOREY + FIRST_Y) / 2, centre[1]),
           (size[0], FIRST_Y - GROUND_Y - STOREY, size[1]), "#b8ab92", None)
# Roof.
static("Roof", "RoofDeck", (-98.0, FIRST_Y + STOREY + 0.15, -240.0), (X1 - X0 + 0.6, SLAB, Z1 - Z0 + 0.6), "#7a4a3a")
static("Roof", "RoofRidge", (-98.0, FIRST_Y + STOREY + 0.8, -240.0), (X1 - X0 + 0.6, 1.0, 8.0), "#8a5040",
       rx=0)
# The pitched roof the garden sees, over the flat deck that collides: two tiled slopes meeting at a
# ridge along the house, and stepped gables in the end walls' plane.
EAVE_Y = FIRST_Y + STOREY + 0.3
HALF_SPAN = (Z1 - Z0) / 2 + 0.6
PITCH = 30.0
ROOF_RISE = HALF_SPAN * math.tan(math.radians(PITCH))
slope = HALF_SPAN / math.cos(math.radians(PITCH))
for name, sign in [("RoofSlopeFront", 1), ("RoofSlopeBack", -1)]:
    static("Roof", name, (-98.0, EAVE_Y + ROOF_RISE / 2 + 0.08, -240.0 + sign * HALF_SPAN / 2),
           (X1 - X0 + 0.8, 0.15, slope), "#8e3b2c", None, rx=sign * PITCH)
static("Roof", "RoofRidgeCap", (-98.0, EAVE_Y + ROOF_RISE + 0.1, -240.0), (X1 - X0 + 0.8, 0.16, 0.3), "#5a2a20", None)
GABLE_STEPS = 6
for x, side in [(X0, "West"), (X1, "East")]:
    for i in range(GABLE_STEPS):
        h = ROOF_RISE / GABLE_STEPS
        half = HALF_SPAN * (1 - (i + 1) / GABLE_STEPS) + h / math.tan(math.radians(PITCH)) * 0.5
        static("Roof", f"Gable{side}{i}", (x, EAVE_Y + h * (i + 0.5), -240.0), (WALL, h, 2 * half), "#cbbfa6", None)
# The sky: a dome seen from inside (its mirrored scale turns its faces inward), unlit, its colour all
# from its texture, within the cameras' 200 m reach from anywhere on the property.
visual_groups.setdefault("Sky", []).append(obj("SkyDome", (-98.0, GROUND_Y - 20.0, -229.0), None, (-280, 280, 280), [
    {"type": "MeshRenderer", "shape": "Sphere",
     "material": {"color": "#000000", "emissive": "#ffffff", "texture": "surfaces/Sky.png"}}]))
# Ceiling of the ground floor (the first floor's slab seen from below is the floor boxes themselves).

add("Doors", single_door("LabDoor", HALL_W, -244.0, FIRST_Y, ry=90, lockable=True, color="#506878"))
add("Doors", single_door("ControlDoor", HALL_W, -237.0, FIRST_Y, ry=90, lockable=True, color="#3a4450"))
add("Doors", single_door("StudyDoor", HALL_E, -244.0, FIRST_Y, "SingleDoor_OpenOutside", ry=-90, lockable=True))
add("Doors", single_door("BedroomDoor", HALL_E, -239.45, FIRST_Y, "SingleDoor_OpenOutside", ry=-90, lockable=True,
                         color="#9a6a8a"))
add("Doors", single_door("LabControlDoor", -104.0, MID_Z, FIRST_Y, lockable=True, color="#506878"))
add("Doors", obj("ControlDoorCard", (-101.25, FIRST_Y + 1.2, -238.3), None, None, [], [
    obj("Model", None, None, (0.04, 0.15, 0.1), [render("#d02020", emissive="#600000")])]))
add("Doors", obj("ControlDoorOn", (-101.25, FIRST_Y + 1.2, -238.3), None, None, [], [
    obj("Model", None, None, (0.04, 0.15, 0.1), [render("#20d040", emissive="#006010")])], active=False))

# Lab: card reader, robot, formula board, beaker, noise machine, glass spheres, jars, electric traps.
lb = "Lab"
table(lb, "LabBench", (-105.5, FIRST_Y + 0.45, -246.9), (6.0, 0.9, 1.0), "#9aa8b0", top=0.06, shelf=True)
table(lb, "LabBench2", (-106.0, FIRST_Y + 0.45, -241.0), (2.4, 0.9, 0.8), "#9aa8b0", top=0.06, shelf=True)
add("Lab", obj("BiometricMachine", (-101.3, FIRST_Y + 1.2, -245.5), None, None, [player()], [
    obj("Body", None, None, (0.12, 0.35, 0.25), [render("#303438")]),
    target("CardSlot", (0.07, 0, 0), (0.03, 0.12, 0.18), "#2060d0", [4, 6, 12, 16, 17], extra=[]),
    obj("ScanLight", (0.07, 0.14, 0), None, (0.03, 0.03, 0.18), [render("#20ff60", emissive="#10c040")], active=False),
    obj("DenyLight", (0.07, 0.14, 0), None, (0.03, 0.03, 0.18), [render("#ff2020", emissive="#c01010")], active=False)]))
add("Lab", obj("RobotBody", (-103.0, FIRST_Y, -242.5), None, None, [player()], [
    target("Robot", (0, 0.8, 0), (0.7, 1.6, 0.5), "#8a9aa8", [4], children=[
        obj("Head", (0, 1.0, 0), None, (0.45, 0.35, 0.4), [render("#a0b0c0")]),
        obj("Eye", (0, 1.05, 0.21), None, (0.3, 0.06, 0.02), [render("#ff3030", emissive="#c00000")]),
        obj("Hatch", (0, 0.1, 0.26), None, None, [], [
            obj("Opening", None, None, (0.3, 0.3, 0.02), [render("#202020")]),
            obj("Chip", (0, 0, 0.015), None, (0.12, 0.1, 0.01), [render("#20c040", emissive="#008020")],
                active=False)], active=False)])]))
add("Lab", obj("BoardFormula", (-105.0, FIRST_Y + 1.6, -247.85), None, None,
               [{"type": "BoxCollider", "size": [2.0, 1.1, 0.06]}],
               [obj("Board", None, None, (2.0, 1.1, 0.06), [render("#1f3a2a")]),
                obj("Chalk", (0, 0, 0.035), None, (1.6, 0.6, 0.005), [render("#e8e8e8", emissive="#404040")])]))
add("Lab", fixture("DrawingBoardTurnOn", "DrawingBoard", (-103.7, FIRST_Y + 1.1, -247.85), (0.15, 0.1, 0.04),
                   "#404040", light=True))
beaker_children = [obj(n, (0, 0.05, 0), None, (0.18, 0.16, 0.18), [render(c, "Cylinder", emissive=e)], active=False)
                   for n, c, e in [("RedBeaker", "#d02020", "#500000"), ("GreenBeaker", "#20c040", "#005010"),
                                   ("SerumX", "#a040d0", "#300050"), ("WaterBottle", "#70b0ff", "#002040"),
                                   ("H2SO4", "#e0e040", "#404000"), ("Oil", "#c08020", "#302000")]]
beaker_children.append(obj("Bubbles", (0, 0.16, 0), None, None, [], [
    obj(f"Bubble{i}", (x, 0, z), None, (0.05, 0.05, 0.05), [render("#e0fff0", "Sphere", emissive="#204030")])
    for i, (x, z) in enumerate([(-0.05, 0.02), (0.04, -0.03), (0.0, 0.05)])], active=False))
add("Lab", target("Beaker", (-106.5, FIRST_Y + 1.05, -246.8), (0.22, 0.25, 0.22), "#c8e8f0", [9, 17],
                  shape="Cylinder", children=beaker_children, extra=[animator("house/fixtures/Beaker")]))
noise_wires = []
for i, (colour, hex_) in enumerate([("Red", "#d02020"), ("Blue", "#2050d0"), ("Green", "#20a040")]):
    # Well out of the machine's front, so that the sight ray reaches each wire from its side too.
    noise_wires.append(obj(f"{colour}WireNoise", (-0.3 + 0.3 * i, 0.45, 0.6), None, None, [], [
        target(f"Wire_{i + 1}", (0, 0, 0), (0.04, 0.3, 0.04), hex_, [2])]))
add("Lab", obj("NoiseMachine", (-107.0, FIRST_Y, -243.6), None, None,
               [{"type": "BoxCollider", "center": [0, 0.4, 0], "size": [1.0, 0.8, 0.5]}], [
    obj("Body", (0, 0.4, 0), None, (1.0, 0.8, 0.5), [render("#4a4a58")]),
    obj("Speaker", (0, 0.55, 0.26), None, (0.4, 0.4, 0.02), [render("#222222", "Cylinder")]),
    obj("NoiseWires", (0, 0, 0), None, None, [animator("house/fixtures/NoiseWires")], noise_wires)]))
add("Lab", fixture("LabSphereBubbles", "Lab", (-104.5, FIRST_Y + 1.1, -246.8), (0.35, 0.35, 0.35), "#a0e0ff",
                   model_shape="Sphere", light=True))
add("Lab", fixture("LabCircleMove", "Lab", (-103.8, FIRST_Y + 1.1, -246.8), (0.08, 0.4, 0.08), "#c0f0c0",
                   model_shape="Cylinder"))
add("Lab", fixture("Jar1LidMoveBack", "Jar", (-108.0, FIRST_Y + 1.05, -246.8), (0.15, 0.2, 0.15), "#d0e8c0",
                   model_shape="Cylinder"))
add("Lab", fixture("RotateMachineOn", "RotateMachine", (-106.8, FIRST_Y + 1.05, -241.0), (0.4, 0.3, 0.4), "#707a80",
                   light=True))
add("Lab", fixture("CamMachineOn", "CamMachine", (-105.4, FIRST_Y + 1.05, -241.0), (0.4, 0.3, 0.3), "#2a3038",
                   light=True))
# Electric traps with their spinning fan wing (traps 3, 4 and 5 are those the circuit switches off).
traps = []
for i, (x, z) in enumerate([(-96.5, -246.0), (-98.5, -243.0), (-97.0, -236.0), (-106.0, -244.5), (-104.0, -242.0),
                            (-102.0, -244.8)]):
    traps.append(obj(f"ElectricTrap{i}", (x, FIRST_Y + 0.02, z), None, None,
                     [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [1.0, 1.0, 1.0]},
                      comp("ElectricTrap", lessEnergy=i % 2 == 0)],
                     [obj("Plate", (0, 0.01, 0), None, (0.9, 0.02, 0.9), [render("#3a3a10", emissive="#606000")]),
                      obj("Spark", (0, 0.05, 0), None, (0.5, 0.02, 0.5), [render("#80f0ff", "Cylinder", emissive="#40c0ff")])]))
add("Lab", obj("ElectricTraps", None, None, None,
               [comp("ElectricTrapsHandler", electricObjs=[f"House/Lab/ElectricTraps/ElectricTrap{i}" for i in range(6)],
                     **({"wingObj": "House/Lab/ElectricTraps/FanWing"} if PROPS_COMPONENTS else {}))],
               traps + [obj("FanWing", (-109.8, FIRST_Y + 2.2, -246.0), None, None,
                            [comp("RotateBehaviour", RotationAmount=[1000, 0, 0])],
                            [obj("Blade", None, None, (0.05, 1.0, 0.15), [render("#c0c0c0")])])]))

# Control room: monitors, the stink gun's controller, the holograph and its screens.
cr = "ControlRoom"
# The desk and its monitors stand west of the door to the lab, which stays free.
furniture(cr, "ConsoleDesk", (-106.6, FIRST_Y + 0.4, -239.3), (4.0, 0.8, 0.9), "#2a2e34")
add("ControlRoom", target("MonitorsPanel", (-106.6, FIRST_Y + 1.45, -239.75), (3.2, 1.1, 0.1), "#101418", [6],
                          children=[obj("Glow", (0, 0, 0.06), None, (3.0, 0.9, 0.01),
                                        [render("#2080c0", emissive="#104060")]),
                                    obj("Cracks", (0, 0, 0.062), None, None, [], [
                                        obj(f"Crack{i}", (x, y, 0), (0, 0, a), (0.9, 0.03, 0.01), [render("#f0f0f0")])
                                        for i, (x, y, a) in enumerate([(-1.1, 0.1, 30), (-1.0, -0.1, -40),
                                                                       (0.1, 0.2, 60), (0.2, 0.0, -20),
                                                                       (1.2, -0.1, 45)])], active=False)]))
add("ControlRoom", target("Controller", (-104.9, FIRST_Y + 0.85, -239.0), (0.35, 0.1, 0.25), "#405030", [12],
                          children=[obj("Joystick", (0, 0.1, 0), None, (0.04, 0.15, 0.04), [render("#d02020")]),
                                    obj("Broken", None, None, None, [], [
                                        obj(f"Shard{i}", (x, 0.06, z), (0, a, 0), (0.1, 0.02, 0.05), [render("#506040")])
                                        for i, (x, z, a) in enumerate([(-0.1, 0.05, 20), (0.08, -0.04, -35), (0.0, 0.1, 70)])],
                                        active=False)]))
add("ControlRoom", obj("StinkGun", (-108.0, FIRST_Y + 2.4, -234.0), None, None, [], [
    obj("Barrel", None, (90, 0, 0), (0.25, 0.5, 0.25), [render("#5a7a30", "Cylinder")]),
    obj("Cloud", (0, -0.4, 0.6), None, (1.2, 0.8, 1.2), [render("#90b040", "Sphere", transparent=True)], active=False)]))
add("ControlRoom", fixture("HolographOn", "Holograph", (-106.0, FIRST_Y + 0.3, -235.0), (1.0, 0.6, 1.0), "#203040",
                           model_shape="Cylinder", light=True,
                           extra=[], children=[obj("Hologram", (0, 1.1, 0), None, (0.6, 0.9, 0.6),
                                                   [render("#40d0ff", "Sphere", emissive="#1070a0", transparent=True)],
                                                   active=False)]))
add("ControlRoom", obj("HoloZone", (-106.0, FIRST_Y + 1.0, -235.0), None, None,
                       [{"type": "BoxCollider", "isTrigger": True, "size": [3, 2, 3]},
                        comp("OnHolograph", OnHolo="House/ControlRoom/HolographOn/Hologram")]))
for i, (name, kind) in enumerate([("Screen_turn_on", "Screen"), ("CodeRead", "CodePage"), ("CodeChange", "CodePage"),
                                  ("Screen_turn_off", "Screen")]):
    add("ControlRoom", fixture(name, kind, (-103.2 - 1.0 * i, FIRST_Y + 1.3, -232.25), (0.7, 0.45, 0.05),
                               ["#103020", "#102030", "#301020", "#202020"][i], light=True))

# Study: book rack (prank spot), book placement table, the book, the blue book rack secret door, the skull.
st = "Study"
add("Study", target("BookRack", (-86.45, FIRST_Y + 1.0, -244.0), (0.5, 2.0, 2.0), "#6e4e30", [14], children=[
    obj("GameObject", (-0.6, -0.9, 0)),
    obj("Shelves", (-0.26, 0, 0), None, (0.02, 1.8, 1.8), [render("#a04040")])]))
add("Study", target("BookPlacement", (-89.5, FIRST_Y + 0.75, -244.5), (1.4, 0.06, 0.8), "#8a6440", [14],
                    extra=[{"type": "BoxCollider", "center": [0, 0.08, 0], "size": [0.5, 0.1, 0.4]}]))
table(st, "StudyTable", (-89.5, FIRST_Y + 0.36, -244.5), (1.3, 0.72, 0.7), "#6a4a30", top=0.04)
add("Study", obj("Book", (-89.3, FIRST_Y + 0.82, -244.5), None, None,
                 [{"type": "BoxCollider", "size": [0.3, 0.06, 0.22]}, animator("house/fixtures/Book")], [
    obj("Model", None, None, (0.3, 0.06, 0.22), [render("#402060")]),
    obj("Open", (0, -0.02, 0), None, None, [], [
        obj("LeftPage", (-0.15, 0, 0), None, (0.3, 0.02, 0.22), [render("#f4ecd8")]),
        obj("RightPage", (0.15, 0, 0), None, (0.3, 0.02, 0.22), [render("#f4ecd8")]),
        obj("FunnyPage", (0.15, 0.012, 0), None, (0.26, 0.005, 0.2), [render("#ff80c0", emissive="#402030")],
            active=False)], active=False),
    {"name": "EvilBook", "template": "items/EvilBook", "position": [0, 0.04, 0], "active": False}]))
add("Study", fixture("BookPage1Move", "PageBook", (-90.0, FIRST_Y + 0.8, -244.3), (0.22, 0.01, 0.3), "#f0e8d0"))
add("Study", fixture("FileMove", "File", (-88.9, FIRST_Y + 0.8, -244.7), (0.3, 0.02, 0.22), "#2050b0"))
add("Study", fixture("GlassPickUp", "Glass", (-89.0, FIRST_Y + 0.8, -244.2), (0.12, 0.02, 0.12), "#c0e0f0",
                     model_shape="Cylinder"))
add("Study", fixture("RoleScrollDown", "Role", (-92.7, FIRST_Y + 1.6, -246.0), (0.05, 0.8, 0.9), "#e8d8b0"))
add("Study", fixture("SkullMove", "SkullFace", (-92.8, FIRST_Y + 1.8, -242.5), (0.2, 0.25, 0.2), "#e8e0c8",
                     model_shape="Sphere"))
add("Study", fixture("FaceMove", "SkullFace", (-92.8, FIRST_Y + 1.3, -242.5), (0.05, 0.3, 0.25), "#a0a090"))
# The blue book rack swings open on a hidden room corner.
add("Study", obj("BlueBookRack", (-91.0, FIRST_Y, -247.7), None, None, [player(), interactable("BlueBook"), portal()], [
    obj("Hinge", (-0.6, 0, 0), None, None, [], [
        obj("BlueBookRackOpen", (0.6, 1.0, 0), None, None, [{"type": "BoxCollider", "size": [1.2, 2.0, 0.4]}], [
            obj("Frame", None, None, (1.2, 2.0, 0.4), [render("#5a3e28")]),
            obj("Blue books", (0, 0.2, 0.1), None, (1.0, 0.3, 0.2), [render("#2040a0")])])])]))
add("Study", fixture("Books8Move", "RedBooks", (-86.7, FIRST_Y + 1.5, -243.4), (0.2, 0.3, 0.35), "#b03030"))
add("Study", fixture("TableMove", "BrokenTable", (-88.0, FIRST_Y + 0.3, -241.0), (0.6, 0.6, 0.6), "#7a5a3a"))

# Bedroom: bed, wardrobe with hangers, windows, drawers, lamp.
bd = "Bedroom"
furniture(bd, "Bed", (-88.5, FIRST_Y + 0.3, -234.0), (1.6, 0.6, 2.1), "#e0d8f0")
furniture(bd, "BedHead", (-88.5, FIRST_Y + 0.6, -232.9), (1.6, 1.2, 0.1), "#6a4a60")
furniture(bd, "Pillow", (-88.5, FIRST_Y + 0.68, -233.3), (1.2, 0.15, 0.4), "#ffffff", collide=False)
furniture(bd, "Wardrobe", (-92.55, FIRST_Y + 1.0, -238.0), (0.7, 2.0, 1.6), "#7a5a44")
add("Bedroom", fixture("Hanger3Drop", "Hanger", (-92.1, FIRST_Y + 1.7, -237.6), (0.05, 0.05, 0.35), "#a0a0a0"))
add("Bedroom", fixture("LampLightOff", "Lamp", (-87.0, FIRST_Y + 0.75, -232.8), (0.25, 0.3, 0.25), "#e0d0a0",
                       model_shape="Cylinder", light=True))
furniture(bd, "Nightstand", (-87.0, FIRST_Y + 0.3, -232.8), (0.5, 0.6, 0.4), "#6a4a30")
add("Bedroom", fixture("WindowOpenOutside", "Window", (-89.5, FIRST_Y + 1.55, Z1), (1.2, 1.3, 0.05), "#a8d0e8"))
add("Bedroom", fixture("Picture1Move", "FramePicture", (-86.15, FIRST_Y + 1.7, -238.0), (0.04, 0.5, 0.7), "#c0a060"))
add("Bedroom", fixture("Bin2Move", "Bin", (-91.8, FIRST_Y + 0.3, -233.0), (0.3, 0.5, 0.3), "#707070",
                       model_shape="Cylinder"))

# Basement: the shaft down from the fountain, the tutorial's route (energy bottle, hurdle, lift), boxes.
bs = "Basement"
BX0, BX1, BZ0, BZ1 = -106.0, -89.0, -244.0, -218.0
floor_box(bs, "BasementFloorNorth", BX0, BX1, -225.5, BZ1, BASEMENT_Y, "#6a6660", "basement")
floor_box(bs, "BasementFloorSouth", -95.2, BX1, BZ0, -225.5, BASEMENT_Y, "#6a6660", "basement")
floor_box(bs, "ShaftBasementFloor", SHAFT_X0 - 0.1, -95.2, -241.2, -238.8, BASEMENT_Y, "#6a6660", "basement")
# The north room's ceiling leaves the shaft from the hatch open.
hx0, hx1, hz0, hz1 = HATCH[0] - 1.1, HATCH[0] + 1.1, HATCH[1] - 1.1, HATCH[1] + 1.1
for name, x0, x1, z0, z1 in [("BasementCeilingWest", BX0, hx0, -225.5, BZ1), ("BasementCeilingEast", hx1, BX1, -225.5, BZ1),
                             ("BasementCeilingFront", hx0, hx1, -225.5, hz0), ("BasementCeilingBack", hx0, hx1, hz1, BZ1)]:
    static(bs, name, ((x0 + x1) / 2, BASEMENT_Y + 3.15, (z0 + z1) / 2), (x1 - x0, 0.3, z1 - z0), "#4a4744")
static(bs, "BasementCeilingSouth", ((-95.2 + BX1) / 2, BASEMENT_Y + 3.15, (BZ0 + -225.5) / 2),
       (BX1 + 95.2, 0.3, 18.5), "#4a4744")
wall_x(bs, "BasementNorthWall", BX0, BX1, BZ1, BASEMENT_Y, "#5a5650")
wall_z(bs, "BasementWestWall", -225.5, BZ1, BX0, BASEMENT_Y, "#5a5650")
wall_x(bs, "BasementMidWall", BX0, -95.2, -225.5, BASEMENT_Y, "#5a5650")
wall_z(bs, "BasementCorridorWest", BZ0, -241.2, -95.2, BASEMENT_Y, "#5a5650")
wall_z(bs, "BasementCorridorWest2", -238.8, -225.5, -95.2, BASEMENT_Y, "#5a5650")
wall_z(bs, "BasementEastWall", BZ0, BZ1, BX1, BASEMENT_Y, "#5a5650")
wall_x(bs, "BasementSouthWall", -95.2, BX1, BZ0, BASEMENT_Y, "#5a5650")
# The shaft from the hatch: four walls from the garden down to the basement ceiling.
depth = GROUND_Y - (BASEMENT_Y + 3.0)
sy = BASEMENT_Y + 3.0 + depth / 2
static(bs, "HatchShaftN", (HATCH[0], sy, HATCH[1] + 1.1), (2.4, depth, 0.2), "#4a4038")
static(bs, "HatchShaftS", (HATCH[0], sy, HATCH[1] - 1.1), (2.4, depth, 0.2), "#4a4038")
static(bs, "HatchShaftW", (HATCH[0] - 1.1, sy, HATCH[1]), (0.2, depth, 2.0), "#4a4038")
static(bs, "HatchShaftE", (HATCH[0] + 1.1, sy, HATCH[1]), (0.2, depth, 2.0), "#4a4038")
furniture(bs, "LandingMat", (HATCH[0], BASEMENT_Y + 0.02, HATCH[1]), (2.0, 0.04, 2.0), "#7a3a2a", collide=False)
furniture(bs, "Hurdle", (-92.0, BASEMENT_Y + 0.3, -230.0), (3.2, 0.6, 0.4), "#a07030")
for i, (x, z) in enumerate([(-100, -220), (-101.5, -220.2), (-105, -224), (-90, -221), (-90, -242.5)]):
    furniture(bs, f"StorageCrate{i}", (x, BASEMENT_Y + 0.4, z), (0.8, 0.8, 0.8), "#9a7a4a")
add("Basement", fixture("BoxMove", "BoxBasement", (-93.0, BASEMENT_Y + 0.35, -222.5), (0.7, 0.7, 0.7), "#b08a58"))
add("Basement", fixture("MoveableLight", "BasementLight", (-99.0, BASEMENT_Y + 2.6, -222.0), (0.3, 0.2, 0.3),
                        "#e0e0c0", light=True))
add("Basement", obj("LiftBell", (-94.0, BASEMENT_Y + 1.2, -238.6), None, None, [player(), interactable("LiftBell")], [
    obj("LiftBellDown1", (0, 0, 0), None, None, [{"type": "BoxCollider", "size": [0.15, 0.2, 0.06]}], [
        obj("Part", (0, 0, 0), None, (0.15, 0.2, 0.06), [render("#2050c0", emissive="#102060")])]),
    obj("Light", (0, 0.2, 0.05), None, (0.08, 0.08, 0.08), [render("#60a0ff", "Sphere", emissive="#4080ff")],
        active=False)]))
# The plank over the lift button: the tutorial's target, pulled off with the crowbar.
add("Basement", obj("Plank", (-94.0, BASEMENT_Y + 1.2, -238.52), (0, 0, 30), None,
                    [{"type": "BoxCollider", "size": [0.9, 0.12, 0.04]}, mission_marker([0]),
                     {**player(), "defaultClip": "PlankFall"}],
                    [obj("Model", None, None, (0.9, 0.12, 0.04), [render("#8a6a40")])]))

# Pickups: energy and hint bottles by placement, walk-in bottles, power-up dispensers, vending machine.
pu = "Pickups"


def bottle(kind, name, colour):
    body = obj("Bottle", (0, 0.15, 0), None, (0.12, 0.15, 0.12), [render(colour, "Cylinder", emissive="#202020")])
    return obj(name, None, None, None,
               [player(), interactable(kind), {"type": "BoxCollider", "isTrigger": False, "size": [0.2, 0.35, 0.2],
                                               "center": [0, 0.15, 0]}],
               [obj("Part", None, None, None, [], [body])])


for i, (x, y, z) in enumerate([(-102.0, GROUND_Y, -246.5), (-88.0, FIRST_Y, -247.0), (-107.0, FIRST_Y, -233.5),
                               (-100.0, BASEMENT_Y, -227.5)]):
    add("Pickups", obj(f"EnergyBottlePlacement{i}", (x, y, z), None, None, [comp("EnergyBottlePlacement")], [
        obj("Spot", (0, 0, 0)), obj(f"EnergySpot{i}", active=True, children=[bottle("EnergyDrink", "EnergyDrink", "#30c0ff")])]))
for i, (x, y, z) in enumerate([(-99.5, GROUND_Y, -246.5), (-91.0, FIRST_Y, -233.5), (-110.5 + 1.2, GROUND_Y, -247.0 + 1.0)]):
    add("Pickups", obj(f"HintBottlePlacement{i}", (x, y, z), None, None, [comp("HintBottlePlacement")], [
        obj("Spot", (0, 0, 0)), obj(f"HintSpot{i}", children=[bottle("HintCollect", "HintCollect", "#ffd030")])]))
# Walk-in energy and hint bottles on the tutorial's route.
add("Pickups", obj("EnergyDrinkWalkIn", (-92.0, BASEMENT_Y, -234.0), None, None,
                   [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [1, 1, 1]},
                    comp("EnergyDrink", Bottle="House/Pickups/EnergyDrinkWalkIn/Bottle")],
                   [obj("Bottle", (0, 0.2, 0), None, (0.14, 0.2, 0.14), [render("#30c0ff", "Cylinder", emissive="#103040")])]))
add("Pickups", obj("HintBottleWalkIn", (-99.0, GROUND_Y, -229.0), None, None,
                   [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [1, 1, 1]},
                    comp("HintBottle", Bottle="House/Pickups/HintBottleWalkIn/Bottle")],
                   [obj("Bottle", (0, 0.2, 0), None, (0.14, 0.2, 0.14), [render("#ffd030", "Cylinder", emissive="#403000")])]))
for i, (name, kind, pos, colour) in enumerate([
        ("SpeedBooster", "SpeedBooster", (-99.8, GROUND_Y, -234.0), "#40e040"),
        ("SleepPortion", "SleepPortion", (-99.8, FIRST_Y, -246.0), "#a060e0"),
        ("EnergyUnlimited", "EnergyUnlimited", (-94.0, GROUND_Y, -246.5), "#30c0ff")]):
    dispenser = obj(name, None, None, None, [player(), interactable(kind),
                                             {"type": "BoxCollider", "center": [0, 0.6, 0], "size": [0.5, 1.2, 0.5]}],
                    [obj("Part", None, None, None, [], [
                        obj("Stand", (0, 0.45, 0), None, (0.4, 0.9, 0.4), [render("#404048")]),
                        obj("Orb", (0, 1.05, 0), None, (0.3, 0.3, 0.3), [render(colour, "Sphere", emissive=colour)])])])
    add("Pickups", obj(f"PowerUpsPlacement{i}", pos, None, None, [comp("PowerUpsPlacement")], [dispenser]))
add("Pickups", obj("VendingMachine", (-100.4, GROUND_Y, -247.3), None, None,
                   [comp("VendingMachine", objectSpawn="House/Pickups/VendingMachine/Spawn",
                         Items=[f"House/Pickups/VendingMachine/Display/{n}" for n in
                                ["Hammer", "LockPick", "Crowbar", "Cake", "Salt", "Pin"]]),
                    player(), {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [0.9, 1.8, 0.7]}], [
    obj("Cabinet", (0, 0.9, 0), None, (0.9, 1.8, 0.7), [render("#c02030")]),
    obj("Front", (0, 1.1, 0.36), None, (0.7, 0.8, 0.02), [render("#9fd6ff", emissive="#203040")]),
    obj("Spawn", (0, 0.25, 0.5)),
    obj("Display", (0, 1.1, 0.3), None, None, [], [obj(n, active=False) for n in
                                                   ["Hammer", "LockPick", "Crowbar", "Cake", "Salt", "Pin"]]),
    fixture("VendingMachineButton", "VendingMachine", (0.3, 1.0, 0.37), (0.08, 0.08, 0.03), "#ffffff")]))
# Tools placed at random: five of them turn up each level.
tool_spots = [("Hammer", (-92.3, GROUND_Y + 0.92, -236.3)), ("Crowbar", (-86.5, GROUND_Y + 1.2, -235.5)),
              ("LockPick", (-88.8, FIRST_Y + 0.8, -244.8)), ("MasterKeyRed", (-108.9, GROUND_Y + 0.95, -247.5)),
              ("MasterKeyGreen", (-103.0, FIRST_Y + 0.92, -246.8)), ("MasterKeyBlue", (-87.2, FIRST_Y + 0.62, -232.8)),
              ("Hammer", (-90.0, BASEMENT_Y, -243.0)), ("LockPick", (-106.2, GROUND_Y + 0.42, -235.5))]
add("Pickups", obj("RandomToolsPlacement", None, None, None,
                   [comp("RandomToolsPlacement", totalNumberOfActiveTools=5,
                         randomTools=[f"House/Pickups/RandomToolsPlacement/{n}{i}" for i, (n, p) in enumerate(tool_spots)])],
                   [{"name": f"{n}{i}", "template": f"items/{n}", "position": list(p), "active": False}
                    for i, (n, p) in enumerate(tool_spots)]))
# Bear traps on the scientist's usual ways.
# Off the hall's middle, where the walk from the kitchen door to the bathroom door passes.
for i, (x, y, z) in enumerate([(-99.8, GROUND_Y, -246.9), (-97.0, FIRST_Y, -238.5), (-104.0, GROUND_Y, -236.0)]):
    add("Traps", {"name": f"BearTrap{i}", "template": "items/BearTrap", "position": [x, y, z],
                  **({"components": [comp("BearTrap"),  # the jaws' reach, felt by the player's feet
                                      {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.2, 0],
                                       "size": [0.6, 0.4, 0.6]}]} if TRAPS_COMPONENTS else {})})

# Props: moving, rotating, lit by approach.
add("Props", obj("CeilingFanHall", (-97.0, FIRST_Y + 2.85, -244.0), None, None,
                 [comp("RotateObject", rotationSpeed=120, rotationAxis=[0, 1, 0])],
                 [obj("Blades", None, None, (1.1, 0.02, 0.12), [render("#e0e0e0")]),
                  obj("Blades2", None, None, (0.12, 0.02, 1.1), [render("#e0e0e0")])]))
add("Props", obj("CurtainLiving", (-103.5, GROUND_Y + 1.5, Z1 - 0.15), None, None,
                 [comp("PropsAnimations", Speed=4, Direction=[-103.5 + 0.7, GROUND_Y + 1.5, Z1 - 0.15], isAnimate=False)],
                 [obj("Cloth", None, None, (0.6, 1.6, 0.03), [render("#c0a0d0")])]))
add("Props", obj("LabHatch", (-109.0, FIRST_Y + 2.9, -247.0), None, None,
                 [comp("ObjectRotator", open=False, openingVector=[80, 0, 0], closingVector=[0, 0, 0])],
                 [obj("Panel", None, None, (0.8, 0.04, 0.8), [render("#8090a0")])]))
add("Props", obj("PianoSoundZone", (-102.2, GROUND_Y + 0.6, -238.4), None, None,
                 [{"type": "BoxCollider", "size": [1.6, 1.2, 0.5]},
                  comp("EnablePianoSound", PianoSound="House/LivingRoom/PianoMusic")]))
add("Props", obj("Portrait", (-97.0, GROUND_Y + 1.8, -247.85), None, None, [comp("LookAtAri")],
                 [obj("Eyes", None, None, (0.5, 0.2, 0.05), [render("#f0e0c0")])]))
add("Props", obj("Salt", (-105.3, GROUND_Y + 0.8, -243.8), None, None,
                 [player(), interactable("Salt"), {"type": "BoxCollider", "size": [0.06, 0.1, 0.06]}],
                 [obj("Part", None, None, None, [], [obj("Model", None, None, (0.06, 0.1, 0.06), [render("#ffffff", "Cylinder")])])]))
add("Props", obj("Pin", (-88.3, FIRST_Y + 0.62, -233.6), None, None,
                 [player(), interactable("Pin"), {"type": "BoxCollider", "size": [0.2, 0.05, 0.2]}],
                 [obj("Part", None, None, None, [], [obj("Model", None, None, (0.2, 0.03, 0.2), [render("#d0d0e0")])])]))
add("Props", obj("Cake", (-104.8, GROUND_Y + 0.8, -244.0), None, None,
                 [player(), interactable("Cake"), {"type": "BoxCollider", "size": [0.25, 0.12, 0.25]}],
                 [obj("Part", None, None, None, [], [obj("Model", None, None, (0.25, 0.12, 0.25),
                                                        [render("#f0c0d0", "Cylinder")])])]))
add("Props", obj("GiftBoxDecor", (-102.3, GROUND_Y + 0.8, -235.0), None, None, [player(), interactable("Giftbox")], [
    obj("Box", (0, 0.1, 0), None, (0.3, 0.2, 0.3), [render("#d04080")]),
    obj("Hinge", (0, 0.2, -0.15), None, None, [], [
        obj("GiftBox_Open", (0, 0.02, 0.15), None, None, [{"type": "BoxCollider", "size": [0.32, 0.04, 0.32]}],
            [obj("Lid", None, None, (0.32, 0.04, 0.32), [render("#f0d040")])])])]))
add("Props", obj("GlassBroken", (-101.6, GROUND_Y + 1.0, -245.8), None, None,
                 [player(), interactable("GlassBroken"), {"type": "BoxCollider", "size": [0.3, 0.3, 0.04]}],
                 [obj("Part", None, None, None, [], [obj("Model", None, None, (0.3, 0.3, 0.04),
                                                        [render("#c0e8ff", emissive="#203040", transparent=True)])])]))
add("Props", obj("ItemDetectors", None, None, None, [], [
    obj(f"ItemDetector{i}", p, None, None, [{"type": "BoxCollider", "isTrigger": True, "size": [s[0], 0.3, s[1]]},
                                           comp("ItemDetection")])
    for i, (p, s) in enumerate([((-105.5, GROUND_Y + 0.15, -243.5), (8.0, 6.0)), ((-97.0, GROUND_Y + 0.15, -240.0), (8.0, 16.0)),
                                ((-105.5, FIRST_Y + 0.15, -244.0), (9.0, 8.0)), ((-98.0, BASEMENT_Y + 0.15, -230.0), (16.0, 20.0))])]))

# Lights: a sun and ambient for the garden, one point light per room (the renderer uses the nearest four).
lights = [
    obj("Sun", None, (-52, 35, 0), None, [{"type": "Light", "lightType": "Directional", "color": "#fff1dc",
                                             "intensity": 0.6}]),
    obj("Ambient", None, None, None, [{"type": "Light", "lightType": "Ambient", "color": "#5a6070", "intensity": 1.0}]),
    light("LightHall", (-97.0, GROUND_Y + 2.6, -240.0), rng=10),
    light("LightLiving", (-105.5, GROUND_Y + 2.6, -236.0), "#ffd9a0", 1.5, 9),
    light("LightKitchen", (-105.5, GROUND_Y + 2.6, -244.0), "#fff4e0", 1.5, 9),
    light("LightBath", (-89.5, GROUND_Y + 2.6, -245.2), "#e0f0ff", 1.3, 6),
    light("LightUtility", (-89.5, GROUND_Y + 2.6, -240.5), "#f0f0f0", 1.0, 5),
    light("LightGarage", (-89.5, GROUND_Y + 2.6, -235.5), "#f0f4ff", 1.2, 7),
    light("LightUpperHall", (-97.0, FIRST_Y + 2.6, -240.0), rng=10),
    light("LightLab", (-105.5, FIRST_Y + 2.6, -244.0), "#e0f4ff", 1.6, 9),
    light("LightControl", (-105.5, FIRST_Y + 2.6, -236.0), "#a0c0ff", 1.4, 9),
    light("LightStudy", (-89.5, FIRST_Y + 2.6, -244.0), "#ffe0b0", 1.4, 8),
    light("LightBedroom", (-89.5, FIRST_Y + 2.6, -236.0), "#ffd8e0", 1.3, 8),
    light("LightBasementNorth", (-98.0, BASEMENT_Y + 2.6, -221.5), "#ffd080", 1.4, 10),
    light("LightBasementSouth", (-92.0, BASEMENT_Y + 2.6, -234.0), "#ffd080", 1.4, 10),
    light("LightBasementLift", (-92.5, BASEMENT_Y + 2.6, -240.5), "#c0d8ff", 1.2, 6),
]

# The scientist's roam data: search points with sub-points per floor, the bell spot and the activities.
search = {
    "Ground": [("SearchHall", (-97.0, GROUND_Y, -236.0), [(-99.5, GROUND_Y, -233.5), (-99.0, GROUND_Y, -245.0)]),
               ("SearchLiving", (-105.5, GROUND_Y, -237.0), [(-107.5, GROUND_Y, -234.5), (-103.0, GROUND_Y, -235.5)]),
               ("SearchKitchen", (-105.0, GROUND_Y, -245.5), [(-107.0, GROUND_Y, -246.6), (-103.0, GROUND_Y, -246.6),
                                                               (-102.2, GROUND_Y, -243.5)]),
               ("SearchBath", (-90.0, GROUND_Y, -245.0), [(-88.6, GROUND_Y, -245.6), (-91.0, GROUND_Y, -246.7)]),
               ("SearchGarage", (-91.5, GROUND_Y, -234.5), [(-92.0, GROUND_Y, -237.0), (-87.2, GROUND_Y, -236.0)]),
               ("SearchGarden", (-97.0, GROUND_Y, -225.0), [(-101.0, GROUND_Y, -214.0), (-92.0, GROUND_Y, -216.0)])],
    "First": [("SearchLab", (-105.0, FIRST_Y, -243.0), [(-106.5, FIRST_Y, -246.0), (-108.5, FIRST_Y, -243.5)]),
              ("SearchControl", (-105.5, FIRST_Y, -236.5), [(-105.5, FIRST_Y, -238.5), (-104.0, FIRST_Y, -233.2)]),
              ("SearchUpperHall", (-97.5, FIRST_Y, -242.0), [(-99.5, FIRST_Y, -246.5), (-98.0, FIRST_Y, -234.0)]),
              ("SearchStudy", (-89.5, FIRST_Y, -243.0), [(-87.3, FIRST_Y, -244.0), (-90.5, FIRST_Y, -246.5)]),
              ("SearchBedroom", (-89.5, FIRST_Y, -236.5), [(-90.5, FIRST_Y, -234.0), (-91.6, FIRST_Y, -238.0)])],
}
roam_children = []
for floor, points in search.items():
    roam_children.append(obj(f"{floor}FloorSearch", None, None, None, [], [
        obj(name, pos, None, None, [], [obj(f"{name}_Task{j}", (p[0] - pos[0], 0, p[2] - pos[2]))
                                         for j, p in enumerate(subs)]) for name, pos, subs in points]))
# A spot's turn about Y is the way he faces there (forward is -Z): the front door and the window
# lie to +Z of theirs (180), the piano, the board and the robot to -Z (0).
activities = [("DoorBellSpot", (-97.0, GROUND_Y, -233.2), 180, "DoorBell", "EnemyAlert", "DoorBell"),
              ("PianoSpot", (-102.2, GROUND_Y, -237.6), 0, "Piano", "PlayingPiano", "Piano"),
              ("WindowSpot", (-89.5, FIRST_Y, -233.0), 180, "None", "EnemyAlert", ""),
              ("BoardSpot", (-105.0, FIRST_Y, -246.8), 0, "None", "ChinItching", ""),
              ("RobotSpot", (-103.0, FIRST_Y, -241.6), 0, "None", "HandTest", "")]
roam_children.append(obj("Activities", None, None, None, [], [
    obj(name, pos, (0, ry, 0)) for name, pos, ry, _, _, _ in activities]))
environment = obj("EnvironmentManager", None, None, None, [{
    "type": "EnvironmentManager",
    "environments": {
        "environmentName": "ScientistHouse",
        "FirstFloorSearch": [f"House/Roam/FirstFloorSearch/{n}" for n, _, _ in search["First"]],
        "GroundFloorSearch": [f"House/Roam/GroundFloorSearch/{n}" for n, _, _ in search["Ground"]],
        "activities": [{"activityName": a, "activityTransform": f"House/Roam/Activities/{n}", "activitySFX": sfx,
                        "activityAnimations": anim} for n, _, _, a, anim, sfx in activities]}}])

# Random door locks per level: two (or three) doors each, never the doors on the tutorial's route.
DOOR_PATHS = {k: f"House/Doors/{k}" for k in
              ["BackDoor", "LivingDoor", "KitchenDoor", "BathDoor", "UtilityDoor", "GarageDoor", "LabDoor",
               "ControlDoor", "StudyDoor", "BedroomDoor", "LabControlDoor"]}
LOCKS = [[], ["StudyDoor", "BedroomDoor"], ["ControlDoor", "BathDoor"], ["GarageDoor", "StudyDoor"],
         ["BedroomDoor", "KitchenDoor"], ["UtilityDoor", "StudyDoor"], ["BedroomDoor", "GarageDoor"],
         ["BathDoor", "StudyDoor"], ["GarageDoor", "ControlDoor", "StudyDoor"], ["BedroomDoor", "BathDoor"],
         ["KitchenDoor", "StudyDoor"], ["BathDoor", "BedroomDoor"], ["StudyDoor", "BathDoor"],
         ["BedroomDoor", "StudyDoor"], ["GarageDoor", "BathDoor"], ["StudyDoor", "BedroomDoor"],
         ["GarageDoor", "BathDoor"], ["BedroomDoor", "StudyDoor"], ["BathDoor", "BedroomDoor"],
         ["StudyDoor", "BathDoor"]]
door_locks = obj("DoorLockSystem", None, None, None, [comp("DoorLockSystem", interactableObjects=[
    {"interactableObjects": [DOOR_PATHS[d] for d in doors]} for doors in LOCKS])])

# Mission markers the level controller lists, in the order the collecting levels fill their slots.
MARKERS = ["House/Lab/BiometricMachine/CardSlot", "House/Lab/RobotBody/Robot", "House/ControlRoom/MonitorsPanel",
           "House/ControlRoom/Controller", "House/Study/BookRack", "House/Study/BookPlacement",
           "House/LivingRoom/Chimney", "House/Utility/CircuitOff", "House/LivingRoom/SofaSeat",
           "House/Kitchen/StoveOven", "House/Bathroom/BathtubBody/Bathtub_WaterPlain",
           "House/Utility/MainValve/Valve", "House/Stairs/SlipperyStair", "House/LivingRoom/Coat",
           "House/Kitchen/CoffeeCup", "House/Lab/Beaker", "House/Kitchen/TableCloth",
           "House/Kitchen/SoupBowlParent/Soup", "House/Garage/Car/PipeCap", "House/Basement/Plank"]
for colour in ("Red", "Blue", "Green"):
    i = ("Red", "Blue", "Green").index(colour) + 1
    MARKERS += [f"House/LivingRoom/ChristmasTree/TreeWires/{colour}WireTree/Wire_{i}",
                f"House/Lab/NoiseMachine/NoiseWires/{colour}WireNoise/Wire_{i}",
                f"House/Garage/Car/EngineWires/{colour}WireCar/Wire_{i}"]

gameplay = obj("GameplayManager", None, None, None, [comp(
    "GameplayManager",
    config={"playerCharacter": "gameplay/Player", "enemyCharacter": "gameplay/Scientist",
            "dogCharacter": "gameplay/Dog", "uiManager": "gameplay/InLevelUI"},
    LiftBell="House/Basement/LiftBell", PianoOB="House/LivingRoom/PianoMusic", Fan="House/LivingRoom/FanOn/FanStill",
    CarEngineSoundOn="House/Garage/CarEngineSoundOn", environmentManager="House/Roam/EnvironmentManager",
    vendingMachine="House/Pickups/VendingMachine", BasementObject="House/Basement",
    electricTrapsHandler="House/Lab/ElectricTraps", missionObjects=MARKERS, labDoor="House/Doors/LabDoor",
    controlDoorCard="House/Doors/ControlDoorCard", controlDoorOn="House/Doors/ControlDoorOn",
    randomDoors="House/DoorLockSystem",
    vectorDoors=["House/Doors/LivingDoor", "House/Doors/KitchenDoor", "House/Doors/BathDoor"])])

nav = obj("NavMesh", None, None, None, [{"type": "NavMeshSurface", "bakedFile": "navmesh/GamePlayScene.navmesh",
                                          "agentRadius": 0.4, "agentHeight": 1.8,
                                          "agentMaxClimb": 0.35, "agentMaxSlope": 40, "cellSize": 0.1}])

house_children = []
# The stairs and the control room play the clips of the checks made on their children.
GROUP_PLAYERS = {"Stairs", "ControlRoom", "LivingRoom"}
for name in ["Outside", "Doors", "Stairs", "Elevator", "LivingRoom", "Kitchen", "Bathroom", "Utility", "Garage",
             "Lab", "ControlRoom", "Study", "Bedroom", "Basement", "Pickups", "Traps", "Props"]:
    house_children.append(obj(name, None, None, None, [player()] if name in GROUP_PLAYERS else [],
                              fixtures.get(name, [])))
house_children.append(obj("Roam", None, None, None, [], roam_children + [environment]))
house_children.append(door_locks)
house_children.append(obj("Structure", None, None, None, [], [g.build() for g in GROUPS.values()]))
house_children.append(obj("Visuals", None, None, None, [], [
    obj(room, None, None, None, [], boxes) for room, boxes in visual_groups.items()]))
house_children.append(obj("Lights", None, None, None, [], lights))

objects = [obj("House", None, None, None, [], house_children), nav, gameplay]


def fit_round_shapes(o):
    """The unit cylinder and capsule are 2 m tall: halve their height so sizes above read as metres."""
    for c in o.get("components", []):
        if c and c.get("type") == "MeshRenderer" and c.get("shape") in ("Cylinder", "Capsule") and "scale" in o:
            o["scale"][1] = round(o["scale"][1] / 2, 4)
    for child in o.get("children", []):
        fit_round_shapes(child)


for o in objects:
    fit_round_shapes(o)
# Ambient occlusion into the static boxes (tools/house/bake_light.py).
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bake_light  # noqa: E402
bake_light.bake([o for boxes in visual_groups.values() for o in boxes])

scene_path = os.path.join(ROOT, "content", "scenes", "GamePlayScene.json")
clip_path = os.path.join(ROOT, "content", "clips", "house", "fixtures", "House.json")
outputs = {scene_path: json.dumps({"objects": objects}, separators=(",", ":")) + "\n",
           clip_path: json.dumps({"clips": [CLIPS[k] for k in sorted(CLIPS)]}, indent=1) + "\n"}
for name, controller in sorted(CONTROLLERS.items()):
    outputs[os.path.join(ROOT, "content", "clips", name + ".controller.json")] = json.dumps(controller, indent=1) + "\n"
if "--check" in sys.argv:
    # The committed content must be what the generator makes today (its light bake included).
    stale = [path for path, text in outputs.items() if not os.path.exists(path) or open(path).read() != text]
    for path in stale:
        print("stale:", os.path.relpath(path, ROOT), "(run tools/house/make_house.py --props)")
    sys.exit(1 if stale else 0)
for path, text in outputs.items():
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
print("wrote", os.path.relpath(scene_path, ROOT), "and", os.path.relpath(clip_path, ROOT), "and the controllers")
