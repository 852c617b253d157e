#!/usr/bin/env python3
"""Writes the two-bus garage (scene 2 of the classic edition) to
assets/scenes/classic/garage_two.json and lists it in assets/editions.json.

Bus one and bus two stand on a showroom floor, taken from make_vehicles.py without their
physics, each with the parts the garage fits: bus one's guards, glass guards, figures,
bumpers, caps, shells, spoilers and ladders; bus two's spoilers, ladders, back bumpers,
bumpers and figures. The canvas holds the bus choice, the three views with their part
buttons, the two arrows, the camera poses, the start of the next trip and the way to the
livery screen, where each bus takes a picture from the gallery."""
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
OUT = os.path.join(ROOT, 'scenes', 'classic', 'garage_two.json')
INDEX = 2
# The pages with the two buses' livery templates, settings of their pickers.
BUS_ONE_TEMPLATE = "https://intercity.example.org/liveries/bus-one-template.png"
BUS_TWO_TEMPLATE = "https://intercity.example.org/liveries/bus-two-template.png"

box, span_box, cyl, sphere, group, strut = (mv.box, mv.span_box, mv.cyl, mv.sphere, mv.group,
                                            mv.strut)


def button(name, words, op, pos, **kw):
    """A garage button; `op` is a GarageScript operation's name, or a list of bindings."""
    return ui_kit.button(name, words, op, pos, default_class="GarageScript", **kw)


def show(path):
    return {"show": path}


def hide(path):
    return {"hide": path}


# ---- the models ----

DROPPED = {"RigidBody", "Collider", "WheelCollider"}


def showroom_model(node):
    """The vehicle without its physics and its driving cameras: a model to look at."""
    node = copy.deepcopy(node)
    node.pop("tag", None)

    def strip(n):
        comps = [c for c in n.get("components", []) if c["type"] not in DROPPED]
        if comps:
            n["components"] = comps
        else:
            n.pop("components", None)
        kids = [k for k in n.get("children", [])
                if k["name"] not in ("WheelColliders", "CameraPoints")
                and not any(c["type"] == "Camera" for c in k.get("components", []))]
        for k in kids:
            strip(k)
        if kids:
            n["children"] = kids
        else:
            n.pop("children", None)
    strip(node)
    return node


def hidden(node, on=False):
    if not on:
        node["active"] = False
    return node


def part(name, children, on=False):
    return hidden(group(name, children), on)


def both_sides(make):
    """The parts of one side, made for the left (-1) and the right (+1)."""
    return make(-1, "L") + make(1, "R")


PART_MATERIALS = {
    "PartNickel": mv.mat([0.93, 0.94, 0.96]),
    "PartSteel": mv.mat([0.5, 0.53, 0.58]),
    "PartGold": mv.mat([0.9, 0.7, 0.2]),
    "PartRed": mv.mat([0.8, 0.1, 0.1]),
    "PartYellow": mv.mat([0.98, 0.82, 0.1]),
    "PartBlue": mv.mat([0.15, 0.35, 0.85]),
    "PartGreen": mv.mat([0.1, 0.6, 0.3]),
    "PartSmoke": mv.mat([0.1, 0.12, 0.14, 0.7], transparent=True),
    "PartOrange": mv.mat([1.0, 0.5, 0.1], [0.35, 0.15, 0.0]),
    "PartFog": mv.mat([1, 0.85, 0.4], [0.6, 0.45, 0.1]),
    "FigureBlue": mv.mat([0.2, 0.35, 0.75]),
    "FigureRed": mv.mat([0.75, 0.2, 0.2]),
    "FigureGreen": mv.mat([0.25, 0.6, 0.3]),
    "FigureSaree": mv.mat([0.85, 0.35, 0.6]),
}
FIGURE_SHIRTS = ["FigureBlue", "FigureRed", "DriverShirt", "FigureGreen", "FigureSaree"]


def figures(name, seats, seat_top):
    """Passengers sitting by the windows: a body and a head on each seat (x, z)."""
    kids = []
    for i, (x, z) in enumerate(seats):
        kids.append(box(f"Body{i + 1}", [x, seat_top + 0.3, z], [0.4, 0.55, 0.26],
                        FIGURE_SHIRTS[i % len(FIGURE_SHIRTS)], shadows=False))
        kids.append(sphere(f"Head{i + 1}", [x, seat_top + 0.72, z - 0.02], 0.13, "DriverSkin"))
        kids.append(box(f"Hair{i + 1}", [x, seat_top + 0.82, z - 0.04], [0.22, 0.08, 0.22],
                        "DriverHair", shadows=False))
    return group(name, kids)


