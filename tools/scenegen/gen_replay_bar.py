#!/usr/bin/env python3
"""Writes the replay bar (data/prefabs/replay/replay_bar.json): what is over a replay being
watched, in either flow. Run it from anywhere; it writes into the repository it lives in."""
import os

from ui import (BACKING, BLUE, CLOSE, GOLD, OUTLINE, SMALL, bind, dump, icon_button, image, obj, rt,
                text, text_button)

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.join(HERE, "..", "..")
PREFAB = "prefabs/replay/replay_bar.json"

BUTTONS = "sprites/ui/buttons/"
BAR = "sprites/ui/panels/"
TRACK_WIDTH = 500


def bar(op):
    return bind(".", "ReplayBar", op)


def replay_bar():
    strip = obj("Strip", [rt((1220, 112), (0, 14), anchor=(0.5, 0), pivot=(0.5, 0)),
                          image("#ffffffe0", BACKING, raycast=False)], [
        icon_button("PlayPause", BUTTONS + "pause.png", (-548, 0), bar("TogglePause"),
                    size=(84, 84)),
        text_button("Speed", "1x", (-430, 0), bar("NextSpeed"), size=(120, 72), sprite=BLUE),
        # The time line: a wide band that takes the finger, the bar drawn in its middle.
        obj("Track", [rt((TRACK_WIDTH, 64), (-100, 0)), image("#00000001")], [
            obj("Back", [rt((TRACK_WIDTH, 18)), image("#ffffff", BAR + "bar_back.png",
                                                      raycast=False)], [
                obj("Fill", [rt(amin=(0, 0), amax=(1, 1), size=(-6, -6)),
                             image("#ffffff", BAR + "bar_fill.png", raycast=False,
                                   fillMethod="Horizontal", fillAmount=0.0)])]),
            obj("Handle", [rt((40, 40), (-TRACK_WIDTH / 2, 0)),
                           image("#ffffff", "sprites/ui/icons/star.png", raycast=False)]),
        ]),
        obj("Time", [rt((270, 50), (300, 0)), text("0:00.00 / 0:00.00", SMALL, "#ffffff")]),
        icon_button("Retry", BUTTONS + "restart.png", (480, 0), bar("Retry"), size=(76, 76)),
        icon_button("Close", CLOSE, (0, 0), bar("Leave"), size=(76, 76), anchor=(1, 0.5),
                    pivot=(1, 0.5)),
    ])
    badge = obj("Badge", [rt((190, 52), (20, -170), anchor=(0, 1), pivot=(0, 1)),
                          image("#ffffffd0", BACKING, raycast=False)], [
        obj("Dot", [rt((22, 22), (22, 0), anchor=(0, 0.5), pivot=(0.5, 0.5)),
                    image("#e53935", "sprites/ui/icons/star.png", raycast=False)]),
        obj("Label", [rt(amin=(0, 0), amax=(1, 1), offset=(18, 0)),
                      text("REPLAY", 30, "#ffffff")]),
    ])
    outcome = obj("Outcome", [rt((900, 110), (0, 120)), text("", 72, GOLD, outline=OUTLINE + 2)],
                  active=False)
    return obj("ReplayBar", [
        {"type": "Canvas", "referenceResolution": [1280, 720], "match": 0.5, "sortOrder": 40},
        {"type": "ReplayBar", "playPause": "Strip/PlayPause", "playSprite": BUTTONS + "play.png",
         "pauseSprite": BUTTONS + "pause.png", "speed": "Strip/Speed/Label",
         "track": "Strip/Track", "fill": "Strip/Track/Back/Fill", "handle": "Strip/Track/Handle",
         "time": "Strip/Time", "outcome": "Outcome", "retry": "Strip/Retry"},
    ], [badge, outcome, strip])


if __name__ == "__main__":
    path = os.path.join(REPO, "data", PREFAB)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    dump(replay_bar(), path)
