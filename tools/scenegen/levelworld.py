"""Turns level tables into level prefabs: the ground, set pieces and pickups a Track built, plus
what every level has: its start and finish points, the finish line with its brake, the
checkpoint flag, the end wall, the parallax layers of its theme, its weather, and the layout
check the game runs when the scene loads."""
import math

from parts import place, tile, tile_path
from track import START_Y, Track, arch, obj, r, switch_plate

CAM0 = (0.0, START_Y)  # where the camera sits in the scene data, before it moves to the vehicle

# Parallax layers: (suffix, gain, backgroundLayer index (0 = nearest), order in layer)
LAYERS = [("far", 0.95, 2, -30), ("mid", 0.9, 1, -20), ("near", 0.84, 0, -10)]
LAYER_SCALE = (2.0, 3.0)
TILE_W = 12.8 * LAYER_SCALE[0]
VIEW_HALF_WIDTH = 15.0  # a little more than the half width of a 21:9 view, 14 m
STILL = {"type": "Rigidbody2D", "bodyType": "Static"}
PART_REACH = 45.0  # metres ahead of the vehicle a part of the level is built
PART_BEYOND = 1000.0  # how far the first and last parts reach past the level's ends
# The background tiles the levels place, by prefab path, for the generator to write.
TILES = {}


def parallax_objects(look, manifest, x_range, y_ref):
    """Three layers of tiles that cover the view wherever the camera is between x_range.

    Every layer starts its run with the camera at CAM0 (its start comes before the camera moves
    to the vehicle) and then moves by its gain times the camera's movement, so its place
    relative to the camera depends only on where the camera is: one strip of tiles serves every
    start point on the ground."""
    x_min, x_max = x_range
    out = []
    for suffix, gain, bg_index, order in LAYERS:
        image = f"sprites/backgrounds/{look}_{suffix}.png"
        height = manifest[image]["size"][1] / 100.0 * LAYER_SCALE[1]
        base_x = x_min * (1 - gain) + gain * CAM0[0] - VIEW_HALF_WIDTH
        # With the camera at y_ref, the layer's bottom edge is 3 m under the ground there.
        want_y = y_ref - START_Y - 3.0 + height / 2
        base_y = want_y - gain * (y_ref - CAM0[1])
        span = (x_max - x_min) * (1 - gain) + 2 * VIEW_HALF_WIDTH + TILE_W
        tiles = int(math.ceil(span / TILE_W)) + 1
        out.append(obj("Parallax" + suffix.capitalize(), (base_x + TILE_W / 2, base_y), [
            {"type": "BackgroundParallax", "parallaxScale": gain, "parallaxReductionFactor": 0,
             "smoothing": 50}],
            children=[place(f"Tile{i}", tile_path(look, suffix), (i * TILE_W, 0)) for i in range(tiles)]))
        TILES[tile_path(look, suffix)] = tile(look, suffix, bg_index, order, LAYER_SCALE)
    return out


def snowfall():
    """Snow that moves with the camera: flakes in front of the ground and the vehicle, and
    smaller, slower ones among the background hills. Neither reaches the interface, which is
    drawn over the world."""
    follow = {"type": "BackgroundParallax", "parallaxScale": 1.0, "parallaxReductionFactor": 0,
              "smoothing": 50}
    near = obj("Snowfall", CAM0, [
        follow,
        {"type": "ParticleSystem", "maxParticles": 80, "area": [24, 14], "fallSpeed": 1.2,
         "sway": 0.35, "size": 0.14, "sprite": "sprites/props/snowflake.png"},
        {"type": "SnowFallScript"}])
    far = obj("DistantSnow", CAM0, [
        follow,
        {"type": "ParticleSystem", "maxParticles": 50, "area": [24, 14], "fallSpeed": 0.6,
         "sway": 0.2, "size": 0.07, "color": "#ffffffb0", "sprite": "sprites/props/snowflake.png",
         "sortingLayer": "Background", "orderInLayer": -15}])
    return [far, near]


def finish_object(name, x, y):
    return {"name": name, "prefab": "prefabs/pickups/finish.json", "position": [r(x), r(y)]}


def checkpoint_objects(track, x_marker, x_flag, k=""):
    y_flag = track.driven_height(x_flag)
    return [
        {"name": f"Checkpoint{k}", "prefab": "prefabs/pickups/markerflag.json",
         "position": [r(x_flag), r(y_flag)]},
        {"name": f"Marker{k}", "prefab": "prefabs/pickups/marker.json",
         "position": [r(x_marker), r(track.driven_height(x_marker) + 1.5)],
         "override": {"Target1": {"nextp": f"Checkpoint{k}"}}},
    ]


def content_prefab(children, layout=None):
    # One static body carries every collider of the content that does not move (the ground,
    # pickups, switches, loop tracks): the physics steps over each body, moving or not.
    components = [STILL] + ([layout] if layout else [])
    return obj("Content", components=components, children=children)


