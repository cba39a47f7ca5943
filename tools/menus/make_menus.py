"""Writes the menu screens of the main canvas (main menu, level selection, settings) as templates
under content/templates/ui/, the menu room with its camera rig, props and wandering scientist as
content/templates/menus/MenuRoom.json, the rig's and the menu scientist's clips under
content/clips/menus/, and the settings' button pictures under content/pictures/menus/.
Run from anywhere: python3 tools/menus/make_menus.py"""
import copy
import json
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "content")

BACKDROP = "#0a0c10a0"
CARD = "#262b36e8"
GOLD = "#f2c230"
WHITE = "#ffffff"
GREEN, BLUE, RED, ORANGE, GREY, PURPLE = "#3aa55a", "#3c8dde", "#d24b4b", "#e08a2c", "#5a6070", "#8a5ad2"
LEVELS = 20


# --- widgets -------------------------------------------------------------------------------------

def rect(amin=(0.5, 0.5), amax=None, pivot=None, pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot or (amax and (0.5, 0.5)) or amin), "anchoredPosition": list(pos), "sizeDelta": list(size)}


FULL = dict(amin=(0, 0), amax=(1, 1), pivot=(0.5, 0.5))


def text(name, value, size, r, color=WHITE, align="MiddleCenter", bold=False, active=True):
    o = {"name": name, "components": [r, {"type": "Text", "text": value, "fontSize": size, "color": color,
                                           "alignment": align, "bold": bold, "raycastTarget": False}]}
    if not active:
        o["active"] = False
    return o


def image(name, r, color=WHITE, sprite=None, children=(), active=True, raycast=True):
    img = {"type": "Image", "color": color}
    if sprite:
        img["sprite"] = sprite
    if not raycast:
        img["raycastTarget"] = False
    o = {"name": name, "components": [r, img]}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def button(name, label, color, r, size=28, key=None, children=(), sprite=None, active=True):
    b = {"type": "Button"}
    if key:
        b["key"] = key
    img = {"type": "Image", "color": color}
    if sprite:
        img["sprite"] = sprite
    o = {"name": name, "components": [r, img, b], "children": list(children)}
    if label:
        o["children"].append(text("Lbl", label, size, rect(**FULL, size=(-12, 0)), bold=True))
    if not active:
        o["active"] = False
    return o


def toggle(name, r, on=True):
    return {"name": name, "components": [r, {"type": "Image", "color": "#1b1f27"},
                                         {"type": "Toggle", "isOn": on, "graphic": "./Check"}],
            "children": [image("Check", rect(**FULL, size=(-14, -14)), color=GREEN, raycast=False)]}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# --- main menu -----------------------------------------------------------------------------------

def main_menu():
    bottom_left = lambda row: rect(amin=(0, 0), pivot=(0, 0), pos=(24, 24 + row * 84), size=(250, 72))
    bottom_right = lambda row: rect(amin=(1, 0), pivot=(1, 0), pos=(-24, 24 + row * 84), size=(250, 72))
    top_right = lambda col: rect(amin=(1, 1), pivot=(1, 1), pos=(-24 - col * 148, -16), size=(136, 52))
    buttons = [
        button("PlayBtn", "PLAY", GREEN, rect(amin=(0.5, 0), pivot=(0.5, 0), pos=(0, 28), size=(340, 112)), size=48),
        button("SettingsBtn", "SETTINGS", BLUE, bottom_left(0)),
        button("StoreBtn", "STORE", ORANGE, bottom_left(1)),
        button("GetFreeCoinBtn", "FREE COINS", GOLD, bottom_left(2)),
        button("SpinWheelBtn", "SPIN WHEEL", PURPLE, bottom_right(0)),
        button("DailyRewardBtn", "DAILY REWARD", RED, bottom_right(1)),
        button("ExitBtn", "EXIT", GREY, top_right(0), size=22, key="Escape"),
        button("PrivacyPolicyBtn", "PRIVACY", GREY, top_right(1), size=22),
        button("RateUsBtn", "RATE US", GREY, top_right(2), size=22),
    ]
    children = [
        text("Title", "PRANKHOUSE", 76, rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -70), size=(900, 110)), color=GOLD,
             bold=True),
        text("Tagline", "Sneak in. Pull the prank. Don't get caught.", 26,
             rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -176), size=(900, 40))),
        {"name": "ButtonsPanel", "components": [rect(**FULL)], "children": buttons},
        image("NoInternetPanel", rect(**FULL), color=BACKDROP, active=False, children=[
            text("Lbl", "No internet connection", 32, rect(**FULL))]),
        image("ProcessingReview", rect(**FULL), color=BACKDROP, active=False, children=[
            text("Lbl", "Processing...", 32, rect(**FULL))]),
    ]
    children[1]["components"].append({"type": "TextTypeWritingEffect", "_text": ".", "delayBeforeStart": 0.4,
                                      "timeBtwChars": 0.03, "leadingChar": "_"})
    p = "./ButtonsPanel/"
    comp = {"type": "MainMenu", "playBtn": p + "PlayBtn", "spinWheelBtn": p + "SpinWheelBtn",
            "SettingsBtn": p + "SettingsBtn", "StoreBtn": p + "StoreBtn", "dailyRewardBtn": p + "DailyRewardBtn",
            "getFreeCoinBtn": p + "GetFreeCoinBtn", "privacyPolicyBtn": p + "PrivacyPolicyBtn",
            "exitBtn": p + "ExitBtn", "rateUsBtn": p + "RateUsBtn", "buttonsPanel": "./ButtonsPanel",
            "NoInternetPanel": "./NoInternetPanel", "ProcessingReview": "./ProcessingReview"}
    return {"name": "MainMenuScreen", "components": [rect(**FULL), comp], "children": children}


