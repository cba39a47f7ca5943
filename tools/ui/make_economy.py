"""Writes the reward screens of the main canvas as templates under content/templates/ui/: the store
(its four panels and the store catalogue below), the daily reward week (its schedules below),
the spin wheel and the free coins panel; and their clips under content/clips/ui/Economy.json.
Run from anywhere after editing a table: python3 tools/ui/make_economy.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_panels import (BLUE, CARD, CARD_LIGHT, FULL, GOLD, GREEN, GREY, ORANGE, RED, WHITE, button, image, rect,
                         text, write)

BACKDROP = "#0a0c10e0"
DARK = "#1b1f27"

# --- The store catalogue ---------------------------------------------------------------------
# One row per entry: item type, how it is paid for, price in coins, units per purchase, caption.
# The tools are also sold in the in-level inventory store (content/templates/gameplay/InLevelUI.json)
# at the same prices; a content test holds the two together.
TOOLS = [
    ("Hammer", "Coins", 150, 1, "HAMMER"),
    ("Crowbar", "Coins", 100, 1, "CROWBAR"),
    ("LockPick", "Coins", 100, 1, "LOCK PICK"),
    ("MasterKeyRed", "Coins", 200, 1, "RED KEY"),
    ("MasterKeyGreen", "Coins", 200, 1, "GREEN KEY"),
    ("MasterKeyBlue", "Coins", 200, 1, "BLUE KEY"),
    ("ScrewdriverPlus", "Coins", 250, 1, "SCREWDRIVER"),
    ("PipeRanch", "Coins", 250, 1, "PIPE WRENCH"),
    ("SleepingPills", "Coins", 300, 1, "SLEEPING PILLS"),
    ("Cake", "Coins", 120, 1, "CAKE"),
]
COINS = [
    ("Coins", "WatchVideo", 0, 50, "50 COINS"),
    ("Coins", "WatchVideo", 0, 100, "100 COINS"),
]
ENERGY = [
    ("Energy", "WatchVideo", 0, 1, "1 ENERGY DRINK"),
    ("Energy", "Coins", 120, 3, "3 ENERGY DRINKS"),
    ("Energy", "Coins", 180, 5, "5 ENERGY DRINKS"),
    ("Energy", "Coins", 320, 10, "10 ENERGY DRINKS"),
]
HINTS = [
    ("Hint", "WatchVideo", 0, 1, "1 HINT"),
    ("Hint", "Coins", 100, 3, "3 HINTS"),
    ("Hint", "Coins", 150, 5, "5 HINTS"),
    ("Hint", "Coins", 280, 10, "10 HINTS"),
    ("Hint", "Coins", 600, 25, "25 HINTS"),
]
PICTURES = {"Coins": "pictures/ui/Coins6.png", "Hint": "pictures/items/Hint.png", "Energy": "pictures/items/Energy.png"}

# --- The daily reward schedules: seven days each (item type, amount) --------------------------
SCHEDULES = [
    [("Coins", 100), ("Hint", 1), ("Energy", 1), ("Coins", 50), ("Hammer", 1), ("Hint", 2), ("Coins", 150)],
    [("Energy", 1), ("Coins", 40), ("Hint", 1), ("LockPick", 1), ("Coins", 75), ("Energy", 2), ("Hint", 3)],
    [("Hint", 1), ("Coins", 30), ("Crowbar", 1), ("Energy", 1), ("Coins", 60), ("Hint", 2), ("Energy", 3)],
]

# The screens share one card, held to the right edge: the counters keep the top of the left
# column, and at 4:3 the card still fits beside and below them.
CARD_SIZE = (940, 600)
CARD_POS = (-16, -30)


def path(*parts):
    return "/".join(parts)


def screen(name, children, components):
    return {"name": name, "components": [rect(**FULL), {"type": "Image", "color": BACKDROP}] + components,
            "children": [{"name": "Card", "components": [rect(amin=(1, 0.5), pivot=(1, 0.5), pos=CARD_POS,
                                                               size=CARD_SIZE),
                                                          {"type": "Image", "color": CARD}],
                          "children": children}]}


def clip_player(default=None, auto=False):
    c = {"type": "ClipPlayer", "library": "ui/Economy", "playAutomatically": auto}
    if default:
        c["defaultClip"] = default
    return c


def ad_badge(pos=(10, 0), anchor=(0, 0.5), pivot=(0, 0.5), name="AdIcon"):
    return image(name, r=rect(amin=anchor, pivot=pivot, pos=pos, size=(44, 32)), color=WHITE,
                 children=[text("Ad", "AD", 18, color=ORANGE, bold=True, r=rect(**FULL))])


def top_button(name, label, pos, color=GREY, box=(150, 60)):
    """A back or close button: Esc (or the pad's back) presses it."""
    o = button(name, label, color, pos=pos, box=box, size=26)
    for c in o["components"]:
        if c["type"] == "Button":
            c["key"] = "Escape"
    return o


# --- Store -------------------------------------------------------------------------------------

def entry(root, panel_path, name, row, size, tool):
    """A store entry: a card that is the entry's button, with its picture, caption and price tag."""
    item, pay, price, quantity, caption = row
    w, h = size
    own = path(panel_path, name)
    purchase = {"type": "ItemPurchase", "inGameStore": {"itemType": item, "purchaseType": pay, "price": price,
                                                        "quantity": quantity}}
    picture = "pictures/items/%s.png" % item if tool else PICTURES[item]
    children = [
        image("Pic", r=rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -16), size=(96, 96)), sprite=picture),
        text("Caption", caption, 22, bold=True, r=rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -118),
                                                         size=(-12, 34))),
    ]
    tag_color = ORANGE if pay == "WatchVideo" else DARK
    tag = image("Action", r=rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 10), size=(-20, 46)),
                color=tag_color)
    if tool:
        purchase["quantityLbl"] = path(own, "Count")
        purchase["userLbl"] = path(own, "Action", "Lbl")
        children.append(text("Owned", "OWNED", 18, color="#b8bcc8",
                             r=rect(amin=(0, 0), amax=(0.5, 0), pivot=(0.5, 0), pos=(12, 64), size=(0, 28))))
        children.append(text("Count", "0", 24, bold=True, color=GOLD,
                             r=rect(amin=(0.5, 0), amax=(1, 0), pivot=(0.5, 0), pos=(-12, 64), size=(0, 28))))
        tag["children"] = [text("Lbl", "%d COINS" % price, 22, bold=True, r=rect(**FULL))]
    elif pay == "WatchVideo":
        tag["children"] = [ad_badge(pos=(8, 0)), text("Lbl", "FREE", 24, bold=True,
                                                      r=rect(**FULL, pos=(22, 0), size=(-44, 0)))]
    else:
        tag["children"] = [image("Coin", r=rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(30, 30)),
                                 sprite="pictures/items/Coins.png"),
                           text("Lbl", "%d" % price, 24, bold=True, r=rect(**FULL, pos=(16, 0), size=(-32, 0)))]
    children.append(tag)
    click = {"target": root, "component": "InGameStorePurchases", "operation": "UserClickedOnPurchase"}
    return {"name": name, "components": [rect(size=size), {"type": "Image", "color": CARD_LIGHT},
                                         {"type": "Button", "onClick": [click]}, purchase],
            "children": children}


