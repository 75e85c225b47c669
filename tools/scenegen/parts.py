"""The parts that set pieces and scenery repeat many times (bridge planks, loop segments, rollers,
saw blades, background tiles), each written once as a prefab that the levels place. The level
scene holds every level at once, so a part described once rather than at every place it is
used keeps the scene quick to load."""
import math

PLANK = 1.2  # bridge plank length, metres
PLANK_THICK = 0.24
LOOP_THICK = 0.35
ROLLER_RADIUS = 0.5
WOOD, WOOD_DARK = "#b07a44", "#6e4524"
STEEL, STEEL_DARK = "#8d99ae", "#4f5b6e"


def r(v):
    return round(v, 3)


def box_points(w, h, cx=0.0, cy=0.0):
    return [[r(cx - w / 2), r(cy - h / 2)], [r(cx + w / 2), r(cy - h / 2)],
            [r(cx + w / 2), r(cy + h / 2)], [r(cx - w / 2), r(cy + h / 2)]]


def sprite(path, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingLayer": "Default", "orderInLayer": order}
    if color:
        c["color"] = color
    return c


def shape(points, color, order, outline=None, width=0.06, layer="Default"):
    c = {"type": "ShapeRenderer", "points": points, "color": color, "sortingLayer": layer,
         "orderInLayer": order}
    if outline:
        c["outlineWidth"] = width
        c["outlineColor"] = outline
    return c


def ring(radius, sides, inner=None):
    return [[r((radius if k % 2 == 0 or inner is None else inner) * math.cos(2 * math.pi * k / sides)),
             r((radius if k % 2 == 0 or inner is None else inner) * math.sin(2 * math.pi * k / sides))]
            for k in range(sides)]


def plank(last=False):
    """A plank of a hanging bridge, hinged at its left end to the plank before it (to the bank
    for the first one); the last one is hinged to the far bank as well."""
    joints = [{"type": "HingeJoint2D", "anchor": [r(-PLANK / 2), 0]}]
    if last:
        # The far bank's hinge comes first: a placement's override reaches the last one, the
        # hinge to the plank before.
        joints.insert(0, {"type": "HingeJoint2D", "anchor": [r(PLANK / 2), 0]})
    return {"name": "Plank", "tag": "chain", "components": [
        {"type": "Rigidbody2D", "mass": 2.4, "drag": 0.5, "angularDrag": 2.0},
        # A little shorter than the pitch: the end planks clear the ravine's walls, so a bridge at
        # rest is settled and sleeps.
        {"type": "BoxCollider2D", "size": [PLANK - 0.1, PLANK_THICK], "friction": 1.2},
        *joints,
        shape(box_points(PLANK * 0.96, PLANK_THICK), WOOD, 2, WOOD_DARK, 0.05)]}


def loop_segment(open_at_start=False):
    """One side of a loop's track, a metre long and stretched by its placement's scale. The way
    out starts pass-through; the loop's switch makes it solid."""
    return {"name": "Segment", "tag": "loop", "components": [
        {"type": "BoxCollider2D", "size": [1, LOOP_THICK], "isTrigger": open_at_start,
         "friction": 1.2}]}


def roller():
    """A powered roller across a ravine: turning clockwise, it carries what lies on it forward."""
    return {"name": "Roller", "tag": "ground", "components": [
        {"type": "Rigidbody2D", "mass": 20, "angularDrag": 2.0, "inertia": 25, "gravityScale": 0},
        {"type": "CircleCollider2D", "radius": ROLLER_RADIUS, "friction": 1.2},
        {"type": "HingeJoint2D"},
        {"type": "MoveWheelTest", "rigid": "."},
        shape(ring(ROLLER_RADIUS, 14), STEEL, 2, STEEL_DARK, 0.06)],
        "children": [{"name": "Stripe", "components": [shape(box_points(0.9, 0.14), STEEL_DARK, 3)]}]}


def saw():
    """A spinning saw blade, which wrecks whatever part of the vehicle it touches; its hub plate
    keeps upright while the blade turns."""
    return {"name": "Saw", "tag": "box", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "CircleCollider2D", "radius": 0.75},
        {"type": "piderrotatetest"},
        {"type": "WrecksOnTouch"},
        shape(ring(0.85, 24, 0.68), "#d3dae4", 4, "#5e6f85", 0.05)],
        "children": [{"name": "Hub", "components": [
            {"type": "rotation", "zrot": 0},
            shape(box_points(0.44, 0.44), "#ffce3a", 5, "#23233a", 0.05)]}]}


def tile(look, suffix, bg_index, order, scale):
    """One tile of a background layer."""
    return {"name": "Tile", "scale": list(scale), "components": [
        {"type": "SpriteRenderer", "sprite": f"sprites/backgrounds/{look}_{suffix}.png",
         "sortingLayer": "Background", "orderInLayer": order, "backgroundLayer": bg_index}]}


def tile_path(look, suffix):
    return f"prefabs/scenery/{look}_{suffix}.json"


# Every part prefab by its path under data/, for the generator to write.
PARTS = {
    "prefabs/setpieces/plank.json": plank(),
    "prefabs/setpieces/plank_last.json": plank(last=True),
    "prefabs/setpieces/loop_segment.json": loop_segment(),
    "prefabs/setpieces/loop_segment_open.json": loop_segment(open_at_start=True),
    "prefabs/setpieces/roller.json": roller(),
    "prefabs/setpieces/saw.json": saw(),
}


def place(name, part, position, rotation=None, scale=None, override=None):
    o = {"name": name, "prefab": part, "position": [r(position[0]), r(position[1])]}
    if rotation:
        o["rotation"] = r(rotation)
    if scale is not None:
        o["scale"] = [r(scale[0]), r(scale[1])]
    if override:
        o["override"] = override
    return o
