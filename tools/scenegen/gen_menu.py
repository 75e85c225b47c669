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

GREEN = "sprites/ui/panels/button_green.png"
ORANGE = "sprites/ui/panels/button_orange.png"
BLUE = "sprites/ui/panels/button_blue.png"

# --- main panel ------------------------------------------------------------------------------
main_panel = obj("MainPanel", [stretch(), image("#ffffff", "sprites/backgrounds/bg0_meadow.png")], [
    obj("Title", [rt((640, 262), (0, -24), anchor=(0.5, 1), pivot=(0.5, 1)),
                  image("#ffffff", "sprites/ui/title.png", raycast=False)]),
    coin_box("Coins", (-20, -20)),
    text_button("Play", "Play", (0, -70), mm("Play"), size=(320, 110), sprite=GREEN, font=44),
    text_button("Settings", "Settings", (-390, 50), mm("OpenSettings"), anchor=(0.5, 0),
                pivot=(0.5, 0)),
    text_button("Store", "Free Coins", (-130, 50), mm("OpenStore"), anchor=(0.5, 0),
                pivot=(0.5, 0), sprite=ORANGE),
    text_button("RateUs", "Rate Us", (130, 50), mm("RateUs"), anchor=(0.5, 0), pivot=(0.5, 0)),
    text_button("MoreGames", "More Games", (390, 50), mm("MoreGame"), anchor=(0.5, 0),
                pivot=(0.5, 0)),
    text_button("Exit", "Exit", (20, -20), mm("EXIT"), size=(160, 64), anchor=(0, 1),
                pivot=(0, 1), font=26),
    obj("Crosspromo", [rt((150, 150), (-40, 40), anchor=(1, 0.5), pivot=(1, 0.5)),
                       image("#ffffff", "sprites/ui/promo/promo0.png"),
                       {"type": "Crosspromo", "crossimage": [
                           "sprites/ui/promo/promo%d.png" % i for i in range(4)], "active": True},
                       button(bind("Canvas/MainPanel/Crosspromo", "Crosspromo", "GoStore"))]),
    obj("Promolink", [rt((150, 150), (40, 40), anchor=(0, 0.5), pivot=(0, 0.5)),
                      image("#ffffff", "sprites/ui/promo/promo0.png"),
                      {"type": "promolink", "sprites": ["sprites/ui/promo/promo0.png",
                                                        "sprites/ui/promo/promo2.png"]},
                      button(bind("Canvas/MainPanel/Promolink", "promolink", "link"))]),
])

# --- garage ----------------------------------------------------------------------------------
VEHICLES = 4
PRICES = [0, 2500, 5000, 9000]
RACE = [0.45, 0.6, 0.75, 0.9]
BRAKE = [0.5, 0.65, 0.7, 0.85]
HANDLING = [0.6, 0.5, 0.85, 0.7]

def bar(name, caption, y):
    return obj(name, [rt((420, 44), (30, y), anchor=(0, 0), pivot=(0, 0))], [
        obj("Caption", [rt((140, 44), (0, 0), anchor=(0, 0.5), pivot=(0, 0.5)),
                        text(caption, 26, "#ffffff", "MiddleLeft")]),
        obj("Back", [rt((270, 34), (0, 0), anchor=(1, 0.5), pivot=(1, 0.5)),
                     image("#ffffff", "sprites/ui/panels/bar_back.png", raycast=False)], [
            obj("Fill", [stretch(), image("#ffffff", "sprites/ui/panels/bar_fill.png",
                                          raycast=False, fillMethod="Horizontal",
                                          fillAmount=0)]),
        ]),
    ])