def side_rail(n, sx, x, y, z, mat, posts, thickness=0.1):
    out = [span_box(f"Rail{n}", (x - thickness / 2, x + thickness / 2), (y - thickness / 2,
                                                                           y + thickness / 2),
                    z, mat)]
    for i, pz in enumerate(posts):
        out.append(span_box(f"Post{n}{i + 1}", sorted((x, x - sx * 0.06)), (y - 0.05, y + 0.05),
                            (pz - 0.03, pz + 0.03), mat))
    return out


def ladder(name, x0, x1, y0, y1, z, mat, rungs, hoops=False):
    kids = [span_box("SideLeft", (x0 - 0.02, x0 + 0.02), (y0, y1), (z - 0.03, z), mat),
            span_box("SideRight", (x1 - 0.02, x1 + 0.02), (y0, y1), (z - 0.03, z), mat)]
    for i in range(rungs):
        y = y0 + 0.15 + i * (y1 - y0 - 0.3) / (rungs - 1)
        kids.append(span_box(f"Rung{i + 1}", (x0, x1), (y - 0.015, y + 0.015), (z - 0.03, z),
                             mat))
    if hoops:
        for i in range(3):
            y = y1 - 0.2 - i * 0.35
            kids.append(span_box(f"HoopBack{i + 1}", (x0 - 0.05, x1 + 0.05), (y - 0.02, y + 0.02),
                                 (z - 0.34, z - 0.3), mat))
            for s, xs in (("L", x0 - 0.05), ("R", x1 + 0.05)):
                kids.append(span_box(f"Hoop{s}{i + 1}", (xs - 0.02, xs + 0.02),
                                     (y - 0.02, y + 0.02), (z - 0.34, z), mat))
    return group(name, kids)


def spoiler(name, kind, hw, top, z, mat):
    """A roof spoiler over the back edge: a wing on posts, a wedge, or a wing with fins."""
    if kind == 1:
        kids = [box("Wing", [0, top + 0.28, z + 0.25], [2 * hw - 0.2, 0.05, 0.5], mat,
                    [-8, 0, 0])]
        kids += [span_box(f"Post{s}", (sx * 0.7 - 0.03, sx * 0.7 + 0.03), (top, top + 0.26),
                          (z + 0.2, z + 0.3), "VehicleBlack")
                 for s, sx in (("L", -1), ("R", 1))]
    elif kind == 2:
        kids = [box("Wedge", [0, top + 0.1, z + 0.45], [2 * hw, 0.2, 0.9], mat, [-12, 0, 0])]
    else:
        kids = [box("Wing", [0, top + 0.42, z + 0.3], [2 * hw + 0.1, 0.06, 0.6], mat,
                    [-14, 0, 0])]
        kids += [span_box(f"Fin{s}", (sx * (hw + 0.02) - 0.03, sx * (hw + 0.02) + 0.03),
                          (top, top + 0.48), (z, z + 0.65), mat) for s, sx in (("L", -1), ("R", 1))]
        kids.append(span_box("LedEdge", (-hw, hw), (top + 0.36, top + 0.4), (z - 0.01, z + 0.02),
                             "VehicleLedBlue"))
    return group(name, kids)


