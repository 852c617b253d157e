#!/usr/bin/env python3
"""Writes the bus one garage, scene 1 of the intercity edition, to
assets/scenes/intercity/garage.json, its six built-in liveries to assets/textures/liveries/, and
points scene 1 of the intercity list in assets/editions.json at it.

The garage holds the bus model (prefabs/bus.json, with every part of the catalogue) on a
turntable, a camera for each of the menu bar's view groups that the mouse swings round the bus
and the scroll wheel brings closer, the part panels, the horn panel with its twelve horns, and
the livery screen where a PNG picture of the player's own becomes the bus's livery on the road.
The part paths come from prefabs/bus.json, so make_vehicles.py runs first."""
import json
import math
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # no cache folder beside the tools
import editions  # noqa: E402
import make_vehicles as mv  # noqa: E402
import ui_kit as ui  # noqa: E402
from ui_kit import ACCENT, PANEL, rect, text  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), '..', 'assets')
OUT = os.path.join(ASSETS, 'scenes', 'intercity', 'garage.json')
LIVERIES = os.path.join(ASSETS, 'textures', 'liveries')

# Where players download the picture to paint bus one's livery on: a setting of the scene.
TEMPLATE_LINK = "https://intercity.example.org/liveries/bus-one-template.png"

BUS = "/Bus"
BAR = [0.06, 0.09, 0.15, 0.9]


# ---- the six built-in liveries ----
# Every face of the bus's boxes shows the whole picture, so each design reads on a panel of any
# size: bands, gradients, checks and dots rather than a drawing of the whole bus.

def png(path, size, pixel):
    """An RGB PNG of size x size, pixel(x, y) -> (r, g, b) in 0..1, y down from the top."""
    rows = b""
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            row += bytes(max(0, min(255, round(c * 255))) for c in pixel(x / size, y / size))
        rows += bytes(row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xffffffff)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0,
                                                                  0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def island_white(x, y):
    # The stock coach: white, a thin blue line near the foot of every panel.
    return (0.1, 0.25, 0.62) if 0.84 < y < 0.9 else (0.96, 0.96, 0.97)


def tea_country(x, y):
    # Deep green with two yellow bands.
    return (0.98, 0.82, 0.15) if 0.3 < y < 0.38 or 0.62 < y < 0.7 else (0.05, 0.42, 0.2)


def coastal(x, y):
    # Sea blue deepening downwards, with white waves.
    wave = 0.5 + 0.08 * math.sin(x * 4 * math.pi)
    if abs(y - wave) < 0.035 or abs(y - wave - 0.25) < 0.02:
        return (1, 1, 1)
    return mix((0.35, 0.8, 0.95), (0.03, 0.2, 0.55), y)


def sunset(x, y):
    # Orange into magenta, crossed by diagonal stripes.
    base = mix((1, 0.62, 0.1), (0.75, 0.1, 0.5), y)
    return mix(base, (0.2, 0.05, 0.2), 0.55) if ((x + y) * 6) % 1 < 0.2 else base


def racing(x, y):
    # Black and yellow checks.
    return (0.98, 0.84, 0.1) if (int(x * 8) + int(y * 8)) % 2 else (0.05, 0.05, 0.06)


def festival(x, y):
    # Red with gold dots.
    cx, cy = (x * 6) % 1 - 0.5, (y * 6 + (0.5 if int(x * 6) % 2 else 0)) % 1 - 0.5
    return (0.98, 0.78, 0.2) if cx * cx + cy * cy < 0.07 else (0.75, 0.06, 0.1)


DESIGNS = [("Island white", island_white), ("Tea country", tea_country), ("Coastal", coastal),
           ("Sunset", sunset), ("Racing", racing), ("Festival", festival)]


def livery_name(i):
    return f"textures/liveries/bus_one_{i + 1}.png"


