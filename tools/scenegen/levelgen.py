#!/usr/bin/env python3
"""Writes the level prefabs (data/levels/*.json) and the level scene (data/scenes/level.json)."""
import importlib.util
import json
import os
import shutil
import sys

import ads_placement
import ui
import pieces
import startinglevels
import themes
from levelworld import (CAM0, EDITOR_LEVEL_LENGTH, PART_BEYOND, PART_REACH, TILES, course, level,
                        theme_scenery)
from parts import PARTS
from themes import PICTURES

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..")
LEVELS_PER_MODE = 15
START_Y = CAM0[1]


def load_table(file):
    spec = importlib.util.spec_from_file_location(os.path.basename(file)[:-3], file)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.LEVEL


def tables():
    """The level tables of mode 0 in order, and the course's."""
    folder = os.path.join(HERE, "levels")
    levels = [load_table(os.path.join(folder, f"level{i:02d}.py")) for i in range(LEVELS_PER_MODE)]
    return levels, load_table(os.path.join(folder, "course.py"))


def medal_times():
    """Gold, silver and bronze seconds of every flat level, from levels/medals.json (written by
    build/test/tools/leveltools/medaltimes from measured runs). Mode 2 is one Long Run whatever
    its level: flat 30's times serve them all."""
    table = json.load(open(os.path.join(HERE, "levels", "medals.json")))["levels"]
    return [table[str(min(i, 2 * LEVELS_PER_MODE))] for i in range(3 * LEVELS_PER_MODE)]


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
LEVEL_TABLES, COURSE_TABLE = [], {}
MEDAL_TIMES = []
SHELLS, COURSE_SHELL = [], {}  # the levels' objects in the level scene


def summary(name, track, table):
    pieces = {}
    for kind, _, _ in track.spans:
        pieces[kind] = pieces.get(kind, 0) + 1
    starts = ", ".join(f"{k}: {x:.0f}-{track.finishes[k]:.0f}" for k, (x, _) in track.start_points.items())
    print(f"{name}: {table['theme']}, {len(track.points)} samples, {len(track.coins)} coins, "
          f"{len(track.fuel)} fuel cans, {len(track.set_pieces)} set pieces; {starts}")


def main():
    global MANIFEST, LEVEL_TABLES, COURSE_TABLE, COURSE_SHELL, MEDAL_TIMES
    manifest_path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "build/release/assets/manifest.json")
    MANIFEST = json.load(open(manifest_path))["files"]
    LEVEL_TABLES, COURSE_TABLE = tables()
    MEDAL_TIMES = medal_times()
    # The generator owns the folder: what it no longer writes goes.
    shutil.rmtree(os.path.join(ROOT, "data/levels"), ignore_errors=True)
    for kind in pieces.SIZES:
        shutil.rmtree(os.path.join(ROOT, "data", pieces.FOLDER, kind), ignore_errors=True)
    shutil.rmtree(os.path.join(ROOT, "data", startinglevels.FOLDER), ignore_errors=True)
    catalog = pieces.Catalog()
    for i, table in enumerate(LEVEL_TABLES):
        shell, files, track = level(i, table, MANIFEST, catalog)
        SHELLS.append(shell)
        for path, content in files.items():
            write(f"data/{path}", content)
        write(f"data/{startinglevels.FOLDER}/level{i:02d}.json",
              startinglevels.document(track, table, pieces.SIZES))
        summary(f"Level{i}", track, table)
    COURSE_SHELL, files, track = course(COURSE_TABLE, MANIFEST, catalog)
    for path, content in files.items():
        write(f"data/{path}", content)
    summary("Course", track, COURSE_TABLE)
    write_catalog(catalog)
    for path, part in {**PARTS, **TILES}.items():
        write(f"data/{path}", part)
    scene()


def write_catalog(catalog):
    """The set pieces' prefabs, each theme's scenery for the levels the game builds, and the
    catalogue of both."""
    entries = []
    for name, look in themes.THEMES.items():
        scenery = f"prefabs/scenery/{name}.json"
        write(f"data/{scenery}", theme_scenery(name, MANIFEST))
        entries.append({"name": name, "picture": look["picture"],
                        "top": look["top"], "bottom": look["bottom"], "edge": look["edge"],
                        "edgeWidth": look["edge_width"], "snow": look["snow"], "scenery": scenery})
    document = catalog.document(entries, {"reach": PART_REACH, "beyond": PART_BEYOND,
                                          "sceneryLength": EDITOR_LEVEL_LENGTH})
    for path, content in catalog.files.items():
        write(f"data/{path}", content)
    write(f"data/{pieces.CATALOG}", document)


