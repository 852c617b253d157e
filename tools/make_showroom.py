#!/usr/bin/env python3
"""Writes the showroom (scene 16 of the classic edition) to assets/scenes/classic/showroom.json and
lists it in assets/editions.json: the five vehicles on a turntable seen from three cameras, paged
with two arrows, each with its customiser's part objects and buttons; the second bus and the van
show a locked panel until the trip earnings unlock them.

The vehicle models come from make_vehicles.py, without their physics and cameras: the showroom
only looks at them. The parts each customiser shows and hides are added here, choice 1 of every
category shown, so that the arrows have a part to step from."""
import copy
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
import editions  # noqa: E402
import make_vehicles as mv  # noqa: E402
import ui_kit  # noqa: E402
from ui_kit import ACCENT, PANEL, rect, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', 'assets')
OUT = os.path.join(ROOT, 'scenes', 'classic', 'showroom.json')
BUILD_INDEX = "16"

box, cyl, group, obj, mat = mv.box, mv.cyl, mv.group, mv.obj, mv.mat
NUMBERS = ["One", "Two", "Three", "Fore", "Five", "Six"]  # the customisers' spelling of 1..6
SIDE = mv.look((-18.5, 3.6, 0.6), (0, 1.5, 0.3))
FRONT = mv.look((9.0, 3.9, 15.0), (0, 1.4, 0.8))
BACK = mv.look((-8.5, 4.0, -15.5), (0, 1.6, -0.5))


# ---- the models, without what only a driven vehicle needs ----

DROP_CHILDREN = {"WheelColliders", "CameraPoints", "ChaseCamera"}
DROP_COMPONENTS = {"RigidBody", "Collider", "WheelCollider", "Camera"}


def strip(node):
    node.pop("tag", None)
    comps = [c for c in node.get("components", []) if c["type"] not in DROP_COMPONENTS]
    if comps:
        node["components"] = comps
    else:
        node.pop("components", None)
    kids = [strip(c) for c in node.get("children", []) if c["name"] not in DROP_CHILDREN]
    if kids:
        node["children"] = kids
    else:
        node.pop("children", None)
    return node


def find(node, path):
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
    return node


def remove(node, path):
    """Drops the object at `path` when the model has it."""
    parent, _, name = path.rpartition("/")
    try:
        holder = find(node, parent) if parent else node
    except StopIteration:
        return
    holder["children"] = [c for c in holder.get("children", []) if c["name"] != name]


def first_renderer(node, path):
    """The path, below `path`, of the first object drawn with a mesh."""
    def walk(n, at):
        if any(c["type"] == "MeshRenderer" for c in n.get("components", [])):
            return at
        for c in n.get("children", []):
            found = walk(c, f"{at}/{c['name']}")
            if found:
                return found
        return None
    return walk(find(node, path), path)


def own_material(node, path, name):
    """Gives one renderer a material of its own, so that a livery painted on it stays there."""
    r = next(c for c in find(node, path)["components"] if c["type"] == "MeshRenderer")
    r["material"] = name


def add(node, path, child):
    holder = find(node, path) if path else node
    holder.setdefault("children", []).append(child)


def model(make, name):
    mats, root = make()
    root = strip(copy.deepcopy(root))
    root["name"] = name
    return mats, root


# ---- part shapes ----

def choice(name, kids, shown):
    return group(name, kids, active=shown)


def wheel_cups(root, wheels, names, mats, prefix):
    """Four cups on each wheel, named as the customiser's rows; cup 1 shown."""
    for wheel, row in zip(wheels, names):
        w = find(root, f"WheelModels/{wheel}")
        tyre = next(c for c in w["children"] if c["name"] == "Tyre")["components"][0]["mesh"]
        hub = next((c for c in w["children"] if c["name"] == "Hub"), None)
        out = 1 if (hub["position"][0] if hub else w["position"][0]) >= 0 else -1
        r = tyre["radius"]
        x = out * (tyre["height"] / 2 + 0.012)
        e = [0, 0, 90]
        styles = [
            # 1: a flat chrome disc with a hub nut
            [cyl("Disc", [x, 0, 0], r * 0.62, 0.02, "VehicleChrome", e, 20),
             cyl("Nut", [x + out * 0.02, 0, 0], r * 0.16, 0.03, "VehicleBlack", e, 10)],
            # 2: a gold dome with a red centre
            [cyl("Disc", [x, 0, 0], r * 0.7, 0.02, prefix + "CupGold", e, 20),
             cyl("Dome", [x + out * 0.025, 0, 0], r * 0.38, 0.04, prefix + "CupGold", e, 16),
             cyl("Centre", [x + out * 0.05, 0, 0], r * 0.14, 0.02, prefix + "CupRed", e, 10)],
            # 3: black with a chrome ring
            [cyl("Ring", [x, 0, 0], r * 0.74, 0.02, "VehicleChrome", e, 20),
             cyl("Disc", [x + out * 0.012, 0, 0], r * 0.6, 0.02, "VehicleBlack", e, 20)],
            # 4: a red star: a disc and two crossed bars
            [cyl("Disc", [x, 0, 0], r * 0.55, 0.02, prefix + "CupRed", e, 20),
             box("BarA", [x + out * 0.02, 0, 0], [0.02, r * 1.3, r * 0.16], "VehicleChrome", shadows=False),
             box("BarB", [x + out * 0.02, 0, 0], [0.02, r * 0.16, r * 1.3], "VehicleChrome", shadows=False)],
        ]
        for k, kids in enumerate(styles):
            add(root, f"WheelModels/{wheel}", choice(f"{row}Cup{NUMBERS[k]}", kids, k == 0))
    mats[prefix + "CupGold"] = mat([0.95, 0.72, 0.2], [0.12, 0.08, 0.0])
    mats[prefix + "CupRed"] = mat([0.8, 0.08, 0.1])


def lamp_row(name, xs, y, z, size, material):
    return [box(f"{name}{i + 1}", [x, y, z], size, material, shadows=False) for i, x in enumerate(xs)]


# ---- bus: BusCustomize ----

