#!/usr/bin/env python3
"""Writes the level prefabs (data/levels/*.json) and the level scene (data/scenes/level.json)."""
import json
import math
import os
import sys

import ads_placement

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
STEP = 0.25  # metres between samples of the terrain curve
# Largest gap between the drawn and driven ground line and the curve. Samples closer to the line
# than this are dropped: every edge of the ground line is one more pair for each wheel to test.
GROUND_TOLERANCE = 0.02

START_Y = 1.9  # start point height above the pad
CRATE_Y = 0.2  # crate centre above the ground: half its height and a short drop to settle
CAM0 = (0.0, START_Y)  # where the camera sits in the scene data
COURSE_ORIGIN = (0.0, -100.0)

# Parallax layers: (suffix, gain, backgroundLayer index (0 = nearest), order in layer)
LAYERS = [("far", 0.9, 2, -30), ("mid", 0.8, 1, -20), ("near", 0.7, 0, -10)]
LAYER_SCALE = (2.0, 3.0)
TILE_W = 12.8 * LAYER_SCALE[0]


def r(v):
    return round(v, 3)


def catmull(points, step=STEP):
    """Samples a Catmull-Rom curve through (x, y) control points at `step` in x (approximately)."""
    out = []
    pts = [points[0]] + points + [points[-1]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        n = max(1, int(round((p2[0] - p1[0]) / step)))
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2 +
                       (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2 +
                       (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    out.append(points[-1])
    return out


def simplify(points, tol=GROUND_TOLERANCE):
    """Drops the points of a polyline that lie within `tol` of the line through their neighbours."""
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    spans = [(0, len(points) - 1)]
    while spans:
        a, b = spans.pop()
        (x0, y0), (x1, y1) = points[a], points[b]
        length = math.hypot(x1 - x0, y1 - y0)
        worst, at = 0.0, -1
        for i in range(a + 1, b):
            px, py = points[i]
            d = abs((y1 - y0) * (px - x0) - (x1 - x0) * (py - y0)) / length
            if d > worst:
                worst, at = d, i
        if worst > tol:
            keep[at] = True
            spans += [(a, at), (at, b)]
    return [p for p, k in zip(points, keep) if k]


def height_at(surface, x):
    for (x0, y0), (x1, y1) in zip(surface, surface[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0) if x1 > x0 else y0
    return surface[-1][1]


def max_slope(surface):
    worst = 0
    for (x0, y0), (x1, y1) in zip(surface, surface[1:]):
        if x1 > x0:
            worst = max(worst, abs(math.degrees(math.atan2(y1 - y0, x1 - x0))))
    return worst


# --- level shapes: control points (x, y), start pad at x 0..12, finish pad near the end
LEVELS = {
    # Gentle rolling meadow: learn gas and leaning.
    "level0": dict(
        look="bg0_meadow", top="#6b4a2b", bottom="#3f2a17", edge="#5cae3a",
        points=[(-30, 14), (-24, 0.5), (-8, 0), (12, 0), (24, 1.2), (36, 0.4), (50, 2.5), (64, 1.2),
                (78, 3.5), (92, 2), (106, 0.6), (120, 2.8), (134, 4.2), (148, 2.4), (162, 1.2),
                (176, 2.2), (190, 1.5), (200, 1.5), (222, 1.5), (230, 14)],
        finish=204, coins=[(20, 30, 25), (60, 74, 25), (96, 104, 50), (138, 150, 25), (168, 180, 50)],
        fuel=[112], crates=[186], tnt=[], marker=(100, "flag", 150)),
    # Beach dunes: longer, taller hills, crates on the way.
    "level1": dict(
        look="bg6_beach", top="#d9b77a", bottom="#a9834a", edge="#efd9a0",
        points=[(-30, 14), (-24, 0.5), (-8, 0), (12, 0), (26, 2), (40, 0.6), (56, 4.5), (70, 1.5),
                (86, 5.5), (100, 2.5), (114, 0.8), (124, 0.8), (140, 5), (152, 6.5), (166, 3),
                (180, 0.5), (194, 3.5), (206, 6), (220, 3), (234, 1), (246, 1), (262, 1), (270, 14)],
        finish=246, coins=[(22, 34, 25), (52, 62, 25), (84, 92, 50), (136, 150, 25), (168, 178, 50),
                           (200, 212, 50)],
        fuel=[104, 182], crates=[118, 240], tnt=[], marker=(126, "flag", 190)),
    # Forest ridges: steep climbs, drops and a crate pile with an explosive.
    "level2": dict(
        look="bg4_forest", top="#4a3a2a", bottom="#261c12", edge="#2f7d32",
        points=[(-30, 14), (-24, 0.5), (-8, 0), (12, 0), (24, 2.5), (34, 0.5), (48, 5.5), (58, 7),
                (70, 3), (82, 0), (96, 4), (106, 8), (116, 8.5), (128, 4), (140, 1), (152, 1),
                (166, 6), (176, 9), (188, 6.5), (200, 2), (212, 4.5), (222, 3.5), (236, 6), (250, 7),
                (264, 4), (278, 1.5), (290, 1.5), (312, 1.5), (320, 14)],
        finish=294, coins=[(20, 30, 25), (44, 58, 50), (92, 106, 25), (110, 120, 50), (160, 176, 25),
                           (230, 248, 50), (266, 276, 25)],
        fuel=[86, 150, 220], crates=[144, 148], tnt=[146], marker=(152, "flag", 240)),
}

COURSE = dict(
    look="bg2_snow", top="#dfe8f2", bottom="#9fb0c4", edge="#ffffff",
    points=[(-30, 14), (-24, 0.5), (-8, 0), (12, 0), (26, 1.5), (40, 0.5), (56, 3.5), (70, 2),
            (84, 5), (98, 2.5), (112, 0.5), (126, 3), (140, 6), (152, 4), (166, 1), (180, 4.5),
            (196, 7), (210, 4), (224, 1.5), (238, 4), (252, 2), (268, 5.5), (282, 3), (296, 1),
            (310, 1), (330, 1), (338, 14)],
    finish=314, coins=[(24, 34, 25), (54, 66, 25), (82, 92, 50), (120, 132, 25), (138, 150, 50),
                       (176, 190, 25), (236, 246, 50), (264, 274, 25)],
    fuel=[110, 226], crates=[160], tnt=[], marker=(168, "flag", 260))


def terrain_object(desc):
    surface = simplify(catmull(desc["points"]))
    local = [[r(x), r(y)] for x, y in surface]
    return surface, {
        "name": "Ground", "tag": "ground",
        "components": [
            {"type": "TerrainStrip", "surface": local, "bottom": -30, "topColor": desc["top"],
             "bottomColor": desc["bottom"], "edgeColor": desc["edge"], "edgeWidth": 0.3,
             "sortingLayer": "Default", "orderInLayer": 0},
            {"type": "EdgeCollider2D", "points": local, "oneSided": True},
        ]}


def parallax_objects(look, level_len, camera_start, origin, camera_from=CAM0):
    """Three layers of tiles that look right once the camera has come from `camera_from` to
    `camera_start` and then drives `level_len` metres on."""
    out = []
    for suffix, gain, bg_index, order in LAYERS:
        image = f"sprites/backgrounds/{look}_{suffix}.png"
        height = MANIFEST[image]["size"][1] / 100.0 * LAYER_SCALE[1]
        # Wanted place relative to the camera once it is at camera_start: bottom edge 3 m under
        # the start pad.
        want_x = camera_start[0] - 13.0
        want_y = camera_start[1] - START_Y - 3.0 + height / 2
        base = (want_x - gain * (camera_start[0] - camera_from[0]),
                want_y - gain * (camera_start[1] - camera_from[1]))
        span = (1 - gain) * level_len + 26.0 + TILE_W
        tiles = int(math.ceil(span / TILE_W)) + 1
        out.append({
            "name": "Parallax" + suffix.capitalize(),
            "position": [r(base[0] - origin[0]), r(base[1] - origin[1])],
            "components": [{"type": "BackgroundParallax", "parallaxScale": gain,
                            "parallaxReductionFactor": 0, "smoothing": 50}],
            "children": [{"name": f"Tile{i}", "position": [r(i * TILE_W), 0], "scale": list(LAYER_SCALE),
                          "components": [{"type": "SpriteRenderer", "sprite": image,
                                          "sortingLayer": "Background", "orderInLayer": order,
                                          "backgroundLayer": bg_index}]}
                         for i in range(tiles)]})
    return out


def coin_arc(surface, x0, x1, value):
    n = max(2, int((x1 - x0) / 1.6))
    out = []
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1)
        lift = 1.3 + 0.8 * math.sin(math.pi * i / (n - 1))
        out.append((x, height_at(surface, x) + lift, value))
    return out


def level_prefab(name, desc, origin, camera_from=CAM0):
    surface, ground = terrain_object(desc)
    last_x = desc["points"][-2][0]
    children = [
        {"name": "Start", "position": [0, START_Y]},
        {"name": "Finish", "position": [desc["finish"], r(height_at(surface, desc["finish"]) + 1)]},
        ground,
    ]
    pickups = []
    k = 0
    for x0, x1, value in desc["coins"]:
        for x, y, v in coin_arc(surface, x0, x1, value):
            pickups.append({"name": f"Coin{k}", "prefab": f"prefabs/pickups/coin{v}.json",
                            "position": [r(x), r(y)]})
            k += 1
    for i, x in enumerate(desc["fuel"]):
        pickups.append({"name": f"Fuel{i}", "prefab": "prefabs/pickups/fuelcan.json",
                        "position": [r(x), r(height_at(surface, x) + 1.2)]})
    for i, x in enumerate(desc["crates"]):
        pickups.append({"name": f"Crate{i}", "prefab": "prefabs/pickups/crate.json",
                        "position": [r(x), r(height_at(surface, x) + CRATE_Y)]})
    for i, x in enumerate(desc["tnt"]):
        pickups.append({"name": f"Tnt{i}", "prefab": "prefabs/pickups/tntcrate.json",
                        "position": [r(x), r(height_at(surface, x) + CRATE_Y)]})
    children.append({"name": "Pickups", "children": pickups})
    mx, _, flag_x = desc["marker"]
    children.append({"name": "Checkpoint", "prefab": "prefabs/pickups/markerflag.json",
                     "position": [flag_x, r(height_at(surface, flag_x))]})
    children.append({"name": "Marker", "prefab": "prefabs/pickups/marker.json",
                     "position": [mx, r(height_at(surface, mx) + 1.5)],
                     "override": {"Target1": {"nextp": "Checkpoint"}}})
    children.append({"name": "FinishZone", "prefab": "prefabs/pickups/finish.json",
                     "position": [desc["finish"], r(height_at(surface, desc["finish"]))]})
    children.append({"name": "End", "prefab": "prefabs/pickups/theend.json",
                     "position": [last_x + 2, r(height_at(surface, last_x) + 2)]})
    cam_start = (origin[0], origin[1] + START_Y)
    children += parallax_objects(desc["look"], desc["finish"], cam_start, origin, camera_from)
    print(f"{name}: {len(surface)} samples, max slope {max_slope(surface):.1f} deg, "
          f"{k} coins, length {desc['finish']} m")
    return {"name": name, "position": list(origin), "children": children}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(compact(data))
        f.write("\n")


def compact(data, indent=0):
    """JSON with one object per line for short objects and short number pairs inline."""
    text = json.dumps(data, separators=(", ", ": "))
    if len(text) + indent <= 100:
        return text
    pad = " " * (indent + 2)
    if isinstance(data, dict):
        items = [f"{pad}{json.dumps(k)}: {compact(v, indent + 2).lstrip()}" for k, v in data.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    if isinstance(data, list):
        if all(isinstance(v, list) and all(isinstance(n, (int, float)) for n in v) for v in data):
            rows, row = [], []
            for v in data:
                row.append(json.dumps(v, separators=(", ", ": ")))
                if len(row) == 8:
                    rows.append(pad + ", ".join(row))
                    row = []
            if row:
                rows.append(pad + ", ".join(row))
            return "[\n" + ",\n".join(rows) + "\n" + " " * indent + "]"
        if all(isinstance(v, (str, int, float)) for v in data):
            rows, row = [], ""
            for v in data:
                item = json.dumps(v)
                if row and len(pad) + len(row) + len(item) + 2 > 100:
                    rows.append(pad + row)
                    row = ""
                row = item if not row else row + ", " + item
            rows.append(pad + row)
            return "[\n" + ",\n".join(rows) + "\n" + " " * indent + "]"
        items = [pad + compact(v, indent + 2).lstrip() for v in data]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    return text


MANIFEST = {}


def main():
    global MANIFEST
    manifest_path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build/lead/assets/manifest.json")
    MANIFEST = json.load(open(manifest_path))["files"]
    for name, desc in LEVELS.items():
        write(f"data/levels/{name}.json", level_prefab(name.capitalize(), desc, (0, 0)))
    write("data/levels/course.json", level_prefab("Course", COURSE, COURSE_ORIGIN))
    scene()


# ----------------------------------------------------------------------------- the level scene
PICTURES = ["bg0_meadow", "bg1_desert", "bg2_snow", "bg3_night_city", "bg4_forest",
            "bg5_canyon_sunset", "bg6_beach", "bg7_moon"]
LEVEL_PREFAB = {0: "level0", 1: "level1", 2: "level2"}  # the rest reuse level 0 for now
WHITE, DIM = "#ffffff", "#000000a0"


def sprite_if(path):
    return path if path in MANIFEST else None


def clip_if(path):
    """Sounds the asset generator has not written yet are left out rather than failing the load."""
    return path if path in MANIFEST else None


def rect(anchor=(0.5, 0.5), pivot=None, size=(100, 100), offset=(0, 0), anchor_max=None):
    return {"type": "RectTransform", "anchorMin": list(anchor),
            "anchorMax": list(anchor_max or anchor), "pivot": list(pivot or anchor),
            "size": list(size), "offset": list(offset)}


def stretch():
    return rect((0, 0), (0.5, 0.5), (0, 0), (0, 0), (1, 1))


def image(color=WHITE, sprite=None, **extra):
    c = {"type": "Image", "color": color}
    if sprite and sprite_if(sprite):
        c["sprite"] = sprite
    c.update(extra)
    return c


def text(value, size=28, color=WHITE, align="MiddleCenter", bold=False):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
            "bold": bold, "raycastTarget": False}


def gm_binding(op):
    return {"object": "GameManager", "component": "GameManager", "operation": op}


def button(name, label, op, anchor=(0.5, 0.5), size=(220, 70), offset=(0, 0), color="#3a8f3a",
           active=True, sprite=None):
    o = {"name": name, "components": [rect(anchor, None, size, offset), image(color, sprite),
                                      {"type": "Button", "onClick": [gm_binding(op)]}],
         "children": [{"name": "Label", "components": [stretch(), text(label, 28, bold=True)]}]}
    if not active:
        o["active"] = False
    return o


def hold(name, label, down, up, anchor, offset, sprite):
    bind = lambda op: [{"object": "MotorInput", "component": "MotorInput", "operation": op}]
    o = {"name": name, "components": [rect(anchor, anchor, (150, 150), offset),
                                      image("#ffffffc0" if sprite_if(sprite) else "#ffffff60", sprite),
                                      {"type": "HoldButton", "onDown": bind(down), "onUp": bind(up)}]}
    if not sprite_if(sprite):
        o["children"] = [{"name": "Label", "components": [stretch(), text(label, 26, "#202020", bold=True)]}]
    return o


def panel(name, title, children, active=False):
    window = {"name": "Window", "components": [rect(size=(620, 420)), image("#263238f0", "sprites/ui/panels/panel.png")],
              "children": [{"name": "Title", "components": [rect((0.5, 1), (0.5, 1), (600, 80), (0, -20)),
                                                             text(title, 44, bold=True)]}] + children}
    return {"name": name, "active": active, "components": [stretch(), image(DIM)], "children": [window]}


def hud():
    ui = "sprites/ui/"
    coins = {"name": "Coins", "components": [rect((0, 1), (0, 1), (230, 60), (20, -20)), image("#00000070")],
             "children": [
                 {"name": "Icon", "components": [rect((0, 0.5), (0, 0.5), (48, 48), (8, 0)),
                                                 image("#ffd54f", ui + "icons/coin.png")]},
                 {"name": "Text", "components": [rect((0, 0), (0, 0), (160, 60), (64, 0)),
                                                 text("0", 34, align="MiddleLeft", bold=True)]}]}
    fuel = {"name": "Fuel", "components": [rect((0, 1), (0, 1), (270, 44), (20, -92)), image("#00000070")],
            "children": [
                {"name": "Icon", "components": [rect((0, 0.5), (0, 0.5), (30, 40), (6, 0)),
                                                image(WHITE, "sprites/pickups/fuel.png")]},
                {"name": "Back", "components": [rect((0, 0.5), (0, 0.5), (220, 24), (42, 0)), image("#3b3b3b")]},
                {"name": "Fill", "components": [rect((0, 0.5), (0, 0.5), (216, 20), (44, 0)),
                                                image("#ff9800", fillMethod="Horizontal", fillAmount=1.0,
                                                      raycastTarget=False)]}]}
    progress = {"name": "Progress",
                "components": [rect((0.5, 1), (0.5, 1), (520, 18), (0, -30)), image("#00000080"),
                               {"type": "UIManager", "targetPos": TARGETS, "bikePosUI": "Canvas/HUD/Progress/Marker"}],
                "children": [
                    {"name": "Start", "components": [rect((0, 0.5), (0.5, 0.5), (6, 30), (10, 0)), image(WHITE)]},
                    {"name": "Flag", "components": [rect((1, 0.5), (0.5, 0.5), (24, 40), (-10, 6)),
                                                    image("#e53935", "sprites/props/finish_flag.png")]},
                    {"name": "Marker", "components": [rect((0.5, 0.5), (0.5, 0.5), (26, 26), (-250, 0)),
                                                      image("#4fc3f7", ui + "icons/star.png", raycastTarget=False)]}]}
    return {"name": "HUD", "components": [stretch()], "children": [coins, fuel, progress]}


def gameplay():
    b = "sprites/ui/buttons/"
    return {"name": "Gameplay", "active": False, "components": [stretch()], "children": [
        hold("Brake", "BRAKE", "DoBrake", "StopBrake", (0, 0), (30, 30), b + "brake.png"),
        hold("LeanBack", "BACK", "DoBack", "StopBack", (0, 0), (200, 30), b + "lean_back.png"),
        hold("LeanForward", "FWD", "DoForWard", "StopForWard", (1, 0), (-200, 30), b + "lean_forward.png"),
        hold("Gas", "GAS", "DoAccelerate", "StopAccelerate", (1, 0), (-30, 30), b + "gas.png"),
        {"name": "Pause", "components": [rect((1, 1), (1, 1), (84, 84), (-20, -20)),
                                          image("#ffffffc0", b + "pause.png"),
                                          {"type": "Button", "onClick": [gm_binding("Pause")]}],
         "children": [] if sprite_if(b + "pause.png") else
         [{"name": "Label", "components": [stretch(), text("II", 36, "#202020", bold=True)]}]},
    ]}


def panels():
    row = lambda i, n: (i - (n - 1) / 2) * 200
    pause = panel("PausePanel", "Paused", [
        button("Resume", "Resume", "Resume", offset=(row(0, 3), -120), size=(180, 70)),
        button("Home", "Home", "Homep", offset=(row(1, 3), -120), size=(180, 70), color="#1e88e5"),
        button("Restart", "Restart", "Restartp", offset=(row(2, 3), -120), size=(180, 70), color="#fb8c00")])
    fail = panel("FailPanel", "Mission Failed", [
        {"name": "Hint0", "active": False, "components": [rect(size=(560, 60), offset=(0, 40)),
                                                          text("Lean back on the big climb!", 26)]},
        {"name": "Hint1", "active": False, "components": [rect(size=(560, 60), offset=(0, -10)),
                                                          text("Ease off the gas before the drop.", 26)]},
        button("Home", "Home", "Home", offset=(row(0, 2), -120), color="#1e88e5"),
        button("Restart", "Restart", "Restart", offset=(row(1, 2), -120), color="#fb8c00")])
    complete = panel("CompletePanel", "Mission Complete", [
        {"name": "Reward", "components": [rect(size=(400, 80), offset=(0, 40)), text("0", 56, "#ffd54f", bold=True)]},
        button("Home", "Home", "Home", offset=(row(0, 3), -120), size=(180, 70), color="#1e88e5", active=False),
        button("Next", "Next", "Next", offset=(row(1, 3), -120), size=(180, 70), active=False),
        button("DoubleReward", "x2 Video", "DoubleReward", offset=(row(2, 3), -120), size=(180, 70),
               color="#8e24aa", active=False)])
    rate = panel("RatePanel", "Enjoying the ride?", [
        {"name": "Ask", "components": [rect(size=(560, 80), offset=(0, 40)),
                                       text("Tell us in a store review!", 30)]},
        button("Rate", "Rate", "rateus", offset=(row(0, 3), -120), size=(180, 70)),
        button("Later", "Later", "rateuslater", offset=(row(1, 3), -120), size=(180, 70), color="#1e88e5"),
        button("No", "No", "rateusno", offset=(row(2, 3), -120), size=(180, 70), color="#757575")])
    return [pause, fail, complete, rate, {"name": "Rateing", "active": False, "components": [stretch(), {"type": "rmanger"}]}]


def canvas():
    countdown = {"name": "Countdown", "components": [rect(size=(480, 240), offset=(0, 60)),
                                                     text("", 150, bold=True)]}
    return {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "match": 0.5}],
            "children": [hud(), gameplay(), countdown] + panels()}


def camera():
    bg_scale = 1.75  # the 12.8 x 7.2 m picture over a 21.3 x 12 m view
    confetti = [{"name": f"Confetti{i}", "components": [{
        "type": "ParticleSystem", "maxParticles": 40, "area": [22, 13], "fallSpeed": 2.2 + 0.3 * i,
        "speedVariation": 0.4, "sway": 0.6, "size": 0.22, "sprite": f"sprites/props/confetti{i}.png",
        "sortingLayer": "Foreground", "orderInLayer": 10 + i}]} for i in range(5)]
    return {"name": "Main Camera", "position": list(CAM0), "components": [
        {"type": "Camera", "orthographicSize": 6, "distance": 10, "backgroundColor": "#87b7e8"},
        {"type": "CameraController", "followSpeed": 50}],
        "children": [
            {"name": "Background", "scale": [bg_scale, bg_scale], "components": [
                {"type": "SpriteRenderer", "sprite": "sprites/backgrounds/bg2_snow.png",
                 "sortingLayer": "Background", "orderInLayer": -100}]},
            {"name": "Snowfall", "components": [
                {"type": "ParticleSystem", "maxParticles": 140, "area": [24, 14], "fallSpeed": 1.1,
                 "sway": 0.35, "size": 0.14, "sprite": "sprites/props/snowflake.png"},
                {"type": "SnowFallScript"}]},
            {"name": "Celebration", "active": False, "children": confetti}]}


def vehicles():
    out = []
    for i in range(4):
        out.append({"name": f"Vehicle{i}", "prefab": f"prefabs/vehicles/vehicle{i}.json",
                    "position": [0, START_Y], "override": {
                        "MotorController": {"fillingbar": "Canvas/HUD/Fuel/Fill"},
                        "fuel": {"fillingbar": "Canvas/HUD/Fuel/Fill"}}})
    return {"name": "Vehicles", "children": out}


def sound_managers():
    s = lambda name, clip, loop: {"name": name, "components": [
        {"type": "AudioSource", "clip": clip_if(clip) if clip else None, "loop": loop, "playOnAwake": False}]}
    sm = {"name": "SoundManager", "components": [{
        "type": "SoundManager", "bgAudioSource": "SoundManager/bg0", "bgAudioSource1": "SoundManager/bg1",
        "soundsAudioSource": "SoundManager/sfx", "buttonClickClip": clip_if("sounds/click.wav"),
        "bipClip": clip_if("sounds/countdown_tick.wav"), "beepClip": clip_if("sounds/countdown_beep.wav")}],
        "children": [s("bg0", "sounds/music_menu.wav", True), s("bg1", "sounds/music_level.wav", True),
                     s("sfx", None, False)]}
    am = {"name": "AudioManager", "components": [{
        "type": "AudioManager", "characterSound": "AudioManager/character",
        "mainMusic": "AudioManager/music", "explosion": clip_if("sounds/explosion.wav")}],
        "children": [s("character", None, False), s("music", None, False)]}
    return [sm, am]


def flat_entry(kind, i):
    if i < 15:
        return f"Levels/Level{i}/{kind}"
    return f"Course/{kind}"


TARGETS = [flat_entry("Finish", i) for i in range(45)]


def rewards():
    return [100 + 50 * n + 50 * m for m in range(3) for n in range(15)]


def game_manager():
    gm = {
        "type": "GameManager",
        "pausePanel": "Canvas/PausePanel", "gameplayPanel": "Canvas/Gameplay",
        "missionFailPanel": "Canvas/FailPanel", "missionCompletePanel": "Canvas/CompletePanel",
        "Rateuspanel": "Canvas/RatePanel",
        "vehicles": [f"Vehicles/Vehicle{i}" for i in range(4)],
        "bike": [f"Vehicles/Vehicle{i}" for i in range(4)],
        "playerpos": [flat_entry("Start", i) for i in range(45)],
        "levels": [f"Levels/Level{i}" for i in range(15)],
        "course": "Course",
        "levelsreward": rewards(),
        "vehicleObj": "Vehicles/Vehicle0",
        "spr": [f"sprites/backgrounds/{p}.png" for p in PICTURES],
        "sp": "Main Camera/Background",
        "totallevelsreward": "Canvas/CompletePanel/Window/Reward",
        "numOfiteration": 20, "rate": 0.05,
        "coinsSource": "GameManager",
        "button": [f"Canvas/CompletePanel/Window/{b}" for b in ("Home", "Next", "DoubleReward")],
        "coinsText": "Canvas/HUD/Coins/Text",
        "confict": "Main Camera/Celebration",
        "text": ["Canvas/FailPanel/Window/Hint0", "Canvas/FailPanel/Window/Hint1"],
        "Rateing": "Canvas/Rateing",
        "countText": "Canvas/Countdown",
        "ss": "torquetrail",
    }
    return {"name": "GameManager", "components": [
        gm, {"type": "AudioSource", "clip": clip_if("sounds/coin.wav"), "loop": True, "playOnAwake": False}]}


def scene():
    levels = [{"name": f"Level{i}", "prefab": f"levels/{LEVEL_PREFAB.get(i, 'level0')}.json", "active": False}
              for i in range(15)]
    objects = [game_manager(), *sound_managers(),
               {"name": "MotorInput", "components": [{"type": "MotorInput"}]},
               camera(), vehicles(),
               {"name": "Levels", "children": levels},
               {"name": "Course", "prefab": "levels/course.json", "position": list(COURSE_ORIGIN)},
               canvas()]
    ads_placement.place_in_level(objects)
    write("data/scenes/level.json", {"objects": objects})


if __name__ == "__main__":
    main()