def write_liveries():
    os.makedirs(LIVERIES, exist_ok=True)
    for i, (_, design) in enumerate(DESIGNS):
        png(os.path.join(ASSETS, livery_name(i)), 64, design)


# ---- controls ----

def button(name, words, op, pos, **kw):
    return ui.button(name, words, op, pos, default_class="BusOnegaraj", **kw)


def show(path):
    return {"show": path}


def hide(path):
    return {"hide": path}


GROUPS = [  # the menu bar's views: GaragManager operation, label, key
    ("Face", "Face", "1"), ("Side", "Side", "2"), ("Back", "Back", "3"), ("Dash", "Inside", "4"),
    ("Paint", "Paint", "5"), ("Engine", "Engine", "6"), ("Horn", "Horns", "7"),
    ("Tire", "Wheels", "8"), ("Steering", "Steering", "9")]
HIGHLIGHTS = ["BOne", "BTwo", "BThree", "BFour", "BFive", "BSix", "BSeven", "BEight", "BNine"]

# The part panels of the view groups: the panel's object (BusOnegaraj's field), its heading and
# its rows: label, selector, key. Each row's selector picks the category the arrows then step.
PANELS = [
    ("Face", "Face", [("HUD light", "HudSelect", "Q"), ("Mirrors", "MirrorSelect", "W"),
                      ("Shell badge", "ShellSelect", "E"), ("Sun cap", "SunCapSelect", "R"),
                      ("Bumper", "bafarSelect", "T"), ("Glass guard", "GlassGardSelect", "Y"),
                      ("Flag", "FlagSelect", "U")]),
    ("Side", "Side", [("Mud flaps", "PeradSelect", "Q"), ("Driver's steps", "DriverLadderSelect",
                                                          "W"),
                      ("Body kit", "BodyKitSelect", "E"), ("Left ladder", "LeftLadderSelect", "R")]),
    ("Back", "Back", [("Roof rack", "HudRackSelect", "Q"), ("Spoiler", "SpoilerSelect", "W"),
                      ("Back ladder", "LadderSelect", "E")]),
    ("In", "Inside", [("Carpet", "CarpetSelect", "Q"), ("Cabin tool", "CabintoolSelect", "W"),
                      ("Curtains", "CurtainSelect", "E"), ("Grab rails", "LadderInSelect", "R"),
                      ("Conductor", "ConducterSelect", "T"), ("Dashboard", "DashboardSelect", "Y")]),
    ("Paint", "Paint", [("Livery", "PaintSet", "Q")]),
    ("Tire", "Wheels", [("Wheels", "TiresSelect", "Q")]),
    ("Steering", "Steering", [("Steering wheel", "SteeringWheelsSelect", "Q")]),
]
ENGINE_ROW = ("Engine", "EngineSelect", "Q")


def mark_paths():
    out = [f"/Canvas/{panel}/{row[1]}/Mark" for panel, _, rows in PANELS for row in rows]
    return out + [f"/Canvas/EnginePanel/{ENGINE_ROW[1]}/Mark"]


def lid(open_):
    """The deck lid open for the engine view, closed for the others."""
    a, b = ("DeckLidOpen", "DeckLidClosed") if open_ else ("DeckLidClosed", "DeckLidOpen")
    return [show(f"{BUS}/Doors/{a}"), hide(f"{BUS}/Doors/{b}")]


def selector_row(panel, i, label, op, key):
    own = f"/Canvas/{panel}/{op}/Mark"
    binding = [f"BusOnegaraj.{op}"] + [hide(m) for m in mark_paths() if m != own] + [show(own)]
    node = ui.button(op, label, binding, (0, 150 - i * 54), size=(300, 46), keys=[key],
                     tip=f"{label}, then < and >", mark="Mark", font=22)
    return node