BUS_ARCHES = [(2.5, 3.9), (-3.3, -1.9)]  # the wheel openings along the sides
BUS_DOORS = [(3.95, 4.95), (-1.75, -0.8)]  # the passenger doors on the left


def side_rails(name, heights, thick, material, x=1.3, depth=0.06):
    """Rails along both sides of the bus, broken at the wheel openings."""
    kids = []
    for side, sx in (("Left", -x), ("Right", x)):
        for i, y in enumerate(heights):
            holes = BUS_ARCHES + (BUS_DOORS if side == "Left" else [])
            for k, (z0, z1) in enumerate(mv.spans(-5.1, 5.4, holes)):
                kids.append(box(f"{name}{side}{i + 1}{'' if k == 0 else k + 1}", [sx, y, (z0 + z1) / 2],
                                [depth, thick, z1 - z0], material))
    return kids


def bus():
    mats, b = model(mv.bus, "Bus")
    P = "ShowBus"
    mats.update({
        P + "BamperOne": mat([0.3, 0.31, 0.33]), P + "BamperTwo": mat([0.88, 0.9, 0.93]),
        P + "BamperThree": mat([0.08, 0.08, 0.09]), P + "BamperFore": mat([0.75, 0.1, 0.12]),
        P + "BamperFive": mat([0.85, 0.87, 0.9]), P + "BamperSix": mat([0.95, 0.75, 0.1]),
        P + "Mirror": mat([0.1, 0.1, 0.12]), P + "SideBamper": mat([0.14, 0.14, 0.16]),
        P + "Spoiler": mat([0.12, 0.2, 0.55]), P + "Carpet": mat([0.55, 0.1, 0.12]),
        P + "Curtain": mat([0.7, 0.2, 0.35]), P + "Cap": mat([0.1, 0.25, 0.2]),
        P + "StickerLights": mat([0.3, 0.6, 1], [0.2, 0.5, 1]),
        P + "Amber": mat([1, 0.62, 0.12], [1, 0.52, 0.04]), P + "Blue": mat([0.3, 0.5, 1], [0.2, 0.45, 1]),
        P + "Step": mat([0.4, 0.42, 0.45]), P + "StepGlow": mat([0.9, 0.9, 1], [0.6, 0.7, 1]),
    })
    remove(b, "Body/FrontBumper")
    zf = 5.8
    bumpers = [
        [box("Bar", [0, 0.49, zf], [2.54, 0.22, 0.17], P + "BamperOne")],
        [box("Bar", [0, 0.5, zf + 0.02], [2.6, 0.26, 0.2], P + "BamperTwo"),
         cyl("EndLeft", [-1.3, 0.5, zf + 0.02], 0.13, 0.2, P + "BamperTwo", [90, 0, 0]),
         cyl("EndRight", [1.3, 0.5, zf + 0.02], 0.13, 0.2, P + "BamperTwo", [90, 0, 0])],
        [box("Bar", [0, 0.47, zf], [2.54, 0.24, 0.2], P + "BamperThree"),
         box("GuardLeft", [-0.7, 0.75, zf + 0.08], [0.1, 0.6, 0.1], "VehicleChrome"),
         box("GuardRight", [0.7, 0.75, zf + 0.08], [0.1, 0.6, 0.1], "VehicleChrome")],
        [box("Bar", [0, 0.5, zf], [2.56, 0.3, 0.18], P + "BamperFore")] +
        [box(f"Stripe{i + 1}", [0, 0.42 + i * 0.08, zf + 0.095], [2.5, 0.025, 0.01], "VehicleChrome",
             shadows=False) for i in range(3)],
        [box("Bar", [0, 0.45, zf + 0.05], [2.6, 0.12, 0.12], P + "BamperFive"),
         box("Top", [0, 1.15, zf + 0.2], [2.3, 0.08, 0.08], P + "BamperFive"),
         box("UpLeft", [-1.1, 0.8, zf + 0.12], [0.08, 0.7, 0.08], P + "BamperFive"),
         box("UpRight", [1.1, 0.8, zf + 0.12], [0.08, 0.7, 0.08], P + "BamperFive"),
         box("UpMid", [0, 0.8, zf + 0.12], [0.08, 0.7, 0.08], P + "BamperFive")],
        [box("Bar", [0, 0.5, zf], [2.56, 0.28, 0.2], P + "BamperSix")] +
        lamp_row("Lamp", [-0.9, -0.45, 0.45, 0.9], 0.5, zf + 0.11, [0.18, 0.1, 0.02], P + "Amber"),
    ]
    parts = [choice(f"Bamper{NUMBERS[k]}", kids, k == 0) for k, kids in enumerate(bumpers)]
    parts += [
        choice("RoofLightOne", lamp_row("Lamp", [-0.75, -0.25, 0.25, 0.75], 3.36, 5.55,
                                        [0.22, 0.14, 0.12], P + "Amber"), True),
        choice("RoofLightTwo", [box("Bar", [0, 3.37, 5.5], [2.1, 0.12, 0.22], "VehicleBlack")] +
               lamp_row("Lamp", [-0.9 + i * 0.257 for i in range(8)], 3.37, 5.62, [0.16, 0.08, 0.02],
                        P + "Blue"), False),
        choice("CapOne", [box("Visor", [0, 2.78, 5.85], [2.4, 0.06, 0.3], P + "Cap")], True),
        choice("CapTwo", [box("Visor", [0, 2.82, 5.95], [2.5, 0.08, 0.5], "VehicleChrome"),
                          box("SideLeft", [-1.24, 2.62, 5.9], [0.04, 0.4, 0.4], "VehicleChrome"),
                          box("SideRight", [1.24, 2.62, 5.9], [0.04, 0.4, 0.4], "VehicleChrome")], False),
        choice("SideBamperOne", side_rails("Rail", [0.62], 0.1, P + "SideBamper", depth=0.08), True),
        choice("SideBamperTwo", side_rails("Rail", [0.69, 0.83], 0.05, "VehicleChrome"), False),
        choice("SideBamperThree", side_rails("Guard", [0.6], 0.3, P + "BamperFore", 1.31, 0.08), False),
    ]
    # Stairs under the two passenger doors (the left side).
    doors = [4.45, -1.27]
    stairs = [
        lambda z: [box("Step", [-1.36, 0.32, z], [0.24, 0.05, 1.0], P + "Step")],
        lambda z: [box("StepLow", [-1.4, 0.26, z], [0.3, 0.05, 1.0], "VehicleChrome"),
                   box("StepHigh", [-1.32, 0.42, z], [0.18, 0.05, 1.0], "VehicleChrome")],
        lambda z: [box("Step", [-1.38, 0.3, z], [0.28, 0.07, 1.1], P + "Step"),
                   box("Glow", [-1.5, 0.3, z], [0.02, 0.04, 1.05], P + "StepGlow", shadows=False)],
    ]
    for k, make in enumerate(stairs):
        kids = []
        for i, z in enumerate(doors):
            kids.append(group(f"Door{i + 1}", make(z)))
        parts.append(choice(f"Stair{NUMBERS[k]}", kids, k == 0))
    zb = -5.6
    spoilers = [
        [box("Lip", [0, 3.33, zb], [2.2, 0.06, 0.3], P + "Spoiler")],
        [box("Wing", [0, 3.55, zb], [2.3, 0.05, 0.45], P + "Spoiler"),
         box("PostLeft", [-0.8, 3.42, zb], [0.06, 0.22, 0.1], "VehicleBlack"),
         box("PostRight", [0.8, 3.42, zb], [0.06, 0.22, 0.1], "VehicleBlack")],
        [box("Wing", [0, 3.62, zb - 0.05], [2.5, 0.06, 0.6], P + "Spoiler"),
         box("PlateLeft", [-1.25, 3.5, zb - 0.05], [0.04, 0.35, 0.65], "VehicleChrome"),
         box("PlateRight", [1.25, 3.5, zb - 0.05], [0.04, 0.35, 0.65], "VehicleChrome")],
        [box("Wing", [0, 3.4, zb], [2.3, 0.14, 0.35], P + "Spoiler")] +
        lamp_row("Lamp", [-0.9 + i * 0.3 for i in range(7)], 3.4, zb - 0.18, [0.16, 0.06, 0.02], "VehicleLedRed"),
    ]
    parts += [choice(f"Spoiler{NUMBERS[k]}", kids, k == 0) for k, kids in enumerate(spoilers)]
    # Set one are the stock mirrors; set two are long arms reaching out over the nose. The
    # model's own mirrors and the bus one catalogue's parts make way for the customiser's.
    for path in ["LeftMirror", "RightMirror", "Parts"]:
        remove(b, path)
    one = group("MirrorSetOne", [
        box("ArmLeft", [-1.4, 2.45, 5.85], [0.3, 0.04, 0.04], "VehicleBlack", [0, -30, 0]),
        box("HeadLeft", [-1.55, 2.35, 6.1], [0.08, 0.42, 0.26], P + "Mirror"),
        box("GlassLeft", [-1.55, 2.35, 5.966], [0.07, 0.38, 0.02], "VehicleMirrorGlass", shadows=False),
        box("ArmRight", [1.4, 2.45, 5.85], [0.3, 0.04, 0.04], "VehicleBlack", [0, 30, 0]),
        box("HeadRight", [1.55, 2.35, 6.1], [0.08, 0.42, 0.26], P + "Mirror"),
        box("GlassRight", [1.55, 2.35, 5.966], [0.07, 0.38, 0.02], "VehicleMirrorGlass", shadows=False),
    ])
    two = group("MirrorSetTwo", [
        box("ArmLeft", [-1.35, 2.9, 6.05], [0.05, 0.05, 0.7], "VehicleChrome", [-25, -20, 0]),
        box("HeadLeft", [-1.5, 2.55, 6.35], [0.1, 0.55, 0.22], "VehicleChrome"),
        box("ArmRight", [1.35, 2.9, 6.05], [0.05, 0.05, 0.7], "VehicleChrome", [-25, 20, 0]),
        box("HeadRight", [1.5, 2.55, 6.35], [0.1, 0.55, 0.22], "VehicleChrome"),
    ], active=False)
    parts += [one, two]
    # What takes the livery besides the body: a lit sticker over the windscreen, the curtains.
    parts.append(box("StickerLights", [0, 3.02, 5.73], [2.0, 0.12, 0.02], P + "StickerLights", shadows=False))
    parts.append(group("Curtain", [box(f"Left{i + 1}", [-1.15, 2.55, z], [0.03, 0.28, 1.0], P + "Curtain",
                                       shadows=False) for i, z in enumerate([-3.6, -1.2, 1.6, 3.0])]))
    own_material(b, "Body/Floor", P + "Carpet")
    b["children"].append(group("Custom", parts))
    wheels = ["FL", "FR", "BL", "BR"]
    rows = ["WheelOne", "WheelTwo", "WheelThree", "WheelFore"]
    wheel_cups(b, wheels, rows, mats, P)

    fields = {f"Bamper{n}": f"Custom/Bamper{n}" for n in NUMBERS}
    fields.update({f"{row}Cup{n}": f"WheelModels/{w}/{row}Cup{n}" for w, row in zip(wheels, rows)
                   for n in NUMBERS[:4]})
    for name in ["CapOne", "CapTwo", "RoofLightOne", "RoofLightTwo", "SideBamperOne", "SideBamperTwo",
                 "SideBamperThree", "StairOne", "StairTwo", "StairThree", "MirrorSetOne", "MirrorSetTwo"]:
        fields[name] = f"Custom/{name}"
    fields.update({f"Spoiler{n}": f"Custom/Spoiler{n}" for n in NUMBERS[:4]})
    fields.update({
        "Sticker": "Body/SkirtLeft1", "StickerGlass": "Body/GlassLeft1", "StickerLights": "Custom/StickerLights",
        "Carpet": "Body/Floor", "DJOpenDoor": first_renderer(b, "Doors/DriverOpen"),
        "DJCloseDoor": first_renderer(b, "Doors/DriverClosed"),
        "DoorOpen": first_renderer(b, "Doors/PassengerOpen"), "DoorClose": first_renderer(b, "Doors/PassengerClosed"),
        "MirrorSetOneS": "Custom/MirrorSetOne/HeadLeft", "SideBampOne": "Custom/SideBamperOne/RailLeft1",
        "Curtain": "Custom/Curtain/Left1",
    })
    fields.update({f"Bamp{n}": f"Custom/Bamper{n}/Bar" for n in NUMBERS})
    wing = {"One": "Lip", "Two": "Wing", "Three": "Wing", "Fore": "Wing"}
    fields.update({f"Spoile{n}": f"Custom/Spoiler{n}/{wing[n]}" for n in NUMBERS[:4]})
    return mats, b, fields


