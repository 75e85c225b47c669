"""Writes the editor's scene, data/scenes/editor.json: the level being made (drawn by the
LevelEditor under a camera the editor pans and zooms), its tools along the top, what a tap
does or what is wrong along under them, and undo, redo, zoom, save and the test drive along the
bottom."""
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui import *

REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ED = "Editor"
TOOLS = ["Ground", "Start", "Finish", "Coin", "Fuel", "Piece", "Erase"]
TOOL = (104, 56)
SMALL_BUTTON = (120, 64)
TOOL_TYPE = 22


def ed(op, arg=None):
    return bind(ED, "LevelEditor", op, arg)


def small_button(name, caption, offset, binding, size=TOOL, anchor=(0, 1), pivot=(0, 1),
                 sprite=BLUE):
    return text_button(name, caption, offset, binding, size=size, anchor=anchor, pivot=pivot,
                       sprite=sprite, font=TOOL_TYPE)


tools = [small_button(f"Tool{name}", name, (16 + i * (TOOL[0] + 8), -14), ed("ChooseTool", i))
         for i, name in enumerate(TOOLS)]
piece = small_button("PieceKind", "Loop", (16 + len(TOOLS) * (TOOL[0] + 8) + 8, -14),
                     ed("NextPiece"), size=(190, TOOL[1]), sprite=ORANGE)
# The piece tool's kind of piece: the button says which, and a tap takes the next.
piece["children"][0]["components"][1]["text"] = "Loop"
ACTIONS = [("Undo", "Undo"), ("Redo", "Redo"), ("ZoomOut", "Zoom -"), ("ZoomIn", "Zoom +"),
           ("Save", "Save"), ("CheckFinish", "Check")]
actions = [small_button(name, caption, (-(16 + 140 + 8) - (len(ACTIONS) - 1 - i) * (SMALL_BUTTON[0] + 8), 16),
                        ed(name), size=SMALL_BUTTON, anchor=(1, 0), pivot=(1, 0))
           for i, (name, caption) in enumerate(ACTIONS)]
drive = small_button("Drive", "Drive", (-16, 16), ed("TestDrive"), size=(140, SMALL_BUTTON[1]),
                     anchor=(1, 0), pivot=(1, 0), sprite=GREEN)
from_here = small_button("DriveHere", "From here", (16 + 170 + 12, 16), ed("TestDriveFromHere"),
                         size=(150, SMALL_BUTTON[1]), anchor=(0, 0), pivot=(0, 0), sprite=GREEN)
snap = small_button("Snap", "Snap: off", (-16, -90), ed("ToggleSnap"), size=(150, 50),
                    anchor=(1, 1), pivot=(1, 1))
back = icon_button("Back", BACK, (-16, -14), ed("BackToMenu"), size=(64, 64), anchor=(1, 1),
                   pivot=(1, 1))
status = text_box("Status", "", 24, (16, -80), box=(1100, 40), anchor=(0, 1), pivot=(0, 1),
                  align="MiddleLeft", outline=2)
hint = text_box("Keys", "Drag empty ground to pan  ·  Z undo  ·  Y redo  ·  Delete removes  ·  T drives",
                18, (16, -118), box=(1100, 30), anchor=(0, 1), pivot=(0, 1), align="MiddleLeft",
                outline=2)

# "My levels": the player's saved levels, each to edit or to play, and a new one.
LISTED = 7
ROW_WIDTH = 860


def level_row(i):
    y = -110 - i * 58
    return obj(f"Row{i}", [rt((ROW_WIDTH, 52), (0, y), anchor=(0.5, 1), pivot=(0.5, 1))], [
        text_box("Name", "", 26, (0, 0), box=(560, 52), anchor=(0, 0.5), pivot=(0, 0.5),
                 align="MiddleLeft"),
        small_button("Edit", "Edit", (-150, 0), ed("EditListed", i), size=(130, 50),
                     anchor=(1, 0.5), pivot=(1, 0.5)),
        small_button("Play", "Play", (0, 0), ed("PlayListed", i), size=(130, 50),
                     anchor=(1, 0.5), pivot=(1, 0.5), sprite=GREEN),
    ], active=False)


my_levels = dialog("MyLevels", "My levels", [level_row(i) for i in range(LISTED)] + [
    text_box("Empty", "No levels saved yet", 26, (0, -140), box=(ROW_WIDTH, 52),
             anchor=(0.5, 1), pivot=(0.5, 1), active=False),
    small_button("Source", "Game's levels", (-PAD, -PAD + 4), ed("ToggleGamesLevels"),
                 size=(200, 56), anchor=(1, 1), pivot=(1, 1), sprite=GREEN),
    small_button("New", "New level", (-220, PAD), ed("NewLevel"), size=(200, 60),
                 anchor=(0.5, 0), pivot=(0.5, 0), sprite=ORANGE),
    small_button("More", "More", (0, PAD), ed("NextPage"), size=(200, 60),
                 anchor=(0.5, 0), pivot=(0.5, 0), sprite=GREEN),
    small_button("Close", "Close", (220, PAD), ed("HideLevels"), size=(200, 60),
                 anchor=(0.5, 0), pivot=(0.5, 0)),
], size=(ROW_WIDTH + 2 * PAD, 620))
# The level's theme: the button says which, and a tap takes the next.
theme = small_button("Theme", "meadow", (16 + len(TOOLS) * (TOOL[0] + 8) + 8 + 198, -14),
                     ed("NextTheme"), size=(150, TOOL[1]), sprite=GREEN)
levels = small_button("Levels", "My levels", (16, 16), ed("ShowLevels"), size=(170, 64),
                      anchor=(0, 0), pivot=(0, 0), sprite=ORANGE)

canvas = obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720],
                         "screenMatchMode": "Expand"}],
             tools + [piece, theme] + actions + [drive, from_here, snap, back, levels, status, hint, my_levels])
scene = {"objects": [
    obj("Main Camera", [{"type": "Camera", "orthographicSize": 22, "backgroundColor": "#87b7e8"}],
        position=[38, 8]),
    obj(ED, [{"type": "LevelEditor", "camera": "Main Camera", "status": "Canvas/Status",
              "pieceName": "Canvas/PieceKind/Label", "themeName": "Canvas/Theme/Label",
              "snapName": "Canvas/Snap/Label",
              "levelsPanel": "Canvas/MyLevels",
              "emptyList": "Canvas/MyLevels/Window/Empty",
              "morePages": "Canvas/MyLevels/Window/More",
              "listSource": "Canvas/MyLevels/Window/Source/Label",
              "listed": [f"Canvas/MyLevels/Window/Row{i}" for i in range(LISTED)]}]),
    canvas,
]}
dump(scene, os.path.join(REPO, "data", "scenes", "editor.json"))
