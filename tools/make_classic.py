#!/usr/bin/env python3
"""Writes the classic edition's eleven-town trips: the chooser (scene 1,
assets/scenes/classic/selector.json) with its own map of the eleven towns and their ten roads,
and the eleven region scenes (scenes 3 to 13, assets/scenes/classic/regions/), listed in the
classic scene list of assets/editions.json.

The regions are the intercity regions of make_regions.py with the roads to Kurunegala,
Puttalama and Nuwara Eliya left out, the eleven-town region behaviours and route pieces, the
garage buses in a bus pack that BusAdd puts at one of its five starts, and the transfers that
name the bus's start through GarageScript. Run after make_regions.py's inputs (the driven
prefabs) and make_map.py (the road overlays of the map)."""
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.dirname(__file__))

import editions  # noqa: E402
import island  # noqa: E402
import make_map  # noqa: E402
import make_regions as mr  # noqa: E402
import ui_kit as ui  # noqa: E402

try:
    import pause_ui  # noqa: E402
except ImportError:
    pause_ui = None

ROOT = os.path.join(os.path.dirname(__file__), '..', 'assets')
OUT = os.path.join(ROOT, 'scenes', 'classic')
MAP_DIR = os.path.join(ROOT, 'textures', 'classic')
MAP_BASE = 'textures/classic/map_base.png'
HERE = mr.HERE

# Number (also the build index), name, file, region behaviour, whether its Trigger comes right
# after N, whether it hides its other piece, and the pieces in declaration order.
REGIONS = [
    (3, 'Jaffna', 'jaffna', 'JaffnaS', False, [
        ('JK', HERE, 'Kilinochchi'), ('KJ', 'Kilinochchi', HERE)]),
    (4, 'Kilinochchi', 'kilinochchi', 'KilinochchiS', False, [
        ('JV', 'Jaffna', 'Vavuniya'), ('VJ', 'Vavuniya', 'Jaffna'), ('KM', HERE, 'Mullativu'),
        ('MK', 'Mullativu', HERE), ('JK', 'Jaffna', HERE), ('KV', HERE, 'Vavuniya'),
        ('VK', 'Vavuniya', HERE), ('JM', 'Jaffna', 'Mullativu'), ('KJ', HERE, 'Jaffna'),
        ('MV', 'Mullativu', 'Vavuniya'), ('MJ', 'Mullativu', 'Jaffna'),
        ('VM', 'Vavuniya', 'Mullativu')]),
    (5, 'Mullativu', 'mullativu', 'Mulativus', False, [
        ('KM', 'Kilinochchi', HERE), ('MK', HERE, 'Kilinochchi')]),
    (6, 'Vavuniya', 'vavuniya', 'VavuniaS', True, [
        ('KA', 'Kilinochchi', 'Anuradhapura'), ('AK', 'Anuradhapura', 'Kilinochchi'),
        ('MT', 'Mannar', 'Trincomalee'), ('TM', 'Trincomalee', 'Mannar'),
        ('KT', 'Kilinochchi', 'Trincomalee'), ('TK', 'Trincomalee', 'Kilinochchi'),
        ('TA', 'Trincomalee', 'Anuradhapura'), ('AT', 'Anuradhapura', 'Trincomalee'),
        ('AM', 'Anuradhapura', 'Mannar'), ('MA', 'Mannar', 'Anuradhapura'),
        ('KM', 'Kilinochchi', 'Mannar'), ('MK', 'Mannar', 'Kilinochchi'),
        ('VK', HERE, 'Kilinochchi'), ('KV', 'Kilinochchi', HERE), ('VT', HERE, 'Trincomalee'),
        ('TV', 'Trincomalee', HERE), ('AV', 'Anuradhapura', HERE), ('VA', HERE, 'Anuradhapura'),
        ('MV', 'Mannar', HERE), ('VM', HERE, 'Mannar')]),
    (7, 'Mannar', 'mannar', 'Mannars', False, [
        ('MV', HERE, 'Vavuniya'), ('VM', 'Vavuniya', HERE)]),
    (8, 'Trincomalee', 'trincomalee', 'Trincos', False, [
        ('TV', HERE, 'Vavuniya'), ('VT', 'Vavuniya', HERE)]),
    (9, 'Anuradhapura', 'anuradhapura', 'Anuradapuras', True, [
        ('AM', HERE, 'Matale'), ('AP', HERE, 'Polonnaruwa'), ('AV', HERE, 'Vavuniya'),
        ('MA', 'Matale', HERE), ('MP', 'Matale', 'Polonnaruwa'), ('MV', 'Matale', 'Vavuniya'),
        ('PA', 'Polonnaruwa', HERE), ('PM', 'Polonnaruwa', 'Matale'), ('VA', 'Vavuniya', HERE),
        ('VM', 'Vavuniya', 'Matale'), ('VP', 'Vavuniya', 'Polonnaruwa'),
        ('PV', 'Polonnaruwa', 'Vavuniya')]),
    (10, 'Polonnaruwa', 'polonnaruwa', 'Polonnaruwas', True, [
        ('AM', 'Anuradhapura', 'Batticaloa'), ('AP', 'Anuradhapura', HERE),
        ('MA', 'Batticaloa', 'Anuradhapura'), ('MP', 'Batticaloa', HERE),
        ('PM', HERE, 'Batticaloa'), ('PA', HERE, 'Anuradhapura')]),
    (11, 'Batticaloa', 'batticaloa', 'BattiCalos', False, [
        ('BP', HERE, 'Polonnaruwa'), ('PB', 'Polonnaruwa', HERE)]),
    (12, 'Matale', 'matale', 'Matales', True, [
        ('AK', 'Anuradhapura', 'Kandy'), ('AM', 'Anuradhapura', HERE),
        ('KA', 'Kandy', 'Anuradhapura'), ('KM', 'Kandy', HERE), ('MA', HERE, 'Anuradhapura'),
        ('MK', HERE, 'Kandy')]),
    (13, 'Kandy', 'kandy', 'Kandys', False, [
        ('KM', HERE, 'Matale'), ('MK', 'Matale', HERE)]),
]
NUMBER = {r[1]: r[0] for r in REGIONS}