# ---- truck: TruckCustom ----

TRUCK_WHEELS = ["FL", "FR", "OL", "OR", "TL", "TR", "ThL", "ThR", "TOL", "TOR", "TTL", "TTR", "BackO", "BackT"]
TRUCK_ROWS = ["One", "Two", "Three", "Fore", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven",
              "Twelwe", "Thirteen", "Foerteen"]


def truck():
    mats, t = model(mv.truck, "Truck")
    P = "ShowTruck"
    mats.update({
        P + "BamperOne": mat([0.3, 0.31, 0.33]), P + "BamperTwo": mat([0.9, 0.75, 0.1]),
        P + "Cap": mat([0.15, 0.3, 0.6]), P + "Carpet": mat([0.2, 0.35, 0.2]),
        P + "Amber": mat([1, 0.62, 0.12], [1, 0.52, 0.04]), P + "White": mat([1, 1, 0.93], [0.9, 0.9, 0.8]),
        P + "Shell": mat([0.9, 0.4, 0.1]),
    })
    remove(t, "Body/FrontBumper")
    remove(t, "Body/Visor")
    z = 5.06
    parts = [
        choice("BamperOne", [box("Bar", [0, 0.585, z], [2.51, 0.27, 0.19], P + "BamperOne")], True),
        choice("BamperTwo", [box("Bar", [0, 0.6, z + 0.04], [2.6, 0.34, 0.22], P + "BamperTwo"),
                             box("GuardLeft", [-0.8, 0.95, z + 0.1], [0.1, 0.5, 0.1], "VehicleChrome"),
                             box("GuardRight", [0.8, 0.95, z + 0.1], [0.1, 0.5, 0.1], "VehicleChrome")], False),
        choice("CapOne", [box("Visor", [0, 2.925, z], [2.45, 0.15, 0.28], "TruckTrim")], True),
        choice("CapTwo", [box("Visor", [0, 2.95, z + 0.12], [2.5, 0.08, 0.55], P + "Cap")], False),
        choice("CapThree", [box("Visor", [0, 2.93, z + 0.08], [2.5, 0.12, 0.4], "VehicleChrome")] +
               lamp_row("Lamp", [-0.9, -0.3, 0.3, 0.9], 2.86, z + 0.29, [0.14, 0.06, 0.02], P + "Amber"), False),
        choice("HeadOne", [cyl(f"Lamp{i + 1}", [x, 3.2, 4.7], 0.09, 0.1, P + "White", [90, 0, 0])
                           for i, x in enumerate([-0.75, -0.25, 0.25, 0.75])], True),
        choice("HeadTwo", [box("Bar", [0, 3.2, 4.7], [2.2, 0.14, 0.2], "VehicleBlack")] +
               lamp_row("Lamp", [-0.9 + i * 0.3 for i in range(7)], 3.2, 4.81, [0.2, 0.08, 0.02], P + "Amber"),
               False),
        choice("HeadThree", [cyl("SpotLeft", [-0.6, 3.28, 4.7], 0.18, 0.16, P + "White", [90, 0, 0]),
                             cyl("SpotRight", [0.6, 3.28, 4.7], 0.18, 0.16, P + "White", [90, 0, 0]),
                             box("Rack", [0, 3.14, 4.7], [1.6, 0.05, 0.1], "VehicleChrome")], False),
        # The shells are the ornament on the back of the box.
        choice("ShellOne", [cyl("Shell", [0, 3.1, -5.16], 0.3, 0.04, "VehicleChrome", [90, 0, 0], 12)], True),
        choice("ShellTwo", [box("Shell", [0, 3.1, -5.16], [1.2, 0.3, 0.04], P + "Shell"),
                            box("Wing", [0, 3.35, -5.16], [0.7, 0.14, 0.04], P + "Shell")], False),
    ]
    own_material(t, "Body/CabFloor", P + "Carpet")
    t["children"].append(group("Custom", parts))
    wheel_cups(t, TRUCK_WHEELS, TRUCK_ROWS, mats, P)
    fields = {n: f"Custom/{n}" for n in ["BamperOne", "BamperTwo", "CapOne", "CapTwo", "CapThree", "HeadOne",
                                        "HeadTwo", "HeadThree", "ShellOne", "ShellTwo"]}
    fields.update({f"{row}Cup{n}": f"WheelModels/{w}/{row}Cup{n}" for w, row in zip(TRUCK_WHEELS, TRUCK_ROWS)
                   for n in NUMBERS[:4]})
    fields.update({"Body": "Body/CabRoof", "Glass": "Body/Windscreen", "Trailer": "Body/BoxSideLeft",
                   "carpet": "Body/CabFloor"})
    return mats, t, fields