def bus_one_parts():
    """The eight part rows of bus one, on the coach of make_vehicles.bus()."""
    hw, zf, zb, top = 1.25, 5.75, -5.75, 3.3
    between = (-1.9, 2.5)  # along the skirt between the wheel arches
    posts = [-1.7, 0.3, 2.3]

    def guard(mat, rails):
        def side(sx, s):
            out = []
            for k, y in enumerate(rails):
                out += side_rail(f"{s}{k + 1}", sx, sx * (hw + 0.06), y, between, mat, posts)
            return out
        return both_sides(side)

    lattice = both_sides(lambda sx, s: [
        strut(f"Brace{s}{i + 1}", [sx * (hw + 0.06), 0.5, -1.9 + i * 1.1],
              [sx * (hw + 0.06), 0.85, -1.35 + i * 1.1], 0.05, "PartSteel") for i in range(4)])
    guards = [
        part("Bus1BaluGuard", guard("VehicleBlack", [0.6]), on=True),
        part("Bus1NickelBaluGuard1", guard("PartSteel", [0.5, 0.85])),
        part("Bus1NickelBaluGuard2", guard("PartSteel", [0.5, 0.85]) + lattice),
    ]

    # Glass guards over the window band, kept off the doors.
    doors = {-1: [(3.95, 4.95), (-1.75, -0.8)], 1: [(4.15, 4.95)]}

    def window_bars(mat, heights, size=0.04):
        def side(sx, s):
            out = []
            for k, y in enumerate(heights):
                for j, z in enumerate(mv.spans(zb + 0.35, zf - 0.3, doors[sx])):
                    out.append(span_box(f"Bar{s}{k + 1}{j + 1}", sorted((sx * hw, sx * (hw + 0.05))),
                                        (y - size / 2, y + size / 2), z, mat))
            return out
        return both_sides(side)

    def visor(sx, s):
        return [box(f"Visor{s}{j + 1}", [sx * (hw + 0.1), 2.76, (z[0] + z[1]) / 2],
                    [0.24, 0.04, z[1] - z[0]], "PartSmoke", [0, 0, -sx * 20], shadows=False)
                for j, z in enumerate(mv.spans(zb + 0.3, zf - 0.25, doors[sx]))]

    def grille(sx, s):
        out = []
        for j, (a, b) in enumerate(mv.spans(zb + 0.35, zf - 0.3, doors[sx])):
            n = max(2, int((b - a) / 0.45))
            for i in range(n + 1):
                z = a + (b - a) * i / n
                out.append(span_box(f"Bar{s}{j + 1}{i + 1}", sorted((sx * hw, sx * (hw + 0.05))),
                                    (1.35, 2.6), (z - 0.02, z + 0.02), "PartGold"))
        return out

    glass_guards = [
        part("Bus1GlassGuard1", window_bars("PartNickel", [1.55, 1.85, 2.15]), on=True),
        part("Bus1GlassGuard2", both_sides(visor)),
        part("Bus1GlassGuard3", both_sides(grille) + window_bars("PartGold", [1.4, 2.55])),
    ]

    seats = [(0.72, 3.3 - i * 0.78) for i in (0, 2, 4, 7, 9)] + \
            [(-0.72, 3.3 - i * 0.78) for i in (1, 4, 6, 9)]
    charactors = hidden(figures("Bus1Charactors", seats, 1.55), on=True)

    def bumper(name, mat, extra=()):
        kids = [span_box("Bar", (-hw - 0.04, hw + 0.04), (0.36, 0.62), (zf - 0.02, zf + 0.16), mat)]
        return group(name, kids + list(extra))
    bumpers = [
        hidden(bumper("Bus1Bumper1", "PartNickel"), on=True),
        hidden(bumper("Bus1Bamper2", "PartRed", [
            span_box(f"Guard{s}", (sx * 0.55 - 0.05, sx * 0.55 + 0.05), (0.3, 1.0),
                     (zf + 0.16, zf + 0.24), "PartNickel") for s, sx in (("L", -1), ("R", 1))])),
        hidden(bumper("Bus1Bamper3", "VehicleBlack", [
            span_box(f"Tube{k + 1}", (-hw, hw), (y - 0.03, y + 0.03), (zf + 0.22, zf + 0.28),
                     "PartNickel") for k, y in enumerate((0.45, 0.62, 0.8))] + [
            span_box(f"Upright{s}", (sx * 0.9 - 0.03, sx * 0.9 + 0.03), (0.4, 0.85),
                     (zf + 0.16, zf + 0.28), "PartNickel") for s, sx in (("L", -1), ("R", 1))])),
        hidden(bumper("Bus1Bamper4", "VehicleBlack", [
            span_box(f"Stripe{i + 1}", (-hw + i * 0.5, -hw + i * 0.5 + 0.25), (0.38, 0.6),
                     (zf + 0.16, zf + 0.18), "PartYellow") for i in range(5)])),
        hidden(bumper("Bus1Bamper5", "PartBlue", [
            cyl(f"FogLamp{s}", [sx * 0.85, 0.49, zf + 0.17], 0.09, 0.04, "PartFog", [90, 0, 0])
            for s, sx in (("L", -1), ("R", 1))])),
    ]

    caps = [
        part("Bus1Cap1", [box("Visor", [0, 3.02, zf + 0.22], [2 * hw, 0.06, 0.5], "VehicleBlack",
                              [-10, 0, 0])]),
        part("Bus1Cap2", [box("Peak", [0, 3.0, zf + 0.28], [2 * hw + 0.1, 0.08, 0.62], "PartRed",
                              [-16, 0, 0]),
                          span_box("Edge", (-hw - 0.05, hw + 0.05), (2.88, 2.94),
                                   (zf + 0.55, zf + 0.6), "PartNickel")]),
    ]

    shells = [
        part("Bus1Shell1", [span_box("Top", (-1.05, 1.05), (3.05, 3.11), (zf, zf + 0.05),
                                     "PartOrange"),
                            span_box("Low", (-1.05, 1.05), (2.69, 2.75), (zf, zf + 0.05),
                                     "PartOrange")] +
             [span_box(f"Side{s}", (sx * 1.05 - 0.03, sx * 1.05 + 0.03), (2.69, 3.11),
                       (zf, zf + 0.05), "PartOrange") for s, sx in (("L", -1), ("R", 1))],
             on=True),
        part("Bus1Shell2", [span_box("Crown", (-1.15, 1.15), (3.04, 3.14), (zf - 0.02, zf + 0.06),
                                     "PartGold"),
                            sphere("Dome", [0, 3.25, zf - 0.05], 0.2, "PartGold"),
                            span_box("Wings", (-1.2, 1.2), (2.66, 2.72), (zf, zf + 0.06),
                                     "PartNickel")]),
    ]

    spoilers = [hidden(spoiler(f"Bus1Spoiler{k}", k, hw, top, zb, m))
                for k, m in ((1, "VehicleBlack"), (2, "PartRed"), (3, "PartNickel"))]
    ladders = [
        hidden(ladder("Bus1Ladder1", 0.78, 1.1, 0.7, top + 0.1, zb - 0.08, "PartNickel", 8)),
        hidden(ladder("Bus1Ladder2", 0.7, 1.1, 0.5, top + 0.1, zb - 0.08, "VehicleBlack", 10)),
        hidden(ladder("Bus1Ladder3", 0.72, 1.12, 0.7, top + 0.1, zb - 0.08, "PartGold", 8,
                      hoops=True)),
    ]
    return group("GarageParts", guards + glass_guards + [charactors] + bumpers + caps + shells +
                 spoilers + ladders + [group("Bus1SpoilerNo", []), group("Bus1LadderNo", [])])


