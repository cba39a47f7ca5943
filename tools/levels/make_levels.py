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


for number, content in sorted(LEVELS.items()):
    path = os.path.join(ROOT, "content", "templates", "levels", f"Level{number}.json")
    with open(path, "w") as f:
        json.dump(content, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))