# ---- three-wheeler: TukParts ----

def tuk():
    mats, w = model(mv.tuk, "Tuk")
    P = "ShowTuk"
    mats.update({
        P + "Bamper": mat([0.88, 0.9, 0.93]), P + "Spoiler": mat([0.1, 0.1, 0.12]),
        P + "Carpet": mat([0.25, 0.2, 0.5]), P + "Roof": mat([0.95, 0.75, 0.1]),
        P + "RimBlack": mat([0.08, 0.08, 0.09]), P + "RimGold": mat([0.95, 0.72, 0.2], [0.1, 0.06, 0]),
        P + "WhiteWall": mat([0.95, 0.95, 0.95]), P + "Red": mat([0.8, 0.1, 0.1]),
    })
    parts = [
        group("Bamper", [box("Bar", [0, 0.42, 1.5], [0.7, 0.06, 0.06], P + "Bamper"),
                         box("Left", [-0.3, 0.55, 1.47], [0.05, 0.3, 0.05], P + "Bamper"),
                         box("Right", [0.3, 0.55, 1.47], [0.05, 0.3, 0.05], P + "Bamper")]),
        group("SideBamper", [box("Left", [-0.7, 0.42, -0.75], [0.05, 0.06, 1.0], P + "Bamper"),
                             box("Right", [0.7, 0.42, -0.75], [0.05, 0.06, 1.0], P + "Bamper")]),
        box("Spoler", [0, 1.82, -1.33], [1.2, 0.05, 0.25], P + "Spoiler"),
        group("Stair", [box("Step", [-0.72, 0.26, -0.3], [0.18, 0.04, 0.45], "VehicleChrome")]),
        group("RoofParts", [box("RailLeft", [-0.5, 1.82, -0.1], [0.04, 0.05, 1.6], P + "Roof"),
                            box("RailRight", [0.5, 1.82, -0.1], [0.04, 0.05, 1.6], P + "Roof"),
                            cyl("HornLeft", [-0.3, 1.87, 0.6], 0.05, 0.25, "VehicleChrome", [90, 0, 0]),
                            cyl("HornRight", [0.3, 1.87, 0.6], 0.05, 0.25, "VehicleChrome", [90, 0, 0])]),
    ]
    w["children"].append(group("Custom", parts))
    own_material(w, "Body/Floor", P + "Carpet")
    rows = [("Front", "One"), ("BL", "Two"), ("BR", "Three")]
    for wheel, row in rows:
        node = find(w, f"WheelModels/{wheel}")
        hub = next(c for c in node["children"] if c["name"] == "Hub")
        out = 1 if hub["position"][0] >= 0 else -1
        node["children"] = [c for c in node["children"] if c["name"] == "Tyre"]
        e = [0, 0, 90]
        x = out * 0.075
        styles = [
            [cyl("Rim", [0, 0, 0], 0.1364, 0.142, "VehicleRim", e, 20),
             cyl("Hub", [x, 0, 0], 0.05, 0.02, "VehicleChrome", e, 12)],
            [cyl("Rim", [0, 0, 0], 0.14, 0.142, P + "RimBlack", e, 20),
             cyl("Ring", [x, 0, 0], 0.1, 0.015, P + "Red", e, 20)],
            [cyl("Rim", [0, 0, 0], 0.14, 0.142, P + "RimGold", e, 20),
             box("SpokeA", [x, 0, 0], [0.015, 0.24, 0.03], "VehicleBlack", shadows=False),
             box("SpokeB", [x, 0, 0], [0.015, 0.03, 0.24], "VehicleBlack", shadows=False)],
            [cyl("WhiteWall", [0, 0, 0], 0.19, 0.136, P + "WhiteWall", e, 24),
             cyl("Rim", [0, 0, 0], 0.12, 0.142, "VehicleChrome", e, 20)],
        ]
        for k, kids in enumerate(styles):
            node["children"].append(choice(f"{row}Tire{NUMBERS[k]}", kids, k == 0))
    fields = {n: f"Custom/{n}" for n in ["Bamper", "SideBamper", "Spoler", "Stair", "RoofParts"]}
    fields.update({f"{row}Tire{n}": f"WheelModels/{wh}/{row}Tire{n}" for wh, row in rows for n in NUMBERS[:4]})
    fields.update({"Body": "Body/Cowl", "Glass": "Body/Windscreen", "Carpet": "Body/Floor",
                   "SpoilerR": "Custom/Spoler", "MudGuard": "Body/Mudguard"})
    return mats, w, fields