def entry_name(row, tool):
    item, _, _, quantity, _ = row
    return "Buy" + item if tool else "Buy%d%s" % (quantity, item)


def tab(name, label, x):
    normal = image("Normal", r=rect(**FULL), color=GREY,
                   children=[text("Lbl", label, 24, bold=True, r=rect(**FULL))])
    selected = image("Selected", r=rect(**FULL), color=GOLD, active=False,
                     children=[text("Lbl", label, 24, bold=True, color=DARK, r=rect(**FULL))])
    return {"name": name, "components": [rect(pos=(x, 196), size=(190, 58)), {"type": "Button"}],
            "children": [normal, selected]}


PANEL_RECT = dict(amin=(0, 0), amax=(1, 1), pos=(0, -58), size=(-40, -164))


def row_panel(root, name, rows):
    """A panel whose entries stand in one row across the card."""
    own = path(root, "Card", name)
    width, gap = 170, 16
    x0 = -(len(rows) * width + (len(rows) - 1) * gap) / 2 + width / 2
    cards = []
    for i, r in enumerate(rows):
        e = entry(root, own, entry_name(r, False), r, (width, 290), False)
        e["components"][0] = rect(pos=(x0 + i * (width + gap), 10), size=(width, 290))
        cards.append(e)
    return {"name": name, "active": False, "components": [rect(**PANEL_RECT)], "children": cards}


