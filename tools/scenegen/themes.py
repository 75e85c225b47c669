"""The looks of the courses: the ground, the set pieces and the weather that go with each of the
eight background pictures. A level names its theme; the level scene shows that theme's picture
behind it (levels of mode 0 by the background table of the level controller)."""

# Background picture of each level of mode 0 (the level controller's table, by level index).
PICTURE_OF_LEVEL = [0, 6, 4, 2, 7, 3, 1, 5, 2, 4, 1, 7, 6, 0, 5]
PICTURES = ["bg0_meadow", "bg1_desert", "bg2_snow", "bg3_night_city", "bg4_forest",
            "bg5_canyon_sunset", "bg6_beach", "bg7_moon"]

# ground: surface fill colours from top to bottom, the edge along the surface and its width.
# wood/steel: planks, decks and gates; loop: the loop's track. snow: snowfall in front of the
# ground and a thinner one among the background hills.
THEMES = {
    "meadow": dict(picture=0, top="#7a5230", bottom="#3f2a17", edge="#5cae3a", edge_width=0.32,
                   wood="#c98a4b", steel="#8d99ae", loop="#e5483b", snow=False),
    "desert": dict(picture=1, top="#e0a85a", bottom="#9c6a32", edge="#f3c77d", edge_width=0.22,
                   wood="#b8783c", steel="#a08a74", loop="#2c4a8c", snow=False),
    "snow": dict(picture=2, top="#c9d8e8", bottom="#7d93ad", edge="#ffffff", edge_width=0.36,
                 wood="#9c6b43", steel="#5e6f85", loop="#e5483b", snow=True),
    "night": dict(picture=3, top="#3b3f52", bottom="#1c1e29", edge="#f2c94c", edge_width=0.14,
                  wood="#6b5a4a", steel="#4d5a70", loop="#8a5bd6", snow=False),
    "forest": dict(picture=4, top="#5a4030", bottom="#261c12", edge="#2f7d32", edge_width=0.34,
                   wood="#8e5a2c", steel="#6b7686", loop="#ff9a2e", snow=False),
    "canyon": dict(picture=5, top="#b5532f", bottom="#5e2414", edge="#d98a52", edge_width=0.2,
                   wood="#8e5a2c", steel="#7a6a66", loop="#2bb5a8", snow=False),
    "beach": dict(picture=6, top="#e6c98e", bottom="#b08a4e", edge="#f5e3b5", edge_width=0.26,
                  wood="#c98a4b", steel="#8d99ae", loop="#3a8ee6", snow=False),
    "moon": dict(picture=7, top="#8a8fa3", bottom="#3d4050", edge="#c3c7d4", edge_width=0.16,
                 wood="#6f7384", steel="#9aa3b5", loop="#ffce3a", snow=False),
}


def theme(name):
    if name not in THEMES:
        raise ValueError(f"unknown theme '{name}'; known: {', '.join(THEMES)}")
    return THEMES[name]


def look(name):
    return PICTURES[theme(name)["picture"]]
