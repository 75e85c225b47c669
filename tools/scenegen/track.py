"""Builds the world of one level from its table: the ground line piece by piece, the set pieces
on it, the coins and fuel cans above it, its start and finish.

A table lists pieces in driving order, each a tuple: the piece's name, its numbers, and
optionally a dict of extras, e.g. ("hills", 120, 2.5, 30, {"coins": 25}). The pieces:

  ("start",)                       the flat start pad (every table begins with it)
  ("flat", length)
  ("hills", length, height, wavelength)      rolling hills; a negative height makes dips
  ("climb", length, rise)          a smooth climb (a negative rise is a descent)
  ("bumps", length, height)        short bumps one after another
  ("ramp", length, rise)           a long climb of one steady slope, rounded off at both ends
  ("jump", gap, lip, drop)         a kicker `lip` metres high, a ravine `gap` wide and a landing
                                   `drop` metres below the lip
  ("bridge", gap)                  a ravine spanned by a hanging plank bridge ("chain")
  ("drawbridge", gap)              a ravine whose bridge swings up when a wheel passes a switch
  ("rollers", gap)                 a ravine spanned by powered rollers
  ("gate", length)                 a gate across the road that drops when a wheel passes a switch
  ("tnt", rows)                    a crate wall across the road that an explosive blows apart as
                                   it comes into view
  ("crates", count)                a pile of crates to push through
  ("loop", radius)                 a loop; its way in and way out swap when anything reaches the top
  ("saws", length, count)          spinning saw blades over a ridge: too fast and you meet them
  ("arch",)                        an arch over the road that sways when the rider passes
  ("tunnel", theme)                a tunnel through a hill, out of which the road goes on in
                                   another theme: its ground, set pieces, sky, layers and weather
  ("finish",)                      the finish line and the run-out behind it (tables end with it);
                                   a course's finishes carry the labels of its starts, and one
                                   line may finish several of them

Extras: {"coins": 25 or 50} puts a row of coins along the piece, {"fuel": True} a fuel can at its
end, {"fuel": "middle"} one halfway along.
"""
import math

import themes
from parts import (LOOP_THICK, PLANK, ROLLER_RADIUS, box_points, place, r, shape)

STEP = 0.25  # metres between samples of curved ground
# Largest gap between the ground line and the curve it follows. Samples closer to the line than
# this are dropped: every edge of the ground line is one more pair for each wheel to test.
GROUND_TOLERANCE = 0.05
START_Y = 1.9  # start point height above the pad
PIT_DEPTH = 9.0  # how far a ravine drops below its lips
CRATE = 0.75  # crate side, metres (data/prefabs/pickups/crate.json)
COIN_LIFT = 1.4  # coin centres above the driven line
COIN_ROW = 6.0  # metres of coins in one row
PART_LENGTH = 250.0  # metres of a level built at a time, as the vehicle comes near
MOVING_REACH = 20.0  # metres before and after a moving set piece where it is switched on and off
# The hidden plate a wheel passes to switch a moving piece on or off; where it is placed says
# what it switches and which way.
MOVING_SWITCH = "prefabs/setpieces/moving_switch.json"
BRIDGE_SLACK = 0.12  # how much longer a hanging bridge is than its ravine is wide
# Flat ground after a finish line: the vehicle brakes to a stop within a third of it.
FINISH_RUNOUT = 36.0
RUNOUT_BEFORE_NEXT = 12.0  # of a course's finish, before the next stretch's start pad
LOOP_SEGMENTS = 48  # solid pieces round a loop: a ride without bumps
LOOP_ARC_POINTS = 24  # drawn points along each quarter of a loop: no facet shows
# How far into the picture from its right edge a set piece is when it does its thing.
IN_VIEW = 0.2
# Saw blade centres above the road under them: clear of the tallest roof for a vehicle that keeps
# its wheels on the road.
SAW_HEIGHT = 4.45
SAW_PITCH = 2.6  # metres between blades
DRAWBRIDGE_RAISED = 72.0  # degrees each leaf stands up before it is lowered
# A tunnel is longer than the widest view, so at its middle the picture shows nothing but it.
TUNNEL_LENGTH = 56.0
TUNNEL_HEIGHT = 48.0  # of its dark inside, from just under the road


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


