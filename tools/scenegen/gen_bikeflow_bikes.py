#!/usr/bin/env python3
"""Writes the bike flow's three bicycles, each with its jointed rider, as prefabs
(data/prefabs/bikeflow/bike{1,2,3}.json), from the art's manifest:
  python3 tools/scenegen/gen_bikeflow_bikes.py [build/.../assets/manifest.json]

A bicycle is its frame (the root, tagged "bikebody"), two wheels, the pedal crank ("pider") and
the rider's parts ("player"): the torso hinged to the saddle with the head on it, the arm from
the shoulder to the grip, and each leg as thigh and shin from the hip to a pedal. While riding,
the frame and the rider are triggers: only the wheels touch the ground, and a rider touching it
falls. Every part shares one negative collision group, so none touches another."""
import math

from bikeflow_common import BIKES, r, write, manifest
from parts import sprite

GROUP = -1
CRANK_START = -25.0  # degrees: the near pedal forward and a little down

# Per bicycle: what makes them ride differently (the tuning itself is the scene's, which every
# model swapped in takes over).
MODELS = {
    1: dict(frame_mass=5.0, wheel_mass=0.9, friction=1.4, angular_drag=0.6),
    2: dict(frame_mass=4.0, wheel_mass=0.7, friction=1.5, angular_drag=0.6),
    3: dict(frame_mass=4.5, wheel_mass=0.9, friction=2.2, angular_drag=0.8),
}
RIDER = dict(torso=2.2, arm=0.3, thigh=0.45, shin=0.3)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def length(v):
    return math.hypot(v[0], v[1])


def down_rotation(frm, to):
    """The rotation that turns a part drawn hanging straight down from `frm` to point at `to`."""
    d = sub(to, frm)
    return math.degrees(math.atan2(d[1], d[0])) + 90.0


def knee(hip, pedal, thigh, shin):
    """Where the knee of a leg from `hip` to `pedal` is, bent forward."""
    d = length(sub(pedal, hip))
    if not abs(thigh - shin) < d < thigh + shin:
        raise SystemExit(f"a leg of {thigh} + {shin} m cannot reach from the hip to a pedal {d:.3f} m away")
    a = (thigh * thigh - shin * shin + d * d) / (2 * d)
    h = math.sqrt(thigh * thigh - a * a)
    ux, uy = (pedal[0] - hip[0]) / d, (pedal[1] - hip[1]) / d
    base = (hip[0] + ux * a, hip[1] + uy * a)
    options = [(base[0] - uy * h, base[1] + ux * h), (base[0] + uy * h, base[1] - ux * h)]
    return max(options, key=lambda p: p[0])


def lean(hip, grip, torso, arm):
    """The forward lean of a torso of length `torso` from `hip` whose arm of length `arm` just
    reaches `grip`: found by halving, as the reach grows with the lean."""
    lo, hi = 0.0, 80.0
    for _ in range(60):
        mid = (lo + hi) / 2
        shoulder = (hip[0] + torso * math.sin(math.radians(mid)), hip[1] + torso * math.cos(math.radians(mid)))
        if length(sub(grip, shoulder)) > arm:
            lo = mid
        else:
            hi = mid
    return lo


def body(mass, **extra):
    b = {"type": "Rigidbody2D", "mass": mass, "angularDrag": 0.5}
    b.update(extra)
    return b


def box(size, offset, trigger=True):
    return {"type": "BoxCollider2D", "isTrigger": trigger, "size": [r(size[0]), r(size[1])],
            "offset": [r(offset[0]), r(offset[1])], "collisionGroup": GROUP}


def hinge(connected, anchor=(0, 0), **extra):
    h = {"type": "HingeJoint2D", "connectedBody": connected, "anchor": [r(anchor[0]), r(anchor[1])]}
    h.update(extra)
    return h


def limb(name, at, rotation, part, length_, mass, order, joints, color=None, width=0.14):
    """A rider part hanging from its joint `at` (frame space), turned by `rotation`."""
    return {"name": name, "tag": "player", "position": [r(at[0]), r(at[1])], "rotation": r(rotation),
            "components": [body(mass), box((width, length_), (0, -length_ / 2)),
                           sprite(f"sprites/bikeflow/cyclist/{part}.png", order, color)] + joints}


