#!/usr/bin/env python3
"""Writes the tours edition's scenes to assets/scenes/tours/ and lists them in its scene list in
assets/editions.json: scene 0 the mode screen (mode.json) and scene 3 the city tour (city.json).

The mode screen offers the three tours (the Lotus Tower, the Planetarium, the Stadium), the way
back to the intercity trips and the cash balance that the tours pay into. Each tour button
marks its tour on the screen (SelectionCode) and names the tour to drive (TourSelect), and
puts the bus at the town start, since the tour's first trigger answers only to the bus.

The city is built like a region scene of make_regions.py, whose pieces it borrows: a square
with a fountain and three avenues out to the sights, a fourth street to the bus stand where
the bus starts. The chosen tour's lane lights up with its arrows and barriers; on the way lie
its two staged triggers, the second beside a guide who waves as the bus comes; in front of the
sight a bay ends the tour: the tourists get off and the completion panel pays the reward. The
driving canvas, the walker and the five vehicles are the regions' own, so make_driven.py runs
first."""
import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.dirname(__file__))

import editions  # noqa: E402
import make_regions as mr  # noqa: E402
import ui_kit as ui  # noqa: E402

try:
    import pause_ui  # noqa: E402
except ImportError:
    pause_ui = None
try:
    import services_ui  # noqa: E402
except ImportError:
    services_ui = None

OUT = os.path.join(mr.ROOT, 'scenes', 'tours')
MODE_FILE, CITY_FILE = 'scenes/tours/mode.json', 'scenes/tours/city.json'

# The three tours in TourSelect's order: its operation, the mode screen's selection and mark,
# the sight's name on screen, the reward (Cash pays it), the avenue's bearing, the colour of
# the sight's signs and its key on the mode screen.
TOURS = [
    ('LotusTower', 'Colombo_LotusTower', 'OneSelect', 'OneRed', 'Lotus Tower', 100, 0.0,
     [0.85, 0.3, 0.65], '1'),
    ('Planetarium', 'Colombo_Planetarium', 'TwoSelect', 'TwoRed', 'Planetarium', 300, 120.0,
     [0.25, 0.55, 0.95], '2'),
    ('Stadium', 'Colombo_Stadium', 'ThreeSelect', 'ThreeRed', 'Stadium', 200, 240.0,
     [0.2, 0.75, 0.3], '3'),
]
TRIGGER_FIELDS = ['TriggerOne', 'TriggerTwo', 'TriggerThree']  # ColomboNavigation's, by tour

AVENUE = 300.0        # from the square to the sight's forecourt
STAND_HEADING = 180.0  # the bus stand's street, in the gap between two avenues
FIRST_AT = 90.0       # the first staged trigger, along the avenue
SECOND_AT = 220.0     # the second, where the guide stands
BAY_BACK = 18.0       # the arrival bay, this far before the avenue's end
SIGHT_BACK = 40.0     # the sight's centre, this far past the avenue's end
COMPLETE = "/TourCanvas/CompletePanel"


# ---- the city ----

