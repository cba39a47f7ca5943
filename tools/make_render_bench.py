#!/usr/bin/env python3
"""Writes content/scenes/RenderBench.json: 2,000 lit boxes in a hall and 20 interface widgets,
for the renderer benchmark. Seeded, so the file comes out the same every time."""
import json
import os
import random

rng = random.Random(7)


def light(kind, **fields):
    return {"type": "Light", "lightType": kind, **fields}


objects = [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 7, 30], "rotation": [-14, 0, 0],
     "components": [{"type": "Camera", "fieldOfView": 60, "farClipPlane": 160}]},
    {"name": "Sun", "rotation": [-50, 35, 0], "components": [light("Directional", color="#fff1dc", intensity=0.85)]},
    {"name": "Ambient", "components": [light("Ambient", color="#5a6070", intensity=1.0)]},
    {"name": "Floor", "position": [0, -0.5, 0], "scale": [120, 1, 120],
     "components": [{"type": "MeshRenderer", "shape": "Box", "material": {"color": "#7a776f"}}]},
]
for i in range(8):
    objects.append({"name": f"Lamp{i}", "position": [rng.uniform(-40, 40), 4, rng.uniform(-40, 20)],
                    "components": [light("Point", color="#ffd9a0", intensity=1.6, range=18)]})

palette = ["#b8b2a7", "#9aa5b1", "#c9a27e", "#8fa98b", "#a88f9c"]
boxes = []
for i in range(2000):
    w, h, d = rng.uniform(0.4, 2.0), rng.uniform(0.4, 3.0), rng.uniform(0.4, 2.0)
    boxes.append({"name": f"Box{i}", "position": [rng.uniform(-55, 55), h / 2, rng.uniform(-70, 22)],
                  "rotation": [0, rng.uniform(0, 360), 0], "scale": [round(w, 2), round(h, 2), round(d, 2)],
                  "components": [{"type": "MeshRenderer", "shape": "Box",
                                  "material": {"color": rng.choice(palette)}}]})
objects.append({"name": "Boxes", "children": boxes})

widgets = [{"name": f"Widget{i}", "components": [
    {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
     "anchoredPosition": [20 + (i % 10) * 120, -20 - (i // 10) * 60], "sizeDelta": [110, 48]},
    {"type": "Image", "color": "#20242ccc"}]} for i in range(20)]
objects.append({"name": "Canvas", "components": [{"type": "Canvas"}], "children": widgets})

path = os.path.join(os.path.dirname(__file__), "..", "content", "scenes", "RenderBench.json")
with open(path, "w") as f:
    json.dump({"objects": objects}, f, separators=(",", ":"))
    f.write("\n")
print("wrote", os.path.normpath(path))