# The ten roads A to I and j, and the intercity map's overlay that draws each one.
SEGMENTS = [('A', 'Jaffna', 'Kilinochchi', 'a'), ('B', 'Kilinochchi', 'Vavuniya', 'c'),
            ('C', 'Kilinochchi', 'Mullativu', 'b'), ('D', 'Vavuniya', 'Mannar', 'd'),
            ('E', 'Vavuniya', 'Trincomalee', 'e'), ('F', 'Vavuniya', 'Anuradhapura', 'f'),
            ('G', 'Anuradhapura', 'Matale', 'i'), ('H', 'Anuradhapura', 'Polonnaruwa', 'g'),
            ('I', 'Polonnaruwa', 'Batticaloa', 'h'), ('j', 'Matale', 'Kandy', 'j')]


def neighbours(town):
    return [b if a == town else a for _, a, b, _ in SEGMENTS if town in (a, b)]


# The transfer at the end of each road out of a region, its fields beyond the loading canvas,
# and the garage bus's start it names in the next region (GarageScript.BusType: 2 open, 3 end,
# 4 and 5 the junctions). A region is entered at open moving away from Jaffna, at end moving
# towards it, and at a junction coming off a branch. The named transfers serve the roads that
# fit their fixed targets; BusTransfer, which takes its target from the scene, the rest.
# AnuMate leads where AMendTrigger does, so it is not needed.
TRANSFERS = {
    ('Kilinochchi', 'Vavuniya'): ('KiliVav', {}, 2),
    ('Vavuniya', 'Kilinochchi'): ('VavuniayaStrat', {}, 3),
    ('Mullativu', 'Kilinochchi'): ('MULKIL', {'Scenenumber': 4}, 4),
    ('Vavuniya', 'Mannar'): ('VavMannar', {}, 2),
    ('Vavuniya', 'Anuradhapura'): ('MataleEnd', {}, 2),
    ('Matale', 'Anuradhapura'): ('Mt', {}, 3),
    ('Polonnaruwa', 'Anuradhapura'): ('JactionStart', {'Scenenumber': 9}, 4),
    ('Anuradhapura', 'Matale'): ('AMendTrigger', {}, 2),
}
for (a, b), code in {('Jaffna', 'Kilinochchi'): 2, ('Kilinochchi', 'Jaffna'): 3,
                     ('Kilinochchi', 'Mullativu'): 2, ('Mannar', 'Vavuniya'): 4,
                     ('Vavuniya', 'Trincomalee'): 2, ('Trincomalee', 'Vavuniya'): 5,
                     ('Anuradhapura', 'Vavuniya'): 3, ('Anuradhapura', 'Polonnaruwa'): 2,
                     ('Polonnaruwa', 'Batticaloa'): 2, ('Batticaloa', 'Polonnaruwa'): 3,
                     ('Matale', 'Kandy'): 2, ('Kandy', 'Matale'): 3}.items():
    TRANSFERS[(a, b)] = ('BusTransfer', {'Scene': NUMBER[b], 'Placement': code}, code)
