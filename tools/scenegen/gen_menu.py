"""Writes the menu scene, data/scenes/menu.json."""
import json
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui import *
import ads_placement

REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
level = json.load(open(REPO + "/data/scenes/level.json"))
sound_objects = [o for o in level["objects"] if o["name"] in ("SoundManager", "AudioManager")]
assert len(sound_objects) == 2
# The levels' target times, as the level scene has them.
level_controller = next(c for o in level["objects"] if o["name"] == "GameManager"
                        for c in o["components"] if c["type"] == "GameManager")
MEDAL_TIMES = {k: level_controller[k] for k in ("goldTimes", "silverTimes", "bronzeTimes")}

MM = "MainMenu"
def mm(op, arg=None):
    return bind(MM, "MainMenu", op, arg)

VS = "Canvas/vehicleSelection"
def vs(op, arg=None):
    return bind(VS, "VehicleSelection", op, arg)

LS = "Canvas/LevelSelection"
ST = "Canvas/Settings"
def st(op, arg=None):
    return bind(ST, "Settings", op, arg)
SHOP = "Canvas/Store"
def shop(op):
    return bind(SHOP, "IAPPanel", op)

# --- main panel ------------------------------------------------------------------------------
main_panel = obj("MainPanel", [stretch(), image("#ffffff", "sprites/backgrounds/bg0_meadow.png", cover=True),
                               focus(["Canvas/MainPanel/Play"], "Canvas/MainPanel/Exit")], [
    obj("Title", [rt((640, 262), (0, -24), anchor=(0.5, 1), pivot=(0.5, 1)),
                  image("#ffffff", "sprites/ui/title.png", raycast=False)]),
    coin_box("Coins", (-20, -20), live=True),
    text_button("Play", "Play", (0, -70), mm("Play"), size=(320, 110), sprite=GREEN, font=44),
    text_button("Settings", "Settings", (-390, BANNER_CLEAR), mm("OpenSettings"), anchor=(0.5, 0),
                pivot=(0.5, 0)),
    text_button("Store", "Free Coins", (-130, BANNER_CLEAR), mm("OpenStore"), anchor=(0.5, 0),
                pivot=(0.5, 0), sprite=ORANGE),
    text_button("RateUs", "Rate Us", (130, BANNER_CLEAR), mm("RateUs"), anchor=(0.5, 0), pivot=(0.5, 0)),
    text_button("MoreGames", "More Games", (390, BANNER_CLEAR), mm("MoreGame"), anchor=(0.5, 0),
                pivot=(0.5, 0)),
    text_button("Exit", "Exit", (20, -20), mm("EXIT"), size=(160, 64), anchor=(0, 1),
                pivot=(0, 1), font=26),
    with_click(obj("Crosspromo", [rt((150, 150), (-40, 40), anchor=(1, 0.5), pivot=(1, 0.5)),
                       image("#ffffff", "sprites/ui/promo/promo0.png"),
                       {"type": "Crosspromo", "crossimage": [
                           "sprites/ui/promo/promo%d.png" % i for i in range(4)], "active": True},
                       button(bind("Canvas/MainPanel/Crosspromo", "Crosspromo", "GoStore"))]),
               "Canvas/MainPanel/Crosspromo"),
    with_click(obj("Promolink", [rt((150, 150), (40, 40), anchor=(0, 0.5), pivot=(0, 0.5)),
                      image("#ffffff", "sprites/ui/promo/promo0.png"),
                      {"type": "promolink", "sprites": ["sprites/ui/promo/promo0.png",
                                                        "sprites/ui/promo/promo2.png"]},
                      button(bind("Canvas/MainPanel/Promolink", "promolink", "link"))]),
               "Canvas/MainPanel/Promolink"),
])