class City(mr.Region):
    """A region of make_regions.py with avenues to the sights in place of roads to towns."""

    def __init__(self):
        self.cls, self.town, self.pieces = "ColomboNavigation", "Colombo", []
        self.number, self.label, self.index, self.file = 15, "Colombo", 3, "city"
        self.rnd = random.Random(1500)
        self.roads = {}
        for name, *_, heading, _, _ in TOURS:
            bend = self.rnd.uniform(10, 22) * self.rnd.choice([-1, 1])
            self.roads[name] = mr.Road(name, heading, AVENUE, bend, 1)
        self.stand = mr.Road('Stand', STAND_HEADING, mr.STAND_STREET)
        self.objects = []
        self.keepout = []

    def stand_heading(self):
        return STAND_HEADING

    def build(self):
        self.sky()
        self.ground()
        self.roads_and_edges()
        self.weather_zones()
        self.markers()
        self.vehicles()
        self.tours()
        self.dress_town()
        self.country()
        self.driving()
        self.completion()
        if pause_ui:
            for node in self.objects:
                if node["name"] == "DriveCanvas":
                    pause_ui.hold_controls(node)
            self.objects += pause_ui.driving_objects(title="Colombo city tour")
        if services_ui and hasattr(services_ui, "driving_objects"):
            self.objects += services_ui.driving_objects()
        return {"scene": "Colombo city tour",
                "materials": self.materials(),
                "environment": {"sky": "Sky", "sun": "Sun", "fog": True, "fogDensity": 0.0008,
                                "fogColor": mr.FOG_COLOUR, "ambient": [0.32, 0.34, 0.38]},
                "objects": self.objects}

    # ---- roads, sights and start ----

    def roads_and_edges(self):
        roads = [self.road_objects(r, 0) for r in self.all_roads()]
        roads += self.square()
        self.objects.append(mr.obj("Roads", children=roads))

        sights, signs = [], []
        for name, *_, colour, _ in TOURS:
            r = self.roads[name]
            c = r.point(r.length + SIGHT_BACK)
            forecourt = r.point(r.length)
            sights.append(mr.obj(name, (c[0], 0, c[1]), r.yaw(r.length) + 180,
                                 children=[mr.obj("Forecourt", (0, -0.01, SIGHT_BACK),
                                                  components=[mr.renderer(mr.mesh(
                                                      "cylinder", radius=20.0, height=0.06,
                                                      segments=32), "Paving", False)])] +
                                 getattr(self, "sight_" + name)()))
            self.keepout += [(c[0], c[1], 45), (forecourt[0], forecourt[1], 22)]
            # A sign in the sight's colour where its avenue leaves the square, and another
            # half-way, facing the driver on the way out.
            for k, s in enumerate((mr.PLAZA + 8, AVENUE / 2)):
                q = r.side(s, -mr.ROAD_WIDTH / 2 - 2)
                signs.append(mr.obj(f"To{name}{k + 1}", (q[0], 0, q[1]), r.yaw(s) + 180, children=[
                    mr.box("Post", (0, 1.5, 0), (0.2, 3, 0.2), "Metal"),
                    mr.box("Board", (0, 3.2, 0), (2.6, 1.2, 0.1), f"Sign{name}")]))
        self.objects.append(mr.obj("Sights", children=sights))
        self.objects.append(mr.obj("Signs", children=signs))

    def sight_LotusTower(self):
        """A slim tower with the lotus bud near its top, seen from anywhere in the city."""
        return [
            mr.shape("Base", (0, 3, 0), mr.cylinder(9, 6, 24), "TowerBase"),
            mr.shape("Shaft", (0, 60, 0), mr.cylinder(2.6, 110, 16), "TowerShaft"),
            mr.shape("Bud", (0, 112, 0), mr.ball(9, 20), "Lotus", scale=(1, 1.5, 1)),
            mr.shape("Spire", (0, 140, 0), mr.cylinder(0.7, 26, 8), "Gold"),
            mr.obj("Solid", (0, 3, 0), components=[
                {"type": "Collider", "shape": "box", "size": [18, 6, 18]}])]

    def sight_Planetarium(self):
        """A white dome on a round hall."""
        return [
            mr.shape("Hall", (0, 4, 0), mr.cylinder(22, 8, 40), "Planetarium"),
            mr.shape("Dome", (0, 8, 0), mr.ball(20, 28), "Dome", scale=(1, 0.75, 1)),
            mr.shape("Ring", (0, 8.2, 0), mr.cylinder(22.5, 0.6, 40), "Trim"),
            mr.obj("Solid", (0, 6, 0), components=[
                {"type": "Collider", "shape": "box", "size": [40, 12, 40]}])]

    def sight_Stadium(self):
        """A ring of stands round a green pitch, with four floodlight masts."""
        parts = [mr.shape("Pitch", (0, 0.05, 0), mr.cylinder(26, 0.1, 40), "Pitch")]
        for i in range(16):
            a = math.radians(i * 360 / 16)
            x, z = math.sin(a) * 30, math.cos(a) * 30
            parts.append(mr.box(f"Stand{i}", (x, 5, z), (12.5, 10, 6), "Stands", yaw=i * 360 / 16,
                                collide=True))
        for i in range(4):
            a = math.radians(45 + 90 * i)
            x, z = math.sin(a) * 38, math.cos(a) * 38
            parts.append(mr.box(f"Mast{i}", (x, 14, z), (0.6, 28, 0.6), "Metal"))
            parts.append(mr.glow(mr.box(f"Floodlight{i}", (x, 28.5, z), (3, 1.6, 0.6),
                                        "LampGlass", yaw=math.degrees(a))))
        return parts

    def markers(self):
        """Every start at the bus stand: the tour begins there whatever the start code says."""
        st = self.stand
        town = st.side(mr.STAND_AT, -mr.LANE)
        spots = {m: (town, st.yaw(mr.STAND_AT, inwards=True)) for m in mr.MARKERS}
        self.entry = spots
        self.objects.append(mr.obj("Starts", children=[
            mr.obj(m, (spots[m][0][0], mr.MARKER_HEIGHT, spots[m][0][1]), spots[m][1])
            for m in mr.MARKERS]))
        p = st.side(mr.STAND_AT, -(mr.ROAD_WIDTH / 2 + 2.4))
        self.keepout.append((p[0], p[1], 12))
        self.objects.append(mr.obj("BusStand", (p[0], 0, p[1]), st.yaw(mr.STAND_AT, inwards=True),
                                   children=[
            mr.box("Platform", (0, 0.1, 0), (3.8, 0.2, 14), "Paving"),
            mr.box("Roof", (0, 2.9, 0), (3.2, 0.15, 8.5), "ShelterRoof"),
            mr.box("Back", (-1.4, 1.5, 0), (0.12, 2.6, 8.0), "ShelterGlass"),
            mr.box("PostFront", (1.3, 1.45, 3.9), (0.14, 2.9, 0.14), "Metal"),
            mr.box("PostBack", (1.3, 1.45, -3.9), (0.14, 2.9, 0.14), "Metal"),
            mr.box("SignBoard", (1.5, 3.3, 5.5), (0.1, 0.9, 1.4), "SignYellow")]))

    # ---- the tours ----

    def stage(self, name, road, s, colour_mat, behaviour):
        """A staged trigger across the avenue: an arch of light over the lanes and its volume."""
        p = road.point(s)
        span = mr.ROAD_WIDTH + 3
        return mr.obj(name, (p[0], 0, p[1]), road.yaw(s), active=name == "First", components=[
            mr.trigger((mr.ROAD_WIDTH + 4, 6, 4), (0, 3, 0)), behaviour], children=[
            mr.box("PostLeft", (-span / 2, 2.5, 0), (0.4, 5, 0.4), colour_mat, shadows=False),
            mr.box("PostRight", (span / 2, 2.5, 0), (0.4, 5, 0.4), colour_mat, shadows=False),
            mr.box("Beam", (0, 5.2, 0), (span + 0.4, 0.5, 0.4), colour_mat, shadows=False),
            mr.box("Veil", (0, 2.5, 0), (span, 5, 0.05), "StageVeil", shadows=False)])

    def guide(self, name, pos, yaw, waving, active):
        """The guide beside the road: standing, or with both arms up, waving the bus in."""
        arm = 160 if waving else 8
        return mr.obj(name, (pos[0], 0, pos[1]), yaw, active=active, children=[
            mr.box("Legs", (0, 0.42, 0), (0.34, 0.84, 0.22), "Trousers"),
            mr.shape("Body", (0, 1.12, 0), mr.mesh("cylinder", radius=0.22, height=0.62,
                                                 segments=10), "GuideShirt"),
            mr.shape("Head", (0, 1.58, 0), mr.mesh("sphere", radius=0.14, segments=10), "Skin"),
            mr.shape("Cap", (0, 1.7, 0), mr.mesh("cylinder", radius=0.16, height=0.08,
                                                segments=10), "GuideShirt"),
            mr.obj("ArmLeft", (-0.3, 1.38, 0), euler=(0, 0, -arm), children=[
                mr.box("Arm", (0, -0.3, 0), (0.1, 0.6, 0.1), "GuideShirt")]),
            mr.obj("ArmRight", (0.3, 1.38, 0), euler=(0, 0, arm), children=[
                mr.box("Arm", (0, -0.3, 0), (0.1, 0.6, 0.1), "GuideShirt")])])

    def tours(self):
        groups, bays = [], []
        for name, *_ in TOURS:
            r = self.roads[name]
            # The route piece of a trip from the stand out along the avenue, without the
            # boarding that a region's trip starts with.
            piece = self.piece(name, mr.HERE, name)
            children = [c for c in piece["children"] if c["name"] != "Boarding"]
            path = f"/Tours/{name}"
            children.append(self.stage("First", r, FIRST_AT, "StageOne", {
                "type": "TriggerOne", "fields": {
                    "TriggerOnes": f"{path}/First", "TriggerTwo": f"{path}/Second", "CN": 0}}))
            children.append(self.stage("Second", r, SECOND_AT, "StageTwo", {
                "type": "TriggerTwo", "fields": {
                    "TriggerSecond": f"{path}/Second", "NormalMan": f"{path}/NormalMan",
                    "AnimMan": f"{path}/AnimMan"}}))
            # On the kerb of the lane the bus comes along, facing the road.
            g = r.side(SECOND_AT + 6, mr.ROAD_WIDTH / 2 + 1.5)
            facing = mr.yaw_of(g, r.point(SECOND_AT + 6))
            children.append(self.guide("NormalMan", g, facing, False, True))
            children.append(self.guide("AnimMan", g, facing, True, False))
            self.keepout.append((g[0], g[1], 3))
            groups.append(mr.obj(name, active=False, children=children))

            # The arrival bay before the sight, with a beacon above it to steer by.
            s = r.length - BAY_BACK
            c = r.point(s)
            bays.append(mr.obj(name, (c[0], 0, c[1]), r.yaw(s), active=False, components=[
                mr.trigger((mr.ROAD_WIDTH + 1, 4, 14), (0, 2, 0)), {"type": "Trigger"}],
                children=[
                mr.box("Bay", (0, 1.5, 0), (mr.ROAD_WIDTH, 3, 14), "EndGlow", shadows=False),
                mr.box("BayLine", (0, mr.LANE_Y, 0), (mr.ROAD_WIDTH, 0.02, 14), "EndMark",
                       shadows=False),
                mr.box("Beacon", (0, 24, 0), (1.2, 40, 1.2), "Beacon", shadows=False)]))
        self.objects.append(mr.obj("Tours", children=groups))
        self.objects.append(mr.obj("Destinations", children=bays))

        guide = {"tour": 0}
        for (name, select, *_), trigger in zip(TOURS, TRIGGER_FIELDS):
            guide[select] = f"/Destinations/{name}"
            guide[trigger] = f"/Tours/{name}"
        placer = {"VehicleMod": 0, "VehicleType": 0}
        for field, _, vehicle in mr.VEHICLES:
            placer[field] = "/" + vehicle
        for m in mr.MARKERS:
            placer[m] = "/Starts/" + m
        self.objects.insert(0, mr.obj("City", components=[
            {"type": "ColomboNavigation", "fields": guide},
            {"type": "CarAdd", "fields": placer}]))

    def completion(self):
        """The tour's completion panel, above the driving controls that the arrival takes away:
        the rewards of the three tours, the cash balance and the button that collects."""
        rewards = "   ".join(f"{title} {reward}" for _, _, _, _, title, reward, *_ in TOURS)
        done = {"name": "CompletePanel", "active": False,
                "rect": ui.rect((0.5, 0.5), (0, 0), (620, 360)),
                "components": [{"type": "Image", "color": ui.PANEL, "rounded": True}],
                "children": [
                    ui.text("Title", "Tour complete", (0, 120), (580, 60), font=44,
                            color=ui.ACCENT),
                    ui.text("Rewards", rewards, (0, 60), (600, 36), font=22),
                    ui.text("CashLabel", "Cash before the reward", (0, 16), (580, 32), font=22),
                    ui.text("Cash", "0", (0, -30), (580, 60), font=52),
                    ui.button("Collect", "Collect the reward", "Cash.MissionComplete",
                              (0, -120), (340, 64), keys=["Return"], pad=["a"], color=ui.ACCENT,
                              tip="Collect the tour's reward and go back to the tours")]}
        self.objects.append({"name": "TourCanvas", "components": [
            {"type": "Canvas", "referenceSize": [1280, 720], "sortingOrder": 5},
            # The fare panel of the regions' trips stays unused here; the cash is the tours'.
            {"type": "CompletePanel", "fields": {"RN": 0}},
            {"type": "Cash", "fields": {"tour": 0}},
            {"type": "OpenScore", "fields": {"Score": 0, "ScreText": COMPLETE + "/Cash"}}],
            "children": [done]})
        self.objects.append(mr.obj("Stops", components=[
            {"type": "TriggerAction", "fields": {
                "ControlCanvas": "/DriveCanvas", "Trigger": "/Destinations", "Panel": COMPLETE}}]))

    def materials(self):
        m = super().materials()
        for name, *_, colour, _ in TOURS:
            m[f"Sign{name}"] = {"color": colour}
        m.update({
            "TowerBase": {"color": [0.55, 0.56, 0.6]},
            "TowerShaft": {"color": [0.62, 0.78, 0.66]},
            "Lotus": {"color": [0.86, 0.36, 0.62]},
            "Planetarium": {"color": [0.88, 0.88, 0.86]},
            "Dome": {"color": [0.96, 0.96, 0.97]},
            "Pitch": {"color": [0.25, 0.6, 0.25]},
            "Stands": {"color": [0.7, 0.7, 0.74]},
            "GuideShirt": {"color": [0.98, 0.62, 0.1]},
            "StageOne": {"color": [1.0, 0.85, 0.1], "unlit": True},
            "StageTwo": {"color": [1.0, 0.5, 0.1], "unlit": True},
            "StageVeil": {"color": [1.0, 0.8, 0.2, 0.18], "unlit": True, "transparent": True},
            "Beacon": {"color": [0.2, 0.65, 1.0, 0.45], "unlit": True, "transparent": True},
        })
        return m


