"""The level templates of the tutorial (level 0) and of levels 10 to 19 for make_levels.py: the
tutorial's route (trigger zones, blockers, pointers, its bottles and the way out), and for each
mission the items on their candidate spots, the markers of the house targets, the level's own
effects and clips."""

# Surfaces of the house a small item can lie on (world positions of the item's foot).
COUNTER = [(-105.3, 4.56, -247.35), (-107.2, 4.56, -247.35), (-109.5, 4.56, -247.35)]
DINING = [(-104.55, 4.37, -243.1), (-106.8, 4.36, -243.2), (-104.3, 4.36, -243.85)]
COFFEE_TABLE = [(-106.45, 4.01, -235.4), (-106.6, 4.01, -235.75)]
SIDE_TABLE = [(-101.9, 4.41, -235.25), (-101.9, 4.41, -234.75)]
HALL = [(-98.5, 3.63, -243.5), (-97.0, 3.63, -242.5), (-98.2, 3.63, -234.0)]
BATH = [(-90.0, 3.63, -245.4), (-89.2, 3.63, -245.2)]
WASHER = (-91.8, 4.51, -241.9)
WORKBENCH = [(-92.4, 4.51, -236.0), (-92.4, 4.51, -237.0)]
GARAGE_FLOOR = (-91.5, 3.63, -234.5)
LAB_BENCH = [(-107.3, 7.81, -246.6), (-105.3, 7.81, -246.6), (-102.9, 7.81, -246.6), (-104.9, 7.81, -240.8)]
CONSOLE = (-106.8, 7.71, -238.95)
BED = [(-88.5, 7.51, -234.5), (-88.1, 7.51, -235.2)]

CIRCUIT = "House/Utility/CircuitOff"
TREE_RED = "House/LivingRoom/ChristmasTree/TreeWires/RedWireTree/Wire_1"
TREE_BLUE = "House/LivingRoom/ChristmasTree/TreeWires/BlueWireTree/Wire_2"
TREE_GREEN = "House/LivingRoom/ChristmasTree/TreeWires/GreenWireTree/Wire_3"
CAR_RED = "House/Garage/Car/EngineWires/RedWireCar/Wire_1"
CAR_BLUE = "House/Garage/Car/EngineWires/BlueWireCar/Wire_2"
LEVEL_CLIPS = "levels/Levels"


def sparks(m, name, path):
    """Sparks where a wire is cut, hidden until the cut."""
    return {"name": name, "position": [round(v, 3) for v in m.house_position(path)], "active": False, "children": [
        {"name": f"Spark{i}", "position": list(p), "scale": [0.04, 0.04, 0.04], "components": [
            {"type": "MeshRenderer", "shape": "Sphere", "material": {"color": "#fff080", "emissive": "#ffd000"}}]}
        for i, p in enumerate([(0.05, 0.05, 0.05), (-0.06, 0.02, 0.04), (0.02, -0.05, 0.06), (0.0, 0.08, 0.03)])]}


def shape(name, pos, scale, color, form="Box", active=True, emissive=None):
    material = {"color": color}
    if emissive:
        material["emissive"] = emissive
    o = {"name": name, "position": [round(v, 3) for v in pos], "scale": list(scale),
         "components": [{"type": "MeshRenderer", "shape": form, "material": material}]}
    if not active:
        o["active"] = False
    return o


def zone(tag, pos, size, active=True, trigger=True, name=None):
    """A box the player walks into (a trigger tagged for the tutorial step it starts) or is held back by."""
    o = {"name": name or tag, "tag": tag if trigger else "Untagged", "position": [round(v, 3) for v in pos],
         "components": [{"type": "BoxCollider", "isTrigger": trigger, "size": list(size)}]}
    if not active:
        o["active"] = False
    return o


