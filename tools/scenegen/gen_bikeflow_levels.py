#!/usr/bin/env python3
"""Writes the bike flow's level scenes, data/scenes/bikeflow/level{1..29}.json, and the
animations of their flag and arches, from the art's manifest:
  python3 tools/scenegen/gen_bikeflow_levels.py [build/.../assets/manifest.json]

Each level is a course of its own, longer and rougher the higher its number: the start under
the start arch, rolling hills, climbs and drops, kickers whose flight runs in slow motion, balloon
arches on their platforms, and the finish flag under the finish gantry. The scene also holds the
bicycle (model 1; the chosen model swaps itself in), the camera rig, the race controller and the
screen: clock, pause switch, the four controls, and the pause and game-over screens."""
import math
import random

from bikeflow_common import LEVELS, MENU_SCENE, build_table, level_scene, manifest, r, write
from track import height_at, simplify
import ui
from ui import bind, image, obj, rt, stretch, text

STEP = 0.25  # metres between samples of a course's curve
GROUND_TOLERANCE = 0.02  # how far the simplified ground may stray from the curve
START_X = 6.0         # where the bicycle stands
FINISH_RUN_OUT = 30.0  # flat ground past the finish flag
BIKE_DROP = 0.48      # the bottom bracket above the ground: the wheels settle onto it
MAX_HILL = 0.12   # hill height over its wavelength: the steepest flank stays a climb a bicycle makes
MAX_CLIMB = 0.22  # rise over run of a long climb
# The ride's tuning, which every model swapped in takes over.
TUNING = dict(maxBackTireTorque=-2200, maxPiderSpeed=400, BackTireTorqueStep=-16.0, speedStepMinus=100,
              piderSpeedStepPlus=800, brakeStep=10, torqgueForce=90.0)

LOOKS = [  # background, terrain top, bottom and edge colours
    ("bg0_meadow", "#6b4a2b", "#3f2a17", "#5cae3a"),
    ("bg4_forest", "#4a3a2a", "#261c12", "#2f7d32"),
    ("bg6_beach", "#d9b77a", "#a9834a", "#efd9a0"),
    ("bg1_desert", "#c98a4b", "#8e5a2c", "#e0b070"),
    ("bg5_canyon_sunset", "#8a4a3a", "#4a2418", "#c0704a"),
    ("bg2_snow", "#dfe8f2", "#9fb0c4", "#ffffff"),
    ("bg3_night_city", "#4a4a5a", "#24242e", "#7a7a90"),
    ("bg7_moon", "#8a8fa3", "#4a4e5e", "#c0c4d0"),
]


# ----------------------------------------------------------------------------- courses
def catmull(points, step=STEP):
    """Samples a Catmull-Rom curve through (x, y) control points about every `step` in x."""
    out = []
    pts = [points[0]] + points + [points[-1]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        n = max(1, int(round((p2[0] - p1[0]) / step)))
        for k in range(n):
            t = k / n
            out.append(tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t * t +
                                    (-a + 3 * b - 3 * c + d) * t * t * t)
                             for a, b, c, d in zip(p0, p1, p2, p3)))
    out.append(points[-1])
    return out


