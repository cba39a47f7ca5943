"""Writes the catalogue templates, the held-item templates and the pictures under content/."""
import json, math, os, struct, sys, zlib

sys.path.insert(0, os.path.dirname(__file__))
from shapes import ITEMS, TARGETS
from levels import LEVELS
from infos import INFO

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
KINDS = ["Coins", "Hint", "Energy", "Hammer", "WireCutter", "Plier", "Saw", "BearTrap", "Crowbar", "LockPick", "Scissors",
         "PaperCutter", "Screwdriver", "ScrewdriverPlus", "Spade", "Rope", "MasterKeyRed", "Gloves", "Firecracker", "Glue",
         "ItchingPowder", "Salt", "MatchBox", "Vinegar", "Cake", "Pin", "Paint", "LiquidSoap", "CookingOil", "DuctTape",
         "KerosineOil", "SleepingPills", "Waterbucket", "ChemicalRed", "ChemicalOrange", "PipeRanch", "ScrewRanch",
         "MasterKeyBlue", "MasterKeyGreen", "Spider", "GiftBox", "RedBeaker", "GreenBeaker", "SerumX", "InkBottle",
         "StoneSlabRed", "StoneSlab", "Napkin", "BlueCard", "RedCard", "GreenChip", "RedChip", "SoupBowl", "Spon",
         "CementPack", "EvilBook", "Book", "FunnyPages", "OilBottle", "H2SO4", "WaterBottle", "Chimney", "HandWashBottle", "AriGlasses"]
assert sorted(KINDS) == sorted(ITEMS) == sorted(INFO), set(KINDS) ^ set(ITEMS) ^ set(INFO)

# ---------------------------------------------------------------- geometry
def rot_matrix(euler):
    x, y, z = (math.radians(a) for a in (euler or [0, 0, 0]))
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    return mul(ry, mul(rx, rz))  # z first, then x, then y

def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]

def apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]

def unit_points(shape):
    if shape == "Box":
        return [[x, y, z] for x in (-.5, .5) for y in (-.5, .5) for z in (-.5, .5)]
    if shape == "Cylinder":
        return [[.5 * math.cos(a), y, .5 * math.sin(a)] for y in (-1, 1) for a in (i * math.pi / 16 for i in range(32))]
    pts = []
    for i in range(12):
        t = math.pi * (i + .5) / 12
        for j in range(24):
            p = math.pi * 2 * j / 24
            pts.append([.5 * math.sin(t) * math.cos(p), .5 * math.cos(t), .5 * math.sin(t) * math.sin(p)])
    if shape == "Capsule":
        pts = [[x, y + (.5 if y > 0 else -.5), z] for x, y, z in pts]
    return pts

def to_world(p, q):
    m = rot_matrix(p.get("rot"))
    return [[a + b for a, b in zip(apply(m, [c * s for c, s in zip(q, p["scale"])]), p["pos"])]]

def world_points(p):
    m = rot_matrix(p.get("rot"))
    return [[a + b for a, b in zip(apply(m, [c * s for c, s in zip(q, p["scale"])]), p["pos"])] for q in unit_points(p["shape"])]

def aabb(parts):
    pts = [q for p in parts for q in world_points(p)]
    lo = [min(q[i] for q in pts) for i in range(3)]
    hi = [max(q[i] for q in pts) for i in range(3)]
    return lo, hi

# ---------------------------------------------------------------- templates
def r4(v): return [round(x, 4) + 0.0 for x in v]

# Items carried in both hands; the rest are held in one (the interaction controller's default poses).
TWO_HANDED = {"Waterbucket", "GiftBox", "CementPack", "StoneSlab", "StoneSlabRed", "Chimney", "Cake"}

def item_template(kind, parts):
    lo, hi = aabb(parts)
    children = []
    for i, p in enumerate(parts):
        material = {"color": p["color"]}
        if p.get("emissive"): material["emissive"] = p["emissive"]
        child = {"name": f"Shape{i + 1}", "position": r4(p["pos"])}
        if p.get("rot"): child["rotation"] = r4(p["rot"])
        child["scale"] = r4(p["scale"])
        child["components"] = [{"type": "MeshRenderer", "shape": p["shape"], "material": material}]
        children.append(child)
    return {
        "name": kind,
        "tag": "PickupObject",
        "components": [{"type": "BoxCollider", "center": r4([(a + b) / 2 for a, b in zip(lo, hi)]),
                        "size": r4([max(b - a, 0.01) for a, b in zip(lo, hi)])},
                       {"type": "InteractableObjects",
                        "animationObject": "DoublePickupObject" if kind in TWO_HANDED else "SinglePickupObject",
                        # where the carried item sits in the hand: both hands low ahead, one hand to the right
                        "positionOffset": [0, 0.345, 0.2] if kind in TWO_HANDED else [0.14, 0.34, -0.2]}],
        "children": children,
    }

def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")

# ---------------------------------------------------------------- pictures
def hex_rgb(h): return [int(h[i:i + 2], 16) for i in (1, 3, 5)]

