#!/usr/bin/env python3
"""Writes the house's tileable surface textures and its sky as PNGs into content/textures/surfaces/.

Each texture is a 128 x 128 tile drawn from periodic noise and simple patterns, so its left edge
meets its right and its top its bottom. The colours are the material's own: the house generator
tints them lightly per room. Deterministic: every texture has its own seeded generator, and the
PNGs are written without a timestamp. Run it again after editing; the house names the files.
"""
import math
import os
import random
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "textures", "surfaces")
SIZE = 128


def write_png(path, pixels):
    """pixels: rows of (r, g, b) floats in 0..1."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b in row:
            raw += bytes((max(0, min(255, int(r * 255 + 0.5))), max(0, min(255, int(g * 255 + 0.5))),
                          max(0, min(255, int(b * 255 + 0.5)))))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


class Noise:
    """Value noise that repeats every `period` lattice cells, so a tile of it wraps."""

    def __init__(self, seed, period):
        rnd = random.Random(seed)
        self.period = period
        self.values = [[rnd.random() for _ in range(period)] for _ in range(period)]

    def at(self, u, v):
        """u, v in 0..1 over the tile."""
        x, y = u * self.period, v * self.period
        x0, y0 = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - x0, y - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        p = self.period
        a = self.values[y0 % p][x0 % p]
        b = self.values[y0 % p][(x0 + 1) % p]
        c = self.values[(y0 + 1) % p][x0 % p]
        d = self.values[(y0 + 1) % p][(x0 + 1) % p]
        return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy


def fbm(seed, periods=(4, 8, 16, 32)):
    layers = [Noise(seed * 31 + i, p) for i, p in enumerate(periods)]

    def f(u, v):
        total, weight, norm = 0.0, 1.0, 0.0
        for layer in layers:
            total += layer.at(u, v) * weight
            norm += weight
            weight *= 0.5
        return total / norm
    return f


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def scale(c, k):
    return tuple(x * k for x in c)


def hexc(h):
    return tuple(int(h[i:i + 2], 16) / 255 for i in (1, 3, 5))


def tile(fn):
    return [[fn((x + 0.5) / SIZE, (y + 0.5) / SIZE) for x in range(SIZE)] for y in range(SIZE)]


def grout(u, v, cols, rows, width, offset_rows=False):
    """(in grout, cell column, cell row): a grid of tiles or bricks, rows optionally offset by half."""
    row = int(v * rows)
    shift = 0.5 / cols if offset_rows and row % 2 else 0.0
    uu = (u + shift) % 1.0
    col = int(uu * cols)
    fu, fv = uu * cols - col, v * rows - row
    edge = min(fu, 1 - fu) / cols, min(fv, 1 - fv) / rows
    return min(edge) < width, col, row


def floorboards():
    n, grain = fbm(1, (2, 4, 8)), Noise(2, 64)
    planks, light, dark = 4, hexc("#b98a57"), hexc("#7d5430")
    rnd = random.Random(3)
    tones = [rnd.uniform(0.85, 1.1) for _ in range(planks * 2)]

    def f(u, v):
        p = int(v * planks)
        seam = min(v * planks - p, 1 - (v * planks - p)) < 0.04
        # Two boards along each row, their joints staggered.
        end = (u + 0.37 * p) % 1.0
        joint = min(end % 0.5, 0.5 - end % 0.5) < 0.006
        board = p * 2 + int(end * 2)
        g = grain.at(u * 0.25, v * 4 + n(u, v) * 0.6)
        c = mix(dark, light, 0.35 + 0.5 * g)
        c = scale(c, tones[board] * (0.9 + 0.2 * n(u, v)))
        return scale(c, 0.55) if seam or joint else c
    return f


def tiles(colour_a, colour_b, count, seed, checker=False):
    n = fbm(seed, (8, 16))
    a, b, g = hexc(colour_a), hexc(colour_b), hexc("#bdb8ae")

    def f(u, v):
        in_grout, col, row = grout(u, v, count, count, 0.006)
        if in_grout:
            return g
        c = b if checker and (col + row) % 2 else a
        return scale(c, 0.94 + 0.1 * n(u, v))
    return f


def wallpaper_stripes():
    n = fbm(11, (4, 8))
    a, b = hexc("#efe4cc"), hexc("#d9c79f")

    def f(u, v):
        s = (u * 8) % 1.0
        c = b if 0.1 < s < 0.35 else a
        if 0.62 < s < 0.66:
            c = hexc("#c9a76b")
        return scale(c, 0.96 + 0.06 * n(u, v))
    return f


def wallpaper_flowers():
    n = fbm(12, (4, 8))
    base, dot, leaf = hexc("#dfe7ea"), hexc("#b98aa0"), hexc("#9fb39a")

    def f(u, v):
        c = base
        for cx, cy, col, r in ((0.25, 0.25, dot, 0.07), (0.75, 0.75, dot, 0.07), (0.75, 0.25, leaf, 0.04),
                               (0.25, 0.75, leaf, 0.04)):
            dx = min(abs(u - cx), 1 - abs(u - cx))
            dy = min(abs(v - cy), 1 - abs(v - cy))
            d = math.hypot(dx, dy)
            petals = r * (0.75 + 0.25 * math.cos(5 * math.atan2(dy, dx)))
            if d < petals:
                c = col
        return scale(c, 0.96 + 0.06 * n(u, v))
    return f


def plaster():
    n = fbm(21, (4, 8, 16, 32))

    def f(u, v):
        k = 0.9 + 0.14 * n(u, v)
        return scale(hexc("#ece8e0"), k)
    return f


def brick():
    n, m = fbm(31, (8, 16, 32)), Noise(32, 8)
    mortar = hexc("#c8c0b4")
    rnd = random.Random(33)
    tones = [mix(hexc("#9a4a34"), hexc("#b86a4a"), rnd.random()) for _ in range(64)]

    def f(u, v):
        in_grout, col, row = grout(u, v, 4, 8, 0.01, offset_rows=True)
        if in_grout:
            return scale(mortar, 0.9 + 0.1 * n(u, v))
        return scale(tones[(row * 4 + col) % 64], 0.85 + 0.25 * n(u, v) + 0.05 * m.at(u, v))
    return f


def roof_tiles():
    n = fbm(41, (8, 16))

    def f(u, v):
        rows, cols = 6, 6
        row = int(v * rows)
        uu = (u + (0.5 / cols if row % 2 else 0)) % 1.0
        fu, fv = uu * cols % 1.0, v * rows % 1.0
        # Rounded tile ends: each tile darkens toward its lower edge.
        edge = fv > 0.92 - 0.12 * math.sin(fu * math.pi)
        c = scale(hexc("#8e3b2c"), 0.75 + 0.3 * (1 - fv) + 0.1 * n(u, v))
        return scale(c, 0.55) if edge or fu < 0.03 else c
    return f


def grass():
    n, blades = fbm(51, (4, 8, 16)), Noise(52, 64)

    def f(u, v):
        t = n(u, v)
        b = blades.at(u, v)
        return mix(hexc("#3f7330"), hexc("#7aa84a"), 0.25 + 0.5 * t + 0.35 * (b - 0.5))
    return f


def concrete():
    n, speck = fbm(61, (4, 8, 16, 32)), Noise(62, 64)

    def f(u, v):
        k = 0.82 + 0.2 * n(u, v) + (0.08 if speck.at(u, v) > 0.8 else 0)
        joint = min(u % 0.5, 0.5 - u % 0.5) < 0.004 or min(v % 0.5, 0.5 - v % 0.5) < 0.004
        return scale(hexc("#c2bdb3"), 0.7 if joint else k)
    return f


def gravel():
    n, stones = fbm(71, (8, 16)), Noise(72, 32)

    def f(u, v):
        s = stones.at(u, v)
        return scale(mix(hexc("#8d8678"), hexc("#c9c1b0"), s), 0.85 + 0.2 * n(u, v))
    return f


def carpet():
    n, fibre = fbm(81, (8, 16, 32)), Noise(82, 64)

    def f(u, v):
        k = 0.85 + 0.12 * n(u, v) + 0.08 * fibre.at(u, v)
        border = min(u, 1 - u, v, 1 - v) < 0.0
        return scale(hexc("#c8c0d0"), 0.8 if border else k)
    return f


def metal():
    n, brush = fbm(91, (4, 8)), Noise(92, 64)

    def f(u, v):
        k = 0.8 + 0.1 * n(u, v) + 0.12 * brush.at(u * 0.05, v)
        return scale(hexc("#c8ccd2"), k)
    return f


def glass():
    n = fbm(101, (2, 4))

    def f(u, v):
        streak = 0.1 * max(0.0, math.sin((u + v) * math.pi * 4))
        return scale(hexc("#d8e8f0"), 0.85 + 0.1 * n(u, v) + streak)
    return f


def hedge():
    n, leaves = fbm(111, (8, 16, 32)), Noise(112, 32)

    def f(u, v):
        t = leaves.at(u, v)
        return mix(hexc("#1f4a1c"), hexc("#4f8a3a"), 0.2 + 0.6 * t + 0.3 * (n(u, v) - 0.5))
    return f


def wood_planks():
    """Fence and shed boards: vertical planks."""
    grain = Noise(121, 32)
    n = fbm(122, (4, 8))

    def f(u, v):
        p = int(u * 6)
        seam = min(u * 6 - p, 1 - (u * 6 - p)) < 0.05
        g = grain.at(u * 6, v * 0.5 + n(u, v))
        c = scale(hexc("#f0ece0"), 0.86 + 0.1 * g)
        return scale(c, 0.7) if seam else c
    return f


SKY_WIDTH, SKY_HEIGHT = 256, 128
SUN = (0.3, 0.62)  # where the sun stands: round the sky (0..1), up from the bottom (0.5: the horizon)


def sky():
    """The inside of the sky dome: haze at the horizon, deep blue overhead, a sun with its glow, a few
    soft clouds. The first row is the dome's foot (it is read as the bottom of the sphere's
    coordinates), so the file shows the sky upside down. Repeats round the sky, not up it."""
    clouds = fbm(131, (4, 8, 16))
    horizon, zenith, ground = hexc("#a9cdf2"), hexc("#2a66c8"), hexc("#7f9a78")

    def f(u, v):
        if v < 0.5:
            return mix(ground, horizon, max(0.0, v - 0.3) / 0.2)
        up = (v - 0.5) * 2
        c = mix(horizon, zenith, up ** 0.45)
        cloud = max(0.0, clouds(u, v * 0.5) - 0.55) * 2.5 * (1 - up) ** 0.5
        c = mix(c, (1, 1, 1), min(1.0, cloud))
        du = min(abs(u - SUN[0]), 1 - abs(u - SUN[0])) * 2  # the dome is twice as wide as it is high
        d = math.hypot(du, v - SUN[1])
        if d < 0.025:
            return (1.0, 0.98, 0.9)
        return mix(c, (1.0, 0.95, 0.8), max(0.0, 0.5 - d * 3))

    return [[f((x + 0.5) / SKY_WIDTH, (y + 0.5) / SKY_HEIGHT) for x in range(SKY_WIDTH)]
            for y in range(SKY_HEIGHT)]


TEXTURES = {
    "Floorboards": floorboards(),
    "KitchenTiles": tiles("#e8e4da", "#6a7a86", 4, 5, checker=True),
    "BathroomTiles": tiles("#d8ecf0", "#d8ecf0", 8, 6),
    "WallpaperStripes": wallpaper_stripes(),
    "WallpaperFlowers": wallpaper_flowers(),
    "Plaster": plaster(),
    "Brick": brick(),
    "RoofTiles": roof_tiles(),
    "Grass": grass(),
    "Concrete": concrete(),
    "Gravel": gravel(),
    "Carpet": carpet(),
    "Metal": metal(),
    "Glass": glass(),
    "Hedge": hedge(),
    "FenceBoards": wood_planks(),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, fn in TEXTURES.items():
        write_png(os.path.join(OUT, name + ".png"), tile(fn))
    write_png(os.path.join(OUT, "Sky.png"), sky())


if __name__ == "__main__":
    main()
