#!/usr/bin/env python3
"""Writes the four vehicles of the level scene, data/prefabs/vehicles/vehicle<N>.json, from the
table of their characters below.

A vehicle is a chassis on two wheels and the rider on top. Each wheel hangs on a swing arm
hinged to the chassis and held up by a spring, so a vehicle's suspension is as soft or as stiff
as its table says. What the garage shows of each one is measured from these prefabs by
build/release/tools/leveltools/vehiclefigures, not written here.

The table, per vehicle:
  body            chassis box (left, bottom, right, top) in metres from its origin
  mass            chassis kg; com: its centre of mass (lower is steadier)
  wheels          rear and front: (x, y, radius, mass, friction, sprite scale)
  suspension      the chassis' bounce on its springs (Hz), its damping ratio, the arm length and
                  how far a wheel may swing up or down (metres)
  top_speed       m/s on the flat, where the rear wheel stops being driven
  torque          N m added to the rear wheel each step while driven
  lean            N m of the lean controls
  brake           growth of the brake's drag per second
  fuel_use        fuel burnt against the standard burn
  rider           where the rider sits, and the lean of the torso in degrees
  crash           the crash sensor's box (x, y, width, height)
"""
import json
import math
import os
import sys

from parts import r, sprite

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..")

VEHICLES = [
    # The all-rounder every player starts with: nothing it cannot do, nothing it does best.
    dict(name="Rally Jeep", body=(-1.7, -0.3, 1.6, 0.55), mass=10, com=(0, 0.05), angular_drag=0.8,
         wheels=[(-1.0, -0.42, 0.44, 1.2, 2.5, 1.0), (1.02, -0.42, 0.44, 1.2, 2.5, 1.0)],
         suspension=(2.6, 0.45, 0.55, 0.18), top_speed=17.0, torque=40.0, lean=60.0, brake=10,
         fuel_use=1.0, rider=((-0.3, 0.2), -10), crash=(-0.1, 1.05, 1.8, 0.35)),
    # Big soft wheels that swallow bumps, crates and hard landings; heavy, thirsty and tall, so
    # it tips on a steep climb.
    dict(name="Monster Truck", body=(-1.8, -0.2, 1.8, 0.8), mass=16, com=(0, 0.35), angular_drag=0.8,
         wheels=[(-1.2, -0.62, 0.8, 2.5, 2.5, 1.0), (1.2, -0.62, 0.8, 2.5, 2.5, 1.0)],
         suspension=(2.2, 0.45, 0.8, 0.3), top_speed=17.5, torque=120.0, lean=110.0, brake=8,
         fuel_use=1.45, rider=((0.0, 0.62), -10), crash=(0.0, 1.6, 2.0, 0.4)),
    # Light and quick: the fastest on open ground and the easiest to turn in the air, and the
    # first to flip over backwards when the gas is held on a climb.
    dict(name="Dirt Bike", body=(-0.8, -0.15, 0.8, 0.45), mass=5, com=(0, 0.1), angular_drag=1.2,
         wheels=[(-0.68, -0.38, 0.36, 0.7, 2.2, 1.0), (0.72, -0.38, 0.36, 0.7, 2.2, 1.0)],
         suspension=(2.4, 0.5, 0.45, 0.2), top_speed=18.5, torque=18.0, lean=40.0, brake=13,
         fuel_use=1.35, rider=((-0.24, 0.44), -25), crash=(-0.05, 1.35, 0.55, 0.45)),
    # Slow, but it pulls up any slope and stays on its wheels; stops on the spot and sips fuel.
    dict(name="Heavy Tractor", body=(-1.4, -0.3, 1.5, 0.7), mass=18, com=(0.1, -0.1), angular_drag=1.0,
         wheels=[(-0.78, -0.35, 0.7, 3.0, 5.0, 1.0), (1.05, -0.6, 0.45, 1.5, 2.5, 0.6429)],
         suspension=(3.5, 0.6, 0.6, 0.1), top_speed=15.5, torque=200.0, lean=95.0, brake=16,
         fuel_use=0.95, rider=((-0.5, 0.45), -10), crash=(-0.45, 1.45, 1.4, 0.4)),
]
ARM_MASS = 0.3
RIDER_MASS = 1.6
GRAVITY = 9.81

# The rider: each part is a body on a hinge with a little play, its shape switched off until a
# wreck throws the rider (game/PlayerBody.cpp). Lengths in metres.
TORSO, UPPER_ARM, THIGH = 0.6, 0.28, 0.38
PART_SIZES = {"Torso": (0.34, 0.7, 0.33, 0.5, 0.0252333), "UpperArm": (0.14, 0.3, -0.14, 0.15, 0.00137),
              "LowerArm": (0.14, 0.3, -0.14, 0.15, 0.00137), "FarArm": (0.14, 0.3, -0.14, 0.15, 0.00137),
              "UpperLeg": (0.18, 0.4, -0.19, 0.2, 0.0032067), "LowerLeg": (0.18, 0.4, -0.2, 0.2, 0.0032067)}