# ----------------------------------------------------------------------------- the level scene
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


def hold(name, label, down, up, anchor, offset, sprite):
    bind = lambda op: [{"object": "MotorInput", "component": "MotorInput", "operation": op}]
    o = {"name": name, "components": [rect(anchor, anchor, (150, 150), offset),
                                      image("#ffffffc0" if sprite_if(sprite) else "#ffffff60", sprite),
                                      {"type": "HoldButton", "onDown": bind(down), "onUp": bind(up)}]}
    if not sprite_if(sprite):
        o["children"] = [{"name": "Label", "components": [stretch(), text(label, 26, "#202020", bold=True)]}]
    return o


def hud():
    ui_dir = "sprites/ui/"
    coins = ui.coin_box("Coins", (20, -20), anchor=(0, 1), pivot=(0, 1))
    fuel = ui.backing("Fuel", (290, 56), (20, -96), [
        ui.obj("Icon", [rect((0, 0.5), (0, 0.5), (30, 40), (14, 0)),
                        image(WHITE, "sprites/pickups/fuel.png", raycastTarget=False)]),
        ui.obj("Back", [rect((0, 0.5), (0, 0.5), (220, 30), (54, 0)),
                        image(WHITE, ui_dir + "panels/bar_back.png", raycastTarget=False)], [
            ui.obj("Fill", [rect((0, 0), (0.5, 0.5), (-8, -8), (0, 0), (1, 1)),
                            image("#ffa726", ui_dir + "panels/bar_fill.png", fillMethod="Horizontal",
                                  fillAmount=1.0, raycastTarget=False)])])],
        anchor=(0, 1), pivot=(0, 1))
    at = "Canvas/HUD/Progress/"
    progress = {"name": "Progress",
                "components": [rect((0.5, 1), (0.5, 1), (520, 18), (0, -30)), image("#00000080"),
                               {"type": "UIManager", "targetPos": TARGETS,
                                "bikePosUI": at + "Marker"},
                               {"type": "RaceHud", "clock": at + "Clock", "gap": at + "Gap",
                                "ghostMarker": at + "Ghost"}],
                "children": [
                    {"name": "Start", "components": [rect((0, 0.5), (0.5, 0.5), (6, 30), (10, 0)), image(WHITE)]},
                    {"name": "Flag", "components": [rect((1, 0.5), (0.5, 0.5), (24, 40), (-10, 6)),
                                                    image("#e53935", "sprites/props/finish_flag.png")]},
                    # The ghost's marker runs under the player's.
                    {"name": "Ghost", "active": False,
                     "components": [rect((0.5, 0.5), (0.5, 0.5), (30, 30), (-250, 0)),
                                    image("#ffffffb0", ui_dir + "icons/ghost.png", raycastTarget=False)]},
                    {"name": "Marker", "components": [rect((0.5, 0.5), (0.5, 0.5), (26, 26), (-250, 0)),
                                                      image("#4fc3f7", ui_dir + "icons/star.png",
                                                            raycastTarget=False)]},
                    # The run clock right of the bar, the gap to the ghost under it.
                    {"name": "Clock", "components": [rect((1, 0.5), (0, 0.5), (170, 44), (22, 2)),
                                                     ui.text("0:00.00", 32, WHITE, "MiddleLeft",
                                                             outline=ui.OUTLINE)]},
                    {"name": "Gap", "active": False,
                     "components": [rect((1, 0.5), (0, 0.5), (170, 36), (22, -34)),
                                    ui.text("0.00", 28, WHITE, "MiddleLeft", outline=ui.OUTLINE)]}]}
    return {"name": "HUD", "components": [stretch()], "children": [coins, fuel, progress]}


def gameplay():
    b = "sprites/ui/buttons/"
    return {"name": "Gameplay", "active": False, "components": [stretch()], "children": [
        hold("Brake", "BRAKE", "DoBrake", "StopBrake", (0, 0), (30, 30), b + "brake.png"),
        hold("LeanBack", "BACK", "DoBack", "StopBack", (0, 0), (200, 30), b + "lean_back.png"),
        hold("LeanForward", "FWD", "DoForWard", "StopForWard", (1, 0), (-200, 30), b + "lean_forward.png"),
        hold("Gas", "GAS", "DoAccelerate", "StopAccelerate", (1, 0), (-30, 30), b + "gas.png"),
        hint(),
        {"name": "Pause", "components": [rect((1, 1), (1, 1), (84, 84), (-20, -20)),
                                          image("#ffffffc0", b + "pause.png"),
                                          {"type": "Button", "onClick": [gm_binding("Pause")]}],
         "children": [] if sprite_if(b + "pause.png") else
         [{"name": "Label", "components": [stretch(), text("II", 36, "#202020", bold=True)]}]},
    ]}


