"""Writes the in-level panels of the main canvas as templates under content/templates/ui/ (the
objective, pause, fail and complete panels, the level reward screen, the video overlay) and their
clips under content/clips/ui/Panels.json. Run from anywhere: python3 tools/ui/make_panels.py"""
import json, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

BACKDROP = "#0a0c10dc"
CARD = "#262b36"
CARD_LIGHT = "#323846"
GOLD = "#f2c230"
WHITE = "#ffffff"
GREEN, BLUE, RED, ORANGE, GREY = "#3aa55a", "#3c8dde", "#d24b4b", "#e08a2c", "#5a6070"


def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


FULL = dict(amin=(0, 0), amax=(1, 1))


def text(name, value, size, pos=(0, 0), box=(400, 50), color=WHITE, align="MiddleCenter", bold=False, r=None):
    return {"name": name, "components": [r or rect(pos=pos, size=box),
                                         {"type": "Text", "text": value, "fontSize": size, "color": color,
                                          "alignment": align, "bold": bold, "raycastTarget": False}]}


def image(name, pos=(0, 0), box=(100, 100), color=WHITE, sprite=None, r=None, children=None, active=True):
    img = {"type": "Image", "color": color}
    if sprite:
        img["sprite"] = sprite
        img["preserveAspect"] = True
    o = {"name": name, "components": [r or rect(pos=pos, size=box), img]}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def button(name, label, color, pos, box=(220, 72), size=30, extra=(), children=(), active=True):
    o = {"name": name, "components": [rect(pos=pos, size=box), {"type": "Image", "color": color}, {"type": "Button"}]
         + list(extra),
         "children": list(children) + ([text("Lbl", label, size, box=(box[0] - 16, box[1]), bold=True,
                                              r=rect(**FULL, size=(-16, 0)))] if label else [])}
    if not active:
        o["active"] = False
    return o


def panel(name, card_size, children, components=(), card_color=CARD):
    """A full-screen dimmed backdrop holding a centred card."""
    return {"name": name, "components": [rect(**FULL), {"type": "Image", "color": BACKDROP}] + list(components),
            "children": [{"name": "Card", "components": [rect(size=card_size), {"type": "Image", "color": card_color}],
                          "children": children}]}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


LEVEL_PICTURES = ["pictures/levels/Level%d.png" % n for n in range(1, 20)]
# The level reward screen's picture per level (index = level - 1), after the level rewards.
REWARD_OF_LEVEL = {1: "Hint", 14: "Hint", 17: "Hint", 7: "Hint", 2: "Energy", 6: "Energy", 11: "Energy", 13: "Energy",
                   16: "Energy", 8: "Energy", 3: "Hammer", 9: "Hammer", 18: "Hammer", 4: "Crowbar", 10: "Crowbar",
                   15: "Crowbar", 5: "LockPick", 12: "LockPick", 19: "LockPick"}
REWARD_PICTURES = ["pictures/items/%s.png" % REWARD_OF_LEVEL[n] for n in range(1, 20)]


def tool_button(n, x, pay, price, quantity):
    name = ["ItemOne", "ItemTwo", "ItemThree"][n]
    return {"name": name + "Btn", "components": [
        rect(pos=(x, 0), size=(150, 150)), {"type": "Image", "color": CARD_LIGHT}, {"type": "Button"},
        {"type": "CanvasGroup"},
        {"type": "ItemPurchase", "inGameStore": {"itemType": "None", "purchaseType": pay, "price": price,
                                                 "quantity": quantity}}],
        "children": [
            image(name + "Img", pos=(0, 16), box=(96, 96), sprite="pictures/items/Hammer.png"),
            image("PriceTag", r=rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), size=(0, 40)),
                  color=ORANGE if pay == "WatchVideo" else "#1b1f27", children=price_tag(name, pay))]}


def price_tag(name, pay):
    # A tool claimed by an advertisement has no price to show: its label stays hidden.
    price = text(name + "PriceLbl", "", 24, bold=True, r=rect(**FULL))
    if pay != "WatchVideo":
        return [image("Coin", r=rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(8, 0), size=(28, 28)),
                      sprite="pictures/items/Coins.png"), price]
    price["active"] = False
    return [price, text("WatchAd", "WATCH AD", 20, bold=True, r=rect(**FULL))]


