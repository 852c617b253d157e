#!/usr/bin/env python3
"""Writes the main menu scene (scene 0 of the intercity edition) to assets/scenes/intercity/menu.json:
the main page with its settings panel, the vehicle carousel in a showroom and the trip chooser's
two maps. The map pictures come from make_map.py."""
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
import island  # noqa: E402
import pause_ui  # noqa: E402

try:
    import services_ui  # noqa: E402
except ImportError:
    services_ui = None

OUT = os.path.join(os.path.dirname(__file__), '..', 'assets', 'scenes', 'intercity', 'menu.json')

from ui_kit import ACCENT, BUTTON, MARK, PANEL, WHITE, label, rect, text  # noqa: E402,F401
import ui_kit  # noqa: E402


def button(name, words, op, pos, **kw):
    """A menu button; `op` is a HomeScript operation's name, or a list of bindings."""
    return ui_kit.button(name, words, op, pos, default_class="HomeScript", **kw)


def page(name, children, active=True):
    node = {"name": name, "rect": rect((0.5, 0.5), (0, -40), (860, 400)), "children": children}
    if not active:
        node["active"] = False
    return node


def heading(name, words, y):
    return text(name, words, pos=(0, y), size=(800, 40), font=26, color=ACCENT)


graphics = page("GraphicsPanel", [
    heading("QualityHeading", "Graphics quality", 160),
    button("GLow", "Low", "GLowBtn", (-280, 100), mark="GLowRed", tip="Fast on any machine"),
    button("GMedium", "Medium", "GMediumBtn", (0, 100), mark="GMediumRed"),
    button("GHigh", "High", "GHighBtn", (280, 100), mark="GHighRed", tip="Shadows and long views"),
    heading("ReflectionsHeading", "Road reflections", 10),
    button("ROn", "On", "ROnBtn", (-140, -50), mark="ROnRed"),
    button("ROff", "Off", "ROffBtn", (140, -50), mark="ROffRed"),
])

controls = page("ControlsPanel", [
    heading("SteeringHeading", "Steering", 160),
    button("Steering", "Steering wheel", "SteeringBtn", (-280, 100), mark="SteeringRed",
           tip="Drag the wheel on the screen"),
    button("Arrow", "Arrow buttons", "ArrowBtn", (0, 100), mark="ArrowRed", tip="Left and right buttons"),
    button("Tilt", "Tilt", "TiltBtn", (280, 100), mark="TiltRed", tip="Tilt the device (or the left stick)"),
], active=False)

visual = page("VisualPanel", [
    heading("MirrorsHeading", "Mirrors", 170),
    button("LeftMirror", "Left mirror", "LeftMirrorBtn", (-140, 115), mark="LeftRed"),
    button("RightMirror", "Right mirror", "RightMirrorBtn", (140, 115), mark="RightRed"),
    heading("DepartureHeading", "Departure", 50),
    button("Morning", "Morning", "BtnOne", (-280, -5), size=(250, 56), mark="OneRed"),
    button("Day", "Day", "BtnTwo", (0, -5), size=(250, 56), mark="TwoRed"),
    button("Rain", "Rain", "BtnThree", (280, -5), size=(250, 56), mark="ThreeRed"),
    button("Sunset", "Sunset", "BtnFour", (-280, -75), size=(250, 56), mark="FourRed"),
    button("Night", "Night", "BtnFive", (0, -75), size=(250, 56), mark="FiveRed"),
    button("Auto", "Day cycle", "BtnAuto", (280, -75), size=(250, 56), mark="AutoRed",
           tip="Time and weather change as you drive"),
], active=False)


def tab(name, words, op, x, mark):
    return button(name, words, op, (x, 200), size=(260, 56), mark=mark)