def built_parts(track, folder, shell_path, scenery_children, manifest, x_range):
    """The content of a level as prefabs: its scenery, built with the level, and its parts,
    each built as the vehicle comes within reach of it. Returns the shell's children that build
    them and {file: prefab}."""
    files, shell = {}, []
    ys = sorted(track.driven_height(x) for x in range(int(x_range[0]), int(x_range[1]), 5))
    scenery = scenery_children + parallax_objects(track.picture, manifest, x_range, ys[len(ys) // 2] + START_Y)
    if track.look["snow"]:
        scenery += snowfall()
    files[f"{folder}/scenery.json"] = content_prefab(scenery)
    shell.append(obj("Scenery", components=[{"type": "LevelContent", "content": f"{folder}/scenery.json"}]))
    for k, (x0, x1, pieces) in enumerate(track.parts()):
        children = [track.ground(x0, x1), track.pickups(x0, x1),
                    obj("SetPieces", children=track.set_pieces_of(pieces))]
        if x1 == math.inf:
            children.append({"name": "End", "prefab": "prefabs/pickups/theend.json",
                             "position": [r(track.end_x + 2), r(track.driven_height(track.end_x) + 2)]})
        files[f"{folder}/part{k}.json"] = content_prefab(
            children, {"type": "LevelLayout", "ground": "Ground", "pickups": "Pickups"})
        shell.append(obj(f"Part{k}", components=[{
            "type": "LevelContent", "content": f"{folder}/part{k}.json",
            "from": r(max(x0, -PART_BEYOND)), "to": r(min(x1, track.end_x + PART_BEYOND)),
            "reach": PART_REACH}]))
    return shell, files


def level(index, table, manifest):
    """Level `index` of mode 0: its object in the level scene (start, finish, route, the parts
    that build its content) and its content prefabs by file."""
    name = f"Level{index}"
    path = f"Levels/{name}"
    track = Track(name, table, prefix="SetPieces/")
    track.build(table["track"])
    (sx, sy), = track.start_points.values()
    fx, = track.finishes.values()
    fy = track.driven_height(fx)
    scenery = [arch("FinishArch", (fx + 1.0, fy), lambda p: p, reverse=True),
               *checkpoint_objects(track, sx + 0.55 * (fx - sx), sx + 0.55 * (fx - sx) + 40)]
    parts, files = built_parts(track, f"levels/level{index}", path, scenery, manifest, (sx, fx + 10))
    shell = {"name": name, "active": False, "components": [
        STILL, {"type": "LevelRoute", "start": f"{path}/Start", "finish": f"{path}/Finish"}],
        "children": [obj("Start", (sx, sy)), finish_object("Finish", fx, fy)] + parts}
    return shell, files, track


def check_sections(track, table):
    """Sections must grow in length in order, and each must hold every shorter one whole: a run
    relies on the switches before the shorter sections' starts to pass their finishes."""
    spans = {k: (track.start_points[k][0], track.finishes[k]) for k in track.start_points}
    ordered = sorted(k for k in spans if k != table["longest"])
    for shorter, longer in zip(ordered, ordered[1:]):
        (s0, f0), (s1, f1) = spans[shorter], spans[longer]
        if not (s1 < s0 and f0 < f1):
            raise ValueError(f"course: section {longer} ({s1:.0f}-{f1:.0f} m) does not hold section "
                             f"{shorter} ({s0:.0f}-{f0:.0f} m) whole")
    s0, f0 = spans[ordered[-1]]
    s1, f1 = spans[table["longest"]]
    if not (s1 < s0 and f0 < f1):
        raise ValueError(f"course: the run {table['longest']} does not hold section {ordered[-1]} whole")


def course(table, manifest):
    """The course of modes 1 and 2: one ground with a start and a finish for each section.

    Sections nest: each one lies inside the next longer one. A run passes the finishes of the
    shorter sections inside it; each of those is switched off by a hidden switch just before
    its section's start, which only runs from further back go over."""
    track = Track("Course", table, prefix="SetPieces/")
    track.build(table["track"])
    check_sections(track, table)
    x0 = min(x for x, _ in track.start_points.values())
    x1 = max(track.finishes.values())
    checkpoints = []
    for k, x in enumerate(range(int(x0) + 400, int(x1) - 100, 700)):
        checkpoints += checkpoint_objects(track, x, x + 40, k)
    children, files = built_parts(track, "levels/course", "Course", checkpoints, manifest, (x0, x1 + 10))
    sections = []
    for label, (sx, sy) in track.start_points.items():
        fx = track.finishes[label]
        children.append(obj(f"Start{label}", (sx, sy)))
        children.append(finish_object(f"Finish{label}", fx, track.driven_height(fx)))
        sections.append(obj(f"Section{label}", components=[{
            "type": "LevelRoute", "start": f"Course/Start{label}", "finish": f"Course/Finish{label}"}]))
        if label != table["longest"]:
            children.append(switch_plate(f"Pass{label}", (sx - 7.0, track.driven_height(sx - 7.0)),
                                         [(f"Course/Finish{label}", False)], visible=False))
    children.append(obj("Sections", children=sections))
    shell = {"name": "Course", "components": [STILL], "children": children}
    return shell, files, track