def sag_points(width, n, length=PLANK):
    """The ends of n planks of `length` hanging in a parabola between (0, 0) and (width, 0)."""
    def points(depth):
        out = [(0.0, 0.0)]
        for _ in range(n):
            # March along the curve until one plank length from the last end.
            x, y = out[-1]
            lo, hi = x, width * 1.5
            for _ in range(40):
                mid = (lo + hi) / 2
                my = -depth * (1 - (2 * mid / width - 1) ** 2)
                if math.hypot(mid - x, my - y) < length:
                    lo = mid
                else:
                    hi = mid
            out.append((lo, -depth * (1 - (2 * lo / width - 1) ** 2)))
        return out
    lo, hi = 0.0, width
    for _ in range(40):
        depth = (lo + hi) / 2
        if points(depth)[-1][0] > width:
            lo = depth
        else:
            hi = depth
    ends = points((lo + hi) / 2)
    ends[-1] = (width, 0.0)
    return ends


def height_at(line, x):
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0) if x1 > x0 else max(y0, y1)
    return line[-1][1] if x > line[-1][0] else line[0][1]


def obj(name, position=None, components=None, children=None, tag=None, active=None, rotation=None,
        scale=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if active is False:
        o["active"] = False
    if position is not None:
        o["position"] = [r(position[0]), r(position[1])]
    if rotation:
        o["rotation"] = r(rotation)
    if scale is not None:
        o["scale"] = [r(scale[0]), r(scale[1])]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def darker(hex_color, f=0.6):
    v = hex_color.lstrip("#")
    rgb = [int(v[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{int(c * f):02x}" for c in rgb)


def switch_plate(name, position, targets, visible=True):
    """A plate on the road; the first wheel over it switches each (path, on) of `targets`."""
    look = [shape(box_points(1.2, 0.14, 0, 0.07), "#ffce3a", 3, "#23233a", 0.04)] if visible else []
    return obj(name, position, look + [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 4.0], "offset": [0, 1.9]},
    ] + [{"type": "ActivateDeactivateObject", "obj": path, "activate": on} for path, on in targets])


def view_switch(name, position, targets, margin=IN_VIEW):
    """The switch of a set piece at `position`, tripped when that comes into the picture ahead of
    the vehicle: each (path, on) of `targets` is switched then."""
    return obj(name, position, [{"type": "SwitchInView", "obj": path, "activate": on, "margin": margin}
                                for path, on in targets])


class Track:
    """The level being built: the ground line so far, the set pieces and the pickups."""

    def __init__(self, name, table, prefix="", catalog=None):
        self.name = name
        # Where the set pieces' prefabs come from (pieces.Catalog); without one, a piece's objects
        # are written out in full (as the catalogue builds each piece).
        self.catalog = catalog
        self.look = themes.theme(table["theme"])
        self.picture = themes.look(table["theme"])
        # Where each theme takes over, by world x (the middle of the tunnel that leads into it).
        self.regions = [(-math.inf, table["theme"])]
        self.tunnels = []  # (x0, x1)
        self.line = None  # the simplified ground line, once the table is built
        self.last_finish = table.get("longest", "")
        self.prefix = prefix  # path of the set pieces' parent from the prefab root
        self.x, self.y = 0.0, 0.0
        self.points = [(-30.0, 14.0), (-24.0, 0.6), (-12.0, 0.0), (0.0, 0.0)]
        self.set_pieces = []
        self.moving = {}  # name of a set piece switched on only near a vehicle: (from x, to x)
        self.piece_of = []  # the index in spans of the piece each set piece belongs to
        self.coins = []  # (x, y, value)
        self.fuel = []  # (x, y)
        self.gaps = []  # (x0, y0, x1, y1): where the driven line leaves the ground
        self.counts = {}
        self.spans = []  # (kind, x0, x1) of every piece, for the overview and the summary
        # (kind, args, x0, x1, the index of its first coin, of the table's first coin for it, and
        # past the last) of every piece in order, for the level's editable document
        # (startinglevels.py)
        self.placed = []
        self.start_points = {}  # label: (x, y)
        self.finishes = {}  # label: x
        self.end_x = None

    # --- the ground line ---------------------------------------------------------------------

    def curve(self, length, f):
        """Appends ground following y = self.y + f(t) for t from 0 to 1 over `length` metres."""
        n = max(1, int(round(length / STEP)))
        x0, y0 = self.x, self.y
        for k in range(1, n + 1):
            t = k / n
            self.points.append((x0 + length * t, y0 + f(t)))
        self.x, self.y = x0 + length, y0 + f(1.0)

    def line_to(self, x, y):
        self.points.append((x, y))
        self.x, self.y = x, y

    def ravine(self, gap, far_y=None):
        """A ravine from here to `gap` metres on; the far lip is at `far_y` (default: this height).
        Returns the lips."""
        far_y = self.y if far_y is None else far_y
        x0, y0 = self.x, self.y
        bottom = min(y0, far_y) - PIT_DEPTH
        self.line_to(x0 + 0.6, bottom + 1.0)
        self.line_to(x0 + 1.2, bottom)
        self.line_to(x0 + gap - 1.2, bottom)
        self.line_to(x0 + gap - 0.6, bottom + 1.0)
        self.line_to(x0 + gap, far_y)
        self.gaps.append((x0, y0, x0 + gap, far_y))
        return (x0, y0), (x0 + gap, far_y)

    # --- where things go ---------------------------------------------------------------------

    def driven_height(self, x):
        """The height a wheel runs at: the ground, or the straight line across a ravine."""
        for x0, y0, x1, y1 in self.gaps:
            if x0 <= x <= x1:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return height_at(self.points, x)

    def path(self, name):
        return f"{self.prefix}{name}"

    def next_name(self, kind):
        k = self.counts.get(kind, 0)
        self.counts[kind] = k + 1
        return f"{kind}{k}"

    def add_coins(self, x0, x1, value, arc=0.8):
        n = max(2, int((x1 - x0) / 1.7))
        for i in range(n):
            x = x0 + (x1 - x0) * i / (n - 1)
            lift = COIN_LIFT + arc * math.sin(math.pi * i / (n - 1))
            self.coins.append((x, self.driven_height(x) + lift, value))

    def add_fuel(self, x):
        self.fuel.append((x, self.driven_height(x) + 1.1))

    def add_moving(self, name, position, children, x0, x1):
        """A set piece that keeps moving (rollers, saw blades): the physics would move it all the
        time, so it is switched on only while a vehicle is near, by a switch the wheels pass on
        the way in and one on the way out, both out of sight of the vehicle."""
        self.set_pieces.append(obj(name, position, children=children, active=False))
        self.moving[name] = (x0, x1)
        path = self.path(name)
        for switch, x, on in ((name + "On", self.on_ground(x0 - MOVING_REACH, -1), True),
                              (name + "Off", self.on_ground(x1 + MOVING_REACH, +1), False)):
            self.set_pieces.append({"name": switch, "prefab": MOVING_SWITCH,
                                    "position": [r(x), r(height_at(self.points, x))],
                                    "override": {"ActivateDeactivateObject": {"obj": path, "activate": on}}})

    def on_ground(self, x, away):
        """x, or the nearest place on solid ground before it (away -1) or after it (+1) when it
        lies over a ravine, where a wheel could not reach a switch."""
        for x0, _, x1, _ in self.gaps:
            if x0 - 1 <= x <= x1 + 1:
                return x0 - 2 if away < 0 else x1 + 2
        return x

    # --- the pieces --------------------------------------------------------------------------

    def build(self, pieces):
        for piece in pieces:
            extras = piece[-1] if isinstance(piece[-1], dict) else {}
            args = piece[1:-1] if extras else piece[1:]
            kind = piece[0]
            handler = getattr(self, "piece_" + kind, None)
            if handler is None:
                raise ValueError(f"{self.name}: unknown piece '{kind}'")
            x0 = self.x
            first = len(self.set_pieces)
            own_coins = len(self.coins)
            coin_span = handler(*args)
            x1 = self.x
            table_coins = len(self.coins)
            if self.catalog and self.catalog.has(kind):
                self.set_pieces[first:] = self.catalog.place(kind, args, self.set_pieces[first:],
                                                             self.regions[-1][1])
            self.piece_of += [len(self.spans)] * (len(self.set_pieces) - first)
            self.spans.append((kind, x0, x1))
            if "coins" in extras:
                a, b = coin_span or (x0 + 2, x1 - 2)
                # A row of coins at most COIN_ROW long, in the middle of where they may go.
                middle, half = (a + b) / 2, min(b - a, COIN_ROW) / 2
                self.add_coins(middle - half, middle + half, extras["coins"])
            if extras.get("fuel") == "middle":
                self.add_fuel((x0 + x1) / 2)
            elif extras.get("fuel"):
                self.add_fuel(x1 - 3)
            self.placed.append((kind, args, x0, x1, own_coins, table_coins, len(self.coins)))
        if self.end_x is None:
            raise ValueError(f"{self.name}: the table ends without its last finish")
        if set(self.start_points) != set(self.finishes):
            raise ValueError(f"{self.name}: starts {sorted(self.start_points)} and finishes "
                             f"{sorted(self.finishes)} do not pair up")

    def piece_start(self, label="", length=14.0):
        # The vehicle is dropped 5 m in, clear of a pass switch before the pad.
        if label in self.start_points:
            raise ValueError(f"{self.name}: a second start '{label}'")
        self.start_points[label] = (self.x + 5.0, self.y + START_Y)
        self.curve(length, lambda t: 0.0)
        return None

    def piece_flat(self, length):
        self.curve(length, lambda t: 0.0)

    def piece_hills(self, length, height, wave):
        n = max(1, int(round(length / wave)))
        self.curve(n * wave, lambda t: height * math.sin(math.pi * t * n) ** 2)

    def piece_climb(self, length, rise):
        self.curve(length, lambda t: rise * (1 - math.cos(math.pi * t)) / 2)

    def piece_ramp(self, length, rise):
        # Eased in and out over a fifth of its length at each end: the slope between is
        # rise / (0.8 length).
        ease = 0.2
        slope = rise / (length * (1 - ease))

        def height(t):
            x = t * length
            a = ease * length
            if x < a:
                return slope * x * x / (2 * a)
            if x > length - a:
                return rise - slope * (length - x) ** 2 / (2 * a)
            return slope * (x - a / 2)
        self.curve(length, height)

    def piece_bumps(self, length, height):
        self.piece_hills(length, height, 3.3)

    def piece_jump(self, gap, lip, drop):
        # The kicker: flat at first, steepest at the lip.
        self.curve(10.0, lambda t: lip * t * t)
        self.ravine(gap, self.y - drop)
        # Landing: a slope that keeps falling, then levels out.
        self.curve(14.0, lambda t: -1.5 * math.sin(math.pi * t / 2))
        return (self.x - 14.0 - gap - 6.0, self.x - 14.0)

    def piece_bridge(self, gap):
        # The planks are a little longer than the ravine is wide, so the bridge hangs in a
        # shallow sag and comes to rest instead of straining between its banks.
        n = max(3, int(round(gap / PLANK)))
        width = n * PLANK - BRIDGE_SLACK
        (x0, y0), _ = self.ravine(width)
        name = self.next_name("Bridge")
        ends = sag_points(width, n)
        planks = []
        for i in range(n):
            (ax, ay), (bx, by) = ends[i], ends[i + 1]
            part = "prefabs/setpieces/plank_last.json" if i == n - 1 else "prefabs/setpieces/plank.json"
            hinge = {"HingeJoint2D": {"connectedBody": f"Plank{i - 1}"}} if i > 0 else None
            angle = math.degrees(math.atan2(by - ay, bx - ax))
            # The planks' top faces run along the sag.
            planks.append(place(f"Plank{i}", part, ((ax + bx) / 2, (ay + by) / 2 - 0.12), rotation=angle,
                                override=hinge))
        wood = self.look["wood"]
        posts = [obj(f"Post{k}", (px, 0), [shape(box_points(0.25, 1.6, 0, 0.3), darker(wood, 0.8), 1,
                                                 darker(wood, 0.5), 0.04)])
                 for k, px in enumerate((-0.2, width + 0.2))]
        self.set_pieces.append(obj(name, (x0, y0), children=planks + posts))
        return None

    def piece_drawbridge(self, gap):
        # Two leaves stand raised over the ravine, one on each bank, and swing down to meet in
        # the middle as the bridge comes into view.
        approach = 26.0
        self.curve(approach, lambda t: 0.0)
        (x0, y0), _ = self.ravine(gap)
        name = self.next_name("Drawbridge")
        wood, steel = self.look["wood"], self.look["steel"]
        leaf = gap / 2 + 0.3
        children, targets = [], []
        for side, hinge_x, label in ((+1, 0.0, "Near"), (-1, gap, "Far")):
            reach = side * (leaf / 2 - 0.3)
            deck = box_points(leaf, 0.36, reach, -0.18)
            look = shape(deck, wood, 2, darker(wood), 0.06)
            raised = obj(f"{label}Raised", (hinge_x, 0), [look], rotation=side * DRAWBRIDGE_RAISED)
            lowering = obj(f"{label}Lowering", (hinge_x, 0), [
                {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                {"type": "BoxCollider2D", "size": [r(leaf), 0.36], "offset": [r(reach), -0.18], "friction": 1.0},
                {"type": "Animator", "controller": f"prefabs/setpieces/drawbridge_{label.lower()}.json",
                 "animatePhysics": True},
                look], tag="ground", active=False)
            tower = obj(f"{label}Tower", (hinge_x - side * 0.55, 0), [
                shape(box_points(0.7, 2.6, 0, 1.3), steel, 1, darker(steel), 0.05)],
                children=[obj("Cap", (0, 2.6), [shape(box_points(0.9, 0.25), darker(steel, 0.8), 1)])])
            children += [raised, lowering, tower]
            targets += [(f"{label}Raised", False), (f"{label}Lowering", True)]
        children.append(view_switch("Switch", (0, 0), targets, margin=0.18))
        self.set_pieces.append(obj(name, (x0, y0), children=children))
        return (x0 - approach + 8, x0 + gap + 4)

    def piece_rollers(self, gap):
        (x0, y0), _ = self.ravine(gap)
        name = self.next_name("Rollers")
        n = max(2, int(gap / (2 * ROLLER_RADIUS + 0.15)))
        pitch = gap / n
        rollers = [place(f"Roller{i}", "prefabs/setpieces/roller.json", ((i + 0.5) * pitch, -ROLLER_RADIUS))
                   for i in range(n)]
        self.add_moving(name, (x0, y0), rollers, x0, x0 + gap)
        return None

    def piece_gate(self, length):
        approach = 24.0
        self.curve(approach + length, lambda t: 0.0)
        gx = self.x - length / 2
        gy = height_at(self.points, gx)
        name = self.next_name("Gate")
        steel = self.look["steel"]
        bars = box_points(0.5, 4.2, 0, 2.1)
        # The bar is drawn behind the ground, so it sinks out of sight as it drops into the road.
        bands = lambda: [obj(f"Band{k}", (0, 0.7 + 1.2 * k), [shape(box_points(0.52, 0.36), "#fffdf6", -1)])
                         for k in range(3)]
        closed = obj("Closed", (0, 0), [{"type": "BoxCollider2D", "size": [0.5, 4.2], "offset": [0, 2.1]},
                                        shape(bars, "#e5483b", -2, "#23233a", 0.06)],
                     children=bands(), tag="ground")
        # Dropping, it still stops what comes too fast to wait for it.
        dropping = obj("Dropping", (0, 0), [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                                            {"type": "BoxCollider2D", "size": [0.5, 4.2], "offset": [0, 2.1]},
                                            {"type": "Animator",
                                             "controller": "prefabs/setpieces/gate_animation.json",
                                             "animatePhysics": True},
                                            shape(bars, "#e5483b", -2, "#23233a", 0.06)],
                       children=bands(), tag="ground", active=False)
        frame = obj("Frame", (0, 0), [shape([[-0.7, 0], [-0.45, 0], [-0.45, 4.6], [0.45, 4.6], [0.45, 0], [0.7, 0],
                                              [0.7, 4.9], [-0.7, 4.9]], steel, 5, darker(steel), 0.05)])
        switch = view_switch("Switch", (0, 0), [("Closed", False), ("Dropping", True)])
        self.set_pieces.append(obj(name, (gx, gy), children=[closed, dropping, frame, switch]))
        return (gx - approach + 6, gx - 3)

    def piece_tnt(self, rows):
        # A crate wall across the road; the explosive against it goes off as the wall comes into
        # view and bursts it into pieces that fly through the vehicle and are gone a moment on.
        approach = 26.0
        self.curve(approach, lambda t: 0.0)
        name = self.next_name("Tnt")
        wall_x = self.x
        self.curve(6.0, lambda t: 0.0)
        crates = [crate(f"Crate{2 * row + col}", ((col + 0.5) * (CRATE + 0.02), CRATE / 2 + row * (CRATE + 0.01)))
                  for row in range(rows) for col in range(2)]
        bomb = {"name": "Explosive", "prefab": "prefabs/pickups/tntcrate.json",
                "position": [r(-0.6 * CRATE), r(CRATE / 2)]}
        shatter = obj("Shatter", (0, 0), [{"type": "Shatter", "pieces": [c["name"] for c in crates]}],
                      active=False)
        switch = view_switch("Switch", (0, 0), [("Explosive/Blast", True), ("Explosive/Crate", False),
                                                ("Shatter", True)])
        self.set_pieces.append(obj(name, (wall_x, self.y), children=crates + [bomb, shatter, switch]))
        self.curve(10.0, lambda t: 0.0)
        return (wall_x - approach + 6, wall_x - 6)

    def piece_crates(self, count):
        # A pit full of loose crates to drive across, met on the level and left up a ramp gentle
        # enough for a wheel to climb with crates under it.
        self.curve(6.0, lambda t: 0.0)
        x0, y0 = self.x, self.y
        per_layer = max(2, (count + 1) // 2)
        floor = per_layer * (CRATE + 0.03)
        depth = 2 * CRATE
        self.line_to(x0 + depth, y0 - depth)
        self.line_to(x0 + depth + floor, y0 - depth)
        self.line_to(x0 + 3 * depth + floor, y0)
        name = self.next_name("Crates")
        crates = []
        placed = 0
        for layer in range(2):
            for i in range(per_layer):
                if placed == count:
                    break
                x = x0 + depth + (i + 0.5) * (CRATE + 0.03) + layer * 0.3
                y = y0 - depth + CRATE / 2 + layer * (CRATE + 0.02) + 0.02
                crates.append(crate(f"Crate{placed}", (x - x0, y - y0)))
                placed += 1
        self.set_pieces.append(obj(name, (x0, y0), children=crates))
        self.gaps.append((x0, y0, self.x, y0))
        self.curve(6.0, lambda t: 0.0)

    def piece_loop(self, radius):
        lead = 6.0
        self.curve(lead, lambda t: 0.0)
        xc, yb = self.x, self.y
        self.curve(radius + 6.0, lambda t: 0.0)
        name = self.next_name("Loop")
        n = LOOP_SEGMENTS
        step = 360.0 / n
        thick = LOOP_THICK
        seg_len = 2 * radius * math.tan(math.radians(step / 2)) * 1.04
        color = self.look["loop"]
        segments, way_in, way_out = [], [], []
        # Three arcs: the way in (solid until the switch), the top (always solid, so a vehicle is
        # held as it crosses from one side to the other) and the way out (pass-through until the
        # switch, so it does not block the way in).
        for i in range(n):
            mid = -90 + (i + 0.5) * step
            a = math.radians(mid)
            centre = ((radius + thick / 2) * math.cos(a), radius + (radius + thick / 2) * math.sin(a))
            seg = f"Seg{i}"
            if mid < 45:
                way_in.append(seg)
            elif mid > 135:
                way_out.append(seg)
            part = "prefabs/setpieces/loop_segment_open.json" if mid > 135 else "prefabs/setpieces/loop_segment.json"
            segments.append(place(seg, part, centre, rotation=mid + 90, scale=(seg_len, 1)))
        # The track is drawn as a few arcs in turn of colour, over the segments' faces.
        arcs, m = 4, LOOP_ARC_POINTS
        for k in range(arcs):
            a0, a1 = -90 + 360 * k / arcs, -90 + 360 * (k + 1) / arcs
            ring = [(radius, a0 + (a1 - a0) * j / m) for j in range(m + 1)]
            ring += [(radius + thick, a1 - (a1 - a0) * j / m) for j in range(m + 1)]
            pts = [[r(rr * math.cos(math.radians(a))), r(radius + rr * math.sin(math.radians(a)))]
                   for rr, a in ring]
            segments.append(obj(f"Arc{k}", (0, 0), [shape(pts, color if k % 2 == 0 else "#fffdf6", -1,
                                                          darker(color), 0.04)]))
        zone = obj("Top", (0, 2 * radius - 1.2), [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.6, 1.6]},
            {"type": "DisableLoopParts", "loopClooidersDisable": way_in, "loopClooidersEnable": way_out}])
        steel = self.look["steel"]
        legs = [obj(f"Leg{k}", (0, 0), [shape([[r(sx * 0.55 * radius), r(radius * 0.9)], [r(sx * 0.7 * radius), r(radius * 0.9)],
                                               [r(sx * (radius + 1.4)), 0], [r(sx * (radius + 0.8)), 0]],
                                              steel, -2, darker(steel), 0.05)])
                for k, sx in enumerate((-1, 1))]
        # The camera takes the whole loop in, from the run-up to the way out.
        frame = {"type": "CameraZone", "from": r(-lead - radius), "to": r(radius + 4), "blend": 14,
                 "aim": [0, r(radius - 0.5)], "size": r(radius + 3.2)}
        self.set_pieces.append(obj(name, (xc, yb), [frame], children=segments + [zone] + legs))
        # Coins round the inside of the loop.
        for k in range(7):
            a = math.radians(-30 + 40 * k)
            self.coins.append((xc + (radius - 1.2) * math.cos(a), yb + radius + (radius - 1.2) * math.sin(a), 50))
        return (xc - lead - 8, xc - 2)

    def piece_saws(self, length, count):
        # A sharp ridge, then saw blades on posts over the foot of its far side and the flat
        # beyond. Taken slowly, the vehicle rolls down under them; too fast, it flies off the
        # crest into them: the lower its roof, the faster it may go.
        rise = 3.0
        self.curve(length / 2, lambda t: rise * (1 - math.cos(math.pi * t)) / 2)
        self.curve(length / 2, lambda t: -rise * (1 - math.cos(math.pi * t)) / 2)
        self.curve(SAW_PITCH * count, lambda t: 0.0)
        name = self.next_name("Saws")
        blades = []
        steel = self.look["steel"]
        x_crest = self.x - SAW_PITCH * count - length / 2
        y_crest = self.y + rise
        for k in range(count):
            x = x_crest + length / 2 - 2.0 + k * SAW_PITCH
            ground = height_at(self.points, x)
            y = ground + SAW_HEIGHT
            blades.append(place(f"Blade{k}", "prefabs/setpieces/saw.json", (x - x_crest, y - self.y)))
            # The post stands behind the road.
            blades.append(obj(f"Post{k}", (x - x_crest, ground - 0.5 - self.y), [
                shape(box_points(0.22, y - ground + 0.5, 0, (y - ground + 0.5) / 2), steel, -3, darker(steel), 0.04)]))
        self.add_moving(name, (x_crest, self.y), blades, x_crest - length / 2, self.x)
        # The camera holds the crest and the blades beyond it in the picture, clear of the
        # interface along its top.
        self.set_pieces.append(obj(name + "View", (x_crest, y_crest), [
            {"type": "CameraZone", "from": r(-length / 2 - 4), "to": r(length / 2 + SAW_PITCH * count), "blend": 10,
             "aim": [6, -0.5], "size": 6.6, "holdsX": False}]))

    def piece_arch(self, reverse=False):
        self.curve(4.0, lambda t: 0.0)
        x = self.x - 2.0
        self.set_pieces.append(arch(self.next_name("Arch"), (x, self.y), reverse, inflatable=True))

    def piece_tunnel(self, theme, length=TUNNEL_LENGTH):
        # Inside, the tunnel's dark walls fill the whole picture: that is where the sky, the
        # background layers and the ground change to the theme beyond it.
        x0, y = self.x, self.y
        self.curve(length, lambda t: 0.0)
        x1 = self.x
        self.tunnels.append((x0, x1))
        self.regions.append(((x0 + x1) / 2, theme))
        rock = darker(self.look["bottom"], 0.8)
        self.look = themes.theme(theme)
        self.picture = themes.look(theme)
        name = self.next_name("Tunnel")
        beyond = darker(self.look["bottom"], 0.8)
        inside = "#24232b"
        hill = [[-16, 0], [-6, 7], [-1, 10], [length * 0.3, 12], [length * 0.7, 12], [length + 1, 10],
                [length + 6, 7], [length + 16, 0]]
        parts = [
            obj("HillNear", (0, 0), [shape([[x, yy] for x, yy in hill[:4]] + [[length * 0.5, 12], [length * 0.5, 0]],
                                           rock, -8, darker(rock), 0.1)]),
            obj("HillFar", (0, 0), [shape([[length * 0.5, 0], [length * 0.5, 12]] + [[x, yy] for x, yy in hill[4:]],
                                          beyond, -8, darker(beyond), 0.1)]),
            obj("Inside", (0, 0), [shape(box_points(length, TUNNEL_HEIGHT, length / 2, TUNNEL_HEIGHT / 2 - 1),
                                         inside, -7)]),
            # The floor hides the ground under the road, whose theme changes in the middle.
            obj("Floor", (0, 0), [shape(box_points(length, 14.0, length / 2, -6.95), "#2e2c34", 1)]),
            # A shade over the vehicle while it is inside.
            obj("Shade", (0, 0), [shape(box_points(length, 6.0, length / 2, 2.4), "#00000060", 19)]),
        ]
        for k in range(int(length // 8)):
            parts.append(obj(f"Lamp{k}", (4 + 8 * k, 3.6), [shape(box_points(0.9, 0.22), "#ffd54f", -6, "#8d6e00", 0.04)]))
        for k, px in enumerate((0.0, length)):
            stone = rock if k == 0 else beyond
            arch = [[-0.6, 0], [-0.6, 4.6], [0.6, 4.6], [0.6, 0], [0.3, 0], [0.3, 4.3], [-0.3, 4.3], [-0.3, 0]]
            parts.append(obj(f"Portal{k}", (px, 0), [shape(arch, darker(stone, 0.7), 20, "#1b1b22", 0.06)]))
        self.set_pieces.append(obj(name, (x0, y), children=parts))

    def simplified(self):
        """The ground line with the samples it can do without dropped, keeping the ends and the
        middle of each tunnel: there the parts of two themes meet and overlap."""
        if self.line is not None:
            return self.line
        kept = sorted(x for t0, t1 in self.tunnels for x in (t0, (t0 + t1) / 2, t1))
        out, begin = [], 0
        for x in kept + [math.inf]:
            end = min(range(begin, len(self.points)), key=lambda i: abs(self.points[i][0] - x)) if x < math.inf \
                else len(self.points) - 1
            out += simplify(self.points[begin:end + 1])[0 if not out else 1:]
            begin = end
        self.line = out
        return out

    def add_set_piece(self, x, objects):
        """Places `objects` with the piece of the road at world x."""
        piece = next(i for i, (_, x0, x1) in enumerate(self.spans) if x0 <= x <= x1)
        self.set_pieces += objects
        self.piece_of += [piece] * len(objects)

    def theme_at(self, x):
        """The theme of the road at world x."""
        return [name for start, name in self.regions if start <= x][-1]

    def piece_finish(self, *labels):
        labels = labels or ("",)
        self.curve(6.0, lambda t: 0.0)
        for label in labels:
            if label in self.finishes:
                raise ValueError(f"{self.name}: a second finish '{label}'")
            self.finishes[label] = self.x
        if self.last_finish not in labels:
            # The next stretch of a course starts a little way on.
            self.curve(RUNOUT_BEFORE_NEXT, lambda t: 0.0)
            return
        self.curve(FINISH_RUNOUT, lambda t: 0.0)
        # A bank closes the level, well past where a vehicle comes to rest.
        self.curve(10.0, lambda t: 3.0 * t * t)
        self.end_x = self.x
        self.line_to(self.x + 6.0, self.y + 14.0)

    # --- the level prefab --------------------------------------------------------------------

    def parts(self):
        """The level cut into parts of about PART_LENGTH metres at piece boundaries: (from x,
        to x, the indices of its pieces). The first part reaches back and the last on to the
        ends of the ground."""
        out, first, start = [], 0, self.spans[0][1]
        for i, (kind, x0, x1) in enumerate(self.spans):
            # A part ends in the middle of a tunnel, where the theme changes: each part's ground
            # has one theme.
            end = (x0 + x1) / 2 if kind == "tunnel" else x1
            if end - start >= PART_LENGTH or i == len(self.spans) - 1 or kind == "tunnel":
                out.append([start, end, range(first, i + 1)])
                first, start = i + 1, end
        out[0][0] = -math.inf
        out[-1][1] = math.inf
        return out

    def ground(self, x0=-math.inf, x1=math.inf):
        """The ground from x0 to x1, reaching one point past each end so that neighbouring
        parts' grounds overlap."""
        look = themes.theme(self.theme_at(max(x0, self.points[0][0])))
        line = self.simplified()
        inside = [i for i, (x, _) in enumerate(line) if x0 <= x <= x1]
        lo, hi = max(inside[0] - 1, 0), min(inside[-1] + 1, len(line) - 1)
        local = [[round(x, 2), round(y, 2)] for x, y in line[lo:hi + 1]]
        return obj("Ground", components=[
            {"type": "Ground", "surface": local},
            {"type": "TerrainStrip", "bottom": r(min(y for _, y in self.points) - 30),
             "topColor": look["top"], "bottomColor": look["bottom"], "edgeColor": look["edge"],
             "edgeWidth": look["edge_width"], "sortingLayer": "Default", "orderInLayer": 0},
            {"type": "EdgeCollider2D", "oneSided": True},
        ], tag="ground")

    def pickups(self, x0=-math.inf, x1=math.inf):
        out = []
        for k, (x, y, value) in enumerate(self.coins):
            if x0 <= x < x1:
                out.append({"name": f"Coin{k}", "prefab": f"prefabs/pickups/coin{value}.json", "position": [r(x), r(y)]})
        for k, (x, y) in enumerate(self.fuel):
            if x0 <= x < x1:
                out.append({"name": f"Fuel{k}", "prefab": "prefabs/pickups/fuelcan.json", "position": [r(x), r(y)]})
        return obj("Pickups", children=out)

    def set_pieces_of(self, pieces):
        return [p for p, i in zip(self.set_pieces, self.piece_of) if i in pieces]


def crate(name, position):
    return {"name": name, "prefab": "prefabs/pickups/crate.json", "position": [r(position[0]), r(position[1])]}


def arch(name, position, reverse=False, inflatable=False):
    sprite = "sprites/props/arch_inflatable.png" if inflatable else "sprites/props/arch.png"
    return obj(name, position, children=[
        obj("Arch", (0, 0), [{"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": "Default",
                              "orderInLayer": -3},
                             {"type": "Animator", "controller": "prefabs/setpieces/arch_animation.json"},
                             {"type": "MovingArchScript", "animator": "Arch"}]),
        obj("Zone", (0, 2.0), [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 4.0]},
                               {"type": "AnimationTrigger", "movingArchScript": "Arch",
                                "playInReverse": reverse}])])
