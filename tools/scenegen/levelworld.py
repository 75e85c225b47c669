"""Turns level tables into level prefabs: the ground, set pieces and pickups a Track built, plus
what every level has: its start and finish points, the finish line with its brake, the
checkpoint flag, the end wall, the parallax layers of its theme, its weather, and the layout
check the game runs when the scene loads."""
import math

import themes
from parts import place, tile, tile_path
from pieces import FINISH_ARCH
from track import START_Y, Track, obj, r, switch_plate

CAM0 = (0.0, START_Y)  # where the camera sits in the scene data, before it moves to the vehicle

# Parallax layers: (suffix, gain, backgroundLayer index (0 = nearest, -1 drawn at every quality),
# order in layer, the tiles' scale). The clouds and the distant ridge are drawn as large as the
# menus' picture they come from; the clouds drift on the wind as well.
PICTURE_SCALE = (1.75, 1.75)  # the 12.8 x 7.2 m picture over a 21.3 x 12 m view
LAYER_SCALE = (2.0, 3.0)
LAYERS = [("clouds", 0.985, -1, -50, PICTURE_SCALE), ("distant", 0.975, -1, -40, PICTURE_SCALE),
          ("far", 0.95, 2, -30, LAYER_SCALE), ("mid", 0.9, 1, -20, LAYER_SCALE),
          ("near", 0.84, 0, -10, LAYER_SCALE)]
PICTURE_ROWS = 720  # of the picture the clouds and distant ridge were cut from
WIND = -0.35  # metres per second the clouds drift
# A little more than the widest view's half width: a phone's, with the camera drawn back at a loop.
VIEW_HALF_WIDTH = 18.0
STILL = {"type": "Rigidbody2D", "bodyType": "Static"}
PART_REACH = 45.0  # metres ahead of the vehicle a part of the level is built
PART_BEYOND = 1000.0  # how far the first and last parts reach past the level's ends
SCENERY_REACH = 150.0  # metres ahead of the vehicle a course's next scenery is built
# The background tiles the levels place, by prefab path, for the generator to write.
TILES = {}


def follow_camera(gain):
    """Moves its object by `gain` times the camera's moves, from where it stands with the camera
    at CAM0."""
    return {"type": "BackgroundParallax", "parallaxScale": gain, "parallaxReductionFactor": 0,
            "smoothing": 50, "useLayoutCamera": True, "layoutCamera": list(CAM0)}


def scenery_stretches(track, x_range):
    """(from x, to x, theme) of each stretch of one theme within x_range: a level has one, a
    course one between each pair of tunnels."""
    bounds = [x for x, _ in track.regions[1:]]
    edges = [x_range[0]] + [x for x in bounds if x_range[0] < x < x_range[1]] + [x_range[1]]
    return [(a, b, track.theme_at((a + b) / 2)) for a, b in zip(edges, edges[1:])]


def parallax_objects(look, manifest, x_range, y_ref):
    """The background layers of `look`, covering the view wherever the camera is between
    x_range.

    Every layer is laid out for the camera at CAM0 and moves by its gain times the camera's
    movement from there, so its place relative to the camera depends only on where the camera
    is: one strip of tiles serves every start point on the ground."""
    x_min, x_max = x_range
    out = []
    for suffix, gain, bg_index, order, scale in LAYERS:
        image = f"sprites/backgrounds/{look}_{suffix}.png"
        if image not in manifest:
            continue  # a night sky has no clouds
        width, rows = manifest[image]["size"]
        tile_w = width / 100.0 * scale[0]
        height = rows / 100.0 * scale[1]
        if suffix in ("clouds", "distant"):
            # Where the rows stood in the picture behind the camera: clouds from the top down,
            # the distant ridge standing on the bottom.
            top_row = 0 if suffix == "clouds" else PICTURE_ROWS - rows
            want_y = y_ref + (PICTURE_ROWS / 2 - top_row - rows / 2) / 100.0 * scale[1]
        else:
            # With the camera at y_ref, the layer's bottom edge is 3 m under the ground there.
            want_y = y_ref - START_Y - 3.0 + height / 2
        base_y = want_y - gain * (y_ref - CAM0[1])
        base_x = x_min * (1 - gain) + gain * CAM0[0] - VIEW_HALF_WIDTH
        span = (x_max - x_min) * (1 - gain) + 2 * VIEW_HALF_WIDTH + tile_w
        drifts = suffix == "clouds"
        tiles = int(math.ceil(span / tile_w)) + 1 + (1 if drifts else 0)
        row = [place(f"Tile{i}", tile_path(look, suffix), (i * tile_w, 0)) for i in range(tiles)]
        if drifts:
            row = [obj("Wind", (0, 0), [{"type": "Drift", "speed": WIND, "period": r(tile_w)}], children=row)]
        out.append(obj("Parallax" + suffix.capitalize(), (base_x + tile_w / 2, base_y),
                       [follow_camera(gain)], children=row))
        TILES[tile_path(look, suffix)] = tile(look, suffix, bg_index, order, scale)
    return out


