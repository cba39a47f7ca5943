import os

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
    {"name": "InventoryHolder", "position": [0, -0.25, -0.45]},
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

coat = "#f4f4f0"; trousers = "#4a4a58"
scientist = {
 "name": "Scientist", "tag": "Enemy",
 "components": [
  {"type": "NavMeshAgent", "speed": 2, "radius": 0.35, "height": 1.85, "angularSpeed": 360},
  {"type": "CapsuleCollider", "center": [0, 0.925, 0], "radius": 0.35, "height": 1.85},
  {"type": "EnemyAI", "navMeshAgent": ".", "threatRange": "./ThreatRange"}
 ],
 "children": [
  mesh("Legs", "Capsule", [0, 0.45, 0], [0.36, 0.9, 0.3], trousers),
  mesh("Coat", "Capsule", [0, 1.1, 0], [0.5, 0.75, 0.36], coat),
  mesh("Head", "Sphere", [0, 1.65, 0], [0.28, 0.3, 0.28], skin),
  mesh("Hair", "Sphere", [0, 1.75, 0.03], [0.3, 0.16, 0.3], "#d8d8d8"),
  mesh("Goggles", "Box", [0, 1.67, -0.13], [0.22, 0.05, 0.05], "#3ad0e0"),
  {"name": "LineOfSight", "position": [0, 1.65, -0.15]},
  {"name": "HandPickup", "position": [0.3, 1.05, -0.35]},
  {"name": "TargetTransform", "position": [0, 1.0, -0.55]},
  {"name": "DogFollow", "position": [0.8, 0, 0.8]},
  # What he sees, drawn into the HUD's inset while the player has it open.
  {"name": "EnemyCamera", "position": [0, 1.72, -0.2], "rotation": [-10, 0, 0], "active": False,
   "components": [{"type": "Camera", "fieldOfView": 70, "depth": -2, "targetTexture": "EnemyView",
                   "targetWidth": 320, "targetHeight": 180, "postProcessing": False}]},
  {"name": "ThreatRange",
   "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 11},
                  {"type": "ThreatRange", "enemyController": "Scientist"}]}
 ]}

fur = "#8a5a2b"
dog = {
 "name": "Dog", "tag": "Untagged",
 "components": [{"type": "CapsuleCollider", "center": [0, 0.35, 0], "radius": 0.2, "height": 0.8, "direction": "Z"}],
 "children": [
  mesh("Torso", "Capsule", [0, 0.38, 0], [0.3, 0.3, 0.7], fur, rot=[90, 0, 0]),
  mesh("Head", "Sphere", [0, 0.55, -0.38], [0.24, 0.22, 0.26], fur),
  mesh("Snout", "Box", [0, 0.5, -0.52], [0.1, 0.08, 0.1], "#2a1a0a"),
  mesh("EarLeft", "Box", [-0.1, 0.68, -0.36], [0.05, 0.1, 0.04], "#5a3a1b"),
  mesh("EarRight", "Box", [0.1, 0.68, -0.36], [0.05, 0.1, 0.04], "#5a3a1b"),
  mesh("LegFrontLeft", "Cylinder", [-0.1, 0.13, -0.22], [0.07, 0.26, 0.07], fur),
  mesh("LegFrontRight", "Cylinder", [0.1, 0.13, -0.22], [0.07, 0.26, 0.07], fur),
  mesh("LegBackLeft", "Cylinder", [-0.1, 0.13, 0.22], [0.07, 0.26, 0.07], fur),
  mesh("LegBackRight", "Cylinder", [0.1, 0.13, 0.22], [0.07, 0.26, 0.07], fur),
  mesh("Tail", "Cylinder", [0, 0.5, 0.4], [0.04, 0.2, 0.04], fur, rot=[-40, 0, 0])
 ]}

for name, obj in (("Player", player), ("Scientist", scientist), ("Dog", dog)):
    with open(os.path.join(ROOT, f"{name}.json"), "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")