# --- garage ----------------------------------------------------------------------------------
VEHICLES = 4
NAMES = ["Rally Jeep", "Monster Truck", "Dirt Bike", "Heavy Tractor"]
PRICES = [0, 2500, 5000, 9000]
# The bars are measured from the vehicles themselves: build/release/tools/leveltools/vehiclefigures
# --write tools/scenegen/garage_figures.json, after a vehicle changes, then this script.
FIGURES = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "garage_figures.json")))
RACE = [round(f["bars"]["speed"], 2) for f in FIGURES]
BRAKE = [round(f["bars"]["brakes"], 2) for f in FIGURES]
HANDLING = [round(f["bars"]["handling"], 2) for f in FIGURES]

def bar(name, caption, y):
    return obj(name, [rt((396, 44), (22, y), anchor=(0, 0), pivot=(0, 0))], [
        obj("Caption", [rt((136, 44), (0, 0), anchor=(0, 0.5), pivot=(0, 0.5)),
                        text(caption, 26, "#ffffff", "MiddleLeft")]),
        obj("Back", [rt((250, 34), (0, 0), anchor=(1, 0.5), pivot=(1, 0.5)),
                     image("#ffffff", "sprites/ui/panels/bar_back.png", raycast=False)], [
            obj("Fill", [rt(amin=(0, 0), amax=(1, 1), size=(-8, -8)),
                         image("#ffffff", "sprites/ui/panels/bar_fill.png", raycast=False,
                               fillMethod="Horizontal", fillAmount=0)]),
        ]),
    ])

not_enough = dialog("NotEnoughCash", "Not enough coins!", [
    text_box("Hint", "Finish levels to earn more.", BODY, (0, 20), box=(600, 60)),
    *button_row([("Ok", "OK", vs("CloseNotEnoughCashPanel"), GREEN),
                 ("Store", "Free Coins", vs("OpenStore"), ORANGE)], -110),
], size=(640, 380))
with_click(not_enough["children"][0]["children"][2], VS + "/NotEnoughCash/Window/Ok")
not_enough["components"].append(focus([VS + "/NotEnoughCash/Window/Ok"],
                                      VS + "/NotEnoughCash/Window/Ok"))

garage_panel = obj("vehicleSelection", [
    stretch(),
    {"type": "VehicleSelection",
     "selectButton": VS + "/Continue", "buyButton": VS + "/Buy", "mainPanel": "Canvas/MainPanel",
     "modeSelectionPanel": "Canvas/ModePanel", "notEnoughCashPanel": VS + "/NotEnoughCash",
     "storePanel": SHOP,
     "vehicles": ["Garage/Turntable/Vehicles/Vehicle%d" % i for i in range(VEHICLES)],
     "raceFillBar": VS + "/Bars/Race/Back/Fill", "brakeFillBar": VS + "/Bars/Brake/Back/Fill",
     "handlingFillBar": VS + "/Bars/Handling/Back/Fill",
     "priceText": VS + "/Buy/Label", "coinsText": VS + "/Coins/Text",
     "next": VS + "/Next", "perivous": VS + "/Previous",
     "prices": PRICES, "race": RACE, "brake": BRAKE, "handling": HANDLING},
    focus([VS + "/Continue", VS + "/Buy"], VS + "/Back"),
], [
    title("Garage", offset=(0, -20)),
    icon_button("Back", BACK, (20, -20), vs("Back"), anchor=(0, 1), pivot=(0, 1)),
    coin_box("Coins", (-20, -20), live=True),
    obj("Nameplate", [rt((600, 100), (0, -112), anchor=(0.5, 1), pivot=(0.5, 1))], [
        obj("Name", [rt((600, 56), (0, 0), anchor=(0.5, 1), pivot=(0.5, 1)),
                     text(NAMES[0], HEADING, outline=OUTLINE)]),
        obj("Price", [rt((600, 40), (0, 0), anchor=(0.5, 0), pivot=(0.5, 0)),
                      text("Owned", BODY, GOLD, outline=OUTLINE)]),
    ]),
    icon_button("Previous", ARROW_LEFT, (40, 20), vs("Previous"), anchor=(0, 0.5),
                pivot=(0, 0.5), active=False),
    icon_button("Next", ARROW_RIGHT, (-40, 20), vs("Next"), anchor=(1, 0.5), pivot=(1, 0.5)),
    # Clear of the banner between it and the buttons on the right.
    backing("Bars", (440, 170), (20, 20), [
        bar("Race", "Speed", 114), bar("Brake", "Brakes", 63), bar("Handling", "Handling", 12),
    ], anchor=(0, 0), pivot=(0, 0)),
    with_click(icon_button("Video", "sprites/ui/buttons/video.png", (-150, 30), vs("BuyCoinPack1"),
                           anchor=(1, 0), pivot=(1, 0), children=[
                               obj("Label", [rt((160, 40), (0, 4), anchor=(0.5, 1), pivot=(0.5, 0)),
                                             text("+500", 28, GOLD, outline=OUTLINE)])]),
               VS + "/Video"),
    icon_button("Store", "sprites/ui/buttons/buy.png", (-20, 30), vs("OpenStore"),
                anchor=(1, 0), pivot=(1, 0)),
    text_button("Continue", "Continue", (0, BANNER_CLEAR), vs("Continue"), size=BIG_BUTTON,
                anchor=(0.5, 0), pivot=(0.5, 0), sprite=GREEN, font=BIG_BUTTON_TYPE),
    text_button("Buy", "Buy: 0", (0, BANNER_CLEAR), vs("BuyVehicle"), size=BIG_BUTTON, anchor=(0.5, 0),
                pivot=(0.5, 0), sprite=ORANGE, font=BIG_BUTTON_TYPE, active=False),
    not_enough,
], active=False)

