# Level 4: a snowy pass; a switch swings the bridge over the gorge up as you come.
LEVEL = dict(
    name="Frozen Pass",
    theme="snow",
    reward=250,
    track=[
        ("start",),
        ("arch",),
        ("bumps", 24, 0.35, {"coins": 25}),
        ("climb", 36, 8),
        ("hills", 50, 1.6, 25, {"coins": 25}),
        ("drawbridge", 10, {"coins": 50}),
        ("hills", 60, 2.2, 30, {"coins": 25}),
        ("climb", 40, -8),
        ("jump", 6, 1.4, 1.0, {"coins": 50}),
        ("hills", 78, 2.6, 26, {"coins": 25}),
        ("bumps", 20, 0.4),
        ("flat", 12),
        ("finish",),
    ],
)