# --- level selection -----------------------------------------------------------------------------

ICON_W, ICON_GAP = 230, 260


def level_icon(n, name):
    picture = "pictures/levels/Level%d.png" % n
    return {"name": str(n), "components": [
        rect(amin=(0, 0.5), pivot=(0.5, 0.5), pos=(ICON_GAP / 2 + n * ICON_GAP + 40, 0), size=(ICON_W, 300)),
        {"type": "LevelSelectionIcon"}],
        "children": [
            button("DefaultImg", None, "#e8e2d4", rect(**FULL), children=[
                image("Picture", rect(amin=(0, 1), amax=(1, 1), pivot=(0.5, 1), pos=(0, -10), size=(-20, 160)),
                      sprite=picture, raycast=False),
                text("Number", "TUTORIAL" if n == 0 else "LEVEL %d" % n, 26,
                     rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 78), size=(-16, 36)), color="#9a5a00",
                     bold=True),
                text("Name", name, 22, rect(amin=(0, 0), amax=(1, 0), pivot=(0.5, 0), pos=(0, 14), size=(-16, 60)),
                     color="#1b1f27")]),
            image("Completed", rect(amin=(1, 1), pivot=(1, 1), pos=(-6, -6), size=(52, 52)), color=GREEN,
                  active=False, raycast=False, children=[text("Mark", "OK", 20, rect(**FULL), bold=True)]),
            image("Locked", rect(**FULL), color="#000000a0", active=False, raycast=False,
                  children=[text("Mark", "LOCKED", 28, rect(**FULL), bold=True)]),
        ]}


def level_selection(names):
    icons = [level_icon(n, names.get(n, "")) for n in range(LEVELS)]
    width = LEVELS * ICON_GAP + 80
    view = {"name": "LevelsScrollView", "components": [
        rect(amin=(0, 0.5), amax=(1, 0.5), pivot=(0.5, 0.5), pos=(0, 10), size=(-200, 330)),
        {"type": "Image", "color": "#00000040"}, {"type": "Mask"},
        {"type": "ScrollRect", "content": "./Content", "horizontal": True, "vertical": False,
         "movementType": "Clamped"}],
        "children": [{"name": "Content", "components": [
            rect(amin=(0, 0), amax=(0, 1), pivot=(0, 0.5), pos=(0, 0), size=(width, 0))], "children": icons}]}
    children = [
        text("Title", "CHOOSE A LEVEL", 52, rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -60), size=(800, 70)),
             color=GOLD, bold=True),
        view,
        button("PreviousBtn", "<", GREY, rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(16, 10), size=(76, 150)), size=56),
        button("NextBtn", ">", GREY, rect(amin=(1, 0.5), pivot=(1, 0.5), pos=(-16, 10), size=(76, 150)), size=56),
        button("BackBtn", "BACK", GREY, rect(amin=(0, 0), pivot=(0, 0), pos=(24, 24), size=(220, 76)),
               key="Escape"),
        image("HintGroup", rect(amin=(1, 1), pivot=(1, 1), pos=(-24, -16), size=(150, 52)), color="#1b1f27c0",
              children=[image("HintIcon", rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(8, 0), size=(40, 40)),
                              sprite="pictures/items/Hint.png", raycast=False),
                        text("HintBottleLbl", "0", 28, rect(**FULL, pos=(20, 0), size=(-40, 0)), bold=True)]),
        text("Help", "Tap a level to play it", 24, rect(amin=(0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(600, 40))),
    ]
    comp = {"type": "LevelSelection", "content": "./LevelsScrollView/Content", "backBtn": "./BackBtn",
            "scrollRectNextBtn": "./NextBtn", "scrollRectPreviousBtn": "./PreviousBtn",
            "levelsScrollRect": "./LevelsScrollView", "hintBottleLbl": "./HintGroup/HintBottleLbl",
            "WatchAdBtn": []}
    return {"name": "LevelSelectionScreen", "components": [rect(**FULL), comp], "children": children}


# --- settings ------------------------------------------------------------------------------------