not_enough = obj("NotEnoughCash", [stretch(), image("#000000b0")], [
    window([
        text_box("Message", "Not enough coins!", 40, (0, 90), box=(600, 80)),
        text_box("Hint", "Finish levels to earn more.", 28, (0, 20), box=(600, 60)),
        text_button("Ok", "OK", (-130, -110), vs("CloseNotEnoughCashPanel"), sprite=GREEN),
        text_button("Store", "Free Coins", (130, -110), vs("OpenStore"), sprite=ORANGE),
    ], size=(640, 380)),
], active=False)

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
], [
    text_box("Title", "Garage", 48, (0, -24), box=(600, 80), anchor=(0.5, 1), pivot=(0.5, 1)),
    icon_button("Back", "sprites/ui/buttons/back.png", (20, -20), vs("Back"), anchor=(0, 1),
                pivot=(0, 1)),
    coin_box("Coins", (-20, -20)),
    icon_button("Previous", "sprites/ui/buttons/back.png", (40, 20), vs("Previous"),
                anchor=(0, 0.5), pivot=(0, 0.5), active=False),
    icon_button("Next", "sprites/ui/buttons/next.png", (-40, 20), vs("Next"), anchor=(1, 0.5),
                pivot=(1, 0.5)),
    obj("Bars", [rt((460, 170), (20, 20), anchor=(0, 0), pivot=(0, 0)), image("#00000070")], [
        bar("Race", "Speed", 116), bar("Brake", "Brakes", 64), bar("Handling", "Handling", 12),
    ]),
    icon_button("Video", "sprites/ui/buttons/video.png", (-150, 30), vs("BuyCoinPack1"),
                anchor=(1, 0), pivot=(1, 0), children=[
                    obj("Label", [rt((160, 40), (0, 4), anchor=(0.5, 1), pivot=(0.5, 0)),
                                  text("+500", 28, "#ffd54f")])]),
    icon_button("Store", "sprites/ui/buttons/buy.png", (-20, 30), vs("OpenStore"),
                anchor=(1, 0), pivot=(1, 0)),
    text_button("Continue", "Continue", (0, 30), vs("Continue"), size=(300, 100),
                anchor=(0.5, 0), pivot=(0.5, 0), sprite=GREEN, font=38),
    text_button("Buy", "Buy: 0", (0, 30), vs("BuyVehicle"), size=(300, 100), anchor=(0.5, 0),
                pivot=(0.5, 0), sprite=ORANGE, font=38, active=False),
    not_enough,
], active=False)

# --- mode panel ------------------------------------------------------------------------------
MODES = ["Career", "Hill Course", "Long Run"]
mode_panel = obj("ModePanel", [stretch(), image("#ffffff", "sprites/backgrounds/bg0_meadow.png")], [
    text_box("Title", "Choose a mode", 52, (0, -40), box=(800, 90), anchor=(0.5, 1),
             pivot=(0.5, 1)),
    icon_button("Back", "sprites/ui/buttons/back.png", (20, -20), mm("BackFromMode"),
                anchor=(0, 1), pivot=(0, 1)),
] + [
    text_button("Mode%d" % i, MODES[i], ((i - 1) * 360, 0), mm("SelectMode", i), size=(320, 200),
                sprite=[GREEN, BLUE, ORANGE][i], font=38)
    for i in range(3)
], active=False)

# --- level selection -------------------------------------------------------------------------
LEVELS = 15
def level_button(i):
    col, row = i % 5, i // 5
    return obj("Level%d" % (i + 1), [
        rt((150, 130), ((col - 2) * 190, 150 - row * 170)),
        image("#ffffff", BLUE),
        button(bind(LS, "LevelSelection", "SelectLevel", i)),
    ], [
        label(str(i + 1), 48),
        obj("Lock", [rt((56, 56), (-6, -6), anchor=(1, 1), pivot=(0.5, 0.5)),
                     image("#ffffff", "sprites/ui/icons/lock.png", raycast=False)]),
    ])

level_panel = obj("LevelSelection", [
    stretch(), image("#ffffff", "sprites/backgrounds/bg0_meadow.png"),
    {"type": "LevelSelection", "vehicleSelectionPanel": VS, "loadingPanel": "Canvas/Loading",
     "levelButtons": [LS + "/Levels/Level%d" % (i + 1) for i in range(LEVELS)]},
], [
    text_box("Title", "Choose a level", 52, (0, -30), box=(800, 90), anchor=(0.5, 1),
             pivot=(0.5, 1), color="#263238"),
    icon_button("Back", "sprites/ui/buttons/back.png", (20, -20),
                bind(LS, "LevelSelection", "Back"), anchor=(0, 1), pivot=(0, 1)),
    obj("Levels", [rt((1000, 520), (0, -40))], [level_button(i) for i in range(LEVELS)]),
], active=False)