# ---- van: VanModify ----

def van():
    mats, v = model(mv.van, "Van")
    P = "ShowVan"
    mats.update({P + "DJCover": mat([0.3, 0.31, 0.33]), P + "DJDeck": mat([0.3, 0.31, 0.33])})
    own_material(v, "Decor/DJSet/DJClose/Cover", P + "DJCover")
    own_material(v, "Decor/DJSet/DJOpen/Deck", P + "DJDeck")
    # The party door is the back door with the DJ set behind it: open, the set shows from behind.
    door = {"Open": [find(v, "Doors/DeckLidOpen"), find(v, "Decor/DJSet/DJOpen")],
            "Closed": [find(v, "Doors/DeckLidClosed"), find(v, "Decor/DJSet/DJClose")]}
    for path in ["Doors/DeckLidOpen", "Doors/DeckLidClosed", "Decor/DJSet"]:
        remove(v, path)
    for kids in door.values():
        for k in kids:
            k.pop("active", None)
    v["children"].append(group("Custom", [group("PartyDoorOpen", door["Open"], active=False),
                                          group("PartyDoorClosed", door["Closed"])]))
    v["children"].append(obj("Sounds", children=[obj("DJMusic", components=[
        {"type": "AudioSource", "clip": "sounds/dj.wav", "loop": True, "playOnAwake": False}])]))
    fields = {"Body": "Body/Roof", "DJOpen": "Custom/PartyDoorOpen/DJOpen/Deck",
              "DJClose": "Custom/PartyDoorClosed/DJClose/Cover", "OpenDoor": "Custom/PartyDoorOpen",
              "CloseDoor": "Custom/PartyDoorClosed", "Music": "Sounds/DJMusic"}
    return mats, v, fields


# ---- second bus: TBusModify ----

def bus_two():
    mats, b = model(mv.bus_two, "BusTwo")
    P = "ShowBusTwo"
    mats.update({P + "Boards": mat([0.1, 0.1, 0.12], [0.25, 0.2, 0.05]), P + "Carpet": mat([0.15, 0.2, 0.45]),
                 P + "DJ": mat([0.2, 0.2, 0.22])})
    own_material(b, "Body/DestinationBoard", P + "Boards")
    own_material(b, "Body/Floor", P + "Carpet")
    # The party hatch at the back: closed in the showroom.
    b["children"].append(group("Custom", [
        group("DjClose", [box("Hatch", [-0.5, 0.75, -5.22], [0.9, 0.35, 0.03], P + "DJ")]),
        group("DjOpen", [box("Speakers", [-0.5, 0.75, -5.2], [0.9, 0.35, 0.05], P + "DJ")], active=False),
    ]))
    fields = {"Body": "Body/SkirtLeft1", "LightBoards": "Body/DestinationBoard", "Carpet": "Body/Floor",
              "Glasses": "Body/GlassLeft1",
              "OpneDoor": first_renderer(b, "Doors/PassengerOpen"),
              "CloseDoor": first_renderer(b, "Doors/PassengerClosed"),
              "DriverCloseDoor": first_renderer(b, "Doors/DriverClosed"),
              "DriverOpenDoor": first_renderer(b, "Doors/DriverOpen"),
              "DjOpen": "Custom/DjOpen/Speakers", "DjClose": "Custom/DjClose/Hatch"}
    return mats, b, fields