def body(mass, drag=0.0, angular=0.05, com=None, inertia=None):
    c = {"type": "Rigidbody2D", "mass": mass, "drag": drag, "angularDrag": angular}
    if com is not None:
        c.update({"useAutoCenterOfMass": False, "centerOfMass": list(com), "inertia": inertia})
    return c


def hinge(connected, play):
    return {"type": "HingeJoint2D", "connectedBody": connected, "anchor": [0, 0], "useLimits": True,
            "lowerAngle": -play, "upperAngle": play}


def limb(name, position, rotation, connected, play, picture, order, color=None, children=None):
    w, h, off, mass, inertia = PART_SIZES[name]
    o = {"name": name, "position": position, "rotation": rotation, "components": [
        body(mass, angular=0.5, com=(0, off), inertia=inertia),
        {"type": "BoxCollider2D", "isTrigger": True, "size": [w, h], "offset": [0, off],
         "collisionGroup": -1, "enabled": False},
        hinge(connected, play), sprite(picture, order, color)]}
    if children:
        o["children"] = children
    return o


def rider(index, seat, lean):
    """The rider seated at `seat`, the torso leaning `lean` degrees (negative: forward)."""
    head = [r(-TORSO * math.sin(math.radians(lean))), r(TORSO * math.cos(math.radians(lean)))]
    shoulder = [r(-0.5 * math.sin(math.radians(lean))), r(0.5 * math.cos(math.radians(lean)))]
    upper_arm = 50 - lean
    elbow_x = shoulder[0] + UPPER_ARM * math.sin(math.radians(upper_arm))
    elbow_y = shoulder[1] - UPPER_ARM * math.cos(math.radians(upper_arm))
    knee = [r(THIGH * math.sin(math.radians(80))), r(-THIGH * math.cos(math.radians(80)))]
    torso = limb("Torso", [0, 0], lean, ".", 4, "sprites/rider/torso.png", 14, children=[
        {"name": "RiderSensor", "tag": "player", "position": [head[0], r(head[1] + 0.22)],
         "components": [{"type": "CircleCollider2D", "isTrigger": True, "radius": 0.3, "density": 0,
                         "collisionGroup": -1}]}])
    head_part = {"name": "Head", "position": head, "rotation": lean, "components": [
        body(0.25, angular=0.5, com=(0, 0.22), inertia=0.005),
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.2, "offset": [0, 0.22],
         "collisionGroup": -1, "enabled": False},
        hinge("Rider/Torso", 8), sprite("sprites/rider/head.png", 15)]}
    parts = [
        torso, head_part,
        limb("FarArm", shoulder, 35 - lean, "Rider/Torso", 6, "sprites/rider/upper_arm.png", 8, "#9a9a9a"),
        limb("UpperArm", shoulder, upper_arm, "Rider/Torso", 6, "sprites/rider/upper_arm.png", 16),
        limb("LowerArm", [r(elbow_x), r(elbow_y)], 95, "Rider/UpperArm", 6, "sprites/rider/lower_arm.png", 16),
        limb("UpperLeg", [0, 0], 80, "Rider/Torso", 4, "sprites/rider/upper_leg.png", 15),
        limb("LowerLeg", knee, -10, "Rider/UpperLeg", 4, "sprites/rider/lower_leg.png", 15, children=[
            {"name": "Foot", "position": [0, -0.4], "rotation": 0,
             "components": [sprite("sprites/rider/foot.png", 15)]}]),
    ]
    joints = {"head": "Head", "body": "Torso", "arm1": "UpperArm", "arm2": "LowerArm", "arm3": "FarArm",
              "leg1": "UpperLeg", "leg2": "LowerLeg"}
    return {"name": "Rider", "position": list(seat), "components": [dict(
        {"type": "PlayerBody", "ExplosionObj": "prefabs/vehicles/explosion.json",
         "BikeBroken": f"prefabs/vehicles/vehicle{index}_wreck.json", "Bike": ".", "Player": "Rider"},
        **{k: f"Rider/{v}" for k, v in joints.items()})], "children": parts}


def arm(name, wheel_at, side, v):
    """The swing arm of a wheel: hinged to the chassis `length` metres ahead of a rear wheel (side
    +1) or behind a front one (-1), the wheel hinged at its other end."""
    _, _, length, travel = v["suspension"]
    x, y = wheel_at
    swing = math.degrees(math.asin(min(0.9, travel / length)))
    steel = "#37474f"
    return {"name": name, "position": [r(x + side * length), y], "components": [
        body(ARM_MASS, angular=0.5, com=(r(-side * length / 2), 0), inertia=r(ARM_MASS * length ** 2 / 3)),
        {"type": "HingeJoint2D", "connectedBody": ".", "anchor": [0, 0], "useLimits": True,
         "lowerAngle": r(-swing), "upperAngle": r(swing)},
        {"type": "ShapeRenderer", "points": [[0, -0.06], [r(-side * length), -0.06], [r(-side * length), 0.06], [0, 0.06]],
         "color": steel, "sortingLayer": "Default", "orderInLayer": 9}]}