def tools_panel(root):
    own = path(root, "Card", "ToolsPanel")
    scroll = path(own, "Scroll")
    content = path(scroll, "Viewport", "Content")
    slot_w, gap = 180, 16
    slots = []
    for i, r in enumerate(TOOLS):
        name = entry_name(r, True)
        slot_path = path(content, "Slot%d" % i)
        e = entry(root, slot_path, name, r, (slot_w, 270), True)
        e["components"][0] = rect(**FULL)
        slots.append({"name": "Slot%d" % i,
                      "components": [rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(8 + i * (slot_w + gap), 0),
                                          size=(slot_w, 270))],
                      "children": [e]})
    width = 16 + len(TOOLS) * (slot_w + gap)
    list_view = {"name": "Scroll", "components": [
        rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 0), size=(-120, 290)),
        {"type": "ScrollRect", "content": content, "viewport": path(scroll, "Viewport"), "horizontal": True,
         "vertical": False, "movementType": "Clamped"}],
        "children": [{"name": "Viewport", "components": [rect(**FULL), {"type": "Image", "color": "#00000001"},
                                                         {"type": "Mask", "showMaskGraphic": False}],
                      "children": [{"name": "Content", "components": [
                          rect(amin=(0, 0), amax=(0, 1), pivot=(0, 0.5), size=(width, 0))], "children": slots}]}]}
    arrows = [button("PrevArrow", "<", GREY, pos=(-430, -145), box=(48, 120), size=34),
              button("NextArrow", ">", GREY, pos=(430, -145), box=(48, 120), size=34)]
    previews = [
        image("HammerPreview", r=rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, 0), size=(-120, 88)),
              color="#1b1f27", active=False, children=[
                  image("Pic", r=rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(16, 0), size=(72, 72)),
                        sprite="pictures/items/Hammer.png"),
                  text("Lbl", "THE HAMMER: smashes his monitors, his robots and his best experiments.", 22,
                       align="MiddleLeft", r=rect(**FULL, pos=(56, 0), size=(-136, 0)))]),
        image("LockPickPreview", r=rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, 0), size=(-120, 88)),
              color="#1b1f27", active=False, children=[
                  image("Pic", r=rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(16, 0), size=(72, 72)),
                        sprite="pictures/items/LockPick.png"),
                  text("Lbl", "THE LOCK PICK: quietly opens the doors he keeps locked.", 22,
                       align="MiddleLeft", r=rect(**FULL, pos=(56, 0), size=(-136, 0)))]),
    ]
    comps = [rect(**PANEL_RECT),
             {"type": "ShopToolsTab", "toolsScrollRect": scroll, "scrollRectNextBtn": path(own, "NextArrow"),
              "scrollRectPreviousBtn": path(own, "PrevArrow")},
             {"type": "ShopHints", "tools": scroll, "hammer": path(own, "HammerPreview"),
              "lockPick": path(own, "LockPickPreview")},
             {"type": "ShopTools", "scrollRect": scroll, "contentPanel": content}]
    return {"name": "ToolsPanel", "active": False, "components": comps, "children": previews + [list_view] + arrows}


