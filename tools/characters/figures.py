"""The scientist's and the dog's figures and animations: jointed gray-box bodies, the animator
controllers their behaviour drives, and the clips of every state, all posed procedurally.

A figure is a tree of joints (empty objects at the pivots) carrying the visible parts. A pose
gives each joint an Euler rotation in degrees; every clip keys every joint, so leaving a state
never leaves a limb where the last one put it. Objects face -Z, Y is up, the figure's right is +X:
a positive X turn swings a hanging limb forward and tips a spine back.
"""
import copy

SKIN = "#e8b58c"
COAT = "#f4f4f0"
TROUSERS = "#3e4150"
SHOES = "#1e1e1e"
HAIR = "#e2e2e2"
SHIRT = "#8fc0e8"
TIE = "#c03030"
FUR = "#8a5a2b"
FUR_DARK = "#5a3a1b"
FUR_LIGHT = "#d8b890"


def mesh(name, shape, pos, size, color, rot=None, active=True, children=None, emissive=None):
    # Sizes are in metres; the unit capsule and cylinder are 2 m tall.
    scale = list(size)
    if shape in ("Capsule", "Cylinder"):
        scale[1] = size[1] / 2
    material = {"color": color}
    if emissive:
        material["emissive"] = emissive
    o = {"name": name, "position": list(pos), "scale": scale,
         "components": [{"type": "MeshRenderer", "shape": shape, "material": material}]}
    if rot:
        o["rotation"] = list(rot)
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def joint(name, pos, children, components=None, active=True):
    o = {"name": name, "position": list(pos), "children": children}
    if components:
        o["components"] = components
    if not active:
        o["active"] = False
    return o


# ---------------------------------------------------------------------------------------------
# Poses and clips

def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def make_clip(name, joints, rest, keys, length=None, loop=False, extra=(), events=()):
    """keys: [(time, pose)], a pose being {joint: [x, y, z]} plus "<joint>.pos": [x, y, z] for the
    joints that move (rest positions otherwise) and flags {name: bool} for toggled parts."""
    length = length if length is not None else keys[-1][0]
    tracks = []
    for j, path in joints.items():
        tracks.append(track(path, "localRotation", [[t, list(p.get(j, [0, 0, 0]))] for t, p in keys]))
    for j, pos in rest.items():
        tracks.append(track(joints[j], "localPosition", [[t, list(p.get(j + ".pos", pos))] for t, p in keys]))
    for path, keyed in extra:
        tracks.append(track(path, "active", keyed))
    clip = {"name": name, "length": length, "wrap": "Loop" if loop else "Once", "tracks": tracks}
    if events:
        clip["events"] = [[t, op] for t, op in events]
    return clip


def merged(*poses):
    out = {}
    for p in poses:
        for k, v in p.items():
            out[k] = list(v) if isinstance(v, (list, tuple)) else v
    return out


def cycle(period, frames):
    """Evenly spaced poses over one loop, the first repeated at the end."""
    n = len(frames)
    return [(round(period * i / n, 4), f) for i, f in enumerate(frames)] + [(period, frames[0])]


def oscillate(start, end, step, a, b):
    """Alternates poses a and b every `step` seconds from start to end."""
    out, t, flip = [], start, False
    while t < end - 1e-6:
        out.append((round(t, 4), b if flip else a))
        flip = not flip
        t += step
    out.append((end, a))
    return out


# ---------------------------------------------------------------------------------------------
# The scientist

SCI_JOINTS = {
    "Model": "Model",
    "Hips": "Model/Hips",
    "LegL": "Model/Hips/LegL", "KneeL": "Model/Hips/LegL/KneeL",
    "LegR": "Model/Hips/LegR", "KneeR": "Model/Hips/LegR/KneeR",
    "Spine": "Model/Hips/Spine",
    "Neck": "Model/Hips/Spine/Neck", "Head": "Model/Hips/Spine/Neck/Head",
    "ShoulderL": "Model/Hips/Spine/ShoulderL", "ElbowL": "Model/Hips/Spine/ShoulderL/ElbowL",
    "ShoulderR": "Model/Hips/Spine/ShoulderR", "ElbowR": "Model/Hips/Spine/ShoulderR/ElbowR",
}
# Joints whose position clips move, at their rest positions.
SCI_MOVING = {"Model": [0, 0, 0], "Hips": [0, 0.95, 0]}
HEAD = SCI_JOINTS["Head"]
# Parts some clips show: the sleeper's Zzz, the idea's bulb, the dazed stars, the tested flask.
ZZZ, BULB, STARS, FLASK = HEAD + "/Zzz", HEAD + "/Bulb", HEAD + "/Stars", SCI_JOINTS["ElbowR"] + "/Flask"
SCI_TOGGLES = [ZZZ, BULB, STARS, FLASK]

# The eyes close by blend shape 0: the eyes flatten and the brows drop onto them as lids.
EYES_CLOSED = {"name": "EyesClosed", "targets": [
    {"path": "EyeL", "scale": [1, 0.12, 1]}, {"path": "EyeR", "scale": [1, 0.12, 1]},
    {"path": "BrowL", "offset": [0, -0.036, -0.004]}, {"path": "BrowR", "offset": [0, -0.036, -0.004]}]}