def objective_panel():
    card = [
        text("LvlNo", "LEVEL 1", 30, pos=(-250, 232), box=(440, 44), color=GOLD, bold=True),
        text("LvlName", "", 40, pos=(-250, 188), box=(440, 52), bold=True),
        image("LvlImage", pos=(-250, 40), box=(400, 225), sprite=LEVEL_PICTURES[0]),
        text("ObjectiveTitle", "OBJECTIVE", 26, pos=(230, 232), box=(460, 40), color=GOLD, bold=True,
             align="MiddleLeft"),
        text("ObjectiveLbl", "", 26, pos=(230, 80), box=(460, 260), align="UpperLeft"),
        text("ToolsTitle", "RECOMMENDED TOOLS", 24, pos=(-250, -112), box=(440, 36), color=GOLD, bold=True),
        {"name": "Tools", "components": [rect(pos=(-250, -200), size=(480, 150))],
         "children": [tool_button(0, -165, "Coins", 150, 1), tool_button(1, 0, "WatchVideo", 0, 1),
                      tool_button(2, 165, "Coins", 250, 1)]},
        button("BackBtn", "BACK", GREY, pos=(130, -220), box=(200, 80)),
        button("PlayBtn", "PLAY", GREEN, pos=(360, -220), box=(220, 80), size=36),
    ]
    comp = {"type": "ObjectivePanel", "backBtn": "./Card/BackBtn", "playBtn": "./Card/PlayBtn",
            "objectiveLbl": "./Card/ObjectiveLbl", "Delay": 0.02,
            "itemOneBtn": "./Card/Tools/ItemOneBtn", "itemTwoBtn": "./Card/Tools/ItemTwoBtn",
            "itemThreeBtn": "./Card/Tools/ItemThreeBtn",
            "itemOneImg": "./Card/Tools/ItemOneBtn/ItemOneImg", "itemTwoImg": "./Card/Tools/ItemTwoBtn/ItemTwoImg",
            "itemThreeImg": "./Card/Tools/ItemThreeBtn/ItemThreeImg",
            "itemOnePriceLbl": "./Card/Tools/ItemOneBtn/PriceTag/ItemOnePriceLbl",
            "itemTwoPriceLbl": "./Card/Tools/ItemTwoBtn/PriceTag/ItemTwoPriceLbl",
            "itemThreePriceLbl": "./Card/Tools/ItemThreeBtn/PriceTag/ItemThreePriceLbl",
            "lvlName": "./Card/LvlName", "lvlNo": "./Card/LvlNo", "lvlImage": "./Card/LvlImage",
            "lvlRenders": LEVEL_PICTURES}
    return panel("ObjectivePanel", (1040, 580), card, [comp])


def pause_panel():
    card = [
        text("Title", "PAUSED", 48, pos=(0, 190), box=(600, 64), color=GOLD, bold=True),
        text("ObjectiveTitle", "YOUR OBJECTIVE", 24, pos=(0, 130), box=(600, 36), color=GOLD),
        text("LvlObjText", "", 26, pos=(0, 40), box=(640, 150)),
        button("ResumeBtn", "RESUME", GREEN, pos=(0, -80), box=(300, 80), size=34),
        button("RestartBtn", "RESTART", BLUE, pos=(-120, -185), box=(220, 72)),
        button("HomeBtn", "HOME", GREY, pos=(120, -185), box=(220, 72)),
    ]
    comp = {"type": "PausePanel", "resumeBtn": "./Card/ResumeBtn", "restartBtn": "./Card/RestartBtn",
            "homeBtn": "./Card/HomeBtn", "lvlObjText": "./Card/LvlObjText"}
    return panel("PausePanel", (720, 480), card, [comp])


def ad_badge():
    return image("AdIcon", r=rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(44, 32)), color=WHITE,
                 children=[text("Ad", "AD", 18, color=ORANGE, bold=True, r=rect(**FULL))])


def fail_panel():
    skip_children = [
        ad_badge(),
        text("Lbl", "SKIP LEVEL", 26, bold=True, r=rect(**FULL, pos=(10, 0), size=(-60, 0))),
        image("Shine", r=rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), size=(0, 4)), color="#ffffff40"),
        image("NoOfAdsBadge", r=rect(amin=(1, 1), pivot=(0.5, 0.5), pos=(-6, -6), size=(40, 40)), color=RED,
              children=[text("NoOfAds", "2", 22, bold=True, r=rect(**FULL))]),
    ]
    revive = button("ReviveBtn", None, GREEN, pos=(0, 30), box=(340, 84), children=[
        ad_badge(), text("Lbl", "REVIVE HERE", 30, bold=True, r=rect(**FULL, pos=(20, 0), size=(-60, 0)))])
    skip = {"name": "WatchAdToSkipBtn", "components": [rect(pos=(0, -70), size=(340, 72)),
                                                       {"type": "Image", "color": ORANGE}, {"type": "Button"}],
            "children": skip_children}
    card = [
        text("Title", "LEVEL FAILED", 54, pos=(0, 180), box=(600, 70), color=RED, bold=True),
        text("Message", "Don't give up: the prank can still work!", 26, pos=(0, 118), box=(620, 44)),
        revive, skip,
        button("RestartBtn", "RESTART", BLUE, pos=(-120, -175), box=(220, 72)),
        button("HomeBtn", "HOME", GREY, pos=(120, -175), box=(220, 72)),
    ]
    comps = [{"type": "FailPanel", "homeBtn": "./Card/HomeBtn", "restartBtn": "./Card/RestartBtn",
              "watchAdToSkipBtn": "./Card/WatchAdToSkipBtn", "ReviveBtn": "./Card/ReviveBtn",
              "NoOfAds": "./Card/WatchAdToSkipBtn/NoOfAdsBadge/NoOfAds"},
             {"type": "ClipPlayer", "library": "ui/Panels"}]
    return panel("FailPanel", (720, 480), card, comps)