VIEW = mul(rot_matrix([0, -32, 0]), [[1, 0, 0], [0, 1, 0], [0, 0, 1]])
VIEW = mul(rot_matrix([24, 0, 0]), VIEW)
LIGHT = [0.35, 0.8, 0.5]
ln = math.sqrt(sum(c * c for c in LIGHT)); LIGHT = [c / ln for c in LIGHT]

def hull(pts):
    pts = sorted(set((round(x, 6), round(y, 6)) for x, y in pts))
    if len(pts) < 3: return pts
    def cross(o, a, b): return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0: lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0: upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]

def shade(rgb, emissive, normal):
    d = max(0.0, sum(a * b for a, b in zip(normal, LIGHT)))
    k = 0.55 + 0.5 * d
    e = hex_rgb(emissive) if emissive else [0, 0, 0]
    return [min(255, int(c * k + e[i])) for i, c in enumerate(rgb)]

def polys_of(part):
    """Screen polygons (view space xy), depth and colour for one part, far faces first."""
    rgb, em = hex_rgb(part["color"]), part.get("emissive")
    m = mul(VIEW, rot_matrix(part.get("rot")))
    def view(q): return [a + b for a, b in zip(apply(m, [c * s for c, s in zip(q, part["scale"])]), apply(VIEW, part["pos"]))]
    out = []
    if part["shape"] == "Box":
        for axis in range(3):
            for sign in (-.5, .5):
                n = [0, 0, 0]; n[axis] = 1 if sign > 0 else -1
                nv = apply(m, [n[i] / max(part["scale"][i], 1e-6) for i in range(3)])
                l = math.sqrt(sum(c * c for c in nv)) or 1; nv = [c / l for c in nv]
                if nv[2] <= 1e-4: continue
                u, v = [(axis + 1) % 3, (axis + 2) % 3]
                corners = []
                for a, b in ((-.5, -.5), (.5, -.5), (.5, .5), (-.5, .5)):
                    q = [0, 0, 0]; q[axis] = sign; q[u] = a; q[v] = b
                    corners.append(view(q))
                out.append((sum(c[2] for c in corners) / 4, [(c[0], c[1]) for c in corners], shade(rgb, em, nv)))
        return out
    pts = [view(q) for q in unit_points(part["shape"])]
    depth = sum(p[2] for p in pts) / len(pts)
    out.append((depth - 1e-3, hull([(p[0], p[1]) for p in pts]), shade(rgb, em, [0.2, 0.3, 0.93])))
    if part["shape"] == "Cylinder":
        for y in (-1, 1):
            nv = apply(m, [0, y / max(part["scale"][1], 1e-6), 0])
            l = math.sqrt(sum(c * c for c in nv)) or 1; nv = [c / l for c in nv]
            if nv[2] <= 1e-4: continue
            ring = [view([.5 * math.cos(a), y, .5 * math.sin(a)]) for a in (i * math.pi / 16 for i in range(32))]
            out.append((depth, [(p[0], p[1]) for p in ring], shade(rgb, em, nv)))
    return out

class Canvas:
    def __init__(self, w, h, ss=4):
        self.w, self.h, self.ss = w * ss, h * ss, ss
        self.px = bytearray(self.w * self.h * 4)

    def fill_poly(self, poly, rgb, alpha=255):
        if len(poly) < 3: return
        ys = [p[1] for p in poly]
        y0, y1 = max(0, int(math.floor(min(ys)))), min(self.h - 1, int(math.ceil(max(ys))))
        n = len(poly)
        col = bytes(rgb + [alpha])
        for y in range(y0, y1 + 1):
            yc = y + 0.5
            xs = []
            for i in range(n):
                (ax, ay), (bx, by) = poly[i], poly[(i + 1) % n]
                if (ay <= yc < by) or (by <= yc < ay):
                    xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            if len(xs) < 2: continue
            xa, xb = max(0, int(round(min(xs)))), min(self.w, int(round(max(xs))))
            if xb > xa:
                o = (y * self.w + xa) * 4
                self.px[o:o + (xb - xa) * 4] = col * (xb - xa)

    def rounded_rect(self, rgb, radius):
        r = radius * self.ss
        for y in range(self.h):
            dy = max(0, r - y - 0.5, y + 0.5 - (self.h - r))
            if dy > r: continue
            inset = r - math.sqrt(max(0, r * r - dy * dy)) if dy > 0 else 0
            xa, xb = int(round(inset)), self.w - int(round(inset))
            o = (y * self.w + xa) * 4
            self.px[o:o + (xb - xa) * 4] = bytes(rgb + [255]) * (xb - xa)

    def gradient(self, top, bottom, split):
        for y in range(self.h):
            rgb = top if y < split * self.h else bottom
            self.px[y * self.w * 4:(y + 1) * self.w * 4] = bytes(rgb + [255]) * self.w

    def draw_model(self, parts, box):
        """Draws the parts fitted into box = (x, y, w, h) in output pixels."""
        polys = [p for part in parts for p in polys_of(part)]
        xs = [x for _, poly, _ in polys for x, _ in poly]
        ys = [y for _, poly, _ in polys for _, y in poly]
        bw, bh = max(xs) - min(xs), max(ys) - min(ys)
        s = min(box[2] * self.ss / max(bw, 1e-6), box[3] * self.ss / max(bh, 1e-6))
        cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
        ox, oy = (box[0] + box[2] / 2) * self.ss, (box[1] + box[3] / 2) * self.ss
        # a soft shadow under the model
        shadow = [(ox + math.cos(a) * bw * s * 0.45, oy + bh * s * 0.5 + math.sin(a) * bh * s * 0.06) for a in (i * math.pi / 12 for i in range(24))]
        self.fill_poly(shadow, [0, 0, 0], 40)
        for _, poly, rgb in sorted(polys, key=lambda t: t[0]):
            self.fill_poly([(ox + (x - cx) * s, oy - (y - cy) * s) for x, y in poly], rgb)

    def png(self, path):
        ss, W, H = self.ss, self.w // self.ss, self.h // self.ss
        rows = []
        for y in range(H):
            row = bytearray([0])
            for x in range(W):
                acc = [0, 0, 0, 0]
                for dy in range(ss):
                    o = ((y * ss + dy) * self.w + x * ss) * 4
                    for dx in range(ss):
                        a = self.px[o + 3]
                        acc[0] += self.px[o] * a; acc[1] += self.px[o + 1] * a; acc[2] += self.px[o + 2] * a; acc[3] += a
                        o += 4
                a = acc[3]
                row += bytes([acc[0] // a, acc[1] // a, acc[2] // a, a // (ss * ss)] if a else [0, 0, 0, 0])
            rows.append(bytes(row))
        raw = zlib.compress(b"".join(rows), 9)
        def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) + chunk(b"IDAT", raw) + chunk(b"IEND", b""))