def part_panel(name, heading, rows, extra=()):
    kids = [text("Heading", heading, pos=(0, 215), size=(300, 40), font=28, color=ACCENT)]
    kids += [selector_row(name, i, *r) for i, r in enumerate(rows)]
    kids += list(extra)
    return {"name": name, "active": False, "rect": rect((0, 0.5), (24, -20), (340, 520),
                                                         pivot=(0, 0.5)),
            "components": [{"type": "Image", "color": PANEL, "rounded": True}],
            "children": kids}


def swatches():
    """The six liveries side by side, in the order the arrows step through them."""
    kids = []
    for i, (title, _) in enumerate(DESIGNS):
        x, y = -105 + (i % 3) * 105, -30 - (i // 3) * 80
        kids.append({"name": f"Livery{i + 1}", "rect": rect((0.5, 0.5), (x, y), (90, 46)),
                     "components": [{"type": "Image", "texture": livery_name(i)}],
                     "children": [text("Name", f"{i + 1} {title}", pos=(0, -34), size=(104, 20),
                                       font=14)]})
    return kids


paint_extra = swatches() + [
    button("OwnPicture", "Own picture...", [{"call": "BusOnegaraj.PickImage", "args": [512]}],
           (-78, -190), size=(150, 46), keys=["P"], tip="A PNG from your pictures", font=18),
    button("StockLivery", "Stock livery", "SkinReset", (78, -190), size=(150, 46), keys=["K"],
           tip="Back to the first livery", font=18),
    button("LiveryScreen", "Livery screen", ["BusOnegaraj.CustomPanelbtn", hide("/Canvas")],
           (0, 60), size=(300, 46), keys=["O"], tip="Your own livery for the road", font=20),
]


def horn_panel():
    kids = [text("Heading", "Horns", pos=(0, 200), size=(400, 44), font=30, color=ACCENT)]
    keys = ["Q", "W", "E", "R", "A", "S", "D", "F", "Z", "X", "C", "V"]
    plays = ["HornOnePlay", "HornTwoPlay", "HornThreePlay", "HornForPlay", "HornFivePlay",
             "HornSixPlay", "HornSevenPlay", "HornEightPlay", "HornNinePlay", "HornTenPlay",
             "HornElevenPlay", "HornTwelwePlay"]
    marks = ["HbtnOne", "HbtnTwo", "HbtnThree", "HbtnFour", "HbtnFive", "HbtnSix", "HbtnSeven",
             "HbtnEight", "HbtnNine", "HbtnTen", "HbtnEleven", "HbtnTwelwe"]
    slots = ["Horn button (H)", "Second horn (2)", "Third horn (3)"]
    for s in range(3):
        y = 130 - s * 120
        kids.append(text(f"Slot{s + 1}", slots[s], pos=(0, y), size=(500, 30), font=22))
        for k in range(4):
            n = s * 4 + k
            kids.append(ui.button(f"Horn{n + 1}", f"Horn {n + 1}", [f"GaragManager.{plays[n]}"],
                                  (-225 + k * 150, y - 48), size=(140, 54), keys=[keys[n]],
                                  tip="Listen and choose", mark=marks[n], font=20))
    return {"name": "HornPanel", "active": False, "rect": rect((0.5, 0.5), (0, -20), (640, 470)),
            "components": [{"type": "Image", "color": PANEL, "rounded": True}], "children": kids}


def engine_panel():
    return part_panel("EnginePanel", "Engine", [ENGINE_ROW], [
        text("Hint", "< and > change the engine behind the open deck lid", pos=(0, 20),
             size=(300, 70), font=18)])


def menu_bar():
    kids = [text("Title", "GARAGE", pos=(24, 0), size=(180, 50), anchor=(0, 0.5), font=34,
                 color=ACCENT)]
    kids[0]["rect"]["pivot"] = [0, 0.5]
    for i, (op, label, key) in enumerate(GROUPS):
        binding = [f"GaragManager.{op}", hide("/Canvas/Hint")] + [hide(m) for m in mark_paths()]
        binding += lid(op == "Engine")
        binding.append((show if op == "Engine" else hide)("/Views/EngineView"))
        if op == "Engine":  # the engine group selects the engine at once
            binding.append(show(f"/Canvas/EnginePanel/{ENGINE_ROW[1]}/Mark"))
        kids.append(ui.button(op + "Btn", label, binding, (190 + i * 90, 0), size=(86, 50),
                              anchor=(0, 0.5), pivot=(0, 0.5), keys=[key], tip=label,
                              mark=HIGHLIGHTS[i], font=19))
    kids.append(ui.button("SaveBtn", "Save", ["GaragManager.Save"], (-130, 0), size=(110, 50),
                          anchor=(1, 0.5), pivot=(1, 0.5), keys=["Return"], pad=["a"],
                          tip="Save and go back to the menu", color=ACCENT))
    kids.append(text("SaveTxt", "Every choice is kept as you make it", pos=(-130, -14),
                     size=(320, 24), anchor=(1, 0), font=15))
    kids.append(dict(text("LoadingAnim", "Saving...", pos=(-185, 0), size=(200, 50),
                          anchor=(1, 0.5), font=26, color=ACCENT), active=False))
    kids.append(ui.button("MenuBtn", "Menu", ["GaragManager.MainMenu", "SkinPanel.MainMenu"],
                          (-16, 0), size=(100, 50), anchor=(1, 0.5), pivot=(1, 0.5),
                          keys=["Escape"], pad=["b"], tip="Back to the main menu"))
    return {"name": "MenuBar",
            "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0],
                     "size": [0, 70]},
            "components": [{"type": "Image", "color": BAR}], "children": kids}