def hint():
    """The hint of the first levels: a hand over the gas button, gone once the player drives or
    after a few seconds, and for good once the player has opened more than the first three
    levels."""
    return {"name": "Hint", "components": [rect((1, 0), (0.5, 0), (320, 120), (-105, 185)),
                                            {"type": "handdisable", "time": 6},
                                            {"type": "HideOnceDriving"}],
            "children": [
                {"name": "Hand", "components": [rect((0.5, 0), (0.5, 0), (96, 96), (0, 0)),
                                                image(WHITE, "sprites/ui/icons/hand.png", raycastTarget=False)]},
                {"name": "Text", "components": [rect((0.5, 1), (0.5, 0), (320, 40), (-40, 0)),
                                                ui.text("Hold to drive", 30, outline=ui.OUTLINE)]}]}


# The level's panels share the menus' look (tools/scenegen/ui.py): a headed window over the dimmed
# run, lines of what the player did, and a row of glossy buttons along the bottom.
MODE_LINES = ["Career - Level {}", "Hill Course - Level {}", "Long Run"]
CAPTION = "#cfd8dc"
# The level's windows stand in the middle, narrow enough to keep clear of the rectangle ad in
# the bottom left corner.
PANEL_WIDTH = ui.DIALOG_WIDTH
# Their buttons: three side by side fit a window.
PANEL_BUTTON, PANEL_GAP = (170, 80), 20
# The complete panel's four.
COMPLETE_BUTTON, COMPLETE_GAP = (136, 76), 10


def stat_row(name, caption, y, width=460, color=WHITE, active=True):
    """A line of the run's summary: what on the left, how much on the right."""
    return ui.obj(name, [ui.rt((width, 44), (0, y))], [
        ui.obj("Caption", [ui.stretch(), ui.text(caption, ui.BODY, CAPTION, "MiddleLeft", bold=False)]),
        ui.obj("Value", [ui.stretch(), ui.text("0", ui.BODY, color, "MiddleRight")]),
    ], active=active)


MEDALS = [f"sprites/ui/icons/medal_{m}.png" for m in ("gold", "silver", "bronze")]


def run_summary(panel, level=False, reward=False, targets=False):
    """The component that fills a panel's summary lines from the run."""
    at = f"Canvas/{panel}/Window/"
    c = {"type": "RunSummary", "time": at + "Time/Value", "coins": at + "Coins/Value"}
    if level:
        c.update({"level": at + "Level", "levelLines": MODE_LINES})
    if targets:
        c["targets"] = at + "Targets"
    if reward:
        c.update({"reward": at + "LevelReward/Value", "doubled": at + "Doubled",
                  "doubledText": at + "Doubled/Value", "medal": at + "Medal", "medals": MEDALS,
                  "best": at + "Best", "newBest": at + "NewBest", "beaten": at + "NewBest/Beaten"})
    return c


def targets_line(y):
    """The level's gold, silver and bronze times on one line."""
    return ui.text_box("Targets", "", ui.SMALL - 2, (0, y), box=(576, 34), color=CAPTION)


def with_replay(panel, row):
    """The row of buttons, its "Replay" made to watch the run just ended again."""
    here = f"Canvas/{panel}/Window/Replay"
    for b in row:
        if b["name"] == "Replay":
            b["components"][-1]["onClick"] = [ui.bind(here, "ReplayButton", "Watch")]
            b["components"].append({"type": "ReplayButton"})
            ui.with_click(b, here)
    return row


def level_panel(name, heading, children, size, main, cancel, **summary_of):
    panel = ui.dialog(name, heading, children, size=size, dim_color="#000000a0")
    at = f"Canvas/{name}/Window/"
    panel["components"].append(ui.focus([at + b for b in main], at + cancel))
    window = panel["children"][0]
    window["components"].append(run_summary(name, **summary_of))
    return panel


KEYS_HINT = "Keys: right gas, left brake, up and down lean"
TOUCH_HINT = "Touch: hold the pedals, lean with the arrows"