MATERIAL_BACK = {"Wood": "#f3e2c7", "Metal": "#dde3ea", "Glass": "#d3eef4", "Plastic": "#f6dcef"}
ROAM_BACK = {"Ground": ("#eadbc8", "#b08968"), "First": ("#d8e2f0", "#7d8ca3"), "Both": ("#e3e0d2", "#9c8f7a")}

def model_of(name):
    return ITEMS[name][1] if name in ITEMS else TARGETS[name]

def icon(path, parts, back):
    c = Canvas(64, 64)
    c.rounded_rect(hex_rgb(back), 10)
    c.draw_model(parts, (8, 7, 48, 46))
    c.png(path)

# ---------------------------------------------------------------- write everything
def main():
    items = []
    for kind in KINDS:
        material, parts = ITEMS[kind]
        write_json(f"{ROOT}/templates/items/{kind}.json", item_template(kind, parts))
        icon(f"{ROOT}/pictures/items/{kind}.png", parts, MATERIAL_BACK[material])
        items.append({"item": kind, "isItem": material, "itemImage": f"pictures/items/{kind}.png",
                      "itemPrefab": f"items/{kind}", "info": INFO[kind]})
    write_json(f"{ROOT}/templates/ItemManager.json",
               {"name": "ItemManager", "components": [{"type": "ItemManager", "items": items}]})

    used_targets = set()
    levels = []
    for n, L in enumerate(LEVELS):
        pictures = []
        for _, _, pic in L["steps"]:
            folder, name = pic.split("/")
            if folder == "tasks": used_targets.add(name)
            pictures.append(f"pictures/{pic}.png")
        wall, floor = ROAM_BACK[L["roam"]]
        c = Canvas(160, 90)
        c.gradient(hex_rgb(wall), hex_rgb(floor), 0.62)
        models = L["render"]
        slot = 150 / len(models)
        for i, m in enumerate(models):
            big = i == 0
            c.draw_model(model_of(m), (5 + slot * i + (0 if big else slot * 0.12), 8 if big else 26,
                                       slot * (1 if big else 0.76), 70 if big else 52))
        c.png(f"{ROOT}/pictures/levels/Level{n}.png")
        levels.append({
            "levelName": L["name"],
            "levelRender": f"pictures/levels/Level{n}.png",
            "levelObjective": L["objective"],
            "rewardCoins": L["coins"],
            "levelTime": L["time"],
            "angerMeter": L["anger"],
            "enemyRoam": L["roam"],
            "hints": [{"subLevelObjective": text, "hints": hints} for text, hints, _ in L["steps"]],
            "recommendedItems": L["recommended"],
            "levelPrefab": f"levels/Level{n}",
            "levelIntro": L["intro"],
            "levelOutro": L["outro"],
            "taskImage": pictures,
        })
    for name in sorted(used_targets):
        icon(f"{ROOT}/pictures/tasks/{name}.png", TARGETS[name], "#fff1c1")
    write_json(f"{ROOT}/templates/LevelManager.json",
               {"name": "LevelManager", "components": [{"type": "LevelManager", "levels": levels}]})
    print(len(items), "items,", len(levels), "levels,", len(used_targets), "task pictures;",
          "anger total", sum(L["anger"] for L in LEVELS))

main()