def arrows():
    def arrow(name, words, op, x, key, pad):
        return ui.button(name, words, [f"GaragManager.{op}"], (x, 40), size=(110, 80),
                         anchor=(0.5, 0), pivot=(0.5, 0), keys=[key], pad=[pad],
                         tip=f"{'Previous' if x < 0 else 'Next'} choice", font=48)
    return [arrow("LeftArrowKey", "<", "LeftArrowKey", -80, "Left", "dpleft"),
            arrow("RightArrowKey", ">", "RightArrowKey", 80, "Right", "dpright"),
            text("ArrowHint", "Drag to look round the bus, scroll to come closer", pos=(0, 18),
                 size=(600, 24), anchor=(0.5, 0), font=16)]


canvas = {
    "name": "Canvas",
    "components": [{"type": "Canvas", "referenceSize": [1280, 720]}],
    "children": [menu_bar()] + [part_panel(*p, paint_extra if p[0] == "Paint" else ())
                                for p in PANELS] + [
        engine_panel(), horn_panel(),
        text("Hint", "Choose a view above (1-9) to fit parts, paint the bus or pick its horns",
             pos=(0, 276), size=(900, 30), font=22),
        dict(text("LoadingText", "Taking your picture over...", pos=(0, 140), size=(600, 50),
                  font=30, color=ACCENT), active=False),
    ] + arrows() + [
        {"name": "LoadingPanel", "active": False, "rect": rect(stretch=True, size=(0, 0)),
         "components": [{"type": "Image", "color": [0.03, 0.05, 0.08, 1]}],
         "children": [text("Loading", "Loading...", size=(600, 80), font=48)]},
    ],
}


# ---- the livery screen ----