settings = {
    "name": "SettingsPanel", "active": False, "rect": rect((0.5, 0.5), (0, -10), (920, 540)),
    "components": [{"type": "Image", "color": PANEL, "rounded": True}],
    "children": [
        tab("GraphicsTab", "Graphics", "GraphicsBtn", -290, "GraphicsRed"),
        tab("ControlsTab", "Controls", "ControlsBtn", 0, "ControlsRed"),
        tab("VisualTab", "Visual", "VisualBtn", 290, "VisualRed"),
        graphics, controls, visual,
        button("Close", "Close", "SettingOpenCloseBtn", (0, -225), size=(200, 50), keys=["Escape"],
               pad=["b"], tip="Escape"),
    ],
}

BACKDROP = [0.12, 0.2, 0.3, 1]
BAR = [0.06, 0.09, 0.15, 0.88]
SOFT = [0.75, 0.85, 0.95, 1]


def panel(name, children, color=BACKDROP, active=True, rect_=None):
    node = {"name": name, "rect": rect_ or rect(stretch=True, size=(0, 0)),
            "components": [{"type": "Image", "color": color}], "children": children}
    if not active:
        node["active"] = False
    return node


def show(path):
    return {"show": path}


def hide(path):
    return {"hide": path}


# ---- main page ----

main_page = panel("MainPage", [
    text("Title", "INTERCITY", pos=(0, 230), size=(900, 110), font=96, color=ACCENT),
    text("Subtitle", "Drive the island's buses between fourteen towns", pos=(0, 160), size=(900, 40),
         font=26),
    # Play opens the carousel, always on the bus at the town start.
    button("PlayButton", "Play", [
        hide("Canvas/SettingsPanel"), hide("Canvas/MainPage"), show("Canvas/VehicleSelect"),
        "CarSelect.BusSelect", "CarSelect.Town",
        show("Showroom/BusStand"), hide("Showroom/TruckStand"), hide("Showroom/TukStand"),
        hide("Showroom/BusTwoStand"), hide("Showroom/VanStand"),
        show("Canvas/VehicleSelect/PlayBtn"), hide("Canvas/VehicleSelect/BusUnlockBtn"),
        hide("Canvas/VehicleSelect/VanUnlockBtn"),
    ], (0, 40), size=(340, 84), keys=["Return"], pad=["a"], tip="Choose a vehicle and a trip",
        color=ACCENT),
    button("GarageButton", "Garage", "GarageBtn", (0, -64), size=(340, 72), keys=["G"], pad=["y"],
           tip="G"),
    button("QuickDriveButton", "Quick drive", "Play", (0, -156), size=(340, 60), keys=["D"],
           tip="Straight to Jaffna with the last vehicle and trip", font=24),
    button("SettingsButton", "Settings", "SettingOpenCloseBtn", (-30, -30), size=(200, 60),
           anchor=(1, 1), pivot=(1, 1), keys=["S"], pad=["x"], tip="S"),
    # Under the other ways to play, clear of the service buttons along the bottom.
    button("TestPlayButton", "Play offline", "TestPlay", (30, -222), size=(300, 50), anchor=(0, 1),
           pivot=(0, 1), keys=["T"], tip="Play without the connection check"),
    # The other two editions, each with a way back here from its own menu.
    {"name": "Editions", "rect": rect((0, 1), (30, -30), (300, 176), pivot=(0, 1)), "children": [
        text("Label", "More ways to play", pos=(0, -15), size=(300, 30), anchor=(0.5, 1), font=22,
             color=ACCENT),
        pause_ui.edition_button("classic", (0, -44), words="Classic: eleven towns", keys=["C"],
                                tip="The eleven-town edition with its two-bus garage"),
        pause_ui.edition_button("tours", (0, -110), words="City tours", keys=["O"],
                                tip="Guided tours of the city's sights"),
    ]},
])


# ---- vehicle carousel ----

def bar(name, top, height, children):
    y = 1 if top else 0
    return {"name": name,
            "rect": {"anchorMin": [0, y], "anchorMax": [1, y], "pivot": [0.5, y], "pos": [0, 0],
                     "size": [0, height]},
            "components": [{"type": "Image", "color": BAR}], "children": children}


def arrow(name, words, op, side, key, pad, tip):
    x = 30 if side == 0 else -30
    return button(name, words, [f"CarSelect.{op}"], (x, 10), size=(96, 140), anchor=(side, 0.5),
                  pivot=(side, 0.5), keys=[key], pad=[pad], tip=tip, font=64)


