"""The bike flow's ground: a curve through control points, sampled and thinned to the points that
matter (more finely than the main game's levels, track.py, whose helpers it shares)."""
from track import height_at, simplify as thin

STEP = 0.25  # metres between samples of the terrain curve
GROUND_TOLERANCE = 0.02  # how far from the line through its neighbours a dropped point may lie


def simplify(points):
    return thin(points, GROUND_TOLERANCE)


def catmull(points, step=STEP):
    """Samples a Catmull-Rom curve through (x, y) control points at `step` in x (approximately)."""
    out = []
    pts = [points[0]] + points + [points[-1]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        n = max(1, int(round((p2[0] - p1[0]) / step)))
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2 +
                       (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2 +
                       (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    out.append(points[-1])
    return out