def livery_screen():
    def sb(name, words, op, pos, key, tip, active=True, **kw):
        return ui.button(name, words, op, pos, size=(220, 60), keys=[key], tip=tip,
                         active=active, **kw)
    main = {"name": "LiveryCanvas",
            "components": [{"type": "Canvas", "referenceSize": [1280, 720], "sortingOrder": 5}],
            "children": [{
                "name": "Panel", "rect": rect(stretch=True, size=(0, 0)),
                "components": [{"type": "Image", "color": [0.05, 0.08, 0.13, 0.94]}],
                "children": [
                    text("Title", "Your own livery", pos=(0, 220), size=(800, 70), font=48,
                         color=ACCENT),
                    text("Body", "Paint the template in any picture editor, save it as a PNG and "
                         "add it here. Applied, your bus wears it on the road.", pos=(0, 140),
                         size=(760, 80), font=22),
                    sb("Addlivery", "Add livery", [{"call": "BusOneLivery.PickImage", "args": [512]},
                                                   "SkinPanel.Button"], (-250, 20), "N",
                       "Pick a PNG picture", color=ACCENT),
                    sb("Reset", "Reset", ["BusOneLivery.Reset"], (0, 20), "U",
                       "Drive with the garage's livery again"),
                    sb("Template", "Template", ["BusOneLivery.BusOneLiveryTemplate"], (250, 20),
                       "T", "Download the picture to paint on"),
                    dict(sb("Apply", "Apply", ["BusOneLivery.Apply", "SkinPanel.ApplyBtn",
                                               "SkinPanel.Button"], (0, 20), "Y",
                            "Wear the picture on the road", active=False, color=ACCENT),
                         children=[ui.label("Apply"),
                                   ui.button("Cancel", "Cancel", ["SkinPanel.Button"], (0, -80),
                                             size=(180, 50), keys=["X"],
                                             tip="Keep the livery as it was")]),
                    sb("Close", "Back", ["BusOnegaraj.CustomPanelbtn", show("/Canvas")],
                       (-120, -200), "B", "Back to the garage"),
                    sb("MainMenu", "Main menu", ["SkinPanel.MainMenu"], (120, -200), "M",
                       "Leave for the main menu"),
                ]}]}
    finish = {"name": "FinishCanvas",
              "components": [{"type": "Canvas", "referenceSize": [1280, 720], "sortingOrder": 6,
                              "enabled": False}],
              "children": [{
                  "name": "Panel", "rect": rect(stretch=True, size=(0, 0)),
                  "components": [{"type": "Image", "color": [0.05, 0.08, 0.13, 0.97]}],
                  "children": [
                      text("Done", "Livery applied", pos=(0, 120), size=(800, 70), font=48,
                           color=ACCENT),
                      text("Body", "Your bus wears it on its next trip.", pos=(0, 50),
                           size=(760, 40), font=24),
                      sb("OK", "OK", ["SkinPanel.OKbtn"], (0, -60), "Return", "Back to the livery "
                         "screen", pad=["a"]),
                      dict(text("Loading", "Saving your livery...", pos=(0, -60), size=(600, 50),
                                font=30), active=False),
                  ]}]}
    return {"name": "LiveryScreen", "active": False, "children": [main, finish]}


# ---- the cameras ----
# Each view group's camera follows a pivot at the point it looks at, from behind the pivot's
# heading: dragging swings the pivot round (and so the camera round the bus), scrolling brings
# the camera closer. The paint, engine and horn views share a slowly circling one.

VIEWS = [  # field, focus, pivot heading (degrees), distance, height, shown at start
    ("CamOne", [0, 1.7, 5.2], 160, 9, 1.6, False),
    ("CamTwo", [0, 1.4, 2.6], 100, 14, 2.5, False),
    ("CamThree", [0, 2.4, -4.5], -25, 10, 3.2, False),
    ("CamFour", [0, 1.5, 4.9], 0, 6.2, 1.2, False),
    ("CamFiveSixSeven", [0, 1.6, 0], 150, 15, 4.5, True),
    ("CamEight", [-1.05, 0.6, 3.2], 115, 5, 1.0, False),
    ("CamNine", [0.65, 1.75, 5.2], 155, 1.0, 0.35, False),
]
# The engine view: behind the bus, over the open deck lid. It draws over the shared camera of
# the paint, engine and horn views while the engine button has it shown.
ENGINE_VIEW = ("EngineView", [0, 1.1, -5.6], -20, 4.5, 1.2, False)


