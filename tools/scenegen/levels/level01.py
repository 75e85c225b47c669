# Level 2: beach dunes, taller than the meadow, and a first small hop over a gully.
LEVEL = dict(
    name="Dune Hop",
    theme="beach",
    reward=150,
    track=[
        ("start",),
        ("arch",),
        ("hills", 72, 2.0, 36, {"coins": 25}),
        ("flat", 10),
        ("jump", 5, 1.2, 0.8, {"coins": 50}),
        ("hills", 84, 2.5, 28, {"coins": 25}),
        ("climb", 24, 5),
        ("flat", 12, {"coins": 50}),
        ("climb", 30, -5),
        ("hills", 56, 1.8, 28, {"coins": 25}),
        ("flat", 10),
        ("finish",),
    ],
)
