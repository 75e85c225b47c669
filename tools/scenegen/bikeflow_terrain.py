"""The bike flow's ground: a curve through control points, sampled and thinned to the points that
matter, and its height under an x. The main game's levels have their own (track.py)."""
import math

STEP = 0.25  # metres between samples of the terrain curve
GROUND_TOLERANCE = 0.02  # how far from the line through its neighbours a dropped point may lie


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


def simplify(points, tol=GROUND_TOLERANCE):
    """Drops the points of a polyline that lie within `tol` of the line through their neighbours."""
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    spans = [(0, len(points) - 1)]
    while spans:
        a, b = spans.pop()
        (x0, y0), (x1, y1) = points[a], points[b]
        length = math.hypot(x1 - x0, y1 - y0)
        worst, at = 0.0, -1
        for i in range(a + 1, b):
            px, py = points[i]
            d = abs((y1 - y0) * (px - x0) - (x1 - x0) * (py - y0)) / length
            if d > worst:
                worst, at = d, i
        if worst > tol:
            keep[at] = True
            spans += [(a, at), (at, b)]
    return [p for p, k in zip(points, keep) if k]


def height_at(surface, x):
    for (x0, y0), (x1, y1) in zip(surface, surface[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0) if x1 > x0 else y0
    return surface[-1][1]