def bottle(kind, pos, colour, active=True):
    """An energy or hint bottle the player operates, named after the state its clip plays."""
    o = {"name": kind, "position": [round(v, 3) for v in pos],
         "components": [{"type": "ClipPlayer", "library": "house/fixtures/House", "playAutomatically": False},
                        {"type": "InteractableObjects", "animationObject": kind},
                        {"type": "BoxCollider", "center": [0, 0.15, 0], "size": [0.25, 0.35, 0.25]}],
         "children": [{"name": "Part", "children": [
             shape("Bottle", (0, 0.15, 0), (0.12, 0.15, 0.12), colour, "Cylinder", emissive="#303030")]}]}
    if not active:
        o["active"] = False
    return o


def define_tutorial(m, LEVELS):
    """Level 0: the garden, the fountain over the basement, the basement's corridor and the lift."""
    B = -19.85  # the basement floor
    G = 3.6     # the garden
    route = [
        # Garden: the walk is noticed, the camera goes down to the fountain, the hatch opens.
        zone("InteractButtonActive", (-97.0, G + 1.0, -213.0), (5.0, 2.0, 2.0)),
        zone("CameraDown", (-102.5, G + 1.0, -218.8), (4.0, 2.0, 1.2), name="SwipeDownZone"),
        zone("Untagged", (-104.0, G - 0.05, -222.0), (2.2, 0.1, 2.2), trigger=False, name="BasementStop"),
        zone("Untagged", (-104.0, B + 2.9, -222.0), (2.0, 0.1, 2.0), trigger=False, name="BasementBlock"),
        # Basement: look around, walk, run out of energy, drink, refill, jump the hurdle.
        zone("SwipeActive", (-101.8, B + 1.0, -222.0), (1.2, 2.0, 6.0)),
        zone("SwipeDeactive", (-98.5, B + 1.0, -222.0), (1.2, 2.0, 6.0)),
        zone("EnergyReset", (-96.5, B + 1.0, -222.0), (1.0, 2.0, 6.0)),
        zone("LowEnergy", (-92.1, B + 1.0, -221.0), (6.0, 2.0, 1.0)),
        zone("Untagged", (-92.1, B + 1.5, -225.8), (6.2, 3.0, 0.2), trigger=False, name="EnergyStop"),
        zone("Untagged", (-92.1, B + 1.5, -226.6), (6.2, 3.0, 0.2), trigger=False, name="EnergyWall"),
        zone("JumpActive", (-92.1, B + 1.0, -228.6), (6.2, 2.0, 1.0)),
        zone("JumpDeactive", (-92.1, B + 1.0, -231.6), (6.2, 2.0, 1.0)),
        # The lift: its bell, the turn to the right, the button behind the plank.
        zone("LiftOn", (-92.1, B + 1.0, -233.6), (6.2, 2.0, 0.8)),
        zone("ElevatorDeactive", (-92.1, B + 1.0, -235.2), (6.2, 2.0, 0.8)),
        zone("SwipeRight", (-92.1, B + 1.0, -236.6), (6.2, 2.0, 0.8)),
        zone("SwipeRightStop", (-92.5, B + 1.0, -237.6), (5.0, 2.0, 0.6)),
        zone("LiftButtonFind", (-93.0, B + 1.0, -238.4), (3.6, 2.0, 0.6)),
        # Up in the hall, the ways out finish the lesson once the lift has brought the player up.
        zone("TutorialComplete", (-99.8, G + 1.0, -240.0), (1.2, 2.0, 3.0), active=False, name="ExitHall"),
        zone("TutorialComplete", (-97.0, G + 1.0, -233.5), (3.0, 2.0, 1.0), active=False, name="ExitFront"),
        zone("TutorialComplete", (-97.0, G + 1.0, -246.5), (3.0, 2.0, 1.0), active=False, name="ExitBack"),
    ]
    lines = [
        shape("TutorialLine0", (-100.5, G + 0.02, -216.0), (0.25, 0.01, 9.0), "#ffd21f", emissive="#806000"),
        shape("TutorialLine1", (-104.0, G + 0.02, -220.5), (0.25, 0.01, 1.2), "#ffd21f", active=False,
              emissive="#806000"),
    ]
    LEVELS[0] = {"name": "Level0", "components": [{
        "type": "TurorialLevel",
        "TutorialLine": ["Level0/TutorialLine0", "Level0/TutorialLine1"],
        "levelCompCollider1": "Level0/ExitHall", "levelCompCollider2": "Level0/ExitFront",
        "levelCompCollider3": "Level0/ExitBack",
        "energyCollider": "Level0/EnergyWall", "basementCollider": "Level0/BasementBlock",
        "swipeDownCollider": "Level0/SwipeDownZone", "energyStopCollider": "Level0/EnergyStop",
        "basementStopCollider": "Level0/BasementStop", "Hint": "Level0/HintCollect",
        "LiftHand": "Level0/LiftHand", "LiftHand2": "Level0/LiftHand2", "energyHand": "Level0/EnergyHand",
        "Lift1Hand": "Level0/Lift1Hand", "toolsMaterial": "Highlight", "elevatorGlow": "Level0/ElevatorGlow",
        # The interface's hands on the stick, the use button and the jump button.
        "startPointerHands": [0, 1, 3]}],
        "children": [{"name": "PlayerPosition", "position": [-97.0, G, -209.0], "rotation": [0, 0, 0]}] + route + lines + [
            bottle("EnergyDrink", (-91.0, B, -223.8), "#30c0ff"),
            bottle("HintCollect", (-92.4, B, -238.2), "#ffd030", active=False),
            m.pointer("EnergyHand", (-91.0, B + 0.8, -223.8), active=False),
            m.pointer("Lift1Hand", (-94.0, B + 1.6, -238.4), active=False),
            m.pointer("LiftHand", (-95.0, B + 2.0, -240.0), active=False),
            m.pointer("LiftHand2", (-96.5, B + 2.2, -240.0), active=False),
            shape("ElevatorGlow", (-95.25, B + 2.3, -240.0), (0.05, 0.15, 1.0), "#60a0ff", emissive="#4080ff"),
        ]}