carousel = panel("VehicleSelect", [
    bar("TopBar", True, 96, [
        text("Heading", "Choose your vehicle", size=(700, 60), font=40, color=ACCENT),
        button("Back", "Back", [hide("Canvas/VehicleSelect"), show("Canvas/MainPage")], (24, 0),
               size=(160, 58), anchor=(0, 0.5), pivot=(0, 0.5), keys=["Escape"], pad=["b"],
               tip="Back to the main menu"),
    ]),
    arrow("LeftArrow", "<", "LeftArrow", 0, "Left", "dpleft", "Previous vehicle"),
    arrow("RightArrow", ">", "RighttArrow", 1, "Right", "dpright", "Next vehicle"),
    bar("BottomBar", False, 116, []),
    button("PlayBtn", "Play", ["CarSelect.PlayButton"], (0, 58), size=(320, 72), anchor=(0.5, 0),
           keys=["Return"], pad=["a"], tip="Drive this vehicle: choose the trip next", color=ACCENT),
    # Bought with the fare balance; with too little the button stays and nothing happens.
    button("BusUnlockBtn", "Unlock for 1000", ["CompletePanel.BusLocked"], (0, 58), size=(320, 72),
           anchor=(0.5, 0), keys=["U"], tip="Pay 1000 of your fares for the second bus", active=False),
    button("VanUnlockBtn", "Unlock for 1200", ["CompletePanel.VanLocked"], (0, 58), size=(320, 72),
           anchor=(0.5, 0), keys=["U"], tip="Pay 1200 of your fares for the van", active=False),
], color=[0, 0, 0, 0], active=False)


# ---- the balances ----

def balance_row(name, words, y):
    return [text(name + "Label", words, pos=(-70, y), size=(130, 30), font=22, color=ACCENT),
            text(name, "0", pos=(62, y), size=(150, 30), font=26)]


# In the bottom right corner of the main page and of the carousel, where the unlock prices are
# read against it; the trip chooser's pages cover it.
balance = {"name": "Balance", "rect": rect((1, 0), (-24, 24), (300, 80), pivot=(1, 0)),
           "components": [{"type": "Image", "color": BAR, "rounded": True}],
           "children": balance_row("Fares", "Fares", 18) + balance_row("Cash", "Cash", -18)}


# ---- trip chooser ----

MAP_POS = (-200, 0)  # the map's centre; the column on the right holds the rest
COLUMN_X = 330


def to_canvas(lat, lon):
    x, y = island.to_map(lat, lon)
    return round(x, 1), round(-y, 1)


PLACES = {"right": ((0, 0.5), (18, 0), "left"), "left": ((1, 0.5), (-18, 0), "right"),
          "above": ((0.5, 0), (0, 12), "center"), "below": ((0.5, 1), (0, -12), "center")}


def town_name(name, side):
    pivot, pos, align = PLACES[side]
    return {"name": "Name", "rect": {"anchor": [0.5, 0.5], "pivot": list(pivot), "pos": list(pos),
                                     "size": [160, 26]},
            "components": [{"type": "Text", "text": name, "fontSize": 19, "align": align}]}


def town_button(name, lat, lon, side, kind):
    """A dot at the town; `kind` is "One" (origin, with its name) or "Two" (destination)."""
    op = "RouteSelect." + kind + name.replace(" ", "").replace("Vavuniya", "Vavunia")
    tip = ("Start the trip in " if kind == "One" else "Drive to ") + name
    node = {"name": name.replace(" ", ""),
            "rect": {"anchor": [0, 1], "pos": list(to_canvas(lat, lon)), "size": [26, 26]},
            "components": [
                {"type": "Image", "texture": "textures/map/town.png",
                 "color": ACCENT if kind == "One" else [0.62, 0.86, 1, 1]},
                {"type": "Button", "onClick": [op], "tooltip": tip}]}
    if kind == "One":
        node["children"] = [town_name(name, side)]
    return node