def panels():
    pause = level_panel("PausePanel", "Paused", [
        ui.text_box("Level", "", 32, (0, 110), box=(576, 50), color=ui.GOLD, outline=2),
        stat_row("Time", "Time", 60),
        stat_row("Coins", "Coins picked up", 20),
        targets_line(-18),
        ui.obj("Keys", [ui.rt((576, 40), (0, -56)),
                        ui.text(KEYS_HINT, ui.SMALL, CAPTION, bold=False),
                        {"type": "InputHint", "keys": KEYS_HINT, "touch": TOUCH_HINT}]),
        *ui.button_row([("Home", "Home", gm_binding("Homep"), ui.BLUE),
                        ("Restart", "Restart", gm_binding("Restartp"), ui.ORANGE),
                        ("Resume", "Resume", gm_binding("Resume"), ui.GREEN)], -150,
                       size=PANEL_BUTTON, gap=PANEL_GAP),
    ], (PANEL_WIDTH, 480), ["Resume"], "Resume", level=True, targets=True)
    fail = level_panel("FailPanel", "Mission Failed", [
        ui.text_box("Reason", "Wrecked! The rider hit the ground.", 32, (0, 110), box=(576, 50),
                    color="#ff8a65", outline=2),
        # Shown instead of the line above when the fuel ran out; hidden at zero scale until then.
        ui.obj("OutOfFuel", [ui.rt((576, 50), (0, 110)),
                             ui.text("Out of fuel! Grab the fuel cans.", 32, "#ffb74d",
                                     outline=2),
                             {"type": "textfasl", "text": "Canvas/FailPanel/Window/Reason"}],
               scale=[0, 0]),
        ui.text_box("Hint0", "Lean back on the big climb!", ui.BODY, (0, 60), box=(576, 44),
                    color=ui.GOLD, active=False),
        ui.text_box("Hint1", "Ease off the gas before the drop.", ui.BODY, (0, 60), box=(576, 44),
                    color=ui.GOLD, active=False),
        stat_row("Time", "Time", 10),
        stat_row("Coins", "Coins picked up", -34),
        *with_replay("FailPanel", ui.button_row([
            ("Home", "Home", gm_binding("Home"), ui.BLUE),
            ("Replay", "Watch replay", None, ui.BLUE),
            ("Restart", "Restart", gm_binding("Restart"), ui.ORANGE)], -150,
            size=PANEL_BUTTON, gap=PANEL_GAP)),
    ], (PANEL_WIDTH, 480), ["Restart"], "Home")
    complete = level_panel("CompletePanel", "Mission Complete", [
        ui.obj("CoinIcon", [ui.rt((64, 64), (-70, 160), pivot=(1, 0.5)),
                            ui.image("#ffffff", "sprites/ui/icons/coin.png", raycast=False)]),
        ui.obj("Reward", [ui.rt((300, 84), (-60, 160), pivot=(0, 0.5)),
                          ui.text("0", 64, ui.GOLD, "MiddleLeft", outline=ui.OUTLINE)]),
        stat_row("Time", "Time", 96),
        # The medal the time earned, beside it.
        ui.obj("Medal", [ui.rt((64, 64), (262, 100)),
                         ui.image("#ffffff", MEDALS[0], raycast=False)], active=False),
        targets_line(60),
        ui.text_box("Best", "", ui.SMALL, (0, 26), box=(460, 34), color=CAPTION, active=False),
        ui.obj("NewBest", [ui.rt((460, 34), (0, 26))], [
            ui.obj("Label", [ui.stretch(), ui.text("New best!", ui.BODY, ui.GOLD, "MiddleLeft",
                                                   outline=2)]),
            ui.obj("Beaten", [ui.stretch(), ui.text("", ui.SMALL, CAPTION, "MiddleRight",
                                                    bold=False)])], active=False),
        stat_row("Coins", "Coins picked up", -12),
        stat_row("LevelReward", "Level reward", -52),
        stat_row("Doubled", "Doubled by the video", -92, color=ui.GOLD, active=False),
        # Shown when the reward has been counted up, as leaving earlier would lose it.
        *with_replay("CompletePanel", ui.button_row([
            ("Home", "Home", gm_binding("Home"), ui.BLUE, False),
            ("Replay", "Watch replay", None, ui.BLUE, False),
            ("Next", "Next", gm_binding("Next"), ui.GREEN, False),
            ("DoubleReward", "x2 Video", gm_binding("DoubleReward"), ui.ORANGE, False)],
            -204, size=COMPLETE_BUTTON, gap=COMPLETE_GAP, font=ui.BUTTON_TYPE - 2)),
    ], (PANEL_WIDTH, 580), ["Next", "DoubleReward", "Home"], "Home", reward=True, targets=True)
    window = complete["children"][0]
    ui.with_click(window["children"][-1], "Canvas/CompletePanel/Window/DoubleReward")
    # The row stays centred when the doubled reward's button goes.
    window["components"].append({"type": "RowLayout", "spacing": COMPLETE_GAP, "items": [
        f"Canvas/CompletePanel/Window/{b}" for b in ("Home", "Replay", "Next", "DoubleReward")]})
    rate = ui.dialog("RatePanel", "Enjoying the ride?", [
        ui.text_box("Ask", "Tell us in a store review!", 30, (0, 40), box=(576, 80)),
        *ui.button_row([("Rate", "Rate", gm_binding("rateus"), ui.GREEN),
                        ("Later", "Later", gm_binding("rateuslater"), ui.BLUE),
                        ("No", "No", gm_binding("rateusno"), ui.ORANGE)], -120,
                       size=PANEL_BUTTON, gap=PANEL_GAP),
    ], size=(PANEL_WIDTH, 420), dim_color="#000000a0")
    rate["components"].append(ui.focus(["Canvas/RatePanel/Window/Rate"],
                                       "Canvas/RatePanel/Window/Later"))
    return [pause, fail, complete, rate,
            {"name": "Rateing", "active": False, "components": [stretch(), {"type": "rmanger"}]}]


