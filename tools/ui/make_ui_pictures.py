#!/usr/bin/env python3
"""Writes the interface's generated pictures into content/pictures/ui/:
the alert vignette (white, transparent in the middle: the HUD tints it red), the anger
meter's three faces, calm to furious, the pointing hands of the tutorial's lessons (a white
glove whose fingertip touches the middle of the picture's bottom, top or left edge) and the
reward screens' pictures: the prize wheel and its pointer, the daily reward's day badges, gift
boxes and coin heaps. Run from the repository root; the output is deterministic."""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "pictures", "ui")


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
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def vignette(x, y, w=256, h=144):
    # Distance from the middle in an ellipse that touches the edges; clear inside 0.55.
    dx = (x + 0.5 - w / 2) / (w / 2)
    dy = (y + 0.5 - h / 2) / (h / 2)
    d = math.sqrt(dx * dx + dy * dy)
    a = min(1.0, max(0.0, (d - 0.55) / 0.6)) ** 1.5
    return (255, 255, 255, int(round(a * 230)))


def face(colour, mouth):
    def pixel(x, y, s=64):
        cx = cy = s / 2
        r = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if r > 30:
            return (0, 0, 0, 0)
        if r > 27:
            return (30, 30, 30, 255)
        # eyes
        for ex in (22, 42):
            if math.hypot(x + 0.5 - ex, y + 0.5 - 26) < 4:
                return (30, 30, 30, 255)
        # mouth: smile (1), flat (0), frown (-1)
        mx = x + 0.5 - cx
        if abs(mx) < 12:
            my = 44 - mouth * (6 - (mx * mx) / 24)
            if abs(y + 0.5 - my) < 2:
                return (30, 30, 30, 255)
        return colour + (255,)
    return pixel


def rounded_box(px, py, x0, y0, x1, y1, r):
    """Signed distance from a point to a box with rounded corners (negative inside)."""
    qx = max(x0 + r - px, 0.0, px - (x1 - r))
    qy = max(y0 + r - py, 0.0, py - (y1 - r))
    inside = min(max(x0 + r - px, px - (x1 - r), y0 + r - py, py - (y1 - r)), 0.0)
    return math.hypot(qx, qy) + inside - r


def pointer_hand(x, y):
    px, py = x + 0.5, y + 0.5
    # The fist, the thumb along its side and the finger pointing down.
    d = min(rounded_box(px, py, 12, 6, 52, 50, 11),
            rounded_box(px, py, 6, 20, 20, 44, 7),
            rounded_box(px, py, 25, 30, 41, 93, 8))
    if d > 0:
        return (0, 0, 0, 0)
    if d > -3:
        return (30, 30, 30, 255)
    # Knuckle creases across the fist and the finger's joint.
    if (abs(py - 22) < 1 and 24 < px < 50) or (abs(py - 36) < 1 and 40 < px < 50) or (abs(py - 68) < 1 and 29 < px < 37):
        return (120, 120, 130, 255)
    shade = 255 - int(max(0.0, px - 40) * 3)
    return (shade, shade, min(255, shade + 4), 255)


# The wheel's eight sectors, in the order of their angles 0, 45, ..., 315: the sector of angle A
# is drawn A degrees clockwise from the top, so turning the wheel A degrees counter-clockwise
# brings it under the pointer.
WHEEL_COLOURS = [(242, 194, 48), (60, 141, 222), (58, 165, 90), (224, 138, 44),
                 (242, 194, 48), (150, 90, 200), (210, 75, 75), (60, 170, 170)]