def island_map(kind, overlays):
    towns = [town_button(name, lat, lon, side, kind) for _, name, lat, lon, side in island.TOWNS]
    if kind == "Two":
        # The names stay when the origin's own button is hidden, so the trip's start keeps its name.
        names = [{"name": name.replace(" ", ""), "children": [town_name(name, side)],
                  "rect": {"anchor": [0, 1], "pos": list(to_canvas(lat, lon)), "size": [26, 26]}}
                 for _, name, lat, lon, side in island.TOWNS]
        overlays = overlays + [{"name": "Names", "rect": rect(stretch=True, size=(0, 0)),
                                "children": names}]
    return {"name": "Map", "rect": rect((0.5, 0.5), MAP_POS, (island.MAP_W, island.MAP_H)),
            "components": [{"type": "Image", "texture": "textures/map/base.png"}],
            "children": overlays + towns}


def segment(name):
    # Map-sized and transparent but for the one road; lit along the chosen route.
    return {"name": name, "active": False, "rect": rect(stretch=True, size=(0, 0)),
            "components": [{"type": "Image", "texture": f"textures/map/segment_{name.lower()}.png"}]}


def column(name, words, y, size=(480, 40), font=24, color=WHITE):
    return text(name, words, pos=(COLUMN_X, y), size=size, font=font, color=color)


def map_frame():
    w, h = island.MAP_W + 12, island.MAP_H + 12
    return {"name": "Frame", "rect": rect((0.5, 0.5), MAP_POS, (w, h)),
            "components": [{"type": "Image", "color": PANEL, "rounded": True}]}


FARE_NAMES = ["OneH", "TwoH", "ThreeH", "ForeH", "FiveH", "SixH", "SevenH"]


def fare_badge(segments):
    return {"name": FARE_NAMES[segments - 1], "active": False,
            "rect": rect((0.5, 0.5), (COLUMN_X, 40), (320, 132)),
            "components": [{"type": "Image", "color": ACCENT, "rounded": True}],
            "children": [
                {"name": "Inner", "rect": rect(stretch=True, size=(-8, -8)),
                 "components": [{"type": "Image", "color": PANEL, "rounded": True}]},
                text("Fare", f"Fare {segments * 100}", pos=(0, 16), size=(300, 60), font=50),
                text("Roads", f"{segments} road segment" + ("s" if segments > 1 else ""),
                     pos=(0, -36), size=(300, 30), font=22, color=ACCENT)]}


origin_map = panel("OriginMap", [
    map_frame(),
    island_map("One", []),
    column("Heading", "Plan your trip", 270, size=(480, 60), font=44, color=ACCENT),
    column("Step", "1   Where does the trip start?", 206, font=28),
    column("Hint", "Pick a town on the map. Passengers board at its bus stand; the next map "
           "takes you to the destination.", 120, size=(420, 90), font=22, color=SOFT),
    {"name": "FareNote", "rect": rect((0.5, 0.5), (COLUMN_X, 10), (420, 96)),
     "components": [{"type": "Image", "color": PANEL, "rounded": True}],
     "children": [text("Title", "Fares", pos=(0, 22), size=(400, 34), font=26, color=ACCENT),
                  text("Body", "100 for every road on the route, up to 700 from end to end",
                       pos=(0, -16), size=(380, 50), font=19, color=SOFT)]},
], active=False)

destination_map = panel("DestinationMap", [
    map_frame(),
    island_map("Two", [segment(chr(ord("A") + i)) for i in range(13)]),
    column("Heading", "Plan your trip", 270, size=(480, 60), font=44, color=ACCENT),
    column("Step", "2   Where to?", 206, font=28),
    column("Hint", "The route lights up on the map; the fare grows with every road on it.", 150,
           size=(420, 60), font=20, color=SOFT),
] + [fare_badge(n) for n in range(1, 8)], active=False)

trip_reset = button("TripReset", "Start again", ["RouteSelect.Reset"], (COLUMN_X, -226),
                    size=(240, 56), keys=["Escape", "Backspace"], pad=["x"],
                    tip="Choose the start of the trip again", active=False)