class Course:
    """A course laid from left to right: control points of the ground line, and the places of the
    set pieces on it."""

    def __init__(self, n):
        self.n = n
        self.rng = random.Random(1000 + n)
        self.points = [(-30.0, 12.0), (-22.0, 0.0), (0.0, 0.0), (14.0, 0.0)]
        self.arches = []
        self.slow_zones = []  # (slow from x, back to speed at x)

    @property
    def end(self):
        return self.points[-1]

    def to(self, dx, dy):
        x, y = self.end
        self.points.append((x + dx, y + dy))

    def flat(self, length):
        self.to(length, 0.0)

    def hills(self, count, height, wavelength):
        height = min(height, wavelength * MAX_HILL)
        for _ in range(count):
            h = height * self.rng.uniform(0.6, 1.0)
            self.to(wavelength / 2, h)
            self.to(wavelength / 2, -h)

    def climb(self, length, height):
        length = max(length, abs(height) / MAX_CLIMB)
        self.to(length * 0.5, height * 0.5)
        self.to(length * 0.5, height * 0.5)

    def arch(self):
        self.flat(6.0)
        self.arches.append(self.end[0] - 3.0)
        self.flat(6.0)

    def kicker(self, height, drop):
        """A ramp up to a lip, the flight in slow motion, and a long downslope to land on."""
        self.flat(6.0)
        x0 = self.end[0]
        self.to(5.0, height * 0.45)
        self.to(3.0, height * 0.55)
        lip = self.end[0]
        self.to(4.0, -drop * 0.25)
        self.to(8.0, -drop * 0.45)
        self.to(8.0, -drop * 0.3)
        self.flat(8.0)
        self.slow_zones.append((lip - 1.0, self.end[0] - 6.0))
        return x0

    def finish(self):
        self.flat(14.0)
        self.finish_x = self.end[0]
        self.flat(FINISH_RUN_OUT)
        # A long rise takes the speed off whoever rolls on, before the end wall.
        self.to(30.0, 4.0)
        self.to(6.0, 12.0)


def lay_course(n):
    """Level n's course: gentle at first, longer and steeper with every level."""
    d = (n - 1) / (len(LEVELS) - 1)
    c = Course(n)
    rng = c.rng
    sections = 4 + round(6 * d)
    kickers = 0 if n < 3 else 1 + round(2 * d)
    kick_at = set(rng.sample(range(1, sections), min(kickers, sections - 1))) if kickers else set()
    arch_at = {0, sections // 2 + 1}
    for i in range(sections):
        if i in arch_at:
            c.arch()
        if i in kick_at:
            c.kicker(1.2 + 2.2 * d * rng.uniform(0.7, 1.0), 2.0 + 4.0 * d)
            continue
        kind = rng.choice(["hills", "climb", "hills", "descent"] if d > 0.15 else ["hills", "flat"])
        if kind == "hills":
            c.hills(rng.randint(2, 3), 0.6 + 3.4 * d, rng.uniform(11.0, 17.0))
        elif kind == "climb":
            c.climb(rng.uniform(16.0, 24.0), 1.5 + 5.0 * d)
        elif kind == "descent":
            c.climb(rng.uniform(16.0, 24.0), -(1.5 + 5.0 * d))
        else:
            c.flat(rng.uniform(10.0, 16.0))
        c.flat(rng.uniform(3.0, 6.0))
    c.finish()
    return c


def ground(c, look):
    surface = simplify(catmull(c.points), GROUND_TOLERANCE)
    line = [[r(x), r(y)] for x, y in surface]
    _, top, bottom, edge = look
    return surface, obj("Ground", [
        {"type": "TerrainStrip", "surface": line, "bottom": r(min(y for _, y in surface) - 30), "topColor": top,
         "bottomColor": bottom, "edgeColor": edge, "edgeWidth": 0.3, "sortingLayer": "Default", "orderInLayer": 0},
        {"type": "EdgeCollider2D", "points": line, "oneSided": True, "friction": 0.9},
    ], tag="ground")


# ----------------------------------------------------------------------------- the world
def props(c, surface):
    out = []
    s = lambda path, order, layer="Default": {"type": "SpriteRenderer", "sprite": path, "sortingLayer": layer,
                                              "orderInLayer": order}
    out.append(obj("StartArch", [s("sprites/props/arch_inflatable.png", 2)],
                   position=[START_X, r(height_at(surface, START_X))]))
    for i, x in enumerate(c.arches):
        y = r(height_at(surface, x))
        out.append(obj(f"Arch{i}", [], [
            obj("Balloons", [s("sprites/bikeflow/balloon_arch.png", 2),
                             {"type": "Animator", "controller": "prefabs/bikeflow/arch_sway.json"}]),
            # The frame's front meets the platform's trigger as the bicycle is under the arch.
            obj("Platform", [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.3, 3.0],
                              "offset": [0.8, 1.5]}], tag="archplatform"),
        ], position=[r(x), y]))
    for i, (slow, fast) in enumerate(c.slow_zones):
        zone = lambda name, x, slow_time, sign: obj(name, [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.5, 14.0], "offset": [0, 5.0]},
            {"type": "SlowOrSpeedTime", "slowTime": slow_time}],
            [obj("Sign", [s("sprites/bikeflow/slow_motion_sign.png", 1)], position=[-2.5, 0])] if sign else None,
            position=[r(x), r(height_at(surface, x))])
        out.append(zone(f"SlowZone{i}", slow, True, True))
        out.append(zone(f"SpeedZone{i}", fast, False, False))
    fx = c.finish_x
    fy = r(height_at(surface, fx))
    out.append(obj("Finish", [], [
        obj("Gantry", [s("sprites/props/arch.png", 2)], position=[1.0, 0]),
        obj("Flag", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.6, 8.0], "offset": [0, 3.5]},
            {"type": "AudioSource", "clip": "sounds/bikeflow/finish.ogg", "playOnAwake": False},
            {"type": "CheckerFlagScript", "animator": "Finish/Flag/Cloth"},
        ], [
            obj("Pole", [s("sprites/bikeflow/flag_pole.png", 3)]),
            obj("Cloth", [s("sprites/bikeflow/flag_cloth.png", 3),
                          {"type": "Animator", "controller": "prefabs/bikeflow/flag_swing.json"}],
                position=[0.04, 3.1]),
        ], position=[-1.6, 0]),  # just inside the gantry's left post
    ], position=[r(fx), fy]))
    return out