# --- mode panel ------------------------------------------------------------------------------
MODES = ["Career", "Hill Course", "Long Run"]
mode_panel = obj("ModePanel", [stretch(), image("#ffffff", "sprites/backgrounds/bg0_meadow.png", cover=True),
                               focus(["Canvas/ModePanel/Mode0"], "Canvas/ModePanel/Back")], [
    title("Choose a mode"),
    icon_button("Back", BACK, (20, -20), mm("BackFromMode"), anchor=(0, 1), pivot=(0, 1)),
] + [
    text_button("Mode%d" % i, MODES[i], (x, 0), mm("SelectMode", i), size=(320, 200),
                sprite=[GREEN, BLUE, ORANGE][i], font=BIG_BUTTON_TYPE)
    for i, x in enumerate(row_offsets(3, 320))
] + [
    # Beside the modes: levels of the player's own, made in the editor.
    text_button("Create", "Create", (0, -190), mm("OpenEditor"), size=(320, 90), sprite=BLUE,
                font=BIG_BUTTON_TYPE),
], active=False)

# --- level selection -------------------------------------------------------------------------
LEVELS = 15
MEDALS = ["sprites/ui/icons/medal_%s.png" % m for m in ("gold", "silver", "bronze")]
def level_button(i):
    col, row = i % 5, i // 5
    # Children by index: 0 the number, 1 the lock, 2 the best time, 3 the medal (or the star of
    # a level finished without one).
    return obj("Level%d" % (i + 1), [
        rt((150, 130), ((col - 2) * 190, 150 - row * 150)),
        image("#ffffff", BLUE),
        button(bind(LS, "LevelSelection", "SelectLevel", i)),
    ], [
        obj("Label", [rt(amin=(0, 0), amax=(1, 1), offset=(0, 12)), text(str(i + 1), 48, outline=2)]),
        obj("Lock", [rt((56, 56), (-6, -6), anchor=(1, 1), pivot=(0.5, 0.5)),
                     image("#ffffff", "sprites/ui/icons/lock.png", raycast=False)]),
        obj("Best", [rt((140, 30), (0, 16), anchor=(0.5, 0), pivot=(0.5, 0)),
                     text("", 22, "#ffffff", outline=2)], active=False),
        obj("Medal", [rt((50, 50), (8, -8), anchor=(0, 1), pivot=(0.5, 0.5)),
                      image("#ffffff", MEDALS[0], raycast=False)], active=False),
    ])

