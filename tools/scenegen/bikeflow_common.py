"""What the bike flow's scene scripts share: where things are, the art's manifest, the build table
and a writer for the JSON files."""
import glob
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelgen import compact  # noqa: E402  (the level scene's JSON layout)

MENU_SCENE = "mainmenu"
CHAPTER_LEVELS = {1: range(1, 19), 2: range(19, 30)}  # the level numbers each chapter shows
LEVELS = [n for levels in CHAPTER_LEVELS.values() for n in levels]
BIKES = (1, 2, 3)
UNLOCK_POINTS = {2: 5000, 3: 8000}


def manifest():
    """The art's manifest: the path given as the first argument, else the newest build's."""
    if len(sys.argv) > 1:
        path = sys.argv[1]
    else:
        found = glob.glob(os.path.join(ROOT, "build", "*", "assets", "manifest.json"))
        if not found:
            sys.exit("no build/*/assets/manifest.json: build the assets or pass the manifest's path")
        path = max(found, key=os.path.getmtime)
    return json.load(open(path))["files"]


def build_table():
    """Scene name -> build index, from the project file."""
    scenes = json.load(open(os.path.join(ROOT, "data", "project.json")))["scenes"]
    return {s["name"]: i for i, s in enumerate(scenes)}


def level_scene(n):
    return f"level{n}"


def write(path, data):
    full = os.path.join(ROOT, "data", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(compact(data) + "\n")


def r(v):
    return round(v, 4)