def camera(c, surface, look):
    ys = [y for _, y in surface]
    start = (START_X, height_at(surface, START_X) + 1.5)
    return [
        obj("Main Camera", [
            {"type": "Camera", "orthographicSize": 5.5, "backgroundColor": "#87b7e8"},
            {"type": "CameraFollow", "player": "CameraHolder", "xMargin": 1.0, "yMargin": 1.0,
             "xSmooth": 8.0, "ySmooth": 8.0,
             "minXAndY": [r(START_X + 3.0), r(min(ys) + 2.5)],
             "maxXAndY": [r(c.finish_x + FINISH_RUN_OUT - 12.0), r(max(ys) + 8.0)]},
        ], [obj("Backdrop", [{"type": "SpriteRenderer", "sprite": f"sprites/backgrounds/{look[0]}.png",
                              "sortingLayer": "Background", "orderInLayer": -100},
                             {"type": "CoverView"}], scale=[1.65, 1.65])],
            position=[r(start[0] + 3.0), r(start[1])]),
        obj("CameraHolder", [{"type": "FollowCamera", "damping": 5.0, "offset": [3.5, 0.5]}],
            tag="cameholder", position=[r(start[0] + 3.0), r(start[1])]),
    ]


# ----------------------------------------------------------------------------- the screen
# The ride's screens share the main game's look (tools/scenegen/ui.py): plates with outlined text
# over the picture, and the pause and game-over windows of the level's panels.
GM = "GameMenu"
def gm(op):
    return bind(GM, "SceneConrtoller", op)

CLICK = bind(GM, "AudioSource", "Play")
BUTTONS = "sprites/ui/buttons/"
CAPTION = "#cfd8dc"
SCREEN_WINDOW = (ui.DIALOG_WIDTH, 460)
ROW_Y = -150
ROW_BUTTON = (170, 80)


def control(name, icon, action, anchor, offset):
    return obj(name, [rt((150, 150), offset, anchor=anchor, pivot=anchor), image("#ffffffd0", BUTTONS + icon),
                      {"type": "ControlButtonScript", "action": action}])


def row_button(name, caption, binding, sprite, clicks=False):
    b = ui.text_button(name, caption, (0, ROW_Y), binding, size=ROW_BUTTON, sprite=sprite, active=False)
    if clicks:
        b["components"][-1]["onClick"].append(CLICK)
    return b


def line(name, caption, value, y):
    """A line of the game-over screen: its label, which the screen shows, carrying its value."""
    return obj(name, [rt((480, 48), (0, y)), text(caption, ui.BODY, CAPTION, "MiddleLeft", bold=False)],
               [obj("Value", [rt((250, 48), (0, 0), anchor=(1, 0.5), pivot=(1, 0.5)),
                              text(value, ui.BODY, "#ffffff", "MiddleRight")])], active=False)


