# Level 3: forest ridges, a plank bridge over a creek, a stony stretch and a pit of loose crates.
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
        ("bumps", 30, 0.45),
        ("crates", 8),
        ("hills", 66, 2.6, 33, {"coins": 25}),
        ("bumps", 24, 0.5),
        ("flat", 10, {"coins": 50}),
        ("finish",),
    ],
)
