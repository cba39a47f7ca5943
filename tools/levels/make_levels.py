#!/usr/bin/env python3
"""Writes the level templates content/templates/levels/Level<N>.json of the mission levels listed
below: the level script with its fields, the start point, the mission items (instances of the item
templates, each with its own target indicator), the parents of their candidate spots and the
indicators of the house targets. Positions are world positions (the level root sits at the origin);
the targets themselves are house objects (tools/house/make_house.py), named by their paths.
Run it again after editing; the output is deterministic."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
GROUND_Y = 3.6
FIRST_Y = 6.9
# Where every level starts: at the garden gate, facing the house.
START = [-97.0, 3.6, -196.5]

HOUSE = json.load(open(os.path.join(ROOT, "content", "scenes", "GamePlayScene.json")))


def house_position(path):
    """World position of a house object by its path (its parents are not rotated where this is used)."""
    nodes, pos, node = HOUSE["objects"], [0.0, 0.0, 0.0], None
    for part in path.split("/"):
        node = next(o for o in nodes if o["name"] == part)
        pos = [a + b for a, b in zip(pos, node.get("position", [0, 0, 0]))]
        nodes = node.get("children", [])
    return pos


# Colours of the markers: items yellow, targets green.
ITEM_MARK = "#ffd21f"
TARGET_MARK = "#3cff6e"


def indicator(color, offset=(0, 0.3, 0)):
    return {"type": "TargetIndicator", "enabled": False, "color": color, "offset": list(offset)}


def item(kind, pos, active=True, name=None):
    """An item of the catalogue placed in the house, with its own marker (hidden until shown)."""
    o = {"template": f"items/{kind}", "position": [round(v, 3) for v in pos],
         "components": [indicator(ITEM_MARK)]}
    if name:
        o["name"] = name
    if not active:
        o["active"] = False
    return o


def spots(name, positions):
    """The candidate spots of an item: a parent at the origin whose children stand where it may lie."""
    return {"name": name, "children": [{"name": f"Spot{i}", "position": [round(v, 3) for v in p]}
                                       for i, p in enumerate(positions)]}


def marker(name, pos, offset=(0, 0.4, 0)):
    """The marker of a house target: an empty object standing on it."""
    return {"name": name, "position": [round(v, 3) for v in pos], "components": [indicator(TARGET_MARK, offset)]}


def house_marker(name, path, offset=(0, 0.4, 0)):
    return marker(name, house_position(path), offset)


def pointer(name, pos, active=True):
    """A pointer the level shows over what to do first: a glowing arrow head above it."""
    o = {"name": name, "position": [round(v, 3) for v in pos], "children": [
        {"name": "Arrow", "scale": [0.12, 0.12, 0.12], "rotation": [45, 0, 45],
         "components": [{"type": "MeshRenderer", "shape": "Box",
                         "material": {"color": "#ffd21f", "emissive": "#a07000"}}]}]}
    if not active:
        o["active"] = False
    return o


def level(number, script, fields, children):
    comp = {"type": script, **fields}
    return {"name": f"Level{number}", "components": [comp],
            "children": [{"name": "PlayerPosition", "position": START, "rotation": [0, 0, 0]}] + children}


LEVELS = {}

# Level 7: the spider in the gift box on the living room's coffee table.
CUTTER = [(-106.45, 4.01, -235.4), (-104.2, 4.36, -243.2), (-101.9, 4.41, -235.25)]
GLOVES = [(-104.7, 4.36, -243.8), (-106.6, 4.01, -235.75), (-97.0, 3.63, -242.5)]
SPIDER = [(-103.0, 3.63, -245.0), (-106.8, 4.36, -243.2), (-108.2, 3.63, -234.5)]
TAPE = [(-101.9, 4.41, -234.75), (-104.3, 4.36, -243.85), (-98.2, 3.63, -234.0)]
LEVELS[7] = level(7, "GiftBoxLevel", {
    "houseTargets": ["House/LivingRoom/GiftBox/GiftBoxPivot", "House/LivingRoom/GiftBox/GiftBoxBase",
                     "House/Kitchen/TableCloth"],
    "paperCutterObj": "Level7/PaperCutter", "glovesObj": "Level7/Gloves", "spiderObj": "Level7/Spider",
    "ductTapeObj": "Level7/DuctTape",
    "paperCutterPositions": "Level7/PaperCutterPositions", "glovesPositions": "Level7/GlovesPositions",
    "spiderPositions": "Level7/SpiderPositions", "ductTapePositions": "Level7/DuctTapePositions",
    "paperCutterTarget": "Level7/PaperCutter", "glovesTarget": "Level7/Gloves", "spiderTarget": "Level7/Spider",
    "ductTarget": "Level7/DuctTape", "giftBoxTarget": "Level7/GiftBoxMarker", "tableTarget": "Level7/TableMarker",
}, [
    item("PaperCutter", CUTTER[0]), item("Gloves", GLOVES[0], active=False), item("Spider", SPIDER[0], active=False),
    item("DuctTape", TAPE[0], active=False),
    spots("PaperCutterPositions", CUTTER), spots("GlovesPositions", GLOVES), spots("SpiderPositions", SPIDER),
    spots("DuctTapePositions", TAPE),
    marker("GiftBoxMarker", (-105.3, 4.7, -235.6)), marker("TableMarker", (-105.5, 4.36, -243.5)),
])

# Level 1: serum X into his coffee, the serum on the kitchen counter.
SERUM = (-107.2, 4.56, -247.35)
CUP = "House/Kitchen/CoffeeCup"
cup = house_position(CUP)
LEVELS[1] = level(1, "SerumXLevel", {
    "houseTargets": [CUP],
    "TutorialLine": ["Level1/TutorialLine0", "Level1/TutorialLine1"],
    "serumTutorialHand": "Level1/SerumHand", "coffeeCupTutorialHand": "Level1/CoffeeCupHand",
    "SerumXTarget": "Level1/SerumX", "CoffeeTarget": "Level1/CoffeeMarker",
}, [
    item("SerumX", SERUM),
    pointer("TutorialLine0", (SERUM[0], SERUM[1] + 0.45, SERUM[2])),
    pointer("TutorialLine1", (cup[0], cup[1] + 0.45, cup[2]), active=False),
    pointer("SerumHand", (SERUM[0], SERUM[1] + 0.3, SERUM[2])),
    pointer("CoffeeCupHand", (cup[0], cup[1] + 0.3, cup[2]), active=False),
    house_marker("CoffeeMarker", CUP, (0, 0.25, 0)),
])

# Level 2: the red wire of the noise machine in the lab.
RED = "House/Lab/NoiseMachine/NoiseWires/RedWireNoise/Wire_1"
BLUE = "House/Lab/NoiseMachine/NoiseWires/BlueWireNoise/Wire_2"
red = house_position(RED)
GLOVES2 = [(-102.9, 7.81, -246.6), (-105.3, 7.81, -246.6), (-107.3, 7.71, -239.0)]
LEVELS[2] = level(2, "NoiseMachineLevel", {
    "houseTargets": [RED, BLUE], "noiseMachinePath": "House/Lab/NoiseMachine",
    "glovesObj": "Level2/Gloves", "glovesPositions": "Level2/GlovesPositions",
    "hintBottle": "Level2/HintBottle", "effect": "Level2/HintEffect", "WireCuttingEffect": "Level2/WireSparks",
    "wireCutterTarget": "Level2/WireCutter", "glovesTarget": "Level2/Gloves", "redWireTarget": "Level2/RedWireMarker",
}, [
    item("WireCutter", (-107.3, 7.81, -246.6)), item("Gloves", GLOVES2[0], active=False),
    spots("GlovesPositions", GLOVES2),
    {"name": "HintBottle", "position": [-104.9, 7.81, -240.8], "active": False, "children": [
        {"name": "Bottle", "scale": [0.07, 0.09, 0.07], "components": [
            {"type": "MeshRenderer", "shape": "Cylinder", "material": {"color": "#40a0ff", "emissive": "#103060"}}]}]},
    {"name": "HintEffect", "position": [-104.9, 8.0, -240.8], "children": [
        {"name": "Glow", "scale": [0.2, 0.2, 0.2], "components": [
            {"type": "MeshRenderer", "shape": "Sphere",
             "material": {"color": "#a0d0ff", "emissive": "#4080c0", "transparent": True}}]}]},
    {"name": "WireSparks", "position": [round(v, 3) for v in red], "active": False, "children": [
        {"name": f"Spark{i}", "position": list(p), "scale": [0.04, 0.04, 0.04], "components": [
            {"type": "MeshRenderer", "shape": "Sphere", "material": {"color": "#fff080", "emissive": "#ffd000"}}]}
        for i, p in enumerate([(0.05, 0.05, 0.05), (-0.06, 0.02, 0.04), (0.02, -0.05, 0.06), (0.0, 0.08, 0.03)])]},
    house_marker("RedWireMarker", RED, (0, 0.3, 0)),
])

# Level 3: cooking oil on the hall stairs.
STAIR = "House/Stairs/SlipperyStair"
GLOVES3 = [(-106.6, 4.01, -235.75), (-109.5, 4.56, -247.35), (-98.5, 3.63, -243.5)]
OIL = [(-105.3, 4.56, -247.35), (-104.55, 4.37, -243.1), (-107.2, 4.56, -247.35)]
LEVELS[3] = level(3, "SlipperyTrapLevel", {
    "houseTargets": [STAIR],
    "glovesObj": "Level3/Gloves", "cookingOilObj": "Level3/CookingOil",
    "glovesPositions": "Level3/GlovesPositions", "cookingOilPositions": "Level3/CookingOilPositions",
    "glovesTarget": "Level3/Gloves", "cookingOilTarget": "Level3/CookingOil", "stairTarget": "Level3/StairMarker",
}, [
    item("Gloves", GLOVES3[0]), item("CookingOil", OIL[0], active=False),
    spots("GlovesPositions", GLOVES3), spots("CookingOilPositions", OIL),
    house_marker("StairMarker", STAIR),
])

# Level 4: the robot in the lab, the card reader beside the lab's east door.
SCREW = [(-102.9, 7.81, -246.6), (-104.9, 7.81, -240.8), (-107.3, 7.71, -239.0)]
LEVELS[4] = level(4, "BotSpankLevel", {
    "screwDriverObj": "Level4/ScrewdriverPlus", "screwDriverPositions": "Level4/ScrewdriverPlusPositions",
    "screwDriverTarget": "Level4/ScrewdriverPlus", "blueCardTarget": "Level4/BlueCard",
    "greenChipTarget": "Level4/GreenChip", "robotTarget": "Level4/RobotMarker",
}, [
    item("BlueCard", (-107.3, 7.81, -246.6)), item("GreenChip", (-105.3, 7.81, -246.6)),
    item("ScrewdriverPlus", SCREW[0], active=False), spots("ScrewdriverPlusPositions", SCREW),
    house_marker("RobotMarker", "House/Lab/RobotBody/Robot", (0, 1.4, 0)),
])

# Level 5: ink and liquid soap into his bath.
BATH = "House/Bathroom/BathtubBody/Bathtub_WaterPlain"
INK = [(-90.0, 3.63, -245.4), (-109.5, 4.56, -247.35), (-92.3, 4.11, -247.3)]
SOAP = [(-105.3, 4.56, -247.35), (-89.2, 3.63, -245.2), (-107.2, 4.56, -247.35)]
LEVELS[5] = level(5, "BlackBathLevel", {
    "houseTargets": [BATH],
    "inkBottleObj": "Level5/InkBottle", "liquidSoapObj": "Level5/LiquidSoap",
    "inkBottlePositions": "Level5/InkBottlePositions", "liquidSoapPositions": "Level5/LiquidSoapPositions",
    "inkBottleTarget": "Level5/InkBottle", "bathtubTarget": "Level5/BathMarker",
    "liquidSoapTarget": "Level5/LiquidSoap",
}, [
    item("InkBottle", INK[0]), item("LiquidSoap", SOAP[0]),
    spots("InkBottlePositions", INK), spots("LiquidSoapPositions", SOAP),
    house_marker("BathMarker", BATH),
])

# Level 6: the monitors of the control room; the bell at the front door sends him to the door.
# Not in the garage: its door is locked in this level.
HAMMER = [(-105.3, 4.56, -247.35), (-109.5, 4.56, -247.35), (-98.5, 3.63, -243.5)]
LEVELS[6] = level(6, "ControlRoomLevel", {
    "hammerObj": "Level6/Hammer", "hammerPositions": "Level6/HammerPositions",
    "hammerTarget": "Level6/Hammer", "bellTarget": "Level6/BellMarker", "cardTarget": "Level6/BlueCard",
    "monitorsTarget": "Level6/MonitorsMarker",
}, [
    item("Hammer", HAMMER[0]), item("BlueCard", (-107.3, 7.71, -239.0)), spots("HammerPositions", HAMMER),
    house_marker("BellMarker", "House/Outside/DoorBell", (0, 0.2, 0)),
    house_marker("MonitorsMarker", "House/ControlRoom/MonitorsPanel", (0, 0.8, 0)),
])

# Level 8: the main valve in the utility room, the bath's hot tap and the geyser.
VALVE = "House/Utility/MainValve/Valve"
# Not in the garage: its door is locked in this level.
WRENCH = [(-91.8, 4.51, -241.9), (-90.0, 3.63, -245.4), (-105.3, 4.56, -247.35)]
LEVELS[8] = level(8, "HotShowerLevel", {
    "houseTargets": [VALVE],
    "ranchObj": "Level8/PipeRanch", "ranchPositions": "Level8/PipeRanchPositions",
    "ranchTarget": "Level8/PipeRanch", "valveTarget": "Level8/ValveMarker", "bathTarget": "Level8/BathTapMarker",
    "geyserTarget": "Level8/GeyserMarker",
}, [
    item("PipeRanch", WRENCH[0]), spots("PipeRanchPositions", WRENCH),
    house_marker("ValveMarker", VALVE), house_marker("BathTapMarker", "House/Bathroom/BathtabHot", (0, 0.25, 0)),
    house_marker("GeyserMarker", "House/Bathroom/GeyserHot", (0, 0.6, 0)),
])

# Level 9: the formula board and his beaker in the lab.
BEAKER = "House/Lab/Beaker"
LAB_SPOTS = [(-107.3, 7.81, -246.6), (-105.3, 7.81, -246.6), (-102.9, 7.81, -246.6), (-104.9, 7.81, -240.8),
             (-107.3, 7.71, -239.0)]
LEVELS[9] = level(9, "ToxicPesticideLevel", {
    "houseTargets": [BEAKER],
    "redBeakerObj": "Level9/RedBeaker", "greenBeakerObj": "Level9/GreenBeaker", "serumXObj": "Level9/SerumX",
    "redBeakerPositions": "Level9/RedBeakerPositions", "greenBeakerPositions": "Level9/GreenBeakerPositions",
    "serumXPositions": "Level9/SerumXPositions",
    "chartTarget": "Level9/BoardMarker", "redBeakerTarget": "Level9/RedBeaker",
    "greenBeakerTarget": "Level9/GreenBeaker", "serumXTarget": "Level9/SerumX", "beakerTarget": "Level9/BeakerMarker",
}, [
    item("RedBeaker", LAB_SPOTS[0], active=False), item("GreenBeaker", LAB_SPOTS[1], active=False),
    item("SerumX", LAB_SPOTS[2], active=False),
    spots("RedBeakerPositions", [LAB_SPOTS[0], LAB_SPOTS[3]]),
    spots("GreenBeakerPositions", [LAB_SPOTS[1], LAB_SPOTS[4]]),
    spots("SerumXPositions", [LAB_SPOTS[2]]),
    house_marker("BoardMarker", "House/Lab/BoardFormula", (0, 0.8, 0)),
    house_marker("BeakerMarker", BEAKER, (0, 0.3, 0)),
])

# Levels 10 to 19 live in their own file.
import sys  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import late_levels  # noqa: E402
late_levels.define(sys.modules[__name__], LEVELS)
clips_path = os.path.join(ROOT, "content", "clips", late_levels.LEVEL_CLIPS + ".json")
os.makedirs(os.path.dirname(clips_path), exist_ok=True)
with open(clips_path, "w") as f:
    json.dump(late_levels.clips(), f, indent=1)
    f.write("\n")

for number, content in sorted(LEVELS.items()):
    path = os.path.join(ROOT, "content", "templates", "levels", f"Level{number}.json")
    with open(path, "w") as f:
        json.dump(content, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))