def bus_two_parts():
    """The five part rows of bus two, on the country bus of make_vehicles.bus_two()."""
    hw, zf, zb, top = 1.22, 5.2, -5.2, 3.06
    spoilers = [hidden(spoiler(f"Bus2Spoiler{k}", k, hw, top, zb, m))
                for k, m in ((1, "PartGreen"), (2, "PartYellow"), (3, "VehicleBlack"))]
    # On the back's left: the bus's own ladder stands on the right.
    ladders = [
        hidden(ladder("Bus2Ladder1", -1.1, -0.8, 0.7, top + 0.1, zb - 0.1, "PartNickel", 8)),
        hidden(ladder("Bus2Ladder2", -1.12, -0.72, 0.6, top + 0.1, zb - 0.1, "PartRed", 9)),
        hidden(ladder("Bus2Ladder3", -1.1, -0.74, 0.7, top + 0.1, zb - 0.1, "PartGold", 8,
                      hoops=True)),
    ]
    back_bumpers = [
        part("Bus2BackBumper1", [span_box("Bar", (-hw - 0.05, hw + 0.05), (0.4, 0.64),
                                          (zb - 0.2, zb - 0.04), "PartNickel")]),
        part("Bus2BackBumper2", [span_box("Bar", (-hw - 0.05, hw + 0.05), (0.4, 0.64),
                                          (zb - 0.2, zb - 0.04), "PartYellow")] +
             [span_box(f"Step{i + 1}", (-0.9 + i * 0.6, -0.5 + i * 0.6), (0.3, 0.34),
                       (zb - 0.42, zb - 0.04), "VehicleBlack") for i in range(4)]),
    ]
    bumpers = [
        part("Bus2Bamper1", [span_box("Bar", (-hw - 0.06, hw + 0.06), (0.4, 0.66),
                                      (zf + 0.02, zf + 0.22), "PartNickel")]),
        part("Bus2Bamper2", [span_box("Bar", (-hw - 0.06, hw + 0.06), (0.4, 0.66),
                                      (zf + 0.02, zf + 0.22), "PartGreen")] +
             [span_box(f"Horn{s}", (sx * 0.8 - 0.08, sx * 0.8 + 0.08), (0.66, 0.9),
                       (zf + 0.1, zf + 0.2), "PartNickel") for s, sx in (("L", -1), ("R", 1))]),
    ]
    seats = [(0.7, 2.9 - i * 0.78) for i in (0, 3, 5, 8)] + \
            [(-0.7, 2.9 - i * 0.78) for i in (1, 3, 6)]
    charactores = hidden(figures("Charactores2", seats, 1.5), on=True)
    return group("GarageParts", spoilers + ladders + back_bumpers + bumpers + [charactores] +
                 [group(n, []) for n in ("Bus2SpoilerNo", "Bus2LadderNo", "Bus2BackBumperNo",
                                         "Bus2BamperNo")])


def garage_bus(make, name, parts, active):
    mats, root = make()
    model = showroom_model(root)
    model["name"] = name
    model["children"].append(parts)
    if not active:
        model["active"] = False
    return mats, model


bus_one_mats, bus_one = garage_bus(mv.bus, "BusOne", bus_one_parts(), True)
bus_two_mats, bus_two = garage_bus(mv.bus_two, "BusTwo", bus_two_parts(), False)

TARGET = [0, 1.6, 0]  # the middle of the bus, where the cameras look


def pose(name, pos):
    p, e = mv.look(pos, TARGET)
    return {"name": name, "position": p, "euler": [round(a, 3) for a in e]}


POSES = [pose("FrontCam", [2.5, 2.6, 15.5]), pose("SideCam", [-17.5, 2.6, 1.0]),
         pose("BackCam", [-2.5, 3.8, -15.5]), pose("ReleaseCam", [-11.0, 5.2, 11.5])]
RELEASE = POSES[3]