# The way back to the carousel shows and hides with the reset button, and comes after it so that
# the reset button is the first control bound to the reset.
trip_reset["children"].append(button("ToVehicles", "Vehicles", [
    "RouteSelect.Reset", hide("Canvas/OriginMap"), hide("Canvas/TripReset"),
    show("Canvas/VehicleSelect")], (0, -80), size=(240, 52), keys=["V"], pad=["b"],
    tip="Back to the vehicle carousel", font=22))
trip_play = button("TripPlay", "Drive", ["RouteSelect.PlayButton"], (COLUMN_X, -130), size=(340, 84),
                   keys=["Return"], pad=["a"], tip="Start the trip", color=ACCENT, active=False)

loading_image = panel("LoadingImage", [
    {"name": "Frame", "rect": rect((0.5, 0.5), (300, 0), (island.MAP_W + 12, island.MAP_H + 12)),
     "components": [{"type": "Image", "color": PANEL, "rounded": True}]},
    {"name": "Map", "rect": rect((0.5, 0.5), (300, 0), (island.MAP_W, island.MAP_H)),
     "components": [{"type": "Image", "texture": "textures/map/base.png", "color": [1, 1, 1, 0.55]}]},
    text("Loading", "Loading your trip...", pos=(-220, 40), size=(700, 80), font=52, color=ACCENT),
    {"name": "Bar", "rect": rect((0.5, 0.5), (-220, -8), (420, 6)),
     "components": [{"type": "Image", "color": ACCENT, "rounded": True}]},
    text("Hint", "Passengers are waiting at the bus stand", pos=(-220, -50), size=(700, 40), font=26),
], color=[0.05, 0.08, 0.13, 1], active=False)

canvas = {
    "name": "Canvas",
    "components": [{"type": "Canvas", "referenceSize": [1280, 720]}],
    "children": [
        main_page, carousel, balance, origin_map, destination_map, trip_reset, trip_play, loading_image,
        settings,
        {"name": "ConnectionImage", "active": False, "rect": rect((0.5, 0.5), (0, 0), (620, 200)),
         "components": [{"type": "Image", "color": [0.55, 0.08, 0.1, 0.96], "rounded": True}],
         "children": [text("Message", "No connection. Check the network and try again.", size=(580, 120),
                           font=30)]},
        {"name": "LoadingPanel", "active": False, "rect": rect(stretch=True, size=(0, 0)),
         "components": [{"type": "Image", "color": [0.03, 0.05, 0.08, 1]}],
         "children": [text("Loading", "Loading...", size=(600, 80), font=48)]},
    ],
}


# ---- the showroom behind the carousel ----

def box(name, pos, size, material, euler=(0, 0, 0)):
    return {"name": name, "position": list(pos), "euler": list(euler),
            "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": list(size)},
                            "material": material}]}


# The five vehicles in carousel order: model, stand, the name the player reads, a line about it,
# and where the stand is so that the vehicle fills the view (the small ones come forward).
VEHICLES = [
    ("prefabs/bus.json", "BusStand", "Intercity bus", "54 seats, the island's long-distance coach",
     (0, 0, 0)),
    ("prefabs/truck.json", "TruckStand", "Truck", "Freight on the trunk roads", (0, 0, 0)),
    ("prefabs/tuk.json", "TukStand", "Three-wheeler", "Quick through town traffic", (0, 0, -4)),
    ("prefabs/bus2.json", "BusTwoStand", "Express bus", "A second coach, for fares saved up", (0, 0, 0)),
    ("prefabs/van.json", "VanStand", "Van", "Fourteen seats, light on the hills", (0, 0, -2.5)),
]


