#!/usr/bin/env python3
"""Writes the fourteen region scenes of the intercity edition to assets/scenes/regions/ and lists
them as build indices 2 to 15 in assets/editions.json.

Each region is the country around its town, the town at the centre. A road leaves the town
towards each neighbouring town in its compass direction and ends at the region's edge in the
transfer volume that leads on to that neighbour. The vehicle comes in a little inside the edge
(the start marker that the neighbour's transfer names) or starts at the bus stand. Every way a
route can take through the region has its route piece, hidden until the region behaviour shows
it: a lit lane with arrows along the right roads, a green gate where the route leaves and red
barriers across the wrong roads. The town is dressed from a random generator seeded by its
number, so no two look alike. After the town come the driving canvas with the five vehicles'
panels, the walker and the control choice; the vehicles are the driven prefabs, so
make_driven.py runs first."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))

import editions  # noqa: E402
import driven_bus  # noqa: E402
import pause_ui  # noqa: E402
import ui_kit as ui  # noqa: E402

try:
    import driven_pedal  # noqa: E402
except ImportError:
    driven_pedal = None
try:
    import services_ui  # noqa: E402
except ImportError:
    services_ui = None

ROOT = os.path.join(os.path.dirname(__file__), '..', 'assets')
OUT = os.path.join(ROOT, 'scenes', 'regions')

# Number, name in code, name on signs, latitude, longitude, build index, file.
TOWNS = [
    (1, 'Jaffna', 'Jaffna', 9.66, 80.01, 2, 'jaffna'),
    (2, 'Kilinochchi', 'Kilinochchi', 9.39, 80.40, 3, 'kilinochchi'),
    (3, 'Mullativu', 'Mullativu', 9.27, 80.81, 13, 'mullativu'),
    (4, 'Vavuniya', 'Vavuniya', 8.75, 80.50, 4, 'vavuniya'),
    (5, 'Mannar', 'Mannar', 8.98, 79.90, 14, 'mannar'),
    (6, 'Trincomalee', 'Trincomalee', 8.59, 81.21, 15, 'trincomalee'),
    (7, 'Anuradhapura', 'Anuradhapura', 8.31, 80.40, 5, 'anuradhapura'),
    (8, 'Polonnaruwa', 'Polonnaruwa', 7.94, 81.00, 9, 'polonnaruwa'),
    (9, 'Batticaloa', 'Batticaloa', 7.71, 81.69, 10, 'batticaloa'),
    (10, 'Matale', 'Matale', 7.47, 80.62, 6, 'matale'),
    (11, 'Kandy', 'Kandy', 7.29, 80.63, 7, 'kandy'),
    (12, 'Kurunegala', 'Kurunegala', 7.49, 80.36, 11, 'kurunegala'),
    (13, 'Puttalama', 'Puttalama', 8.04, 79.83, 12, 'puttalama'),
    (14, 'NuwaraEliya', 'Nuwara Eliya', 6.95, 80.78, 8, 'nuwara_eliya'),
]
TOWN = {t[1]: t for t in TOWNS}

# The thirteen road segments A to M.
SEGMENTS = [('Jaffna', 'Kilinochchi'), ('Kilinochchi', 'Mullativu'), ('Kilinochchi', 'Vavuniya'),
            ('Vavuniya', 'Mannar'), ('Vavuniya', 'Trincomalee'), ('Vavuniya', 'Anuradhapura'),
            ('Anuradhapura', 'Polonnaruwa'), ('Polonnaruwa', 'Batticaloa'),
            ('Anuradhapura', 'Matale'), ('Matale', 'Kandy'), ('Kandy', 'Kurunegala'),
            ('Kurunegala', 'Puttalama'), ('Kandy', 'NuwaraEliya')]

# The transfer behaviour at the end of the road from one town towards the next, and the start
# marker it names in the next region.
TRANSFERS = {}
for a, b in [('Jaffna', 'Kilinochchi'), ('Kilinochchi', 'Vavuniya'), ('Vavuniya', 'Anuradhapura'),
             ('Anuradhapura', 'Matale'), ('Matale', 'Kandy'), ('Kandy', 'NuwaraEliya'),
             ('Polonnaruwa', 'Batticaloa'), ('Kurunegala', 'Puttalama')]:
    TRANSFERS[(a, b)] = ('EndTrigger', 'Open')
    TRANSFERS[(b, a)] = ('StartTrigger', 'Close')
TRANSFERS.update({
    ('Kilinochchi', 'Mullativu'): ('AAAAA', 'Open'),
    ('Vavuniya', 'Mannar'): ('VavuniaMannarama', 'Open'),
    ('Vavuniya', 'Trincomalee'): ('Vavniyatrinco', 'Open'),
    ('Anuradhapura', 'Polonnaruwa'): ('AnuRadapuraStartTrigger', 'Open'),
    ('Kandy', 'Kurunegala'): ('KanKuru', 'Open'),
    ('Mullativu', 'Kilinochchi'): ('MullativuTrigger', 'Junction'),
    ('Mannar', 'Vavuniya'): ('ManVav', 'Junction'),
    ('Kurunegala', 'Kandy'): ('KuruKan', 'Junction'),
    ('Trincomalee', 'Vavuniya'): ('TrinVav', 'JunctionTwo'),
    ('Polonnaruwa', 'Anuradhapura'): ('PoloAnu', 'JunctionTwo'),
})
MARKERS = ['Town', 'Open', 'Close', 'Junction', 'JunctionTwo']
# The transfers that also carry the number of the scene they lead to.
NUMBERED_TRANSFERS = {'EndTrigger', 'StartTrigger', 'AAAAA', 'VavuniaMannarama',
                      'MullativuTrigger'}
LOADING = "/RegionCanvas/Loading"
COMPLETE = "/RegionCanvas/CompletePanel"
QUEUE = 9                # walkers in the queue at the bus stand
WALKER_NAMES = ['One', 'Two', 'Three', 'Four', 'Five', 'Six', 'Seven', 'Eight', 'Nine']
STRIDE = 22.0            # how far a walker's legs swing forward and back, degrees

HERE = None  # comes from: the route starts here; goes to: it ends here

# Region behaviour, town, and its route pieces in declaration order: (field, from, to).
REGIONS = [
    ('JaffnaN', 'Jaffna', [
        ('KilinochchiJaffna', 'Kilinochchi', HERE), ('JaffnaKilinochchi', HERE, 'Kilinochchi')]),
    ('KilinochchiN', 'Kilinochchi', [
        ('VavuniyaJaffna', 'Vavuniya', 'Jaffna'), ('JaffnaVavunia', 'Jaffna', 'Vavuniya'),
        ('MullativuJaffna', 'Mullativu', 'Jaffna'), ('JaffnaMullativu', 'Jaffna', 'Mullativu'),
        ('VavuniaMullativu', 'Vavuniya', 'Mullativu'),
        ('MullativuVavunia', 'Mullativu', 'Vavuniya'),
        ('KilinochchiJaffna', HERE, 'Jaffna'), ('JaffnaKilinochchi', 'Jaffna', HERE),
        ('KilinochchiMullativu', HERE, 'Mullativu'), ('MullativuKilinochchi', 'Mullativu', HERE),
        # These two serve the opposite ways to what their names say.
        ('VavuniyaKilinochchi', HERE, 'Vavuniya'), ('KilinochchiVavunia', 'Vavuniya', HERE)]),
    ('MullativuN', 'Mullativu', [
        ('KilinochchiMullativu', 'Kilinochchi', HERE),
        ('MullativuKilinochchi', HERE, 'Kilinochchi')]),
    ('VavuniyaN', 'Vavuniya', [
        ('AnuradhapuraKilinochchi', 'Anuradhapura', 'Kilinochchi'),
        ('KilinochchiAnuradapura', 'Kilinochchi', 'Anuradhapura'),
        ('MannarTrincomalee', 'Mannar', 'Trincomalee'),
        ('TrincomaleeMannar', 'Trincomalee', 'Mannar'),
        ('TrincomaleeKilinochchi', 'Trincomalee', 'Kilinochchi'),
        ('KilinochchiTrincomalee', 'Kilinochchi', 'Trincomalee'),
        ('MannarKilinochchi', 'Mannar', 'Kilinochchi'),
        ('KilinochchiMannar', 'Kilinochchi', 'Mannar'),
        ('AnuradhapuraTrincomalee', 'Anuradhapura', 'Trincomalee'),
        ('TrincomaleeAnuradapura', 'Trincomalee', 'Anuradhapura'),
        ('AnuradhapuraMannar', 'Anuradhapura', 'Mannar'),
        ('MannarAnuradapura', 'Mannar', 'Anuradhapura'),
        ('VaniaKilinochchi', HERE, 'Kilinochchi'), ('KilinochchiVavniya', 'Kilinochchi', HERE),
        ('VavuniyaTrincomalee', HERE, 'Trincomalee'),
        ('TrincomaleeVavuniya', 'Trincomalee', HERE),
        ('MannarVavuniya', 'Mannar', HERE), ('VavuniaMannar', HERE, 'Mannar'),
        ('VavuniyaAnuradapura', HERE, 'Anuradhapura'),
        ('AnuradhapuraVavuniya', 'Anuradhapura', HERE)]),
    ('MannarN', 'Mannar', [
        ('VavuniaMannar', 'Vavuniya', HERE), ('MannarVavunia', HERE, 'Vavuniya')]),
    ('TrincomaleeN', 'Trincomalee', [
        ('VavuniaTrincomalee', 'Vavuniya', HERE), ('TrincomaleeVavunia', HERE, 'Vavuniya')]),
    ('AnuradapuraN', 'Anuradhapura', [
        ('VavniaMatale', 'Vavuniya', 'Matale'), ('MataleVavunia', 'Matale', 'Vavuniya'),
        ('VavuniaPolonnaruwa', 'Vavuniya', 'Polonnaruwa'),
        ('PolonnaruwaVavuniya', 'Polonnaruwa', 'Vavuniya'),
        ('PolonnaruwaMatale', 'Polonnaruwa', 'Matale'),
        ('MatalePolonnaruwa', 'Matale', 'Polonnaruwa'),
        ('AnuradapuraVavunia', HERE, 'Vavuniya'), ('VavuniaAnuradapura', 'Vavuniya', HERE),
        ('AnuradapuraPolonnaruwa', HERE, 'Polonnaruwa'),
        ('PolonnaruwaAnuradapura', 'Polonnaruwa', HERE),
        ('MataleAnuradapura', 'Matale', HERE), ('AnuradapuraMatale', HERE, 'Matale')]),
    ('PolonnaruwaN', 'Polonnaruwa', [
        ('AnuradhapuraBatticaloa', 'Anuradhapura', 'Batticaloa'),
        ('BatticaloaAnuradapura', 'Batticaloa', 'Anuradhapura'),
        ('AnuradhapuraPolonnaruwa', 'Anuradhapura', HERE),
        ('PolonnaruwaAnuradapura', HERE, 'Anuradhapura'),
        ('PolonnaruwaBatticaloa', HERE, 'Batticaloa'),
        ('BatticaloaPolonnaruwa', 'Batticaloa', HERE)]),
    ('BatticaloaN', 'Batticaloa', [
        ('PolonnaruwaBatticaloa', 'Polonnaruwa', HERE),
        ('BatticaloaPolonnaruwa', HERE, 'Polonnaruwa')]),
    ('MataleN', 'Matale', [
        ('KandyAnuradapura', 'Kandy', 'Anuradhapura'),
        ('AnuradhapuraKandy', 'Anuradhapura', 'Kandy'),
        ('AnuradhapuraMatale', 'Anuradhapura', HERE), ('MataleAnuradapura', HERE, 'Anuradhapura'),
        ('KandyMatale', 'Kandy', HERE), ('MataleKandy', HERE, 'Kandy')]),
    ('KandyN', 'Kandy', [
        ('MathaleNuwaraEliya', 'Matale', 'NuwaraEliya'),
        ('NuwaraEliyaMathale', 'NuwaraEliya', 'Matale'),
        ('MathaleKurunegala', 'Matale', 'Kurunegala'),
        ('KurunegalaMathale', 'Kurunegala', 'Matale'),
        ('NuwaraeliyaKurunegala', 'NuwaraEliya', 'Kurunegala'),
        ('KurunegalaNuwaraeliya', 'Kurunegala', 'NuwaraEliya'),
        ('KandyMathale', HERE, 'Matale'), ('MathaleKandy', 'Matale', HERE),
        ('KandyKurunegala', HERE, 'Kurunegala'), ('KurunegalaKandy', 'Kurunegala', HERE),
        ('KandyNuwaraeliya', HERE, 'NuwaraEliya'), ('NuwaraeliyaKandy', 'NuwaraEliya', HERE)]),
    ('KurunegalaN', 'Kurunegala', [
        ('KandyPuttalama', 'Kandy', 'Puttalama'), ('PuttalamaKandy', 'Puttalama', 'Kandy'),
        ('KurunegalaPuttalama', HERE, 'Puttalama'), ('PuttalamaKurunegala', 'Puttalama', HERE),
        ('KurunegalaKandy', HERE, 'Kandy'), ('KandyKurunegala', 'Kandy', HERE)]),
    ('PuttalamN', 'Puttalama', [
        ('PuttalamaKurunegala', HERE, 'Kurunegala'), ('KurunegalaPuttalama', 'Kurunegala', HERE)]),
    ('NuwaraEliyaN', 'NuwaraEliya', [
        ('NuwaraEliyaKandy', HERE, 'Kandy'), ('KandyNuwaraeliya', 'Kandy', HERE)]),
]

# The five drivable vehicles, in the placer's order: field (also the controller group's prefix),
# prefab (the driven one, written by make_driven.py), object name.
VEHICLES = [('Bus', 'prefabs/driven/bus.json', 'Bus'),
            ('Truck', 'prefabs/driven/truck.json', 'Truck'),
            ('Taxi', 'prefabs/driven/tuk.json', 'Tuk'),
            ('TBus', 'prefabs/driven/bus2.json', 'BusTwo'),
            ('Van', 'prefabs/driven/van.json', 'Van')]

ROAD_LENGTH = 380.0   # from the town centre to the region's edge
ROAD_WIDTH = 8.0      # two lanes; traffic keeps to the left
LANE = 2.0            # lane centre from the road's centre line
ENTRY_BACK = 30.0     # how far inside the edge an arriving vehicle is put
STAND_AT = 45.0       # the bus stand, along the town's stand street
STAND_STREET = 80.0
PLAZA = 15.0          # radius of the paved square where the roads meet
ROUND = 12.0          # the lanes keep this far from the fountain: a bus turns no tighter
MARKER_HEIGHT = 0.05  # vehicles are put just above the road and settle on their wheels
GROUND = 1300.0
GROUND_TILES = 10

ROAD_Y, LINE_Y, LANE_Y, ARROW_Y, POOL_Y = 0.0, 0.04, 0.08, 0.1, 0.12
GROUND_Y, FIELD_Y, VERGE_Y = -0.09, -0.05, -0.03


# The sky of each step of the departure cycle, by the cycle's field names in step order: clear
# day turning hazy, rain, clearing, sunset, dusk, night, dawn, morning and day again.
CYCLE_SKIES = [
    ('One', [0.45, 0.68, 0.95]), ('Two', [0.55, 0.70, 0.88]), ('Three', [0.62, 0.70, 0.80]),
    ('Four', [0.50, 0.54, 0.60]), ('Five', [0.36, 0.39, 0.44]), ('Six', [0.42, 0.45, 0.50]),
    ('Seven', [0.50, 0.53, 0.58]), ('Eight', [0.58, 0.64, 0.72]), ('Nine', [0.62, 0.72, 0.84]),
    ('Ten', [0.95, 0.62, 0.38]), ('Eleven', [0.85, 0.45, 0.30]), ('Twelwe', [0.55, 0.35, 0.40]),
    ('Thirteen', [0.32, 0.25, 0.38]), ('Fourteen', [0.18, 0.16, 0.30]),
    ('Fifteen', [0.06, 0.07, 0.15]), ('Sixteen', [0.04, 0.05, 0.12]),
    ('Seventeen', [0.05, 0.06, 0.14]), ('Eighteen', [0.08, 0.09, 0.20]),
    ('Nineteen', [0.35, 0.30, 0.45]), ('Twenty', [0.75, 0.55, 0.50]),
    ('TwentyOne', [0.85, 0.75, 0.62]), ('TwentyTwo', [0.55, 0.72, 0.92]),
    ('TwentyThree', [0.50, 0.70, 0.95]), ('TwentyFour', [0.47, 0.69, 0.95]),
    ('TwentyFive', [0.45, 0.68, 0.95])]
# The skies of the settings' day, rain, evening and night and of the weather zones' stages.
STAGE_SKIES = {"DaySky": [0.45, 0.68, 0.95], "RainSky": [0.36, 0.39, 0.44],
               "EveningSky": [0.85, 0.45, 0.30], "NightSky": [0.05, 0.06, 0.14]}
FOG_COLOUR = [0.5, 0.55, 0.62]
RAIN_SOUND = "/Weather/RainSound"
ZONES_AT = [130.0, 260.0]  # along each road out of town: two stages of the weather on the way


def r2(v):
    if isinstance(v, (list, tuple)):
        return [r2(x) for x in v]
    return round(v, 2) if isinstance(v, float) else v


def vec(*v):
    return [r2(x) for x in v]


def bearing(a, b):
    """Compass bearing from town a to town b in degrees clockwise from north (+Z)."""
    la, lb = TOWN[a], TOWN[b]
    dz = lb[3] - la[3]
    dx = (lb[4] - la[4]) * math.cos(math.radians((la[3] + lb[3]) / 2))
    return math.degrees(math.atan2(dx, dz)) % 360


def neighbours(town):
    return [b if a == town else a for a, b in SEGMENTS if town in (a, b)]


def reach(town, away_from):
    """How many towns lie beyond `town`, seen from `away_from` (the town itself included)."""
    return 1 + sum(reach(n, town) for n in neighbours(town) if n != away_from)


class Road:
    """A road from the town centre out along a bearing, with gentle bends past the town."""

    def __init__(self, name, heading, length, bend=0.0, waves=1, straight=50.0):
        self.name, self.heading, self.length = name, heading, length
        self.bend, self.waves, self.straight = bend, waves, straight
        h = math.radians(heading)
        self.fwd = (math.sin(h), math.cos(h))
        self.left = (-math.cos(h), math.sin(h))
        step = 8.0
        n = max(2, int(math.ceil(length / step)))
        self.s = [length * i / n for i in range(n + 1)]

    def offset(self, s):
        if s <= self.straight:
            return 0.0
        # One bend or an S of two; both start and end along the bearing without a kink.
        u = (s - self.straight) / (self.length - self.straight)
        if self.waves == 1:
            return self.bend * math.sin(math.pi * u) ** 2
        return self.bend * 1.3 * math.sin(2 * math.pi * u) * math.sin(math.pi * u)

    def point(self, s):
        o = self.offset(s)
        return (self.fwd[0] * s + self.left[0] * o, self.fwd[1] * s + self.left[1] * o)

    def tangent(self, s):
        a, b = self.point(max(0.0, s - 1)), self.point(min(self.length, s + 1))
        d = math.hypot(b[0] - a[0], b[1] - a[1])
        return ((b[0] - a[0]) / d, (b[1] - a[1]) / d)

    def side(self, s, lateral):
        """The point `lateral` metres to the left of the centre line (driving outwards)."""
        p, t = self.point(s), self.tangent(s)
        return (p[0] - t[1] * lateral, p[1] + t[0] * lateral)

    def yaw(self, s, inwards=False):
        t = self.tangent(s)
        return (math.degrees(math.atan2(t[0], t[1])) + (180 if inwards else 0)) % 360

    def samples(self, a, b):
        out = [a] + [s for s in self.s if a < s < b] + [b]
        return out

    def distance(self, p):
        best = 1e9
        for i in range(len(self.s) - 1):
            best = min(best, seg_distance(p, self.point(self.s[i]), self.point(self.s[i + 1])))
        return best


def seg_distance(p, a, b):
    ax, az = b[0] - a[0], b[1] - a[1]
    l2 = ax * ax + az * az
    t = 0 if l2 == 0 else max(0, min(1, ((p[0] - a[0]) * ax + (p[1] - a[1]) * az) / l2))
    return math.hypot(p[0] - a[0] - ax * t, p[1] - a[1] - az * t)


def yaw_of(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])) % 360


def angle_gap(a, b):
    return abs((a - b + 180) % 360 - 180)


# ---- scene objects ----

def mesh(shape, **kw):
    m = {"shape": shape}
    for k, v in kw.items():
        m[k] = r2(v)
    return m


def obj(name, pos=None, yaw=None, children=None, components=None, active=None, euler=None,
        scale=None):
    o = {"name": name}
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = vec(*pos)
    if euler is not None:
        o["euler"] = vec(*euler)
    elif yaw:
        o["euler"] = [0, r2(yaw), 0]
    if scale is not None:
        o["scale"] = vec(*scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def renderer(m, material, shadows=True):
    c = {"type": "MeshRenderer", "mesh": m, "material": material}
    if not shadows:
        c["castShadows"] = False
    return c


def box(name, pos, size, material, yaw=None, euler=None, collide=False, shadows=True):
    comps = [renderer(mesh("box", size=size), material, shadows)]
    if collide:
        comps.append({"type": "Collider", "shape": "box", "size": vec(*size)})
    return obj(name, pos, yaw, components=comps, euler=euler)


def strip(name, points, width, material, y):
    m = mesh("strip", width=float(width), points=[vec(x, y, z) for x, z in points])
    return obj(name, components=[renderer(m, material, False)])


def cylinder(radius, height, segments):
    return mesh("cylinder", radius=float(radius), height=float(height), segments=segments)


def ball(radius, segments):
    return mesh("sphere", radius=float(radius), segments=segments)


def shape(name, pos, m, material, scale=None, shadows=True):
    return obj(name, pos, scale=scale, components=[renderer(m, material, shadows)])


def wet(o):
    """A road surface that shines while the road is wet, unless reflections are switched off."""
    o["components"].append({"type": "RoadReflections", "fields": {
        "Shine": "AsphaltWet", "Mat": o["components"][0]["material"], "AD": 0, "RF": 0}})
    return o


def lit(o, day, night):
    """A window that is lit at night and in the darkest rain."""
    o["components"].append({"type": "NightBuildings", "fields": {"Day": day, "Night": night,
                                                                 "AD": 0}})
    return o


def windows(spots, depth, size):
    """Windows on a building's front (+Z face), at (x, centre height) spots."""
    return [lit(box(f"Window{i}", (x, y, depth / 2 + 0.03), (size[0], size[1], 0.06), "WindowDay",
                    shadows=False), "WindowDay", "WindowNight")
            for i, (x, y) in enumerate(spots)]