# --- settings --------------------------------------------------------------------------------
STAR = "sprites/ui/icons/star.png"
STAR_EMPTY = "sprites/ui/icons/star_empty.png"
W = ST + "/Window"
def direct(name, caption, x, op):
    return text_button(name, caption, (x, 10), st(op), size=(200, 80), children=[
        obj("Mark", [rt((48, 48), (-6, 0), anchor=(1, 1), pivot=(0.5, 0.5)),
                     image("#ffffff", STAR_EMPTY, raycast=False)])])

settings_panel = obj("Settings", [
    stretch(), image("#000000a0"),
    {"type": "Settings",
     "lowQualityImage": W + "/Low/Mark", "mediumQualityImage": W + "/Medium/Mark",
     "highQualityImage": W + "/High/Mark", "spriteSelected": STAR, "spriteNotSelected": STAR_EMPTY,
     "next": W + "/Quality/Right", "back": W + "/Quality/Left",
     "soundon": W + "/Sound/On", "soundoff": W + "/Sound/Off",
     "qyality": [W + "/Quality/Low", W + "/Quality/Medium", W + "/Quality/High"]},
], [
    window([
        text_box("Title", "Settings", 48, (0, -20), box=(600, 80), anchor=(0.5, 1),
                 pivot=(0.5, 1)),
        obj("Quality", [rt((620, 90), (0, 110))], [
            text_box("Caption", "Graphics", 30, (0, 0), box=(200, 90), anchor=(0, 0.5),
                     pivot=(0, 0.5), align="MiddleLeft"),
            icon_button("Left", "sprites/ui/buttons/back.png", (210, 0), st("left"),
                        size=(80, 80), anchor=(0, 0.5), pivot=(0, 0.5), active=False),
            text_box("Low", "Low", 34, (110, 0), box=(220, 90), active=False),
            text_box("Medium", "Medium", 34, (110, 0), box=(220, 90)),
            text_box("High", "High", 34, (110, 0), box=(220, 90), active=False),
            icon_button("Right", "sprites/ui/buttons/next.png", (0, 0), st("right"),
                        size=(80, 80), anchor=(1, 0.5), pivot=(1, 0.5)),
        ]),
        direct("Low", "Low", -220, "SetLowQuality"),
        direct("Medium", "Medium", 0, "SetMediumQuality"),
        direct("High", "High", 220, "SetHighQuality"),
        obj("Sound", [rt((620, 110), (0, -110))], [
            text_box("Caption", "Sound", 30, (0, 0), box=(200, 90), anchor=(0, 0.5),
                     pivot=(0, 0.5), align="MiddleLeft"),
            icon_button("On", "sprites/ui/buttons/sound_on.png", (110, 0), st("SetSound", 0),
                        size=(100, 100), active=False),
            icon_button("Off", "sprites/ui/buttons/sound_off.png", (110, 0), st("SetSound", 1),
                        size=(100, 100), active=False),
        ]),
        icon_button("Close", "sprites/ui/buttons/back.png", (16, -16), st("Back"),
                    size=(80, 80), anchor=(0, 1), pivot=(0, 1)),
    ], size=(760, 520)),
], active=False)

# --- reward store ----------------------------------------------------------------------------
def pack(name, caption, x, op, progress):
    return text_button(name, caption, (x, -10), shop(op), size=(300, 220), sprite=ORANGE, font=30,
                       children=[
                           obj("Coin", [rt((72, 72), (0, -16), anchor=(0.5, 1), pivot=(0.5, 1)),
                                        image("#ffffff", "sprites/ui/icons/coin.png",
                                              raycast=False)]),
                           obj("Progress", [rt((280, 50), (0, 14), anchor=(0.5, 0),
                                               pivot=(0.5, 0)), text(progress, 30, "#ffffff")]),
                       ])

store_panel = obj("Store", [
    stretch(), image("#000000c0"),
    {"type": "IAPPanel", "coinsText": SHOP + "/Window/Coins/Text",
     "reward1Text": SHOP + "/Window/Pack1/Progress", "reward2Text": SHOP + "/Window/Pack2/Progress"},
], [
    window([
        text_box("Title", "Free Coins", 48, (0, -20), box=(600, 80), anchor=(0.5, 1),
                 pivot=(0.5, 1)),
        coin_box("Coins", (0, 30), anchor=(0.5, 0), pivot=(0.5, 0)),
        pack("Pack1", "300 coins\nfor 1 video", -180, "BuyCoinPack1", "0 / 1"),
        pack("Pack2", "500 coins\nfor 3 videos", 180, "BuyCoinPack2", "0 / 3"),
        icon_button("Back", "sprites/ui/buttons/back.png", (16, -16), shop("Back"),
                    size=(80, 80), anchor=(0, 1), pivot=(0, 1)),
    ], size=(820, 520)),
], active=False)