def nameplate(title, line):
    # Drawn under the menu's canvas, so the pages that cover the showroom cover it too.
    return {"name": "Nameplate", "components": [{"type": "Canvas", "referenceSize": [1280, 720],
                                                  "sortingOrder": -1}],
            "children": [
                {"name": "Plate", "rect": rect((0.5, 0), (0, 124), (620, 104), pivot=(0.5, 0)),
                 "components": [{"type": "Image", "color": BAR, "rounded": True}]},
                text("Name", title, pos=(0, 190), size=(600, 56), anchor=(0.5, 0), font=44),
                text("Line", line, pos=(0, 150), size=(600, 30), anchor=(0.5, 0), font=24, color=ACCENT)]}


def stand(prefab, stand_name, title, line, pos, active):
    # The vehicle turned to show its nose and its door side to the camera.
    node = {"name": stand_name, "position": list(pos), "euler": [0, 215, 0],
            "children": [{"prefab": prefab, "position": [0, 0.05, 0]}, nameplate(title, line)]}
    if not active:
        node["active"] = False
    return node


showroom = {"name": "Showroom", "children": [
    {"name": "Floor", "position": [0, 0, 0],
     "components": [{"type": "MeshRenderer", "mesh": {"shape": "plane", "width": 120, "depth": 120},
                     "material": "Floor"},
                    {"type": "Collider", "shape": "box", "size": [120, 0.2, 120], "center": [0, -0.1, 0]}]},
    {"name": "Turntable", "position": [0, 0.01, 0],
     "components": [{"type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": 7.6, "height": 0.02,
                                                      "segments": 64}, "material": "Ring"}]},
    {"name": "Platform", "position": [0, 0.02, 0],
     "components": [{"type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": 7.3, "height": 0.03,
                                                      "segments": 64}, "material": "Platform"}]},
    box("BackWall", (0, 9, 22), (90, 18, 0.5), "Wall"),
    box("Stripe", (0, 4.5, 21.7), (90, 0.3, 0.1), "Glow"),
] + [stand(*v, active=i == 0) for i, v in enumerate(VEHICLES)]}

stand_paths = {field: f"Showroom/{v[1]}" for field, v in
               zip(["Bus", "Truck", "Tuk", "BusTwoSelect", "Van"], VEHICLES)}

town_fields = {name.replace(" ", ""): f"Canvas/DestinationMap/Map/{name.replace(' ', '')}"
               for _, name, _, _, _ in island.TOWNS}