def bicycle(n, art):
    frame = art[f"sprites/bikeflow/bike{n}_frame.png"]
    model = MODELS[n]
    parts = {name: art[f"sprites/bikeflow/cyclist/{name}.png"]["length"] for name in ("torso", "arm", "thigh", "shin")}
    radius = frame["wheelRadius"]
    rear, front = tuple(frame["rearAxle"]), tuple(frame["frontAxle"])
    hip, grip, crank = tuple(frame["hip"]), tuple(frame["grip"]), frame["crank"]

    tilt = lean(hip, grip, parts["torso"], parts["arm"])
    shoulder = (hip[0] + parts["torso"] * math.sin(math.radians(tilt)),
                hip[1] + parts["torso"] * math.cos(math.radians(tilt)))
    arm_reach = length(sub(grip, shoulder))
    a = math.radians(CRANK_START)
    pedals = {"Front": (crank * math.cos(a), crank * math.sin(a)),
              "Back": (-crank * math.cos(a), -crank * math.sin(a))}

    wheel = lambda name, at, joints: {
        "name": name, "position": [r(at[0]), r(at[1])],
        "components": [body(model["wheel_mass"], angularDrag=0.05),
                       {"type": "CircleCollider2D", "radius": radius, "friction": model["friction"],
                        "collisionGroup": GROUP},
                       sprite(f"sprites/bikeflow/bike{n}_wheel.png", 18)] + joints}
    rear_wheel = wheel("RearWheel", rear, [])
    rear_wheel["children"] = [{"name": "GroundSensor", "components": [
        {"type": "CircleCollider2D", "isTrigger": True, "radius": r(radius + 0.1), "collisionGroup": GROUP},
        {"type": "CheckForGround"}]}]
    front_wheel = wheel("FrontWheel", front, [hinge(".")])
    crank_part = {"name": "Crank", "tag": "pider", "components": [
        body(0.3, useAutoCenterOfMass=False, centerOfMass=[0, 0], inertia=0.004),
        hinge(".", maxMotorTorque=40),
        sprite(f"sprites/bikeflow/bike{n}_crank.png", 21)]}

    torso = {"name": "Torso", "tag": "player", "position": [r(hip[0]), r(hip[1])], "rotation": r(-tilt),
             "components": [body(RIDER["torso"]), box((0.28, parts["torso"]), (0, parts["torso"] / 2)),
                            sprite("sprites/bikeflow/cyclist/torso.png", 15), hinge("."),
                            {"type": "RiderFall",
                             "bodyParts": ["Torso/Head", "Arm", "ThighFront", "ShinFront", "ThighBack", "ShinBack"],
                             "riderBodyCollider": "Torso", "bikeBodyCollider": ".",
                             "arm": "Arm", "riderBody": "Torso", "legFront": "ShinFront", "legBack": "ShinBack",
                             "pider": "Crank", "bikeBody": ".", "bikeController": "."}],
             "children": [{"name": "Head", "tag": "player", "position": [0, r(parts["torso"] + 0.04)],
                           "rotation": r(tilt * 0.75),
                           "components": [box((0.3, 0.32), (0.02, 0.16)),
                                          sprite("sprites/bikeflow/cyclist/head.png", 16)]}]}
    arm = limb("Arm", shoulder, down_rotation(shoulder, grip), "arm", parts["arm"], RIDER["arm"], 23,
               [hinge("Torso"), hinge(".", (0, -arm_reach))], width=0.1)
    legs = []
    for side, pedal in pedals.items():
        k = knee(hip, pedal, parts["thigh"], parts["shin"])
        near = side == "Front"
        color = None if near else "#a0a0a8"
        legs.append(limb(f"Thigh{side}", hip, down_rotation(hip, k), "thigh", parts["thigh"], RIDER["thigh"],
                         22 if near else 12, [hinge("Torso")], color, width=0.16))
        legs.append(limb(f"Shin{side}", k, down_rotation(k, pedal), "shin", parts["shin"], RIDER["shin"],
                         22 if near else 12, [hinge(f"Thigh{side}"), hinge("Crank", (0, -length(sub(pedal, k))))],
                         color, width=0.12))

    hull = [rear, add(hip, (0.05, -0.12)), add(grip, (0, -0.05)), front, (0.0, -0.05)]
    root = {
        "name": f"Bike{n}", "tag": "bikebody",
        "components": [
            body(model["frame_mass"], angularDrag=model["angular_drag"]),
            {"type": "PolygonCollider2D", "isTrigger": True, "collisionGroup": GROUP,
             "points": [[r(x), r(y)] for x, y in hull]},
            sprite(f"sprites/bikeflow/bike{n}_frame.png", 20),
            {"type": "AudioSource", "loop": True, "volume": 0.6, "playOnAwake": False},
            hinge("RearWheel", rear),
            {"type": "BikeController", "backTire": ".", "pider": "Crank", "bikeBody": ".",
             "groundChecker": "RearWheel/GroundSensor",
             "bike1": "prefabs/bikeflow/bike1.json", "bike2": "prefabs/bikeflow/bike2.json",
             "bike3": "prefabs/bikeflow/bike3.json", "myBikeNumber": n,
             "freeSpinSound": "sounds/bikeflow/freewheel.wav", "ridingSound": "sounds/bikeflow/riding.wav",
             "fallingSound": "sounds/bikeflow/crash.ogg"},
        ],
        "children": [rear_wheel, front_wheel, crank_part, *legs[2:], torso, arm, *legs[:2]],
    }
    print(f"bike{n}: lean {tilt:.1f} deg, arm reach {arm_reach:.3f} m, wheel radius {radius} m")
    return root


def main():
    art = manifest()
    for n in BIKES:
        write(f"prefabs/bikeflow/bike{n}.json", bicycle(n, art))


if __name__ == "__main__":
    main()