# --- questions and the loading screen --------------------------------------------------------
exit_panel = obj("ExitPanel", [stretch(), image("#000000b0")], [
    window([
        text_box("Question", "Do you really want to quit?", 38, (0, 60), box=(620, 100)),
        text_button("Yes", "Yes", (-130, -90), mm("Yesbtn"), sprite=ORANGE),
        text_button("No", "No", (130, -90), mm("NoBtn"), sprite=GREEN),
    ], size=(680, 360)),
], active=False)

privacy_panel = obj("PrivacyPolicy", [stretch(), image("#000000c8")], [
    window([
        text_box("Title", "Your privacy", 44, (0, -24), box=(700, 70), anchor=(0.5, 1),
                 pivot=(0.5, 1)),
        text_box("Body", "We keep your progress on this device and send anonymous play "
                 "statistics to improve the game. Please read our privacy policy and accept it "
                 "to continue.", 26, (0, 40), box=(680, 180)),
        text_button("Policy", "Privacy Policy", (0, -70), mm("privacypolicybtn"), size=(300, 64),
                    font=26),
        text_button("Decline", "Decline", (-150, -170), mm("Decline"), sprite=ORANGE),
        text_button("Accept", "Accept", (150, -170), mm("Accept"), sprite=GREEN),
    ], size=(780, 500)),
], active=False)

loading_panel = obj("Loading", [stretch(), image("#101820")], [
    obj("Title", [rt((512, 210), (0, 60)), image("#ffffff", "sprites/ui/title.png", raycast=False)]),
    text_box("Text", "Loading...", 40, (0, -120), box=(600, 80)),
], active=False)

canvas = obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720], "match": 0.5}], [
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
def plate():
    import math
    return [[round(3.6 * math.cos(a * math.pi / 16), 3), round(0.55 * math.sin(a * math.pi / 16), 3)]
            for a in range(32)]

garage = obj("Garage", [], [
    obj("Turntable", [{"type": "ShapeRenderer", "points": plate(), "color": "#37474f",
                       "outlineWidth": 0.08, "outlineColor": "#90a4ae", "orderInLayer": 0}],
        [obj("Vehicles", [], scale=[1.25, 1.25], children=[
            obj("Vehicle%d" % i, [{"type": "SpriteRenderer",
                                   "sprite": "sprites/vehicles/vehicle%d_preview.png" % i,
                                   "orderInLayer": 10}],
                active=(i == 0), position=[0, 1.5]) for i in range(VEHICLES)])],
        position=[0, -2.2]),
])

camera = obj("Main Camera", [
    {"type": "Camera", "orthographic": False, "fieldOfView": 60, "distance": 10,
     "backgroundColor": "#1b2631"},
    {"type": "SelectionCamMovemoment", "vehicleRoot": "Garage/Turntable/Vehicles", "cameraRotateSpeed": 5},
], [
    obj("Backdrop", [{"type": "SpriteRenderer", "sprite": "sprites/backgrounds/bg0_meadow.png",
                      "sortingLayer": "Background", "orderInLayer": -100}], scale=[1.75, 1.75]),
], position=[0, 0])

gate = obj("InternetGate", [{"type": "CheckInternet", "PanelToShow": "InternetGate/Offline"}], [
    obj("Offline", [{"type": "Canvas", "referenceResolution": [1280, 720], "match": 0.5,
                     "sortOrder": 100}], [
        dim(color="#000000d0"),
        window([
            text_box("Message", "No internet connection", 40, (0, 70), box=(640, 80)),
            text_box("Hint", "Please check your connection and try again.", 26, (0, 10),
                     box=(640, 60)),
            text_button("Retry", "Retry", (0, -90),
                        bind("InternetGate", "CheckInternet", "Retry"), sprite=GREEN),
        ], size=(700, 380)),
    ], active=False),
])

scene = {"objects": [main_menu] + sound_objects + [gate, camera, garage, canvas]}
ads_placement.place_in_menu(scene["objects"])
dump(scene, REPO + "/data/scenes/menu.json")
