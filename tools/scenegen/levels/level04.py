# Level 5: moon craters, two jumps and a bed of powered rollers over a crevasse.
LEVEL = dict(
    name="Crater Hop",
    theme="moon",
    reward=300,
    track=[
        ("start",),
        ("arch",),
        ("hills", 60, -2.2, 30, {"coins": 25}),
        ("jump", 7, 1.6, 1.2, {"coins": 50}),
        ("hills", 64, -2.6, 32, {"coins": 25}),
        ("climb", 30, 6),
        ("rollers", 9, {"coins": 50}),
        ("hills", 44, -2.0, 22),
        ("climb", 30, -6),
        ("jump", 8, 1.8, 1.5, {"coins": 50}),
        ("hills", 90, -3.0, 30, {"coins": 25}),
        ("bumps", 26, 0.4),
        ("flat", 10),
        ("finish",),
    ],
)