def glow(o):
    """A lamp's light, drawn from dusk to dawn and in the rain."""
    o["components"].append({"type": "NightLights", "fields": {"AD": 0}})
    return o


def trigger(size, centre):
    return {"type": "Collider", "shape": "box", "size": vec(*size), "center": vec(*centre),
            "trigger": True}


class Region:
    def __init__(self, cls, town, pieces):
        self.cls, self.town, self.pieces = cls, town, pieces
        t = TOWN[town]
        self.number, self.label, self.index, self.file = t[0], t[2], t[5], t[6]
        self.rnd = random.Random(1000 + self.number)
        self.roads = {}
        for n in neighbours(town):
            bend = self.rnd.uniform(14, 38) * self.rnd.choice([-1, 1])
            self.roads[n] = Road(n, bearing(town, n), ROAD_LENGTH, bend, self.rnd.choice([1, 2]))
        self.stand = Road('Stand', self.stand_heading(), STAND_STREET)
        self.objects = []
        self.keepout = []  # (x, z, radius) kept free of buildings and trees

    def stand_heading(self):
        """The bus stand's street: opposite the road most trips take, so that a bus at the stand
        looks through the square down that road; where another road runs that way, the middle
        of the widest gap between the roads."""
        bearings = sorted(r.heading for r in self.roads.values())
        main = max(self.roads.values(), key=lambda r: (reach(r.name, self.town), -r.heading))
        opposite = (main.heading + 180) % 360
        if all(angle_gap(opposite, b) >= 45 for b in bearings):
            return opposite
        gaps = [((bearings[(i + 1) % len(bearings)] - b) % 360 or 360, b)
                for i, b in enumerate(bearings)]
        width, start = max(gaps)
        return (start + width / 2) % 360

    def all_roads(self):
        return list(self.roads.values()) + [self.stand]

    def road_distance(self, p):
        return min(r.distance(p) for r in self.all_roads())

    def free(self, p, radius, clearance, but=None):
        """Room for something of `radius` at p: off the square, `clearance` clear of every road
        (but one), and clear of everything placed so far."""
        if math.hypot(*p) < PLAZA + 6 + radius:
            return False
        if any(r.distance(p) < ROAD_WIDTH / 2 + clearance + radius
               for r in self.all_roads() if r is not but):
            return False
        return all(math.hypot(p[0] - x, p[1] - z) > radius + r for x, z, r in self.keepout)

    # ---- ground and roads ----

    def ground(self):
        # The ground the vehicles drive on, its top at the road's level. It is laid in tiles:
        # a ray cast onto one huge box loses precision far from the box's centre, and the
        # wheels would sink at the region's edge.
        tiles, n = [], GROUND_TILES
        size = GROUND / n
        for i in range(n):
            for j in range(n):
                x, z = (i - (n - 1) / 2) * size, (j - (n - 1) / 2) * size
                tiles.append(obj(f"Tile{i}_{j}", (x, -1, z), components=[
                    {"type": "Collider", "shape": "box", "size": [r2(size), 2, r2(size)]}]))
        self.objects.append(obj("Ground", (0, GROUND_Y, 0), components=[
            renderer(mesh("plane", width=GROUND, depth=GROUND), "Grass", False)]))
        self.objects.append(obj("GroundColliders", children=tiles))
        fields = []
        for i in range(self.rnd.randint(10, 16)):
            for _ in range(30):
                a = self.rnd.uniform(0, 2 * math.pi)
                d = self.rnd.uniform(170, 560)
                p = (math.sin(a) * d, math.cos(a) * d)
                w, l = self.rnd.uniform(40, 90), self.rnd.uniform(40, 90)
                if self.road_distance(p) > max(w, l) * 0.75 + 6:
                    crop = self.rnd.choice(["Paddy", "Crop"])
                    fields.append(obj(f"Field{i}", (p[0], FIELD_Y, p[1]), self.rnd.uniform(0, 90),
                                      components=[renderer(mesh("plane", width=w, depth=l), crop,
                                                           False)]))
                    break
        self.objects.append(obj("Fields", children=fields))

    def road_objects(self, road, start):
        s = road.samples(start, road.length)
        centre = [road.point(x) for x in s]
        lines = road.samples(max(start, PLAZA + 1), road.length)
        return obj(road.name + "Road", children=[
            strip("Verge", centre, ROAD_WIDTH + 4, "Verge", VERGE_Y),
            wet(strip("Asphalt", centre, ROAD_WIDTH, "Asphalt", ROAD_Y)),
            strip("EdgeLeft", [road.side(x, ROAD_WIDTH / 2 - 0.3) for x in lines], 0.2, "LineWhite",
                  LINE_Y),
            strip("EdgeRight", [road.side(x, -ROAD_WIDTH / 2 + 0.3) for x in lines], 0.2,
                  "LineWhite", LINE_Y),
            strip("CentreLine", [road.point(x) for x in lines], 0.16, "LineYellow", LINE_Y)])

    def square(self):
        """The bus yard at the end of the stand street, and the paved square with its fountain
        where the roads meet."""
        end = self.stand.point(self.stand.length)
        yard = obj("BusYard", (end[0], -0.01, end[1]), components=[
            renderer(mesh("cylinder", radius=16.0, height=0.06, segments=32), "Paving", False)])
        square = obj("Square", (0, -0.01, 0), components=[
            renderer(mesh("cylinder", radius=PLAZA, height=0.08, segments=40), "Paving", False)])
        fountain = shape("Fountain", (0, 0.4, 0),
                         mesh("cylinder", radius=3.0, height=0.8, segments=24), "Stone")
        # Solid, so that a vehicle that leaves the lanes round it stops at its rim.
        fountain["components"].append({"type": "Collider", "shape": "mesh"})
        fountain["children"] = [shape("Water", (0, 0.42, 0),
                                      mesh("cylinder", radius=2.6, height=0.05, segments=24),
                                      "Water", shadows=False)]
        self.keepout.append((end[0], end[1], 18))
        return [yard, square, fountain]

    def roads_and_edges(self):
        roads = [self.road_objects(r, 0) for r in self.roads.values()]
        st = self.stand
        roads.append(self.road_objects(st, 0))
        roads += self.square()
        self.objects.append(obj("Roads", children=roads))

        # The transfer volumes at the edge: named after the behaviour that will lead on.
        edges = []
        for n, r in self.roads.items():
            cls, _ = TRANSFERS[(self.town, n)]
            p = r.point(r.length)
            fields = {"LoadingImage": LOADING}
            if cls in NUMBERED_TRANSFERS:
                # Read by nothing: the scene the transfer leads to, for whoever reads the data.
                fields = {"Scenenumber": TOWN[n][5], **fields}
            edges.append(obj(cls, (p[0], 0, p[1]), r.yaw(r.length), components=[
                trigger((ROAD_WIDTH + 8, 6, 4), (0, 3, 0)), {"type": cls, "fields": fields}]))
            # A sign a little before the edge, facing the driver on the way out.
            q = r.side(r.length - 70, -ROAD_WIDTH / 2 - 2)
            edges.append(obj(f"To{n}", (q[0], 0, q[1]), r.yaw(r.length - 70) + 180, children=[
                box("Post", (0, 1.5, 0), (0.2, 3, 0.2), "Metal"),
                box("Board", (0, 3.2, 0), (2.6, 1.2, 0.1), "SignBlue")]))
        self.objects.append(obj("Transfers", children=edges))

    def weather_zones(self):
        """The weather zones across the roads out of town: each one the player's vehicle drives
        through moves the weather one stage on. Hidden unless the settings ask for rain in
        zones."""
        zones = []
        for n, r in self.roads.items():
            for k, s in enumerate(ZONES_AT):
                p, name = r.point(s), f"Zone{n}{k + 1}"
                zones.append(obj(name, (p[0], 0, p[1]), r.yaw(s), components=[
                    trigger((ROAD_WIDTH + 4, 6, 3), (0, 3, 0)),
                    {"type": "WeatherTrigger", "fields": {
                        "Day": "DaySky", "Rain": "RainSky", "Evening": "EveningSky",
                        "Night": "NightSky", "DirectionalLight": "/Sun",
                        # The zone itself, hidden once it has fired.
                        "RainSound": RAIN_SOUND, "Trigger": f"/WeatherZones/{name}"}}]))
        self.objects.append(obj("WeatherZones", active=False, children=zones))

    # ---- start markers and the bus stand ----

    def stand_point(self, lateral=0.0, along=STAND_AT):
        return self.stand.side(along, lateral)

    def markers(self):
        st = self.stand
        town = self.stand_point(-LANE)
        spots = {m: (town, st.yaw(STAND_AT, inwards=True)) for m in MARKERS}
        for n, r in self.roads.items():
            _, marker = TRANSFERS[(n, self.town)]
            s = r.length - ENTRY_BACK
            spots[marker] = (r.side(s, -LANE), r.yaw(s, inwards=True))
        self.entry = spots
        self.objects.append(obj("Starts", children=[
            obj(m, (spots[m][0][0], MARKER_HEIGHT, spots[m][0][1]), spots[m][1]) for m in MARKERS]))

    def bus_stand(self):
        st = self.stand
        yaw = st.yaw(STAND_AT, inwards=True)
        p = self.stand_point(-(ROAD_WIDTH / 2 + 2.4))
        self.keepout.append((p[0], p[1], 12))
        # Local frame of the shelter: +Z along the street towards the square, +X towards the road.
        shelter = obj("BusStand", (p[0], 0, p[1]), yaw, children=[
            box("Platform", (0, 0.1, 0), (3.8, 0.2, 14), "Paving"),
            box("Kerb", (1.95, 0.12, 0), (0.3, 0.24, 14), "Kerb"),
            box("Roof", (0, 2.9, 0), (3.2, 0.15, 8.5), "ShelterRoof"),
            box("Back", (-1.4, 1.5, 0), (0.12, 2.6, 8.0), "ShelterGlass"),
            box("PostFront", (1.3, 1.45, 3.9), (0.14, 2.9, 0.14), "Metal"),
            box("PostBack", (1.3, 1.45, -3.9), (0.14, 2.9, 0.14), "Metal"),
            box("Bench", (-0.9, 0.55, 0), (0.6, 0.1, 5.5), "Bench"),
            box("SignPost", (1.5, 1.6, 5.5), (0.12, 3.2, 0.12), "Metal"),
            box("SignBoard", (1.5, 3.3, 5.5), (0.1, 0.9, 1.4), "SignYellow")])
        people = []
        shirts = ["ShirtRed", "ShirtBlue", "ShirtGreen", "ShirtWhite", "ShirtOrange", "ShirtPurple"]
        for i in range(self.rnd.randint(5, 9)):
            x, z = self.rnd.uniform(-1.1, 1.2), self.rnd.uniform(-6.2, 6.2)
            tall = self.rnd.uniform(0.92, 1.08)
            people.append(obj(f"Passenger{i}", (x, 0.2, z), self.rnd.uniform(30, 150),
                              scale=(tall, tall, tall), children=[
                box("Legs", (0, 0.42, 0), (0.34, 0.84, 0.22), "Trousers"),
                shape("Body", (0, 1.12, 0), mesh("cylinder", radius=0.22, height=0.62, segments=10),
                      self.rnd.choice(shirts)),
                shape("Head", (0, 1.58, 0), mesh("sphere", radius=0.14, segments=10), "Skin")]))
        shelter["children"].append(obj("Passengers", children=people))
        shelter["children"].append(self.queue(shirts))
        self.objects.append(shelter)

        # The end point: a glowing bay across the street at the stand, with the volume that
        # starts the alighting.
        c = self.stand_point()
        self.objects.append(obj("EndPoint", (c[0], 0, c[1]), yaw, active=False, components=[
            trigger((ROAD_WIDTH + 1, 4, 14), (0, 2, 0)), {"type": "Trigger"}], children=[
            box("Bay", (0, 1.5, 0), (ROAD_WIDTH, 3, 14), "EndGlow", shadows=False),
            box("BayLine", (0, LANE_Y, 0), (ROAD_WIDTH, 0.02, 14), "EndMark", shadows=False)]))

    def queue(self, shirts):
        """The walkers who come to the kerb one after another while the queue runs: each one a
        body and a head over three stances of the legs, back, upright and forward, that its walk
        cycle draws in turn. Its own generator, so the rest of the town stays as it was."""
        r = random.Random(3000 + self.number)
        walkers = []
        # Along the kerb, clear of the people waiting on the platform and of the shelter's posts.
        for i in range(QUEUE):
            name = f"Walker{i + 1}"
            path = f"/BusStand/Queue/{name}"
            tall = r.uniform(0.92, 1.08)
            stances = []
            for k, swing in enumerate((-STRIDE, 0.0, STRIDE), 1):
                # Turned at the hips.
                stances.append(obj(f"Stride{k}", (0, 0.84, 0), euler=(swing, 0, 0), children=[
                    box("Legs", (0, -0.42, 0), (0.34, 0.84, 0.22), "Trousers")]))
            walkers.append(obj(name, (1.65, 0.2, -6 + 1.5 * i), r.uniform(-20, 20),
                               scale=(tall, tall, tall), active=False, components=[
                {"type": "Passenger", "fields": {
                    f: f"{path}/Stride{k}/Legs" for k, f in enumerate(WALKER_NAMES[:3], 1)}}],
                children=stances + [
                shape("Body", (0, 1.12, 0), mesh("cylinder", radius=0.22, height=0.62, segments=10),
                      r.choice(shirts)),
                shape("Head", (0, 1.58, 0), mesh("sphere", radius=0.14, segments=10), "Skin")]))
        return obj("Queue", children=walkers)

    def vehicles(self):
        town, yaw = self.entry['Town']
        st = self.stand
        out = []
        for i, (field, prefab, name) in enumerate(VEHICLES):
            if i == 0:
                pos, y, active = town, yaw, True
            else:
                # The others wait in the bus yard until the placer picks one.
                pos = st.side(STAND_STREET - 2 - 4 * i, 11)
                y, active = st.yaw(STAND_STREET) - 90, False
            out.append({"prefab": prefab, "name": name, "active": active,
                        "position": vec(pos[0], MARKER_HEIGHT, pos[1]), "euler": [0, r2(y), 0]})
        self.objects.extend(out)

    # ---- route pieces ----

    def lane_path(self, frm, to):
        """The driving line of a way through: in from the edge (or from the stand), across the
        square, and out to the edge (or into the stand), keeping left."""
        if frm is HERE:
            st = self.stand
            first = [st.side(s, -LANE) for s in reversed(st.samples(PLAZA + 1, STAND_AT))]
        else:
            r = self.roads[frm]
            way_in = r.samples(PLAZA + 1, r.length - ENTRY_BACK)
            first = [r.side(s, -LANE) for s in reversed(way_in)]
        if to is HERE:
            st = self.stand
            last = [st.side(s, LANE) for s in st.samples(PLAZA + 1, STAND_AT + 4)]
        else:
            r = self.roads[to]
            last = [r.side(s, LANE) for s in r.samples(PLAZA + 1, r.length - 1)]
        a, b = first[-1], last[0]
        ctrl = (0.0, 0.0)
        turn = [((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * ctrl[0] + t * t * b[0],
                 (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * ctrl[1] + t * t * b[1])
                for t in [i / 24 for i in range(1, 24)]]
        # Straight across, the curve would run through the fountain: keep it out on the ring
        # round it, the way traffic goes round a roundabout.
        ring = []
        for x, z in turn:
            d = math.hypot(x, z)
            if d >= ROUND:
                ring.append((x, z))
                continue
            q = (x * ROUND / max(d, 1e-3), z * ROUND / max(d, 1e-3))
            if ring and math.hypot(*ring[-1]) < ROUND + 0.01:
                # Fill in the arc between two points on the ring, the short way round.
                a0, a1 = math.atan2(ring[-1][1], ring[-1][0]), math.atan2(q[1], q[0])
                da = (a1 - a0 + math.pi) % (2 * math.pi) - math.pi
                steps = int(abs(da) / math.radians(15))
                for k in range(1, steps + 1):
                    t = a0 + da * k / (steps + 1)
                    ring.append((ROUND * math.cos(t), ROUND * math.sin(t)))
            ring.append(q)
        return first + ring + last

    def gate(self, name, road, s):
        p = road.point(s)
        span = ROAD_WIDTH + 3
        return obj(name, (p[0], 0, p[1]), road.yaw(s), children=[
            box("PostLeft", (-span / 2, 3, 0), (0.5, 6, 0.5), "GateGreen"),
            box("PostRight", (span / 2, 3, 0), (0.5, 6, 0.5), "GateGreen"),
            box("Beam", (0, 6.2, 0), (span + 0.5, 0.7, 0.5), "GateGreen"),
            box("Arrow", (0, 6.2, 0.3), (1.6, 0.5, 0.1), "RouteArrow")])

    def barrier(self, name, road, s):
        p = road.point(s)
        return box(name, (p[0], 0.55, p[1]), (ROAD_WIDTH + 1, 1.1, 0.5), "BarrierRed", road.yaw(s))

    def piece(self, field, frm, to):
        path = self.lane_path(frm, to)
        children = [strip("Lane", path[:-1:2] + path[-1:], 1.6, "RouteLane", LANE_Y)]
        # Painted arrows along the line: close together near the square, sparser out of town.
        run, last, k = 0.0, -1e9, 0
        for i in range(1, len(path)):
            a, b = path[i - 1], path[i]
            run += math.hypot(b[0] - a[0], b[1] - a[1])
            gap = 24 if math.hypot(*b) < 90 else 60
            if run - last >= gap:
                last = run
                chevron = mesh("strip", width=0.7,
                               points=[[-1.7, 0, -1.5], [0, 0, 0.5], [1.7, 0, -1.5]])
                children.append(obj(f"Arrow{k}", (b[0], ARROW_Y, b[1]), yaw_of(a, b),
                                    components=[renderer(chevron, "RouteArrow", False)]))
                k += 1
        if frm is HERE:
            # Passengers board only where the trip starts: the region shows this piece then,
            # and a region the trip passes through shows another.
            children.append(obj("Boarding", components=[
                {"type": "MissionStart", "fields": {"ControlCanvas": "/DriveCanvas"}}]))
        if to is HERE:
            children.append(self.gate("Gate", self.stand, PLAZA + 6))
        else:
            children.append(self.gate("Gate", self.roads[to], PLAZA + 10))
        wrong = [n for n in self.roads if n not in (frm, to)]
        for n in wrong:
            children.append(self.barrier(f"Barrier{n}", self.roads[n], PLAZA + 14))
        if frm is not HERE and to is not HERE:
            children.append(self.barrier("BarrierStand", self.stand, PLAZA + 6))
        return obj(field, active=False, children=children)

    def route_pieces(self):
        self.objects.append(obj("RoutePieces", children=[self.piece(*p) for p in self.pieces]))
        fields = {"Route": 0}
        for f, _, _ in self.pieces:
            fields[f] = "RoutePieces/" + f
        fields["Trigger"] = "EndPoint"
        placer = {"VehicleMod": 0, "VehicleType": 0}
        for field, _, name in VEHICLES:
            placer[field] = "/" + name
        for m in MARKERS:
            placer[m] = "Starts/" + m
        self.objects.insert(0, obj("Region", components=[
            {"type": self.cls, "fields": fields}, {"type": "CarAdd", "fields": placer},
            # The transfers name the start in the next region through this one; it has no
            # carousel here.
            {"type": "CarSelect", "fields": {}}]))

    # ---- the town and the country ----

    def plan_building(self, zone):
        """A style and a size (width along the street, depth, height)."""
        r = self.rnd
        style = r.choices(["House", "Shop", "Flats"], weights=zone)[0]
        if style == "House":
            return style, r.uniform(7, 10), r.uniform(6.5, 8.5), r.uniform(3.2, 4.5)
        if style == "Shop":
            return style, r.uniform(8, 12), r.uniform(8, 11), r.uniform(5.5, 8)
        return style, r.uniform(11, 15), r.uniform(10, 13), r.uniform(10, 17)

    def building(self, i, p, facing, plan):
        """A building whose front (+Z) faces the street."""
        style, w, d, h = plan
        if style == "House":
            roof = d / math.sqrt(2)
            kids = [box("Walls", (0, h / 2, 0), (w, h, d), "HouseDay", collide=True),
                    box("Roof", (0, h, 0), (w - 0.1, roof, roof), "RoofTile", euler=(45, 0, 0)),
                    box("Door", (0, 1.1, d / 2 + 0.02), (1.1, 2.1, 0.06), "Door")]
            kids += windows([(-w / 4, 1.7), (w / 4, 1.7)], d, (1.2, 1.1))
        elif style == "Shop":
            kids = [box("Walls", (0, h / 2, 0), (w, h, d), "ShopDay", collide=True),
                    box("Parapet", (0, h + 0.3, 0), (w + 0.3, 0.6, d + 0.3), "Trim"),
                    box("Awning", (0, 3.0, d / 2 + 1.1), (w - 0.5, 0.15, 2.2),
                        self.rnd.choice(["AwningRed", "AwningBlue", "AwningGreen"])),
                    lit(box("Front", (0, 1.4, d / 2 + 0.02), (w - 2, 2.4, 0.06), "ShopWindow",
                            shadows=False), "ShopWindow", "ShopWindowNight")]
            cols = max(2, int(w // 3.5))
            kids += windows([(-w / 2 + (i + 0.5) * w / cols, 4.4) for i in range(cols)], d,
                            (1.2, 1.2))
        else:
            kids = [box("Walls", (0, h / 2, 0), (w, h, d), "FlatsDay", collide=True),
                    box("Roof", (0, h + 0.2, 0), (w + 0.4, 0.4, d + 0.4), "Trim")]
            for f in range(1, int(h // 3.4)):
                kids.append(box(f"Band{f}", (0, f * 3.4, d / 2 + 0.05), (w + 0.1, 0.25, 0.1),
                                "Trim"))
            cols = max(2, int((w - 1) // 3))
            kids += windows([(-w / 2 + (i + 0.5) * w / cols, f * 3.4 + 1.7)
                             for f in range(int(h // 3.4)) for i in range(cols)], d, (1.4, 1.4))
        return obj(f"{style}{i}", (p[0], 0, p[1]), facing, children=kids)

    def dress_town(self):
        r = self.rnd
        size = r.uniform(0.7, 1.0) + (0.3 if len(self.roads) > 1 else 0)
        reach_town = 70 + 90 * size
        zone = [r.uniform(3, 6), r.uniform(2, 5), r.uniform(0.5, 2.5) * size]
        buildings, lamps, k = [], [], 0
        for road in self.all_roads():
            end = min(road.length - 6, reach_town)
            for side in (1, -1):
                s = PLAZA + 10 + r.uniform(0, 6)
                while s < end:
                    plan = self.plan_building(zone)
                    setback, w, d = r.uniform(4.5, 8), plan[1], plan[2]
                    p = road.side(s + w / 2, side * (ROAD_WIDTH / 2 + setback + d / 2))
                    rad = math.hypot(w, d) / 2
                    # Clear of its own street by the setback, of every other street by more.
                    if (self.road_distance(p) > ROAD_WIDTH / 2 + setback + d / 2 - 1 and
                            self.free(p, rad, 2, but=road)):
                        q = road.point(s + w / 2)
                        buildings.append(self.building(k, p, yaw_of(p, q), plan))
                        self.keepout.append((p[0], p[1], rad))
                        k += 1
                    s += w + r.uniform(2, 7)
            # Street lamps on alternate sides, with their lights.
            s, side = PLAZA + 6, 1
            while s < end:
                p = road.side(s, side * (ROAD_WIDTH / 2 + 1.2))
                q = road.point(s)
                toward = yaw_of(p, q)
                if all(math.hypot(p[0] - x, p[1] - z) > rad + 1 for x, z, rad in self.keepout):
                    lamps.append(obj(f"Lamp{len(lamps)}", (p[0], 0, p[1]), toward, children=[
                        obj("Post", (0, 3.25, 0), components=[renderer(
                            mesh("cylinder", radius=0.11, height=6.5, segments=8), "Metal")]),
                        box("Arm", (0, 6.45, 0.7), (0.1, 0.1, 1.5), "Metal"),
                        obj("Head", (0, 6.35, 1.4), components=[
                            renderer(mesh("box", size=[0.35, 0.16, 0.7]), "LampGlass", False),
                            {"type": "Light", "kind": "point", "color": [1.0, 0.86, 0.62],
                             "intensity": 1.4, "range": 18}], children=[
                            glow(shape("Glow", (0, 0, 0), ball(0.55, 12), "LampHalo",
                                       shadows=False))]),
                        glow(shape("Pool", (0, POOL_Y, 1.4), cylinder(3.2, 0.01, 20), "LampPool",
                                   shadows=False))]))
                    self.keepout.append((p[0], p[1], 1.5))
                s += r.uniform(26, 34)
                side = -side
        # One white dagoba at the edge of town, a few in the bigger towns.
        temples = []
        for t in range(1 + (size > 1.1)):
            for _ in range(60):
                a, d = r.uniform(0, 2 * math.pi), r.uniform(60, 120)
                p = (math.sin(a) * d, math.cos(a) * d)
                if self.free(p, 12, 4):
                    rad = r.uniform(4, 6.5)
                    temples.append(obj(f"Dagoba{t}", (p[0], 0, p[1]), children=[
                        shape("Base", (0, 0.8, 0), cylinder(rad + 2, 1.6, 24), "TempleDay"),
                        shape("Dome", (0, 1.6 + rad * 0.55, 0), ball(rad, 20), "TempleDay",
                              scale=(1, 0.9, 1)),
                        shape("Spire", (0, 1.6 + rad * 1.55, 0), cylinder(0.5, rad * 0.9, 10),
                              "Gold")]))
                    self.keepout.append((p[0], p[1], rad + 4))
                    break
        self.objects.append(obj("Town", children=buildings + temples))
        self.objects.append(obj("Lamps", children=lamps))
        self.reach_town = reach_town

    def tree(self, i, p):
        r = self.rnd
        kind = r.choices(["Round", "Palm", "Tall"], weights=[5, 3, 2])[0]
        if kind == "Palm":
            h = r.uniform(7, 11)
            kids = [shape("Trunk", (0, h / 2, 0), cylinder(0.18, h, 6), "PalmBark"),
                    shape("Fronds", (0, h, 0), ball(2.6, 10), "PalmLeaves", scale=(1, 0.35, 1))]
        elif kind == "Tall":
            h = r.uniform(4, 6)
            kids = [shape("Trunk", (0, h / 2, 0), cylinder(0.3, h, 6), "Bark"),
                    shape("Crown", (0, h + 2.5, 0), ball(2.4, 10), "LeavesDark", scale=(1, 1.6, 1))]
        else:
            h = r.uniform(2.2, 3.5)
            c = r.uniform(2.2, 3.8)
            kids = [shape("Trunk", (0, h / 2, 0), cylinder(0.28, h, 6), "Bark"),
                    shape("Crown", (0, h + c * 0.7, 0), ball(c, 10),
                          r.choice(["Leaves", "LeavesLight"]))]
        return obj(f"Tree{i}", (p[0], 0, p[1]), r.uniform(0, 360), children=kids)

    def country(self):
        r = self.rnd
        trees = []
        # Along the roads out of town, in loose rows.
        for road in self.roads.values():
            s = self.reach_town + r.uniform(0, 10)
            while s < road.length - 8:
                side = r.choice([1, -1])
                p = road.side(s, side * r.uniform(ROAD_WIDTH / 2 + 4, ROAD_WIDTH / 2 + 16))
                if self.free(p, 3, 2):
                    trees.append(self.tree(len(trees), p))
                    self.keepout.append((p[0], p[1], 3))
                s += r.uniform(9, 22)
        # And scattered over the country and between the houses.
        for _ in range(r.randint(70, 100)):
            a, d = r.uniform(0, 2 * math.pi), r.uniform(30, 600)
            p = (math.sin(a) * d, math.cos(a) * d)
            if self.free(p, 3, 3):
                trees.append(self.tree(len(trees), p))
                self.keepout.append((p[0], p[1], 3))
        self.objects.append(obj("Trees", children=trees))

    def sky(self):
        r = self.rnd
        # Full strength: the day steps of the departure cycle leave the sun as the scene has it.
        sun = {"type": "Light", "kind": "directional", "color": [1.0, 0.96, 0.88],
               "intensity": 1.0, "shadows": True}
        self.objects.insert(0, obj("Sun", euler=(r.uniform(40, 58), r.uniform(0, 360), 0),
                                   components=[sun]))
        # A high view of the square, for when no vehicle camera is on.
        st = self.stand
        p = st.point(STAND_STREET + 30)
        self.objects.insert(1, obj("OverviewCamera", (p[0], 40, p[1]),
                                   euler=(28, st.yaw(0, inwards=True), 0), components=[
            {"type": "Camera", "fov": 55, "near": 0.5, "far": 1500, "depth": -10}]))
        # Ahead of the vehicles and the canvas: their panels copy the departure's step when
        # they start.
        self.objects.insert(2, weather())

    def build(self):
        self.sky()
        self.ground()
        self.roads_and_edges()
        self.weather_zones()
        self.markers()
        self.bus_stand()
        self.vehicles()
        self.route_pieces()
        self.dress_town()
        self.country()
        self.driving()
        self.stops()
        self.front_end()
        return {"scene": self.label,
                "materials": self.materials(),
                # A light haze of the scene's own, which the clear steps of the day keep.
                "environment": {"sky": "Sky", "sun": "Sun", "fog": True, "fogDensity": 0.001,
                                "fogColor": FOG_COLOUR, "ambient": [0.32, 0.34, 0.38]},
                "objects": self.objects}

    # ---- driving and walking ----

    def driving(self):
        """The driving canvas, the walker and the behaviours that pick the controls, last in the
        scene: each vehicle's steering runs after its drive train, and the control choice after
        the panels' own scene start."""
        # Controller groups by name: the bus's, then the pedal and button panels.
        groups = {"BusController": driven_bus.controller()}
        if driven_pedal and hasattr(driven_pedal, "controllers"):
            groups.update(driven_pedal.controllers())
        names = [f"{field}Controller" for field, _, _ in VEHICLES]
        for name in names:
            # A vehicle whose panel is not written yet gets an empty group, so that the
            # control choice finds all five.
            groups.setdefault(name, {
                "name": name, "active": False, "rect": ui.rect(stretch=True, size=(0, 0)),
                "children": [{"name": n, "rect": ui.rect()}
                             for n in ("SteeringWheel", "ArrowLeft", "ArrowRight", "Sensor")]})
        # The rain overlays first, under the controls.
        canvas = {"name": "DriveCanvas", "components": [
            {"type": "Canvas", "referenceSize": [1280, 720], "sortingOrder": 1}],
            "children": [rain_streaks("RainStreaks", self.number),
                         windscreen_rain(self.number)] + [groups[n] for n in names]}
        self.objects.append(canvas)
        self.objects.append(walker())
        control = {"CarType": 0, "ControlTtype": 0,
                   "BusWheel": cabin_wheel("Bus"), "TruckWheel": cabin_wheel("Truck")}
        for field, _, _ in VEHICLES:
            g = f"/DriveCanvas/{field}Controller"
            control[f"{field}Controller"] = g
            for part in ("SteeringWheel", "ArrowLeft", "ArrowRight", "Sensor"):
                control[field + part] = find_path(groups[f"{field}Controller"], part, g)
        people = {"ControlCanvas": "/DriveCanvas", "ManCanvas": "/Walker/ManCanvas",
                  "ManCameraFollower": "/Walker/ManCamera", "Man": "/Walker/Capsule",
                  "Panel": "/Walker/ManCanvas/Panel", "WaterMark": "/Walker/ManCanvas/WaterMark",
                  # Walking shows the walker's camera; the second one it hides is only a mark,
                  # since the way back in does not show it again.
                  "Cam1": "/Walker/ManCamera", "Cam2": "/Driving/DriveViewMark"}
        for (field, _, name), pos in zip(VEHICLES, ["BusPos", "TruckPos", "TukPos", "TBuspos",
                                                    "VanPos"]):
            people[field if field not in ("Taxi",) else "Tuk"] = "/" + name
            people[pos] = f"/{name}/ExitPoint"
        man = {"ControlCanvas": "/DriveCanvas", "ManCanvas": "/Walker/ManCanvas",
               "BusOne": "/Bus", "BusOneManPos": "/Bus/ExitPoint", "Capsule": "/Walker/Capsule",
               "ManController": "/Walker/ManCanvas/Hint", "ManCamera": "/Walker/ManCamera",
               "MobilePhone": "/Walker/ManCanvas/MobilePhone", "Torch": "/Walker/Capsule/Eye/Torch",
               "ControlPanel": "/Walker/ManCanvas/ControlPanel",
               "Panel": "/Walker/ManCanvas/Panel", "WaterMark": "/Walker/ManCanvas/WaterMark",
               "CanvasRain": "/Walker/ManCanvas/Rain"}
        self.objects.append(obj("Driving", components=[
            {"type": "ControlSet", "fields": control},
            {"type": "People", "fields": people},
            {"type": "ManScript", "fields": man},
            {"type": "ManCamera", "fields": {"Player": "/Walker/Capsule/Eye",
                                             "Camera": "/Walker/ManCamera"}}],
            children=[
                # The bus's steering column: a wheel that only carries the column's angle,
                # kept off the bus so that the bus runs on its four road wheels.
                obj(driven_bus.COLUMN.rsplit("/", 1)[1], components=[
                    {"type": "WheelCollider", "radius": 0.2}]),
                obj("DriveViewMark")]))

    def stops(self):
        """The passenger stops: boarding at the stand once the scene has started, the queue, and
        the alighting at the end point that ends in the completion panel; with the region's own
        canvas for that panel and for the loading picture of the transfers, above the driving
        controls, which the stops take away."""
        done = {"name": "CompletePanel", "active": False,
                "rect": ui.rect((0.5, 0.5), (0, 0), (560, 340)),
                "components": [{"type": "Image", "color": ui.PANEL, "rounded": True}],
                "children": [
                    ui.text("Title", "Trip complete", (0, 110), (520, 60), font=44,
                            color=ui.ACCENT),
                    ui.text("FareLabel", "Fare earned", (0, 44), (520, 36), font=26),
                    ui.text("Fare", "0", (0, -8), (520, 64), font=56),
                    ui.button("MainMenu", "Main menu", "CompletePanel.MainMenuBtn", (0, -110),
                              (280, 64), keys=["Return"], pad=["a"], color=ui.ACCENT,
                              tip="Collect the fare and go back to the main menu (Enter)")]}
        loading = {"name": "Loading", "active": False, "rect": ui.rect(stretch=True, size=(0, 0)),
                   "components": [{"type": "Image", "color": [0.03, 0.05, 0.08, 1]}],
                   "children": [ui.text("Text", "Loading the next region...", (0, 0), (800, 80),
                                        font=48, color=ui.ACCENT)]}
        self.objects.append({"name": "RegionCanvas", "components": [
            {"type": "Canvas", "referenceSize": [1280, 720], "sortingOrder": 5},
            {"type": "CompletePanel", "fields": {"RN": 0, "FareText": COMPLETE + "/Fare"}}],
            "children": [done, loading]})
        self.objects.append(obj("Stops", components=[
            {"type": "TriggerAction", "fields": {
                "ControlCanvas": "/DriveCanvas", "Trigger": "/EndPoint", "Panel": COMPLETE}},
            {"type": "GettingPassengers", "fields": {
                f: f"/BusStand/Queue/Walker{i}" for i, f in enumerate(WALKER_NAMES, 1)}}]))

    def front_end(self):
        """Pause, the picture the region opens behind while the controls wait, and the first-run
        panel; the quality stays as the main menu set it. Then the platform services' pieces."""
        drive = next(o for o in self.objects if o["name"] == "DriveCanvas")
        pause_ui.hold_controls(drive)
        self.objects += pause_ui.driving_objects(title=self.label, graphic_scene=False)
        if services_ui:
            self.objects += services_ui.driving_objects()

    def materials(self):
        r = random.Random(2000 + self.number)

        def shade(base, spread=0.06):
            return [r2(min(1, max(0, c + r.uniform(-spread, spread)))) for c in base]

        walls = {"House": r.choice([[0.93, 0.87, 0.72], [0.86, 0.62, 0.55], [0.7, 0.8, 0.66],
                                    [0.96, 0.93, 0.86]]),
                 "Shop": r.choice([[0.95, 0.8, 0.45], [0.6, 0.75, 0.88], [0.9, 0.7, 0.75],
                                   [0.85, 0.85, 0.8]]),
                 "Flats": r.choice([[0.82, 0.8, 0.76], [0.7, 0.74, 0.8], [0.88, 0.84, 0.7]]),
                 "Temple": [0.97, 0.97, 0.95]}
        m = {}
        for style, base in walls.items():
            m[style + "Day"] = {"color": shade(base)}
        m.update({
            "Sky": {"color": shade([0.36, 0.58, 0.9], 0.03), "unlit": True},
            "Grass": {"color": shade([0.36, 0.56, 0.26], 0.04)},
            "Paddy": {"color": shade([0.5, 0.72, 0.28], 0.05)},
            "Crop": {"color": shade([0.62, 0.58, 0.3], 0.05)},
            "Verge": {"color": [0.58, 0.5, 0.38]},
            "Asphalt": {"color": [0.2, 0.2, 0.22]},
            # Wet: darker, with the grey sheen of the sky on the water.
            "AsphaltWet": {"color": [0.05, 0.055, 0.065], "emission": [0.34, 0.36, 0.42]},
            "LineWhite": {"color": [0.95, 0.95, 0.92]},
            "LineYellow": {"color": [0.95, 0.78, 0.15]},
            "Paving": {"color": [0.66, 0.63, 0.58]},
            "Stone": {"color": [0.74, 0.72, 0.68]},
            "Water": {"color": [0.25, 0.5, 0.7]},
            "Kerb": {"color": [0.82, 0.82, 0.8]},
            "Metal": {"color": [0.35, 0.37, 0.4]},
            "SignBlue": {"color": [0.1, 0.3, 0.65]},
            "SignYellow": {"color": [0.98, 0.8, 0.1]},
            "ShelterRoof": {"color": [0.72, 0.18, 0.14]},
            "ShelterGlass": {"color": [0.6, 0.75, 0.8, 0.5], "transparent": True},
            "Bench": {"color": [0.5, 0.33, 0.2]},
            "Trousers": {"color": [0.2, 0.22, 0.3]},
            "Skin": {"color": [0.55, 0.38, 0.26]},
            "ShirtRed": {"color": [0.8, 0.2, 0.2]}, "ShirtBlue": {"color": [0.2, 0.4, 0.8]},
            "ShirtGreen": {"color": [0.2, 0.6, 0.3]}, "ShirtWhite": {"color": [0.92, 0.92, 0.9]},
            "ShirtOrange": {"color": [0.95, 0.55, 0.15]},
            "ShirtPurple": {"color": [0.5, 0.3, 0.65]},
            "RoofTile": {"color": shade([0.62, 0.27, 0.18], 0.05)},
            "Trim": {"color": [0.9, 0.9, 0.88]},
            "Door": {"color": [0.4, 0.25, 0.15]},
            "ShopWindow": {"color": [0.25, 0.35, 0.42]},
            "ShopWindowNight": {"color": [1.0, 0.9, 0.7], "unlit": True},
            "WindowDay": {"color": [0.24, 0.32, 0.38]},
            "WindowNight": {"color": [1.0, 0.8, 0.45], "unlit": True},
            "AwningRed": {"color": [0.8, 0.22, 0.2]}, "AwningBlue": {"color": [0.2, 0.4, 0.75]},
            "AwningGreen": {"color": [0.2, 0.55, 0.3]},
            "Gold": {"color": [0.85, 0.68, 0.25]},
            "Bark": {"color": [0.38, 0.27, 0.17]}, "PalmBark": {"color": [0.5, 0.42, 0.3]},
            "Leaves": {"color": shade([0.2, 0.45, 0.18], 0.04)},
            "LeavesLight": {"color": shade([0.32, 0.55, 0.2], 0.04)},
            "LeavesDark": {"color": shade([0.14, 0.34, 0.16], 0.03)},
            "PalmLeaves": {"color": [0.28, 0.5, 0.2]},
            "LampGlass": {"color": [1.0, 0.95, 0.8], "emission": [0.9, 0.8, 0.5]},
            "LampHalo": {"color": [1.0, 0.88, 0.6, 0.55], "unlit": True, "transparent": True},
            "LampPool": {"color": [1.0, 0.8, 0.45, 0.28], "unlit": True, "transparent": True},
            # The route: bright, unlit, so it reads in any light.
            "RouteLane": {"color": [0.1, 0.95, 0.55], "unlit": True},
            "RouteArrow": {"color": [1.0, 0.85, 0.1], "unlit": True},
            "GateGreen": {"color": [0.15, 0.9, 0.35], "unlit": True},
            "BarrierRed": {"color": [0.95, 0.12, 0.1], "unlit": True},
                        "EndGlow": {"color": [0.2, 0.65, 1.0, 0.28], "unlit": True,
                        "transparent": True},
            "EndMark": {"color": [0.2, 0.65, 1.0], "unlit": True},
        })
        for i, (_, colour) in enumerate(CYCLE_SKIES, 1):
            m[f"Sky{i}"] = {"color": colour, "unlit": True}
        for name, colour in STAGE_SKIES.items():
            m[name] = {"color": colour, "unlit": True}
        return m


def weather():
    """The time of day and the weather: the departure cycle, the settings' day, night or rain,
    the rain overlays and the windscreen drops, with the one rain sound they share."""
    cycle = {"Sun": "/Sun", "RainSound": RAIN_SOUND}
    for i, (field, _) in enumerate(CYCLE_SKIES, 1):
        cycle[field] = f"Sky{i}"
    drops = {"wpr": 0}
    for i, field in enumerate(DROPS, 1):
        drops[field] = f"/DriveCanvas/WindscreenRain/Drop{i}"
    # The settings come after the departure, so that a day, night or rain chosen there is
    # what the trip shows.
    return obj("Weather", components=[
        {"type": "DepartureCycle", "fields": cycle},
        {"type": "DayNightCycles", "fields": {
            "Departure": 0, "Day": "DaySky", "Rain": "RainSky", "Evening": "EveningSky",
            "Night": "NightSky", "DirectionalLight": "/Sun", "RainSound": RAIN_SOUND,
            "Trigger": "/WeatherZones"}},
        {"type": "RainCar", "fields": {"Rain": 0, "AutoRain": 0, "Obj": "/DriveCanvas/RainStreaks"}},
        {"type": "RainControl", "fields": {
            "Rain": 0, "AutoRain": 0, "Cam": 0, "V": 0,
            "ControlCanvasRain": "/DriveCanvas/WindscreenRain",
            "ManCanvasRain": "/Walker/ManCanvas/WalkRain"}},
        {"type": "RainDropsCs", "fields": drops}], children=[
        obj("RainSound", components=[
            {"type": "AudioSource", "clip": "sounds/rain.wav", "volume": 0.4, "loop": True,
             "playOnAwake": False}])])


DROPS = ['One', 'Two', 'Three', 'Four', 'Five', 'Six', 'Seven', 'Eight', 'Nine', 'Ten']


def rain_streaks(name, seed):
    """Rain falling past the view: a grey veil and slanting streaks over the whole screen."""
    r = random.Random(4000 + seed)
    streaks = []
    for i in range(70):
        x, y = r.uniform(-640, 640), r.uniform(-360, 360)
        streaks.append({"name": f"Streak{i}", "euler": [0, 0, -14],
                        "rect": ui.rect(pos=(x, y), size=(2, r2(r.uniform(28, 60)))),
                        "components": [{"type": "Image",
                                        "color": [0.85, 0.9, 1.0, r2(r.uniform(0.18, 0.4))]}]})
    return {"name": name, "active": False, "rect": ui.rect(stretch=True, size=(0, 0)),
            "components": [{"type": "Image", "color": [0.45, 0.5, 0.6, 0.08]}],
            "children": streaks}


def windscreen_rain(seed):
    """Water on the windscreen in the views from the driver's seat: ten drops, which the drops'
    loop hides one after another and brings back."""
    r = random.Random(5000 + seed)
    drops = []
    for i in range(1, 11):
        size = r2(r.uniform(16, 34))
        drops.append({"name": f"Drop{i}",
                      "rect": ui.rect(pos=(r.uniform(-560, 560), r.uniform(-60, 320)),
                                      size=(size, r2(size * 1.2))),
                      "components": [{"type": "Image", "color": [0.82, 0.9, 1.0, 0.45],
                                      "rounded": True}]})
    return {"name": "WindscreenRain", "active": False, "rect": ui.rect(stretch=True, size=(0, 0)),
            "components": [{"type": "Image", "color": [0.5, 0.58, 0.7, 0.06]}],
            "children": drops}


def cabin_wheel(name):
    """The path of a vehicle's cabin steering wheel: the pivot its steering turns, where the
    driven prefab has one, else the model's wheel."""
    prefab = next(p for _, p, n in VEHICLES if n == name)
    with open(os.path.join(ROOT, prefab)) as f:
        cabin = next(c for c in json.load(f)["object"]["children"] if c["name"] == "Cabin")
    names = [c["name"] for c in cabin["children"]]
    part = "SteerColumn" if "SteerColumn" in names else "SteeringWheel"
    return f"/{name}/Cabin/{part}"


def find_path(node, name, path):
    """The absolute path of the object called `name` inside the node at `path`."""
    if node["name"] == name:
        return path
    for c in node.get("children", []):
        found = find_path(c, name, f"{path}/{c['name']}")
        if found:
            return found
    return None


def walker():
    """The walker: a capsule body with a camera at eye height that ManCamera follows, and the
    walking canvas with its two sticks and the button back into the vehicle."""
    capsule = obj("Capsule", (0, 0, 0), active=False, components=[
        {"type": "CharacterController", "radius": 0.35, "height": 1.8, "speed": 3.5,
         "runSpeed": 6, "turnSpeed": 150, "mouseTurn": 2.5, "stepHeight": 0.35, "gravity": 9.81,
         "moveStick": "/Walker/ManCanvas/Panel/MoveStick",
         "lookStick": "/Walker/ManCanvas/Panel/LookStick"},
        {"type": "Collider", "shape": "capsule", "radius": 0.35, "height": 1.8}], children=[
        obj("Eye", (0, 1.62, 0), children=[
            obj("Torch", active=False, components=[
                {"type": "Light", "kind": "spot", "color": [1, 0.95, 0.85], "intensity": 1.5,
                 "range": 25, "spotAngle": 40}])])])
    camera = obj("ManCamera", active=False, components=[
        {"type": "Camera", "fov": 65, "near": 0.05, "far": 1500, "depth": 20}])

    def stick(name, anchor, pos, axes):
        return {"name": name, "rect": ui.rect(anchor, pos, (200, 200), pivot=anchor),
                "components": [
                    {"type": "Image", "texture": "textures/controls/stick_ring.png",
                     "color": [1, 1, 1, 0.8]},
                    {"type": "Joystick", "deadZone": 0.1, "axisX": axes[0], "axisY": axes[1]}],
                "children": [{"name": "Knob", "rect": ui.rect(size=(90, 90)), "components": [
                    {"type": "Image", "texture": "textures/controls/stick_knob.png"}]}]}
    # One way back in for every vehicle: each switch puts back what it took away.
    drive = ui.button("Drive", "Drive", ["ManScript.BusBtn", "People.CarBtn", "ButtonSetup.BusBtn"],
                      (-30, 30),
                      (180, 70), (1, 0), keys=["M"], pad=["back"], pivot=(1, 0),
                      tip="Back into the vehicle (M)")
    panel = {"name": "Panel", "rect": ui.rect(stretch=True, size=(0, 0)), "children": [
        stick("MoveStick", (0, 0), (40, 40), ("Horizontal", "Vertical")),
        # Looking: the right stick through the on-screen stick, the mouse in the body itself.
        stick("LookStick", (1, 0), (-40, 130), ("Look X", "Look Y")),
        drive]}

    def hidden(name, words):
        return dict(ui.text(name, words, (0, -30), (600, 40), (0.5, 1), 22), active=False)
    canvas = {"name": "ManCanvas", "components": [
        {"type": "Canvas", "enabled": False, "referenceSize": [1280, 720], "sortingOrder": 1}],
        "children": [
            {"name": "Rain", "active": False, "rect": ui.rect(stretch=True, size=(0, 0)),
             "components": [{"type": "Image", "color": [0.55, 0.65, 0.8, 0.15]}]},
            # The settings' and the weather zones' rain; Rain above is the departure's.
            rain_streaks("WalkRain", 0),
            panel,
            hidden("Hint", "Walk with W A S D or the left stick, Left Shift to run"),
            hidden("MobilePhone", "No messages"),
            hidden("ControlPanel", "Controls"),
            dict(ui.text("WaterMark", "Intercity", (-20, -20), (240, 40), (1, 1), 22,
                         [1, 1, 1, 0.5]), active=False)]}
    return obj("Walker", children=[capsule, camera, canvas])


def write_editions(entries):
    editions.list_scenes("intercity", dict(entries))


def main():
    os.makedirs(OUT, exist_ok=True)
    entries = []
    for cls, town, pieces in REGIONS:
        region = Region(cls, town, pieces)
        scene = region.build()
        with open(os.path.join(OUT, region.file + '.json'), 'w') as f:
            json.dump(scene, f, separators=(',', ':'))
            f.write("\n")
        entries.append((region.index, f"scenes/regions/{region.file}.json"))
    write_editions(sorted(entries))


if __name__ == '__main__':
    main()
