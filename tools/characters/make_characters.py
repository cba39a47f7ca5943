import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "templates", "gameplay")
import json
def mesh(name, shape, pos, size, color, rot=None, active=True, extra=None):
    # Sizes are in metres; the unit capsule and cylinder are 2 m tall.
    scale = list(size)
    if shape in ("Capsule", "Cylinder"):
        scale[1] = size[1] / 2
    o = {"name": name, "position": pos, "scale": scale,
         "components": [{"type": "MeshRenderer", "shape": shape, "material": {"color": color}}]}
    if rot: o["rotation"] = rot
    if not active: o["active"] = False
    if extra: o["children"] = extra
    return o

skin = "#e8b58c"; shirt = "#3f7fd0"; glove = "#f2d22e"; frame = "#202020"
player = {
 "name": "Player", "tag": "Player", "layer": "Player",
 "components": [
  {"type": "CharacterWalker", "center": [0, 0.65, 0], "radius": 0.3, "height": 1.3,
   "movementSpeed": 6, "jumpSpeed": 4.5, "stepOffset": 0.3},
  {"type": "WalkerCameraController", "cameraTransform": "./Main Camera", "minimumPitch": -70, "maximumPitch": 70},
  {"type": "WalkerInput"},
  {"type": "PlayerController", "interactionDistance": 5, "grabSpeed": 1, "throwStrength": 15,
   "crouchHeightUpperLimit": 1.2, "crouchHeightLowerLimit": 0.7,
   "playerCrouchStartPos": 0, "playerCrouchEndPos": -0.15, "crouchSpeed": 6,
   "inventoryTransform": "./Main Camera/InventoryHolder", "mainCamera": "./Main Camera",
   "modelRootTransform": "./ModelRoot", "playerAnimator": "./ModelRoot/Body",
   "playerRig": "./PlayerRig", "gloveRight": "./Main Camera/GloveRight", "gloveLeft": "./Main Camera/GloveLeft",
   "ariGlasses": "./Main Camera/AriGlasses", "walker": ".", "cameraShake": "./Main Camera",
   "cameraController": "."},
  {"type": "AnimationControl", "useStrafeAnimations": False, "landVelocityThreshold": 5, "smoothingFactor": 40,
   "walker": ".", "animator": "./ModelRoot/Body"}
 ],
 "children": [
  {"name": "ModelRoot",
   "components": [{"type": "TurnTowardCamera", "target": "./../Main Camera", "turnSpeed": 720},
                  {"type": "SmoothPosition", "target": "./..", "smoothing": 30}],
   "children": [
    {"name": "Body",
     "components": [{"type": "Animator", "controller": "player/Player"}],
     "children": [
      mesh("Torso", "Capsule", [0, 0.62, 0.12], [0.36, 0.5, 0.26], shirt),
      mesh("Legs", "Capsule", [0, 0.25, 0.12], [0.3, 0.5, 0.22], "#2d3b55")]}]},
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.2, 0],
   "components": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.05}, {"type": "PlayerCamera"}],
   "children": [
    # The hand: the carried items' offsets from here show them low on the right of the view.
    {"name": "InventoryHolder", "position": [0.14, -0.58, -0.65]},
    mesh("GloveRight", "Box", [0.2, -0.2, -0.42], [0.055, 0.04, 0.1], glove, active=False),
    mesh("GloveLeft", "Box", [-0.2, -0.2, -0.42], [0.055, 0.04, 0.1], glove, active=False),
    {"name": "AriGlasses", "position": [0, 0, -0.15], "active": False,
     "children": [mesh("Bridge", "Box", [0, 0.07, 0], [0.3, 0.004, 0.004], frame),
                  mesh("RimLeft", "Box", [-0.145, 0, 0], [0.004, 0.14, 0.004], frame),
                  mesh("RimRight", "Box", [0.145, 0, 0], [0.004, 0.14, 0.004], frame)]}]},
  {"name": "PlayerRig",
   "children": [mesh("RigBody", "Capsule", [0, 0.6, 0], [0.35, 0.6, 0.3], shirt),
                mesh("RigHead", "Sphere", [0, 1.1, 0], [0.26, 0.26, 0.26], skin)]},
  # The sole: a small trigger on the ground tells the feet which surface they walk on.
  {"name": "Foot", "position": [0, 0.05, 0],
   "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.1}, {"type": "PlayerFoot"}]}
 ]}

scientist = figures.scientist_figure()
dog = figures.dog_figure()

CLIPS = os.path.join(ROOT, "..", "..", "clips", "characters")
SCENES = os.path.join(ROOT, "..", "..", "scenes", "poses")


os.makedirs(CLIPS, exist_ok=True)


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


for name, controller in (("Scientist", figures.scientist_controller()), ("Dog", figures.dog_controller())):
    # One clip a line: the keys of a procedural pose are not worth a line each.
    clips = controller.pop("clips")
    with open(os.path.join(CLIPS, f"{name}.json"), "w") as f:
        f.write('{"clips": [\n' + ",\n".join(json.dumps(c) for c in clips) + "\n]}\n")
    write(os.path.join(CLIPS, f"{name}.controller.json"), {"library": f"characters/{name}", **controller})
for name, scene in figures.pose_scenes().items():
    write(os.path.join(SCENES, f"{name}.json"), scene)


# --- Behaviour: the scientist's and the dog's components, their tunables and the points they use.
# Kept apart from the figures above so that the look and the behaviour change independently.
def find_child(node, name):
    for child in node.get("children", []):
        if child.get("name") == name:
            return child
        found = find_child(child, name)
        if found:
            return found
    return None


