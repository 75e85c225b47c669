# Level 7: the dune sea: long dunes, a crate wall to blow away and a jump off a dune crest.
LEVEL = dict(
    name="Dune Sea",
    theme="desert",
    reward=400,
    track=[
        ("start",),
        ("arch",),
        ("hills", 120, 3.0, 40, {"coins": 25}),
        ("tnt", 3),
        ("hills", 80, 2.8, 40, {"coins": 25}),
        ("climb", 30, 7),
        ("jump", 9, 2.0, 2.0, {"coins": 50}),
        ("hills", 120, 3.2, 40, {"coins": 25}),
        ("climb", 30, -5),
        ("crates", 8),
        ("hills", 80, 2.4, 40, {"coins": 50}),
        ("flat", 10),
        ("finish",),
    ],
)