level_panel = obj("LevelSelection", [
    stretch(), image("#ffffff", "sprites/backgrounds/bg0_meadow.png", cover=True),
    dict({"type": "LevelSelection", "vehicleSelectionPanel": VS, "loadingPanel": "Canvas/Loading",
          "levelButtons": [LS + "/Levels/Level%d" % (i + 1) for i in range(LEVELS)],
          "medals": MEDALS, "finished": "sprites/ui/icons/star.png"}, **MEDAL_TIMES),
    focus([LS + "/Levels/Level1"], LS + "/Back"),
], [
    title("Choose a level"),
    icon_button("Back", BACK, (20, -20), bind(LS, "LevelSelection", "Back"), anchor=(0, 1),
                pivot=(0, 1)),
    # Three rows under the title, the lowest clear of the banner on a phone's shorter canvas.
    obj("Levels", [rt((1000, 430), (0, -20))], [level_button(i) for i in range(LEVELS)]),
], active=False)

# --- settings --------------------------------------------------------------------------------
STAR = "sprites/ui/icons/star.png"
STAR_EMPTY = "sprites/ui/icons/star_empty.png"
W = ST + "/Window"
INNER = DIALOG_WIDTH - 2 * PAD
def direct(name, caption, x, op):
    return text_button(name, caption, (x, 58), st(op), size=(176, 76), children=[
        obj("Mark", [rt((48, 48), (-6, 0), anchor=(1, 1), pivot=(0.5, 0.5)),
                     image("#ffffff", STAR_EMPTY, raycast=False)])])

def caption(s, width=190):
    return text_box("Caption", s, 30, (0, 0), box=(width, 70), anchor=(0, 0.5), pivot=(0, 0.5),
                    align="MiddleLeft")

def volume_row(name, y, down, up):
    """A volume: its bar between the arrows that step it by a tenth."""
    return obj(name, [rt((INNER, 70), (0, y))], [
        caption(name),
        icon_button("Down", ARROW_LEFT, (190, 0), st(down), size=(64, 64), anchor=(0, 0.5),
                    pivot=(0, 0.5)),
        obj("Bar", [rt((226, 34), (268, 0), anchor=(0, 0.5), pivot=(0, 0.5)),
                    image("#ffffff", "sprites/ui/panels/bar_back.png", raycast=False)], [
            obj("Fill", [rt(amin=(0, 0), amax=(1, 1), size=(-8, -8)),
                         image("#ffffff", "sprites/ui/panels/bar_fill.png", raycast=False,
                               fillMethod="Horizontal", fillAmount=1)]),
        ]),
        icon_button("Up", ARROW_RIGHT, (0, 0), st(up), size=(64, 64), anchor=(1, 0.5),
                    pivot=(1, 0.5)),
    ])