def view(field, focus, heading, distance, height, active, depth=10):
    pivot = {"name": "Pivot", "position": focus, "euler": [0, heading, 0],
             "components": [{"type": "RotateCamera", "fields": {"target": f"/Views/{field}/Pivot",
                                                                "speed": 0.4}}]}
    if field == "CamFiveSixSeven":
        pivot["components"].append({"type": "RotateObject", "fields": {"speed": 8}})
    eye = {"name": "Eye", "position": [focus[0], focus[1] + height, focus[2] - distance],
           "components": [
               {"type": "Camera", "fov": 50, "near": 0.05, "far": 400, "depth": depth,
                "background": [0.05, 0.07, 0.1, 1]},
               {"type": "FollowRig", "body": "framing", "follow": f"/Views/{field}/Pivot",
                "cameraDistance": distance, "height": height, "damping": 0.15,
                "minDistance": min(1.0, distance * 0.7)},
               {"type": "CameraZoom", "fields": {"virtualCamera": f"/Views/{field}/Eye",
                                                 "sensitivity": max(0.3, distance / 10)}}]}
    node = {"name": field, "children": [pivot, eye]}
    if not active:
        node["active"] = False
    return node


# ---- the room ----

def box(name, pos, size, material):
    return {"name": name, "position": list(pos),
            "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": list(size)},
                            "material": material}]}


room = {"name": "Room", "children": [
    {"name": "Floor",
     "components": [{"type": "MeshRenderer", "mesh": {"shape": "plane", "width": 60, "depth": 60},
                     "material": "GarageFloor"},
                    {"type": "Collider", "shape": "box", "size": [60, 0.2, 60],
                     "center": [0, -0.1, 0]}]},
    {"name": "Turntable", "position": [0, 0.01, 0],
     "components": [{"type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": 7.8,
                                                      "height": 0.02, "segments": 48},
                     "material": "GarageRing"}]},
    box("BackWall", (0, 6, 16), (40, 12, 0.4), "GarageWall"),
    box("LeftWall", (-16, 6, 0), (0.4, 12, 40), "GarageWall"),
    box("RightWall", (16, 6, 0), (0.4, 12, 40), "GarageWall"),
    box("Stripe", (0, 3.2, 15.75), (40, 0.25, 0.1), "GarageGlow"),
    box("ToolBench", (-12, 0.5, 10), (4, 1, 1.2), "GarageBench"),
    box("ToolBoard", (-12, 2.2, 15.7), (4, 2, 0.1), "GarageBoard"),
    box("TyreStack", (12, 0.6, 11), (1.2, 1.2, 1.2), "GarageTyres"),
]}


def garage_fields():
    with open(os.path.join(ASSETS, "prefabs", "bus.json")) as f:
        bus = json.load(f)["object"]
    fields = mv.part_paths(bus, BUS + "/")
    fields.update({
        "BusMat": "BusPaint", "GlassMat": "BusGlass", "LightMat": "BusLight",
        "CustomPanel": "/LiveryScreen", "LoadingText": "/Canvas/LoadingText",
        "Face": "/Canvas/Face", "Side": "/Canvas/Side", "Back": "/Canvas/Back", "In": "/Canvas/In",
        "Paint": "/Canvas/Paint", "Tire": "/Canvas/Tire", "Steering": "/Canvas/Steering",
    })
    for i, n in enumerate(["One", "Two", "Three", "Four", "Five", "Six"]):
        fields["BusTxt" + n] = livery_name(i)
    for f, *_ in VIEWS:
        fields[f] = f"/Views/{f}"
    marks = ["HbtnOne", "HbtnTwo", "HbtnThree", "HbtnFour", "HbtnFive", "HbtnSix", "HbtnSeven",
             "HbtnEight", "HbtnNine", "HbtnTen", "HbtnEleven", "HbtnTwelwe"]
    for n, m in enumerate(marks):
        fields[m] = f"/Canvas/HornPanel/Horn{n + 1}/{m}"
    return fields