START_NAMES = ['Town', 'Open', 'End', 'Junction', 'JunctionTwo']
LOADING_CANVAS = '/LoadingCanvas'


def repath(node, old, new):
    """Every scene path that names `old` or something under it, moved under `new`."""
    if isinstance(node, dict):
        return {k: repath(v, old, new) for k, v in node.items()}
    if isinstance(node, list):
        return [repath(v, old, new) for v in node]
    if isinstance(node, str) and (node == old or node.startswith(old + '/')):
        return new + node[len(old):]
    return node


class ElevenRegion(mr.Region):
    def __init__(self, number, town, file, cls, trigger_first, pieces):
        super().__init__(cls, town, pieces)
        self.index, self.file, self.trigger_first = number, file, trigger_first
        # Only the roads of the eleven towns; the bus stand faces the region's main road again.
        self.roads = {n: r for n, r in self.roads.items() if n in neighbours(town)}
        self.stand = mr.Road('Stand', self.stand_heading(), mr.STAND_STREET)

    def roads_and_edges(self):
        super().roads_and_edges()
        edges = next(o for o in self.objects if o['name'] == 'Transfers')['children']
        for i, n in enumerate(self.roads):
            cls, fields, _ = TRANSFERS[(self.town, n)]
            edge = edges[2 * i]
            # Named by the behaviour, as in the intercity regions; the scene-led ones by the road.
            edge['name'] = cls if cls != 'BusTransfer' else cls + n
            edge['components'][1] = {'type': cls,
                                     'fields': dict(fields, LoadingCanvas=LOADING_CANVAS)}

    def markers(self):
        town = self.stand_point(-mr.LANE), self.stand.yaw(mr.STAND_AT, inwards=True)
        self.starts = {code: town for code in range(1, 6)}
        for n, r in self.roads.items():
            s = r.length - mr.ENTRY_BACK
            self.starts[TRANSFERS[(n, self.town)][2]] = (r.side(s, -mr.LANE),
                                                          r.yaw(s, inwards=True))
        self.entry = {'Town': town}

    def vehicles(self):
        (x, z), yaw = self.starts[1]

        def bus(wrapper, prefab, name):
            # Each bus in a group of its own with the marker's follower, so that the placer's
            # hiding of the other bus stops its follower too.
            return mr.obj(wrapper, children=[
                {"prefab": prefab, "name": name, "position": [0, 0, 0], "euler": [0, 0, 0]},
                mr.obj("Navi", components=[{"type": "Anavi", "fields": {
                    "Player": f"/BusPack/{wrapper}/{name}", "Navigator": "/Navigator"}}])])
        self.objects.append(mr.obj("BusPack", (x, mr.MARKER_HEIGHT, z), yaw, children=[
            bus("One", 'prefabs/driven/bus.json', 'Bus'),
            bus("Two", 'prefabs/driven/bus2.json', 'BusTwo')]))
        # The marker over the bus, for the high view of the region; small, so that it stays out
        # of the way of the view ahead from behind the bus.
        self.objects.append(mr.obj("Navigator", children=[
            mr.box("Pointer", (0, 8, 0), (0.6, 0.6, 0.6), "EndGlow", euler=(45, 0, 45),
                   shadows=False)]))
        # The other vehicles wait in the bus yard, for the driving canvas's five panels.
        st = self.stand
        for i, (field, prefab, name) in enumerate(mr.VEHICLES):
            if field in ('Bus', 'TBus'):
                continue
            p = st.side(mr.STAND_STREET - 2 - 4 * i, 11)
            self.objects.append({"prefab": prefab, "name": name, "active": False,
                                 "position": mr.vec(p[0], mr.MARKER_HEIGHT, p[1]),
                                 "euler": [0, mr.r2(st.yaw(mr.STAND_STREET) - 90), 0]})

    def route_pieces(self):
        self.objects.append(mr.obj("RoutePieces", children=[self.piece(*p) for p in self.pieces]))
        fields = {"N": 0}
        if self.trigger_first:
            fields["Trigger"] = "EndPoint"
        for f, _, _ in self.pieces:
            fields[f] = "RoutePieces/" + f
        fields.setdefault("Trigger", "EndPoint")
        placer = {"BusEka": 0, "OpenType": 0}
        for code, start in enumerate(START_NAMES, 1):
            (x, z), yaw = self.starts[code]
            for axis, v in zip("XYZ", (x, mr.MARKER_HEIGHT, z)):
                placer[f"{start}StartPosi{axis}"] = mr.r2(float(v))
            for axis, v in zip("XYZ", (0.0, float(yaw), 0.0)):
                placer[f"{start}StartRot{axis}"] = mr.r2(v)
        placer.update(Bus1="/BusPack/One", Bus2="/BusPack/Two", BusPack="/BusPack")
        self.objects.insert(0, mr.obj("Region", components=[
            {"type": self.cls, "fields": fields}, {"type": "BusAdd", "fields": placer},
            # The transfers name the bus's start in the next region through this one.
            {"type": "GarageScript", "fields": {}},
            {"type": "CarSelect", "fields": {}}]))
        # The driving canvas's panel goes with the bus: a second placer shows bus one's panel
        # or bus two's by the same choice. No vehicle carousel runs before these trips, so
        # the control choice (ControlSet) leaves the panels as they are.
        self.objects.insert(1, mr.obj("BusControls", components=[
            {"type": "BusAdd", "fields": {"Bus1": "/DriveCanvas/BusController",
                                          "Bus2": "/DriveCanvas/TBusController",
                                          "BusPack": "/BusControls"}}]))

    def stops(self):
        super().stops()
        self.objects.append({"name": "LoadingCanvas", "components": [
            {"type": "Canvas", "enabled": False, "referenceSize": [1280, 720],
             "sortingOrder": 20}],
            "children": [{"name": "Picture", "rect": ui.rect(stretch=True, size=(0, 0)),
                          "components": [{"type": "Image", "color": [0.03, 0.05, 0.08, 1]}],
                          "children": [ui.text("Text", "Loading the next region...", (0, 0),
                                               (800, 80), font=48, color=ui.ACCENT)]}]})

    def front_end(self):
        drive = next(o for o in self.objects if o["name"] == "DriveCanvas")
        if pause_ui:
            pause_ui.hold_controls(drive)
            # The classic edition applies the settings menu's quality in every driving scene.
            self.objects += pause_ui.driving_objects(title=self.label, graphic_scene=True)
        if mr.services_ui:
            self.objects += mr.services_ui.driving_objects()

    def build(self):
        scene = super().build()
        scene["objects"] = repath(repath(scene["objects"], "/Bus", "/BusPack/One/Bus"),
                                  "/BusTwo", "/BusPack/Two/BusTwo")
        return scene