showroom = {"name": "Showroom", "children": [
    {"name": "Floor", "components": [{"type": "MeshRenderer", "mesh": {
        "shape": "plane", "width": 80, "depth": 80}, "material": "Floor"}]},
    {"name": "Turntable", "position": [0, 0.01, 0], "components": [{
        "type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": 8.2, "height": 0.02,
                                         "segments": 64}, "material": "Ring"}]},
    {"name": "Platform", "position": [0, 0.02, 0], "components": [{
        "type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": 7.9, "height": 0.03,
                                         "segments": 64}, "material": "Platform"}]},
    mv.box("BackWall", [24, 8, 0], [0.5, 16, 70], "Wall"),
    mv.box("SideWall", [0, 8, -26], [70, 16, 0.5], "Wall"),
    mv.box("Stripe", [23.7, 4.5, 0], [0.1, 0.3, 70], "Glow"),
    mv.box("SideStripe", [0, 4.5, -25.7], [70, 0.3, 0.1], "Glow"),
    {"name": "Target", "position": TARGET},
    {"name": "Stand", "position": [0, 0.05, 0], "children": [bus_one, bus_two]},
]}

BUS_ONE = "Showroom/Stand/BusOne"
BUS_TWO = "Showroom/Stand/BusTwo"


# ---- the garage canvas ----

BAR = [0.06, 0.09, 0.15, 0.88]
G = "Canvas/Garage"


def bar(name, top, height, children):
    y = 1 if top else 0
    return {"name": name,
            "rect": {"anchorMin": [0, y], "anchorMax": [1, y], "pivot": [0.5, y], "pos": [0, 0],
                     "size": [0, height]},
            "components": [{"type": "Image", "color": BAR}], "children": children}


def column(name, x_anchor, children, y=0, height=470):
    pivot = (x_anchor, 0.5)
    x = 16 if x_anchor == 0 else -16
    return {"name": name, "rect": rect((x_anchor, 0.5), (x, y), (200, height), pivot=pivot),
            "components": [{"type": "Image", "color": PANEL, "rounded": True}],
            "children": children}


def heading(name, words, y):
    return text(name, words, pos=(0, y), size=(200, 34), font=22, color=ACCENT)


def side_button(name, words, op, y, **kw):
    return button(name, words, op, (0, y), size=(176, 48), font=22, **kw)


# The part buttons of each view, in its slots from left to right: the operation, the words and
# the field of the button; for bus one, then for bus two.
VIEWS = [
    ("FrontButton", "Front", "F", "FrontView",
     [("ABumperBtn", "Bumper", "ABumper"), ("ACapBtn", "Sun cap", "ACap"),
      ("AShellBtn", "Board shell", "AShel")],
     [("BBumpersBtn", "Bumper", "BBumpers")]),
    ("SideBtton", "Side", "S", "SideCamView",
     [("ABaluguardBtn", "Side guard", "ABaluguard"), ("AGlassGuardBtn", "Glass guard",
                                                      "AGlassGuard"),
      ("ACharactorsBtn", "Passengers", "ACharactors")],
     [("BCharactorsbtn", "Passengers", "BCharactors")]),
    ("BacSideButton", "Back", "B", "BackView",
     [("ASpoilerBtn", "Spoiler", "ASpoiler"), ("ALadderBtn", "Ladder", "ALadder")],
     [("BSpoilerBtn", "Spoiler", "BSpoiler"), ("BLadderBtn", "Ladder", "BLadder"),
      ("BBackBumperbtn", "Back bumper", "BBackBumper")]),
]
SLOT_KEYS = ["Q", "W", "E"]
SLOT_X = [-215, 0, 215]

part_buttons = []
for _, _, _, _, one, two in VIEWS:
    for row in (one, two):
        for slot, (op, words, field) in enumerate(row):
            part_buttons.append(button(
                field, words, op, (SLOT_X[slot], 146), size=(200, 60), anchor=(0.5, 0),
                keys=[SLOT_KEYS[slot]], tip="Then the arrows change it", active=False))

STARTS = [("TownStart", "Town", "3", "TownMark", "The bus stand in town"),
          ("OpenStart", "Open road", "4", "OpenMark", "Where the road from the last town comes in"),
          ("EndStart", "End", "5", "EndMark", "The far end of the region"),
          ("JunctionStart", "Junction", "6", "JunctionMark", "At the junction"),
          ("JunctionTwoStart", "Second junction", "7", "JunctionTwoMark", "At the second junction")]


def start_button(i, op, words, key, mark, tip):
    marks = [show(f"{G}/StartBar/{STARTS[i][0]}/{mark}")] + [
        hide(f"{G}/StartBar/{s[0]}/{s[3]}") for j, s in enumerate(STARTS) if j != i]
    return button(op, words, [op] + marks, (-440 + i * 220, -4), size=(200, 50), font=21,
                  keys=[key], tip=tip, mark=mark)