def define(m, LEVELS):
    level, item, spots, house_marker = m.level, m.item, m.spots, m.house_marker
    define_tutorial(m, LEVELS)

    # Level 10: itching powder in his coat in the living room.
    POWDER = [COUNTER[0], DINING[0], SIDE_TABLE[0]]
    GLOVES = [COFFEE_TABLE[1], HALL[0], WASHER]
    LEVELS[10] = level(10, "ItchyCoatLevel", {
        "houseTargets": ["House/LivingRoom/Coat"],
        "itchingPowderObj": "Level10/ItchingPowder", "glovesObj": "Level10/Gloves",
        "itchingPowderPositions": "Level10/ItchingPowderPositions", "glovesPositions": "Level10/GlovesPositions",
        "itchingPowderTarget": "Level10/ItchingPowder", "glovesTarget": "Level10/Gloves",
        "coatTarget": "Level10/CoatMarker",
    }, [
        item("ItchingPowder", POWDER[0]), item("Gloves", GLOVES[0], active=False),
        spots("ItchingPowderPositions", POWDER), spots("GlovesPositions", GLOVES),
        house_marker("CoatMarker", "House/LivingRoom/Coat", (0, 0.6, 0)),
    ])

    # Level 11: a slab heated on the kitchen stove, carried into his sofa seat under a napkin.
    SLAB = [HALL[1], HALL[0], HALL[2]]  # the bathroom is locked in this level
    MATCHES = [DINING[0], SIDE_TABLE[1], COUNTER[0]]
    GLOVES = [COFFEE_TABLE[1], HALL[2], WASHER]
    NAPKIN = [DINING[1], COUNTER[1], COFFEE_TABLE[0]]
    LEVELS[11] = level(11, "HotSeatLevel", {
        "houseTargets": ["House/Kitchen/StoveOven", "House/LivingRoom/SofaSeat"],
        "stoneSlabObj": "Level11/StoneSlab", "matchBoxObj": "Level11/MatchBox", "glovesObj": "Level11/Gloves",
        "napkinObj": "Level11/Napkin",
        "stoneSlabPositions": "Level11/StoneSlabPositions", "matchBoxPositions": "Level11/MatchBoxPositions",
        "glovesPositions": "Level11/GlovesPositions", "napkinPositions": "Level11/NapkinPositions",
        "stoneTarget": "Level11/StoneSlab", "matchBoxTarget": "Level11/MatchBox", "glovesTarget": "Level11/Gloves",
        "napkinTarget": "Level11/Napkin", "stoveTarget": "Level11/StoveMarker", "sofaTarget": "Level11/SofaMarker",
    }, [
        item("StoneSlab", SLAB[0]), item("MatchBox", MATCHES[0], active=False),
        item("Gloves", GLOVES[0], active=False), item("Napkin", NAPKIN[0], active=False),
        spots("StoneSlabPositions", SLAB), spots("MatchBoxPositions", MATCHES), spots("GlovesPositions", GLOVES),
        spots("NapkinPositions", NAPKIN),
        house_marker("StoveMarker", "House/Kitchen/StoveOven"), house_marker("SofaMarker", "House/LivingRoom/SofaSeat"),
    ])

    # Level 12: the stink gun's controller and the blue card on the control room's console.
    HAMMER = [WORKBENCH[0], WASHER, HALL[0]]
    LEVELS[12] = level(12, "StinkGunLevel", {
        "hammerObj": "Level12/Hammer", "hammerPositions": "Level12/HammerPositions",
        "blueCardTarget": "Level12/BlueCard", "hammerTarget": "Level12/Hammer",
        "controllerTarget": "Level12/ControllerMarker",
    }, [
        item("BlueCard", CONSOLE), item("Hammer", HAMMER[0], active=False), spots("HammerPositions", HAMMER),
        house_marker("ControllerMarker", "House/ControlRoom/Controller", (0, 0.3, 0)),
    ])

    # Level 13: cement in his soup on the dining table.
    CEMENT = [WORKBENCH[0], BATH[0], WASHER]
    BOWL = [COUNTER[0], COUNTER[2], SIDE_TABLE[0]]
    SPOON = [DINING[1], COUNTER[1], COFFEE_TABLE[0]]
    LEVELS[13] = level(13, "SoupOfCement", {
        "houseTargets": ["House/Kitchen/SoupBowlParent/Soup"],
        "cementPackObj": "Level13/CementPack", "soupBowlObj": "Level13/SoupBowl", "sponObj": "Level13/Spon",
        "cementPackPositions": "Level13/CementPackPositions", "soupBowlPositions": "Level13/SoupBowlPositions",
        "sponPositions": "Level13/SponPositions",
        "cementTarget": "Level13/CementPack", "blueKeyTarget": "Level13/MasterKeyBlue", "sponTarget": "Level13/Spon",
        "soupTarget": "Level13/SoupMarker",
    }, [
        item("CementPack", CEMENT[0]), item("SoupBowl", BOWL[0]), item("Spon", SPOON[0], active=False),
        item("MasterKeyBlue", HALL[1]),
        spots("CementPackPositions", CEMENT), spots("SoupBowlPositions", BOWL), spots("SponPositions", SPOON),
        house_marker("SoupMarker", "House/Kitchen/SoupBowlParent/Soup", (0, 0.3, 0)),
    ])

    # Level 14: his evil book, the funny pages and the glue in the lab, the study table and its rack.
    table = m.house_position("House/Study/BookPlacement")
    rack = m.house_position("House/Study/BookRack")
    LEVELS[14] = level(14, "EvilExperimentBook", {
        "funnyPages": "Level14/FunnyPages", "glueObj": "Level14/Glue",
        "evilBookTarget": "Level14/EvilBook", "funnyPagesTarget": "Level14/FunnyPages", "glueTarget": "Level14/Glue",
        "placementTarget": "Level14/PlacementMarker",
    }, [
        item("EvilBook", LAB_BENCH[2]), item("FunnyPages", LAB_BENCH[1], active=False),
        item("Glue", (-106.3, 7.81, -246.6), active=False),
        house_marker("PlacementMarker", "House/Study/BookPlacement"),
        shape("GlueSpill", (table[0] + 0.2, table[1] + 0.04, table[2]), (0.25, 0.005, 0.2), "#f0f0c0", "Cylinder",
              active=False, emissive="#303020"),
        shape("RackBook", (rack[0] - 0.3, rack[1] + 0.2, rack[2]), (0.22, 0.3, 0.06), "#402060", active=False),
    ])
    LEVELS[14]["components"].append({"type": "ClipPlayer", "library": LEVEL_CLIPS, "playAutomatically": False})

    # Level 15: the Christmas tree's red wire, with the circuit breaker in the utility room off.
    GLOVES = [HALL[1], COFFEE_TABLE[1], WASHER]
    CUTTER = [WORKBENCH[0], COUNTER[0], HALL[2]]
    LEVELS[15] = level(15, "ChristmasTreeLevel", {
        "houseTargets": [TREE_RED, TREE_BLUE, TREE_GREEN],
        "glovesObj": "Level15/Gloves", "wireCutterObj": "Level15/WireCutter",
        "wireCutterPositions": "Level15/WireCutterPositions", "WireCuttingEffect": "Level15/WireSparks",
        "circuitTarget": "Level15/CircuitMarker", "glovesTarget": "Level15/Gloves",
        "wireCutterTarget": "Level15/WireCutter", "redWireTarget": "Level15/RedWireMarker",
    }, [
        item("Gloves", GLOVES[0], active=False), item("WireCutter", CUTTER[0], active=False),
        spots("WireCutterPositions", CUTTER), sparks(m, "WireSparks", TREE_RED),
        house_marker("CircuitMarker", CIRCUIT), house_marker("RedWireMarker", TREE_RED, (0, 0.3, 0)),
    ])

    # Level 16: the holograph's screens in the control room; the blue card on its console, a red decoy.
    LEVELS[16] = level(16, "ScaryHolographLevel", {
        "blueCardTarget": "Level16/BlueCard", "screenTarget": "Level16/ScreenMarker",
        "codeTarget": "Level16/CodeMarker",
    }, [
        item("BlueCard", CONSOLE), item("RedCard", LAB_BENCH[3]),
        house_marker("ScreenMarker", "House/ControlRoom/Screen_turn_on"),
        house_marker("CodeMarker", "House/ControlRoom/CodeRead"),
    ])

    # Level 17: the formula board and his beaker in the lab, reached through the control room.
    WATER = [COUNTER[0], BATH[0], DINING[0]]
    OIL = [WORKBENCH[1], WASHER, HALL[0]]
    ACID = [COUNTER[2], SIDE_TABLE[0], COFFEE_TABLE[0]]
    LEVELS[17] = level(17, "ReverseReaction", {
        "houseTargets": ["House/Lab/Beaker", "House/Lab/BiometricMachine/CardSlot"],
        "waterBottleObj": "Level17/WaterBottle", "oilBottleObj": "Level17/KerosineOil", "h2So4Obj": "Level17/H2SO4",
        "waterBottlePositions": "Level17/WaterBottlePositions", "oilBottlePositions": "Level17/KerosineOilPositions",
        "h2So4Positions": "Level17/H2SO4Positions", "Glasses": "Level17/AriGlasses",
        "ariGlassesObj": "Level17/AriGlasses",
        "circuitTarget": "Level17/CircuitMarker", "boardTarget": "Level17/BoardMarker",
        "waterTarget": "Level17/WaterBottle", "h2So4Target": "Level17/H2SO4", "oilTarget": "Level17/KerosineOil",
        "glassesTarget": "Level17/AriGlasses", "beakerTarget": "Level17/BeakerMarker",
    }, [
        item("WaterBottle", WATER[0], active=False), item("KerosineOil", OIL[0], active=False),
        item("H2SO4", ACID[0], active=False), item("AriGlasses", CONSOLE, active=False),
        spots("WaterBottlePositions", WATER), spots("KerosineOilPositions", OIL), spots("H2SO4Positions", ACID),
        house_marker("CircuitMarker", CIRCUIT), house_marker("BoardMarker", "House/Lab/BoardFormula", (0, 0.8, 0)),
        house_marker("BeakerMarker", "House/Lab/Beaker", (0, 0.3, 0)),
    ])

    # Level 18: three chemicals down the living room's chimney.
    GLOVES = [COFFEE_TABLE[1], HALL[0], WASHER]
    OIL = [WORKBENCH[0], BATH[0], SIDE_TABLE[0]]
    LEVELS[18] = level(18, "ChimneyBlastLevel", {
        "glovesObj": "Level18/Gloves", "oilObj": "Level18/KerosineOil", "redBeakerObj": "Level18/RedBeaker",
        "greenBeakerObj": "Level18/GreenBeaker",
        "glovesPositions": "Level18/GlovesPositions", "oilPositions": "Level18/KerosineOilPositions",
        "glovesTarget": "Level18/Gloves", "circuitTarget": "Level18/CircuitMarker",
        "redBeakerTarget": "Level18/RedBeaker", "greenBeakerTarget": "Level18/GreenBeaker",
        "oilTarget": "Level18/KerosineOil", "chimneyTarget": "Level18/ChimneyMarker",
    }, [
        item("Gloves", GLOVES[0]), item("RedBeaker", DINING[0], active=False),
        item("GreenBeaker", COUNTER[1], active=False), item("KerosineOil", OIL[0], active=False),
        spots("GlovesPositions", GLOVES), spots("KerosineOilPositions", OIL),
        house_marker("CircuitMarker", CIRCUIT), house_marker("ChimneyMarker", "House/LivingRoom/Chimney", (0, 1.2, 0)),
    ])

    # Level 19: his car in the garage.
    GLOVES = [HALL[1], COFFEE_TABLE[1], DINING[2]]
    CUTTER = [WORKBENCH[0], WORKBENCH[1], WASHER]
    OIL = [GARAGE_FLOOR, WASHER, BATH[0]]
    LEVELS[19] = level(19, "TemperCarEngineLevel", {
        "houseTargets": [CAR_RED, CAR_BLUE, "House/Garage/Car/PipeCap"],
        "glovesObj": "Level19/Gloves", "wireCutterObj": "Level19/WireCutter", "kerosineOilObj": "Level19/KerosineOil",
        "glovesPositions": "Level19/GlovesPositions", "wireCutterPositions": "Level19/WireCutterPositions",
        "kerosineOilPositions": "Level19/KerosineOilPositions", "WireCuttingEffect": "Level19/WireSparks",
        "carTarget": "Level19/CarMarker", "wireCutterTarget": "Level19/WireCutter", "glovesTarget": "Level19/Gloves",
        "kerosineTarget": "Level19/KerosineOil",
    }, [
        item("Gloves", GLOVES[0]), item("WireCutter", CUTTER[0], active=False),
        item("KerosineOil", OIL[0], active=False),
        spots("GlovesPositions", GLOVES), spots("WireCutterPositions", CUTTER), spots("KerosineOilPositions", OIL),
        sparks(m, "WireSparks", CAR_RED), house_marker("CarMarker", "House/Garage/Car", (0, 0.8, 0)),
    ])


def clips():
    """The clip library of the level roots that play their own clips."""
    return {"clips": [
        {"name": "TableGluePour", "length": 0.5, "wrap": "Once",
         "tracks": [{"path": "GlueSpill", "property": "active", "keys": [[0, True]]}], "events": []},
        {"name": "BookRackIn", "length": 0.5, "wrap": "Once",
         "tracks": [{"path": "RackBook", "property": "active", "keys": [[0, True]]}], "events": []},
    ]}