def arm(side, x):
    s = -1 if side == "L" else 1
    hand = [mesh("Hand", "Sphere", [0, -0.3, 0], [0.09, 0.11, 0.08], SKIN)]
    if side == "R":
        hand += [mesh("Finger", "Box", [0, -0.385, -0.012], [0.025, 0.08, 0.025], SKIN),
                 {"name": "HandPickup", "position": [0, -0.34, -0.06]},
                 mesh("Flask", "Cylinder", [0, -0.36, -0.07], [0.07, 0.16, 0.07], "#60e060", active=False,
                      emissive="#1a5a1a")]
    return joint(f"Shoulder{side}", [x, 0.55, 0], [
        mesh("UpperArm", "Capsule", [0, -0.15, 0], [0.13, 0.34, 0.13], COAT),
        joint(f"Elbow{side}", [0, -0.3, 0], [
            mesh("Forearm", "Capsule", [0, -0.13, 0], [0.115, 0.3, 0.115], COAT),
            mesh("Cuff", "Cylinder", [0, -0.25, 0], [0.1, 0.04, 0.1], SHIRT)] + hand)])


def leg(side, x):
    return joint(f"Leg{side}", [x, -0.02, 0], [
        mesh("Thigh", "Capsule", [0, -0.23, 0], [0.16, 0.5, 0.16], TROUSERS),
        # The coat's front flap swings with the thigh.
        mesh("CoatFlap", "Box", [0.02 if x > 0 else -0.02, -0.2, -0.035], [0.235, 0.46, 0.2], COAT),
        joint(f"Knee{side}", [0, -0.46, 0], [
            mesh("Shin", "Capsule", [0, -0.21, 0], [0.13, 0.46, 0.13], TROUSERS),
            mesh("Shoe", "Box", [0, -0.45, -0.05], [0.12, 0.07, 0.27], SHOES)])])


def scientist_head():
    eye = lambda side, x: joint(f"Eye{side}", [x, 0.165, -0.118], [
        mesh("White", "Sphere", [0, 0, 0], [0.066, 0.056, 0.04], "#ffffff"),
        mesh("Pupil", "Sphere", [0, 0, -0.014], [0.03, 0.032, 0.02], "#202020")])
    def letter_z(i, w):
        bar = lambda n, y, rz, length: mesh(n, "Box", [0, y, 0], [length, w * 0.22, 0.02], "#9fd0ff", rot=[0, 0, rz],
                                            emissive="#3a6a9a")
        return joint(f"Z{i}", [0.16 + 0.1 * i, 0.38 + 0.13 * i, 0],
                     [bar("Top", w / 2, 0, w), bar("Slant", 0, 45, w * 1.3), bar("Bottom", -w / 2, 0, w)])
    zzz = [letter_z(i, w) for i, w in enumerate([0.06, 0.08, 0.1])]
    stars = [mesh(f"Star{i}", "Sphere", [0.2 * x, 0.36, 0.2 * z], [0.06, 0.06, 0.06], "#ffe040", emissive="#a08000")
             for i, (x, z) in enumerate([(1, 0), (-0.5, 0.87), (-0.5, -0.87)])]
    return joint("Head", [0, 0.08, 0], [
        mesh("Skull", "Sphere", [0, 0.14, 0], [0.25, 0.29, 0.27], SKIN),
        mesh("HairL", "Sphere", [-0.13, 0.19, 0.02], [0.11, 0.16, 0.21], HAIR),
        mesh("HairR", "Sphere", [0.13, 0.19, 0.02], [0.11, 0.16, 0.21], HAIR),
        mesh("HairBack", "Sphere", [0, 0.17, 0.08], [0.24, 0.24, 0.17], HAIR),
        eye("L", -0.055), eye("R", 0.055),
        mesh("BrowL", "Box", [-0.055, 0.2, -0.124], [0.075, 0.016, 0.02], "#8a8a8a"),
        mesh("BrowR", "Box", [0.055, 0.2, -0.124], [0.075, 0.016, 0.02], "#8a8a8a"),
        mesh("Nose", "Sphere", [0, 0.12, -0.145], [0.05, 0.06, 0.05], "#d99c74"),
        mesh("Moustache", "Box", [0, 0.08, -0.13], [0.13, 0.03, 0.03], HAIR),
        mesh("Goggles", "Box", [0, 0.255, -0.105], [0.2, 0.05, 0.05], "#3ad0e0", emissive="#0a3a40"),
        mesh("Strap", "Box", [0, 0.255, 0.0], [0.255, 0.025, 0.2], "#303030"),
        joint("Zzz", [0, 0, 0], zzz, active=False),
        mesh("Bulb", "Sphere", [0, 0.47, 0], [0.17, 0.2, 0.17], "#fff080", active=False, emissive="#d0c020"),
        joint("Stars", [0, 0, 0], stars, active=False),
    ], components=[{"type": "SkinnedMeshRenderer", "blendShapes": [EYES_CLOSED]}])


