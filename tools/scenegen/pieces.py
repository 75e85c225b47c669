"""The set pieces of the levels, each kind and size written once as a prefab under
data/prefabs/setpieces/<kind>/ and placed both by the shipped levels and by the game's own level
builder (the levels players make in the editor), with the catalogue that builder reads:
data/prefabs/setpieces/pieces.json.

A piece of a given size is built once on a road of its own, from where it starts: the ground it
lays (from (0, 0) on), where the driven line leaves that ground over a ravine, the coins it comes
with and its objects. An object's colours that follow the level's theme (a loop's track, a
bridge's posts, a gate's frame) are what differs between the builds in each theme; the prefab
holds them in the first theme, and the catalogue holds, per theme, the placement overrides that
give the others."""
import copy
import math

import themes
from parts import r
from track import (COIN_LIFT, MOVING_REACH, MOVING_SWITCH, PART_LENGTH, START_Y, Track, arch,
                   simplify, switch_plate)

FOLDER = "prefabs/setpieces"
CATALOG = f"{FOLDER}/pieces.json"
FINISH_ARCH = f"{FOLDER}/arch/arch_finish.json"
FORMAT_VERSION = 1

# The sizes the editor offers of each kind, smallest first; a size a table uses is added.
SIZES = {
    "loop": [(4.5,), (5.0,)],
    "bridge": [(10,), (12,), (14,), (16,), (18,)],
    "drawbridge": [(10,), (11,), (12,)],
    "rollers": [(9,), (10,), (11,), (12,)],
    "gate": [(8,)],
    "tnt": [(3,), (4,)],
    "crates": [(8,), (10,), (12,)],
    "saws": [(20, 2), (20, 3)],
    "arch": [()],
    "jump": [(5, 1.2, 0.8), (7, 1.6, 1.2), (9, 2.0, 1.8), (9, 3.2, 2.6), (11, 2.4, 2.2),
             (13, 2.8, 2.6)],
}
# What the editor calls each kind, and the stem of its objects' names in a level.
NAMES = {"loop": ("Loop", "Loop"), "bridge": ("Plank bridge", "Bridge"),
         "drawbridge": ("Drawbridge", "Drawbridge"), "rollers": ("Rollers", "Rollers"),
         "gate": ("Gate", "Gate"), "tnt": ("Explosive wall", "Tnt"),
         "crates": ("Crate pit", "Crates"), "saws": ("Saws", "Saws"), "arch": ("Arch", "Arch"),
         "jump": ("Jump", "Jump")}
# A level's two ends (start pad, finish line with its run-out and bank) are pieces too.
START_PAD = 14.0
START_AT = 5.0  # the vehicle is dropped this far along the pad
# The bank behind the start, from where the start pad begins.
BEHIND_START = [(-30.0, 14.0), (-24.0, 0.6), (-12.0, 0.0)]
CHECKPOINT_AT = 0.55  # of the way from the start to the finish
CHECKPOINT_FLAG = 40.0  # metres on from the checkpoint's marker to its flag
MARKER_LIFT = 1.5


def size_label(args):
    return "_".join(f"{a:g}" for a in args)


def prefab_path(kind, args, suffix):
    name = kind + ("_" + size_label(args) if args else "") + ("_" + suffix.lower() if suffix else "")
    return f"{FOLDER}/{kind}/{name}.json"


def themed_fields(builds):
    """(object path, component type, field) of every value that differs between the builds of
    one object in different themes."""
    out = set()

    def walk(objects, path):
        first = objects[0]
        for o in objects[1:]:
            if {k: v for k, v in o.items() if k not in ("components", "children")} != \
                    {k: v for k, v in first.items() if k not in ("components", "children")}:
                raise ValueError(f"set piece object '{path}' differs between themes beyond its colours")
        components = [o.get("components", []) for o in objects]
        for i, c in enumerate(components[0]):
            for other in components[1:]:
                for field in c:
                    if other[i][field] != c[field]:
                        out.add((path, c["type"], field))
        for i, child in enumerate(first.get("children", [])):
            walk([o["children"][i] for o in objects], f"{path}/{child['name']}" if path else child["name"])

    walk(builds, "")
    return out


def field_of(o, path, type_name, field):
    for name in path.split("/") if path else []:
        o = next(c for c in o["children"] if c["name"] == name)
    return next(c for c in o["components"] if c["type"] == type_name)[field]


def overrides_of(o, fields):
    """The placement overrides that give `o`'s values of `fields`."""
    out = {}
    for path, type_name, field in sorted(fields):
        key = f"{path}:{type_name}" if path else type_name
        out.setdefault(key, {})[field] = field_of(o, path, type_name, field)
    return out


def with_overrides(content, overrides):
    o = copy.deepcopy(content)
    for key, fields in overrides.items():
        path, _, type_name = key.rpartition(":")
        target = o
        for name in path.split("/") if path else []:
            target = next(c for c in target["children"] if c["name"] == name)
        next(c for c in target["components"] if c["type"] == type_name).update(fields)
    return o


def content_of(o, root_name):
    """An object of a level as the description of a prefab: what the placement says (its name,
    place, whether it starts on) left out."""
    content = {k: v for k, v in o.items() if k not in ("name", "position", "active")}
    return {"name": root_name, **content}


