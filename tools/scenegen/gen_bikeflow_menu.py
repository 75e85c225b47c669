#!/usr/bin/env python3
"""Writes the bike flow's menu scene, data/scenes/bikeflow/mainmenu.json:
  python3 tools/scenegen/gen_bikeflow_menu.py [build/.../assets/manifest.json]

The main panel (play, bicycles, sound switch), the bicycle panel with its three cards and the
total points, the chapter panel, and one panel per chapter with its strip of level buttons."""
from bikeflow_common import BIKES, CHAPTER_LEVELS, MENU_SCENE, UNLOCK_POINTS, manifest, write
from ui import (ARROW_LEFT, ARROW_RIGHT, BACK, BLUE, GREEN, ORANGE, OUTLINE, backing, bind, button,
                focus, icon_button, image, obj, rt, stretch, text, text_box, text_button, title)

# The bike flow's screens share the main game's look (tools/scenegen/ui.py): a backdrop, the
# heading at the top centre, the back button in the top left corner, glossy buttons.
MM = "MainMenu"
def mm(op, arg=None):
    return bind(MM, "MainMenuScript", op, arg)

CLICK = bind(MM, "AudioSource", "Play")
PANEL = "sprites/ui/panels/panel.png"
ICONS = "sprites/ui/icons/"
BUTTONS = "sprites/ui/buttons/"
NAMES = {1: "City Cruiser", 2: "Road Racer", 3: "Mountain Bike"}
BACKGROUND = "sprites/backgrounds/bg0_meadow.png"


def backdrop():
    """The picture behind every panel, which covers the one below it."""
    return image("#ffffff", BACKGROUND, raycast=False, cover=True)

# The strips of level buttons: a button every STEP canvas units. The level menu slides a strip so
# that the furthest open level stands just left of the middle; before any level is finished the
# first four stand side by side in the middle.
STEP = 300
FIRST_AT = -450


def strip_x(count, index):
    """Where button `index` (0 first) of a strip of `count` stands inside it."""
    return (index - (count - 1) / 2) * STEP


def main_panel():
    return [
        text_box("Title", "BIKE TRAIL", 110, (0, -36), box=(1000, 140), anchor=(0.5, 1),
                 pivot=(0.5, 1), outline=6),
        text_box("Subtitle", "pedal, lean and race the clock", 32, (0, -170), box=(900, 50),
                 anchor=(0.5, 1), pivot=(0.5, 1), color="#fff3c4", outline=OUTLINE),
        obj("Hero", [rt((420, 300), (-300, -70)),
                     image("#ffffff", "sprites/bikeflow/bike1_preview.png", raycast=False)]),
        text_button("Play", "Play", (250, -20), mm("playAction"), size=(340, 110), sprite=GREEN,
                    font=48),
        text_button("Bikes", "Bicycles", (250, -160), mm("bikeSelectAction"), size=(340, 96),
                    sprite=BLUE, font=38),
        obj("Sound", [rt((96, 96), (24, 24), anchor=(0, 0), pivot=(0, 0)), image("#ffffff", BUTTONS + "sound_off.png"),
                      {"type": "Toggle", "isOn": True, "checkmark": "Canvas/Sound/On",
                       "onValueChanged": [mm("soundOnOffAction")]}],
            [obj("On", [stretch(), image("#ffffff", BUTTONS + "sound_on.png", raycast=False)])]),
    ]


def over_panels():
    """The back button and the total points, drawn over whichever panel is open."""
    return [
        icon_button("Back", BACK, (20, -20), mm("goToMainMenu"), anchor=(0, 1), pivot=(0, 1),
                    active=False),
        # Under the heading, which it would crowd in a corner on a 16:9 screen.
        backing("TotalPoints", (380, 64), (0, -112), [
            obj("Icon", [rt((44, 44), (14, 0), anchor=(0, 0.5), pivot=(0, 0.5)),
                         image("#ffffff", ICONS + "star.png", raycast=False)]),
            obj("Text", [rt((310, 64), (64, 0), anchor=(0, 0), pivot=(0, 0)),
                         text("Total Points: 0", 30, "#ffe9b0", "MiddleLeft")])],
                anchor=(0.5, 1), pivot=(0.5, 1), active=False),
    ]