def switch_row(name, x, y, icon, op):
    """A setting switched on and off, half the window wide: its caption, and the button of its
    state, which switches it."""
    return obj(name, [rt((INNER // 2, 90), (x, y))], [
        caption(name, width=150),
        icon_button("On", "sprites/ui/buttons/%s_on.png" % icon, (80, 0), st(op, 0),
                    size=(84, 84), active=False),
        icon_button("Off", "sprites/ui/buttons/%s_off.png" % icon, (80, 0), st(op, 1),
                    size=(84, 84), active=False),
    ])

settings_panel = obj("Settings", [
    stretch(), image("#000000a0"),
    {"type": "Settings",
     "lowQualityImage": W + "/Low/Mark", "mediumQualityImage": W + "/Medium/Mark",
     "highQualityImage": W + "/High/Mark", "spriteSelected": STAR, "spriteNotSelected": STAR_EMPTY,
     "next": W + "/Quality/Right", "back": W + "/Quality/Left",
     "soundon": W + "/Sound/On", "soundoff": W + "/Sound/Off",
     "ghoston": W + "/Ghost/On", "ghostoff": W + "/Ghost/Off",
     "qyality": [W + "/Quality/Low", W + "/Quality/Medium", W + "/Quality/High"],
     "musicVolumeBar": W + "/Music/Bar/Fill", "effectsVolumeBar": W + "/Effects/Bar/Fill"},
    focus([W + "/Quality/Right", W + "/Quality/Left"], W + "/Close"),
], [
    window([
        text_box("Title", "Settings", HEADING, (0, -PAD + 8), box=(440, 70), anchor=(0.5, 1),
                 pivot=(0.5, 1)),
        obj("Quality", [rt((INNER, 80), (0, 145))], [
            caption("Graphics"),
            icon_button("Left", ARROW_LEFT, (190, 0), st("left"), size=(64, 64),
                        anchor=(0, 0.5), pivot=(0, 0.5), active=False),
            text_box("Low", "Low", 34, (95, 0), box=(220, 80), active=False),
            text_box("Medium", "Medium", 34, (95, 0), box=(220, 80)),
            text_box("High", "High", 34, (95, 0), box=(220, 80), active=False),
            icon_button("Right", ARROW_RIGHT, (0, 0), st("right"), size=(64, 64),
                        anchor=(1, 0.5), pivot=(1, 0.5)),
        ]),
        *[direct(name, name, x, "Set%sQuality" % name)
          for name, x in zip(["Low", "Medium", "High"], row_offsets(3, 176, 16))],
        switch_row("Sound", -INNER // 4, -34, "sound", "SetSound"),
        # The ghost of a level's best run, raced beside the player.
        switch_row("Ghost", INNER // 4, -34, "ghost", "SetGhost"),
        volume_row("Music", -122, "MusicDown", "MusicUp"),
        volume_row("Effects", -198, "EffectsDown", "EffectsUp"),
        with_click(icon_button("Close", CLOSE, (-16, -16), st("Back"),
                               size=(SMALL_ICON, SMALL_ICON), anchor=(1, 1), pivot=(1, 1)),
                   W + "/Close"),
    ], size=(DIALOG_WIDTH, 560)),
], active=False)

# --- reward store ----------------------------------------------------------------------------
def pack(name, caption, x, op, progress):
    return with_click(obj(name, [rt((300, 230), (x, -10)), image("#ffffff", ORANGE), button(shop(op))], [
        obj("Coin", [rt((72, 72), (0, -18), anchor=(0.5, 1), pivot=(0.5, 1)),
                     image("#ffffff", "sprites/ui/icons/coin.png", raycast=False)]),
        obj("Label", [rt((280, 80), (0, 66), anchor=(0.5, 0), pivot=(0.5, 0)),
                      text(caption, BUTTON_TYPE, outline=2)]),
        obj("Progress", [rt((280, 44), (0, 20), anchor=(0.5, 0), pivot=(0.5, 0)),
                         text(progress, BUTTON_TYPE, outline=2)]),
    ]), SHOP + "/Window/" + name)

store_panel = obj("Store", [
    stretch(), image("#000000c0"),
    {"type": "IAPPanel", "coinsText": SHOP + "/Window/Coins/Text",
     "reward1Text": SHOP + "/Window/Pack1/Progress", "reward2Text": SHOP + "/Window/Pack2/Progress"},
    focus([SHOP + "/Window/Pack1"], SHOP + "/Window/Back"),
], [
    window([
        text_box("Title", "Free Coins", HEADING, (0, -PAD + 8), box=(600, 70), anchor=(0.5, 1),
                 pivot=(0.5, 1)),
        coin_box("Coins", (0, 30), anchor=(0.5, 0), pivot=(0.5, 0), live=True),
        *[pack(name, caption, x, op, progress) for (name, caption, op, progress), x in zip(
            [("Pack1", "300 coins\nfor 1 video", "BuyCoinPack1", "0 / 1"),
             ("Pack2", "500 coins\nfor 3 videos", "BuyCoinPack2", "0 / 3")],
            row_offsets(2, 300, 60))],
        with_click(icon_button("Back", CLOSE, (-16, -16), shop("Back"),
                               size=(SMALL_ICON, SMALL_ICON), anchor=(1, 1), pivot=(1, 1)),
                   SHOP + "/Window/Back"),
    ], size=(820, 520)),
], active=False)

# --- questions and the loading screen --------------------------------------------------------
exit_panel = dialog("ExitPanel", "Leaving already?", [
    text_box("Question", "Do you really want to quit?", BODY + 4, (0, 30), box=(620, 80)),
    *button_row([("Yes", "Yes", mm("Yesbtn"), ORANGE), ("No", "No", mm("NoBtn"), GREEN)], -100),
], size=(DIALOG_WIDTH, 360))
exit_panel["components"].append(focus(["Canvas/ExitPanel/Window/No"],
                                      "Canvas/ExitPanel/Window/No"))

privacy_panel = dialog("PrivacyPolicy", "Your privacy", [
    text_box("Body", "We keep your progress on this device and send anonymous play "
             "statistics to improve the game. Please read our privacy policy and accept it "
             "to continue.", 26, (0, 60), box=(680, 160)),
    text_button("Policy", "Privacy Policy", (0, -60), mm("privacypolicybtn"), size=(300, 64),
                font=26),
    *button_row([("Decline", "Decline", mm("Decline"), ORANGE),
                 ("Accept", "Accept", mm("Accept"), GREEN)], -170),
], size=(780, 500), dim_color="#000000c8")
# The question must be answered: the back key leaves it open.
privacy_panel["components"].append(focus(["Canvas/PrivacyPolicy/Window/Accept"]))

# Nothing to choose while a level loads: the panel holds the keys.
loading_panel = obj("Loading", [stretch(), image("#101820"), focus()], [
    obj("Title", [rt((512, 210), (0, 60)), image("#ffffff", "sprites/ui/title.png", raycast=False)]),
    text_box("Text", "Loading...", 40, (0, -120), box=(600, 80)),
], active=False)

canvas = obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720], "screenMatchMode": "Expand"}], [
    main_panel, garage_panel, mode_panel, level_panel, settings_panel, store_panel, exit_panel,
    privacy_panel, loading_panel,
])