def path_to(node, name, prefix="."):
    for child in node.get("children", []):
        here = f"{prefix}/{child['name']}"
        if child.get("name") == name:
            return here
        found = path_to(child, name, here)
        if found:
            return found
    return None


def trigger(name, shape, behaviour, pos=(0, 0, 0), **size):
    return {"name": name, "position": list(pos), "layer": "Ignore Raycast",
            "components": [{"type": shape, "isTrigger": True, **size}, behaviour]}


def scientist_behaviour(sci):
    # His own rays start inside his body: the body is on the layer rays leave out.
    sci["layer"] = "Ignore Raycast"
    # No solid body: touching him is the catch (his "Body" hull), and a solid capsule would only
    # cost the player's every step a convex test against it.
    comps = [c for c in sci["components"] if c["type"] not in ("NavMeshAgent", "EnemyAI", "Rigidbody",
                                                                "CapsuleCollider")]
    head = find_child(sci, "Head")
    if head is not None and not any(c["type"] == "SkinnedMeshRenderer" for c in head["components"]):
        head["components"].append({"type": "SkinnedMeshRenderer", "blendShapeWeights": [0]})
    enemy = {"type": "EnemyAI", "navMeshAgent": ".", "threatRange": "./ThreatRange",
             "lineOfSight": "./LineOfSight", "handPickupTransform": "./HandPickup",
             "handTargetTransform": "./HandTarget", "camOnCatch": "./CatchCamera",
             "DrRunning": "./DrRunning", "LongshotSleeping": "./LongshotSleeping",
             "interactionDistance": 2, "chaseDuration": 20, "maxDetectionRange": 20, "BeforeChaseDelay": 0.25,
             "arrivalDistance": 0.5, "normalSpeed": 3, "runSpeed": 5.5, "chaseStartDelay": 1,
             "normalStateDelay": 3.2, "sleepExtraDelay": 1.9, "wakeDelay": 3.5, "sleepFreezeSeconds": 60,
             "investigateDelay": 5, "pickupDelay": 0.75, "runningSoundDelay": 2, "stuckSeconds": 6,
             # The catch scene: the figure's three camera poses, framed on his catch animation.
             "Pos": figures.CATCH_CAMERA["Pos"], "Rot": figures.CATCH_CAMERA["Rot"]}
    # The figure's own sockets (the hand that holds a pickup is in his hand).
    enemy.update({k: v for k, v in figures.SCIENTIST_SOCKETS.items() if k in ("lineOfSight", "handPickupTransform",
                                                                          "handTargetTransform", "camOnCatch")})
    if head is not None:
        enemy["head"] = path_to(sci, "Head")
    if find_child(sci, "EnemyCamera") is not None:
        enemy["RenderCamera"] = path_to(sci, "EnemyCamera")
    sci["components"] = [{"type": "NavMeshAgent", "speed": 2, "radius": 0.35, "height": 1.85, "angularSpeed": 360,
                          "acceleration": 12}] + comps + [enemy]
    points = {"LineOfSight": [0, 1.65, -0.15], "HandPickup": [0.3, 1.05, -0.35], "HandTarget": [0, 1.25, -0.5],
              "TargetTransform": [0, 1.0, -0.55], "DogFollow": [0.8, 0, 0.8]}
    # Points and the catch camera the figure places are its own; the rest get these defaults.
    figure_has = {c["name"] for c in sci["children"]}
    keep = [c for c in sci["children"] if c["name"] not in
            ("ThreatRange", "Sensors", "Body", "Foot", "DrRunning", "LongshotSleeping")]
    sci["children"] = keep + [{"name": n, "position": p} for n, p in points.items() if n not in figure_has] + [
        trigger("ThreatRange", "SphereCollider", {"type": "ThreatRange", "enemyController": "Scientist"}, radius=11),
        trigger("Sensors", "BoxCollider", {"type": "EnemySensors", "enemyController": "Scientist",
                                           "sensorCollider": "."}, (0, 2, 0), size=[10, 4, 10]),
        trigger("Body", "CapsuleCollider", {"type": "EnemyBody", "enemyController": "Scientist"},
                center=[0, 0.925, 0], radius=0.55, height=1.95),
        # His foot reads the floor under him with a short ray (he moves no physics body, so no
        # trigger of the house would tell it).
        {"name": "Foot", "position": [0, 0.12, 0], "components": [{"type": "EnemyFoot"}]},
    ] + ([] if "CatchCamera" in figure_has else [
        {"name": "CatchCamera", "active": False,
         "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.05, "depth": 5}]}]) + [
        {"name": "DrRunning", "components": [{"type": "AudioEmitter", "eventPath": "event:/Gameplay/Dr_Running"}]},
        {"name": "LongshotSleeping",
         "components": [{"type": "AudioEmitter", "eventPath": "event:/VO_Dialgues/Longshot_Sleeping"}]}]


def dog_behaviour(d):
    d["layer"] = "Ignore Raycast"
    comps = [c for c in d["components"] if c["type"] not in ("NavMeshAgent", "DogController")]
    d["components"] = [{"type": "NavMeshAgent", "speed": 2, "radius": 0.25, "height": 0.8, "angularSpeed": 360,
                        "acceleration": 12}] + comps + [{"type": "DogController", "repathDistance": 0.75}]


scientist_behaviour(scientist)
dog_behaviour(dog)

for name, obj in (("Player", player), ("Scientist", scientist), ("Dog", dog)):
    with open(os.path.join(ROOT, f"{name}.json"), "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")