def bike_card(n, x):
    kids = [
        obj("Preview", [rt((236, 168), (0, 40)), image("#ffffff", f"sprites/bikeflow/bike{n}_preview.png", raycast=False)]),
        obj("Name", [rt((240, 44), (0, -70)), text(NAMES[n], 28, outline=2)]),
        obj("Selected", [rt((230, 44), (0, -118)), image("#ffffff", GREEN, raycast=False)],
            [obj("Label", [stretch(), text("Selected", 26, outline=2)])], active=n == 1),
    ]
    if n in UNLOCK_POINTS:
        kids.append(obj("Lock", [stretch(), image("#000000b0", PANEL, raycast=False)], [
            obj("Icon", [rt((96, 96), (0, 40)), image("#ffffff", ICONS + "lock.png", raycast=False)])]))
        kids.append(obj("Points", [rt((240, 44), (0, -118)), text(f"{UNLOCK_POINTS[n]} points", 28, "#ffd54f",
                                                                   outline=2)]))
    op = bind("Canvas/BikePanel", "BikeSelectMenuScript", f"selectBike{n}")
    return obj(f"Bike{n}", [rt((250, 300), (x, 0)), image("#263238f0", PANEL), button(op, CLICK)], kids)


def bike_panel():
    # All three cards are in view at once, so the panel stays where it is for every choice.
    cards = obj("Cards", [rt((840, 300), (0, -30))], [bike_card(n, (n - 2) * 290) for n in BIKES])
    card = lambda n, part: f"Canvas/BikePanel/Cards/Bike{n}/{part}"
    notice = text_box("Notice", "", 30, (0, 70), box=(900, 50), anchor=(0.5, 0), pivot=(0.5, 0),
                      color="#ffd54f", active=False, outline=OUTLINE)
    return obj("BikePanel", [stretch(), backdrop(),
                             {"type": "BikeSelectMenuScript", "scoreKeeper": MM,
                              "bike1Selected": card(1, "Selected"), "bike2Selected": card(2, "Selected"),
                              "bike3Selected": card(3, "Selected"), "bike2lock": card(2, "Lock"),
                              "bike3lock": card(3, "Lock"), "bike2points": card(2, "Points"),
                              "bike3points": card(3, "Points"), "bikeSelectionPanel": "Canvas/BikePanel/Cards",
                              "panelXForBike2": 0, "panelXForBike3": 0,
                              "lockedNotice": "Canvas/BikePanel/Notice"},
                             focus(["Canvas/BikePanel/Cards/Bike1"], "Canvas/Back")],
               [title("Choose your bicycle"), cards, notice], active=False)


def chapter_panel():
    choice = lambda n, x: text_button(f"Chapter{n}", f"Chapter {n}", (x, 20), mm("chapterSelectAction", n),
                                      size=(380, 150), sprite=ORANGE if n == 1 else BLUE, font=44, children=[
        obj("Levels", [rt((380, 40), (0, -100)),
                       text(f"levels {CHAPTER_LEVELS[n][0]} to {CHAPTER_LEVELS[n][-1]}", 28, "#ffffff",
                            outline=2)])])
    return obj("ChapterPanel", [stretch(), backdrop(),
                                focus(["Canvas/ChapterPanel/Chapter1"], "Canvas/Back")], [
        title("Choose a chapter"), choice(1, -230), choice(2, 230)], active=False)