garage_page = {"name": "Garage", "rect": rect(stretch=True, size=(0, 0)), "children": [
    bar("TopBar", True, 76, [
        dict(text("Title", "Two-bus garage", pos=(24, 0), size=(330, 56), anchor=(0, 0.5),
                  font=38, color=ACCENT), rect=rect((0, 0.5), (24, 0), (330, 56), pivot=(0, 0.5))),
        text("Hint", "Choose a bus first, then a side of it and a part: the arrows change it",
             pos=(0, 0), size=(470, 50), font=19),
        ui_kit.button("Livery", "Livery", [show("LiveryCanvas"), hide("Canvas")], (-200, 0),
                      size=(160, 52), anchor=(1, 0.5), pivot=(1, 0.5), keys=["L"],
                      tip="Your own picture on a bus"),
        ui_kit.button("MainMenu", "Main menu", ["SkinPanel.MainMenu"], (-20, 0), size=(170, 52),
                      anchor=(1, 0.5), pivot=(1, 0.5), keys=["Escape"], pad=["b"],
                      tip="Back to the main menu"),
    ]),
    column("BusColumn", 0, [
        heading("BusHeading", "Bus", 205),
        side_button("BusOneSelect", "Bus one", ["BusOneSelect", show(BUS_ONE), hide(BUS_TWO)],
                    155, keys=["1"], tip="The white and blue coach"),
        side_button("BusTwoSelect", "Bus two", ["BusTwoSelect", hide(BUS_ONE), show(BUS_TWO)],
                    100, keys=["2"], tip="The red country bus"),
        heading("ViewHeading", "Parts", 40),
    ] + [side_button(op, words, [op, cam], -10 - 55 * i, keys=[key], pad=[pad],
                     tip=f"The parts on the {words.lower()}")
         for i, ((op, words, key, cam, _, _), pad) in enumerate(zip(VIEWS, ["dpup", "x", "dpdown"]))]
      + [side_button("BackBtn", "Back to bus", "BackBtn", -185, keys=["Backspace"], pad=["y"],
                     tip="Put the parts away: the arrows choose the bus again")]),
    column("CameraColumn", 1, [
        heading("CameraHeading", "Camera", 130),
        side_button("FrontCamera", "Front", "FrontView", 80, keys=["Z"]),
        side_button("SideCamera", "Side", "SideCamView", 25, keys=["X"]),
        side_button("BackCamera", "Back", "BackView", -30, keys=["C"]),
        text("Turn", "Drag with the mouse to turn round the bus", pos=(0, -95), size=(190, 60),
             font=17),
    ], height=320),
    # Beside the row of part buttons: with no part chosen they change the bus.
    ui_kit.button("LeftArrow", "<", ["GarageScript.LeftArrowBtn"], (-370, 146), size=(80, 80),
                  anchor=(0.5, 0), keys=["Left"], pad=["dpleft"], font=50, tip="Previous"),
    ui_kit.button("RightArrow", ">", ["GarageScript.RightArrowBtn"], (370, 146), size=(80, 80),
                  anchor=(0.5, 0), keys=["Right"], pad=["dpright"], font=50, tip="Next"),
    {"name": "PartButtons", "rect": rect(stretch=True, size=(0, 0)), "children": part_buttons},
    bar("StartBar", False, 96, [
        text("StartHeading", "Next trip starts at", pos=(0, 30), size=(400, 30), font=20,
             color=ACCENT),
    ] + [start_button(i, *s) for i, s in enumerate(STARTS)]),
]}

canvas = {"name": "Canvas", "components": [{"type": "Canvas", "referenceSize": [1280, 720]}],
          "children": [garage_page]}


# ---- the livery screen ----

L = "LiveryCanvas/Panel"


def livery_button(name, words, op, pos, **kw):
    return ui_kit.button(name, words, op, pos, size=(300, 56), font=22, **kw)


def bus_column(name, words, x):
    return text(name, words, pos=(x, 120), size=(300, 40), font=28, color=ACCENT)