def screen(name, main, cancel, children):
    """A window over the dimmed ride; the screen object is what the race shows and hides."""
    return obj(name, [stretch(), image("#000000a0"),
                      ui.focus([f"Canvas/{m}" for m in main], f"Canvas/{cancel}")],
               [ui.window([], size=SCREEN_WINDOW)] + children, active=False)


def canvas(n):
    plate = lambda name, caption, size, offset, anchor, children=(): ui.backing(name, size, offset, [
        obj("Text", [stretch(), text(caption, 36, outline=2)]), *children], anchor=anchor, pivot=anchor)
    title = plate("LevelName", f"Level {n}", (260, 64), (20, -16), (0, 1))
    clock = plate("Clock", "0:00.00", (240, 64), (0, -16), (0.5, 1), [
        # The gap to the ghost, under the clock, while one is raced.
        obj("Gap", [rt((240, 40), (0, -26), anchor=(0.5, 0), pivot=(0.5, 0.5)),
                    text("0.00", 30, "#ffffff", outline=2)], active=False)])
    clock["components"].append({"type": "GhostGap", "text": "Canvas/Clock/Gap"})
    pause = obj("Pause", [rt((90, 90), (-20, -16), anchor=(1, 1), pivot=(1, 1)), image("#ffffff", BUTTONS + "pause.png"),
                          {"type": "Toggle", "isOn": False, "checkmark": "Canvas/Pause/Resume",
                           "onValueChanged": [gm("pauseResumeGame")]}], [
        obj("Resume", [stretch(), image("#ffffff", BUTTONS + "play.png", raycast=False, enabled=False)])])
    controls = obj("Controls", [stretch()], [
        control("Brake", "brake.png", "Brake", (0, 0), (30, 30)),
        control("LeanBack", "lean_back.png", "leanBack", (0, 0), (200, 30)),
        control("LeanForward", "lean_forward.png", "LeanForward", (1, 0), (-200, 30)),
        control("Accelerate", "gas.png", "Accelerate", (1, 0), (-30, 30)),
    ])
    resume = ui.text_button("Resume", "Resume", (0, ROW_Y), bind("Canvas/Pause", "Toggle", "Flip"),
                            size=ROW_BUTTON, sprite=ui.GREEN)
    caption = lambda name, words: obj(name, [rt((560, 70), (0, 162)), text(words, ui.HEADING, outline=ui.OUTLINE)],
                                      active=False)
    watch = ui.text_button("Youtube", "Watch replay", (0, -76), bind("Canvas/Youtube", "ReplayButton", "Watch"),
                           size=(240, 60), sprite=ui.BLUE, active=False)
    watch["components"][-1]["onClick"].append(CLICK)
    watch["components"].append({"type": "ReplayButton"})
    screens = [
        screen("PauseBackground", ["PauseBackground/Resume"], "PauseBackground/Resume", [
            ui.text_box("Level", f"Level {n}", 32, (0, 96), box=(560, 50), color=ui.GOLD, outline=2),
            ui.text_box("Hint", "The clock waits while you pause", ui.SMALL, (0, 40), box=(560, 40),
                        color=CAPTION),
            resume]),
        screen("MenuBackground", ["Next", "Replay", "Youtube"], "MainMenu", []),
        caption("PauseText", "Paused"),
        caption("GameOverText", "Finished!"),
        line("FinalScore", "Score", "-", 90),
        line("FinalTime", "Time", "", 42),
        line("BestScore", "Best", "", -6),
        row_button("MainMenu", "Menu", gm("goToMainMenu"), ui.BLUE, clicks=True),
        row_button("Replay", "Again", gm("repeat"), ui.ORANGE),
        row_button("Next", "Next", gm("nextLevel"), ui.GREEN, clicks=True),
        # The game-over screen's video button plays the ride again, above the row.
        watch,
    ]
    row = {"type": "RowLayout", "spacing": 20, "items": [
        "Canvas/MainMenu", "Canvas/Replay", "Canvas/PauseBackground/Resume", "Canvas/Next"]}
    return obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720], "screenMatchMode": "Expand"}, row],
               # The pause switch stays on top, so that it answers over the pause screen.
               [controls, title, clock] + screens + [pause])