# ---- the chooser ----

MAP_POS = (-200, 0)
COLUMN_X = 330
SOFT = [0.78, 0.84, 0.92, 1]
# The operations and buttons of each town, as the chooser spells them.
OPS = {'Jaffna': ('SJaffna', 'EJaffna', 'Jaf'), 'Kilinochchi': ('SKilinochchi', 'EKilinochchi',
                                                                'Kilinochchi'),
       'Mullativu': ('SMullativu', 'EMullativ', 'Mullativu'),
       'Vavuniya': ('SVavniya', 'EVavuniya', 'Vavuniya'), 'Mannar': ('SMannar', 'EMannar', 'Mannar'),
       'Trincomalee': ('STrincomalee', 'ETrincomalee', 'Trincomalee'),
       'Anuradhapura': ('SAnuradapura', 'EAnuradhapura', 'Anuradhapura'),
       'Polonnaruwa': ('SPolonnaruwa', 'EPolonnaruwa', 'Polonnaruwa'),
       'Batticaloa': ('SBatticaloa', 'EBatticaloa', 'Batticaloa'),
       'Matale': ('SMatale', 'EMathale', 'Matale'), 'Kandy': ('SKandy', 'EKandy', 'Kandy')}
# Keys for the towns, in town order, so the chooser works without a mouse.
TOWN_KEYS = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'K']
TOWNS = [t for t in island.TOWNS if t[1] in NUMBER]
PLACES = {"right": ((0, 0.5), (18, 0), "left"), "left": ((1, 0.5), (-18, 0), "right"),
          "above": ((0.5, 0), (0, 12), "center"), "below": ((0.5, 1), (0, -12), "center")}