ACTIVE, INACTIVE = "pictures/menus/ButtonActive.png", "pictures/menus/ButtonInactive.png"
TABS = [("Controls", "CONTROLS"), ("Scientist", "SCIENTIST"), ("Graphics", "GRAPHICS"), ("Sound", "SOUND"),
        ("Others", "OTHERS")]

CONTROLS_TEXT = ("Move: WASD or arrows / left stick\nLook: mouse / right stick\nUse: E / X    Throw: Q, right mouse / RB\n"
                 "Crouch: C, Ctrl / B    Jump: Space / A\nReveal: R / Y    Hint: H / Back\nTools: I / LB    Pause: Esc / Start\n"
                 "On a touch screen: the stick, the look pad and the buttons")


def tab(name, label, row):
    return {"name": name + "Tab", "components": [
        rect(amin=(0, 1), pivot=(0, 1), pos=(24, -150 - row * 80), size=(240, 68)),
        {"type": "Image", "color": "#00000000"}, {"type": "Button"}],
        "children": [image("Normal", rect(**FULL), color="#3a4050", raycast=False),
                     image("Selected", rect(**FULL), color=GOLD, raycast=False, active=False),
                     text("Lbl", label, 26, rect(**FULL), bold=True)]}


def choice(name, label, x, y=0, marker=False):
    children = [image("Marker", rect(amin=(0.5, 0), pivot=(0.5, 1), pos=(0, -6), size=(120, 8)), color=GOLD,
                      raycast=False, active=False)] if marker else []
    return button(name, label, WHITE, rect(pos=(x, y), size=(170, 96)), size=24, sprite=INACTIVE,
                  children=children)


def panel_card(name, title, children, active=False):
    o = image(name, rect(amin=(1, 0.5), pivot=(1, 0.5), pos=(-24, -10), size=(600, 430)), color=CARD,
              children=[text("Title", title, 34, rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -16), size=(560, 48)),
                             color=GOLD, bold=True)] + children)
    if not active:
        o["active"] = False
    return o


ACTIONS = [("forward", "FORWARD"), ("back", "BACK"), ("left", "LEFT"), ("right", "RIGHT"), ("use", "USE"),
           ("throw", "THROW"), ("crouch", "CROUCH"), ("reveal", "REVEAL"), ("jump", "JUMP"), ("pause", "PAUSE"),
           ("hint", "HINT"), ("tools", "TOOLS"), ("status", "STATUS")]


def binding_row(action, label, x, y):
    box = lambda name, pos, width: {"name": name, "components": [
        rect(amin=(0, 0.5), pivot=(0, 0.5), pos=pos, size=(width, 36)), {"type": "Image", "color": "#1b1f27"},
        {"type": "Button"}], "children": [text("Lbl", "", 17, rect(**FULL, size=(-6, 0)), bold=True)]}
    return {"name": action, "components": [rect(pos=(x, y), size=(286, 38))], "children": [
        text("Action", label, 17, rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(96, 36)), align="MiddleLeft",
             bold=True),
        box("KeyBtn", (98, 0), 110), box("PadBtn", (212, 0), 74)]}


def binding_rows():
    rows = [binding_row(a, label, -146 if i < 7 else 146, 110 - (i % 7) * 42) for i, (a, label) in enumerate(ACTIONS)]
    mouse = {"name": "Mouse", "components": [rect(pos=(0, -188), size=(580, 44))], "children": [
        text("Lbl", "MOUSE", 18, rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(70, 40)), align="MiddleLeft",
             bold=True),
        button("DownBtn", "-", GREY, rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(70, 0), size=(40, 40)), size=26),
        text("Value", "", 18, rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(112, 0), size=(56, 40)), bold=True),
        button("UpBtn", "+", GREY, rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(170, 0), size=(40, 40)), size=26),
        text("InvertLbl", "INVERT Y", 18, rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(226, 0), size=(96, 40)),
             align="MiddleLeft", bold=True),
        toggle("InvertY", rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(320, 0), size=(40, 40)), on=False),
        button("DefaultsBtn", "DEFAULTS", GREY, rect(amin=(1, 0.5), pivot=(1, 0.5), pos=(0, 0), size=(160, 40)),
               size=18)]}
    legend = text("Legend", "Click a box, then press the new key or pad button (Esc: keep it)", 15,
                  rect(pos=(0, 140), size=(580, 22)), color="#c0c4cc")
    return {"name": "Bindings", "active": False, "components": [rect(**FULL)], "children": rows + [mouse, legend]}