livery_panel = {
    "name": "Panel", "rect": rect((0.5, 0.5), (0, 0), (900, 560)),
    "components": [{"type": "Image", "color": PANEL, "rounded": True}],
    "children": [
        text("Heading", "Your own livery", pos=(0, 235), size=(800, 60), font=42, color=ACCENT),
        text("Hint", "Paint a PNG picture on the template, pick it from your pictures and apply "
             "it: the bus wears it on your next trip.", pos=(0, 180), size=(820, 56), font=20),
        bus_column("BusOneHeading", "Bus one", -200),
        bus_column("BusTwoHeading", "Bus two", 200),
        {"name": "Addlivery", "rect": rect(stretch=True, size=(0, 0)), "children": [
            livery_button("PickOne", "Pick a picture", [
                {"call": "BusOneLivery.PickImage", "args": [1024]}, "SkinPanel.Button",
                show(f"{L}/Apply/ApplyOne"), hide(f"{L}/Apply/ApplyTwo")], (-200, 60),
                keys=["1"], tip="A PNG picture from your pictures", color=ACCENT),
            livery_button("PickTwo", "Pick a picture", [
                {"call": "BusTwoLivery.PickImage", "args": [1024]}, "SkinPanel.Button",
                show(f"{L}/Apply/ApplyTwo"), hide(f"{L}/Apply/ApplyOne")], (200, 60),
                keys=["2"], tip="A PNG picture from your pictures", color=ACCENT),
        ]},
        {"name": "Template", "rect": rect(stretch=True, size=(0, 0)), "children": [
            livery_button("TemplateOne", "Template", ["BusOneLivery.BusOneLiveryTemplate"],
                          (-200, -5), keys=["T"], tip="The page with bus one's template"),
            livery_button("TemplateTwo", "Template", ["BusTwoLivery.BusOneLiveryTemplate"],
                          (200, -5), keys=["Y"], tip="The page with bus two's template"),
        ]},
        {"name": "Reset", "rect": rect(stretch=True, size=(0, 0)), "children": [
            livery_button("ResetOne", "Paint back", ["BusOneLivery.Reset"], (-200, -70),
                          keys=["R"], tip="Bus one in its own paint; the picture stays kept"),
            livery_button("ResetTwo", "Paint back", ["BusTwoLivery.Reset"], (200, -70),
                          keys=["U"], tip="Bus two in its own paint; the picture stays kept"),
        ]},
        {"name": "Apply", "active": False, "rect": rect(stretch=True, size=(0, 0)), "children": [
            livery_button("ApplyOne", "Apply to bus one", ["BusOneLivery.Apply",
                                                           "SkinPanel.ApplyBtn"],
                          (0, 20), keys=["Return"], color=ACCENT),
            livery_button("ApplyTwo", "Apply to bus two", ["BusTwoLivery.Apply",
                                                           "SkinPanel.ApplyBtn"],
                          (0, 20), keys=["Return"], color=ACCENT),
            livery_button("PickAgain", "Pick again", ["SkinPanel.Button"], (0, -50),
                          keys=["Backspace"]),
        ]},
        livery_button("Done", "Back to the garage", [hide("LiveryCanvas"), show("Canvas")],
                      (-160, -220), keys=["Escape"], pad=["b"]),
        livery_button("LiveryMainMenu", "Main menu", ["SkinPanel.MainMenu"], (160, -220),
                      keys=["M"]),
    ]}

livery_canvas = {"name": "LiveryCanvas", "active": False,
                 "components": [{"type": "Canvas", "referenceSize": [1280, 720],
                                 "sortingOrder": 1}],
                 "children": [livery_panel]}

finish_canvas = {"name": "LiveryFinish",
                 "components": [{"type": "Canvas", "referenceSize": [1280, 720], "sortingOrder": 2,
                                 "enabled": False}],
                 "children": [{"name": "Panel", "rect": rect((0.5, 0.5), (0, 0), (620, 300)),
                               "components": [{"type": "Image", "color": PANEL, "rounded": True}],
                               "children": [
                                   text("Saved", "Livery saved", pos=(0, 70), size=(560, 60),
                                        font=40, color=ACCENT),
                                   ui_kit.button("OK", "OK", ["SkinPanel.OKbtn"], (0, -40),
                                                 size=(200, 64), keys=["Return"], pad=["a"]),
                                   hidden(text("Loading", "Putting the livery on...",
                                               pos=(0, -40), size=(560, 50), font=28)),
                               ]}]}


# ---- the behaviours ----

def paths(prefix, names):
    return {n: f"{prefix}/{n}" for n in names}


BUS_ONE_PARTS = ["Bus1BaluGuard", "Bus1NickelBaluGuard1", "Bus1NickelBaluGuard2", "Bus1Bumper1",
                 "Bus1Bamper2", "Bus1Bamper3", "Bus1Bamper4", "Bus1Bamper5", "Bus1Cap1",
                 "Bus1Cap2", "Bus1Ladder1", "Bus1Ladder2", "Bus1Ladder3", "Bus1LadderNo",
                 "Bus1GlassGuard1", "Bus1GlassGuard2", "Bus1GlassGuard3", "Bus1Shell1",
                 "Bus1Shell2", "Bus1Spoiler1", "Bus1Spoiler2", "Bus1Spoiler3", "Bus1SpoilerNo",
                 "Bus1Charactors"]
BUS_TWO_PARTS = ["Bus2Spoiler1", "Bus2Spoiler2", "Bus2Spoiler3", "Bus2SpoilerNo", "Bus2Ladder1",
                 "Bus2Ladder2", "Bus2Ladder3", "Bus2LadderNo", "Bus2BackBumper1",
                 "Bus2BackBumper2", "Bus2BackBumperNo", "Bus2Bamper1", "Bus2Bamper2",
                 "Bus2BamperNo", "Charactores2"]