# ---- the canvas ----

SOFT = [0.75, 0.85, 0.95, 1]
GLASS = [0.08, 0.11, 0.18, 0.72]  # panels the vehicle shows through a little
WHITE_SOFT = [0.9, 0.93, 1, 1]
CANVAS = "Canvas"
button = ui_kit.button


def column(name, children, side, height=420, active=True, y=-20):
    """A panel on the left (side 0) or the right (side 1) of the screen."""
    x = 16 if side == 0 else -16
    node = {"name": name, "rect": rect((side, 0.5), (x, y), (240, height), pivot=(side, 0.5)),
            "components": [{"type": "Image", "color": GLASS, "rounded": True}], "children": children}
    if not active:
        node["active"] = False
    return node


def heading(words, y, name="Heading", font=28, color=ACCENT):
    return text(name, words, pos=(0, y), size=(220, 40), font=font, color=color)


def selector_panel(name, view, entries, arrows, active):
    """A view panel: the part categories seen from that camera. A selector chooses the category,
    brings up the vehicle's part arrows and names the category between them."""
    group_name, show_op = arrows
    kids = [heading(view, 170)]
    for i, (words, op) in enumerate(entries):
        labels = [{"show" if o == op else "hide": f"/{CANVAS}/{group_name}/{label_name(o)}"}
                  for _, o in CATEGORIES[group_name]]
        kids.append(button(f"{op.split('.')[1]}Btn", words, [op, show_op] + labels, (0, 105 - i * 70),
                           size=(210, 52), keys=[str(i + 1)],
                           tip=f"Step the {words.lower()} with the arrows below", font=24))
    kids.append(text("Hint", "Pick a part, then step it with < >", pos=(0, 105 - len(entries) * 70),
                     size=(220, 40), font=18, color=SOFT))
    return column(name, kids, 0, active=active)


def label_name(op):
    return op.split(".")[1] + "Label"


def part_arrows(name, cls):
    labels = [dict(text(label_name(op), words, size=(180, 40), font=24), active=False)
              for words, op in CATEGORIES[name]]
    return {"name": name, "active": False, "rect": rect((0.5, 0), (0, 40), (420, 80), pivot=(0.5, 0)),
            "components": [{"type": "Image", "color": PANEL, "rounded": True}],
            "children": [
                button("LeftArrow", "<", [f"{cls}.LeftArrow"], (-150, 0), size=(96, 64), keys=["A"],
                       pad=["leftshoulder"], tip="Previous part", font=40),
                button("RightArrow", ">", [f"{cls}.RightArrow"], (150, 0), size=(96, 64), keys=["D"],
                       pad=["rightshoulder"], tip="Next part", font=40),
            ] + labels}


# The part categories of each vehicle's arrows, by the camera that shows them best.
VIEWS = {
    "BusArrows": {
        "Front": [("Bumper", "BusCustomize.Bampers"), ("Roof lights", "BusCustomize.RoofLights"),
                  ("Sun cap", "BusCustomize.SunCaps"), ("Mirrors", "BusCustomize.Mirrors")],
        "Side": [("Side bumper", "BusCustomize.SideBampers"), ("Wheel cups", "BusCustomize.WheelCups"),
                 ("Stairs", "BusCustomize.Stairs")],
        "Back": [("Spoiler", "BusCustomize.Spoilers")]},
    "TruckArrows": {
        "Front": [("Bumper", "TruckCustom.Bampers"), ("Roof lights", "TruckCustom.RoofLights"),
                  ("Sun cap", "TruckCustom.SunCaps")],
        "Side": [("Wheel cups", "TruckCustom.Wheels")],
        "Back": [("Shell", "TruckCustom.Shells")]},
    "WheelArrow": {
        "Front": [("Bumper", "TukParts.Bampers"), ("Roof parts", "TukParts.RoofPart")],
        "Side": [("Side bumper", "TukParts.SideBampers"), ("Stair", "TukParts.Stairs"),
                 ("Tires", "TukParts.Wheels")],
        "Back": [("Spoiler", "TukParts.Spoilers")]},
}
CATEGORIES = {g: [e for view in v.values() for e in view] for g, v in VIEWS.items()}
# The view panels NewGaraj shows by vehicle and camera, and the operation that shows the arrows.
PANELS = {"BusArrows": (["BusFront", "BusSide", "BusBack"], "NewGaraj.BusButtons"),
          "TruckArrows": (["TruckFront", "TruckSide", "TruckBack"], "NewGaraj.TruckButtons"),
          "WheelArrow": (["WheelFront", "WheelSidel", "WheelBack"], "NewGaraj.WheelButtons")}


def livery_buttons(cls, top):
    return [
        heading("Livery", top, name="LiveryHeading", font=24, color=WHITE_SOFT),
        button("AddLivery", "Add livery", [{"call": f"{cls}.PickImage", "args": [1024]}], (0, top - 55),
               size=(210, 48), keys=["L"], tip="Pick a PNG picture from the gallery", font=22),
        button("Apply", "Apply", [f"{cls}.Apply"], (0, top - 115), size=(210, 48), keys=["Return"],
               pad=["a"], tip="Paint the picture on", color=ACCENT, font=22),
        button("Reset", "Reset", [f"{cls}.Reset"], (0, top - 175), size=(210, 48), keys=["Backspace"],
               tip="The stock paint again from the next visit", font=22),
    ]



def customise_panel(name, title, line, cls, extra=(), active=False):
    kids = [heading(title, 175, font=30), text("Line", line, pos=(0, 135), size=(220, 40), font=18,
                                                 color=SOFT)]
    kids += livery_buttons(cls, 70)
    kids += list(extra)
    return column(name, kids, 1, active=active)