def option_row(name, label, y, stepper):
    children = [text("Lbl", label, 24, rect(amin=(0, 0.5), pivot=(0, 0.5), pos=(30, 0), size=(300, 48)),
                     align="MiddleLeft", bold=True)]
    if stepper:
        children += [button("DownBtn", "-", GREY, rect(amin=(1, 0.5), pivot=(1, 0.5), pos=(-196, 0), size=(56, 48)), size=30),
                     text("Value", "", 24, rect(amin=(1, 0.5), pivot=(1, 0.5), pos=(-96, 0), size=(96, 48)), bold=True),
                     button("UpBtn", "+", GREY, rect(amin=(1, 0.5), pivot=(1, 0.5), pos=(-40, 0), size=(56, 48)), size=30)]
    else:
        children.append(toggle("Toggle", rect(amin=(1, 0.5), pivot=(1, 0.5), pos=(-40, 0), size=(48, 48))))
    return {"name": name, "components": [rect(amin=(0, 0.5), amax=(1, 0.5), pivot=(0.5, 0.5), pos=(0, y),
                                              size=(0, 52))], "children": children}


def option_rows():
    rows = [("FieldOfViewRow", "FIELD OF VIEW", True), ("ShakeRow", "CAMERA SHAKE", True),
            ("FullscreenRow", "FULL SCREEN", False), ("VsyncRow", "VSYNC", False), ("SubtitlesRow", "SUBTITLES", False)]
    return [option_row(name, label, 118 - i * 56, stepper) for i, (name, label, stepper) in enumerate(rows)]


def settings():
    controls = panel_card("ControlObj", "CONTROLS", [
        text("Help", CONTROLS_TEXT, 22, rect(pos=(0, -20), size=(580, 320)), align="MiddleLeft"),
        binding_rows()])
    controls["components"].append({
        "type": "KeyBindingsPanel", "rows": ["./Bindings/" + a for a, _ in ACTIONS], "bindingsObj": "./Bindings",
        "helpObj": "./Help", "sensitivityLbl": "./Bindings/Mouse/Value", "sensitivityDownBtn": "./Bindings/Mouse/DownBtn",
        "sensitivityUpBtn": "./Bindings/Mouse/UpBtn", "defaultsBtn": "./Bindings/Mouse/DefaultsBtn",
        "invertYToggle": "./Bindings/Mouse/InvertY"})
    scientist = panel_card("ScientistObj", "SCIENTIST", [
        text("Help", "How keen are his eyes and ears?", 24, rect(pos=(0, 110), size=(560, 40))),
        choice("FriendlyBtn", "FRIENDLY", -190), choice("ToughBtn", "TOUGH", 0),
        choice("TroublesomeBtn", "TROUBLE-\nSOME", 190)])
    graphics = panel_card("GraphicsObj", "GRAPHICS", [
        text("Help", "Lower quality draws fewer pixels and no effects", 22, rect(pos=(0, 110), size=(580, 40))),
        choice("LowBtn", "LOW", -190, marker=True), choice("MedBtn", "MEDIUM", 0, marker=True),
        choice("HighBtn", "HIGH", 190, marker=True)])
    sound = panel_card("MusicObj", "SOUND", [
        button("InGameSoundBtn", "SOUND EFFECTS", BLUE, rect(pos=(-50, 50), size=(360, 80)), size=26),
        toggle("InGameSoundToggle", rect(pos=(200, 50), size=(72, 72))),
        button("MusicBtn", "MUSIC", BLUE, rect(pos=(-50, -60), size=(360, 80)), size=26),
        toggle("MusicToggle", rect(pos=(200, -60), size=(72, 72)))])
    others = panel_card("OtherObj", "OTHERS", option_rows() + [
        button("PrivacyBtn", "PRIVACY POLICY", BLUE, rect(pos=(0, -172), size=(320, 60)), size=24)])
    others["components"].append({
        "type": "DesktopOptionsPanel", "fieldOfViewLbl": "./FieldOfViewRow/Value", "shakeLbl": "./ShakeRow/Value",
        "fieldOfViewDownBtn": "./FieldOfViewRow/DownBtn", "fieldOfViewUpBtn": "./FieldOfViewRow/UpBtn",
        "shakeDownBtn": "./ShakeRow/DownBtn", "shakeUpBtn": "./ShakeRow/UpBtn",
        "fullscreenToggle": "./FullscreenRow/Toggle", "vsyncToggle": "./VsyncRow/Toggle",
        "subtitlesToggle": "./SubtitlesRow/Toggle"})
    children = [text("Title", "SETTINGS", 52, rect(amin=(0.5, 1), pivot=(0.5, 1), pos=(0, -24), size=(500, 70)),
                     color=GOLD, bold=True)]
    children += [tab(n, label, i) for i, (n, label) in enumerate(TABS)]
    children += [controls, scientist, graphics, sound, others,
                 button("CloseBtn", "BACK", GREY, rect(amin=(0, 0), pivot=(0, 0), pos=(24, 24), size=(220, 76)),
                        key="Escape")]
    looks = lambda n: ["./%sTab/Normal" % n, "./%sTab/Selected" % n]
    c = "./"
    comp = {"type": "Settings", "controls": looks("Controls"), "scientist": looks("Scientist"),
            "graphics": looks("Graphics"), "soundMusic": looks("Sound"), "others": looks("Others"),
            "controlsBtn": "./ControlsTab", "scientistBtn": "./ScientistTab", "graphicsBtn": "./GraphicsTab",
            "soundBtn": "./SoundTab", "otherBtn": "./OthersTab", "closeBtn": "./CloseBtn",
            "controlObj": "./ControlObj", "scientistObj": "./ScientistObj", "graphicsObj": "./GraphicsObj",
            "musicObj": "./MusicObj", "otherObj": "./OtherObj",
            "activeScientist": [ACTIVE] * 3, "inActiveScientist": [INACTIVE] * 3,
            "friendlyBtn": c + "ScientistObj/FriendlyBtn", "toughBtn": c + "ScientistObj/ToughBtn",
            "troublesomeBtn": c + "ScientistObj/TroublesomeBtn",
            "activeGraphics": [ACTIVE] * 3, "inActiveGraphics": [INACTIVE] * 3,
            "lowBtn": c + "GraphicsObj/LowBtn", "medBtn": c + "GraphicsObj/MedBtn", "highBtn": c + "GraphicsObj/HighBtn",
            "musicBtn": c + "MusicObj/MusicBtn", "musicToggle": c + "MusicObj/MusicToggle",
            "inGameSoundBtn": c + "MusicObj/InGameSoundBtn", "inGameSoundToggle": c + "MusicObj/InGameSoundToggle",
            "privacyBtn": c + "OtherObj/PrivacyBtn"}
    return {"name": "SettingsScreen", "components": [rect(**FULL), comp], "children": children}