# Renderers the garage holds for the scene data.
RENDERERS = {
    "Bus1Body": f"{BUS_ONE}/Body/Roof", "Bus1BodyInside": f"{BUS_ONE}/Body/Floor",
    "Bus1Carpet": f"{BUS_ONE}/Body/Floor", "Bus1DriverSeat": f"{BUS_ONE}/Cabin/Seat",
    "Bus1Glass": f"{BUS_ONE}/Body/Windscreen", "Bus1Seats": f"{BUS_ONE}/Body/Seats/Seat1R",
    "Bus2Body": f"{BUS_TWO}/Body/Roof", "Bus2Carpet": f"{BUS_TWO}/Body/Floor",
    "Bus2DriverSeat": f"{BUS_TWO}/Cabin/Seat", "Bus2Glass": f"{BUS_TWO}/Body/WindscreenLeft",
}

garage_fields = dict(
    paths("Poses", [p["name"] for p in POSES]),
    Camera="GarageCamera",
    **paths(f"{G}/PartButtons", [field for v in VIEWS for row in v[4:] for _, _, field in row]),
    BusOne=BUS_ONE, BusTwo=BUS_TWO,
    LeftArrow=f"{G}/LeftArrow", RightArrow=f"{G}/RightArrow",
    **paths(f"{BUS_ONE}/GarageParts", BUS_ONE_PARTS),
    **paths(f"{BUS_TWO}/GarageParts", BUS_TWO_PARTS),
    **RENDERERS,
)

skin_fields = {
    "Addlivery": f"{L}/Addlivery", "Reset": f"{L}/Reset", "Template": f"{L}/Template",
    "Apply": f"{L}/Apply", "MainCanvas": "LiveryCanvas", "FinishCanvas": "LiveryFinish",
    "OK": "LiveryFinish/Panel/OK", "Loading": "LiveryFinish/Panel/Loading",
}

materials = {
    "Floor": {"color": [0.16, 0.17, 0.2]}, "Platform": {"color": [0.32, 0.33, 0.37]},
    "Ring": {"color": [0.75, 0.45, 0.12]}, "Wall": {"color": [0.1, 0.13, 0.19]},
    "Glow": {"color": ACCENT, "unlit": True},
}
for m in (bus_one_mats, bus_two_mats, PART_MATERIALS):
    materials.update(m)

scene = {
    "scene": "Two-bus garage",
    "materials": materials,
    "environment": {"ambient": [0.45, 0.46, 0.52], "sun": "KeyLight"},
    "objects": [
        {"name": "GarageCamera", "position": RELEASE["position"], "euler": RELEASE["euler"],
         "components": [{"type": "Camera", "depth": 10, "fov": 42,
                         "background": [0.05, 0.08, 0.12, 1]},
                        {"type": "RotateCamera", "fields": {"target": "Showroom/Target",
                                                            "speed": 4}}]},
        {"name": "Poses", "children": POSES},
        {"name": "KeyLight", "euler": [45, 140, 0],
         "components": [{"type": "Light", "kind": "directional", "intensity": 1.1,
                         "shadows": True}]},
        {"name": "WarmLight", "position": [-9, 6, 8],
         "components": [{"type": "Light", "kind": "point", "color": [1, 0.82, 0.62],
                         "intensity": 1.4, "range": 22}]},
        {"name": "CoolLight", "position": [9, 7, -8],
         "components": [{"type": "Light", "kind": "point", "color": [0.62, 0.76, 1],
                         "intensity": 1.2, "range": 22}]},
        showroom,
        canvas,
        livery_canvas,
        finish_canvas,
        {"name": "Garage", "components": [
            {"type": "GarageScript", "fields": garage_fields},
            {"type": "BusOneLivery", "fields": {"TemplateLink": BUS_ONE_TEMPLATE}},
            {"type": "BusTwoLivery", "fields": {"TemplateLink": BUS_TWO_TEMPLATE}},
            {"type": "SkinPanel", "fields": skin_fields},
        ]},
    ],
}


# ---- checks and output ----

def find(path):
    level, node = scene["objects"], None
    for name in path.split("/"):
        hits = [o for o in level if o.get("name") == name]
        assert len(hits) == 1, f"{path}: {len(hits)} objects named {name}"
        node = hits[0]
        level = node.get("children", [])
    return node


for field, path in list(garage_fields.items()) + list(skin_fields.items()):
    node = find(path)
    if field in RENDERERS:
        assert any(c["type"] == "MeshRenderer" for c in node.get("components", [])), path


def write_editions():
    editions.list_scenes("classic", {INDEX: "scenes/classic/garage_two.json"})


if __name__ == '__main__':
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, 'w') as f:
        json.dump(scene, f, separators=(',', ':'))
        f.write("\n")
    write_editions()