HORNS = ["HornOne", "HornTwo", "HornThree", "HornFour", "HornFive", "HornSix", "HornSeven",
         "HornEight", "HornNine", "HornTen", "HornEleven", "HornTwelwe"]


def scene():
    manager = {h: f"/HornSounds/{h}" for h in HORNS}
    manager.update({m: f"/Canvas/MenuBar/{GROUPS[i][0]}Btn/{m}" for i, m in enumerate(HIGHLIGHTS)})
    manager.update({"HornPanel": "/Canvas/HornPanel", "EnginePanel": "/Canvas/EnginePanel",
                    "LoadingPanel": "/Canvas/LoadingPanel", "SaveTxt": "/Canvas/MenuBar/SaveTxt",
                    "SaveBtn": "/Canvas/MenuBar/SaveBtn",
                    "LoadingAnim": "/Canvas/MenuBar/LoadingAnim"})
    base = "/LiveryScreen/LiveryCanvas/Panel"
    skin = {"Addlivery": f"{base}/Addlivery", "Reset": f"{base}/Reset",
            "Template": f"{base}/Template", "Apply": f"{base}/Apply",
            "MainCanvas": "/LiveryScreen/LiveryCanvas", "FinishCanvas": "/LiveryScreen/FinishCanvas",
            "OK": "/LiveryScreen/FinishCanvas/Panel/OK",
            "Loading": "/LiveryScreen/FinishCanvas/Panel/Loading"}
    return {
        "scene": "Bus one garage",
        "materials": {
            "GarageFloor": {"color": [0.2, 0.21, 0.23]}, "GarageRing": {"color": [0.55, 0.33, 0.1]},
            "GarageWall": {"color": [0.14, 0.17, 0.22]},
            "GarageGlow": {"color": ACCENT, "unlit": True},
            "GarageBench": {"color": [0.45, 0.28, 0.14]}, "GarageBoard": {"color": [0.3, 0.32, 0.3]},
            "GarageTyres": {"color": [0.06, 0.06, 0.07]},
        },
        "environment": {"ambient": [0.45, 0.46, 0.5], "sun": "KeyLight"},
        "objects": [
            {"name": "KeyLight", "euler": [48, 30, 0],
             "components": [{"type": "Light", "kind": "directional", "intensity": 1.1,
                             "shadows": True}]},
            {"name": "FillLight", "position": [-8, 6, 8],
             "components": [{"type": "Light", "kind": "point", "color": [1, 0.85, 0.7],
                             "intensity": 1.3, "range": 22}]},
            {"name": "BackLight", "position": [8, 6, -9],
             "components": [{"type": "Light", "kind": "point", "color": [0.7, 0.8, 1],
                             "intensity": 1.2, "range": 22}]},
            room,
            {"prefab": "prefabs/bus.json", "name": "Bus", "position": [0, 0.05, 0]},
            {"name": "Views", "children": [view(*v) for v in VIEWS] + [view(*ENGINE_VIEW, 11)]},
            {"name": "HornSounds", "children": [
                {"name": h, "components": [{"type": "AudioSource",
                                            "clip": f"sounds/horn{i + 1}.wav"}]}
                for i, h in enumerate(HORNS)]},
            canvas,
            livery_screen(),
            {"name": "Garage", "components": [
                {"type": "GarajBusSelect"},
                {"type": "BusOnegaraj", "fields": garage_fields()},
                {"type": "GaragManager", "fields": manager},
                {"type": "BusOneLivery", "fields": {"TemplateLink": TEMPLATE_LINK}},
                {"type": "SkinPanel", "fields": skin},
            ]},
        ],
    }


def point_edition():
    editions.list_scenes("intercity", {1: "scenes/intercity/garage.json"})


if __name__ == '__main__':
    write_liveries()
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, 'w') as f:
        json.dump(scene(), f, indent=1)
        f.write('\n')
    point_edition()