def game_menu(last_level_index):
    return obj(GM, [
        {"type": "SceneConrtoller", "guiTimeText": "Canvas/Clock/Text", "menuBackground": "Canvas/MenuBackground",
         "youtube": "Canvas/Youtube", "mainmenu": "Canvas/MainMenu", "replay": "Canvas/Replay",
         "pauseText": "Canvas/PauseText", "gameoverText": "Canvas/GameOverText",
         "pauseBackground": "Canvas/PauseBackground", "pauseResume": "Canvas/Pause",
         "finalScore": "Canvas/FinalScore", "score": "Canvas/FinalScore/Value", "finalTime": "Canvas/FinalTime",
         "theTime": "Canvas/FinalTime/Value", "bestScore": "Canvas/BestScore",
         "theBestScore": "Canvas/BestScore/Value",
         "maximumScore": 1200, "scoreKeeper": GM, "next": "Canvas/Next", "maximumLevels": last_level_index},
        {"type": "AudioSource", "clip": "sounds/click.wav", "playOnAwake": False},
        {"type": "ScoreKeeperScript"},
    ], tag="gamemnu")


def level(n, last_level_index):
    c = lay_course(n)
    look = LOOKS[(n - 1) % len(LOOKS)]
    surface, ground_object = ground(c, look)
    bike_at = [START_X, r(height_at(surface, START_X) + BIKE_DROP + 0.45)]
    music = obj("Music", [{"type": "AudioSource", "clip": "sounds/music_level.ogg", "loop": True, "volume": 0.35,
                           "group": "Music"}])
    objects = [game_menu(last_level_index), music, *camera(c, surface, look), ground_object, *props(c, surface),
               {"name": "Bike", "prefab": "prefabs/bikeflow/bike1.json", "position": bike_at,
                "override": {"BikeController": TUNING}}, canvas(n)]
    print(f"{level_scene(n)}: {c.finish_x - START_X:.0f} m to the finish, {len(c.arches)} arches, "
          f"{len(c.slow_zones)} slow-motion jumps, {look[0]}")
    return {"objects": objects}


# ----------------------------------------------------------------------------- animations
def flag_swing():
    return {"parameters": {"touched": False}, "defaultState": "Flutter",
            "states": [
                {"name": "Flutter", "clip": {"loop": True, "rotation": [[0, 0], [0.6, -4], [1.2, 0]],
                                             "scale": [[0, 1, 1], [0.6, 0.94, 1.03], [1.2, 1, 1]]}},
                {"name": "Swing", "clip": {"loop": True, "rotation": [[0, 0], [0.2, 35], [0.6, -30], [0.8, 0]]}}],
            "transitions": [{"from": "Flutter", "to": "Swing", "when": {"touched": True}}]}


def arch_sway():
    return {"parameters": {}, "defaultState": "Sway",
            "states": [{"name": "Sway", "clip": {
                "loop": True, "rotation": [[0, 0], [1.0, 1.5], [2.0, 0], [3.0, -1.5], [4.0, 0]],
                "scale": [[0, 1, 1], [0.5, 1.03, 0.97], [1.0, 1, 1], [1.5, 0.98, 1.03], [2.0, 1, 1]]}}],
            "transitions": []}


def main():
    manifest()  # the art must be there for the scenes to use it
    table = build_table()
    missing = [s for s in [MENU_SCENE] + [level_scene(n) for n in LEVELS] if s not in table]
    if missing:
        raise SystemExit("the build table of data/project.json lacks " + ", ".join(missing))
    indices = [table[level_scene(n)] for n in LEVELS]
    if indices != list(range(indices[0], indices[0] + len(indices))):
        raise SystemExit("the level scenes must follow one another in the build table: the next level is the next index")
    write("prefabs/bikeflow/flag_swing.json", flag_swing())
    write("prefabs/bikeflow/arch_sway.json", arch_sway())
    for n in LEVELS:
        write(f"scenes/bikeflow/{level_scene(n)}.json", level(n, indices[-1]))


if __name__ == "__main__":
    main()
