#!/usr/bin/env python3
"""Writes the five drivable vehicle prefabs to assets/prefabs/: the bus (bus.json), the truck
(truck.json), the three-wheeler (tuk.json), the second bus (bus2.json) and the van (van.json).

Every vehicle stands with its root on the ground, midway under its body, nose along +Z. The
root carries the "Finish" tag, the rigid body and the body's box colliders; below it are the
physics wheels, the wheel models, the lamps, the doors, the cabin with its driver, the mirrors,
the wipers, the camera points and a chase camera. Lamps, open doors and other parts a driver
switches on start hidden, as a parked vehicle would be.
"""
import json
import math
import os
import sys

OUT = os.path.join(os.path.dirname(__file__), '..', 'assets', 'prefabs')

GRAVITY = 9.81
SAG = 0.1  # how far each spring settles under the vehicle's weight (m)


def r3(v):
    return [round(float(x), 4) for x in v]


# ---- objects ----

def obj(name, pos=None, euler=None, components=None, children=None, active=True, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = r3(pos)
    if euler is not None and any(abs(e) > 1e-9 for e in euler):
        o["euler"] = r3(euler)
    if scale is not None:
        o["scale"] = r3(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def renderer(mesh, material, shadows=True):
    c = {"type": "MeshRenderer", "mesh": mesh, "material": material}
    if not shadows:
        c["castShadows"] = False
    return c


def box(name, pos, size, mat, euler=None, shadows=True, active=True):
    return obj(name, pos, euler, [renderer({"shape": "box", "size": r3(size)}, mat, shadows)],
               active=active)


def span_box(name, x, y, z, mat, euler=None, shadows=True):
    """A box given by its ranges (lo, hi) on the three axes."""
    pos = [(x[0] + x[1]) / 2, (y[0] + y[1]) / 2, (z[0] + z[1]) / 2]
    size = [abs(x[1] - x[0]), abs(y[1] - y[0]), abs(z[1] - z[0])]
    return box(name, pos, size, mat, euler, shadows)


def cyl(name, pos, radius, height, mat, euler=None, segments=16, shadows=True):
    return obj(name, pos, euler,
               [renderer({"shape": "cylinder", "radius": round(radius, 4),
                          "height": round(height, 4), "segments": segments}, mat, shadows)])


def sphere(name, pos, radius, mat, segments=12, scale=None):
    return obj(name, pos, None,
               [renderer({"shape": "sphere", "radius": round(radius, 4), "segments": segments},
                         mat, False)], scale=scale)


def group(name, children, pos=None, euler=None, active=True):
    return obj(name, pos, euler, None, children, active)


def strut(name, a, b, thickness, mat):
    """A square bar from point a to point b."""
    d = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(c * c for c in d))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = -math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    return box(name, mid, [thickness, thickness, length], mat, [pitch, yaw, 0], shadows=False)


def spans(lo, hi, holes):
    """The parts of [lo, hi] left between the holes (lo, hi) pairs."""
    out, at = [], lo
    for a, b in sorted(holes):
        if a > at:
            out.append((at, min(a, hi)))
        at = max(at, b)
    if at < hi:
        out.append((at, hi))
    return [s for s in out if s[1] - s[0] > 0.01]


def side_panels(name, x, y, z, holes, mat, thickness=0.06):
    """Body panels along one side at x, over heights y and lengths z, with openings."""
    return [span_box(f"{name}{i + 1}", (x - thickness / 2, x + thickness / 2), y, s, mat)
            for i, s in enumerate(spans(z[0], z[1], holes))]


# ---- lamps ----

def lamp(name, pos, size, mat, light=None, euler=None, round_lens=False):
    """An emissive lens and, for lamps that light their surroundings, a light beside it."""
    if round_lens:
        mesh = {"shape": "cylinder", "radius": round(size[0] / 2, 4), "height": round(size[2], 4),
                "segments": 16}
        lens_euler = [90, 0, 0]
    else:
        mesh = {"shape": "box", "size": r3(size)}
        lens_euler = None
    children = [obj("Lens", [0, 0, 0], lens_euler, [renderer(mesh, mat, False)])]
    comps = None
    if light:
        comps = [dict({"type": "Light"}, **light)]
    return obj(name, pos, euler, comps, children)


def spot(intensity=2.2, rng=45, angle=55):
    return {"kind": "spot", "color": [1, 0.96, 0.85], "intensity": intensity, "range": rng,
            "spotAngle": angle}


def point(color, intensity=1.0, rng=3.0):
    return {"kind": "point", "color": color, "intensity": intensity, "range": rng}


RED = [1, 0.12, 0.08]
AMBER = [1, 0.6, 0.1]
WHITE = [1, 1, 1]
WARM = [1, 0.92, 0.75]


def lamp_pair(name, left, right, size, mat, light, euler=None, round_lens=False):
    return group(name, [lamp("Left", left, size, mat, light, euler, round_lens),
                        lamp("Right", right, size, mat, light, euler, round_lens)],
                 active=False)


def signals(front_l, back_l, size, back_size=None, side_l=None):
    """Left and right indicators, each with a front and a back lamp (mirrored in x)."""
    def side(name, sx):
        def at(p):
            return [p[0] * sx, p[1], p[2]]
        kids = [lamp("Front", at(front_l), size, "VehicleSignalLamp", point(AMBER, 0.8, 2.5)),
                lamp("Back", at(back_l), back_size or size, "VehicleSignalLamp",
                     point(AMBER, 0.8, 2.5))]
        if side_l:
            kids.append(lamp("Side", at(side_l), [0.04, 0.06, 0.14], "VehicleSignalLamp"))
        return group(name, kids, active=False)
    return [side("LeftSignal", 1), side("RightSignal", -1)]


def lamp_row(name, points, size, mats):
    """A row of small decorative lamps, in order along the row, all dark at rest."""
    kids = []
    for i, p in enumerate(points):
        mat = mats[i % len(mats)]
        kids.append(box(f"Lamp{i + 1}", p, size, mat, shadows=False, active=False))
    return group(name, kids)


def line(a, b, n):
    if n == 1:
        return [a]
    return [[a[k] + (b[k] - a[k]) * i / (n - 1) for k in range(3)] for i in range(n)]


# ---- wheels ----

def wheel_model(name, pos, radius, width, rim_mat="VehicleRim", outward=1):
    """A tyre turned on its side: the axle is the model's local X, about which it spins."""
    w = width
    face = outward * (w / 2 + 0.006)
    kids = [
        cyl("Tyre", [0, 0, 0], radius, w, "VehicleRubber", [0, 0, 90], 24),
        cyl("Rim", [0, 0, 0], radius * 0.62, w + 0.012, rim_mat, [0, 0, 90], 20),
        cyl("Hub", [face, 0, 0], radius * 0.2, 0.03, "VehicleChrome", [0, 0, 90], 12, False),
        # Spokes across the rim show the wheel turning.
        box("SpokeA", [face, 0, 0], [0.02, radius * 1.1, radius * 0.12], "VehicleBlack",
            shadows=False),
        box("SpokeB", [face, 0, 0], [0.02, radius * 0.12, radius * 1.1], "VehicleBlack",
            shadows=False),
    ]
    return group(name, kids, pos)


def physics_wheel(name, centre, radius, mass, travel, spring, damper):
    """A physics wheel hung where, settled under load, its wheel centre meets the model."""
    x, y, z = centre
    return obj(name, [x, y + travel - SAG, z],
               components=[{"type": "WheelCollider", "radius": radius, "mass": mass,
                            "suspensionDistance": travel, "spring": round(spring),
                            "damper": round(damper)}])


def suspension(mass, wheels):
    spring = mass * GRAVITY / (wheels * SAG)
    damper = 2 * math.sqrt(spring * mass / wheels) * 0.3
    return spring, damper


# ---- cabin, driver, mirrors, wipers, cameras ----

def steering_wheel(pos, radius=0.22, tilt=-50, mat="VehicleBlack"):
    # The rim lies in the model's local XZ plane; tilted back so it faces the driver.
    kids = []
    n = 12
    for i in range(n):
        a = 2 * math.pi * (i + 0.5) / n
        seg = 2 * math.pi * radius / n * 1.15
        kids.append(box(f"Rim{i + 1}", [radius * math.sin(a), 0, radius * math.cos(a)],
                        [0.035, 0.035, seg], mat, [0, math.degrees(a) + 90, 0], shadows=False))
    kids.append(cyl("Hub", [0, 0, 0], radius * 0.3, 0.06, mat, None, 12, False))
    kids.append(box("SpokeLeft", [-radius / 2, 0, 0], [radius, 0.02, 0.05], mat, shadows=False))
    kids.append(box("SpokeRight", [radius / 2, 0, 0], [radius, 0.02, 0.05], mat, shadows=False))
    kids.append(cyl("Column", [0, -0.25, 0], 0.035, 0.5, mat, None, 8, False))
    return group("SteeringWheel", kids, pos, [tilt, 0, 0])


def driver(seat, wheel, gear, shirt="DriverShirt", handlebar=False):
    """A seated driver. seat is the point on the seat cushion under the hips; wheel the
    steering wheel's centre; gear the knob of the gear lever."""
    sx, sy, sz = seat
    hip = [sx, sy + 0.08, sz]
    shoulder_y = sy + 0.62
    sl = [sx - 0.21, shoulder_y, sz + 0.02]  # left shoulder
    sr = [sx + 0.21, shoulder_y, sz + 0.02]  # right shoulder
    wx, wy, wz = wheel
    kids = [
        box("Torso", [sx, sy + 0.38, sz + 0.02], [0.44, 0.58, 0.26], shirt),
        sphere("Head", [sx, sy + 0.86, sz + 0.04], 0.12, "DriverSkin"),
        sphere("Hair", [sx, sy + 0.92, sz + 0.01], 0.115, "DriverHair", scale=[1, 0.7, 1]),
        strut("LeftThigh", [sx - 0.11, hip[1], sz], [sx - 0.11, hip[1], sz + 0.45], 0.16,
              "DriverTrousers"),
        strut("RightThigh", [sx + 0.11, hip[1], sz], [sx + 0.11, hip[1], sz + 0.45], 0.16,
              "DriverTrousers"),
        strut("LeftShin", [sx - 0.11, hip[1], sz + 0.45], [sx - 0.11, hip[1] - 0.45, sz + 0.5],
              0.13, "DriverTrousers"),
        strut("RightShin", [sx + 0.11, hip[1], sz + 0.45], [sx + 0.11, hip[1] - 0.45, sz + 0.5],
              0.13, "DriverTrousers"),
    ]

    def arm(name, shoulder, hand, active):
        elbow = [(shoulder[0] + hand[0]) / 2, min(shoulder[1], hand[1]) - 0.12,
                 (shoulder[2] + hand[2]) / 2]
        return group(name, [strut("UpperArm", shoulder, elbow, 0.09, shirt),
                            strut("Forearm", elbow, hand, 0.08, "DriverSkin"),
                            sphere("Hand", hand, 0.055, "DriverSkin")], active=active)

    right_grip = [wx + 0.17, wy + 0.03, wz - 0.05]
    left_on_wheel = [wx - 0.17, wy + 0.03, wz - 0.05]
    kids += [
        arm("RightHand", sr, right_grip, True),
        # The right hand out of the window, signalling to the traffic behind.
        arm("SignalHand", sr, [sx + 0.62, shoulder_y + 0.28, sz + 0.25], False),
        arm("GearHand", sl, left_on_wheel if handlebar else gear, True),
        arm("HornHand", sl, [wx - 0.02, wy + 0.06, wz - 0.06], False),
    ]
    return group("Driver", kids)


def mirror(name, root, head, mat_arm="VehicleBlack", size=(0.08, 0.42, 0.26)):
    """A mirror on an arm from the body (root) to its head; the glass faces back."""
    return group(name, [
        strut("Arm", root, head, 0.04, mat_arm),
        box("Head", head, size, mat_arm, shadows=False),
        box("Glass", [head[0], head[1], head[2] - size[2] / 2 - 0.004],
            [size[0] * 0.85, size[1] * 0.9, 0.01], "VehicleMirrorGlass", shadows=False),
    ])


def wipers(pivots, length, glass_z, rake=0.0):
    """Two wiper arms: parked along the bottom of the windscreen, and raised mid-sweep."""
    def arms(angle):
        out = []
        for i, p in enumerate(pivots):
            a = math.radians(angle)
            tip = [p[0] - length * math.cos(a), p[1] + length * math.sin(a),
                   glass_z + rake * length * math.sin(a)]
            out.append(strut(f"Arm{i + 1}", [p[0], p[1], glass_z], tip, 0.025, "VehicleBlack"))
        return out
    return group("Wipers", [group("Parked", arms(8)), group("Moving", arms(62), active=False)])


def camera_points(cabin, follow, left, right, back):
    """Empty objects where the driving cameras stand: each is (position, euler)."""
    return group("CameraPoints", [obj(n, p, e) for n, (p, e) in [
        ("Cabin", cabin), ("Follow", follow), ("LeftSide", left), ("RightSide", right),
        ("Back", back)]])


def chase_camera(pos, look_at, fov=60):
    d = [look_at[i] - pos[i] for i in range(3)]
    pitch = -math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    return obj("ChaseCamera", pos, [pitch, yaw, 0],
               [{"type": "Camera", "fov": fov, "near": 0.2, "far": 1500, "depth": 1}])


def look(pos, target):
    d = [target[i] - pos[i] for i in range(3)]
    pitch = -math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    return (pos, [pitch, yaw, 0])


# ---- materials ----

def mat(color, emission=None, transparent=False):
    m = {"color": color}
    if emission:
        m["emission"] = emission
    if transparent:
        m["transparent"] = True
    return m


COMMON = {
    "VehicleRubber": mat([0.07, 0.07, 0.08]),
    "VehicleRim": mat([0.72, 0.74, 0.77]),
    "VehicleChrome": mat([0.88, 0.9, 0.93]),
    "VehicleBlack": mat([0.06, 0.06, 0.07]),
    "VehicleGrey": mat([0.3, 0.31, 0.33]),
    "VehicleMirrorGlass": mat([0.62, 0.7, 0.78], [0.08, 0.1, 0.12]),
    "VehicleLensClear": mat([0.8, 0.82, 0.8]),
    "VehicleLensRed": mat([0.45, 0.04, 0.04]),
    "VehicleLensAmber": mat([0.65, 0.38, 0.06]),
    "VehicleHeadLamp": mat([1, 1, 0.93], [1, 0.98, 0.85]),
    "VehicleTailLamp": mat([0.85, 0.1, 0.08], [0.55, 0.03, 0.02]),
    "VehicleBrakeLamp": mat([1, 0.15, 0.1], [1, 0.06, 0.04]),
    "VehicleReverseLamp": mat([1, 1, 1], [0.95, 0.95, 0.95]),
    "VehicleSignalLamp": mat([1, 0.62, 0.12], [1, 0.52, 0.04]),
    "VehicleInLamp": mat([1, 0.96, 0.85], [1, 0.92, 0.75]),
    "VehicleOilLamp": mat([1, 0.2, 0.1], [1, 0.1, 0.02]),
    "VehicleLedBlue": mat([0.3, 0.5, 1], [0.2, 0.45, 1]),
    "VehicleLedPink": mat([1, 0.3, 0.8], [1, 0.2, 0.75]),
    "VehicleLedGreen": mat([0.3, 1, 0.4], [0.15, 1, 0.3]),
    "VehicleLedRed": mat([1, 0.2, 0.15], [1, 0.08, 0.05]),
    "VehicleLedYellow": mat([1, 0.9, 0.3], [1, 0.85, 0.15]),
    "VehicleBoardText": mat([1, 0.62, 0.1], [1, 0.55, 0.05]),
    "DriverSkin": mat([0.55, 0.38, 0.26]),
    "DriverHair": mat([0.07, 0.06, 0.06]),
    "DriverShirt": mat([0.85, 0.86, 0.9]),
    "DriverTrousers": mat([0.18, 0.2, 0.28]),
}


def materials(prefix, own):
    out = {prefix + k: v for k, v in own.items()}
    out.update(COMMON)
    return out


LED_COLOURS = ["VehicleLedBlue", "VehicleLedPink", "VehicleLedGreen", "VehicleLedYellow"]


def led_strip(points, thickness, light_at, colours=LED_COLOURS):
    """The LED strip: coloured segments along a polyline, and one glow to light the cabin."""
    kids = []
    for i in range(len(points) - 1):
        b = strut(f"Segment{i + 1}", points[i], points[i + 1], thickness, colours[i % len(colours)])
        b["components"][0]["castShadows"] = False
        kids.append(b)
    kids.append(obj("Glow", light_at, components=[
        {"type": "Light", "kind": "point", "color": [0.7, 0.5, 1], "intensity": 0.8,
         "range": 4}]))
    return group("LED", kids, active=False)


def interior_light(points, size, lights):
    kids = [box(f"Panel{i + 1}", p, size, "VehicleInLamp", shadows=False)
            for i, p in enumerate(points)]
    kids += [obj(f"Glow{i + 1}", p, components=[{"type": "Light", **point(WARM, 1.1, 5)}])
             for i, p in enumerate(lights)]
    return group("InLight", kids, active=False)


def door_leaf(name, width, bottom, top, glass_from, frame, glass, pos=None, euler=None):
    """A door leaf in its own frame: x across the body side, z along it from -width/2 to
    width/2. A solid panel below, and a window in a slim frame above."""
    w2 = width / 2
    kids = [span_box("Panel", (-0.03, 0.03), (bottom, glass_from), (-w2, w2), frame),
            span_box("Rail", (-0.03, 0.03), (top - 0.07, top), (-w2, w2), frame),
            span_box("StileFront", (-0.03, 0.03), (glass_from, top - 0.07), (w2 - 0.05, w2), frame),
            span_box("StileBack", (-0.03, 0.03), (glass_from, top - 0.07), (-w2, -w2 + 0.05), frame),
            span_box("Window", (-0.02, 0.02), (glass_from, top - 0.07), (-w2 + 0.05, w2 - 0.05),
                     glass)]
    return group(name, kids, pos, euler)


def board_letters(centre, width, height, z, n=9, seed=3):
    """Blocky glowing letters of a destination board."""
    kids = []
    x0 = centre[0] - width / 2 + width / (2 * n)
    for i in range(n):
        if (i * 7 + seed) % 5 == 0:
            continue  # a space between words
        w = width / n * 0.7
        h = height * (0.75 if (i + seed) % 3 else 0.55)
        kids.append(box(f"Letter{i + 1}", [x0 + i * width / n, centre[1], z], [w, h, 0.012],
                        "VehicleBoardText", shadows=False))
    return kids


def vehicle(name, mass, com, colliders, children):
    comps = [{"type": "RigidBody", "mass": mass, "drag": 0.05, "angularDrag": 0.5,
              "centerOfMass": r3(com)}]
    for c, s in colliders:
        comps.append({"type": "Collider", "shape": "box", "center": r3(c), "size": r3(s)})
    root = obj(name, components=comps, children=children)
    root["tag"] = "Finish"
    # The tag goes right after the name, where people look for it.
    return {k: root[k] for k in ["name", "tag", "components", "children"]}


# ---- the bus one catalogue's parts ----
# Every part the garage fits to the bus, each choice of its own shape and colour. The stock bus
# shows the first mirror set, the first bumper, the second wheel, the second dashboard, the first
# steering wheel and the first engine; every other part starts hidden.

PART_COLOURS = {
    "Chrome": mat([0.86, 0.88, 0.92]), "Gold": mat([0.95, 0.74, 0.22]),
    "Red": mat([0.8, 0.1, 0.1]), "Blue": mat([0.12, 0.3, 0.85]), "Green": mat([0.1, 0.6, 0.25]),
    "Yellow": mat([0.98, 0.85, 0.12]), "Orange": mat([0.98, 0.5, 0.08]),
    "Purple": mat([0.5, 0.2, 0.7]), "Pink": mat([0.95, 0.45, 0.7]), "White": mat([0.97, 0.97, 0.97]),
    "Black": mat([0.08, 0.08, 0.09]), "Wood": mat([0.5, 0.3, 0.14]), "Teal": mat([0.1, 0.6, 0.62]), "Khaki": mat([0.62, 0.56, 0.36]),
}
BUS_LIVERY = "textures/liveries/bus_one_1.png"  # written by make_garage.py
NUMBER_WORDS = ["One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"]


def pm(colour):
    """The part material of a colour."""
    return "BusPart" + colour


def rungs(name, x, z, bottom, top, width, n, colour, face_x=False):
    """A ladder: two rails and n rungs, across x (or across z when face_x)."""
    kids = []
    for sx in (-1, 1):
        at = [x, (bottom + top) / 2, z + sx * width / 2] if face_x else \
            [x + sx * width / 2, (bottom + top) / 2, z]
        kids.append(box(f"Rail{'L' if sx < 0 else 'R'}", at, [0.04, top - bottom, 0.04],
                        pm(colour), shadows=False))
    for i in range(n):
        y = bottom + (i + 0.5) * (top - bottom) / n
        size = [0.03, 0.03, width] if face_x else [width, 0.03, 0.03]
        kids.append(box(f"Rung{i + 1}", [x, y, z], size, pm(colour), shadows=False))
    return group(name, kids)


def bus_wheel(name, pos, radius, width, outward, choices):
    """A bus wheel: the tyre and eight rims, of which the stock second shows."""
    face = outward * (width / 2 + 0.006)
    kids = [cyl("Tyre", [0, 0, 0], radius, width, "VehicleRubber", [0, 0, 90], 24)]
    rims = [("VehicleRim", 2), ("BusPartChrome", 4), ("BusPartGold", 6), ("VehicleBlack", 3),
            ("BusPartRed", 5), ("BusPartBlue", 8), ("BusPartWhite", 10), ("BusPartGreen", 2)]
    for i, (rim, spokes) in enumerate(rims):
        spoke = "VehicleBlack" if rim != "VehicleBlack" else "BusPartChrome"
        hub = 0.2 + 0.04 * (i % 4)
        parts = [cyl("Rim", [0, 0, 0], radius * (0.55 + 0.03 * (i % 3)), width + 0.012, rim,
                     [0, 0, 90], 20),
                 cyl("Hub", [face, 0, 0], radius * hub, 0.03, "VehicleChrome", [0, 0, 90], 12,
                     False)]
        for k in range(spokes):
            parts.append(box(f"Spoke{k + 1}", [face, 0, 0], [0.02, radius * 1.05, radius * 0.1],
                             spoke, [180 * k / spokes, 0, 0], shadows=False))
        kids.append(group(name + choices[i], parts, active=i == 1))
    return group(name, kids, pos)


WHEEL_WORDS = {"FL": ["one", "two", "three", "fore", "five", "six", "seven", "eight"]}
for corner in ("FR", "BL", "BR"):
    WHEEL_WORDS[corner] = ["one", "two", "three", "four", "five", "six", "seven", "eight"]


def bus_steering_wheels(pos):
    """The three steering wheels in one pivot; the first is the stock one."""
    looks = [("SteeringWheelOne", 0.22, "VehicleBlack"), ("SteeringWheeltwo", 0.2, "BusPartWood"),
             ("SteeringWheelthree", 0.25, "BusPartRed")]
    variants = []
    for i, (name, radius, colour) in enumerate(looks):
        wheel = steering_wheel(pos, radius, mat=colour)
        kids = wheel["children"]
        if i == 2:  # a sports wheel: a third spoke down to the column
            kids.append(box("SpokeDown", [0, 0, -radius / 2], [0.05, 0.02, radius], "BusPartChrome",
                            shadows=False))
        variants.append(group(name, kids, active=i == 0))
    return group("SteeringWheel", variants, pos, [-50, 0, 0])


def bus_parts(hw, H, zf, zb, fa, ra, roof):
    """The catalogue's part objects that hang on the body, in one group."""
    g = []
    # HUD light: a pair of roof lamps over the windscreen.
    g.append(group("HudLightObj", [
        box("Bar", [0, H + 0.06, zf - 0.35], [1.4, 0.08, 0.1], "VehicleBlack", shadows=False),
        cyl("LampLeft", [-0.55, H + 0.14, zf - 0.3], 0.11, 0.14, "BusLight", [90, 0, 0], 16, False),
        cyl("LampRight", [0.55, H + 0.14, zf - 0.3], 0.11, 0.14, "BusLight", [90, 0, 0], 16, False),
    ], active=False))
    # Mirrors: five sets of two, the first the stock pair.
    looks = [("VehicleBlack", (0.3, -0.2, 0.5), (0.08, 0.42, 0.26)),
             ("BusPartChrome", (0.48, -0.45, 0.7), (0.1, 0.5, 0.3)),
             ("BusPartRed", (0.35, -0.1, 0.45), (0.22, 0.26, 0.22)),
             ("BusPartYellow", (0.3, -0.3, 0.55), (0.08, 0.24, 0.46)),
             ("BusPartBlue", (0.26, 0.15, 0.4), (0.08, 0.72, 0.2))]
    for i, (colour, (out, drop, ahead), size) in enumerate(looks):
        pair = [mirror(side, [sx * hw, 2.55, zf - 0.15],
                       [sx * (hw + out), 2.55 + drop, zf - 0.15 + ahead], colour, size)
                for side, sx in (("LeftMirror", -1), ("RightMirror", 1))]
        g.append(group("MirrorSet" + NUMBER_WORDS[i], pair, active=i == 0))
    # Shells: a badge on the front panel.
    g.append(group("ShellOne", [
        cyl("Disc", [0, 1.22, zf + 0.03], 0.2, 0.03, "BusPartGold", [90, 0, 0], 20, False),
        cyl("Boss", [0, 1.22, zf + 0.05], 0.08, 0.03, "BusPartRed", [90, 0, 0], 12, False)],
        active=False))
    g.append(group("ShellTwo", [box(f"Ray{i + 1}", [0, 1.22, zf + 0.03], [0.62, 0.07, 0.03],
                                    "BusPartChrome", [0, 0, 60 * i], shadows=False)
                                for i in range(3)], active=False))
    # Perad: flaps behind the wheels.
    for i, (colour, h, w) in enumerate((("BusPartRed", 0.42, 0.3), ("BusPartChrome", 0.6, 0.4))):
        flaps = [box(f"Flap{n}", [sx * 1.05, 0.5 - h / 2 + 0.12, z - 0.68], [w, h, 0.02], colour,
                     shadows=False)
                 for n, (sx, z) in enumerate(((-1, fa), (1, fa), (-1, ra), (1, ra)))]
        if i == 1:
            flaps += [box(f"Stripe{n}", [sx * 1.05, 0.3, z - 0.69], [w, 0.06, 0.02], "BusPartYellow",
                          shadows=False) for n, (sx, z) in enumerate(((-1, fa), (1, fa), (-1, ra),
                                                                      (1, ra)))]
        g.append(group("Perad" + NUMBER_WORDS[i], flaps, active=False))
    # Sun caps over the windscreen.
    caps = [("VehicleBlack", 0.45, -14, 0.08), ("BusPartChrome", 0.6, -24, 0.06),
            ("BusPartGreen", 0.5, -10, 0.14), ("BusPartRed", 0.5, -5, 0.08)]
    for i, (colour, depth, tilt, thick) in enumerate(caps):
        kids = [box("Visor", [0, 2.78, zf + depth / 2], [2.45, thick, depth], colour, [tilt, 0, 0])]
        if i == 3:  # a fringe of little yellow tassels along the edge
            kids += [box(f"Tassel{k + 1}", [-1.1 + k * 0.22, 2.7, zf + depth - 0.02],
                         [0.06, 0.12, 0.02], "BusPartYellow", shadows=False) for k in range(11)]
        g.append(group("SunCap" + NUMBER_WORDS[i], kids, active=False))
    # Bafar: nine front bumpers, the first the stock one.
    def bumper(colour, lo=0.38, hi=0.6, depth=0.17):
        return span_box("Bumper", (-hw - 0.02, hw + 0.02), (lo, hi), (zf - 0.05, zf - 0.05 + depth),
                        colour)
    bafars = [
        [bumper("BusPartBlack")],
        [bumper("BusPartChrome")],
        [bumper("BusPartRed"), span_box("Bar", (-hw, hw), (0.47, 0.51), (zf + 0.12, zf + 0.15),
                                        "BusPartChrome")],
        [bumper("BusPartBlack")] + [span_box(f"Guard{k + 1}", (x - 0.03, x + 0.03), (0.5, 1.2),
                                             (zf + 0.12, zf + 0.18), "BusPartChrome")
                                    for k, x in enumerate((-0.9, -0.3, 0.3, 0.9))] +
        [cyl("Tube", [0, 1.2, zf + 0.15], 0.04, 2.0, "BusPartChrome", [0, 0, 90], 10)],
        [bumper("BusPartYellow")] + [cyl(f"Lamp{k + 1}", [x, 0.49, zf + 0.13], 0.07, 0.04,
                                         "BusLight", [90, 0, 0], 12, False)
                                     for k, x in enumerate((-0.8, 0.8))],
        [span_box("Upper", (-hw, hw), (0.52, 0.6), (zf - 0.05, zf + 0.16), "BusPartBlue"),
         span_box("Lower", (-hw, hw), (0.38, 0.46), (zf - 0.05, zf + 0.16), "BusPartBlue")],
        [cyl("Tube", [0, 0.49, zf + 0.08], 0.11, 2.5, "BusPartChrome", [0, 0, 90], 16)],
        [bumper("BusPartGreen", 0.3, 0.72, 0.32)],
        [bumper("BusPartOrange")] + [span_box(f"Tooth{k + 1}", (x - 0.05, x + 0.05), (0.3, 0.38),
                                              (zf + 0.02, zf + 0.1), "VehicleBlack")
                                     for k, x in enumerate([-1.0 + 0.25 * j for j in range(9)])],
    ]
    for i, kids in enumerate(bafars):
        g.append(group("Bafar" + NUMBER_WORDS[i], kids, active=i == 0))
    # HUD racks on the roof, behind the air conditioning.
    rack = [span_box(f"Rail{n}", (x - 0.03, x + 0.03), (H + 0.12, H + 0.18), (-4.8, -1.8),
                     "BusPartChrome") for n, x in ((1, -0.9), (2, 0.9))]
    rack += [span_box(f"Cross{k + 1}", (-0.9, 0.9), (H + 0.12, H + 0.16), (z - 0.03, z + 0.03),
                      "BusPartChrome") for k, z in enumerate((-4.6, -3.8, -3.0, -2.0))]
    g.append(group("HudRackOne", rack, active=False))
    g.append(group("HudRacktwo", [
        span_box("Deck", (-1.0, 1.0), (H + 0.02, H + 0.1), (-4.9, -1.8), "VehicleBlack"),
        span_box("Case1", (-0.8, 0.1), (H + 0.1, H + 0.55), (-4.6, -3.6), "BusPartWood"),
        span_box("Case2", (0.2, 0.85), (H + 0.1, H + 0.4), (-4.4, -3.2), "BusPartBlue"),
        span_box("Case3", (-0.6, 0.6), (H + 0.1, H + 0.35), (-3.0, -2.1), "BusPartOrange")],
        active=False))
    # Driver's ladders: steps under the driver's door.
    g.append(group("DriveLadderOne", [
        span_box(f"Step{k + 1}", (hw, hw + 0.22), (y, y + 0.04), (4.2, 4.9), "BusPartChrome")
        for k, y in enumerate((0.15, 0.32))], active=False))
    two = rungs("Steps", hw + 0.16, 4.55, 0.05, 0.6, 0.7, 3, "Yellow", face_x=True)
    g.append(group("DriverLaddertwo", two["children"], active=False))
    # Body kits: side skirts between the axles.
    kits = [("BusPartChrome", 0.3, 0.5, 0.05), ("BusPartRed", 0.22, 0.5, 0.08),
            ("BusPartBlack", 0.25, 0.5, 0.1), ("BusPartGold", 0.34, 0.48, 0.04),
            ("BusPartBlue", 0.2, 0.52, 0.14)]
    for i, (colour, lo, hi, out) in enumerate(kits):
        kids = []
        for sx, side in ((-1, "Left"), (1, "Right")):
            kids.append(span_box(f"Skirt{side}", (sx * hw - out / 2 + sx * out / 2,
                                                  sx * hw + out / 2 + sx * out / 2), (lo, hi),
                                 (ra + 0.72, fa - 0.72), colour))
            if i == 2:
                kids += [span_box(f"Vent{side}{k + 1}", (sx * (hw + out) - 0.01, sx * (hw + out) + 0.01),
                                  (0.34, 0.41), (z, z + 0.25), "BusPartChrome")
                         for k, z in enumerate((-1.2, -0.2, 0.8, 1.8))]
            if i == 3:
                kids.append(span_box(f"Pin{side}", (sx * hw - 0.01, sx * hw + 0.03),
                                     (0.8, 0.84), (zb + 0.3, zf - 0.3), "BusPartGold"))
        g.append(group("BodyKit" + NUMBER_WORDS[i], kids, active=False))
    # Glass guards over the windscreen.
    z = zf + 0.05
    guards = [
        [span_box(f"Bar{k + 1}", (x - 0.02, x + 0.02), (1.4, 2.65), (z, z + 0.03), "BusPartChrome")
         for k, x in enumerate([-1.05 + 0.35 * j for j in range(7)])],
        [span_box(f"Bar{k + 1}", (-1.15, 1.15), (y - 0.025, y + 0.025), (z, z + 0.03), "VehicleBlack")
         for k, y in enumerate((1.55, 1.9, 2.25, 2.6))],
        [span_box(f"Row{k + 1}", (-1.15, 1.15), (y - 0.015, y + 0.015), (z, z + 0.03), "BusPartRed")
         for k, y in enumerate((1.5, 1.8, 2.1, 2.4))] +
        [span_box(f"Col{k + 1}", (x - 0.015, x + 0.015), (1.4, 2.65), (z, z + 0.03), "BusPartRed")
         for k, x in enumerate((-0.8, -0.3, 0.3, 0.8))],
        [box(f"Slash{k + 1}", [x, 2.02, z + 0.015], [0.04, 1.3, 0.03], "BusPartGold", [0, 0, 30],
             shadows=False) for k, x in enumerate([-0.9 + 0.36 * j for j in range(6)])],
        [span_box("Top", (-1.2, 1.2), (2.6, 2.68), (z, z + 0.03), "BusPartBlue"),
         span_box("Bottom", (-1.2, 1.2), (1.37, 1.45), (z, z + 0.03), "BusPartBlue"),
         span_box("Left", (-1.2, -1.12), (1.37, 2.68), (z, z + 0.03), "BusPartBlue"),
         span_box("Right", (1.12, 1.2), (1.37, 2.68), (z, z + 0.03), "BusPartBlue")],
    ]
    for i, kids in enumerate(guards):
        g.append(group("GlassGard" + NUMBER_WORDS[i], kids, active=False))
    # Spoilers on the back of the roof.
    zs = zb + 0.35
    spoilers = [
        [span_box("Wing", (-hw, hw), (H + 0.1, H + 0.16), (zs - 0.35, zs), "BusPartBlack")],
        [span_box("Wing", (-hw, hw), (H + 0.35, H + 0.42), (zs - 0.45, zs), "BusPartRed")] +
        [span_box(f"Strut{k}", (x - 0.04, x + 0.04), (H, H + 0.36), (zs - 0.25, zs - 0.15),
                  "VehicleBlack") for k, x in ((1, -0.8), (2, 0.8))],
        [span_box("Lip", (-hw, hw), (H + 0.02, H + 0.06), (zs - 0.5, zb), "BusPartChrome")],
        [span_box("Wing", (-hw, hw), (H + 0.2, H + 0.26), (zs - 0.4, zs), "BusPartYellow")] +
        [span_box(f"Plate{k}", (x - 0.02, x + 0.02), (H, H + 0.4), (zs - 0.45, zs + 0.02),
                  "BusPartYellow") for k, x in ((1, -hw), (2, hw))],
        [span_box("Lower", (-hw, hw), (H + 0.12, H + 0.17), (zs - 0.35, zs), "BusPartBlue"),
         span_box("Upper", (-hw, hw), (H + 0.32, H + 0.37), (zs - 0.35, zs), "BusPartBlue")],
        [cyl("Roll", [0, H + 0.12, zs - 0.2], 0.14, 2.5, "BusPartGreen", [0, 0, 90], 16)],
        [span_box("Fin", (-0.05, 0.05), (H, H + 0.7), (zs - 0.9, zs), "BusPartOrange"),
         span_box("Wing", (-hw, hw), (H + 0.1, H + 0.15), (zs - 0.3, zs), "BusPartOrange")],
    ]
    for i, kids in enumerate(spoilers):
        g.append(group("Spoiler" + NUMBER_WORDS[i], kids, active=False))
    # Ladders up the back, beside the rear window.
    ladders = [("Chrome", 0.45, H, 8, 0.36), ("Black", 0.45, H, 8, 0.3), ("Yellow", 0.45, H, 6, 0.5),
               ("Red", 0.45, H + 0.3, 9, 0.36), ("Blue", 1.6, H, 4, 0.36)]
    for i, (colour, bottom, top, n, width) in enumerate(ladders):
        lad = rungs("Ladder", 0.85, zb - 0.08, bottom, top, width, n,
                    "Black" if colour == "Black" else colour)
        g.append(group("Ladder" + NUMBER_WORDS[i], lad["children"], active=False))
    for i, colour in enumerate(("Chrome", "Orange")):
        lad = rungs("Ladder", -hw - 0.08, -4.7, 0.5, H, 0.4 + 0.1 * i, 7 + 2 * i, colour,
                    face_x=True)
        g.append(group("LeftLadder" + NUMBER_WORDS[i], lad["children"], active=False))
    # The flag on a pole at the front of the roof.
    g.append(group("FlagMesh", [
        cyl("Pole", [-0.95, H + 0.45, zf - 0.5], 0.02, 0.9, "BusPartChrome", None, 8, False),
        box("Cloth", [-0.95, H + 0.72, zf - 0.82], [0.02, 0.34, 0.6], "BusPartOrange", shadows=False),
        box("Border", [-0.94, H + 0.72, zf - 0.82], [0.025, 0.24, 0.5], "BusPartRed",
            shadows=False)], active=False))
    # Inside: the carpet down the aisle.
    g.append(group("CarpetMesh", [
        span_box("Runner", (-0.3, 0.3), (1.1, 1.115), (zb + 0.8, 4.3), "BusCarpet", shadows=False)] +
        [span_box(f"Band{k + 1}", (-0.3, 0.3), (1.115, 1.12), (z - 0.06, z + 0.06), "BusPartGold",
                  shadows=False) for k, z in enumerate([-4.5 + 1.1 * j for j in range(8)])],
        active=False))
    # Cabin tools on the dashboard.
    g.append(group("CabinToolOne", [
        cyl("Base", [-0.6, 1.62, 5.5], 0.05, 0.05, "VehicleGrey", None, 10, False),
        cyl("Cage", [-0.6, 1.78, 5.5], 0.12, 0.04, "BusPartBlue", [90, 0, 0], 16, False)],
        active=False))
    g.append(group("CabinToolTwo", [
        sphere("Seat", [-0.3, 1.64, 5.5], 0.07, "BusPartGold"),
        sphere("Body", [-0.3, 1.74, 5.5], 0.05, "BusPartGold"),
        sphere("Head", [-0.3, 1.82, 5.5], 0.03, "BusPartGold")], active=False))
    g.append(group("CabintoolThree", [
        box("Case", [-0.9, 1.65, 5.45], [0.22, 0.12, 0.14], "BusPartRed", shadows=False),
        box("CrossA", [-0.9, 1.65, 5.375], [0.1, 0.03, 0.01], "BusPartWhite", shadows=False),
        box("CrossB", [-0.9, 1.65, 5.375], [0.03, 0.1, 0.01], "BusPartWhite", shadows=False)],
        active=False))
    # Curtains: valances along the top of the side windows.
    curtains = [("Red", None), ("Blue", "Gold"), ("Green", "Yellow"), ("Pink", "White"),
                ("Yellow", "Orange")]
    for i, (colour, trim) in enumerate(curtains):
        kids = []
        for sx, side in ((-1, "Left"), (1, "Right")):
            x = sx * (hw - 0.08)
            kids.append(span_box(f"Valance{side}", (x - 0.02, x + 0.02), (2.42 - 0.04 * i, 2.7),
                                 (zb + 0.4, zf - 0.9), pm(colour), shadows=False))
            if trim:
                kids += [box(f"Trim{side}{k + 1}", [x - sx * 0.025, 2.4 - 0.04 * i, z],
                             [0.02, 0.06, 0.12], pm(trim), shadows=False)
                         for k, z in enumerate([zb + 0.6 + 0.8 * j for j in range(13)])]
        g.append(group("Curtain" + NUMBER_WORDS[i], kids, active=False))
    # Inner ladders: grab rails along the ceiling.
    rails = [("BusPartChrome", 0.025), ("BusPartGold", 0.03), ("BusPartRed", 0.025),
             ("VehicleBlack", 0.04), ("VehicleLedBlue", 0.03)]
    names = ["LadderInOne", "LadderInTwo", "LadderInThree", "LadderInFour", "LadderInfive"]
    for i, (colour, r) in enumerate(rails):
        kids = [cyl(f"Rail{side}", [sx * 0.45, 2.62, -0.3], r, 9.0, colour, [90, 0, 0], 8, False)
                for side, sx in (("Left", -1), ("Right", 1))]
        if i == 2:
            kids += [box(f"Strap{k + 1}", [sx * 0.45, 2.48, z], [0.03, 0.25, 0.03], "BusPartYellow",
                         shadows=False) for k, (sx, z) in enumerate(
                             [(s, -4.0 + 1.0 * j) for j in range(8) for s in (-1, 1)])]
        g.append(group(names[i], kids, active=False))
    # Conductors standing by the front door.
    for i, (shirt, cap) in enumerate((("BusPartBlue", None), ("BusPartKhaki", "BusPartKhaki"))):
        x, z = -0.55, 3.55
        kids = [box("Legs", [x, 1.55, z], [0.3, 0.9, 0.22], "DriverTrousers"),
                box("Body", [x, 2.28, z], [0.42, 0.58, 0.26], shirt),
                sphere("Head", [x, 2.72, z], 0.12, "DriverSkin")]
        if cap:
            kids.append(cyl("Cap", [x, 2.83, z], 0.13, 0.06, cap, None, 12, False))
        g.append(group("Conducter" + NUMBER_WORDS[i], kids, active=False))
    # Engines in the bay behind the deck lid.
    ze = zb + 0.12
    g.append(group("EngineOne", [
        span_box("Block", (-0.6, 0.6), (0.7, 1.3), (ze - 0.05, ze + 0.05), "VehicleGrey")] +
        [cyl(f"Head{k + 1}", [x, 1.45, ze], 0.07, 0.2, "VehicleBlack", None, 10, False)
         for k, x in enumerate([-0.5 + 0.2 * j for j in range(6)])]))
    g.append(group("EngineTwo", [
        span_box("Block", (-0.62, 0.62), (0.7, 1.35), (ze - 0.05, ze + 0.05), "BusPartRed"),
        cyl("Turbo", [0.35, 1.5, ze], 0.13, 0.12, "BusPartChrome", [90, 0, 0], 16, False)] +
        [cyl(f"Pipe{k + 1}", [x, 1.05, ze - 0.05], 0.03, 0.6, "BusPartChrome", None, 8, False)
         for k, x in enumerate((-0.45, -0.25, -0.05))], active=False))
    return group("Parts", g)


# The catalogue's part objects by name, which is also the name of the garage's field for each.
BUS_ONE_PARTS = (
    ["HudLightObj"] + ["MirrorSet" + w for w in NUMBER_WORDS[:5]] + ["ShellOne", "ShellTwo",
                                                                      "PeradOne", "PeradTwo"] +
    ["SunCap" + w for w in NUMBER_WORDS[:4]] + ["Bafar" + w for w in NUMBER_WORDS] +
    ["HudRackOne", "HudRacktwo", "DriveLadderOne", "DriverLaddertwo"] +
    ["BodyKit" + w for w in NUMBER_WORDS[:5]] + ["GlassGard" + w for w in NUMBER_WORDS[:5]] +
    ["Spoiler" + w for w in NUMBER_WORDS[:7]] + ["Ladder" + w for w in NUMBER_WORDS[:5]] +
    ["LeftLadderOne", "LeftLadderTwo", "FlagMesh", "CarpetMesh", "CabinToolOne", "CabinToolTwo",
     "CabintoolThree"] + ["Curtain" + w for w in NUMBER_WORDS[:5]] +
    ["LadderInOne", "LadderInTwo", "LadderInThree", "LadderInFour", "LadderInfive",
     "ConducterOne", "ConducterTwo"] +
    [c + w for c in ("FL", "FR", "BL", "BR") for w in WHEEL_WORDS[c]] +
    ["DashBoardOne", "DashBoardTwo", "SteeringWheelOne", "SteeringWheeltwo", "SteeringWheelthree",
     "EngineOne", "EngineTwo"])


def find_path(node, name, path=""):
    """The path from `node` to its first descendant called `name` (depth first), or None."""
    for c in node.get("children", []):
        here = f"{path}/{c['name']}" if path else c["name"]
        if c["name"] == name:
            return here
        found = find_path(c, name, here)
        if found:
            return found
    return None


def part_paths(root, prefix=""):
    """Every catalogue part's path inside the bus, `prefix` before each."""
    out = {}
    for name in BUS_ONE_PARTS:
        path = find_path(root, name)
        assert path, f"the bus has no part called {name}"
        out[name] = prefix + path
    return out


# ---- the bus: a white and blue intercity coach ----

def bus():
    P = "Bus"
    L, W, H = 11.5, 2.5, 3.3
    zf, zb = L / 2, -L / 2
    hw = W / 2
    r, tw = 0.5, 0.3
    fa, ra = 3.2, -2.6          # axle positions
    wx = 1.05                   # wheel centre x
    arch = 0.64
    front_door = (3.95, 4.95)   # left side, ahead of the front wheels
    back_door = (-1.75, -0.8)   # left side, ahead of the rear wheels
    driver_door = (4.15, 4.95)  # right side, by the driver
    shutter = (-1.7, 2.3)       # luggage bay, right side between the axles
    sill, waist, win_top, roof = 0.45, 1.3, 2.72, 3.05
    wheel_holes = [(fa - arch, fa + arch), (ra - arch, ra + arch)]

    body = []
    # Lower sides: skirts with wheel arches and door openings, then the waist band.
    body += side_panels("SkirtLeft", -hw + 0.03, (sill, 1.05), (zb, zf),
                        wheel_holes + [front_door, back_door], P + "Paint")
    body += side_panels("SkirtRight", hw - 0.03, (sill, 1.05), (zb, zf),
                        wheel_holes + [driver_door, shutter], P + "Paint")
    body += side_panels("WaistLeft", -hw + 0.03, (1.05, waist), (zb, zf),
                        [front_door, back_door], P + "Trim")
    body += side_panels("WaistRight", hw - 0.03, (1.05, waist), (zb, zf),
                        [driver_door], P + "Trim")
    body += side_panels("StripeLeft", -hw + 0.005, (0.62, 0.72), (zb, zf),
                        wheel_holes + [front_door, back_door], P + "Stripe", 0.02)
    body += side_panels("StripeRight", hw - 0.005, (0.62, 0.72), (zb, zf),
                        wheel_holes + [driver_door, shutter], P + "Stripe", 0.02)
    # Window band: a row of tinted windows between slim pillars on each side.
    for side, sx, holes in (("Left", -1, [front_door, back_door]), ("Right", 1, [driver_door])):
        x = sx * (hw - 0.03)
        body += side_panels(f"Glass{side}", x, (waist, win_top), (zb + 0.35, zf - 0.25), holes,
                            P + "Glass", 0.03)
        pillars = [zb + 0.18] + [zb + 0.35 + i * 1.18 for i in range(10)] + [zf - 0.12]
        for i, z in enumerate(pillars):
            if any(a - 0.05 < z < b + 0.05 for a, b in holes):
                continue
            body.append(span_box(f"Pillar{side}{i + 1}", (x - 0.04, x + 0.04), (waist, win_top),
                                 (z - 0.06, z + 0.06), P + "Trim"))
        body += side_panels(f"Cornice{side}", x, (win_top, roof), (zb, zf), [], P + "Paint")
    # Roof, rounded at the edges, with an air-conditioning pod.
    body.append(span_box("Roof", (-hw + 0.12, hw - 0.12), (roof, H), (zb + 0.05, zf - 0.05),
                         P + "Paint"))
    for sx, n in ((-1, "RoofEdgeLeft"), (1, "RoofEdgeRight")):
        body.append(box(n, [sx * (hw - 0.13), roof + 0.1, 0], [0.26, 0.2, L - 0.1], P + "Paint",
                        [0, 0, -sx * 35]))
    body.append(span_box("AirCon", (-0.8, 0.8), (H, H + 0.22), (-1.5, 1.6), P + "Trim"))
    # Floor and the underbody between the wheels.
    body.append(span_box("Floor", (-hw + 0.06, hw - 0.06), (1.0, 1.1), (zb, zf), "VehicleGrey"))
    body.append(span_box("Chassis", (-0.6, 0.6), (0.55, 1.0), (zb + 0.3, zf - 0.4), "VehicleBlack"))
    # Front: panel, grille, bumper, windscreen and the destination board.
    body.append(span_box("FrontPanel", (-hw, hw), (sill, 1.35), (zf - 0.1, zf), P + "Paint"))
    body.append(span_box("Grille", (-0.7, 0.7), (0.62, 1.05), (zf, zf + 0.02), "VehicleBlack"))
    for i in range(5):
        body.append(span_box(f"GrilleBar{i + 1}", (-0.7, 0.7),
                             (0.66 + i * 0.08, 0.69 + i * 0.08), (zf + 0.02, zf + 0.035),
                             "VehicleChrome"))
    # The front bumper is the catalogue's first Bafar.
    body.append(span_box("Windscreen", (-hw + 0.06, hw - 0.06), (1.35, 2.7),
                         (zf - 0.06, zf - 0.02), P + "Glass"))
    body.append(span_box("ScreenPillar", (-0.04, 0.04), (1.35, 2.7), (zf - 0.05, zf),
                         P + "Trim"))
    body.append(span_box("BoardFrame", (-hw, hw), (2.7, roof + 0.08), (zf - 0.1, zf),
                         P + "Trim"))
    body.append(span_box("DestinationBoard", (-1.0, 1.0), (2.76, 3.04), (zf, zf + 0.01),
                         "VehicleBlack"))
    body += board_letters([0, 2.9], 1.85, 0.2, zf + 0.016)
    for sx, n in ((-1, "Left"), (1, "Right")):
        body.append(box(f"LampHousing{n}", [sx * 0.98, 0.92, zf + 0.002], [0.6, 0.28, 0.01],
                        "VehicleBlack", shadows=False))
        body.append(box(f"HeadLampLens{n}", [sx * 0.92, 0.92, zf + 0.005], [0.42, 0.2, 0.02],
                        P + "Light", shadows=False))
        body.append(box(f"FrontSignalLens{n}", [sx * 1.19, 0.92, zf + 0.005], [0.08, 0.2, 0.02],
                        "VehicleLensAmber", shadows=False))
        body.append(box(f"TailLampLens{n}", [sx * 1.0, 1.05, zb - 0.005], [0.22, 0.36, 0.02],
                        "VehicleLensRed", shadows=False))
        body.append(box(f"ReverseLampLens{n}", [sx * 0.68, 0.82, zb - 0.005], [0.16, 0.12, 0.02],
                        "VehicleLensClear", shadows=False))
        body.append(box(f"BackSignalLens{n}", [sx * 1.0, 1.32, zb - 0.005], [0.22, 0.12, 0.02],
                        "VehicleLensAmber", shadows=False))
    # Back: panel with the engine deck lid opening, rear window and bumper.
    body.append(span_box("BackPanelLow", (-hw, hw), (sill, 0.62), (zb, zb + 0.1), P + "Paint"))
    body.append(span_box("BackPanelLeft", (-hw, -0.8), (0.62, 1.7), (zb, zb + 0.1), P + "Paint"))
    body.append(span_box("BackPanelRight", (0.8, hw), (0.62, 1.7), (zb, zb + 0.1), P + "Paint"))
    body.append(span_box("BackWindow", (-hw + 0.08, hw - 0.08), (1.75, 2.72), (zb + 0.02, zb + 0.06),
                         P + "Glass"))
    body.append(span_box("BackBand", (-hw, hw), (1.7, 1.75), (zb, zb + 0.1), P + "Trim"))
    body.append(span_box("BackCornice", (-hw, hw), (2.72, roof), (zb, zb + 0.1), P + "Paint"))
    body.append(span_box("BackBumper", (-hw - 0.02, hw + 0.02), (0.38, 0.58), (zb - 0.1, zb + 0.05),
                         "VehicleBlack"))
    body.append(span_box("EngineBay", (-0.78, 0.78), (0.62, 1.7), (zb + 0.1, zb + 0.5),
                         "VehicleBlack"))
    # Inside: rows of seats seen through the windows.
    seats = []
    for i in range(11):
        z = 3.3 - i * 0.78
        for sx in (-1, 1):
            if sx < 0 and any(a - 0.3 < z < b + 0.3 for a, b in (front_door, back_door)):
                continue
            cx = sx * 0.72
            seats.append(span_box(f"Seat{i + 1}{'L' if sx < 0 else 'R'}", (cx - 0.42, cx + 0.42),
                                  (1.1, 1.55), (z - 0.22, z + 0.22), P + "Seat", shadows=False))
            seats.append(span_box(f"SeatBack{i + 1}{'L' if sx < 0 else 'R'}",
                                  (cx - 0.42, cx + 0.42), (1.55, 2.1), (z - 0.24, z - 0.14),
                                  P + "Seat", shadows=False))
    body.append(group("Seats", seats))

    spring, damper = suspension(11000, 4)
    wheels = [physics_wheel(n, (sx * wx, r, z), r, 80, 0.3, spring, damper)
              for n, sx, z in (("WheelFL", -1, fa), ("WheelFR", 1, fa), ("WheelBL", -1, ra),
                               ("WheelBR", 1, ra))]
    models = [bus_wheel(n, (sx * wx, r, z), r, tw, sx, WHEEL_WORDS[n])
              for n, sx, z in (("FL", -1, fa), ("FR", 1, fa), ("BL", -1, ra), ("BR", 1, ra))]

    lamps = [
        group("HeadLights", [
            lamp("Left", [-0.92, 0.92, zf + 0.02], [0.4, 0.18, 0.02], "VehicleHeadLamp",
                 spot(), [6, 0, 0]),
            lamp("Right", [0.92, 0.92, zf + 0.02], [0.4, 0.18, 0.02], "VehicleHeadLamp",
                 spot(), [6, 0, 0]),
            lamp("TailLeft", [-1.0, 1.05, zb - 0.02], [0.2, 0.34, 0.02], "VehicleTailLamp"),
            lamp("TailRight", [1.0, 1.05, zb - 0.02], [0.2, 0.34, 0.02], "VehicleTailLamp"),
        ], active=False),
        lamp_pair("BrakeLights", [-1.0, 1.05, zb - 0.025], [1.0, 1.05, zb - 0.025],
                  [0.21, 0.35, 0.02], "VehicleBrakeLamp", point(RED, 1.2, 3)),
        lamp_pair("ReverseLights", [-0.68, 0.82, zb - 0.02], [0.68, 0.82, zb - 0.02],
                  [0.15, 0.11, 0.02], "VehicleReverseLamp", point(WHITE, 1.2, 5)),
    ]
    lamps += signals([-1.19, 0.92, zf + 0.02], [-1.0, 1.32, zb - 0.02], [0.07, 0.18, 0.02],
                     [0.21, 0.11, 0.02], [-hw - 0.01, 1.15, 4.0])
    lamps.append(interior_light([[0, 2.98, z] for z in (3.8, 1.3, -1.2, -3.7)],
                                [0.5, 0.03, 1.6], [[0, 2.7, 2.5], [0, 2.7, -2.5]]))
    lamps.append(led_strip([[-hw + 0.02, 2.74, zf - 0.08], [-hw + 0.02, 2.74, zb + 0.2],
                            [hw - 0.02, 2.74, zb + 0.2], [hw - 0.02, 2.74, zf - 0.08],
                            [-hw + 0.02, 2.74, zf - 0.08]], 0.04, [0, 2.4, 4.6]))

    decor = [
        group("Flasher", [
            box("VipRed", [-1.02, H + 0.1, zf - 0.25], [0.22, 0.2, 0.22], "VehicleLedRed",
                shadows=False, active=False),
            box("VipBlue", [1.02, H + 0.1, zf - 0.25], [0.22, 0.2, 0.22], "VehicleLedBlue",
                shadows=False, active=False)]),
        # Over the windscreen, inside, an arch of eleven small lamps close to the glass: the
        # driver sees them from half a metre, so they stay small.
        lamp_row("ShellRow", [[1.05 * math.cos(math.pi * i / 10), 2.45 + 0.18 *
                               math.sin(math.pi * i / 10), zf - 0.06] for i in range(11)],
                 [0.04, 0.04, 0.02], ["VehicleLedPink", "VehicleLedBlue"]),
        # Along the roof's front edge and its left edge, where they are seen from afar.
        lamp_row("TopRow", line([-0.72, H + 0.05, zf - 0.12], [0.72, H + 0.05, zf - 0.12], 7),
                 [0.16, 0.1, 0.1], ["VehicleLedYellow"]),
        lamp_row("SideRow", line([-hw + 0.06, H + 0.04, zf - 1.0], [-hw + 0.06, H + 0.04,
                                                                     zb + 0.5], 11),
                 [0.09, 0.08, 0.24], ["VehicleLedGreen", "VehicleLedBlue"]),
        lamp_row("SoundRow", line([-0.8, 1.42, zf - 0.09], [0.8, 1.42, zf - 0.09], 9),
                 [0.12, 0.05, 0.03], ["VehicleLedRed", "VehicleLedYellow", "VehicleLedGreen"]),
        # Across the back under the roof, the chase of eight lamps that comes on with the LEDs.
        dict(lamp_row("LedRow", line([-1.0, H - 0.2, zb - 0.015], [1.0, H - 0.2, zb - 0.015], 8),
                      [0.16, 0.1, 0.03], ["VehicleLedBlue", "VehicleLedPink", "VehicleLedGreen"]),
             active=False),
    ]

    def folding(n, door, opened):
        z0, z1 = door
        w = (z1 - z0) / 2
        x = -hw + 0.03

        def leaf(part, z, euler=None):
            return door_leaf(f"{n}{part}", w, sill, win_top, 1.2, P + "Trim", P + "Glass",
                             [x, 0, z], euler)
        if not opened:
            return [leaf("Front", z1 - w / 2), leaf("Back", z0 + w / 2)]
        # Folded in against the door posts, inside the body.
        inside = x + w / 2
        return [door_leaf(f"{n}Front", w, sill, win_top, 1.2, P + "Trim", P + "Glass",
                          [inside, 0, z1 - 0.04], [0, 90, 0]),
                door_leaf(f"{n}Back", w, sill, win_top, 1.2, P + "Trim", P + "Glass",
                          [inside, 0, z0 + 0.04], [0, 90, 0])]

    dz0, dz1 = driver_door
    dw = dz1 - dz0
    driver_leaf = [span_box("Panel", (-0.03, 0.03), (0.9, waist), (-dw / 2, dw / 2), P + "Trim"),
                   span_box("Window", (-0.035, 0.035), (waist, win_top - 0.05),
                            (-dw / 2 + 0.05, dw / 2 - 0.05), P + "Glass")]
    doors = [
        group("Doors", [
            group("PassengerClosed", folding("Front", front_door, False) +
                  folding("Back", back_door, False)),
            group("PassengerOpen", folding("Front", front_door, True) +
                  folding("Back", back_door, True), active=False),
            group("DriverClosed", [group("Leaf", driver_leaf, [hw - 0.03, 0, (dz0 + dz1) / 2])]),
            # Hinged at its front edge, swung out.
            group("DriverOpen", [group("Hinge", [group("Leaf", driver_leaf, [0, 0, -dw / 2])],
                                       [hw - 0.03, 0, dz1], [0, 70, 0])], active=False),
            group("ShutterClosed", [span_box("Shutter", (hw - 0.05, hw - 0.01), (sill, 1.05),
                                             shutter, P + "Trim")] +
                  [span_box(f"Slat{i + 1}", (hw - 0.012, hw), (sill + 0.06 + i * 0.1,
                                                                sill + 0.08 + i * 0.1),
                            shutter, "VehicleGrey") for i in range(6)]),
            group("ShutterOpen", [
                span_box("Bay", (hw - 0.45, hw - 0.06), (sill, 1.05), shutter, "VehicleBlack"),
                cyl("Roll", [hw - 0.05, 0.98, (shutter[0] + shutter[1]) / 2], 0.07,
                    shutter[1] - shutter[0], P + "Trim", [90, 0, 0])], active=False),
            group("DeckLidClosed", [span_box("Lid", (-0.8, 0.8), (0.62, 1.7), (zb - 0.01, zb + 0.04),
                                             P + "Paint")] +
                  [span_box(f"Vent{i + 1}", (-0.6, 0.6), (0.8 + i * 0.14, 0.84 + i * 0.14),
                            (zb - 0.02, zb), "VehicleBlack") for i in range(6)]),
            # Lifted on its top hinge.
            group("DeckLidOpen", [group("Hinge", [
                span_box("Lid", (-0.8, 0.8), (-1.08, 0), (-0.04, 0.01), P + "Paint")],
                [0, 1.7, zb], [-75, 0, 0])], active=False),
        ])]

    cabin = group("Cabin", [
        span_box("Seat", (0.38, 0.88), (1.1, 1.45), (4.45, 4.95), "VehicleBlack"),
        span_box("SeatBack", (0.38, 0.88), (1.45, 2.2), (4.35, 4.47), "VehicleBlack"),
        group("Dashboard", [
            # The catalogue's two dashboards: a wooden one with a chrome rail, and the stock one.
            group("DashBoardOne", [
                span_box("Panel", (-hw + 0.08, hw - 0.08), (1.1, 1.6), (5.36, zf - 0.1),
                         "BusPartWood"),
                span_box("Rail", (-hw + 0.08, hw - 0.08), (1.6, 1.63), (5.34, 5.42),
                         "BusPartChrome")], active=False),
            group("DashBoardTwo", [
                span_box("Panel", (-hw + 0.08, hw - 0.08), (1.1, 1.58), (5.4, zf - 0.1),
                         P + "Dash")]),
            span_box("Cluster", (0.45, 0.95), (1.52, 1.62), (5.38, 5.5), "VehicleBlack"),
            box("OilLamp", [0.58, 1.6, 5.37], [0.05, 0.04, 0.01], "VehicleOilLamp",
                shadows=False, active=False),
        ]),
        bus_steering_wheels([0.65, 1.78, 5.22]),
        group("GearLever", [cyl("Stick", [0.2, 1.32, 5.05], 0.02, 0.45, "VehicleBlack",
                                [-15, 0, 0], 8, False),
                            sphere("Knob", [0.2, 1.55, 5.11], 0.045, "VehicleBlack")]),
        driver([0.63, 1.45, 4.72], [0.65, 1.78, 5.22], [0.2, 1.55, 5.11]),
    ])

    children = [
        group("Body", body),
        group("WheelColliders", wheels),
        group("WheelModels", models),
        group("Lamps", lamps),
        group("Decor", decor),
    ] + doors + [
        cabin,
        bus_parts(hw, H, zf, zb, fa, ra, roof),
        wipers([[-0.15, 1.42, 0], [1.0, 1.42, 0]], 0.95, zf + 0.005),
        camera_points(([0.65, 2.35, 4.75], [12, 0, 0]), look([0, 5, -16], [0, 1.5, 2]),
                      look([-6.5, 2.3, 2.5], [0, 1.4, 2.5]), look([6.5, 2.3, 2.5], [0, 1.4, 2.5]),
                      ([0, 3.4, zb + 0.2], [12, 180, 0])),
        chase_camera([0, 4.6, -14], [0, 1.6, 4]),
    ]
    # The paint, the glass and the lights wear the livery picture (the first one as built).
    mats = materials(P, {
        "Paint": dict(mat([0.95, 0.95, 0.96]), texture=BUS_LIVERY),
        "Trim": mat([0.1, 0.25, 0.62]),
        "Stripe": mat([0.85, 0.12, 0.12]),
        "Glass": dict(mat([0.18, 0.26, 0.32, 0.55], transparent=True), texture=BUS_LIVERY),
        "Light": dict(mat([1, 0.97, 0.88], [0.5, 0.48, 0.4]), texture=BUS_LIVERY,
                      emissionMap=BUS_LIVERY),
        "Seat": mat([0.55, 0.1, 0.14]),
        "Dash": mat([0.2, 0.2, 0.22]),
        "Carpet": mat([0.6, 0.08, 0.12]),
        **{"Part" + k: v for k, v in PART_COLOURS.items()},
    })
    colliders = [((0, 2.2, 0), (W, 2.2, L)), ((0, 0.8, 0), (1.6, 0.4, L - 0.4))]
    return mats, vehicle("Bus", 11000, (0, 0.75, (fa + ra) / 2), colliders, children)


# ---- the second bus: a red and cream country bus with a luggage rack ----

def bus_two():
    P = "BusTwo"
    L, W, H = 10.4, 2.44, 3.0
    zf, zb = L / 2, -L / 2
    hw = W / 2
    r, tw = 0.5, 0.28
    fa, ra = 2.6, -2.6
    wx = 1.02
    arch = 0.63
    front_door = (3.35, 4.25)
    back_door = (-4.7, -3.8)
    driver_door = (3.6, 4.4)
    shutter = (-1.8, 1.8)
    sill, waist, win_top, roof = 0.5, 1.35, 2.45, 2.75
    wheel_holes = [(fa - arch, fa + arch), (ra - arch, ra + arch)]

    body = []
    body += side_panels("SkirtLeft", -hw + 0.03, (sill, waist), (zb, zf),
                        wheel_holes + [front_door, back_door], P + "Paint")
    body += side_panels("SkirtRight", hw - 0.03, (sill, waist), (zb, zf),
                        wheel_holes + [driver_door, shutter], P + "Paint")
    body += side_panels("BeltLeft", -hw + 0.005, (1.12, 1.3), (zb, zf),
                        [front_door, back_door], P + "Trim", 0.02)
    body += side_panels("BeltRight", hw - 0.005, (1.12, 1.3), (zb, zf), [driver_door], P + "Trim",
                        0.02)
    body += side_panels("ShutterSkirt", hw - 0.03, (sill, waist), shutter, [], P + "Paint")
    for side, sx, holes in (("Left", -1, [front_door, back_door]), ("Right", 1, [driver_door])):
        x = sx * (hw - 0.03)
        # Sliding windows: many small panes with a cream rail through the middle.
        body += side_panels(f"Glass{side}", x, (waist, win_top), (zb + 0.2, zf - 0.3), holes,
                            P + "Glass", 0.03)
        n = 12
        for i in range(n + 1):
            z = zb + 0.2 + i * (L - 0.5) / n
            if any(a - 0.05 < z < b + 0.05 for a, b in holes):
                continue
            body.append(span_box(f"Pillar{side}{i + 1}", (x - 0.04, x + 0.04), (waist, win_top),
                                 (z - 0.05, z + 0.05), P + "Trim"))
        body += side_panels(f"Rail{side}", x + sx * 0.02, (1.88, 1.93), (zb, zf), holes,
                            P + "Trim", 0.03)
        body += side_panels(f"Cornice{side}", x, (win_top, roof), (zb, zf), [], P + "Trim")
    body.append(span_box("Roof", (-hw, hw), (roof, H), (zb, zf), P + "Trim"))
    body.append(span_box("RoofCap", (-hw + 0.1, hw - 0.1), (H, H + 0.06), (zb + 0.1, zf - 0.1),
                         P + "Trim"))
    # Luggage rack: chrome rails on posts over most of the roof.
    rack = []
    for sx in (-1, 1):
        rack.append(span_box(f"Rail{'L' if sx < 0 else 'R'}", (sx * 1.0 - 0.02, sx * 1.0 + 0.02),
                             (H + 0.3, H + 0.34), (-4.2, 3.2), "VehicleChrome"))
        for i in range(6):
            z = -4.2 + i * 1.48
            rack.append(span_box(f"Post{'L' if sx < 0 else 'R'}{i + 1}",
                                 (sx * 1.0 - 0.02, sx * 1.0 + 0.02), (H, H + 0.32),
                                 (z - 0.02, z + 0.02), "VehicleChrome"))
    for i in range(8):
        z = -4.2 + i * 1.057
        rack.append(span_box(f"Slat{i + 1}", (-1.0, 1.0), (H + 0.08, H + 0.11), (z - 0.03, z + 0.03),
                             "VehicleChrome"))
    body.append(group("LuggageRack", rack))
    body.append(box("Bundle", [0.3, H + 0.25, -2.6], [1.1, 0.35, 0.8], P + "Canvas"))
    body.append(span_box("Floor", (-hw + 0.06, hw - 0.06), (1.0, 1.1), (zb, zf), "VehicleGrey"))
    body.append(span_box("Chassis", (-0.55, 0.55), (0.55, 1.0), (zb + 0.3, zf - 0.3), "VehicleBlack"))
    # Front: a sloped cream face, a peaked visor over a split windscreen, round head lamps.
    body.append(span_box("FrontPanel", (-hw, hw), (sill, 1.4), (zf - 0.1, zf), P + "Trim"))
    body.append(span_box("Grille", (-0.55, 0.55), (0.6, 1.15), (zf, zf + 0.03), "VehicleChrome"))
    for i in range(6):
        body.append(span_box(f"GrilleSlot{i + 1}", (-0.5, 0.5), (0.65 + i * 0.085, 0.69 + i * 0.085),
                             (zf + 0.03, zf + 0.04), "VehicleBlack"))
    body.append(span_box("FrontBumper", (-hw - 0.04, hw + 0.04), (0.42, 0.62), (zf, zf + 0.16),
                         "VehicleChrome"))
    for sx, n in ((-1, "Left"), (1, "Right")):
        body.append(span_box(f"Windscreen{n}", sorted((sx * 0.04, sx * (hw - 0.06))), (1.4, 2.45),
                             (zf - 0.06, zf - 0.02), P + "Glass"))
    body.append(span_box("ScreenPillar", (-0.05, 0.05), (1.4, 2.45), (zf - 0.06, zf),
                         P + "Paint"))
    body.append(span_box("Visor", (-hw, hw), (2.45, 2.6), (zf - 0.1, zf + 0.3), P + "Paint"))
    body.append(span_box("BoardFrame", (-hw, hw), (2.6, roof), (zf - 0.1, zf), P + "Paint"))
    body.append(span_box("DestinationBoard", (-0.9, 0.9), (2.61, 2.74), (zf, zf + 0.01),
                         "VehicleBlack"))
    body += board_letters([0, 2.675], 1.7, 0.1, zf + 0.016, 10, 1)
    for sx, n in ((-1, "Left"), (1, "Right")):
        body.append(cyl(f"HeadLampRim{n}", [sx * 0.85, 0.95, zf + 0.02], 0.15, 0.05,
                        "VehicleChrome", [90, 0, 0], 16, False))
        body.append(cyl(f"HeadLampLens{n}", [sx * 0.85, 0.95, zf + 0.04], 0.12, 0.02,
                        "VehicleLensClear", [90, 0, 0], 16, False))
        body.append(box(f"FrontSignalLens{n}", [sx * 1.1, 0.95, zf + 0.005], [0.1, 0.12, 0.02],
                        "VehicleLensAmber", shadows=False))
        body.append(cyl(f"TailLampLens{n}", [sx * 1.0, 1.0, zb - 0.01], 0.11, 0.02,
                        "VehicleLensRed", [90, 0, 0], 14, False))
        body.append(box(f"ReverseLampLens{n}", [sx * 0.7, 0.78, zb - 0.005], [0.12, 0.1, 0.02],
                        "VehicleLensClear", shadows=False))
        body.append(cyl(f"BackSignalLens{n}", [sx * 1.0, 1.3, zb - 0.01], 0.08, 0.02,
                        "VehicleLensAmber", [90, 0, 0], 14, False))
    # Back: a ladder to the rack, rear window, bumper and the engine deck opening.
    body.append(span_box("BackPanelLow", (-hw, hw), (sill, 0.62), (zb, zb + 0.1), P + "Paint"))
    body.append(span_box("BackPanelLeft", (-hw, -0.75), (0.62, 1.6), (zb, zb + 0.1), P + "Paint"))
    body.append(span_box("BackPanelRight", (0.75, hw), (0.62, 1.6), (zb, zb + 0.1), P + "Paint"))
    body.append(span_box("BackBelt", (-hw, hw), (1.12, 1.3), (zb - 0.01, zb), P + "Trim"))
    body.append(span_box("BackWindow", (-hw + 0.1, hw - 0.1), (1.65, 2.45), (zb + 0.02, zb + 0.06),
                         P + "Glass"))
    body.append(span_box("BackTop", (-hw, hw), (1.6, 1.65), (zb, zb + 0.1), P + "Trim"))
    body.append(span_box("BackCornice", (-hw, hw), (2.45, roof), (zb, zb + 0.1), P + "Trim"))
    body.append(span_box("BackBumper", (-hw - 0.03, hw + 0.03), (0.42, 0.6), (zb - 0.12, zb + 0.05),
                         "VehicleChrome"))
    body.append(span_box("EngineBay", (-0.73, 0.73), (0.62, 1.6), (zb + 0.1, zb + 0.5),
                         "VehicleBlack"))
    for i in range(2):
        body.append(span_box(f"LadderSide{i + 1}", (0.85 + i * 0.3, 0.88 + i * 0.3), (1.7, H + 0.3),
                             (zb - 0.06, zb - 0.03), "VehicleChrome"))
    for i in range(6):
        body.append(span_box(f"LadderStep{i + 1}", (0.85, 1.18), (1.8 + i * 0.24, 1.83 + i * 0.24),
                             (zb - 0.06, zb - 0.03), "VehicleChrome"))
    seats = []
    for i in range(10):
        z = 2.9 - i * 0.78
        for sx in (-1, 1):
            if sx < 0 and any(a - 0.3 < z < b + 0.3 for a, b in (front_door, back_door)):
                continue
            cx = sx * 0.7
            seats.append(span_box(f"Seat{i + 1}{'L' if sx < 0 else 'R'}", (cx - 0.4, cx + 0.4),
                                  (1.1, 1.5), (z - 0.2, z + 0.2), P + "Seat", shadows=False))
            seats.append(span_box(f"SeatBack{i + 1}{'L' if sx < 0 else 'R'}", (cx - 0.4, cx + 0.4),
                                  (1.5, 1.95), (z - 0.22, z - 0.14), P + "Seat", shadows=False))
    body.append(group("Seats", seats))

    spring, damper = suspension(10000, 4)
    wheels = [physics_wheel(n, (sx * wx, r, z), r, 80, 0.3, spring, damper)
              for n, sx, z in (("WheelFL", -1, fa), ("WheelFR", 1, fa), ("WheelBL", -1, ra),
                               ("WheelBR", 1, ra))]
    models = [wheel_model(n, (sx * wx, r, z), r, tw, "VehicleChrome", sx)
              for n, sx, z in (("FL", -1, fa), ("FR", 1, fa), ("BL", -1, ra), ("BR", 1, ra))]

    lamps = [
        group("HeadLights", [
            lamp("Left", [-0.85, 0.95, zf + 0.055], [0.22, 0.22, 0.02], "VehicleHeadLamp", spot(),
                 [6, 0, 0], True),
            lamp("Right", [0.85, 0.95, zf + 0.055], [0.22, 0.22, 0.02], "VehicleHeadLamp", spot(),
                 [6, 0, 0], True),
            lamp("TailLeft", [-1.0, 1.0, zb - 0.025], [0.2, 0.2, 0.02], "VehicleTailLamp",
                 round_lens=True),
            lamp("TailRight", [1.0, 1.0, zb - 0.025], [0.2, 0.2, 0.02], "VehicleTailLamp",
                 round_lens=True),
        ], active=False),
        lamp_pair("BrakeLights", [-1.0, 1.0, zb - 0.03], [1.0, 1.0, zb - 0.03], [0.21, 0.21, 0.02],
                  "VehicleBrakeLamp", point(RED, 1.2, 3), round_lens=True),
        lamp_pair("ReverseLights", [-0.7, 0.78, zb - 0.02], [0.7, 0.78, zb - 0.02],
                  [0.11, 0.09, 0.02], "VehicleReverseLamp", point(WHITE, 1.2, 5)),
    ]
    lamps += signals([-1.1, 0.95, zf + 0.02], [-1.0, 1.3, zb - 0.025], [0.09, 0.11, 0.02],
                     [0.15, 0.15, 0.02], [-hw - 0.01, 1.2, 3.1])
    lamps.append(interior_light([[0, 2.7, z] for z in (3.3, 1.0, -1.3, -3.6)],
                                [0.4, 0.03, 1.4], [[0, 2.45, 2.0], [0, 2.45, -2.0]]))
    lamps.append(led_strip([[-hw + 0.02, 2.47, zf - 0.08], [-hw + 0.02, 2.47, zb + 0.2],
                            [hw - 0.02, 2.47, zb + 0.2], [hw - 0.02, 2.47, zf - 0.08],
                            [-hw + 0.02, 2.47, zf - 0.08]], 0.04, [0, 2.2, 4.0],
                           ["VehicleLedGreen", "VehicleLedPink", "VehicleLedYellow"]))

    decor = [
        # Two amber beacons on the visor, blinked together.
        group("AutoLights", [
            box("Left", [-1.0, 2.65, zf + 0.25], [0.12, 0.1, 0.1], "VehicleSignalLamp",
                shadows=False),
            box("Right", [1.0, 2.65, zf + 0.25], [0.12, 0.1, 0.1], "VehicleSignalLamp",
                shadows=False)], active=False),
        lamp_row("FrontRow", line([-0.8, 2.52, zf + 0.31], [0.8, 2.52, zf + 0.31], 5),
                 [0.14, 0.06, 0.03], ["VehicleLedBlue", "VehicleLedPink"]),
        lamp_row("SideRow", line([-hw - 0.01, 1.21, zf - 1.6], [-hw - 0.01, 1.21, zb + 0.4], 10),
                 [0.02, 0.09, 0.16], ["VehicleLedYellow", "VehicleLedGreen", "VehicleLedRed"]),
        # The party lights: four lamps across the back, switched on from the panel.
        dict(lamp_row("PartyLights", line([-0.9, roof - 0.15, zb - 0.015],
                                          [0.9, roof - 0.15, zb - 0.015], 4),
                      [0.2, 0.12, 0.03], ["VehicleLedPink", "VehicleLedBlue"]), active=False),
    ]

    def passenger(opened):
        out = []
        for n, (z0, z1) in (("Front", front_door), ("Back", back_door)):
            x, w = -hw + 0.03, z1 - z0
            if opened:
                # A single leaf swung inwards on its front hinge.
                out.append(group(f"{n}Hinge", [door_leaf(n, w, sill, win_top, 1.5, P + "Paint",
                                                         P + "Glass", [0, 0, -w / 2])],
                                 [x, 0, z1 - 0.03], [0, -80, 0]))
            else:
                out.append(door_leaf(n, w, sill, win_top, 1.5, P + "Paint", P + "Glass",
                                     [x, 0, (z0 + z1) / 2]))
        return out

    dz0, dz1 = driver_door
    dw = dz1 - dz0
    driver_leaf = [span_box("Panel", (-0.03, 0.03), (0.95, waist), (-dw / 2, dw / 2), P + "Paint"),
                   span_box("Window", (-0.035, 0.035), (waist, win_top - 0.05),
                            (-dw / 2 + 0.05, dw / 2 - 0.05), P + "Glass")]
    doors = [group("Doors", [
        group("PassengerClosed", passenger(False)),
        group("PassengerOpen", passenger(True), active=False),
        group("DriverClosed", [group("Leaf", driver_leaf, [hw - 0.03, 0, (dz0 + dz1) / 2])]),
        group("DriverOpen", [group("Hinge", [group("Leaf", driver_leaf, [0, 0, -dw / 2])],
                                   [hw - 0.03, 0, dz1], [0, 70, 0])], active=False),
        group("ShutterClosed", [span_box(f"Slat{i + 1}", (hw - 0.012, hw), (sill + 0.05 + i * 0.12,
                                                                          sill + 0.07 + i * 0.12),
                                         shutter, "VehicleGrey") for i in range(7)]),
        group("ShutterOpen", [
            span_box("Bay", (hw - 0.5, hw + 0.005), (sill + 0.02, waist - 0.05), shutter,
                     "VehicleBlack"),
            cyl("Roll", [hw - 0.02, waist - 0.04, 0], 0.07, shutter[1] - shutter[0], P + "Paint",
                [90, 0, 0])], active=False),
        group("DeckLidClosed", [span_box("Lid", (-0.75, 0.75), (0.62, 1.6), (zb - 0.01, zb + 0.04),
                                         P + "Paint")] +
              [span_box(f"Vent{i + 1}", (-0.55, 0.55), (0.75 + i * 0.13, 0.79 + i * 0.13),
                        (zb - 0.02, zb), "VehicleChrome") for i in range(6)]),
        group("DeckLidOpen", [group("Hinge", [
            span_box("Lid", (-0.75, 0.75), (-0.98, 0), (-0.04, 0.01), P + "Paint")],
            [0, 1.6, zb], [-75, 0, 0])], active=False),
    ])]

    cabin = group("Cabin", [
        span_box("Seat", (0.4, 0.88), (1.1, 1.45), (3.9, 4.4), P + "Seat"),
        span_box("SeatBack", (0.4, 0.88), (1.45, 2.15), (3.8, 3.92), P + "Seat"),
        group("Dashboard", [
            span_box("Panel", (-hw + 0.08, hw - 0.08), (1.1, 1.55), (4.85, zf - 0.1), P + "Dash"),
            span_box("Cluster", (0.45, 0.95), (1.5, 1.6), (4.83, 4.95), "VehicleBlack"),
            box("OilLamp", [0.58, 1.58, 4.82], [0.05, 0.04, 0.01], "VehicleOilLamp",
                shadows=False, active=False),
        ]),
        steering_wheel([0.64, 1.75, 4.67], 0.24, -60),
        group("GearLever", [cyl("Stick", [0.2, 1.32, 4.5], 0.02, 0.5, "VehicleBlack",
                                [-15, 0, 0], 8, False),
                            sphere("Knob", [0.2, 1.57, 4.57], 0.045, "VehicleBlack")]),
        driver([0.64, 1.45, 4.17], [0.64, 1.75, 4.67], [0.2, 1.57, 4.57], "BusTwoUniform"),
    ])

    children = [
        group("Body", body),
        group("WheelColliders", wheels),
        group("WheelModels", models),
        group("Lamps", lamps),
        group("Decor", decor),
    ] + doors + [
        cabin,
        mirror("LeftMirror", [-hw, 2.3, zf - 0.15], [-hw - 0.35, 2.0, zf + 0.2], "VehicleChrome",
               (0.06, 0.34, 0.22)),
        mirror("RightMirror", [hw, 2.3, zf - 0.15], [hw + 0.35, 2.0, zf + 0.2], "VehicleChrome",
               (0.06, 0.34, 0.22)),
        wipers([[-0.1, 1.45, 0], [1.0, 1.45, 0]], 0.85, zf + 0.005),
        camera_points(([0.64, 2.3, 4.2], [12, 0, 0]), look([0, 4.8, -15], [0, 1.5, 1.5]),
                      look([-6.5, 2.2, 2.0], [0, 1.4, 2.0]), look([6.5, 2.2, 2.0], [0, 1.4, 2.0]),
                      ([0, 3.2, zb + 0.2], [12, 180, 0])),
        chase_camera([0, 4.4, -13.5], [0, 1.5, 3.5]),
    ]
    mats = materials(P, {
        "Paint": mat([0.62, 0.07, 0.07]),
        "Trim": mat([0.94, 0.86, 0.62]),
        "Glass": mat([0.3, 0.4, 0.42, 0.45], transparent=True),
        "Seat": mat([0.2, 0.32, 0.55]),
        "Dash": mat([0.35, 0.3, 0.26]),
        "Canvas": mat([0.42, 0.36, 0.22]),
        "Uniform": mat([0.35, 0.45, 0.62]),
    })
    colliders = [((0, 2.0, 0), (W, 2.0, L)), ((0, 0.8, 0), (1.5, 0.4, L - 0.4))]
    return mats, vehicle("BusTwo", 10000, (0, 0.75, (fa + ra) / 2), colliders, children)


# ---- the truck: an orange cab and a blue box body on three axles ----

def truck():
    P = "Truck"
    W = 2.45
    hw = W / 2
    zf, zb = 5.0, -5.0
    r, tw = 0.52, 0.26
    fa, a1, a2, a3 = 3.7, -1.4, -2.7, -4.0
    cab_back, box_front = 2.6, 2.45
    cab_floor, cab_top = 1.05, 3.0
    box_bottom, box_top = 1.3, 3.7

    body = []
    # Chassis rails, fuel tank, mudguards.
    for sx in (-1, 1):
        body.append(span_box(f"Rail{'L' if sx < 0 else 'R'}", (sx * 0.45 - 0.08, sx * 0.45 + 0.08),
                             (0.8, 1.05), (zb + 0.1, zf - 0.3), "VehicleBlack"))
    body.append(cyl("FuelTank", [-0.85, 0.85, 1.2], 0.28, 1.2, "VehicleChrome", [90, 0, 0]))
    body.append(span_box("ToolBox", (0.6, 1.1), (0.65, 1.05), (0.6, 1.6), "VehicleGrey"))
    for sx in (-1, 1):
        body.append(span_box(f"RearMudguard{'L' if sx < 0 else 'R'}",
                             sorted((sx * 0.6, sx * 1.2)), (1.12, 1.2), (a3 - 0.65, a1 + 0.65),
                             "VehicleBlack"))
        body.append(span_box(f"MudFlap{'L' if sx < 0 else 'R'}", sorted((sx * 0.65, sx * 1.2)),
                             (0.35, 1.12), (a3 - 0.7, a3 - 0.66), "VehicleRubber"))
    # The cab: a flat-fronted box with a big windscreen and a visor.
    wheel_hole = [(fa - 0.64, fa + 0.64)]
    for sx, n in ((-1, "Left"), (1, "Right")):
        x = sx * (hw - 0.03)
        door = (cab_back + 0.15, 4.5)
        body += side_panels(f"CabLow{n}", x, (0.55, cab_floor + 0.35), (cab_back, zf),
                            wheel_hole + [door], P + "Paint")
        body += side_panels(f"CabSide{n}", x, (cab_floor + 0.35, cab_top), (cab_back, zf), [door],
                            P + "Paint")
        body.append(span_box(f"CabStripe{n}", (x - 0.035, x + 0.035), (1.45, 1.55), (4.5, zf),
                             P + "Trim"))
    body.append(span_box("CabRoof", (-hw, hw), (cab_top, cab_top + 0.12), (cab_back, zf),
                         P + "Paint"))
    body.append(span_box("CabBack", (-hw, hw), (cab_floor, cab_top), (cab_back, cab_back + 0.08),
                         P + "Paint"))
    body.append(span_box("CabFloor", (-hw + 0.06, hw - 0.06), (cab_floor - 0.05, cab_floor),
                         (cab_back, zf), "VehicleGrey"))
    body.append(span_box("CabFront", (-hw, hw), (0.55, 1.75), (zf - 0.08, zf), P + "Paint"))
    body.append(span_box("Windscreen", (-hw + 0.05, hw - 0.05), (1.75, 2.85), (zf - 0.07, zf - 0.03),
                         P + "Glass"))
    body.append(span_box("Visor", (-hw, hw), (2.85, 3.0), (zf - 0.08, zf + 0.2), P + "Trim"))
    body.append(span_box("Grille", (-0.75, 0.75), (0.75, 1.55), (zf, zf + 0.03), "VehicleBlack"))
    for i in range(4):
        body.append(span_box(f"GrilleBar{i + 1}", (-0.75, 0.75), (0.82 + i * 0.2, 0.87 + i * 0.2),
                             (zf + 0.03, zf + 0.045), "VehicleChrome"))
    body.append(span_box("Badge", (-0.18, 0.18), (1.6, 1.7), (zf, zf + 0.02), "VehicleChrome"))
    body.append(span_box("FrontBumper", (-hw - 0.03, hw + 0.03), (0.45, 0.72), (zf - 0.05, zf + 0.14),
                         "VehicleGrey"))
    for sx, n in ((-1, "Left"), (1, "Right")):
        body.append(box(f"HeadLampLens{n}", [sx * 0.95, 0.6, zf + 0.145], [0.32, 0.14, 0.02],
                        "VehicleLensClear", shadows=False))
        body.append(box(f"FrontSignalLens{n}", [sx * 1.12, 1.1, zf + 0.005], [0.1, 0.14, 0.02],
                        "VehicleLensAmber", shadows=False))
        body.append(box(f"TailLampLens{n}", [sx * 1.0, 1.15, zb - 0.1], [0.26, 0.14, 0.02],
                        "VehicleLensRed", shadows=False))
        body.append(box(f"ReverseLampLens{n}", [sx * 0.62, 1.15, zb - 0.1], [0.14, 0.12, 0.02],
                        "VehicleLensClear", shadows=False))
        body.append(box(f"BackSignalLens{n}", [sx * 1.15, 1.35, zb - 0.1], [0.1, 0.14, 0.02],
                        "VehicleLensAmber", shadows=False))
    # The cargo box, ribbed, with its rear roller shutter opening.
    body.append(span_box("BoxFloor", (-hw, hw), (box_bottom - 0.1, box_bottom), (zb, box_front),
                         "VehicleGrey"))
    for sx, n in ((-1, "Left"), (1, "Right")):
        x = sx * (hw - 0.03)
        body.append(span_box(f"BoxSide{n}", (x - 0.03, x + 0.03), (box_bottom, box_top),
                             (zb, box_front), P + "Box"))
        for i in range(9):
            z = zb + 0.1 + i * (box_front - zb - 0.2) / 8
            body.append(span_box(f"Rib{n}{i + 1}", sorted((x, x + sx * 0.05)), (box_bottom, box_top),
                                 (z - 0.04, z + 0.04), "VehicleChrome"))
        body.append(span_box(f"BoxBand{n}", sorted((x, x + sx * 0.055)), (2.3, 2.6),
                             (zb + 0.3, box_front - 0.3), P + "Trim"))
    body.append(span_box("BoxRoof", (-hw, hw), (box_top, box_top + 0.08), (zb, box_front),
                         P + "Box"))
    body.append(span_box("BoxFront", (-hw, hw), (box_bottom, box_top), (box_front - 0.08, box_front),
                         P + "Box"))
    body.append(span_box("BoxFrameTop", (-hw, hw), (box_top - 0.2, box_top), (zb, zb + 0.1),
                         "VehicleChrome"))
    body.append(span_box("BoxFrameLeft", (-hw, -hw + 0.15), (box_bottom, box_top), (zb, zb + 0.1),
                         "VehicleChrome"))
    body.append(span_box("BoxFrameRight", (hw - 0.15, hw), (box_bottom, box_top), (zb, zb + 0.1),
                         "VehicleChrome"))
    body.append(span_box("RearBeam", (-hw, hw), (0.95, 1.2), (zb - 0.12, zb + 0.1),
                         "VehicleBlack"))

    spring, damper = suspension(9000, 6)
    wheels = [physics_wheel(n, (sx * x, r, z), r, 80, 0.3, spring, damper)
              for n, sx, x, z in (("WheelFL", -1, 1.0, fa), ("WheelFR", 1, 1.0, fa),
                                  ("ThreeL", -1, 0.9, a1), ("ThreeR", 1, 0.9, a1),
                                  ("BackOne", -1, 0.9, a3), ("BackTwo", 1, 0.9, a3))]
    outer, inner = 1.05, 0.76
    models = [wheel_model("FL", (-1.0, r, fa), r, tw, outward=-1),
              wheel_model("FR", (1.0, r, fa), r, tw, outward=1)]
    # Three rear axles on twin tyres: outer tyres O, T, Th (axles one to three), inner tyres
    # TO and TT on the first two axles and BackO, BackT on the last.
    for n, x, z, o in (("OL", -outer, a1, -1), ("OR", outer, a1, 1), ("TL", -outer, a2, -1),
                       ("TR", outer, a2, 1), ("ThL", -outer, a3, -1), ("ThR", outer, a3, 1),
                       ("TOL", -inner, a1, -1), ("TOR", inner, a1, 1), ("TTL", -inner, a2, -1),
                       ("TTR", inner, a2, 1), ("BackO", -inner, a3, -1), ("BackT", inner, a3, 1)):
        models.append(wheel_model(n, (x, r, z), r, tw, outward=o))

    lamps = [
        group("HeadLights", [
            lamp("Left", [-0.95, 0.6, zf + 0.16], [0.3, 0.12, 0.02], "VehicleHeadLamp", spot(),
                 [6, 0, 0]),
            lamp("Right", [0.95, 0.6, zf + 0.16], [0.3, 0.12, 0.02], "VehicleHeadLamp", spot(),
                 [6, 0, 0]),
            lamp("TailLeft", [-1.0, 1.15, zb - 0.115], [0.24, 0.12, 0.02], "VehicleTailLamp"),
            lamp("TailRight", [1.0, 1.15, zb - 0.115], [0.24, 0.12, 0.02], "VehicleTailLamp"),
        ], active=False),
        lamp_pair("BrakeLights", [-1.0, 1.15, zb - 0.12], [1.0, 1.15, zb - 0.12],
                  [0.25, 0.13, 0.02], "VehicleBrakeLamp", point(RED, 1.2, 3)),
        lamp_pair("ReverseLights", [-0.62, 1.15, zb - 0.115], [0.62, 1.15, zb - 0.115],
                  [0.13, 0.11, 0.02], "VehicleReverseLamp", point(WHITE, 1.2, 5)),
    ]
    lamps += signals([-1.12, 1.1, zf + 0.02], [-1.15, 1.35, zb - 0.115], [0.09, 0.13, 0.02],
                     None, [-hw - 0.01, 1.5, 4.7])
    lamps.append(interior_light([[0, cab_top - 0.02, 3.8]], [0.5, 0.03, 0.5], [[0, 2.6, 3.8]]))
    lamps.append(led_strip([[-hw + 0.05, 2.88, zf - 0.1], [hw - 0.05, 2.88, zf - 0.1]], 0.04,
                           [0, 2.5, 4.4]))

    decor = [
        group("Flasher", [
            box("VipRed", [-1.0, cab_top + 0.2, zf - 0.2], [0.16, 0.14, 0.16], "VehicleLedRed",
                shadows=False, active=False),
            box("VipBlue", [1.0, cab_top + 0.2, zf - 0.2], [0.16, 0.14, 0.16], "VehicleLedBlue",
                shadows=False, active=False)]),
        lamp_row("TopRow", line([-0.85, 2.93, zf + 0.2], [0.85, 2.93, zf + 0.2], 8),
                 [0.1, 0.06, 0.04], ["VehicleLedYellow", "VehicleLedGreen"]),
        # The box's own lamps, high on its rear posts where following traffic sees them, spot
        # lamps on the cab roof and an LED bar along the top of the box's back.
        group("BoxLamps", [
            group("BrakeLights", [box(n, [sx * (hw - 0.075), box_top - 0.5, zb - 0.015],
                                      [0.12, 0.16, 0.03], "VehicleBrakeLamp", shadows=False)
                                  for n, sx in (("Left", -1), ("Right", 1))], active=False),
            group("ReverseLights", [box(n, [sx * (hw - 0.075), box_top - 0.75, zb - 0.015],
                                        [0.12, 0.12, 0.03], "VehicleReverseLamp", shadows=False)
                                    for n, sx in (("Left", -1), ("Right", 1))], active=False),
            group("LeftSignal", [box("Lamp", [-(hw - 0.075), box_top - 0.3, zb - 0.015],
                                     [0.12, 0.12, 0.03], "VehicleSignalLamp", shadows=False)],
                  active=False),
            group("RightSignal", [box("Lamp", [hw - 0.075, box_top - 0.3, zb - 0.015],
                                      [0.12, 0.12, 0.03], "VehicleSignalLamp", shadows=False)],
                  active=False),
            group("HeadLight", [box(f"Spot{i + 1}", [x, cab_top + 0.2, zf - 0.35],
                                    [0.18, 0.12, 0.06], "VehicleHeadLamp", shadows=False)
                                for i, x in enumerate((-0.5, -0.17, 0.17, 0.5))], active=False),
            group("Led", [box("Bar", [0, box_top - 0.1, zb - 0.015], [2.0, 0.05, 0.02],
                              "VehicleLedBlue", shadows=False)], active=False),
        ]),
    ]

    def cab_door(opened, sx):
        x = sx * (hw - 0.03)
        z0, z1 = cab_back + 0.15, 4.5
        dw = z1 - z0
        leaf = [span_box("Panel", (-0.03, 0.03), (0.55, 1.85), (-dw / 2, dw / 2), P + "Paint"),
                span_box("Stripe", (-0.035, 0.035), (1.45, 1.55), (-dw / 2, dw / 2), P + "Trim"),
                span_box("Window", (-0.035, 0.035), (1.85, cab_top - 0.08),
                         (-dw / 2 + 0.05, dw / 2 - 0.05), P + "Glass"),
                span_box("Step", (-0.2 * sx, 0.0), (0.45, 0.52), (-0.3, 0.3), "VehicleGrey")]
        if not opened:
            return [group("Leaf", leaf, [x, 0, (z0 + z1) / 2])]
        return [group("Hinge", [group("Leaf", leaf, [0, 0, -dw / 2])], [x, 0, z1],
                      [0, sx * 70, 0])]

    shutter_w = (-hw + 0.15, hw - 0.15)
    doors = [group("Doors", [
        group("PassengerClosed", cab_door(False, -1)),
        group("PassengerOpen", cab_door(True, -1), active=False),
        group("DriverClosed", cab_door(False, 1)),
        group("DriverOpen", cab_door(True, 1), active=False),
        group("ShutterClosed", [span_box("Shutter", shutter_w, (box_bottom, box_top - 0.2),
                                         (zb + 0.02, zb + 0.06), P + "Trim")] +
              [span_box(f"Slat{i + 1}", shutter_w, (box_bottom + 0.1 + i * 0.22,
                                                    box_bottom + 0.12 + i * 0.22),
                        (zb, zb + 0.02), "VehicleGrey") for i in range(10)]),
        group("ShutterOpen", [
            span_box("Inside", shutter_w, (box_bottom, box_top - 0.2), (zb + 0.5, zb + 0.55),
                     "VehicleBlack"),
            span_box("Rolled", shutter_w, (box_top - 0.4, box_top - 0.2), (zb + 0.05, zb + 0.3),
                     P + "Trim")], active=False),
    ])]

    cabin = group("Cabin", [
        span_box("Seat", (0.35, 0.85), (1.1, 1.5), (3.35, 3.85), "VehicleBlack"),
        span_box("SeatBack", (0.35, 0.85), (1.5, 2.2), (3.25, 3.37), "VehicleBlack"),
        span_box("PassengerSeat", (-0.85, -0.15), (1.1, 1.5), (3.35, 3.85), "VehicleBlack"),
        group("Dashboard", [
            span_box("Panel", (-hw + 0.08, hw - 0.08), (1.1, 1.75), (4.45, zf - 0.1), P + "Dash"),
            span_box("Cluster", (0.4, 0.9), (1.7, 1.8), (4.43, 4.55), "VehicleBlack"),
            box("OilLamp", [0.52, 1.78, 4.42], [0.05, 0.04, 0.01], "VehicleOilLamp",
                shadows=False, active=False),
        ]),
        steering_wheel([0.6, 1.9, 4.22], 0.24, -55),
        group("GearLever", [cyl("Stick", [0.1, 1.35, 4.0], 0.02, 0.55, "VehicleBlack",
                                [-20, 0, 0], 8, False),
                            sphere("Knob", [0.1, 1.62, 4.1], 0.045, "VehicleBlack")]),
        driver([0.6, 1.5, 3.62], [0.6, 1.9, 4.22], [0.1, 1.62, 4.1], "TruckShirt"),
    ])

    children = [
        group("Body", body),
        group("WheelColliders", wheels),
        group("WheelModels", models),
        group("Lamps", lamps),
        group("Decor", decor),
    ] + doors + [
        cabin,
        mirror("LeftMirror", [-hw, 2.5, zf - 0.3], [-hw - 0.35, 2.3, zf - 0.1]),
        mirror("RightMirror", [hw, 2.5, zf - 0.3], [hw + 0.35, 2.3, zf - 0.1]),
        wipers([[-0.1, 1.8, 0], [1.0, 1.8, 0]], 0.9, zf + 0.005),
        camera_points(([0.6, 2.5, 3.7], [12, 0, 0]), look([0, 5.5, -15], [0, 1.8, 1]),
                      look([-6.5, 2.5, 1.0], [0, 1.6, 1.0]), look([6.5, 2.5, 1.0], [0, 1.6, 1.0]),
                      ([0, 4.0, zb + 0.2], [14, 180, 0])),
        chase_camera([0, 5.0, -14], [0, 1.8, 3]),
    ]
    mats = materials(P, {
        "Paint": mat([0.95, 0.48, 0.08]),
        "Trim": mat([0.95, 0.95, 0.92]),
        "Box": mat([0.12, 0.32, 0.58]),
        "Glass": mat([0.2, 0.3, 0.34, 0.5], transparent=True),
        "Dash": mat([0.22, 0.22, 0.24]),
        "Shirt": mat([0.3, 0.42, 0.32]),
    })
    colliders = [((0, 2.5, -1.3), (W, 2.5, 7.4)), ((0, 2.05, 3.8), (W, 1.9, 2.4)),
                 ((0, 0.9, 0), (1.2, 0.3, 9.6))]
    return mats, vehicle("Truck", 9000, (0, 0.85, (fa + a1 + a3) / 3), colliders, children)


# ---- the van: a boxy white minibus with a sliding side door ----

def van():
    P = "Van"
    L, W, H = 4.7, 1.8, 2.0
    zf, zb = L / 2, -L / 2
    hw = W / 2
    r, tw = 0.33, 0.2
    fa, ra = 1.45, -1.15
    wx = 0.76
    sill, waist, win_top = 0.38, 1.05, 1.75
    slide = (-0.35, 0.7)       # the sliding door, left
    driver_door = (0.75, 1.7)  # right front
    wheel_holes = [(fa - 0.42, fa + 0.42), (ra - 0.42, ra + 0.42)]

    body = []
    for sx, n, holes in ((-1, "Left", [slide, (0.75, 1.7)]), (1, "Right", [driver_door])):
        x = sx * (hw - 0.03)
        body += side_panels(f"Lower{n}", x, (sill, waist), (zb + 0.05, zf - 0.3), wheel_holes + holes,
                            P + "Paint")
        body += side_panels(f"Glass{n}", x, (waist, win_top), (zb + 0.15, zf - 0.55), holes,
                            P + "Glass", 0.03)
        for i, z in enumerate((zb + 0.1, -0.4, 0.72)):
            if any(a - 0.03 < z < b + 0.03 for a, b in holes):
                continue
            body.append(span_box(f"Pillar{n}{i + 1}", (x - 0.04, x + 0.04), (waist, win_top),
                                 (z - 0.06, z + 0.06), P + "Paint"))
        body += side_panels(f"Upper{n}", x, (win_top, H - 0.08), (zb + 0.05, zf - 0.45), [],
                            P + "Paint")
        body.append(span_box(f"Stripe{n}", sorted((x, x + sx * 0.035)), (0.85, 0.92),
                             (zb + 0.1, zf - 0.3), P + "Trim"))
    # Flat cab-over front with a raked windscreen.
    body.append(span_box("Roof", (-hw + 0.05, hw - 0.05), (H - 0.08, H), (zb + 0.05, zf - 0.4),
                         P + "Paint"))
    body.append(span_box("Nose", (-hw, hw), (sill, 1.05), (zf - 0.3, zf), P + "Paint"))
    for sx, n in ((-1, "Left"), (1, "Right")):
        body.append(span_box(f"NoseSide{n}", sorted((sx * (hw - 0.06), sx * hw)), (1.05, H - 0.05),
                             (zf - 0.58, zf - 0.3), P + "Paint"))
    body.append(box("Windscreen", [0, 1.45, zf - 0.38], [W - 0.12, 0.85, 0.03], P + "Glass",
                    [-18, 0, 0]))
    body.append(span_box("ScreenTop", (-hw, hw), (1.85, H), (zf - 0.6, zf - 0.45), P + "Paint"))
    body.append(span_box("Grille", (-0.5, 0.5), (0.62, 0.9), (zf, zf + 0.02), "VehicleBlack"))
    body.append(span_box("Badge", (-0.08, 0.08), (0.72, 0.8), (zf + 0.02, zf + 0.03), "VehicleChrome"))
    body.append(span_box("FrontBumper", (-hw - 0.02, hw + 0.02), (0.3, 0.52), (zf - 0.05, zf + 0.08),
                         "VehicleGrey"))
    body.append(span_box("Floor", (-hw + 0.05, hw - 0.05), (0.55, 0.62), (zb, zf), "VehicleGrey"))
    body.append(span_box("Underbody", (-0.5, 0.5), (0.3, 0.55), (zb + 0.3, zf - 0.3), "VehicleBlack"))
    body.append(span_box("BackBumper", (-hw - 0.02, hw + 0.02), (0.3, 0.5), (zb - 0.06, zb + 0.1),
                         "VehicleGrey"))
    body.append(span_box("BackSill", (-hw, hw), (sill, 0.55), (zb, zb + 0.05), P + "Paint"))
    for sx, n in ((-1, "Left"), (1, "Right")):
        body.append(box(f"HeadLampLens{n}", [sx * 0.66, 0.95, zf + 0.005], [0.3, 0.14, 0.02],
                        "VehicleLensClear", shadows=False))
        body.append(box(f"FrontSignalLens{n}", [sx * 0.85, 0.95, zf + 0.005], [0.08, 0.14, 0.02],
                        "VehicleLensAmber", shadows=False))
        body.append(box(f"TailLampLens{n}", [sx * (hw - 0.02), 1.05, zb + 0.04], [0.06, 0.4, 0.1],
                        "VehicleLensRed", shadows=False))
        body.append(box(f"ReverseLampLens{n}", [sx * 0.45, 0.42, zb - 0.065], [0.1, 0.06, 0.02],
                        "VehicleLensClear", shadows=False))
    # Seats in rows behind the cab.
    seats = []
    for i, z in enumerate((0.05, -0.8, -1.6)):
        seats.append(span_box(f"Bench{i + 1}", (-hw + 0.1, hw - 0.1), (0.62, 0.9), (z - 0.22, z + 0.22),
                              P + "Seat", shadows=False))
        seats.append(span_box(f"BenchBack{i + 1}", (-hw + 0.1, hw - 0.1), (0.9, 1.45),
                              (z - 0.26, z - 0.16), P + "Seat", shadows=False))
    body.append(group("Seats", seats))

    spring, damper = suspension(2200, 4)
    wheels = [physics_wheel(n, (sx * wx, r, z), r, 25, 0.25, spring, damper)
              for n, sx, z in (("WheelFL", -1, fa), ("WheelFR", 1, fa), ("WheelBL", -1, ra),
                               ("WheelBR", 1, ra))]
    models = [wheel_model(n, (sx * wx, r, z), r, tw, outward=sx)
              for n, sx, z in (("FL", -1, fa), ("FR", 1, fa), ("BL", -1, ra), ("BR", 1, ra))]

    lamps = [
        group("HeadLights", [
            lamp("Left", [-0.66, 0.95, zf + 0.02], [0.28, 0.12, 0.02], "VehicleHeadLamp", spot(),
                 [6, 0, 0]),
            lamp("Right", [0.66, 0.95, zf + 0.02], [0.28, 0.12, 0.02], "VehicleHeadLamp", spot(),
                 [6, 0, 0]),
            lamp("TailLeft", [-(hw - 0.02), 1.12, zb + 0.025], [0.065, 0.2, 0.1],
                 "VehicleTailLamp"),
            lamp("TailRight", [hw - 0.02, 1.12, zb + 0.025], [0.065, 0.2, 0.1],
                 "VehicleTailLamp"),
        ], active=False),
        lamp_pair("BrakeLights", [-(hw - 0.02), 0.98, zb + 0.02], [hw - 0.02, 0.98, zb + 0.02],
                  [0.07, 0.18, 0.11], "VehicleBrakeLamp", point(RED, 1.0, 3)),
        lamp_pair("ReverseLights", [-0.45, 0.42, zb - 0.08], [0.45, 0.42, zb - 0.08],
                  [0.09, 0.05, 0.02], "VehicleReverseLamp", point(WHITE, 1.0, 4)),
    ]
    lamps += signals([-0.85, 0.95, zf + 0.02], [-(hw - 0.01), 1.32, zb + 0.04],
                     [0.07, 0.13, 0.02], [0.07, 0.1, 0.1], [-hw - 0.01, 1.05, 1.9])
    lamps.append(interior_light([[0, H - 0.1, 0.9], [0, H - 0.1, -0.9]], [0.4, 0.02, 0.3],
                                [[0, 1.7, 0]]))
    lamps.append(led_strip([[-hw + 0.05, 1.78, zf - 0.5], [-hw + 0.05, 1.78, zb + 0.1],
                            [hw - 0.05, 1.78, zb + 0.1], [hw - 0.05, 1.78, zf - 0.5]], 0.03,
                           [0, 1.5, 0]))

    decor = [group("Flasher", [
        box("B", [-0.3, H + 0.07, 0.9], [0.22, 0.1, 0.16], "VehicleLedBlue", shadows=False,
            active=False),
        box("R", [0.3, H + 0.07, 0.9], [0.22, 0.1, 0.16], "VehicleLedRed", shadows=False,
            active=False),
        box("Y", [0, H + 0.07, 0.9], [0.3, 0.1, 0.16], "VehicleLedYellow", shadows=False,
            active=False),
        span_box("Bar", (-0.45, 0.45), (H, H + 0.03), (0.8, 1.0), "VehicleBlack")]),
        # LEDs under the sills, glowing on the road when the LED lights are on.
        group("UnderGlow", [span_box(f"Strip{n}", sorted((sx * (hw - 0.1), sx * (hw - 0.06))),
                                     (0.3, 0.33), (zb + 0.4, zf - 0.5), "VehicleLedPink",
                                     shadows=False)
                            for n, sx in (("Left", -1), ("Right", 1))], active=False),
        # The DJ set in the back, behind the tailgate: a cover when it is off; speakers, a deck
        # and a red and a blue lamp when it is on.
        group("DJSet", [
            group("DJClose", [span_box("Cover", (-0.7, 0.7), (0.62, 1.05), (zb + 0.15, zb + 0.55),
                                       "VehicleGrey")]),
            group("DJOpen", [
                span_box("SpeakerLeft", (-0.75, -0.4), (0.62, 1.2), (zb + 0.15, zb + 0.5),
                         "VehicleBlack"),
                span_box("SpeakerRight", (0.4, 0.75), (0.62, 1.2), (zb + 0.15, zb + 0.5),
                         "VehicleBlack"),
                span_box("Deck", (-0.38, 0.38), (0.62, 0.95), (zb + 0.15, zb + 0.5),
                         "VehicleGrey"),
                box("Red", [-0.2, 1.02, zb + 0.32], [0.18, 0.1, 0.18], "VehicleLedRed",
                    shadows=False, active=False),
                box("Blue", [0.2, 1.02, zb + 0.32], [0.18, 0.1, 0.18], "VehicleLedBlue",
                    shadows=False, active=False)], active=False)]),
    ]

    sz0, sz1 = slide
    sw = sz1 - sz0
    slide_leaf = [span_box("Panel", (-0.03, 0.03), (sill, waist), (-sw / 2, sw / 2), P + "Paint"),
                  span_box("Window", (-0.03, 0.03), (waist, win_top), (-sw / 2, sw / 2), P + "Glass"),
                  span_box("Top", (-0.03, 0.03), (win_top, H - 0.1), (-sw / 2, sw / 2), P + "Paint"),
                  span_box("Stripe", (-0.035, 0.035), (0.85, 0.92), (-sw / 2, sw / 2), P + "Trim"),
                  span_box("Handle", (-0.05, -0.03), (0.9, 0.96), (sw / 2 - 0.2, sw / 2 - 0.08),
                           "VehicleBlack")]
    dz0, dz1 = driver_door
    dw = dz1 - dz0
    driver_leaf = [span_box("Panel", (-0.03, 0.03), (sill, waist), (-dw / 2, dw / 2), P + "Paint"),
                   span_box("Window", (-0.03, 0.03), (waist, win_top - 0.05),
                            (-dw / 2 + 0.05, dw / 2 - 0.05), P + "Glass"),
                   span_box("Stripe", (-0.035, 0.035), (0.85, 0.92), (-dw / 2, dw / 2), P + "Trim")]
    left_front = [span_box("Panel", (-0.03, 0.03), (sill, waist), (-dw / 2, dw / 2), P + "Paint"),
                  span_box("Window", (-0.03, 0.03), (waist, win_top - 0.05),
                           (-dw / 2 + 0.05, dw / 2 - 0.05), P + "Glass")]
    hatch = [span_box("Panel", (-hw + 0.04, hw - 0.04), (-0.8, 0), (-0.03, 0.03), P + "Paint"),
             span_box("Window", (-hw + 0.15, hw - 0.15), (-0.75, -0.1), (-0.035, 0.035),
                      P + "Glass"),
             span_box("Lower", (-hw + 0.04, hw - 0.04), (-1.42, -0.8), (-0.03, 0.03), P + "Paint"),
             span_box("Plate", (-0.22, 0.22), (-1.2, -1.08), (-0.04, -0.03), "VehicleChrome")]
    doors = [
        group("LeftFrontDoor", [group("Leaf", left_front, [-(hw - 0.03), 0, (dz0 + dz1) / 2])]),
        group("Doors", [
            group("PassengerClosed", [group("Leaf", slide_leaf, [-(hw - 0.03), 0, (sz0 + sz1) / 2])]),
            # Slid back along the side, standing a little proud of it.
            group("PassengerOpen", [group("Leaf", slide_leaf, [-(hw + 0.06), 0,
                                                               (sz0 + sz1) / 2 - 0.9])],
                  active=False),
            group("DriverClosed", [group("Leaf", driver_leaf, [hw - 0.03, 0, (dz0 + dz1) / 2])]),
            group("DriverOpen", [group("Hinge", [group("Leaf", driver_leaf, [0, 0, -dw / 2])],
                                       [hw - 0.03, 0, dz1], [0, 70, 0])], active=False),
            # The tailgate is the van's deck lid: hinged at the roof, lifted open.
            group("DeckLidClosed", [group("Hinge", hatch, [0, H - 0.03, zb + 0.02])]),
            group("DeckLidOpen", [group("Hinge", hatch, [0, H - 0.03, zb + 0.02], [-80, 0, 0])],
                  active=False),
        ])]

    cabin = group("Cabin", [
        span_box("Seat", (0.2, 0.7), (0.62, 0.95), (1.05, 1.5), P + "Seat"),
        span_box("SeatBack", (0.2, 0.7), (0.95, 1.55), (0.95, 1.06), P + "Seat"),
        span_box("PassengerSeat", (-0.7, -0.2), (0.62, 0.95), (1.05, 1.5), P + "Seat"),
        group("Dashboard", [
            span_box("Panel", (-hw + 0.06, hw - 0.06), (0.62, 1.05), (1.95, zf - 0.3), P + "Dash"),
            span_box("Cluster", (0.25, 0.7), (1.0, 1.1), (1.93, 2.03), "VehicleBlack"),
            box("OilLamp", [0.38, 1.08, 1.92], [0.04, 0.03, 0.01], "VehicleOilLamp",
                shadows=False, active=False),
        ]),
        steering_wheel([0.45, 1.2, 1.82], 0.19, -60),
        group("GearLever", [cyl("Stick", [0.05, 0.95, 1.8], 0.015, 0.3, "VehicleBlack",
                                [-20, 0, 0], 8, False),
                            sphere("Knob", [0.05, 1.1, 1.86], 0.035, "VehicleBlack")]),
        driver([0.45, 0.95, 1.3], [0.45, 1.2, 1.82], [0.05, 1.1, 1.86]),
    ])

    children = [
        group("Body", body),
        group("WheelColliders", wheels),
        group("WheelModels", models),
        group("Lamps", lamps),
        group("Decor", decor),
    ] + doors + [
        cabin,
        mirror("LeftMirror", [-hw, 1.3, 1.8], [-hw - 0.2, 1.3, 1.85], "VehicleBlack",
               (0.05, 0.2, 0.14)),
        mirror("RightMirror", [hw, 1.3, 1.8], [hw + 0.2, 1.3, 1.85], "VehicleBlack",
               (0.05, 0.2, 0.14)),
        wipers([[-0.05, 1.08, 0], [0.75, 1.08, 0]], 0.65, zf - 0.24, -0.3),
        camera_points(([0.45, 1.72, 1.3], [12, 0, 0]), look([0, 3.3, -9], [0, 1.0, 0.5]),
                      look([-4.5, 1.6, 0.3], [0, 1.0, 0.3]), look([4.5, 1.6, 0.3], [0, 1.0, 0.3]),
                      ([0, 2.2, zb + 0.1], [14, 180, 0])),
        chase_camera([0, 3.1, -8.5], [0, 1.1, 2]),
    ]
    mats = materials(P, {
        "Paint": mat([0.93, 0.94, 0.95]),
        "Trim": mat([0.1, 0.45, 0.35]),
        "Glass": mat([0.15, 0.2, 0.24, 0.6], transparent=True),
        "Seat": mat([0.28, 0.28, 0.3]),
        "Dash": mat([0.25, 0.25, 0.27]),
    })
    colliders = [((0, 1.2, 0), (W, 1.6, L)), ((0, 0.45, 0.15), (1.2, 0.3, L - 0.6))]
    return mats, vehicle("Van", 2200, (0, 0.5, (fa + ra) / 2), colliders, children)


# ---- the three-wheeler: a green tuk with a black canopy ----

def tuk():
    P = "Tuk"
    W = 1.3
    hw = W / 2
    zf, zb = 1.35, -1.3
    r, tw = 0.22, 0.13
    fa, ra = 0.95, -0.95
    wx = 0.6
    floor, roof_y = 0.34, 1.72

    body = []
    # The front cowl round the single front wheel, with the head lamp on top of the nose.
    body.append(span_box("Cowl", (-0.32, 0.32), (0.58, 1.15), (zf - 0.12, zf), P + "Paint"))
    body.append(box("CowlTop", [0, 1.16, zf - 0.1], [0.64, 0.06, 0.3], P + "Paint", [-30, 0, 0]))
    body.append(span_box("Mudguard", (-0.1, 0.1), (0.46, 0.5), (fa - 0.25, fa + 0.25), P + "Paint"))
    body.append(span_box("Fork", (-0.08, 0.08), (r, 0.6), (fa - 0.03, fa + 0.03), "VehicleChrome"))
    body.append(span_box("FrontApron", (-hw + 0.08, hw - 0.08), (floor, 0.62), (zf - 0.5, zf - 0.45),
                         P + "Paint"))
    for sx, n in ((-1, "Left"), (1, "Right")):
        body.append(box(f"Cheek{n}", [sx * 0.44, 0.6, zf - 0.32], [0.26, 0.5, 0.06], P + "Paint",
                        [0, sx * 40, 0]))
    body.append(box("Windscreen", [0, 1.42, zf - 0.22], [W - 0.2, 0.56, 0.02], P + "Glass",
                    [-12, 0, 0]))
    body.append(span_box("Floor", (-hw + 0.06, hw - 0.06), (floor - 0.04, floor), (zb + 0.1, zf - 0.12),
                         "VehicleGrey"))
    # The rear body: the engine under the passengers' bench, tail panel.
    for sx, n in ((-1, "Left"), (1, "Right")):
        x = sx * (hw - 0.02)
        body.append(span_box(f"RearSide{n}", (x - 0.02, x + 0.02), (floor, 0.78), (zb, -0.25),
                             P + "Paint"))
        body.append(span_box(f"Stripe{n}", sorted((x + sx * 0.02, x + sx * 0.03)), (0.62, 0.7),
                             (zb, -0.25), P + "Trim"))
        body.append(span_box(f"RearArch{n}", sorted((sx * (wx - 0.1), sx * (wx + 0.1))),
                             (0.44, 0.48), (ra - 0.28, ra + 0.28), P + "Paint"))
    body.append(span_box("TailPanel", (-hw, hw), (floor, 0.9), (zb, zb + 0.04), P + "Paint"))
    body.append(span_box("TailBand", (-hw, hw), (0.62, 0.7), (zb - 0.005, zb), P + "Trim"))
    body.append(span_box("Bench", (-hw + 0.06, hw - 0.06), (0.58, 0.74), (-0.95, -0.45), P + "Seat"))
    body.append(span_box("BenchBack", (-hw + 0.06, hw - 0.06), (0.74, 1.25), (-1.05, -0.95),
                         P + "Seat"))
    body.append(span_box("EngineCover", (-0.4, 0.4), (floor, 0.58), (-1.05, -0.45), "VehicleBlack"))
    # The canopy on its frame.
    body.append(span_box("Canopy", (-hw - 0.03, hw + 0.03), (roof_y, roof_y + 0.06), (zb - 0.05, zf - 0.18),
                         P + "Canopy"))
    for sx in (-1, 1):
        body.append(box(f"CanopyEdge{'L' if sx < 0 else 'R'}", [sx * (hw + 0.02), roof_y - 0.05, -0.05],
                        [0.06, 0.14, 2.55], P + "Canopy"))
    body.append(span_box("CanopyBack", (-hw, hw), (1.25, roof_y), (zb, zb + 0.03), P + "Canopy"))
    body.append(span_box("BackWindow", (-0.35, 0.35), (1.35, 1.62), (zb - 0.005, zb), P + "Glass"))
    for sx in (-1, 1):
        for z, n in ((zf - 0.2, "Front"), (-0.3, "Mid"), (zb + 0.03, "Back")):
            body.append(span_box(f"Post{n}{'L' if sx < 0 else 'R'}",
                                 sorted((sx * (hw - 0.03), sx * (hw - 0.06))),
                                 (0.75 if n != "Front" else 1.1, roof_y), (z - 0.02, z + 0.02),
                                 "VehicleBlack"))
    body.append(span_box("Grab", (-hw + 0.1, hw - 0.1), (1.3, 1.33), (-0.32, -0.28), "VehicleChrome"))
    for sx, n in ((-1, "Left"), (1, "Right")):
        body.append(box(f"FrontSignalLens{n}", [sx * 0.28, 1.0, zf + 0.005], [0.07, 0.06, 0.02],
                        "VehicleLensAmber", shadows=False))
        body.append(box(f"TailLampLens{n}", [sx * 0.48, 0.8, zb - 0.005], [0.14, 0.1, 0.02],
                        "VehicleLensRed", shadows=False))
        body.append(box(f"ReverseLampLens{n}", [sx * 0.25, 0.8, zb - 0.005], [0.08, 0.06, 0.02],
                        "VehicleLensClear", shadows=False))
    body.append(cyl("HeadLampShell", [0, 1.05, zf + 0.02], 0.1, 0.08, "VehicleChrome", [90, 0, 0],
                    16, False))
    body.append(cyl("HeadLampLens", [0, 1.05, zf + 0.065], 0.085, 0.01, "VehicleLensClear",
                    [90, 0, 0], 16, False))
    body.append(span_box("PlateBack", (-0.15, 0.15), (0.45, 0.55), (zb - 0.01, zb), "VehicleChrome"))

    # The single front tyre rides on two physics wheels close together, so the drive trains
    # of the four-wheelers drive it too and it stands without tipping.
    spring, damper = suspension(450, 4)
    wheels = [physics_wheel(n, (x, r, z), r, 8, 0.2, spring, damper)
              for n, x, z in (("WheelFL", -0.14, fa), ("WheelFR", 0.14, fa), ("WheelBL", -wx, ra),
                              ("WheelBR", wx, ra))]
    models = [wheel_model("Front", (0, r, fa), r, tw, outward=1),
              wheel_model("BL", (-wx, r, ra), r, tw, outward=-1),
              wheel_model("BR", (wx, r, ra), r, tw, outward=1)]

    lamps = [
        group("HeadLights", [
            lamp("Lamp", [0, 1.05, zf + 0.075], [0.16, 0.16, 0.01], "VehicleHeadLamp",
                 spot(1.6, 30, 60), [6, 0, 0], True),
            lamp("TailLeft", [-0.48, 0.8, zb - 0.02], [0.13, 0.09, 0.02], "VehicleTailLamp"),
            lamp("TailRight", [0.48, 0.8, zb - 0.02], [0.13, 0.09, 0.02], "VehicleTailLamp"),
        ], active=False),
        lamp_pair("BrakeLights", [-0.48, 0.8, zb - 0.025], [0.48, 0.8, zb - 0.025],
                  [0.14, 0.1, 0.02], "VehicleBrakeLamp", point(RED, 0.8, 2)),
        lamp_pair("ReverseLights", [-0.25, 0.8, zb - 0.02], [0.25, 0.8, zb - 0.02],
                  [0.07, 0.05, 0.02], "VehicleReverseLamp", point(WHITE, 0.8, 3)),
    ]
    lamps += signals([-0.28, 1.0, zf + 0.02], [-0.6, 0.9, zb - 0.02], [0.06, 0.05, 0.02],
                     [0.06, 0.05, 0.02])
    lamps.append(interior_light([[0, roof_y - 0.02, -0.3]], [0.3, 0.02, 0.12], [[0, 1.5, -0.3]]))
    # LEDs along the canopy's edge, as tuk owners like them.
    lamps.append(led_strip([[-hw - 0.06, roof_y - 0.1, zf - 0.2], [-hw - 0.06, roof_y - 0.1, zb],
                            [hw + 0.06, roof_y - 0.1, zb], [hw + 0.06, roof_y - 0.1, zf - 0.2],
                            [-hw - 0.06, roof_y - 0.1, zf - 0.2]], 0.03, [0, 1.4, 0]))
    # Two lamps at the canopy's front corners and one over the back, flashed together.
    decor = [group("PartLights", [
        box("Left", [-hw - 0.02, roof_y - 0.02, zf - 0.25], [0.08, 0.06, 0.08], "VehicleLedBlue",
            shadows=False),
        box("Right", [hw + 0.02, roof_y - 0.02, zf - 0.25], [0.08, 0.06, 0.08], "VehicleLedRed",
            shadows=False),
        box("Back", [0, roof_y - 0.05, zb - 0.02], [0.2, 0.06, 0.03], "VehicleLedYellow",
            shadows=False)], active=False)]

    cabin = group("Cabin", [
        span_box("Seat", (-0.25, 0.25), (0.62, 0.74), (0.05, 0.4), P + "Seat"),
        span_box("SeatBack", (-0.25, 0.25), (0.74, 1.0), (0.0, 0.06), P + "Seat"),
        group("Dashboard", [
            span_box("Panel", (-0.45, 0.45), (0.95, 1.12), (zf - 0.3, zf - 0.15), P + "Dash"),
            cyl("Speedo", [0, 1.14, zf - 0.22], 0.06, 0.02, "VehicleBlack", [-30, 0, 0], 14, False),
            box("OilLamp", [0.12, 1.13, zf - 0.24], [0.03, 0.02, 0.01], "VehicleOilLamp",
                shadows=False, active=False),
        ]),
        # The handlebar is the tuk's steering wheel.
        group("SteeringWheel", [
            cyl("Column", [0, 1.0, 0.9], 0.025, 0.3, "VehicleBlack", [-20, 0, 0], 8, False),
            box("Bar", [0, 1.15, 0.85], [0.62, 0.03, 0.03], "VehicleChrome", shadows=False),
            box("GripLeft", [-0.28, 1.15, 0.85], [0.1, 0.04, 0.04], "VehicleRubber", shadows=False),
            box("GripRight", [0.28, 1.15, 0.85], [0.1, 0.04, 0.04], "VehicleRubber", shadows=False),
        ]),
        group("GearLever", [box("Twist", [-0.28, 1.15, 0.85], [0.12, 0.05, 0.05], "VehicleBlack",
                                shadows=False)]),
        driver([0, 0.72, 0.2], [0, 1.12, 0.9], [-0.28, 1.15, 0.88], handlebar=True),
    ])

    children = [
        group("Body", body),
        group("WheelColliders", wheels),
        group("WheelModels", models),
        group("Lamps", lamps),
        group("Decor", decor),
        cabin,
        mirror("LeftMirror", [-0.3, 1.15, 0.86], [-0.42, 1.45, 0.95], "VehicleChrome",
               (0.1, 0.08, 0.12)),
        mirror("RightMirror", [0.3, 1.15, 0.86], [0.42, 1.45, 0.95], "VehicleChrome",
               (0.1, 0.08, 0.12)),
        wipers([[0, 1.16, 0]], 0.5, zf - 0.16, -0.2),
        camera_points(([0, 1.5, 0.25], [8, 0, 0]), look([0, 2.4, -5.5], [0, 0.9, 0.3]),
                      look([-3.2, 1.3, 0], [0, 0.9, 0]), look([3.2, 1.3, 0], [0, 0.9, 0]),
                      ([0, 1.85, zb + 0.05], [14, 180, 0])),
        chase_camera([0, 2.3, -5.2], [0, 0.9, 1.5]),
    ]
    mats = materials(P, {
        "Paint": mat([0.1, 0.55, 0.3]),
        "Trim": mat([0.95, 0.8, 0.1]),
        "Canopy": mat([0.08, 0.08, 0.08]),
        "Glass": mat([0.3, 0.4, 0.45, 0.4], transparent=True),
        "Seat": mat([0.15, 0.15, 0.17]),
        "Dash": mat([0.2, 0.2, 0.2]),
    })
    colliders = [((0, 0.9, 0.0), (W, 1.1, 2.6)), ((0, 1.55, -0.05), (W, 0.3, 2.5))]
    return mats, vehicle("Tuk", 450, (0, 0.32, 0), colliders, children)


PREFABS = {"bus.json": bus, "bus2.json": bus_two, "truck.json": truck, "tuk.json": tuk,
           "van.json": van}


if __name__ == '__main__':
    # With file names (bus.json, truck.json, ...) only those prefabs are written.
    os.makedirs(OUT, exist_ok=True)
    for file, make in PREFABS.items():
        if len(sys.argv) > 1 and file not in sys.argv[1:]:
            continue
        mats, root = make()
        with open(os.path.join(OUT, file), "w") as f:
            json.dump({"materials": mats, "object": root}, f, indent=1)
            f.write("\n")