def to_canvas(lat, lon):
    x, y = island.to_map(lat, lon)
    return round(x, 1), round(-y, 1)


def panel(name, children, color=(0.05, 0.08, 0.13, 1), active=True):
    node = {"name": name, "rect": ui.rect(stretch=True, size=(0, 0)),
            "components": [{"type": "Image", "color": list(color)}], "children": children}
    if not active:
        node["active"] = False
    return node


def town_name(name, side, key):
    pivot, pos, align = PLACES[side]
    return {"name": "Name", "rect": {"anchor": [0.5, 0.5], "pivot": list(pivot), "pos": list(pos),
                                     "size": [170, 26]},
            "components": [{"type": "Text", "text": f"{name} ({key})", "fontSize": 19,
                            "align": align}]}


def town_button(town, kind):
    """A dot at the town: kind 1 the origin buttons (Jaf1 ...), 2 the destination ones."""
    _, name, lat, lon, side = town
    start, end, button = OPS[name]
    key = TOWN_KEYS[NUMBER[name] - 3]
    tip = f"Start the trip in {name}" if kind == 1 else f"Drive to {name}"
    return {"name": f"{button}{kind}",
            "rect": {"anchor": [0, 1], "pos": list(to_canvas(lat, lon)), "size": [26, 26]},
            "components": [
                {"type": "Image", "texture": "textures/map/town.png",
                 "color": ui.ACCENT if kind == 1 else [0.62, 0.86, 1, 1]},
                {"type": "Button", "onClick": [f"SelectorMenu.{start if kind == 1 else end}"],
                 "keys": [key], "tooltip": tip}],
            "children": [town_name(name, side, key)] if kind == 1 else []}


def island_map(kind, overlays):
    towns = [town_button(t, kind) for t in TOWNS]
    if kind == 2:
        # The names stay where the origin's own button is hidden.
        names = [{"name": t[1], "children": [town_name(t[1], t[4], TOWN_KEYS[NUMBER[t[1]] - 3])],
                  "rect": {"anchor": [0, 1], "pos": list(to_canvas(t[2], t[3])), "size": [26, 26]}}
                 for t in TOWNS]
        overlays = overlays + [{"name": "Names", "rect": ui.rect(stretch=True, size=(0, 0)),
                                "children": names}]
    frame = {"name": "Frame", "rect": ui.rect((0.5, 0.5), MAP_POS,
                                             (island.MAP_W + 12, island.MAP_H + 12)),
             "components": [{"type": "Image", "color": ui.PANEL, "rounded": True}]}
    return [frame, {"name": "Map", "rect": ui.rect((0.5, 0.5), MAP_POS,
                                                   (island.MAP_W, island.MAP_H)),
                    "components": [{"type": "Image", "texture": MAP_BASE}],
                    "children": overlays + towns}]


def segment(name, overlay):
    return {"name": name, "active": False, "rect": ui.rect(stretch=True, size=(0, 0)),
            "components": [{"type": "Image", "texture": f"textures/map/segment_{overlay}.png"}]}


def column(name, words, y, size=(480, 40), font=24, color=ui.WHITE):
    return ui.text(name, words, pos=(COLUMN_X, y), size=size, font=font, color=color)


