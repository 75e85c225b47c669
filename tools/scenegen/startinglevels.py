"""The shipped levels of mode 0 as level files of the player's (data/startinglevels/), which the
editor opens as starting points: the drawn ground through the ground of their terrain (the set
pieces lay their own), the catalogue's set pieces by kind and size where each starts, the coins
and fuel cans the table adds (a piece's own come with it), the start and the finish."""
import math

FOLDER = "startinglevels"
POINT_STEP = 4.0  # metres between the drawn ground's points
POINT_GAP = 0.5  # the least the level file keeps between two points


def document(track, table, catalog_kinds):
    (sx, _), = track.start_points.values()
    fx, = track.finishes.values()
    ground, pieces, coins = [], [], []
    for kind, args, x0, x1, _, table_coins, end_coins in track.placed:
        coins += [[round(x, 2), round(y, 2), v] for x, y, v in track.coins[table_coins:end_coins]]
        if kind in catalog_kinds:
            pieces.append({"kind": kind, "size": [float(a) for a in args], "x": round(x0, 2)})
            continue
        n = max(1, int(math.ceil((x1 - x0) / POINT_STEP)))
        for k in range(n + 1):
            x = x0 + (x1 - x0) * k / n
            ground.append([round(x, 2), round(track.driven_height(x), 2)])
    points = []
    for p in sorted(ground):
        if not points or p[0] >= points[-1][0] + POINT_GAP:
            points.append(p)
    return {"format": "torquetrail-level", "version": 1, "name": table["name"][:40],
            "theme": table["theme"], "start": round(sx, 2), "finish": round(fx, 2),
            "ground": points, "pieces": pieces, "coins": coins,
            "fuel": [[round(x, 2), round(y, 2)] for x, y in track.fuel]}