def snowfall():
    """Snow that moves with the camera: flakes in front of the ground and the vehicle, and
    smaller, slower ones among the background hills. Neither reaches the interface, which is
    drawn over the world."""
    follow = follow_camera(1.0)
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


# Levels made in the game's editor are at most this long; their scenery is laid out for a level
# over the first stretch of this length with its ground at 0 and moved to where each one is.
EDITOR_LEVEL_LENGTH = 4000.0


def theme_scenery(theme, manifest):
    """The scenery of a level in `theme` that the game's level builder places: the background
    layers for a level from x 0 to EDITOR_LEVEL_LENGTH with its ground at 0, and the weather."""
    layers = parallax_objects(themes.look(theme), manifest, (0.0, EDITOR_LEVEL_LENGTH), START_Y)
    if themes.theme(theme)["snow"]:
        layers += snowfall()
    return obj("Scenery", children=layers)


def finish_object(name, x, y):
    return {"name": name, "prefab": "prefabs/pickups/finish.json", "position": [r(x), r(y)]}


def checkpoint_objects(track, x_marker, x_flag, k="", at=""):
    """The marker zone and the flag it reveals; `at` is the flag's parent's path from the
    prefab's root."""
    y_flag = track.driven_height(x_flag)
    return [
        {"name": f"Checkpoint{k}", "prefab": "prefabs/pickups/markerflag.json",
         "position": [r(x_flag), r(y_flag)]},
        {"name": f"Marker{k}", "prefab": "prefabs/pickups/marker.json",
         "position": [r(x_marker), r(track.driven_height(x_marker) + 1.5)],
         "override": {"Target1": {"nextp": f"{at}Checkpoint{k}"}}},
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
    stretches = scenery_stretches(track, x_range)
    for k, (a, b, theme) in enumerate(stretches):
        ys = sorted(track.driven_height(x) for x in range(int(a), int(b), 5))
        scenery = parallax_objects(themes.look(theme), manifest, (a, b), ys[len(ys) // 2] + START_Y)
        if themes.theme(theme)["snow"]:
            scenery += snowfall()
        if len(stretches) == 1:
            files[f"{folder}/scenery.json"] = content_prefab(scenery_children + scenery)
            shell.append(obj("Scenery", components=[{"type": "LevelContent", "content": f"{folder}/scenery.json"}]))
            break
        # Several themes: each stretch's scenery is built as the vehicle comes near it and shown
        # while the camera is in it; they give way to each other in the middle of a tunnel.
        show_from = -math.inf if k == 0 else a
        show_to = math.inf if k == len(stretches) - 1 else b
        weather = [t0 - VIEW_HALF_WIDTH for t0, _ in track.tunnels if t0 > a][:1] or [b]
        for o in scenery:
            if o["name"] in ("Snowfall", "DistantSnow"):
                o["components"].append({"type": "WeatherWithin", "from": r(max(show_from, -PART_BEYOND)),
                                        "to": r(weather[0])})
        stretch = obj("Stretch", components=[{"type": "ShownWithin", "from": r(max(show_from, -PART_BEYOND)),
                                              "to": r(min(show_to, track.end_x + PART_BEYOND))}],
                      children=scenery)
        files[f"{folder}/scenery{k}.json"] = content_prefab((scenery_children if k == 0 else []) + [stretch])
        shell.append(obj(f"Scenery{k}", components=[{
            "type": "LevelContent", "content": f"{folder}/scenery{k}.json", "from": r(a), "to": r(b),
            "reach": SCENERY_REACH}]))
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


def level(index, table, manifest, catalog):
    """Level `index` of mode 0: its object in the level scene (start, finish, route, the parts
    that build its content) and its content prefabs by file."""
    name = f"Level{index}"
    path = f"Levels/{name}"
    track = Track(name, table, prefix="SetPieces/", catalog=catalog)
    track.build(table["track"])
    (sx, sy), = track.start_points.values()
    fx, = track.finishes.values()
    fy = track.driven_height(fx)
    scenery = [place("FinishArch", FINISH_ARCH, (fx + 1.0, fy)),
               *checkpoint_objects(track, sx + 0.55 * (fx - sx), sx + 0.55 * (fx - sx) + 40)]
    parts, files = built_parts(track, f"levels/level{index}", path, scenery, manifest, (sx, fx + 10))
    shell = {"name": name, "active": False, "components": [
        STILL, {"type": "LevelRoute", "start": f"{path}/Start", "finish": f"{path}/Finish"}],
        "children": [obj("Start", (sx, sy)), finish_object("Finish", fx, fy)] + parts}
    return shell, files, track


def check_sections(track, table):
    """The sections of the course follow one another, each starting after the one before it
    finishes and longer than it, and the run holds them all: a run relies on the switch before each section's start
    to pass that section's finish."""
    order = sorted(k for k in track.start_points if k != table["longest"])
    length = lambda k: track.finishes[k] - track.start_points[k][0]
    for before, after in zip(order, order[1:]):
        if track.start_points[after][0] <= track.finishes[before]:
            raise ValueError(f"course: section {after} starts at {track.start_points[after][0]:.0f} m, "
                             f"before section {before} finishes at {track.finishes[before]:.0f} m")
        if length(after) <= length(before):
            raise ValueError(f"course: section {after} ({length(after):.0f} m) is no longer than "
                             f"section {before} ({length(before):.0f} m) before it")
    run = table["longest"]
    if not (track.start_points[run][0] < track.start_points[order[0]][0] and
            track.finishes[run] >= track.finishes[order[-1]]):
        raise ValueError(f"course: the run {run} does not hold every section")


def course(table, manifest, catalog):
    """The course of modes 1 and 2: one ground with a start and a finish for each section and
    for the run over all of them.

    A run passes the finishes of the sections it crosses; each of those is switched off by a
    hidden switch just before its section's start, which only runs from further back go over.
    The sky is the one of the stretch of the course the camera is in."""
    track = Track("Course", table, prefix="SetPieces/", catalog=catalog)
    track.build(table["track"])
    check_sections(track, table)
    x0 = min(x for x, _ in track.start_points.values())
    x1 = max(track.finishes.values())
    for label, (sx, _) in track.start_points.items():
        if label != table["longest"]:
            x = sx + 0.55 * (track.finishes[label] - sx)
            track.add_set_piece(x, checkpoint_objects(track, x, x + 40, label, track.path("")))
    children, files = built_parts(track, "levels/course", "Course", [], manifest, (x0, x1 + 10))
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
    sky = {"type": "SkyByPlace", "sky": "Main Camera/Background",
           "from": [r(max(x, -PART_BEYOND)) for x, _ in track.regions],
           "pictures": [f"sprites/backgrounds/{themes.look(theme)}_sky.png" for _, theme in track.regions]}
    shell = {"name": "Course", "components": [STILL, sky], "children": children}
    return shell, files, track