def level_panel(chapter):
    levels = list(CHAPTER_LEVELS[chapter])
    count = len(levels)
    path = f"Canvas/Chapter{chapter}"
    buttons = []
    for i, n in enumerate(levels):
        kids = [obj("Number", [rt((210, 120), (0, 30)), text(str(n), 72, outline=3)]),
                # The level's best score and time, once it is finished.
                obj("Record", [rt((200, 40), (0, -62)), text("", 24, "#ffffff", outline=2)], active=False)]
        # The chapter's first button is open from the start in chapter 1; in chapter 2 it opens
        # with the last level of chapter 1.
        if i > 0 or chapter > 1:
            kids.append(obj("Lock", [stretch(), image("#000000a0", ORANGE, raycast=False)], [
                obj("Icon", [rt((64, 64), (0, -58)), image("#ffffff", ICONS + "lock.png", raycast=False)])]))
        buttons.append(obj(f"Level{n}", [rt((210, 210), (strip_x(count, i), 0)), image("#ffffff", ORANGE),
                                         button(bind(path, "LevelSelectMenu", "selectLevel", n), CLICK)], kids))
    start = FIRST_AT - strip_x(count, 0)
    last = FIRST_AT - strip_x(count, count - 1)
    strip = obj("Strip", [rt((STEP * count, 220), (round(start, 3), 20))], buttons)
    # The arrows page the strip from under it, clear of its buttons.
    arrow = lambda name, x, icon, op: icon_button(name, icon, (x, -200), bind(path, "PanelSlider", op),
                                                  size=(96, 96))
    pager = [arrow("Left", -90, ARROW_LEFT, "slideLeft"), arrow("Right", 90, ARROW_RIGHT, "slideRight")]
    for a in pager:
        a["components"][-1]["onClick"].append(CLICK)
    return obj(f"Chapter{chapter}", [
        stretch(), backdrop(),
        {"type": "LevelSelectMenu", "locks": [f"{path}/Strip/Level{n}/Lock" for n in levels[(0 if chapter > 1 else 1):]],
         "levelSelectPanel": f"{path}/Strip", "myChapter": chapter,
         "records": [f"{path}/Strip/Level{n}/Record" for n in levels], "firstLevel": levels[0]},
        {"type": "PanelSlider", "panel": f"{path}/Strip", "step": STEP * 3, "minX": round(last, 3),
         "maxX": round(start, 3)},
        focus([f"{path}/Strip/Level{levels[0]}"], "Canvas/Back"),
    ], [title(f"Chapter {chapter}"), strip] + pager, active=False)


def scene():
    canvas = obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720], "screenMatchMode": "Expand"},
                            focus(["Canvas/Play"])], [
        obj("Background", [stretch(), backdrop()]),
        *main_panel(), bike_panel(), chapter_panel(), level_panel(1), level_panel(2), *over_panels(),
    ])
    menu = obj(MM, [
        {"type": "MainMenuScript", "soundOnOff": "Canvas/Sound", "play": "Canvas/Play", "bikeSelect": "Canvas/Bikes",
         "back": "Canvas/Back", "bikeSelectMenu": "Canvas/BikePanel", "totalPoints": "Canvas/TotalPoints",
         "scoreKeeper": MM, "TotalPointsText": "Canvas/TotalPoints/Text", "soundOnOffToggle": "Canvas/Sound",
         "chapterSelect": "Canvas/ChapterPanel", "levelSelectChapter1": "Canvas/Chapter1",
         "levelSelectChapter2": "Canvas/Chapter2"},
        {"type": "AudioSource", "clip": "sounds/click.wav", "playOnAwake": False},
        {"type": "ScoreKeeperScript"},
    ])
    music = obj("Music", [{"type": "AudioSource", "clip": "sounds/music_menu.ogg", "loop": True, "volume": 0.5,
                           "group": "Music"}])
    camera = obj("Main Camera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#87b7e8"}])
    return {"objects": [camera, menu, music, canvas]}


def main():
    manifest()  # the art must be there for the scene to use it
    write(f"scenes/bikeflow/{MENU_SCENE}.json", scene())


if __name__ == "__main__":
    main()