def selector():
    intro = panel("Intro", [
        ui.text("Title", "CLASSIC TRIPS", pos=(-150, 170), size=(900, 110), font=88,
                color=ui.ACCENT),
        ui.text("Subtitle", "Eleven towns of the north and the hill country, one garage bus",
                pos=(-150, 90), size=(900, 40), font=28, color=SOFT),
        ui.button("Start", "Choose a trip", "SelectorMenu.FirstPlay", (-150, -60), (340, 84),
                  keys=["Return", "space"], pad=["a"], color=ui.ACCENT,
                  tip="Open the map of the eleven towns")])
    # The second picture of the opening screen: the map, faint, beside the title.
    intro_map = {"name": "IntroMap", "rect": ui.rect((1, 0.5), (-150, 0), (217, 350)),
                 "components": [{"type": "Image", "texture": MAP_BASE, "color": [1, 1, 1, 0.5]}]}
    origin = panel("OriginMap", island_map(1, []) + [
        column("Heading", "Plan your trip", 270, size=(480, 60), font=44, color=ui.ACCENT),
        column("Step", "1   Where does the trip start?", 206, font=28),
        column("Hint", "Pick a town on the map, or press its key. Passengers board at its bus "
               "stand.", 130, size=(420, 90), font=22, color=SOFT)], active=False)
    destination = panel("DestinationMap", island_map(2, [
        segment(name, overlay) for name, _, _, overlay in SEGMENTS]) + [
        column("Heading", "Plan your trip", 270, size=(480, 60), font=44, color=ui.ACCENT),
        column("Step", "2   Where to?", 206, font=28),
        column("Hint", "The route lights up on the map.", 150, size=(420, 60), font=20,
               color=SOFT),
        ui.button("Reset", "Start again", "SelectorMenu.ResetBtn", (COLUMN_X, -226),
                  (240, 56), keys=["Escape", "Backspace"], pad=["x"],
                  tip="Choose the start of the trip again")], active=False)
    play = ui.button("Play", "Drive", "SelectorMenu.PlaayBtn", (COLUMN_X, -130), (340, 84),
                     keys=["Return"], pad=["a"], color=ui.ACCENT, active=False,
                     tip="Start the trip")
    main = {"name": "Canvas", "components": [{"type": "Canvas", "referenceSize": [1280, 720]}],
            "children": [origin, destination, play, intro, intro_map]}
    loading = {"name": "LoadingCanvas", "components": [
        {"type": "Canvas", "enabled": False, "referenceSize": [1280, 720], "sortingOrder": 5}],
        "children": [panel("Picture", [
            ui.text("Loading", "Loading your trip...", pos=(0, 40), size=(700, 80), font=52,
                    color=ui.ACCENT),
            ui.text("Hint", "Passengers are waiting at the bus stand", pos=(0, -40),
                    size=(700, 40), font=26)])]}
    fields = {"Image1": "/Canvas/OriginMap", "Image2": "/Canvas/DestinationMap",
              "Image3": "/Canvas/Intro", "Image4": "/Canvas/IntroMap",
              "MainCanvas": "/Canvas", "Loading": "/LoadingCanvas"}
    for kind, page in ((1, "OriginMap"), (2, "DestinationMap")):
        for name in NUMBER:
            button = OPS[name][2]
            fields[f"{button}{kind}"] = f"/Canvas/{page}/Map/{button}{kind}"
    for name, _, _, _ in SEGMENTS:
        fields[name] = f"/Canvas/DestinationMap/Map/{name}"
    fields["Play"] = "/Canvas/Play"
    camera = {"name": "Camera", "position": [0, 2, -10], "components": [
        {"type": "Camera", "fov": 50, "near": 0.3, "far": 100}]}
    return {"scene": "Eleven-town trips", "materials": {},
            "environment": {"ambient": [0.4, 0.4, 0.45]},
            "objects": [camera, main, loading,
                        {"name": "Selector", "components": [
                            {"type": "SelectorMenu", "fields": fields},
                            # Play names the town start through it.
                            {"type": "GarageScript", "fields": {}}]}]}


def write_map():
    """The eleven towns and their ten roads, drawn as the intercity chooser draws its map."""
    keep = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}
    roads, towns = island.ROADS, island.TOWNS
    island.ROADS = {k: v for k, v in roads.items() if k in keep}
    island.TOWNS = TOWNS
    try:
        pixels = make_map.base_map()
    finally:
        island.ROADS, island.TOWNS = roads, towns
    os.makedirs(MAP_DIR, exist_ok=True)
    make_map.write_png(os.path.join(MAP_DIR, 'map_base.png'), make_map.W, make_map.H, pixels)


def write_editions(entries):
    editions.list_scenes("classic", dict(entries))


def main():
    os.makedirs(os.path.join(OUT, 'regions'), exist_ok=True)
    if '--no-map' not in sys.argv:
        write_map()
    with open(os.path.join(OUT, 'selector.json'), 'w') as f:
        json.dump(selector(), f, indent=1)
        f.write("\n")
    entries = [(1, "scenes/classic/selector.json")]
    for number, town, file, cls, trigger_first, pieces in REGIONS:
        scene = ElevenRegion(number, town, file, cls, trigger_first, pieces).build()
        with open(os.path.join(OUT, 'regions', file + '.json'), 'w') as f:
            json.dump(scene, f, separators=(',', ':'))
            f.write("\n")
        entries.append((number, f"scenes/classic/regions/{file}.json"))
    write_editions(entries)


if __name__ == '__main__':
    main()