def locked_panel(name, title, price):
    return column(name, [
        heading(title, 150, font=30),
        text("Locked", "Locked", pos=(0, 80), size=(220, 60), font=44, color=ui_kit.MARK),
        text("How", f"Unlock it for {price} of your fares in the vehicle choice of the main menu.",
             pos=(0, -10), size=(220, 110), font=20, color=SOFT),
    ], 1, height=360, active=False)


def canvas():
    views = []
    for group_name, (names, show_op) in PANELS.items():
        for name, (view, entries) in zip(names, VIEWS[group_name].items()):
            views.append(selector_panel(name, view, entries, (group_name, show_op), name == "BusSide"))

    panels = [
        customise_panel("BusPanel", "Intercity bus", "Parts and a livery of your own", "BusCustomize",
                        active=True),
        customise_panel("TruckPanel", "Truck", "Parts and a livery of your own", "TruckCustom"),
        customise_panel("WeelPanel", "Three-wheeler", "Fit or take off its parts", "TukParts"),
        customise_panel("BusTwoPanel", "Express bus", "A livery of your own, lit boards too", "TBusModify"),
        customise_panel("VanPanel", "Van", "A livery, and the party door", "VanModify", extra=[
            button("PartyDoor", "Party door", ["VanModify.DjBtn"], (0, -175), size=(210, 48), keys=["J"],
                   tip="Open or close the party door, with its music", color=[0.45, 0.2, 0.6, 1], font=22)]),
        locked_panel("BusLocked", "Express bus", 1000),
        locked_panel("VanLocked", "Van", 1200),
    ]
    top = {"name": "TopBar",
           "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 84]},
           "components": [{"type": "Image", "color": [0.06, 0.09, 0.15, 0.88]}],
           "children": [
               text("Heading", "Showroom", size=(600, 56), font=40, color=ACCENT),
               button("Back", "Menu", ["SkinPanel.MainMenu"], (24, 0), size=(160, 56), anchor=(0, 0.5),
                      pivot=(0, 0.5), keys=["Escape"], pad=["b"], tip="Back to the main menu"),
               button("Drive", "Drive", [{"show": f"/{CANVAS}/BusChoice"}], (-24, 0), size=(160, 56),
                      anchor=(1, 0.5), pivot=(1, 0.5), keys=["P"], pad=["start"],
                      tip="The bus for the next trip", color=ACCENT),
           ]}
    arrows = [
        button("LeftArrow", "<", ["NewGaraj.LeftArrow"], (270, -20), size=(70, 110), anchor=(0, 0.5),
               pivot=(0, 0.5), keys=["Left"], pad=["dpleft"], tip="Previous vehicle", font=60),
        button("RightArrow", ">", ["NewGaraj.RightArrow"], (-270, -20), size=(70, 110), anchor=(1, 0.5),
               pivot=(1, 0.5), keys=["Right"], pad=["dpright"], tip="Next vehicle", font=60),
    ]
    cams = {"name": "Views", "rect": rect((0, 0), (24, 24), (420, 64), pivot=(0, 0)), "children": [
        button("Front", "Front", ["NewGaraj.FrontCamBtn"], (0, 0), size=(130, 56), anchor=(0, 0.5),
               pivot=(0, 0.5), keys=["F"], pad=["dpup"], tip="From the front", font=22),
        button("Side", "Side", ["NewGaraj.SidetCamBtn"], (140, 0), size=(130, 56), anchor=(0, 0.5),
               pivot=(0, 0.5), keys=["S"], pad=["x"], tip="From the side", font=22),
        button("Back", "Back", ["NewGaraj.BackCamBtn"], (280, 0), size=(130, 56), anchor=(0, 0.5),
               pivot=(0, 0.5), keys=["B"], pad=["dpdown"], tip="From behind", font=22),
    ]}
    return {"name": CANVAS, "components": [{"type": "Canvas", "referenceSize": [1280, 720]}],
            "children": [top] + views + panels + arrows + [cams] + [
                part_arrows("BusArrows", "BusCustomize"), part_arrows("TruckArrows", "TruckCustom"),
                part_arrows("WheelArrow", "TukParts"), bus_choice()]}


def bus_choice():
    """The card of the bus for the next trip: the showroom always makes it bus one, so the
    second bus's card only says where it is bought."""
    def card(name, title, line, active):
        node = {"name": name, "rect": rect((0.5, 0.5), (0, 40), (440, 120)),
                "components": [{"type": "Image", "color": [0.14, 0.2, 0.32, 1], "rounded": True}],
                "children": [text("Title", title, pos=(0, 22), size=(420, 44), font=32),
                             text("Line", line, pos=(0, -24), size=(420, 40), font=20, color=SOFT)]}
        if not active:
            node["active"] = False
        return node
    return {"name": "BusChoice", "active": False, "rect": rect((0.5, 0.5), (0, -10), (560, 380)),
            "components": [{"type": "Image", "color": PANEL, "rounded": True}],
            "children": [
                heading("Which bus?", 150, font=32),
                card("Bus1", "Intercity bus", "Dressed in this showroom", True),
                card("Bus2", "Express bus", "Bought with your fares in the vehicle choice", False),
                button("Next", ">", ["BusSelectBtn.RightArrow"], (250, 40), size=(48, 120), keys=["Tab"],
                       tip="The other bus", font=36),
                button("Bus1Btn", "Take this bus", ["BusSelectBtn.Bus1BtnF"], (0, -70), size=(260, 56),
                       keys=["T"], tip="Drive the intercity bus"),
                {"name": "Bus2Btn", "active": False, "rect": rect((0.5, 0.5), (0, -70), (260, 56)),
                 "children": [text("Note", "Not for sale here", size=(260, 56), font=22, color=SOFT)]},
                button("PlayBtn", "Play", ["SkinPanel.MainMenu"], (0, -140), size=(260, 56), keys=["G"],
                       tip="To the main menu to choose the trip", color=ACCENT, active=False),
                button("Close", "x", [{"hide": f"/{CANVAS}/BusChoice"}], (-12, -12), size=(48, 48),
                       anchor=(1, 1), pivot=(1, 1), keys=["X"], tip="Close", font=26),
            ]}