def canvas():
    # Outlined: it stands over sky, snow and clouds, above the vehicle.
    countdown = {"name": "Countdown", "components": [
        rect(size=(480, 240), offset=(0, 170)), ui.text("", 150, outline=6),
        {"type": "Animator", "controller": "prefabs/ui/countdown_animation.json"}]}
    return {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "screenMatchMode": "Expand"}],
            "children": [hud(), gameplay(), countdown] + panels()}


def camera():
    # The 16 x 7.2 m sky over the widest and tallest view: a phone's, drawn back at a loop.
    bg_scale = 2.3
    confetti = [{"name": f"Confetti{i}", "components": [{
        "type": "ParticleSystem", "maxParticles": 40, "area": [22, 13], "fallSpeed": 2.2 + 0.3 * i,
        "speedVariation": 0.4, "sway": 0.6, "size": 0.22, "sprite": f"sprites/props/confetti{i}.png",
        "sortingLayer": "Foreground", "orderInLayer": 10 + i}]} for i in range(5)]
    return {"name": "Main Camera", "position": list(CAM0), "components": [
        {"type": "Camera", "orthographicSize": 6, "distance": 10, "backgroundColor": "#87b7e8"},
        # Aimed ahead of the vehicle, the further the faster it goes, and a little above it: the
        # road ahead in view, the vehicle clear of the controls in the bottom corners.
        {"type": "CameraController", "followSpeed": 200, "startOnTarget": True,
         "offset": [2.5, 0.8], "lookAhead": 0.2, "maxLookAhead": 4.5}],
        "children": [
            {"name": "Background", "scale": [bg_scale, bg_scale], "components": [
                {"type": "SpriteRenderer", "sprite": "sprites/backgrounds/bg2_snow_sky.png",
                 "sortingLayer": "Background", "orderInLayer": -100},
                {"type": "CoverView"}]},
            {"name": "Celebration", "active": False, "children": confetti}]}


def vehicles():
    out = []
    for i in range(4):
        out.append({"name": f"Vehicle{i}", "prefab": f"prefabs/vehicles/vehicle{i}.json",
                    "position": [0, START_Y], "override": {
                        "MotorController": {"fillingbar": "Canvas/HUD/Fuel/Back/Fill"},
                        "fuel": {"fillingbar": "Canvas/HUD/Fuel/Back/Fill"}}})
    return {"name": "Vehicles", "children": out}


def sound_managers():
    def s(name, clip, loop, group="Effects"):
        return {"name": name, "components": [
            {"type": "AudioSource", "clip": clip_if(clip) if clip else None, "loop": loop, "playOnAwake": False,
             "group": group}]}
    sm = {"name": "SoundManager", "components": [{
        "type": "SoundManager", "bgAudioSource": "SoundManager/bg0", "bgAudioSource1": "SoundManager/bg1",
        "soundsAudioSource": "SoundManager/sfx", "buttonClickClip": clip_if("sounds/click.wav"),
        "bipClip": clip_if("sounds/countdown_tick.wav"), "beepClip": clip_if("sounds/countdown_beep.wav")}],
        "children": [s("bg0", "sounds/music_menu.ogg", True, "Music"),
                     s("bg1", "sounds/music_level.ogg", True, "Music"), s("sfx", None, False)]}
    am = {"name": "AudioManager", "components": [{
        "type": "AudioManager", "characterSound": "AudioManager/character",
        "mainMusic": "AudioManager/music", "explosion": clip_if("sounds/explosion.ogg")}],
        "children": [s("character", None, False), s("music", None, False, "Music")]}
    return [sm, am]