def store():
    root = "Store"
    card = path(root, "Card")
    hint_bottle = {"name": "HintBottleBtn", "components": [rect(pos=(-390, 262), size=(120, 52)),
                                                          {"type": "Image", "color": DARK}, {"type": "Button"}],
                   "children": [image("Icon", r=rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(8, 0), size=(40, 40)),
                                      sprite="pictures/items/Hint.png"),
                                text("HintCount", "0", 26, bold=True, color=GOLD,
                                     r=rect(**FULL, pos=(22, 0), size=(-48, 0)))]}
    children = [
        text("Title", "STORE", 44, pos=(0, 262), box=(400, 60), color=GOLD, bold=True),
        hint_bottle,
        top_button("StoreCloseBtn", "CLOSE", pos=(385, 262), color=RED, box=(150, 56)),
        tab("ToolsTab", "TOOLS", -315), tab("CoinsTab", "COINS", -105), tab("EnergyTab", "ENERGY", 105),
        tab("HintTab", "HINTS", 315),
        tools_panel(root), row_panel(root, "CoinsPanel", COINS), row_panel(root, "EnergyPanel", ENERGY),
        row_panel(root, "HintPanel", HINTS),
    ]
    comp = {"type": "Store",
            "Tools": [path(card, "ToolsTab", "Normal"), path(card, "ToolsTab", "Selected")],
            "Coins": [path(card, "CoinsTab", "Normal"), path(card, "CoinsTab", "Selected")],
            "Energy": [path(card, "EnergyTab", "Normal"), path(card, "EnergyTab", "Selected")],
            "Hint": [path(card, "HintTab", "Normal"), path(card, "HintTab", "Selected")],
            "toolsObj": path(card, "ToolsPanel"), "coinsObj": path(card, "CoinsPanel"),
            "energyObj": path(card, "EnergyPanel"), "hintObj": path(card, "HintPanel"),
            "toolsBtn": path(card, "ToolsTab"), "coinsBtn": path(card, "CoinsTab"),
            "energyBtn": path(card, "EnergyTab"), "hintBtn": path(card, "HintTab"),
            "hintBottleBtn": path(card, "HintBottleBtn"), "closeBtn": path(card, "StoreCloseBtn"),
            "hintBottleLbl": path(card, "HintBottleBtn", "HintCount")}
    return screen(root, children, [comp, {"type": "InGameStorePurchases"}])


# --- Daily reward ------------------------------------------------------------------------------

def day_frame(root, j):
    day = "Day%d" % (j + 1)
    tile = {"name": day, "components": [rect(**FULL), {"type": "Image", "color": "#f2c23055"}], "children": [
        image("Badge", r=rect(amin=(0.5, 1), pivot=(0.5, 0.5), pos=(0, 0), size=(40, 40)),
              sprite="pictures/ui/DayLater.png"),
        text("DayName", "DAY %d" % (j + 1), 20, bold=True, color="#b8bcc8",
             r=rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -22), size=(0, 26))),
        image("Img", r=rect(pos=(0, 12), size=(64, 64))),
        image("Box", r=rect(amin=(1, 0), pivot=(1, 0), pos=(-4, 40), size=(30, 30)), sprite="pictures/ui/GiftBox.png"),
        text("Reward", "", 18, bold=True, r=rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 8), size=(-6, 28))),
        image("Tick", r=rect(pos=(0, 12), size=(48, 48)), sprite="pictures/ui/DayClaimed.png", active=False),
        image("Lock", r=rect(**FULL), color="#0a0c1078", active=False),
    ]}
    return {"name": "Frame%d" % (j + 1),
            "components": [rect(pos=(-396 + j * 132, 112), size=(118, 172)), {"type": "Image", "color": CARD_LIGHT}],
            "children": [tile]}