main_menu = obj("MainMenu", [{
    "type": "MainMenu",
    "privacypolicypanel": "Canvas/PrivacyPolicy", "exitpanel": "Canvas/ExitPanel",
    "mainPanel": "Canvas/MainPanel", "vehicleSelectionPanel": VS, "Levelselection": LS,
    "Loading": "Canvas/Loading", "modePanel": "Canvas/ModePanel", "storePanel": SHOP,
    "settingsPanel": ST, "coinsText": "Canvas/MainPanel/Coins/Text"}])

# --- the garage world behind the vehicle panel -----------------------------------------------
# Each vehicle stands on the turntable whole, put together from the level's own vehicle: its
# body with the rider on it (what rides on the springs) and its wheels (which roll). Only the
# pictures are taken; bodies, joints and sounds stay in the level.
import math

def pictures_only(o):
    """A copy of `o` and its children with only their placement and sprites."""
    out = {"name": o["name"]}
    for key in ("position", "rotation", "scale"):
        if key in o:
            out[key] = o[key]
    out["components"] = [c for c in o.get("components", []) if c["type"] == "SpriteRenderer"]
    kids = [pictures_only(c) for c in o.get("children", [])]
    kids = [k for k in kids if k["components"] or k.get("children")]
    if kids:
        out["children"] = kids
    return out

def wheel_radius(tire):
    circle = next(c for c in tire["components"] if c["type"] == "CircleCollider2D")
    return circle["radius"] * tire.get("scale", [1, 1])[0]

def ellipse(rx, ry, n=32):
    return [[round(rx * math.cos(a * 2 * math.pi / n), 3), round(ry * math.sin(a * 2 * math.pi / n), 3)]
            for a in range(n)]