scene = {
    "scene": "Main menu",
    "materials": {
        "Floor": {"color": [0.13, 0.15, 0.19]}, "Platform": {"color": [0.3, 0.32, 0.36]},
        "Ring": {"color": [0.7, 0.4, 0.1]}, "Wall": {"color": [0.09, 0.13, 0.2]},
        "Glow": {"color": ACCENT, "unlit": True},
    },
    "environment": {"ambient": [0.42, 0.44, 0.5], "sun": "KeyLight"},
    "objects": [
        # Above the vehicles' own chase cameras, so the showroom is what the menu shows.
        {"name": "MenuCamera", "position": [0, 4.5, -17], "euler": [14, 0, 0],
         "components": [{"type": "Camera", "depth": 10, "fov": 40, "background": [0.05, 0.08, 0.12, 1]}]},
        {"name": "KeyLight", "euler": [42, 35, 0],
         "components": [{"type": "Light", "kind": "directional", "intensity": 1.15, "shadows": True}]},
        {"name": "WarmLight", "position": [-7, 5, -5],
         "components": [{"type": "Light", "kind": "point", "color": [1, 0.8, 0.6], "intensity": 1.4,
                         "range": 18}]},
        {"name": "CoolLight", "position": [8, 6, 6],
         "components": [{"type": "Light", "kind": "point", "color": [0.6, 0.75, 1], "intensity": 1.2,
                         "range": 20}]},
        showroom,
        canvas,
        {"name": "ErrorSound", "components": [{"type": "AudioSource", "clip": "sounds/error.wav"}]},
        pause_ui.edition_switch(),
        {"name": "Menu", "components": [{
            "type": "HomeScript",
            "fields": {
                "LoadingPanel": "Canvas/LoadingPanel",
                "ConnectionImage": "Canvas/ConnectionImage",
                "Error": "ErrorSound",
                "SettingsPanel": "Canvas/SettingsPanel",
                "GraphicsRed": "Canvas/SettingsPanel/GraphicsTab/GraphicsRed",
                "ControlsRed": "Canvas/SettingsPanel/ControlsTab/ControlsRed",
                "VisualRed": "Canvas/SettingsPanel/VisualTab/VisualRed",
                "GraphicsPanel": "Canvas/SettingsPanel/GraphicsPanel",
                "ControlsPanel": "Canvas/SettingsPanel/ControlsPanel",
                "VisualPanel": "Canvas/SettingsPanel/VisualPanel",
                "GLowRed": "Canvas/SettingsPanel/GraphicsPanel/GLow/GLowRed",
                "GMediumRed": "Canvas/SettingsPanel/GraphicsPanel/GMedium/GMediumRed",
                "GHighRed": "Canvas/SettingsPanel/GraphicsPanel/GHigh/GHighRed",
                "ROnRed": "Canvas/SettingsPanel/GraphicsPanel/ROn/ROnRed",
                "ROffRed": "Canvas/SettingsPanel/GraphicsPanel/ROff/ROffRed",
                "SteeringRed": "Canvas/SettingsPanel/ControlsPanel/Steering/SteeringRed",
                "ArrowRed": "Canvas/SettingsPanel/ControlsPanel/Arrow/ArrowRed",
                "TiltRed": "Canvas/SettingsPanel/ControlsPanel/Tilt/TiltRed",
                "LeftRed": "Canvas/SettingsPanel/VisualPanel/LeftMirror/LeftRed",
                "RightRed": "Canvas/SettingsPanel/VisualPanel/RightMirror/RightRed",
                "OneRed": "Canvas/SettingsPanel/VisualPanel/Morning/OneRed",
                "TwoRed": "Canvas/SettingsPanel/VisualPanel/Day/TwoRed",
                "ThreeRed": "Canvas/SettingsPanel/VisualPanel/Rain/ThreeRed",
                "FourRed": "Canvas/SettingsPanel/VisualPanel/Sunset/FourRed",
                "FiveRed": "Canvas/SettingsPanel/VisualPanel/Night/FiveRed",
                "AutoRed": "Canvas/SettingsPanel/VisualPanel/Auto/AutoRed",
            }}]},
        # The fare balance with the vehicle unlocks, and the cash balance; ahead of the carousel, so
        # that the unlocks read back from the store reach its copies in the same frame.
        {"name": "Earnings", "components": [
            {"type": "CompletePanel", "fields": {"RN": 0, "MoneyText": "Canvas/Balance/Fares"}},
            {"type": "Cash", "fields": {"tour": 0}},
            {"type": "OpenScore", "fields": {"Score": 0, "ScreText": "Canvas/Balance/Cash"}}]},
        {"name": "Carousel", "components": [{
            "type": "CarSelect",
            "fields": dict(stand_paths, **{
                "BusUnlockBtn": "Canvas/VehicleSelect/BusUnlockBtn",
                "VanUnlockBtn": "Canvas/VehicleSelect/VanUnlockBtn",
                "PlayBtn": "Canvas/VehicleSelect/PlayBtn",
                "ResetBtn": "Canvas/TripReset",
                "SelectImage": "Canvas/VehicleSelect",
                "OneImage": "Canvas/OriginMap",
            })}]},
        {"name": "TripChooser", "components": [{
            "type": "RouteSelect",
            "fields": dict(town_fields, **{
                "ImageOne": "Canvas/OriginMap",
                "ImageTwo": "Canvas/DestinationMap",
                "LoadingImage": "Canvas/LoadingImage",
                "PlayBtn": "Canvas/TripPlay",
            }, **{chr(ord("A") + i): f"Canvas/DestinationMap/Map/{chr(ord('A') + i)}" for i in range(13)},
                **{n: f"Canvas/DestinationMap/{n}" for n in FARE_NAMES})}]},
    ],
}

if services_ui:
    scene["objects"] += services_ui.menu_objects()

if __name__ == '__main__':
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, 'w') as f:
        json.dump(scene, f, indent=1)
        f.write('\n')