# ---- the scene ----

def camera(name, pose, active):
    node = obj(name, pose[0], pose[1], [{"type": "Camera", "depth": 10, "fov": 40, "near": 0.2, "far": 200,
                                         "background": [0.05, 0.08, 0.12, 1]}])
    if not active:
        node["active"] = False
    return node


# The small vehicles are shown larger, so that they fill the same cameras' views as the buses.
SCALE = {"Wheel": 1.7, "Van": 1.3}


def scene():
    mats = {
        "Floor": {"color": [0.13, 0.15, 0.19]}, "Platform": {"color": [0.3, 0.32, 0.36]},
        "Ring": {"color": [0.7, 0.4, 0.1]}, "Wall": {"color": [0.09, 0.13, 0.2]},
        "Glow": {"color": ACCENT, "unlit": True},
    }
    stands, behaviours = [], []
    made = [("Bus", bus, "BusCustomize"), ("Truck", truck, "TruckCustom"), ("Wheel", tuk, "TukParts"),
            ("BusTwo", bus_two, "TBusModify"), ("Van", van, "VanModify")]
    models = {}
    for field, make, cls in made:
        m, root, fields = make()
        for k, v in m.items():
            mats.setdefault(k, v)
        root["position"] = [0, 0.05, 0]
        if field in SCALE:
            root["scale"] = [SCALE[field]] * 3
        if field != "Bus":
            root["active"] = False
        stands.append(root)
        models[field] = f"/Showroom/Turntable/{root['name']}"
        # Each customiser on an object of its own, so that it starts while its vehicle is hidden.
        behaviours.append({"name": f"{cls}Garage", "components": [{"type": cls, "fields": {
            k: f"{models[field]}/{v}" for k, v in fields.items()}}]})
    showroom = [
        {"name": "Floor", "components": [{"type": "MeshRenderer", "mesh": {"shape": "plane", "width": 80,
                                                                           "depth": 80}, "material": "Floor"}]},
        {"name": "Turntable", "position": [0, 0.01, 0],
         "components": [{"type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": 7.6, "height": 0.02,
                                                          "segments": 64}, "material": "Ring"}],
         "children": [{"name": "Platform", "position": [0, 0.015, 0],
                       "components": [{"type": "MeshRenderer",
                                       "mesh": {"shape": "cylinder", "radius": 7.3, "height": 0.03,
                                                "segments": 64}, "material": "Platform"}]}] + stands},
        mv.box("WallBack", (0, 7, 24), (70, 14, 0.5), "Wall"),
        mv.box("WallLeft", (24, 7, 0), (0.5, 14, 70), "Wall"),
        mv.box("WallRight", (-24, 7, 0), (0.5, 14, 70), "Wall"),
        mv.box("WallFront", (0, 7, -24), (70, 14, 0.5), "Wall"),
        mv.box("StripeBack", (0, 3.5, 23.7), (70, 0.3, 0.1), "Glow", shadows=False),
        mv.box("StripeLeft", (23.7, 3.5, 0), (0.1, 0.3, 70), "Glow", shadows=False),
        mv.box("StripeRight", (-23.7, 3.5, 0), (0.1, 0.3, 70), "Glow", shadows=False),
        mv.box("StripeFront", (0, 3.5, -23.7), (70, 0.3, 0.1), "Glow", shadows=False),
    ]
    garaj = {f: models[f] for f in ["Bus", "Truck", "Wheel", "BusTwo", "Van"]}
    garaj.update({"FrontCam": "/Cameras/FrontCam", "SideCam": "/Cameras/SideCam", "BackCam": "/Cameras/BackCam"})
    for p in ["BusFront", "BusSide", "BusBack", "BusArrows", "TruckFront", "TruckSide", "TruckBack",
              "TruckArrows", "WheelFront", "WheelSidel", "WheelBack", "WheelArrow", "BusPanel", "TruckPanel",
              "WeelPanel", "BusTwoPanel", "VanPanel", "BusLocked", "VanLocked"]:
        garaj[p] = f"/{CANVAS}/{p}"
    return {
        "scene": "Showroom",
        "materials": mats,
        "environment": {"ambient": [0.45, 0.47, 0.52], "sun": "KeyLight"},
        "objects": [
            {"name": "Cameras", "children": [camera("FrontCam", FRONT, False), camera("SideCam", SIDE, True),
                                             camera("BackCam", BACK, False)]},
            {"name": "KeyLight", "euler": [48, 30, 0],
             "components": [{"type": "Light", "kind": "directional", "intensity": 1.1, "shadows": True}]},
            {"name": "WarmLight", "position": [-8, 6, 6],
             "components": [{"type": "Light", "kind": "point", "color": [1, 0.82, 0.62], "intensity": 1.3,
                             "range": 22}]},
            {"name": "CoolLight", "position": [8, 6, -6],
             "components": [{"type": "Light", "kind": "point", "color": [0.62, 0.75, 1], "intensity": 1.2,
                             "range": 22}]},
            {"name": "Showroom", "children": showroom},
            canvas(),
            # The unlocks are read from the store ahead of the showroom, which takes them once, at its
            # start. The chosen bus is bus one whenever the showroom opens; the livery screen's
            # panel is here for its way back to the menu.
            {"name": "ShowroomManager", "components": [
                {"type": "CompletePanel"}, {"type": "NewGaraj", "fields": garaj}, {"type": "GarajBusSelect"},
                {"type": "SkinPanel"}, {"type": "BusSelectBtn", "fields": {
                    k: f"/{CANVAS}/BusChoice/{k}" for k in ["Bus1", "Bus2", "Bus1Btn", "Bus2Btn", "PlayBtn"]}}]},
        ] + behaviours,
    }


def list_in_editions():
    editions.list_scenes("classic", {BUILD_INDEX: os.path.relpath(OUT, ROOT).replace(os.sep, "/")})


if __name__ == '__main__':
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, 'w') as f:
        json.dump(scene(), f, indent=1)
        f.write('\n')
    list_in_editions()