# --- the menu room -------------------------------------------------------------------------------

def look(eye, at):
    dx, dy, dz = at[0] - eye[0], at[1] - eye[1], at[2] - eye[2]
    yaw = math.degrees(math.atan2(-dx, -dz))
    pitch = math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def box(name, pos, size, color, rot=None, active=True, children=None, extra=(), collider=False):
    o = {"name": name, "position": list(pos), "scale": list(size),
         "components": [{"type": "MeshRenderer", "material": {"color": color}}] + list(extra)}
    if collider:
        o["components"].append({"type": "BoxCollider"})
    if rot:
        o["rotation"] = list(rot)
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def shape(name, mesh, pos, size, color, rot=None, active=True):
    o = box(name, pos, size, color, rot, active)
    o["components"][0]["mesh"] = mesh
    return o


def group(name, pos=(0, 0, 0), children=(), active=True, rot=None, components=()):
    o = {"name": name, "position": list(pos), "children": list(children), "components": list(components)}
    if rot:
        o["rotation"] = list(rot)
    if not active:
        o["active"] = False
    return o


# Each viewpoint: where the camera stands, what it looks at, and how many degrees it turns right of
# that, so that under the settings' card on the right the prop shows between the tabs and the card.
VIEWS = {
    "MainMenuView": ((0, 1.7, 4.2), (0, 1.1, -1.5)),
    "SoundView": ((-1.3, 1.5, 0.6), (-3.0, 0.9, -1.6), 16),
    "ControlView": ((1.2, 1.6, 0.4), (3.4, 1.5, -1.0), 16),
    "DifficultyView": ((0.0, 1.25, -0.9), (0.0, 0.95, -2.4), 18),
    "StoreView": ((1.4, 1.5, 1.4), (3.2, 1.0, 2.6)),
    "SpinView": ((1.2, 1.6, -0.2), (2.4, 1.6, -3.3)),
    "RewardView": ((-1.2, 1.4, 1.4), (-3.0, 0.7, 2.6)),
    "CoinsView": ((-0.6, 1.5, 1.8), (-3.2, 1.0, 3.6)),
    "LevelView": ((0.0, 1.6, -2.6), (0.0, 1.6, -5.0)),
}
ELEVATOR_Z = -3.4


def scientist_figure(name, pos, yaw, scale, controller):
    """The scientist's figure from the game, with his gameplay parts switched off."""
    o = {"template": "gameplay/Scientist", "name": name, "position": list(pos), "rotation": [0, yaw, 0],
         "scale": [scale] * 3, "components": [
             {"type": "Animator", "controller": controller},
             {"type": "EnemyAI", "enabled": False}, {"type": "NavMeshAgent", "enabled": False}],
         "overrides": {p: {"active": False} for p in ("EnemyCamera", "CatchCamera", "ThreatRange", "Sensors", "Body",
                                                       "Foot", "DrRunning", "LongshotSleeping")}}
    return o


