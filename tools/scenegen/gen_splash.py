"""Writes the splash scene, data/scenes/splash.json."""
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui import *
import ads_placement

scene = {"objects": [
    obj("Main Camera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#101820"}]),
    obj("Sceneswitch", [{"type": "Sceneswitch", "time": 0, "shortest": 0.1}]),
    obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720], "screenMatchMode": "Expand"}], [
        obj("Background", [stretch(), image("#ffffff", "sprites/backgrounds/bg0_meadow.png",
                                            raycast=False, cover=True)]),
        obj("Title", [rt((800, 328), (0, 50)),
                      image("#ffffff", "sprites/ui/title.png", raycast=False)]),
        text_box("Loading", "Loading...", 36, (0, 60), box=(600, 70), anchor=(0.5, 0),
                 pivot=(0.5, 0), outline=OUTLINE),
    ]),
]}
ads_placement.place_in_splash(scene["objects"])
dump(scene, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "scenes", "splash.json"))