def flat_entry(kind, i):
    """The start or finish point of flat level i: its own in mode 0, a section of the course in
    mode 1, the course's longest run in mode 2."""
    mode, n = divmod(i, LEVELS_PER_MODE)
    if mode == 0:
        return f"Levels/Level{n}/{kind}"
    return f"Course/{kind}{n if mode == 1 else COURSE_TABLE['longest']}"


TARGETS = []


def rewards():
    return ([t["reward"] for t in LEVEL_TABLES] + list(COURSE_TABLE["rewards"]) +
            [COURSE_TABLE["longest_reward"]] * LEVELS_PER_MODE)


def game_manager():
    gm = {
        "type": "GameManager",
        "pausePanel": "Canvas/PausePanel", "gameplayPanel": "Canvas/Gameplay",
        "missionFailPanel": "Canvas/FailPanel", "missionCompletePanel": "Canvas/CompletePanel",
        "Rateuspanel": "Canvas/RatePanel",
        "vehicles": [f"Vehicles/Vehicle{i}" for i in range(4)],
        "bike": [f"Vehicles/Vehicle{i}" for i in range(4)],
        "playerpos": [flat_entry("Start", i) for i in range(3 * LEVELS_PER_MODE)],
        "levels": [f"Levels/Level{i}" for i in range(15)],
        "course": "Course",
        "playedLevel": "PlayedLevel",
        "levelsreward": rewards(),
        "vehicleObj": "Vehicles/Vehicle0",
        "spr": [f"sprites/backgrounds/{p}_sky.png" for p in PICTURES],
        "sp": "Main Camera/Background",
        "totallevelsreward": "Canvas/CompletePanel/Window/Reward",
        "numOfiteration": 20, "rate": 0.05,
        "coinsSource": "GameManager",
        "button": [f"Canvas/CompletePanel/Window/{b}"
                   for b in ("Home", "Next", "DoubleReward", "Replay")],
        "coinsText": "Canvas/HUD/Coins/Text",
        "confict": "Main Camera/Celebration",
        "text": ["Canvas/FailPanel/Window/Hint0", "Canvas/FailPanel/Window/Hint1"],
        "Rateing": "Canvas/Rateing",
        "countText": "Canvas/Countdown",
        "ss": "torquetrail",
        "goldTimes": [m[0] for m in MEDAL_TIMES],
        "silverTimes": [m[1] for m in MEDAL_TIMES],
        "bronzeTimes": [m[2] for m in MEDAL_TIMES],
    }
    return {"name": "GameManager", "components": [
        gm, {"type": "AudioSource", "clip": clip_if("sounds/coin.wav"), "loop": True, "playOnAwake": False}]}


def played_level():
    """Where a level of the player's (made in the editor) is built when one is played: its start
    and finish, which building it moves to the level's."""
    return {"name": "PlayedLevel", "active": False, "components": [
        {"type": "Rigidbody2D", "bodyType": "Static"},
        {"type": "LevelRoute", "start": "PlayedLevel/Start", "finish": "PlayedLevel/Finish"},
        {"type": "PlayedLevel", "start": "PlayedLevel/Start", "finish": "PlayedLevel/Finish"}],
        "children": [{"name": "Start", "position": [0, START_Y]},
                     {"name": "Finish", "prefab": "prefabs/pickups/finish.json", "position": [1, 0]}]}


def scene():
    global TARGETS
    TARGETS = [flat_entry("Finish", i) for i in range(3 * LEVELS_PER_MODE)]
    objects = [game_manager(), *sound_managers(),
               {"name": "MotorInput", "components": [{"type": "MotorInput"}]},
               camera(), vehicles(),
               {"name": "Levels", "children": SHELLS},
               COURSE_SHELL,
               played_level(),
               canvas()]
    ads_placement.place_in_level(objects)
    write("data/scenes/level.json", {"objects": objects})


if __name__ == "__main__":
    main()