def daily_reward():
    root = "DailyReward"
    card = path(root, "Card")
    week = path(card, "Week")
    frames = [day_frame(root, j) for j in range(7)]
    bar = image("DayBarBack", pos=(0, -5), box=(860, 18), color=DARK, children=[
        {"name": "DayBar", "components": [rect(**FULL), {"type": "Image", "color": GREEN, "imageType": "Filled",
                                                         "fillMethod": "Horizontal", "fillAmount": 0}]}])
    today = [
        image("TodayBack", pos=(-230, -105), box=(420, 130), color=DARK, children=[
            image("CurrentRewardImg", r=rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(16, 0), size=(96, 96))),
            text("TodayTitle", "TODAY'S REWARD", 20, color="#b8bcc8", align="MiddleLeft",
                 r=rect(amin=(0, 1), amax=(1, 1), pivot=(0, 1), pos=(130, -10), size=(-140, 30))),
            text("CountLbl", "", 34, bold=True, color=GOLD, align="MiddleLeft",
                 r=rect(amin=(0, 0.5), amax=(1, 0.5), pivot=(0, 0.5), pos=(130, -4), size=(-140, 44))),
            text("DayLbl", "DAY - 1", 22, bold=True, align="MiddleLeft",
                 r=rect(amin=(0, 0), amax=(1, 0), pivot=(0, 0), pos=(130, 10), size=(-140, 30)))]),
        text("Countdown", "Reward", 28, pos=(195, -105), box=(500, 90), bold=True),
    ]
    claim = button("ClaimBtn", "CLAIM", GREEN, pos=(60, -225), box=(240, 84), size=34,
                   extra=[clip_player("Attention", auto=True)])
    ad_look = lambda name, label: button(name, None, ORANGE, pos=(330, -225), box=(260, 84), children=[
        ad_badge(), text("Lbl", label, 28, bold=True, r=rect(**FULL, pos=(24, 0), size=(-64, 0)))])
    children = [
        text("Title", "DAILY REWARD", 44, pos=(0, 262), box=(500, 60), color=GOLD, bold=True),
        text("DayText", "DAY 0/07", 26, pos=(380, 262), box=(160, 50), bold=True),
        top_button("BackBtn", "BACK", pos=(-385, -225), box=(150, 72)),
        {"name": "Week", "components": [rect(**FULL)], "children": frames},
        bar,
    ] + today + [claim, ad_look("ClaimNowBtn", "CLAIM NOW"), ad_look("Claim2xBtn", "CLAIM 2X")]
    comp = {"type": "DailyRewardPanel",
            "rewardList": [{"rewards": [{"ItemType": t, "amount": n} for t, n in s]} for s in SCHEDULES],
            "days": [path(week, "Frame%d" % (j + 1), "Day%d" % (j + 1)) for j in range(7)],
            "daysTopImg": [path(week, "Frame%d" % (j + 1), "Day%d" % (j + 1), "Badge") for j in range(7)],
            "goldenBox": [path(week, "Frame%d" % (j + 1), "Day%d" % (j + 1), "Box") for j in range(7)],
            "rewardText": [path(week, "Frame%d" % (j + 1), "Day%d" % (j + 1), "Reward") for j in range(7)],
            "dayImg": ["pictures/ui/DayClaimed.png", "pictures/ui/DayToday.png", "pictures/ui/DayLater.png"],
            "goldenBoxImg": ["pictures/ui/GiftBox.png", "pictures/ui/GiftBoxGold.png"],
            "coinsImg": ["pictures/items/Coins.png", "pictures/ui/Coins3.png", "pictures/ui/Coins6.png"],
            "hintImg": "pictures/items/Hint.png", "energyImg": "pictures/items/Energy.png",
            "currentRewardImg": path(card, "TodayBack", "CurrentRewardImg"),
            "countLbl": path(card, "TodayBack", "CountLbl"), "dayLbl": path(card, "TodayBack", "DayLbl"),
            "dayText": path(card, "DayText"), "dayBar": path(card, "DayBarBack", "DayBar"),
            "claimBtn": path(card, "ClaimBtn"), "claimAdBtn": path(card, "ClaimNowBtn"),
            "claim2xBtn": path(card, "Claim2xBtn"), "backBtn": path(card, "BackBtn")}
    return screen(root, children, [comp])


# --- Spin wheel --------------------------------------------------------------------------------

SECTORS = [("Coins", "25"), ("Hint", "2"), ("PipeRanch", "1"), ("Hammer", "1"), ("Coins", "50"),
           ("Firecracker", "1"), ("Energy", "1"), ("ScrewdriverPlus", "1")]


