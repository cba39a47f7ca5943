"""Bakes ambient occlusion into the house's static boxes: corners, floors under furniture and the
edges where walls meet floors read darker, at no cost while playing.

Every side of a box is cut into cells about 1.5 m across (as the renderer cuts a lit side) and each
cell corner gets the share of light that reaches it: points over the side's hemisphere, near and
far, tested against the axis-aligned static boxes. The result goes into the box's MeshRenderer as
"light": per side, in the order the box primitive builds them (+Z, -Z, +X, -X, +Y, -Y), the cells
across and up, then (across + 1) * (up + 1) shades, row by row. Deterministic: fixed samples, plain
arithmetic, values rounded to hundredths.
"""
import math

CELL = 1.5
MAX_CELLS = 24
H = 0.5
# The unit box's sides as the renderer's primitive lists them: four corners, counter-clockwise.
SIDES = [
    ((-H, -H, H), (H, -H, H), (H, H, H), (-H, H, H), (0, 0, 1)),
    ((H, -H, -H), (-H, -H, -H), (-H, H, -H), (H, H, -H), (0, 0, -1)),
    ((H, -H, H), (H, -H, -H), (H, H, -H), (H, H, H), (1, 0, 0)),
    ((-H, -H, -H), (-H, -H, H), (-H, H, H), (-H, H, -H), (-1, 0, 0)),
    ((-H, H, H), (H, H, H), (H, H, -H), (-H, H, -H), (0, 1, 0)),
    ((-H, -H, -H), (H, -H, -H), (H, -H, H), (-H, -H, H), (0, -1, 0)),
]
SAMPLES = 12
RADII = ((0.2, 0.6), (0.6, 0.4))  # (distance, weight)
STRENGTH = 0.6
BUCKET = 2.0


def rot_x(v, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (v[0], c * v[1] - s * v[2], s * v[1] + c * v[2])


def rot_y(v, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (c * v[0] + s * v[2], v[1], -s * v[0] + c * v[2])


def place(o, p):
    size = o.get("scale", [1, 1, 1])
    rot = o.get("rotation", [0, 0, 0])
    q = (p[0] * size[0], p[1] * size[1], p[2] * size[2])
    q = rot_y(rot_x(q, rot[0]), rot[1])
    c = o.get("position", [0, 0, 0])
    return (c[0] + q[0], c[1] + q[1], c[2] + q[2])


def turn(o, n):
    rot = o.get("rotation", [0, 0, 0])
    return rot_y(rot_x(n, rot[0]), rot[1])


def is_box(o):
    return any(c.get("type") == "MeshRenderer" and c.get("shape", "Box") == "Box" for c in o.get("components", []))


class Occluders:
    """The axis-aligned boxes, bucketed on a 2 m grid."""

    def __init__(self, boxes):
        self.boxes = boxes
        self.buckets = {}
        for i, (lo, hi) in enumerate(boxes):
            for key in self.keys(lo, hi):
                self.buckets.setdefault(key, []).append(i)

    @staticmethod
    def keys(lo, hi):
        r = [range(int(math.floor(lo[k] / BUCKET)), int(math.floor(hi[k] / BUCKET)) + 1) for k in range(3)]
        return [(x, y, z) for x in r[0] for y in r[1] for z in r[2]]

    def inside(self, p, skip):
        key = tuple(int(math.floor(p[k] / BUCKET)) for k in range(3))
        for i in self.buckets.get(key, ()):
            if i == skip:
                continue
            lo, hi = self.boxes[i]
            if lo[0] < p[0] < hi[0] and lo[1] < p[1] < hi[1] and lo[2] < p[2] < hi[2]:
                return True
        return False


def hemisphere(n):
    """Fixed directions spread over the hemisphere round n."""
    a = (1.0, 0.0, 0.0) if abs(n[0]) < 0.9 else (0.0, 1.0, 0.0)
    t = cross(n, a)
    t = scale(t, 1 / length(t))
    b = cross(n, t)
    out = []
    for k in range(SAMPLES):
        z = (k + 0.5) / SAMPLES
        r = math.sqrt(1 - z * z)
        phi = k * 2.399963
        out.append(tuple(t[i] * r * math.cos(phi) + b[i] * r * math.sin(phi) + n[i] * z for i in range(3)))
    return out


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def scale(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def length(a):
    return math.sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2])


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def cells(a, b):
    return max(1, min(MAX_CELLS, int(math.ceil(length((b[0] - a[0], b[1] - a[1], b[2] - a[2])) / CELL - 1e-6))))


def bake(objects):
    """objects: the static visual boxes (scene objects); their MeshRenderers get "light"."""
    boxes, owners = [], []
    for o in objects:
        rot = o.get("rotation", [0, 0, 0])
        if not is_box(o) or any(rot):
            continue  # a turned box's bounds would shade far more than the box itself
        corners = [place(o, (x, y, z)) for x in (-H, H) for y in (-H, H) for z in (-H, H)]
        boxes.append((tuple(min(c[k] for c in corners) for k in range(3)), tuple(max(c[k] for c in corners) for k in range(3))))
        owners.append(id(o))
    occluders = Occluders(boxes)
    index_of = {owner: i for i, owner in enumerate(owners)}
    for o in objects:
        if not is_box(o):
            continue
        skip = index_of.get(id(o), -1)
        light, shaded = [], False
        for a, b, c, d, n in SIDES:
            w = [place(o, a), place(o, b), place(o, c), place(o, d)]
            normal = turn(o, n)
            across, up = cells(w[0], w[1]), cells(w[0], w[3])
            directions = hemisphere(normal)
            light += [across, up]
            for j in range(up + 1):
                for i in range(across + 1):
                    p = lerp(lerp(w[0], w[1], i / across), lerp(w[3], w[2], i / across), j / up)
                    p = tuple(p[k] + normal[k] * 0.02 for k in range(3))
                    blocked = 0.0
                    for distance, weight in RADII:
                        hits = sum(1 for dv in directions if occluders.inside(
                            (p[0] + dv[0] * distance, p[1] + dv[1] * distance, p[2] + dv[2] * distance), skip))
                        blocked += weight * hits / SAMPLES
                    shade = round(1 - STRENGTH * blocked, 2)
                    shaded = shaded or shade < 1
                    light.append(shade)
        if shaded:
            for comp in o["components"]:
                if comp.get("type") == "MeshRenderer":
                    comp["light"] = light
