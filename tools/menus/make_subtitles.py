"""Writes the subtitles of the voice lines, content/templates/ui/Subtitles.json: every sound of the
voice bus that speaks words, with its speaker and its words, taken from the sound generator's own
lines (tools/sounds/make_sounds.py), and the label that shows them on the main canvas.
Run from anywhere: python3 tools/menus/make_subtitles.py"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "sounds"))
import make_sounds  # noqa: E402

ROOT = os.path.join(HERE, "..", "..", "content")
SPEAKERS = {"ari": "Ari", "longshot": "Dr. Longshot"}


def lines():
    out = []
    for event in make_sounds.project():
        if event.bus != make_sounds.VO:
            continue
        for sound in event.sounds:
            if isinstance(sound.node, make_sounds.Speak):
                out.append({"sound": "sounds/%s.ogg" % sound.file, "speaker": SPEAKERS.get(sound.node.who, ""),
                            "text": sound.node.text})
    return out


def rect(amin, amax, pivot, pos, size):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def main():
    template = {"name": "Subtitles", "components": [
        rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)),
        {"type": "Subtitles", "box": "./Box", "label": "./Box/Lbl", "lines": lines()}],
        "children": [{"name": "Box", "active": False, "components": [
            rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 150), (900, 64)),
            {"type": "Image", "color": "#000000b0", "raycastTarget": False}],
            "children": [{"name": "Lbl", "components": [
                rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-24, 0)),
                {"type": "Text", "text": "", "fontSize": 28, "color": "#ffffff", "alignment": "MiddleCenter",
                 "raycastTarget": False}]}]}]}
    path = os.path.join(ROOT, "templates", "ui", "Subtitles.json")
    with open(path, "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")
    print("%d lines" % len(template["components"][1]["lines"]))


if __name__ == "__main__":
    main()