def showcase_model(i):
    prefab = json.load(open(REPO + "/data/prefabs/vehicles/vehicle%d.json" % i))
    tires = [c for c in prefab["children"] if c["name"].endswith("Tire")]
    rider = next(c for c in prefab["children"] if c["name"] == "Rider")
    body_sprite = next(c for c in prefab["components"] if c["type"] == "SpriteRenderer")
    ground = min(t["position"][1] - wheel_radius(t) for t in tires)
    reach = max(abs(t["position"][0]) + wheel_radius(t) for t in tires)
    # Small vehicles are shown a little larger, so each one fills the stage.
    scale = round(1.25 * min(1.4, max(1.0, math.sqrt(2.6 / reach))), 3)
    wheels = [dict(pictures_only(t), name=t["name"]) for t in tires]
    model = obj("Vehicle%d" % i, [], active=(i == 0), position=[0, round(-ground * scale, 3)],
                scale=[scale, scale], children=[
        obj("Shadow", [{"type": "ShapeRenderer", "points": ellipse(reach * 0.95, 0.16),
                        "color": "#00000050", "orderInLayer": 1}], position=[0, ground]),
        obj("Body", [body_sprite], children=[pictures_only(rider)]),
    ] + wheels)
    return model, [wheel_radius(t) for t in tires], [t["name"] for t in tires]

TURNTABLE = "Garage/Turntable"
models, radii, wheel_paths = [], [], []
for i in range(VEHICLES):
    model, r, names = showcase_model(i)
    models.append(model)
    radii += r
    wheel_paths += ["%s/Vehicles/Vehicle%d/%s" % (TURNTABLE, i, n) for n in names]

garage = obj("Garage", [], [
    obj("Turntable", [{"type": "ShapeRenderer", "points": ellipse(3.6, 0.55), "color": "#37474f",
                       "outlineWidth": 0.08, "outlineColor": "#90a4ae", "orderInLayer": 0}],
        [obj("Vehicles", [
            {"type": "GarageShowcase", "selection": VS,
             "bodies": ["%s/Vehicles/Vehicle%d/Body" % (TURNTABLE, i) for i in range(VEHICLES)],
             "wheels": wheel_paths, "wheelRadii": radii, "names": NAMES,
             "nameText": VS + "/Nameplate/Name", "priceText": VS + "/Nameplate/Price"},
        ], models)],
        position=[0, -2.2]),
])

camera = obj("Main Camera", [
    {"type": "Camera", "orthographic": False, "fieldOfView": 60, "distance": 10,
     "backgroundColor": "#1b2631"},
    {"type": "SelectionCamMovemoment", "vehicleRoot": TURNTABLE + "/Vehicles",
     "cameraRotateSpeed": 5},
], [
    obj("Backdrop", [{"type": "SpriteRenderer", "sprite": "sprites/backgrounds/bg0_meadow.png",
                      "sortingLayer": "Background", "orderInLayer": -100},
                     {"type": "CoverView"}], scale=[1.75, 1.75]),
], position=[0, 0])

gate = obj("InternetGate", [{"type": "CheckInternet", "PanelToShow": "InternetGate/Offline"}], [
    obj("Offline", [{"type": "Canvas", "referenceResolution": [1280, 720], "screenMatchMode": "Expand",
                     "sortOrder": 100}, focus(["InternetGate/Offline/Window/Retry"])], [
        dim(color="#000000d0"),
        headed_window("No internet connection", [
            text_box("Hint", "Please check your connection and try again.", BODY - 2, (0, 20),
                     box=(640, 60)),
            with_click(text_button("Retry", "Retry", (0, -90),
                                   bind("InternetGate", "CheckInternet", "Retry"), sprite=GREEN),
                       "InternetGate/Offline/Window/Retry"),
        ], size=(700, 380)),
    ], active=False),
])

scene = {"objects": [main_menu] + sound_objects + [gate, camera, garage, canvas]}
ads_placement.place_in_menu(scene["objects"])
dump(scene, REPO + "/data/scenes/menu.json")