def sector_icon(i, item, count):
    # Sector i sits i * 45 degrees clockwise from the top; its icon faces outwards.
    a = math.radians(i * 45)
    r = 150
    picture = "pictures/ui/Coins6.png" if item == "Coins" else "pictures/items/%s.png" % item
    return {"name": "Sector%d" % i, "rotation": [0, 0, -i * 45],
            "components": [rect(pos=(round(r * math.sin(a), 2), round(r * math.cos(a), 2)), size=(80, 100))],
            "children": [image("Pic", r=rect(amin=(0.5, 1), pivot=(0.5, 1), size=(60, 60)), sprite=picture),
                         text("Count", "x" + count, 24, bold=True, color=DARK,
                              r=rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), size=(0, 34)))]}


def spin_wheel():
    root = "SpinWheel"
    card = path(root, "Card")
    turn = path(card, "TurnButton")
    prize = path(card, "Prize")
    wheel = {"name": "Circle", "components": [rect(pos=(-200, -20), size=(460, 460)),
                                              {"type": "Image", "sprite": "pictures/ui/Wheel.png"}],
             "children": [sector_icon(i, item, n) for i, (item, n) in enumerate(SECTORS)]}
    tap = {"name": "WheelTap", "components": [
        rect(pos=(-200, -20), size=(460, 460)), {"type": "Image", "color": "#00000001"},
        {"type": "Button", "onClick": [{"target": root, "component": "SpinWheel", "operation": "StartWheel"}]},
        clip_player("WheelTap")]}
    pointer = image("Pointer", pos=(-200, 222), box=(48, 60), sprite="pictures/ui/WheelPointer.png")
    def label(name, value, clip=False):
        o = text(name, value, 32, bold=True, r=rect(**FULL, pos=(12, 0), size=(-110, 0)))
        if clip:
            o["components"].append(clip_player("Attention", auto=True))
        return o

    turn_button = {"name": "TurnButton", "components": [rect(pos=(250, -215), size=(330, 96)), {"type": "Button"}],
                   "children": [
                       image("Look1", r=rect(**FULL), color=GREEN),
                       image("Look2", r=rect(**FULL), color=ORANGE, active=False),
                       label("SpinNowLbl", "SPIN NOW", True),
                       label("SpinAgainLbl", "SPIN AGAIN", True),
                       label("ClaimLbl", "CLAIM")]}
    prize_card = {"name": "Prize", "active": False, "components": [
        rect(pos=(250, -20), size=(120, 120)), {"type": "Image", "preserveAspect": True}, {"type": "Button"}],
        "children": [
            text("PrizeTitle", "Congratulations", 32, bold=True, color=GOLD,
                 r=rect(amin=(0.5, 1), pivot=(0.5, 0), pos=(0, 56), size=(380, 44))),
            text("PrizeSub", "You Win", 24, r=rect(amin=(0.5, 1), pivot=(0.5, 0), pos=(0, 16), size=(380, 36))),
            text("PrizeText", "", 30, bold=True, r=rect(amin=(0.5, 0), pivot=(0.5, 1), pos=(0, -10), size=(380, 44)))]}
    children = [
        text("Title", "SPIN THE WHEEL", 44, pos=(0, 262), box=(500, 60), color=GOLD, bold=True),
        text("InitialTextLbl", "", 26, pos=(270, 195), box=(380, 80), bold=True),
        ad_badge(name="WatchAdIcon", anchor=(0.5, 0.5), pivot=(0.5, 0.5), pos=(45, 195)),
        top_button("SpinBackBtn", "BACK", pos=(-385, 262), box=(150, 56)),
        wheel, tap, pointer, prize_card, turn_button,
    ]
    comp = {"type": "SpinWheel", "TurnButton": turn, "ClaimButtonPopup": prize, "backBtn": path(card, "SpinBackBtn"),
            "Circle": path(card, "Circle"), "watchVideImgObj": path(card, "WatchAdIcon"),
            "rewardedBtnImg1": path(turn, "Look1"), "rewardedBtnImg2": path(turn, "Look2"),
            "spinAgainBtnObject": path(turn, "SpinAgainLbl"), "spinNowObj": path(turn, "SpinNowLbl"),
            "spinClaimObj": path(turn, "ClaimLbl"), "circleCollider": path(card, "WheelTap"),
            "InitialTextLbl": path(card, "InitialTextLbl"), "btnText": path(turn, "SpinNowLbl"),
            "rewardedLbl1": path(prize, "PrizeTitle"), "rewardedLbl2": path(prize, "PrizeSub"),
            "rewardedLbl3": path(prize, "PrizeText"), "rewardedImg": prize,
            "Hint": "pictures/items/Hint.png", "Coin": "pictures/ui/Coins6.png",
            "Screwdriver": "pictures/items/ScrewdriverPlus.png", "Energy": "pictures/items/Energy.png",
            "PipeRanch": "pictures/items/PipeRanch.png", "Hammer": "pictures/items/Hammer.png",
            "FireCracker": "pictures/items/Firecracker.png"}
    return screen(root, children, [comp])