def scientist_figure():
    """The visible scientist: about 1.95 m tall in a white lab coat, with the sockets his
    behaviour uses (eyes, hand, catch spots, the dog's place, the catch camera)."""
    spine = joint("Spine", [0, 0.08, 0], [
        mesh("Torso", "Capsule", [0, 0.3, 0], [0.46, 0.68, 0.3], COAT),
        mesh("Shirt", "Box", [0, 0.46, -0.128], [0.15, 0.3, 0.05], SHIRT),
        mesh("Tie", "Box", [0, 0.42, -0.156], [0.05, 0.26, 0.02], TIE),
        mesh("Pocket", "Box", [0.12, 0.28, -0.15], [0.1, 0.09, 0.01], "#e2e2de"),
        mesh("Pen", "Box", [0.1, 0.34, -0.152], [0.015, 0.08, 0.015], "#2050c0"),
        joint("Neck", [0, 0.6, 0], [mesh("NeckPart", "Cylinder", [0, 0.04, 0], [0.1, 0.12, 0.1], SKIN),
                                    scientist_head()]),
        arm("L", -0.27), arm("R", 0.27)])
    hips = joint("Hips", [0, 0.95, 0], [
        mesh("Pelvis", "Box", [0, 0, 0], [0.36, 0.2, 0.25], TROUSERS),
        mesh("CoatBack", "Box", [0, -0.17, 0.085], [0.47, 0.5, 0.12], COAT),
        leg("L", -0.11), leg("R", 0.11), spine])
    return {
        "name": "Scientist", "tag": "Enemy",
        "components": [
            {"type": "Animator", "controller": "characters/Scientist", "applyRootMotion": True},
            {"type": "CapsuleCollider", "center": [0, 0.975, 0], "radius": 0.35, "height": 1.95},
        ],
        "children": [
            joint("Model", [0, 0, 0], [hips]),
            {"name": "LineOfSight", "position": [0, 1.78, -0.15]},
            # Where the caught player stands (first stage) and is held up to his face (second).
            {"name": "TargetTransform", "position": [0, 0, -0.62]},
            {"name": "HandTarget", "position": [0, 0.62, -0.48]},
            {"name": "DogFollow", "position": [0.7, 0, 0.75]},
            # What he sees, drawn into the HUD's inset while the player has it open.
            {"name": "EnemyCamera", "position": [0, 1.82, -0.2], "rotation": [-10, 0, 0], "active": False,
             "components": [{"type": "Camera", "fieldOfView": 70, "depth": -2, "targetTexture": "EnemyView",
                             "targetWidth": 320, "targetHeight": 180, "postProcessing": False}]},
            {"name": "CatchCamera", "active": False,
             "position": CATCH_CAMERA["Pos"][0], "rotation": CATCH_CAMERA["Rot"][0],
             "components": [{"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.05, "depth": 10}],
             "tag": "MainCamera"},
        ]}


# What the scientist's behaviour component refers to on the figure (paths from his root).
SCIENTIST_SOCKETS = {
    "head": "./Model/Hips/Spine/Neck/Head", "lineOfSight": "./LineOfSight",
    "handPickupTransform": "./Model/Hips/Spine/ShoulderR/ElbowR/HandPickup", "handTargetTransform": "./HandTarget",
    "camOnCatch": "./CatchCamera",
}

# The catch scene's three camera poses around him (local to the scientist): the grab seen from
# the side, the player lifted to his face, and his gloating face over the player's shoulder.
CATCH_CAMERA = {
    "Pos": [[1.7, 1.35, -3.1], [-1.3, 1.95, -1.9], [0.62, 1.76, -1.5]],
    "Rot": [[-6, 151, 0], [-12, -141, 0], [2, 158, 0]],
}

REST = {"ShoulderL": [0, 0, -5], "ShoulderR": [0, 0, 5], "ElbowL": [8, 0, 0], "ElbowR": [8, 0, 0]}


def pose(**kw):
    p = merged(REST)
    for k, v in kw.items():
        p[k.replace("_pos", ".pos")] = v
    return p


def hips(y, z=0):
    return [0, y, z]


def scientist_clips():
    c = []

    def add(name, keys, toggles_=None, **kw):
        c.append(make_clip(name, SCI_JOINTS, SCI_MOVING, keys, extra=toggles_ or toggles(), **kw))

    # Locomotion.
    breathe_in = pose(Spine=[2, 0, 0], Head=[-2, 6, 0])
    breathe_out = pose(Spine=[-1, 0, 0], Head=[0, -6, 0])
    add("Idle", [(0, breathe_out), (1.5, breathe_in), (3, breathe_out)], loop=True)

    def stride(a, knee_back, knee_front, arm, spine, bob, elbow):
        left = pose(LegL=[a, 0, 0], KneeL=[-knee_front, 0, 0], LegR=[-a, 0, 0], KneeR=[-knee_back, 0, 0],
                    ShoulderL=[-arm, 0, -5], ShoulderR=[arm, 0, 5], ElbowL=[elbow, 0, 0], ElbowR=[elbow, 0, 0],
                    Spine=[spine, 0, 0], Hips_pos=hips(0.95 - bob))
        right = pose(LegL=[-a, 0, 0], KneeL=[-knee_back, 0, 0], LegR=[a, 0, 0], KneeR=[-knee_front, 0, 0],
                     ShoulderL=[arm, 0, -5], ShoulderR=[-arm, 0, 5], ElbowL=[elbow, 0, 0], ElbowR=[elbow, 0, 0],
                     Spine=[spine, 0, 0], Hips_pos=hips(0.95 - bob))
        pass_l = pose(LegL=[0, 0, 0], KneeL=[-8, 0, 0], LegR=[10, 0, 0], KneeR=[-knee_back * 2.2, 0, 0],
                      Spine=[spine, 0, 0], ElbowL=[elbow, 0, 0], ElbowR=[elbow, 0, 0], Hips_pos=hips(0.95 + bob * 0.6))
        pass_r = pose(LegR=[0, 0, 0], KneeR=[-8, 0, 0], LegL=[10, 0, 0], KneeL=[-knee_back * 2.2, 0, 0],
                      Spine=[spine, 0, 0], ElbowL=[elbow, 0, 0], ElbowR=[elbow, 0, 0], Hips_pos=hips(0.95 + bob * 0.6))
        return [left, pass_l, right, pass_r]

    add("Walk", cycle(0.85, stride(24, 18, 4, 20, -3, 0.025, 15)), loop=True)
    add("Run", cycle(0.56, stride(44, 40, 14, 60, -20, 0.05, 90)), loop=True)

    # Spotting the player: a step forward and an arm thrust at him, held while he gets ready to run.
    point = pose(ShoulderR=[95, 0, 4], ElbowR=[0, 0, 0], ShoulderL=[-15, 0, -30], ElbowL=[30, 0, 0],
                 Spine=[-8, -12, 0], Head=[-4, 12, 0], LegL=[16, 0, 0], KneeL=[-8, 0, 0], LegR=[-10, 0, 0])
    jab = merged(point, {"ShoulderR": [102, 0, 4], "Spine": [-11, -12, 0]})
    # As long as the chase waits before he runs (1 s), so the run follows the gesture at once.
    add("PointingOut", [(0, pose()), (0.18, point), (0.4, jab), (0.6, point), (0.8, jab), (1.0, point)])

    # Out of breath after a chase: hands on knees, panting.
    bent = pose(Spine=[-42, 0, 0], Head=[28, 0, 0], LegL=[22, 0, 0], KneeL=[-30, 0, 0], LegR=[22, 0, 0],
                KneeR=[-30, 0, 0], ShoulderL=[48, 0, 8], ElbowL=[18, 0, 0], ShoulderR=[48, 0, -8], ElbowR=[18, 0, 0],
                Hips_pos=hips(0.88, 0.08))
    gasp = merged(bent, {"Spine": [-36, 0, 0], "Head": [34, 0, 0]})
    add("GettingTired", [(0, pose())] + [(t + 0.4, k) for t, k in oscillate(0, 2.8, 0.35, bent, gasp)])

    # The catch: a lunge, both hands on the player, then he lifts him to his face and shakes him.
    reach = pose(ShoulderL=[75, 0, 8], ShoulderR=[75, 0, -8], ElbowL=[8, 0, 0], ElbowR=[8, 0, 0], Spine=[-22, 0, 0],
                 LegL=[28, 0, 0], KneeL=[-18, 0, 0], LegR=[-12, 0, 0], Head=[16, 0, 0], Hips_pos=hips(0.9, -0.05))
    grab = pose(ShoulderL=[50, 0, 10], ShoulderR=[50, 0, -10], ElbowL=[12, 0, 0], ElbowR=[12, 0, 0], Spine=[-40, 0, 0],
                LegL=[32, 0, 0], KneeL=[-40, 0, 0], LegR=[22, 0, 0], KneeR=[-36, 0, 0], Head=[30, 0, 0],
                Hips_pos=hips(0.86, 0.06))
    lift = pose(ShoulderL=[32, 0, 12], ShoulderR=[32, 0, -12], ElbowL=[58, 0, 0], ElbowR=[58, 0, 0], Spine=[6, 0, 0],
                Head=[-8, 0, 8])
    shake = merged(lift, {"ElbowL": [66, 0, 0], "ElbowR": [66, 0, 0], "Head": [-8, 0, -8]})
    # Stage times of the catch scene: the camera's second pose (the player lifted) comes at 1.05 s.
    add("ENEMY_CATCH", [(0, pose()), (0.25, reach), (0.5, grab), (0.8, grab), (1.05, lift)] +
        [(t + 1.05, k) for t, k in oscillate(0.5, 4.45, 0.18, lift, shake)][1:], length=5.5)

    # Alarmed: hands up, looking sharply left and right.
    alarm = lambda y: pose(Head=[4, y, 0], Spine=[-4, y * 0.35, 0], ShoulderL=[30, 0, -30], ElbowL=[95, 0, 0],
                           ShoulderR=[30, 0, 30], ElbowR=[95, 0, 0], LegL=[8, 0, 0], KneeL=[-12, 0, 0],
                           LegR=[8, 0, 0], KneeR=[-12, 0, 0], Hips_pos=hips(0.92))
    add("ENEMY_ALERT", [(0, pose()), (0.25, alarm(0)), (0.7, alarm(55)), (1.3, alarm(55)), (1.9, alarm(-55)),
                        (2.5, alarm(-55)), (3.0, alarm(0))])

    # On the look-out: hands on hips, peering slowly round.
    peer = lambda y: pose(ShoulderL=[-10, 0, -42], ElbowL=[0, 0, 88], ShoulderR=[-10, 0, 42], ElbowR=[0, 0, -88],
                          Spine=[-8, y * 0.3, 0], Head=[-8, y, 0])
    add("EnemyAlert", [(0, pose()), (0.4, peer(0)), (1.4, peer(35)), (2.6, peer(35)), (3.6, peer(-35)),
                       (4.6, peer(-35)), (5.2, peer(0))])

    # A bright idea: finger up, a little hop, a light bulb over his head.
    idea = pose(ShoulderR=[150, 0, 8], ElbowR=[25, 0, 0], Head=[14, 0, 0], Spine=[5, 0, 0],
                ShoulderL=[0, 0, -12], Hips_pos=hips(1.0))
    idea2 = merged(idea, {"Hips.pos": hips(0.95), "ShoulderR": [158, 0, 8]})
    add("Idea", [(0, pose()), (0.4, idea), (0.7, idea2), (1.0, idea), (1.3, idea2), (2.2, idea2), (2.6, pose())],
        toggles_=toggles({BULB: [(0.35, True), (2.3, False)]}))

    # Testing a flask: holds it up to his eyes and shakes it.
    test = pose(ShoulderR=[42, 0, -12], ElbowR=[88, 0, 0], ShoulderL=[40, 0, 14], ElbowL=[70, 0, 0],
                Head=[-12, 8, 0], Spine=[-6, 0, 0])
    test2 = merged(test, {"ElbowR": [104, 0, 0], "ShoulderR": [46, 0, -12]})
    add("HandTest", [(0, pose())] + [(t + 0.4, k) for t, k in oscillate(0, 2.6, 0.22, test, test2)] + [(3.4, pose())],
        toggles_=toggles({FLASK: [(0.3, True), (3.1, False)]}))

    # Turning a knob on a machine at chest height.
    knob = lambda y: pose(ShoulderR=[78, 0, -4], ElbowR=[22, y, 0], Spine=[-10, 0, 0], Head=[-8, 0, 0],
                          ShoulderL=[10, 0, -14])
    add("RotatingKnob", [(0, pose()), (0.4, knob(0))] + [(0.4 + 0.45 * (i + 1), knob(70 if i % 2 == 0 else -10))
                                                         for i in range(6)] + [(3.6, pose())])

    # Scratching his chin, thinking.
    chin = pose(ShoulderR=[38, 0, -18], ElbowR=[128, 0, 0], Head=[8, 0, 10], ShoulderL=[20, 0, 20],
                ElbowL=[80, 0, 0], Spine=[0, 8, 0])
    chin2 = merged(chin, {"ElbowR": [118, 0, 0]})
    add("ChinItching", [(0, pose())] + [(t + 0.5, k) for t, k in oscillate(0, 3.0, 0.2, chin, chin2)] + [(4.0, pose())])

    # Playing the piano, seated on the stool in front of its keys.
    seat = dict(LegL=[90, 0, 0], KneeL=[-88, 0, 0], LegR=[90, 0, 0], KneeR=[-88, 0, 0], Hips_pos=hips(0.56, -0.22))
    keys_a = pose(**seat, ShoulderL=[44, 0, 6], ElbowL=[46, 0, 0], ShoulderR=[36, 0, -6], ElbowR=[56, 0, 0],
                  Spine=[-10, 0, 5], Head=[-14, 8, 4])
    keys_b = pose(**seat, ShoulderL=[36, 0, 6], ElbowL=[56, 0, 0], ShoulderR=[44, 0, -6], ElbowR=[46, 0, 0],
                  Spine=[-10, 0, -5], Head=[-10, -8, -4])
    add("PlayingPiano", [(0, pose(**seat))] + [(t + 0.5, k) for t, k in oscillate(0, 9.5, 0.32, keys_a, keys_b)]
        + [(10.5, pose(**seat))])

    # Angry: fists shaken in the air, stamping.
    fists = pose(ShoulderL=[30, 0, -55], ElbowL=[105, 0, 0], ShoulderR=[30, 0, 55], ElbowR=[105, 0, 0],
                 Spine=[-10, 0, 0], Head=[-6, 14, 0], LegL=[14, 0, 0], KneeL=[-24, 0, 0], Hips_pos=hips(0.97))
    fists2 = merged(fists, {"ElbowL": [125, 0, 0], "ElbowR": [125, 0, 0], "Head": [-6, -14, 0],
                            "LegL": [0, 0, 0], "KneeL": [0, 0, 0], "LegR": [14, 0, 0], "KneeR": [-24, 0, 0]})
    add("GettingAngry", [(0, pose())] + [(t + 0.2, k) for t, k in oscillate(0, 3.0, 0.16, fists, fists2)])

    # Hit on the head: he reels, falls on his back and lies dazed under circling stars.
    reel = pose(Head=[24, 0, 0], Spine=[14, 0, 0], ShoulderL=[150, 0, -30], ShoulderR=[150, 0, 30],
                ElbowL=[20, 0, 0], ElbowR=[20, 0, 0], LegL=[20, 0, 0])
    down = pose(Model=[82, 0, 0], Model_pos=[0, 0.12, 0.15], ShoulderL=[20, 0, -60], ShoulderR=[20, 0, 60],
                LegL=[30, 0, 0], KneeL=[-40, 0, 0], LegR=[10, 0, 0], Head=[-10, 20, 0])
    dazed = merged(down, {"Head": [-10, -20, 0]})
    add("HeadHitFall", [(0, pose()), (0.25, reel), (0.8, down), (1.4, dazed), (2.0, down), (2.6, dazed),
                        (3.2, down)], toggles_=toggles({STARS: [(0.8, True)]}))

    # Nodding off: a yawn, then he sits down on the floor and sleeps, head on his chest.
    yawn = pose(ShoulderL=[160, 0, -20], ShoulderR=[160, 0, 20], ElbowL=[40, 0, 0], ElbowR=[40, 0, 0], Head=[18, 0, 0],
                Spine=[8, 0, 0])
    sit = dict(Hips_pos=hips(0.24, 0.35), LegL=[82, 0, -6], KneeL=[-14, 0, 0], LegR=[82, 0, 6], KneeR=[-14, 0, 0])
    asleep = pose(**sit, Spine=[-12, 0, 4], Head=[-22, 0, 18], ShoulderL=[34, 0, 6], ElbowL=[34, 0, 0],
                  ShoulderR=[34, 0, -6], ElbowR=[34, 0, 0])
    snore = merged(asleep, {"Spine": [-8, 0, 4], "Head": [-17, 0, 18]})
    add("Sleep", [(0, pose()), (0.6, yawn), (1.3, yawn), (2.0, asleep), (3.2, snore), (4.4, asleep), (5.6, snore),
                  (6.8, asleep)], toggles_=toggles({ZZZ: [(2.0, True)]}))

    # The sleep power-up: he drops where he stands and lies snoring.
    lying = pose(Model=[84, 0, 0], Model_pos=[0, 0.12, 0.1], ShoulderL=[8, 0, -38], ElbowL=[20, 0, 0],
                 ShoulderR=[8, 0, 38], ElbowR=[20, 0, 0], Head=[-12, 25, 0], LegL=[6, 0, -8], LegR=[6, 0, 8])
    slump = pose(Hips_pos=hips(0.6, 0.1), LegL=[40, 0, 0], KneeL=[-80, 0, 0], LegR=[40, 0, 0], KneeR=[-80, 0, 0],
                 Spine=[-20, 0, 0], Head=[-30, 0, 0])
    breath = merged(lying, {"Spine": [3, 0, 0], "Head": [-12, 20, 0]})
    add("SleepFreeze", [(0, pose()), (0.5, slump), (1.2, lying), (2.4, breath), (3.6, lying)],
        toggles_=toggles({ZZZ: [(1.2, True)]}))
    return c


def toggles(on=None):
    """Active tracks of the optional parts: hidden at the start of every clip, shown where `on` says."""
    on = on or {}
    return [(path, [[0, False]] + [[t, v] for t, v in on.get(path, [])]) for path in SCI_TOGGLES]


# States the behaviour plays by name, and how the animator leaves them by itself.
SCI_LOCOMOTION = ["Idle", "Walk", "Run"]
# Shown while standing: walking away from one plays the walk instead of sliding in the pose.
SCI_STANDING = ["ENEMY_ALERT", "EnemyAlert", "Idea", "HandTest", "RotatingKnob", "ChinItching", "PlayingPiano",
                "Sleep"]
SCI_HELD = ["PointingOut", "GettingTired", "ENEMY_CATCH", "GettingAngry", "HeadHitFall", "SleepFreeze"]
WALK_SPEED, RUN_SPEED = 0.2, 3.5


def scientist_controller():
    clips = scientist_clips()
    states = [{"name": n, "clip": n} for n in SCI_LOCOMOTION + SCI_STANDING + SCI_HELD]
    # Cancelling lands in the locomotion state his speed calls for, so a walk goes on walking.
    t = [{"from": "Any", "to": "Run", "when": ["CancelActivity", ["Velocity", ">", RUN_SPEED]], "canTransitionToSelf": True},
         {"from": "Any", "to": "Walk", "when": ["CancelActivity", ["Velocity", ">", WALK_SPEED]],
          "canTransitionToSelf": True},
         {"from": "Any", "to": "Idle", "when": ["CancelActivity"]},
         {"from": "Idle", "to": "Run", "when": [["Velocity", ">", RUN_SPEED]]},
         {"from": "Idle", "to": "Walk", "when": [["Velocity", ">", WALK_SPEED]]},
         {"from": "Walk", "to": "Idle", "when": [["Velocity", "<", WALK_SPEED]]},
         {"from": "Walk", "to": "Run", "when": [["Velocity", ">", RUN_SPEED]]},
         {"from": "Run", "to": "Walk", "when": [["Velocity", "<", RUN_SPEED]]},
         {"from": "PointingOut", "to": "Idle", "exitTime": 1}]
    t += [{"from": s, "to": "Walk", "when": [["Velocity", ">", 0.5]]} for s in SCI_STANDING]
    return {"parameters": [{"name": "Velocity", "type": "float"}, {"name": "CancelActivity", "type": "trigger"}],
            "clips": clips,
            "layers": [{"name": "Base", "default": "Idle", "states": states, "transitions": t}]}


# ---------------------------------------------------------------------------------------------
# The dog

DOG_JOINTS = {
    "Model": "Model", "Body": "Model/Body", "Head": "Model/Body/Head", "Jaw": "Model/Body/Head/Jaw",
    "LegFL": "Model/Body/LegFL", "LegFR": "Model/Body/LegFR", "LegBL": "Model/Body/LegBL", "LegBR": "Model/Body/LegBR",
    "Tail": "Model/Body/Tail",
}
DOG_MOVING = {"Body": [0, 0.4, 0]}


def dog_leg(name, x, z):
    return joint(name, [x, -0.05, z], [mesh("Leg", "Capsule", [0, -0.16, 0], [0.085, 0.34, 0.085], FUR),
                                        mesh("Paw", "Box", [0, -0.33, -0.02], [0.09, 0.04, 0.11], FUR_DARK)])


def dog_figure():
    """A brown dog about 0.65 m tall, with a red collar and a jaw that opens when it barks."""
    head = joint("Head", [0, 0.1, -0.36], [
        mesh("Skull", "Sphere", [0, 0.06, 0], [0.22, 0.21, 0.24], FUR),
        mesh("Snout", "Box", [0, 0.01, -0.14], [0.1, 0.08, 0.15], FUR_LIGHT),
        mesh("Nose", "Sphere", [0, 0.045, -0.215], [0.05, 0.04, 0.04], "#151010"),
        mesh("EyeL", "Sphere", [-0.06, 0.1, -0.1], [0.035, 0.035, 0.02], "#151010"),
        mesh("EyeR", "Sphere", [0.06, 0.1, -0.1], [0.035, 0.035, 0.02], "#151010"),
        mesh("EarL", "Box", [-0.115, 0.06, 0.01], [0.04, 0.15, 0.08], FUR_DARK, rot=[0, 0, -12]),
        mesh("EarR", "Box", [0.115, 0.06, 0.01], [0.04, 0.15, 0.08], FUR_DARK, rot=[0, 0, 12]),
        mesh("Collar", "Box", [0, -0.07, 0.1], [0.19, 0.05, 0.12], "#d02020"),
        joint("Jaw", [0, -0.03, -0.07], [mesh("Lower", "Box", [0, -0.01, -0.07], [0.09, 0.03, 0.13], FUR_LIGHT),
                                         mesh("Tongue", "Box", [0, 0.008, -0.07], [0.05, 0.01, 0.09], "#e05060")])])
    body = joint("Body", [0, 0.4, 0], [
        mesh("Torso", "Capsule", [0, 0, 0], [0.27, 0.78, 0.27], FUR, rot=[90, 0, 0]),
        mesh("Chest", "Sphere", [0, -0.03, -0.25], [0.2, 0.22, 0.16], FUR_LIGHT),
        head,
        dog_leg("LegFL", -0.08, -0.25), dog_leg("LegFR", 0.08, -0.25),
        dog_leg("LegBL", -0.08, 0.25), dog_leg("LegBR", 0.08, 0.25),
        joint("Tail", [0, 0.07, 0.36], [mesh("TailPart", "Cylinder", [0, 0.11, 0], [0.045, 0.24, 0.045], FUR)])])
    return {
        "name": "Dog", "tag": "Untagged",
        "components": [
            {"type": "Animator", "controller": "characters/Dog", "applyRootMotion": True},
            {"type": "CapsuleCollider", "center": [0, 0.35, 0], "radius": 0.2, "height": 0.8, "direction": "Z"},
            # Its bark clip plays this at every woof.
            {"type": "AudioEmitter", "eventPath": "event:/Gameplay/Dog_Bark", "stopOnDisable": True},
        ],
        "children": [joint("Model", [0, 0, 0], [body])]}


def dog_clips():
    c = []
    add = lambda name, keys, **kw: c.append(make_clip(name, DOG_JOINTS, DOG_MOVING, keys, **kw))
    tail = lambda y, x=40: [x, y, 0]
    add("Idle", cycle(1.6, [{"Tail": tail(25), "Head": [4, 0, 0]}, {"Tail": tail(-25), "Head": [6, 8, 0]},
                            {"Tail": tail(25), "Head": [4, 0, 0]}, {"Tail": tail(-25), "Head": [2, -8, 0]}]), loop=True)

    def gait(a, body_pitch, bob, wag, gallop):
        if gallop:  # front pair together, hind pair together, opposite
            f = [{"LegFL": [a, 0, 0], "LegFR": [a * 0.8, 0, 0], "LegBL": [-a, 0, 0], "LegBR": [-a * 0.8, 0, 0],
                  "Body": [body_pitch, 0, 0], "Body.pos": [0, 0.4 + bob, 0], "Tail": tail(wag, 60)},
                 {"LegFL": [-a, 0, 0], "LegFR": [-a * 0.8, 0, 0], "LegBL": [a, 0, 0], "LegBR": [a * 0.8, 0, 0],
                  "Body": [-body_pitch, 0, 0], "Body.pos": [0, 0.4 - bob, 0], "Tail": tail(-wag, 60)}]
        else:  # diagonal pairs
            f = [{"LegFL": [a, 0, 0], "LegBR": [a, 0, 0], "LegFR": [-a, 0, 0], "LegBL": [-a, 0, 0],
                  "Body.pos": [0, 0.4 - bob, 0], "Tail": tail(wag), "Head": [2, 4, 0]},
                 {"LegFL": [-a, 0, 0], "LegBR": [-a, 0, 0], "LegFR": [a, 0, 0], "LegBL": [a, 0, 0],
                  "Body.pos": [0, 0.4 - bob, 0], "Tail": tail(-wag), "Head": [2, -4, 0]}]
        # Between the strides the legs pass under the body and the body rises.
        mid = lambda p: merged({k: v for k, v in p.items() if k in ("Tail", "Head")}, {"Body.pos": [0, 0.4 + bob, 0]})
        return [f[0], mid(f[0]), f[1], mid(f[1])]

    add("Walk", cycle(0.6, gait(24, 0, 0.012, 20, False)), loop=True)
    add("Run", cycle(0.36, gait(42, 7, 0.04, 30, True)), loop=True)
    # Barking at the scientist's catch: head up, jaw snapping, braced on its front legs, two woofs a pass.
    brace = {"LegFL": [-12, 0, 0], "LegFR": [-12, 0, 0], "LegBL": [10, 0, 0], "LegBR": [10, 0, 0],
             "Body": [6, 0, 0], "Tail": tail(0, 70)}
    woof = merged(brace, {"Head": [22, 0, 0], "Jaw": [-32, 0, 0], "Body.pos": [0, 0.4, -0.04]})
    shut = merged(brace, {"Head": [12, 0, 0], "Jaw": [0, 0, 0]})
    add("Bark", [(0, shut), (0.08, woof), (0.22, shut), (0.4, shut), (0.48, woof), (0.62, shut), (0.8, shut)],
        loop=True, events=[(0.08, "Play"), (0.48, "Play")])
    return c


def dog_controller():
    t = [{"from": "Any", "to": "Bark", "when": ["Catch"]},
         {"from": "Idle", "to": "Run", "when": [["Velocity", ">", RUN_SPEED]]},
         {"from": "Idle", "to": "Walk", "when": [["Velocity", ">", WALK_SPEED]]},
         {"from": "Walk", "to": "Idle", "when": [["Velocity", "<", WALK_SPEED]]},
         {"from": "Walk", "to": "Run", "when": [["Velocity", ">", RUN_SPEED]]},
         {"from": "Run", "to": "Walk", "when": [["Velocity", "<", RUN_SPEED]]}]
    return {"parameters": [{"name": "Velocity", "type": "float"}, {"name": "Catch", "type": "trigger"}],
            "clips": dog_clips(),
            "layers": [{"name": "Base", "default": "Idle",
                        "states": [{"name": n, "clip": n} for n in ["Idle", "Walk", "Run", "Bark"]],
                        "transitions": t}]}


# ---------------------------------------------------------------------------------------------
# Pose scenes: the figures in a bare room, each posed by one clip, to look at them on the desktop
# (build/prankhouse --scene poses/<Name> --frames N --screenshot FILE).

def posed(template, name, clip, library, position, rotation=0, eyes_closed=False):
    """An instance of a character whose clip player shows one clip in place of its animator; its
    behaviour is switched off (nothing in a bare room for it to act on)."""
    off = [{"type": t, "enabled": False} for t in POSED_OFF.get(template, [])]
    o = {"template": template, "name": name, "position": list(position), "rotation": [0, rotation, 0],
         "components": [{"type": "Animator", "enabled": False},
                        {"type": "ClipPlayer", "library": library, "defaultClip": clip}] + off}
    if eyes_closed:
        o["overrides"] = {SCIENTIST_SOCKETS["head"][2:]: {
            "components": [{"type": "SkinnedMeshRenderer", "blendShapeWeights": [100]}]}}
    return o


# Behaviour components of each template that a pose scene switches off.
POSED_OFF = {"gameplay/Scientist": ["EnemyAI", "NavMeshAgent"], "gameplay/Dog": ["DogController", "NavMeshAgent"]}


def room(camera_pos, camera_rot, extra):
    return {"objects": [
        {"name": "Camera", "tag": "MainCamera", "position": list(camera_pos), "rotation": list(camera_rot),
         "components": [{"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.05}]},
        {"name": "Sun", "rotation": [-50, 35, 0],
         "components": [{"type": "Light", "lightType": "Directional", "color": "#fff0d8", "intensity": 0.8}]},
        {"name": "Sky Light", "components": [{"type": "Light", "lightType": "Ambient", "color": "#606878"}]},
        {"name": "Floor", "position": [0, -0.05, 0], "scale": [16, 0.1, 16],
         "components": [{"type": "MeshRenderer", "material": {"color": "#8a7a68"}}]},
        {"name": "Back Wall", "position": [0, 1.5, -4], "scale": [16, 3, 0.2],
         "components": [{"type": "MeshRenderer", "material": {"color": "#c9c2b4"}}]},
        {"name": "Front Wall", "position": [0, 1.5, 7], "scale": [16, 3, 0.2],
         "components": [{"type": "MeshRenderer", "material": {"color": "#b8c4c9"}}]},
    ] + extra}


def piano():
    return [mesh("PianoBody", "Box", [0, 0.6, -1.3], [1.5, 1.2, 0.6], "#1c1c1c"),
            mesh("PianoKeys", "Box", [0, 0.78, -0.85], [1.4, 0.05, 0.3], "#f4f4f0"),
            mesh("PianoStool", "Box", [0, 0.25, -0.2], [0.6, 0.5, 0.35], "#2a2a2a")]


def kid(pos):
    """The player's catch rig as the catch shows it (the player's body is not drawn in first person)."""
    return {"name": "Caught", "position": list(pos), "children": [
        mesh("RigBody", "Capsule", [0, 0.6, 0], [0.35, 0.6, 0.3], "#3f7fd0"),
        mesh("RigHead", "Sphere", [0, 1.1, 0], [0.26, 0.26, 0.26], SKIN)]}


def pose_scenes():
    sci, dog = "gameplay/Scientist", "gameplay/Dog"
    sl, dl = "characters/Scientist", "characters/Dog"
    front = ([0, 1.5, 4.2], [-6, 0, 0])
    scenes = {
        "Piano": room([2.0, 1.6, -0.2], [-16, 82, 0],
                      piano() + [posed(sci, "Scientist", "PlayingPiano", sl, [0, 0, 0], 0)]),
        "Pointing": room([2.3, 1.3, -3.0], [-2, 142, 0],
                         [posed(sci, "Scientist", "PointingOut", sl, [0, 0, 0], 0),
                          posed(dog, "Dog", "Idle", dl, [0.7, 0, 0.75], 0)]),
        "Running": room([1.9, 1.2, -3.3], [-1, 150, 0],
                        [posed(sci, "Scientist", "Run", sl, [0, 0, 0], 0),
                         posed(dog, "Dog", "Run", dl, [0.8, 0, 0.6], 0)]),
        "Asleep": room([1.3, 1.15, 2.4], [-12, 30, 0],
                       [posed(sci, "Scientist", "Sleep", sl, [0, 0, 0], 180, eyes_closed=True)]),
        "SleepFreeze": room([-2.2, 1.9, 3.4], [-27, -42, 0],
                            [posed(sci, "Scientist", "SleepFreeze", sl, [0, 0, 0], 0, eyes_closed=True)]),
        "Lineup": room([0, 1.6, 6.0], [-6, 0, 0], [
            posed(sci, n, n, sl, [-4.5 + 1.5 * i, 0, 0], 180) for i, n in
            enumerate(["Idle", "Walk", "ENEMY_ALERT", "Idea", "HandTest", "ChinItching", "GettingAngry"])]),
        "Lineup2": room([0, 1.6, 6.0], [-6, 0, 0], [
            posed(sci, n, n, sl, [-4.5 + 1.8 * i, 0, 0], 180) for i, n in
            enumerate(["RotatingKnob", "EnemyAlert", "GettingTired", "HeadHitFall", "PointingOut", "Sleep"])]),
        "Dog": room([1.6, 0.9, 2.0], [-12, 40, 0], [
            posed(dog, "Walk", "Walk", dl, [-0.8, 0, 0], -90), posed(dog, "Bark", "Bark", dl, [0.8, 0, 0], 150)]),
    }
    # The catch's three stages: the same scene seen from each of the catch camera's poses.
    for i, (where, stage) in enumerate([([0, 0, -0.62], "CatchGrab"), ([0, 0.62, -0.48], "CatchLift"),
                                        ([0, 0.62, -0.48], "CatchClose")]):
        p, r = CATCH_CAMERA["Pos"][i], CATCH_CAMERA["Rot"][i]
        scenes[stage] = room(p, r, [posed(sci, "Scientist", "ENEMY_CATCH", sl, [0, 0, 0], 0), kid(where),
                                    posed(dog, "Dog", "Bark", dl, [0.7, 0, 0.75], 30)])
    return scenes