def spring(wheel_at, weight, wheel_mass, v):
    """The spring over a wheel carrying `weight` kg of the chassis and rider: stiff enough that
    the chassis bounces at the table's rate, set so it stands at the table's height at rest."""
    bounce, damping, _, _ = v["suspension"]
    omega = 2 * math.pi * bounce
    stiffness = weight * omega ** 2
    # The joint is tuned by the pair of bodies it links (wheel and chassis), not by the weight
    # it carries: its rate and damping are worked back from the stiffness wanted.
    pair = wheel_mass * v["mass"] / (wheel_mass + v["mass"])
    rate = math.sqrt(stiffness / pair) / (2 * math.pi)
    height = 0.5
    x, y = wheel_at
    return {"type": "SpringJoint2D", "connectedBody": ".", "anchor": [0, 0],
            "autoConfigureConnectedAnchor": False, "connectedAnchor": [x, r(y + height)],
            "autoConfigureDistance": False, "distance": r(height + weight * GRAVITY / stiffness),
            "frequency": r(rate), "dampingRatio": r(damping * math.sqrt(weight / pair))}


def wheel(index, name, x, y, radius, mass, friction, scale, arm_name, suspension, sensor=False):
    o = {"name": name, "tag": "tire", "position": [x, y], "scale": [scale, scale], "components": [
        body(mass),
        {"type": "CircleCollider2D", "radius": r(radius / scale), "friction": friction, "collisionGroup": -1},
        {"type": "HingeJoint2D", "connectedBody": arm_name, "anchor": [0, 0]},
        suspension,
        sprite(f"sprites/vehicles/vehicle{index}_wheel.png", 11)]}
    if sensor:
        o["children"] = [{"name": "GroundSensor", "components": [
            {"type": "CircleCollider2D", "isTrigger": True, "radius": r(radius / scale + 0.1),
             "collisionGroup": -1},
            {"type": "CheckGround"}]}]
    return o


def vehicle(index, v):
    left, bottom, right, top = v["body"]
    rear, front = v["wheels"]
    cx, cy, cw, ch = v["crash"]
    # The chassis and rider stand on the two springs in proportion to how near each is to
    # their centre of mass.
    sprung = v["mass"] + RIDER_MASS
    middle = v["com"][0]
    rear_share = (front[0] - middle) / (front[0] - rear[0])
    wheel_speed = v["top_speed"] / rear[2]
    components = [
        body(v["mass"], angular=v["angular_drag"], com=v["com"],
             inertia=r(v["mass"] * ((right - left) ** 2 + (top - bottom) ** 2) / 12)),
        {"type": "PolygonCollider2D", "friction": 0.4,
         "points": [[left, bottom], [right, bottom], [right, top], [left, top]], "collisionGroup": -1},
        sprite(f"sprites/vehicles/vehicle{index}_body.png", 10),
        # The engine plays under the music: a steady drone the effects and the music stand over.
        {"type": "AudioSource", "clip": "sounds/engine_loop.wav", "loop": True, "volume": 0.27,
         "playOnAwake": True},
        {"type": "MotorController", "backTire": "BackTire", "bikeBody": ".",
         "groundChecker": "BackTire/GroundSensor", "EngineSoundS": ".",
         "maxBackTireTorque": -round(math.degrees(wheel_speed)), "BackTireTorqueStep": -v["torque"],
         "brakeStep": v["brake"], "torqgueForce": v["lean"], "fuelUse": v["fuel_use"]},
        {"type": "fuel", "sound": "CoinSound", "sound1": "FuelSound"},
    ]
    children = [
        wheel(index, "BackTire", *rear, "RearArm", spring(rear[:2], sprung * rear_share, rear[3], v),
              sensor=True),
        wheel(index, "FrontTire", *front, "FrontArm", spring(front[:2], sprung * (1 - rear_share), front[3], v)),
        arm("RearArm", rear[:2], +1, v),
        arm("FrontArm", front[:2], -1, v),
        {"name": "CrashSensor", "position": [cx, cy], "components": [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [cw, ch], "collisionGroup": -1},
            {"type": "BrokenBike"}]},
        {"name": "CoinSound", "components": [{"type": "AudioSource", "clip": "sounds/coin.wav",
                                              "playOnAwake": False}]},
        {"name": "FuelSound", "components": [{"type": "AudioSource", "clip": "sounds/fuel.wav",
                                              "playOnAwake": False}]},
        rider(index, *v["rider"]),
    ]
    return {"name": f"Vehicle{index}", "tag": "Player", "components": components, "children": children}


def main():
    for i, v in enumerate(VEHICLES):
        path = os.path.join(ROOT, f"data/prefabs/vehicles/vehicle{i}.json")
        with open(path, "w") as f:
            f.write(json.dumps(vehicle(i, v), indent=1))


if __name__ == "__main__":
    main()