def wheel(x, y, s=512):
    dx, dy = x + 0.5 - s / 2, s / 2 - (y + 0.5)
    r = math.hypot(dx, dy)
    if r > s / 2 - 1:
        return (0, 0, 0, 0)
    if r > s / 2 - 14:
        return (40, 30, 20, 255)
    if r < 34:
        return (40, 30, 20, 255) if r > 28 else (250, 240, 220, 255)
    clockwise = (90 - math.degrees(math.atan2(dy, dx))) % 360
    edge = (clockwise + 22.5) % 45
    if edge < 0.9 or edge > 44.1:
        return (250, 240, 220, 255)
    sector = int(((clockwise + 22.5) % 360) // 45)
    c = WHEEL_COLOURS[sector]
    shade = 0.85 + 0.15 * (r / (s / 2))
    return tuple(int(v * shade) for v in c) + (255,)


def pointer(x, y, w=64, h=80):
    # A downward triangle with a dark outline.
    half = (1 - (y + 0.5) / h) * (w / 2)
    dx = abs(x + 0.5 - w / 2)
    if dx > half:
        return (0, 0, 0, 0)
    return (250, 240, 220, 255) if dx < half - 4 and y > 3 else (40, 30, 20, 255)


def segment(px, py, a, b):
    """Distance from (px, py) to the segment a-b (y down, as the rows run)."""
    ax, ay = a
    bx, by = b
    t = max(0.0, min(1.0, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
    return math.hypot(px - ax - t * (bx - ax), py - ay - t * (by - ay))


def disc(colour, mark):
    def pixel(x, y, s=64):
        r = math.hypot(x + 0.5 - s / 2, y + 0.5 - s / 2)
        if r > 30:
            return (0, 0, 0, 0)
        if r > 26:
            return (255, 255, 255, 255)
        px, py = x + 0.5 - s / 2, y + 0.5 - s / 2
        if mark == "tick" and min(segment(px, py, (-13, 0), (-4, 9)), segment(px, py, (-4, 9), (13, -9))) < 3:
            return (255, 255, 255, 255)
        if mark == "star" and abs(px) + abs(py) < 12:
            return (255, 255, 255, 255)
        if mark == "lock" and (-10 < px < 10 and -2 < py < 14 or (abs(math.hypot(px, py + 2) - 8) < 2.5 and py < -2)):
            return (255, 255, 255, 255)
        return colour + (255,)
    return pixel


def gift(gold):
    body = (242, 194, 48) if gold else (200, 70, 70)
    ribbon = (210, 75, 75) if gold else (242, 194, 48)

    def pixel(x, y, s=64):
        if not (8 <= x < 56 and 18 <= y < 58):
            return (0, 0, 0, 0)
        if 29 <= x < 35 or 26 <= y < 31:
            return ribbon + (255,)
        return body + (255,)
    return pixel


def coins(count):
    spots = [(32, 40), (22, 44), (42, 44), (32, 30), (20, 32), (44, 32)][:count]

    def pixel(x, y, s=64):
        for cx, cy in reversed(spots):
            r = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r < 13:
                return (170, 120, 20, 255) if r > 10.5 else (246, 200, 60, 255)
        return (0, 0, 0, 0)
    return pixel


def main():
    os.makedirs(ROOT, exist_ok=True)
    write_png(os.path.join(ROOT, "Vignette.png"), 256, 144, vignette)
    for name, colour, mouth in (("AngerCalm", (90, 200, 110), 1), ("AngerCross", (240, 170, 60), 0),
                                ("AngerFurious", (225, 60, 50), -1)):
        write_png(os.path.join(ROOT, name + ".png"), 64, 64, face(colour, mouth))
    write_png(os.path.join(ROOT, "PointerHand.png"), 64, 96, pointer_hand)
    write_png(os.path.join(ROOT, "PointerHandUp.png"), 64, 96, lambda x, y: pointer_hand(x, 95 - y))
    write_png(os.path.join(ROOT, "PointerHandLeft.png"), 96, 64, lambda x, y: pointer_hand(y, 95 - x))
    write_png(os.path.join(ROOT, "Wheel.png"), 512, 512, wheel)
    write_png(os.path.join(ROOT, "WheelPointer.png"), 64, 80, pointer)
    for name, colour, mark in (("DayClaimed", (58, 165, 90), "tick"), ("DayToday", (224, 138, 44), "star"),
                               ("DayLater", (90, 96, 112), "lock")):
        write_png(os.path.join(ROOT, name + ".png"), 64, 64, disc(colour, mark))
    write_png(os.path.join(ROOT, "GiftBox.png"), 64, 64, gift(False))
    write_png(os.path.join(ROOT, "GiftBoxGold.png"), 64, 64, gift(True))
    for n in (3, 6):
        write_png(os.path.join(ROOT, "Coins%d.png" % n), 64, 64, coins(n))


if __name__ == "__main__":
    main()