class Catalog:
    """Every piece and size built so far, with the prefab files they need."""

    def __init__(self):
        self.variants = {}  # (kind, args): the catalogue entry
        self.files = {}  # prefab path under data/: content

    def variant(self, kind, args):
        key = (kind, tuple(args))
        if key not in self.variants:
            self.variants[key] = self._build(kind, tuple(args))
        return self.variants[key]

    def has(self, kind):
        return kind in SIZES

    def _build(self, kind, args):
        builds = {}
        for theme in themes.THEMES:
            track = Track(kind, {"theme": theme})
            lead = len(track.points) - 1
            getattr(track, "piece_" + kind)(*args)
            builds[theme] = (track, lead)
        track, lead = builds[next(iter(themes.THEMES))]
        stem = NAMES[kind][1]
        objects = []
        pieces = [p for p in track.set_pieces if p.get("prefab") != MOVING_SWITCH]
        for k, o in enumerate(pieces):
            # A name is the stem, the piece's count (0 on a road of its own), then the suffix.
            suffix = o["name"][len(stem) + 1:]
            fields = themed_fields([[p for p in t.set_pieces if p.get("prefab") != MOVING_SWITCH][k]
                                    for t, _ in builds.values()])
            path = prefab_path(kind, args, suffix)
            self.files[path] = content_of(o, stem + suffix)
            entry = {"prefab": path, "suffix": suffix, "position": o["position"]}
            if o.get("active") is False:
                entry["active"] = False
            if o["name"] in track.moving:
                entry["moving"] = [r(x) for x in track.moving[o["name"]]]
            if fields:
                entry["themes"] = {theme: overrides_of([p for p in t.set_pieces
                                                        if p.get("prefab") != MOVING_SWITCH][k], fields)
                                   for theme, (t, _) in builds.items()}
            objects.append(entry)
        ground = simplify(track.points[lead:])
        return {"kind": kind, "size": list(args), "label": size_label(args),
                "length": r(track.x), "rise": r(track.y),
                "ground": [[r(x), r(y)] for x, y in ground],
                "gaps": [[r(v) for v in gap] for gap in track.gaps],
                "coins": [[r(x), r(y), value] for x, y, value in track.coins],
                "objects": objects}

    def place(self, kind, args, objects, theme):
        """The placements that a level built in `theme` holds for `objects`, a piece's set piece
        objects as its builder made them in place: the catalogue's prefabs, checked to build
        just those objects with the theme's colours. The hidden switches of a moving piece stay
        as they are."""
        specs = iter(self.variant(kind, args)["objects"])
        out = []
        for o in objects:
            if o.get("prefab") == MOVING_SWITCH:
                out.append(o)
                continue
            spec = next(specs)
            overrides = spec.get("themes", {}).get(theme, {})
            built = with_overrides(self.files[spec["prefab"]], overrides)
            if built != content_of(o, built["name"]):
                raise ValueError(f"{o['name']}: the {kind} {size_label(args)} built in place differs "
                                 f"from its prefab {spec['prefab']}")
            placed = {"name": o["name"], "prefab": spec["prefab"], "position": o["position"]}
            if o.get("active") is False:
                placed["active"] = False
            if overrides:
                placed["override"] = overrides
            out.append(placed)
        return out

    def document(self, theme_entries, level):
        """The catalogue the game's level builder reads; `level` holds how a level's content is
        laid out in parts and scenery."""
        for kind, sizes in SIZES.items():
            for args in sizes:
                self.variant(kind, args)
        self.files[MOVING_SWITCH] = moving_switch()
        self.files[FINISH_ARCH] = content_of(arch("FinishArch", (0, 0), reverse=True), "FinishArch")
        kinds = []
        for kind in SIZES:
            sizes = sorted((v for (k, _), v in self.variants.items() if k == kind),
                           key=lambda v: v["size"])
            kinds.append({"kind": kind, "name": NAMES[kind][0], "stem": NAMES[kind][1],
                          "sizes": sizes})
        return {
            "version": FORMAT_VERSION,
            "themes": theme_entries,
            "pieces": kinds,
            "start": {"ground": [[r(x), r(y)] for x, y in BEHIND_START] + [[0.0, 0.0], [START_PAD, 0.0]],
                      "length": START_PAD, "startAt": START_AT, "lift": START_Y},
            "finish": finish_piece(),
            "movingSwitch": {"prefab": MOVING_SWITCH, "reach": MOVING_REACH},
            "checkpoint": {"at": CHECKPOINT_AT, "flagAfter": CHECKPOINT_FLAG, "markerLift": MARKER_LIFT,
                           "marker": "prefabs/pickups/marker.json", "flag": "prefabs/pickups/markerflag.json"},
            "pickups": {"coin25": "prefabs/pickups/coin25.json", "coin50": "prefabs/pickups/coin50.json",
                        "fuel": "prefabs/pickups/fuelcan.json", "coinLift": COIN_LIFT},
            "parts": {"length": PART_LENGTH, **level},
        }


def finish_piece():
    """The finish line, the run-out behind it and the bank that closes the level, from where the
    last stretch of flat before the line begins."""
    track = Track("finish", {"theme": next(iter(themes.THEMES))})
    lead = len(track.points) - 1
    track.piece_finish()
    fx = track.finishes[""]
    return {"ground": [[r(x), r(y)] for x, y in simplify(track.points[lead:])],
            "length": r(track.points[-1][0]), "finishAt": r(fx),
            "finish": "prefabs/pickups/finish.json",
            "arch": {"prefab": FINISH_ARCH, "position": [r(fx + 1.0), 0.0]},
            "end": {"prefab": "prefabs/pickups/theend.json",
                    "position": [r(track.end_x + 2), r(track.driven_height(track.end_x) + 2)]}}


def moving_switch():
    """A hidden plate whose target and direction its placement sets."""
    plate = switch_plate("MovingSwitch", None, [], visible=False)
    plate["components"].append({"type": "ActivateDeactivateObject"})
    return plate