# ---- the mode screen ----

def mode_screen():
    def tab(name, words, op, x, mark, key):
        return ui.button(name, words, f"SelectionCode.{op}", (x, 190), (260, 56), mark=mark,
                         keys=[key])

    tour_buttons = []
    for i, (name, select, pick, mark, title, reward, _, colour, key) in enumerate(TOURS):
        x = (i - 1) * 280
        # One click names the tour for the scene (TourSelect) and marks it here; the tour is
        # driven by bus from the town start.
        b = ui.button(name, "", [f"SelectionCode.{pick}", f"TourSelect.{select}",
                                 "CarSelect.BusSelect", "CarSelect.Town"], (x, 10), (250, 150),
                      mark=mark, keys=[key], tip=f"Drive the tourists to the {title}")
        b["children"] += [
            {"name": "Swatch", "rect": ui.rect(pos=(0, 52), size=(200, 10)),
             "components": [{"type": "Image", "color": colour + [1], "rounded": True}]},
            ui.text("Title", title, (0, 14), (240, 40), font=28),
            ui.text("Reward", f"Reward {reward}", (0, -36), (240, 30), font=22, color=ui.ACCENT)]
        tour_buttons.append(b)
    # Play belongs to the tours' page, so that the other tabs do not offer it.
    play = ui.button("PlayButton", "Play", "SelectionCode.Play", (0, -145), (320, 76),
                     keys=["Return"], pad=["a"], color=ui.ACCENT, active=False,
                     tip="Drive the chosen tour")
    tour_panel = {"name": "TourPanel", "rect": ui.rect((0.5, 0.5), (0, -20), (900, 300)),
                  "children": [ui.text("Hint", "Choose a sight and drive the tourists there",
                                       (0, 120), (860, 36), font=24)] + tour_buttons + [play]}
    route_children = [ui.text("Text", "Trips between the island's fourteen towns", (0, 60),
                              (860, 40), font=26)]
    if pause_ui and hasattr(pause_ui, "edition_button"):
        route_children.append(pause_ui.edition_button(
            "intercity", pos=(0, -30), anchor=(0.5, 0.5), pivot=(0.5, 0.5), size=(340, 64),
            keys=["N"], words="Intercity trips", tip="Open the intercity menu"))
    route_panel = {"name": "RoutePanel", "active": False,
                   "rect": ui.rect((0.5, 0.5), (0, -20), (900, 300)), "children": route_children}
    race_panel = {"name": "RacePanel", "active": False,
                  "rect": ui.rect((0.5, 0.5), (0, -20), (900, 300)),
                  "children": [ui.text("Text", "Races through the city are coming soon", (0, 30),
                                       (860, 40), font=26)]}
    balance = {"name": "Balance", "rect": ui.rect((1, 0), (-24, 24), (260, 56), pivot=(1, 0)),
               "components": [{"type": "Image", "color": [0.05, 0.07, 0.11, 0.85], "rounded": True}],
               "children": [ui.text("CashLabel", "Cash", (-70, 0), (100, 30), font=22,
                                    color=ui.ACCENT),
                            ui.text("Cash", "0", (50, 0), (140, 30), font=26)]}
    loading = {"name": "Loading", "rect": ui.rect(stretch=True, size=(0, 0)),
               "components": [{"type": "Image", "color": [0.03, 0.05, 0.08, 1]}],
               "children": [ui.text("Text", "Colombo city tours", (0, 20), (900, 90), font=64,
                                    color=ui.ACCENT),
                            ui.text("Wait", "Loading...", (0, -60), (600, 40), font=28)]}
    canvas_children = [
        {"name": "Backdrop", "rect": ui.rect(stretch=True, size=(0, 0)),
         "components": [{"type": "Image", "color": [0.07, 0.1, 0.16, 1]}]},
        ui.text("Title", "CITY TOURS", (0, 270), (900, 90), font=72, color=ui.ACCENT),
        tab("TourTab", "Tours", "TourBtn", -290, "TourRed", "T"),
        tab("RouteTab", "Routes", "RouteBtn", 0, "RouteRed", "R"),
        tab("RaceTab", "Race", "RaceBtn", 290, "RaceRed", "C"),
        tour_panel, route_panel, race_panel,
        balance, loading]
    objects = [
        {"name": "MenuCamera", "components": [
            {"type": "Camera", "depth": 10, "background": [0.05, 0.08, 0.12, 1]}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "referenceSize": [1280, 720]}],
         "children": canvas_children},
        # The balances first, as in every edition's menu, then the mode screen.
        {"name": "Earnings", "components": [
            {"type": "CompletePanel", "fields": {"RN": 0}},
            {"type": "Cash", "fields": {"tour": 0}},
            {"type": "OpenScore", "fields": {"Score": 0, "ScreText": "Canvas/Balance/Cash"}}]},
        {"name": "Modes", "components": [
            {"type": "SelectionCode", "fields": {
                "PlayButton": "Canvas/TourPanel/PlayButton", "Loading": "Canvas/Loading",
                "TourRed": "Canvas/TourTab/TourRed", "TourPanel": "Canvas/TourPanel",
                "RouteRed": "Canvas/RouteTab/RouteRed", "RoutePanel": "Canvas/RoutePanel",
                "RaceRed": "Canvas/RaceTab/RaceRed", "RacePanel": "Canvas/RacePanel",
                "OneRed": "Canvas/TourPanel/LotusTower/OneRed",
                "TwoRed": "Canvas/TourPanel/Planetarium/TwoRed",
                "ThreeRed": "Canvas/TourPanel/Stadium/ThreeRed"}},
            # Starts with no tour: the tour buttons name one after the screen has started.
            {"type": "TourSelect"},
            # Only the vehicle and start codes, which the tour buttons set; no carousel here.
            {"type": "CarSelect", "fields": {}}]},
    ]
    if pause_ui and hasattr(pause_ui, "edition_switch"):
        objects.append(pause_ui.edition_switch())
    if services_ui and hasattr(services_ui, "menu_objects"):
        objects += services_ui.menu_objects()
    return {"scene": "City tours: the mode screen", "objects": objects}


def write_editions():
    editions.list_scenes("tours", {0: MODE_FILE, 3: CITY_FILE})


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, 'mode.json'), 'w') as f:
        json.dump(mode_screen(), f, indent=1)
        f.write("\n")
    with open(os.path.join(OUT, 'city.json'), 'w') as f:
        json.dump(City().build(), f, separators=(',', ':'))
        f.write("\n")
    write_editions()


if __name__ == '__main__':
    main()