def menu_room():
    wall, floor = "#c9c2b4", "#8a6e52"
    room = [
        box("Floor", (0, -0.05, 0), (8, 0.1, 9), floor),
        box("BackWall", (0, 1.5, -3.6), (8, 3, 0.2), wall),
        box("LeftWall", (-4, 1.5, 0), (0.2, 3, 9), "#b8c4c9"),
        box("RightWall", (4, 1.5, 0), (0.2, 3, 9), "#b8c4c9"),
        box("Rug", (0, 0.01, 0.3), (3.2, 0.02, 2.2), "#7a3b3b"),
        box("Lamp", (0, 2.9, 0), (0.5, 0.1, 0.5), "#fff3c8"),
    ]
    # The elevator on the back wall: level selection lies behind its doors.
    elevator = group("Elevator", (0, 0, ELEVATOR_Z), components=[
        {"type": "ClipPlayer", "library": "menus/MenuRig", "playAutomatically": False}], children=[
        box("Frame", (0, 2.35, 0.05), (1.8, 0.3, 0.3), "#555b66"),
        box("DoorL", (-0.42, 1.1, 0.12), (0.84, 2.2, 0.08), "#9aa3ad"),
        box("DoorR", (0.42, 1.1, 0.12), (0.84, 2.2, 0.08), "#9aa3ad"),
        box("Inside", (0, 1.1, -0.3), (1.6, 2.2, 0.1), "#2a3040"),
    ])
    level_board = group("LevelSelectionProp", (0, 0, ELEVATOR_Z), active=False, children=[
        box("Board", (0, 1.6, -0.2), (1.4, 0.9, 0.05), "#3aa55a"),
        box("Pin1", (-0.4, 1.7, -0.16), (0.12, 0.12, 0.05), GOLD),
        box("Pin2", (0.3, 1.5, -0.16), (0.12, 0.12, 0.05), RED)])
    sound = [
        group("GameSoundRadio", (-3.0, 0, -1.4), active=False, children=[
            box("Table", (0, 0.4, 0), (0.9, 0.8, 0.6), "#6b4a32"),
            box("Radio", (0, 1.0, 0), (0.6, 0.38, 0.3), "#c47a3a"),
            box("Dial", (0.18, 1.0, 0.16), (0.14, 0.14, 0.02), "#f0e6c8")]),
        group("GameMusicPhono", (-3.0, 0, -2.4), active=False, children=[
            box("Cabinet", (0, 0.45, 0), (0.8, 0.9, 0.7), "#5a3c28"),
            shape("Record", "Cylinder", (0, 0.93, 0), (0.55, 0.02, 0.55), "#1b1b1b"),
            shape("Horn", "Cylinder", (0.2, 1.3, -0.1), (0.35, 0.5, 0.35), GOLD, rot=(30, 0, 0))]),
    ]
    # The television stands where the radio does: the graphics panel shares the sound panel's view.
    tv = group("GraphicsTv", (-3.0, 0, -1.6), active=False, rot=(0, 38, 0), children=[
        box("Stand", (0, 0.3, 0), (1.0, 0.6, 0.5), "#333840"),
        box("Screen", (0, 1.05, 0), (1.1, 0.7, 0.1), "#111318"),
        box("GraphicLow", (0, 1.05, 0.06), (0.9, 0.5, 0.02), "#5a7a5a", active=False),
        box("GraphicMed", (0, 1.05, 0.06), (0.9, 0.5, 0.02), "#4a8ac8", active=False),
        box("GraphicHigh", (0, 1.05, 0.06), (0.9, 0.5, 0.02), "#f2c230", active=False)])
    controls = group("ControlsImage", (3.85, 0, -1.0), active=False, rot=(0, -90, 0), children=[
        box("Board", (0, 1.5, 0), (1.6, 1.0, 0.05), "#f4f0e6"),
        box("KeyW", (-0.4, 1.65, 0.04), (0.16, 0.16, 0.03), "#333840"),
        box("KeyA", (-0.58, 1.47, 0.04), (0.16, 0.16, 0.03), "#333840"),
        box("KeyS", (-0.4, 1.47, 0.04), (0.16, 0.16, 0.03), "#333840"),
        box("KeyD", (-0.22, 1.47, 0.04), (0.16, 0.16, 0.03), "#333840"),
        box("Pad", (0.4, 1.5, 0.04), (0.5, 0.3, 0.03), "#5a6070")])
    difficulty = [box("FigureTable", (0, 0.35, -2.4), (2.2, 0.7, 0.7), "#6b4a32")]
    figures = [("FriendlySci", -0.7), ("TroubleSci", 0.0), ("MoreTroubleSci", 0.7)]
    for name, x in figures:
        f = scientist_figure(name, (x, 0.7, -2.4), 180, 0.3, "menus/MenuFigure")
        f["active"] = False
        difficulty.append(f)
    spin = [
        shape("SpinWheel", "Cylinder", (2.4, 1.6, -3.45), (1.3, 0.05, 1.3), "#e08a2c", rot=(90, 0, 0), active=False),
        box("SpinStart", (2.4, 2.35, -3.4), (0.12, 0.25, 0.08), RED, active=False),
    ]
    store = [box("Shelf", (3.4, 0.9, 2.6), (0.6, 1.8, 1.6), "#6b4a32"),
             box("Crate1", (3.3, 1.95, 2.3), (0.35, 0.3, 0.35), ORANGE),
             box("Crate2", (3.3, 1.95, 2.9), (0.35, 0.3, 0.35), BLUE)]
    reward = [box("Chest", (-3.2, 0.3, 2.6), (0.9, 0.6, 0.6), "#8a5a2a"),
              box("ChestLid", (-3.2, 0.65, 2.6), (0.92, 0.12, 0.62), GOLD)]
    coins = [shape("CoinPile", "Cylinder", (-3.3, 0.2, 3.6), (0.6, 0.4, 0.6), GOLD)]
    props = group("Props", children=sound + [tv, controls] + difficulty + spin + store + reward + coins +
                  [level_board])

    # The rig: the menu camera and the viewpoints it glides to.
    views = []
    for name, (eye, at, *turn) in VIEWS.items():
        rotation = look(eye, at)
        rotation[1] = round(rotation[1] - (turn[0] if turn else 0), 2)
        views.append({"name": name, "position": list(eye), "rotation": rotation})
    eye, at = VIEWS["MainMenuView"]
    cam = {"name": "MainCam", "tag": "MainCamera", "position": list(eye), "rotation": look(eye, at),
           "components": [{"type": "Camera", "fieldOfView": 55, "backgroundColor": "#1b2230", "depth": -1}]}
    pr = "../Props/"
    rig = group("CameraRig", children=[cam] + views, components=[
        {"type": "ClipPlayer", "library": "menus/MenuRig", "playAutomatically": False},
        {"type": "CameraSwitch", "mainCam": "./MainCam", "soundCam": "./SoundView", "controlCam": "./ControlView",
         "difficultyCam": "./DifficultyView", "mainMenu": "./MainMenuView", "storeCam": "./StoreView",
         "spinCam": "./SpinView", "rewardCam": "./RewardView", "coinsCam": "./CoinsView", "levelCam": "./LevelView",
         "elevatorAnim": "../Elevator",
         "gameSoundRadio": pr + "GameSoundRadio", "gameMusicPhono": pr + "GameMusicPhono",
         "controlsImage": pr + "ControlsImage", "friendlySci": pr + "FriendlySci", "troubleSci": pr + "TroubleSci",
         "moreTroubleSci": pr + "MoreTroubleSci", "graphicsTv": pr + "GraphicsTv",
         "graphicLow": pr + "GraphicsTv/GraphicLow", "graphicMed": pr + "GraphicsTv/GraphicMed",
         "graphicHigh": pr + "GraphicsTv/GraphicHigh", "spinWheel": pr + "SpinWheel", "spinStart": pr + "SpinStart",
         "levelSelection": pr + "LevelSelectionProp"}])

    # The wandering scientist: a round of five points; two of them make him stop.
    round_points = [(-1.6, 0, 1.2), (1.6, 0, 1.4), (2.0, 0, -1.2), (0.3, 0, -1.6), (-2.0, 0, -0.6)]
    points = [{"name": "WalkPoint%d" % n, "position": list(p)} for n, p in enumerate(round_points)]
    markers = [
        {"name": "ThinkSpot", "tag": "ChinThink", "position": [2.0, 0.9, -1.2],
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.6, 1.8, 0.6]}]},
        {"name": "IdleSpot", "tag": "RandomAnim", "position": [-1.6, 0.9, 1.2],
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [0.6, 1.8, 0.6]}]},
    ]
    sci = scientist_figure("MenuScientist", round_points[0], 0, 1.0, "menus/MenuScientist")
    sci["children"] = [{"name": "RightFoot", "position": [0.12, 0.05, 0]}, {"name": "LeftFoot", "position": [-0.12, 0.05, 0]}]
    sci["components"] += [
        {"type": "Rigidbody", "isKinematic": True},
        {"type": "CapsuleCollider", "isTrigger": True, "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
        {"type": "EnemyAIMenu", "randomPoints": ["../WalkRound/" + p["name"] for p in points],
         "thinkTarget": "../CameraRig/MainCam", "head": "./Model/Hips/Spine/Neck/Head",
         "animator": ".", "rightFoot": "./RightFoot", "leftFoot": "./LeftFoot"}]
    return {"name": "MenuRoom", "children": room + [elevator, props, rig,
                                                   group("WalkRound", children=points + markers), sci,
                                                   {"name": "RoomLight", "position": [0, 2.6, 0.5],
                                                    "components": [{"type": "Light", "lightType": "Point",
                                                                    "color": "#fff0d8", "range": 9,
                                                                    "intensity": 1.4}]}]}


def rig_clips():
    main_eye, main_at = VIEWS["MainMenuView"][:2]
    lvl_eye, lvl_at = VIEWS["LevelView"][:2]
    mid = (0, 1.65, 0.4)
    a, b, m = look(main_eye, main_at), look(lvl_eye, lvl_at), look(mid, lvl_at)
    into = {"name": "LevelSelection", "length": 2.0, "tracks": [
        {"path": "MainCam", "property": "localPosition", "keys": [[0, list(main_eye)], [0.9, list(mid)],
                                                                   [2.0, list(lvl_eye)]]},
        {"path": "MainCam", "property": "localEulerAngles", "keys": [[0, a], [0.9, m], [2.0, b]]}],
        "events": [[0.3, "DoorOpen"], [2.0, "InteractableOn"]]}
    back = {"name": "LevelSelectionBack", "length": 2.0, "tracks": [
        {"path": "MainCam", "property": "localPosition", "keys": [[0, list(lvl_eye)], [1.1, list(mid)],
                                                                   [2.0, list(main_eye)]]},
        {"path": "MainCam", "property": "localEulerAngles", "keys": [[0, b], [1.1, m], [2.0, a]]}],
        "events": [[0.8, "DoorClose"]]}
    door_open = {"name": "LevelElevatorDoor", "length": 0.8, "tracks": [
        {"path": "DoorL", "property": "localPosition", "keys": [[0, [-0.42, 1.1, 0.12]], [0.8, [-1.2, 1.1, 0.12]]]},
        {"path": "DoorR", "property": "localPosition", "keys": [[0, [0.42, 1.1, 0.12]], [0.8, [1.2, 1.1, 0.12]]]}]}
    door_close = {"name": "LevelDoorClose", "length": 0.8, "tracks": [
        {"path": "DoorL", "property": "localPosition", "keys": [[0, [-1.2, 1.1, 0.12]], [0.8, [-0.42, 1.1, 0.12]]]},
        {"path": "DoorR", "property": "localPosition", "keys": [[0, [1.2, 1.1, 0.12]], [0.8, [0.42, 1.1, 0.12]]]}]}
    return {"clips": [into, back, door_open, door_close]}


# The menu scientist's animations by the names the menu plays, made from the game figure's clips.
MENU_CLIPS = {"Idle": "Idle", "Walk": "Walk", "ChinThinking": "ChinItching", "Idea": "Idea",
              "ChinItching": "ChinItching", "HandTest": "HandTest", "Sleep": "Sleep",
              "ENEMY_ANNOYEDBYFLY": "HandTest", "RotatingKnob": "RotatingKnob", "GettingAngry": "GettingAngry",
              "ENEMY_RUN": "Run"}


def scientist_clips():
    with open(os.path.join(ROOT, "clips", "characters", "Scientist.json")) as f:
        source = {c["name"]: c for c in json.load(f)["clips"]}
    clips = []
    for name, of in MENU_CLIPS.items():
        clip = copy.deepcopy(source[of])
        clip["name"] = name
        clip.pop("events", None)
        if name not in ("Idle", "Walk", "ENEMY_RUN"):
            clip.pop("wrap", None)
        clips.append(clip)
    states = [{"name": n, "clip": n} for n in MENU_CLIPS]

    def controller(rest):
        back = [{"from": n, "to": rest, "exitTime": 1} for n in MENU_CLIPS if n not in ("Idle", "Walk")]
        return {"library": "menus/MenuScientist", "parameters": [],
                "layers": [{"name": "Base", "default": rest, "states": states, "transitions": back}]}
    # The walker goes back to walking after a pause; the figures on the table to standing.
    return {"clips": clips}, controller("Walk"), controller("Idle")


# --- pictures ------------------------------------------------------------------------------------

def write_png(path, width, height, pixel):
    rows = []
    for y in range(height):
        row = bytearray([0])
        for x in range(width):
            row.extend(pixel(x, y))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


def rounded(fill, edge):
    def pixel(x, y, w=64, h=40, r=8):
        cx = min(max(x + 0.5, r), w - r)
        cy = min(max(y + 0.5, r), h - r)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if d > r:
            return (0, 0, 0, 0)
        return (edge if d > r - 2.5 or x < 2 or y < 2 or x > w - 3 or y > h - 3 else fill) + (255,)
    return pixel


def main():
    with open(os.path.join(ROOT, "templates", "LevelManager.json")) as f:
        catalogue = json.load(f)
    names = {}
    for comp in catalogue.get("components", []):
        for n, level in enumerate(comp.get("levels", [])):
            names[n] = level.get("levelName", "")
    write("templates/ui/MainMenuScreen.json", main_menu())
    write("templates/ui/LevelSelectionScreen.json", level_selection(names))
    write("templates/ui/SettingsScreen.json", settings())
    write("templates/menus/MenuRoom.json", menu_room())
    write("clips/menus/MenuRig.json", rig_clips())
    clips, walker, figure = scientist_clips()
    write("clips/menus/MenuScientist.json", clips)
    write("clips/menus/MenuScientist.controller.json", walker)
    write("clips/menus/MenuFigure.controller.json", figure)
    write_png("pictures/menus/ButtonActive.png", 64, 40, rounded((242, 194, 48), (255, 240, 180)))
    write_png("pictures/menus/ButtonInactive.png", 64, 40, rounded((70, 76, 90), (110, 116, 130)))


if __name__ == "__main__":
    main()