# --- Free coins --------------------------------------------------------------------------------

OFFERS = [("LikeUsBtn", "LIKE US", "Like our page", BLUE, False),
          ("FollowUsBtn", "FOLLOW US", "Follow our news", BLUE, False),
          ("ShareUsBtn", "SHARE", "Share the game", GREEN, False),
          ("WatchAdsBtn", "WATCH AD", "Watch a short ad", ORANGE, True)]


def offer(i, name, label, line, color, ad):
    x = -330 + i * 220
    head = [text("Caption", label, 28, bold=True, r=rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -16),
                                                           size=(-12, 40))),
            text("Line", line, 20, color="#b8bcc8", r=rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -58),
                                                            size=(-12, 30))),
            image("Coin", pos=(0, 10), box=(96, 96), sprite="pictures/ui/Coins6.png"),
            text("Amount", "+100", 34, bold=True, color=GOLD,
                 r=rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 70), size=(0, 44)))]
    tag = image("Tag", r=rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 12), size=(-20, 50)), color=color,
                children=([ad_badge(pos=(8, 0))] if ad else []) +
                [text("Lbl", "GET", 26, bold=True, r=rect(**FULL))])
    return {"name": name, "components": [rect(pos=(x, -10), size=(200, 330)), {"type": "Image", "color": CARD_LIGHT},
                                         {"type": "Button"}],
            "children": head + [tag]}


def free_coins():
    root = "GetFreeCoins"
    card = path(root, "Card")
    children = [
        text("Title", "FREE COINS", 44, pos=(0, 262), box=(500, 60), color=GOLD, bold=True),
        text("Subtitle", "Help the prank spread and earn coins.", 26, pos=(0, 205), box=(700, 40)),
        top_button("FreeCoinsBackBtn", "BACK", pos=(-385, -245), box=(150, 72)),
        text("Note", "Liking and following pay once; every share and every ad pays.", 20, color="#b8bcc8",
             pos=(90, -245), box=(640, 40)),
    ] + [offer(i, *o) for i, o in enumerate(OFFERS)]
    comp = {"type": "GetFreeCoinsPanel", "likeUsBtn": path(card, "LikeUsBtn"), "followUsBtn": path(card, "FollowUsBtn"),
            "shareUsBtn": path(card, "ShareUsBtn"), "watchAdsBtn": path(card, "WatchAdsBtn"),
            "backBtn": path(card, "FreeCoinsBackBtn")}
    return screen(root, children, [comp])


def clips():
    pulse = {"property": "localScale", "keys": [[0, [1, 1, 1]], [0.4, [1.08, 1.08, 1]], [0.8, [1, 1, 1]]]}
    return {"clips": [
        {"name": "Attention", "length": 0.8, "wrap": "Loop", "tracks": [pulse]},
        {"name": "WheelTap", "length": 0.3,
         "tracks": [{"property": "localScale", "keys": [[0, [1, 1, 1]], [0.15, [0.96, 0.96, 1]], [0.3, [1, 1, 1]]]}]},
    ]}


def main():
    write("templates/ui/Store.json", store())
    write("templates/ui/DailyReward.json", daily_reward())
    write("templates/ui/SpinWheel.json", spin_wheel())
    write("templates/ui/GetFreeCoins.json", free_coins())
    write("clips/ui/Economy.json", clips())
    print("wrote the store, daily reward, spin wheel and free coins screens and their clips")


if __name__ == "__main__":
    main()