def complete_panel():
    card = [
        text("Title", "LEVEL COMPLETE!", 52, pos=(0, 200), box=(660, 70), color=GOLD, bold=True),
        text("Message", "The prank worked. You earned", 26, pos=(0, 135), box=(600, 40)),
        image("CoinObj", pos=(-90, 60), box=(80, 80), sprite="pictures/items/Coins.png"),
        text("CoinsLbl", "0", 56, pos=(60, 60), box=(200, 80), color=GOLD, bold=True, align="MiddleLeft"),
        text("TLabel", "Tutorial complete! Now for the real pranks.", 28, pos=(0, 60), box=(620, 80)),
        button("WatchAdToDoubleBtn", None, ORANGE, pos=(0, -45), box=(340, 76), children=[
            ad_badge(), text("Lbl", "DOUBLE COINS", 28, bold=True, r=rect(**FULL, pos=(20, 0), size=(-60, 0)))]),
        button("NextBtn", "NEXT LEVEL", GREEN, pos=(0, -140), box=(340, 80), size=34),
        button("RestartBtn", "REPLAY", BLUE, pos=(-120, -230), box=(220, 68)),
        button("HomeBtn", "HOME", GREY, pos=(120, -230), box=(220, 68)),
    ]
    comps = [{"type": "CompletePanel", "nextBtn": "./Card/NextBtn", "restartBtn": "./Card/RestartBtn",
              "homeBtn": "./Card/HomeBtn", "watchAdToDoubleBtn": "./Card/WatchAdToDoubleBtn",
              "coinObj": "./Card/CoinObj", "coinsLbl": "./Card/CoinsLbl", "tLabel": "./Card/TLabel"},
             {"type": "ClipPlayer", "library": "ui/Panels"}]
    return panel("CompletePanel", (720, 560), card, comps)


def level_reward():
    card = [
        text("Title", "LEVEL REWARD", 46, pos=(0, 170), box=(560, 64), color=GOLD, bold=True),
        text("Message", "A treasure for your first win here!", 26, pos=(0, 115), box=(560, 40)),
        image("RewardObjImage", pos=(-40, 10), box=(150, 150), sprite=REWARD_PICTURES[0]),
        text("ItemQuantity", "1X", 48, pos=(90, 10), box=(120, 80), color=GOLD, bold=True),
        button("ClaimBtn", None, ORANGE, pos=(0, -115), box=(320, 76), children=[
            ad_badge(), text("Lbl", "CLAIM", 30, bold=True, r=rect(**FULL, pos=(20, 0), size=(-60, 0)))]),
        button("CloseBtn", "NO, THANKS", GREY, pos=(0, -200), box=(240, 60), size=24),
    ]
    return panel("LevelRewardScreen", (620, 480), card)


def video_overlay():
    return {"name": "CinematicPlayer", "components": [rect(**FULL), {"type": "Image", "color": "#000000"}],
            "children": [
                {"name": "Video", "components": [{"type": "VideoPlayer", "playOnAwake": False}]},
                button("SkipButton", "SKIP", "#00000080", pos=(0, 0), box=(160, 60), size=26, active=False),
            ]}


def anchored_skip(o):
    # The skip button sits in the lower right corner.
    for c in o["children"]:
        if c["name"] == "SkipButton":
            c["components"][0] = rect(amin=(1, 0), pivot=(1, 0), pos=(-32, 32), size=(160, 60))
    return o


def clips():
    def pop(path, start):
        return {"path": path, "property": "localScale",
                "keys": [[start, [0, 0, 1]], [start + 0.15, [1.1, 1.1, 1]], [start + 0.25, [1, 1, 1]]]}

    def shown(path, value):
        return {"path": path, "property": "active", "keys": [[0, value]]}

    return {"clips": [
        {"name": "FailPnl", "length": 0.5, "tracks": [pop("Card", 0), shown("Card/ReviveBtn", True),
                                                       pop("Card/ReviveBtn", 0.2)]},
        {"name": "FailPnlWithoutRevive", "length": 0.5, "tracks": [pop("Card", 0), shown("Card/ReviveBtn", False)]},
        {"name": "FailPnlRestartBtn", "length": 0.4, "tracks": [pop("Card/RestartBtn", 0), pop("Card/HomeBtn", 0.1)]},
        {"name": "NewLevelCompleNextBtn", "length": 0.5, "tracks": [pop("Card", 0), pop("Card/NextBtn", 0.25)]},
    ]}


def main():
    write("templates/ui/ObjectivePanel.json", objective_panel())
    write("templates/ui/PausePanel.json", pause_panel())
    write("templates/ui/FailPanel.json", fail_panel())
    write("templates/ui/CompletePanel.json", complete_panel())
    write("templates/ui/LevelRewardScreen.json", level_reward())
    write("templates/ui/CinematicPlayer.json", anchored_skip(video_overlay()))
    write("clips/ui/Panels.json", clips())
    print("wrote 6 panel templates and their clips")


if __name__ == "__main__":
    main()
