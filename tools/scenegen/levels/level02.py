# Level 3: forest ridges, a plank bridge over a creek and a pit of loose crates.
LEVEL = dict(
    name="Pine Ridge",
    theme="forest",
    reward=200,
    track=[
        ("start",),
        ("arch",),
        ("hills", 60, 2.2, 30, {"coins": 25}),
        ("climb", 30, 7),
        ("hills", 40, 1.5, 20),
        ("bridge", 12, {"coins": 50}),
        ("hills", 40, 1.5, 20, {"coins": 25}),
        ("climb", 30, -7),
        ("flat", 10),
        ("crates", 8),
        ("hills", 66, 2.6, 33, {"coins": 25}),
        ("climb", 20, 3),
        ("flat", 10, {"coins": 50}),
        ("climb", 20, -3),
        ("flat", 10),
        ("finish",),
    ],
)
