# Level 1 of mode 0: a short, gentle meadow drive to learn the gas and the leaning.
LEVEL = dict(
    name="First Drive",
    theme="meadow",
    reward=100,
    track=[
        ("start",),
        ("arch",),
        ("flat", 12, {"coins": 25}),
        ("hills", 60, 1.2, 30, {"coins": 25}),
        ("climb", 30, 4),
        ("hills", 48, 1.5, 24, {"coins": 25}),
        ("climb", 30, -4, {"coins": 50}),
        ("hills", 60, 1.0, 30),
        ("flat", 10),
        ("finish",),
    ],
)
