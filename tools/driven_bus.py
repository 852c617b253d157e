"""The bus as the driving scenes use it: the drive train, sounds, views and cabin presenter that
go on the bus model (`rig`), and the cabin panel that drives it (`controller`).

The panel's paths are absolute: it sits at /DriveCanvas/BusController of a region scene and
the bus is the scene's /Bus. Inside the bus, paths run from the bus's root."""
import copy
import math
import random

import make_vehicles as mv
import ui_kit as ui

BUS = "/Bus"
PANEL = "/DriveCanvas/BusController"
COLUMN = "/Driving/BusSteeringColumn"  # carries the steering column's angle, see make_regions

# ---- drive train tuning ----
# The torque goes to all four wheels, so the pull at the road is 4 x maxTorque / wheel radius
# (0.5 m).
TOP_SPEED = 80            # km/h: no drive torque at or above it
MAX_TORQUE = 1500         # N m per wheel: 12 kN of pull, 1 m/s^2 from rest: 0-50 km/h in 14 s
# The brake torque is MaxBrakeTorque x frame time (s) per wheel: at 60 frames a second
# 420000 gives 7000 N m a wheel, 56 kN in all, about 4.7 m/s^2: 20 m to stop from 50 km/h.
MAX_BRAKE_TORQUE = 420000
GEARS = [12, 24, 38, 52, 66, 84, 200]  # km/h: the top of each gear, for the engine's pitch
CENTRE_OF_MASS = [0, 0.75, 0.3]        # m, in the bus's frame: low, between the axles
# A coach with its passengers aboard (the empty model weighs 11 t). The springs are set for it
# the way the model sets its own: each settles 0.1 m under its share of the weight, which makes
# a body bounce of about 1.6 Hz, damped to 0.3 of critical.
MASS = 12000              # kg

# Dial: the speedometer reads twice the km/h (its scale runs to 240 for 120 km/h) and the
# needle swings from -120 to 120 degrees over it.
DIAL = {"maxSpeed": 240, "minSpeedArrowAngle": -120, "maxSpeedArrowAngle": 120}

# Denting: a hard knock (40 km/h squarely, about 11 m/s) pushes the panels in by up to 0.25 m
# within 0.9 m of the point of impact, bent a little towards the centre line.
DAMAGE = {"maxMoveDelta": 0.25, "maxCollisionStrength": 11, "YforceDamp": 0.1,
          "demolutionRange": 0.9, "impactDirManipulator": 0.3}


def sound(name, clip, loop=False, awake=False, volume=1.0):
    a = {"type": "AudioSource", "clip": f"sounds/{clip}.wav", "volume": volume}
    if loop:
        a["loop"] = True
    if awake:
        a["playOnAwake"] = True
    return mv.obj(name, components=[a])


def camera(name, pos, euler, fov=60, depth=5, rect=None, near=0.05, extra=None):
    c = {"type": "Camera", "fov": fov, "near": near, "far": 1500, "depth": depth}
    if rect:
        c["rect"] = rect
    comps = [c] + (extra or [])
    return mv.obj(name, pos, euler, comps)


def looking(name, pos, target, **kw):
    p, e = mv.look(pos, target)
    return camera(name, p, e, **kw)


def child(node, path):
    for part in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == part)
    return node


def behaviour(cls, **fields):
    return {"type": cls, "fields": fields}


# ---- the bus's own parts ----

def steering_column(cabin):
    """The cabin wheel turns about its column: the model goes into a pivot whose local Z runs
    down the column, so the steering inputs can turn it by its Z angle."""
    wheel = child(cabin, "SteeringWheel")
    tilt = wheel.get("euler", [0, 0, 0])[0]
    rim = mv.group("Rim", wheel["children"], [0, 0, 0], [-90, 0, 0])
    wheel["euler"] = [tilt + 90, 0, 0]
    wheel["children"] = [rim]
    return wheel


def needle(cabin):
    """The speedometer: a dial face on the cluster with a needle that turns about its local X,
    which the dial's pivot points at the driver."""
    dash = child(cabin, "Dashboard")
    dial = mv.group("Speedo", [
        mv.cyl("Face", [0, 0, 0], 0.06, 0.01, "VehicleBlack", [0, 0, 90], 20, False),
        mv.group("Needle", [mv.box("Pointer", [0.006, 0.025, 0], [0.004, 0.05, 0.006],
                                   "VehicleOilLamp", shadows=False)])],
        [0.82, 1.6, 5.37], [0, 90, 0])
    dash["children"].append(dial)


def dual_tyres(root):
    """Twin tyres on the rear axle: the inner pair copies the height and turn of the outer."""
    models = child(root, "WheelModels")
    for name, sx in (("BL", -1), ("BR", 1)):
        outer = child(models, name)
        inner = copy.deepcopy(outer)
        inner["name"] = name + "Inner"
        # The garage's wheel choice dresses the outer wheels, so the inner ones keep plain names.
        for c in inner["children"]:
            c["name"] = "Inner" + c["name"]
        inner["position"] = mv.r3([outer["position"][0] - sx * 0.32] + outer["position"][1:])
        models["children"].append(inner)


def wiper_blinks():
    """The two arms of the wiper effect, swinging up and down every second (W1, W4)."""
    zf = 5.755
    return [mv.strut(f"W{n}", [x, 1.42, zf], [x - 0.95 * math.cos(math.radians(62)),
                                             1.42 + 0.95 * math.sin(math.radians(62)), zf],
                     0.025, "VehicleBlack") for n, x in ((1, -0.15), (4, 1.0))]


# The wiper effect's other eighteen objects: clusters of drops on the windscreen, which the
# sweeping wipers clear and the rain brings back in 2 and 3 s rhythms. They sit in the rain on
# the glass, so they show only when it rains, and stay as they are while the wipers rest.
WIPED_DROPS = [2, 3] + list(range(5, 21))


def windscreen_drops():
    """Small round drops just in front of the windscreen (its outer face is at z 5.73)."""
    r = random.Random(5757)
    clusters = []
    for n in WIPED_DROPS:
        drops = [mv.sphere(f"Drop{i + 1}", [r.uniform(-1.1, 1.1), r.uniform(1.42, 2.62), 5.745],
                           r.uniform(0.008, 0.018), "BusRainDrop", segments=8,
                           scale=[1, 1.25, 0.3]) for i in range(5)]
        clusters.append(mv.group(f"W{n}", drops, active=n % 3 != 0))
    return clusters


def rain_outside():
    """Rain falling round the bus as the cabin views see it: slanting streaks ahead of the
    windscreen and beside the side windows, moving with the bus."""
    r = random.Random(4141)
    volumes = [(140, (-5.0, 5.0), (6.2, 16.0)),   # ahead
               (30, (-5.5, -1.6), (-7.0, 6.0)),   # left
               (30, (1.6, 5.5), (-7.0, 6.0))]     # right
    streaks = []
    for count, xs, zs in volumes:
        for _ in range(count):
            streaks.append(mv.box(f"Streak{len(streaks) + 1}",
                                  [r.uniform(*xs), r.uniform(0.2, 5.0), r.uniform(*zs)],
                                  [0.018, r.uniform(0.6, 1.1), 0.018], "BusRain", [0, 0, -14],
                                  shadows=False))
    return mv.group("Rain", streaks)


def rain_glass():
    """The rain of the views from the cabin (CarActions shows it in a rainy departure): a wet
    tint on the glass, the rain outside and the drops on the windscreen."""
    return mv.group("RainGlass", [
        mv.box("Pane", [0, 2.0, 5.68], [2.3, 1.3, 0.01], "BusRainGlass", shadows=False),
        rain_outside(),
        mv.group("Drops", windscreen_drops())], active=False)


def passengers(name, z, facing):
    """A few passengers at the front door, boarding or getting off."""
    kids = []
    for i, (dx, dz, shirt) in enumerate([(0, 0, "DriverShirt"), (-0.7, -0.5, "BusStripe"),
                                         (-1.3, 0.4, "BusTrim")]):
        x = -1.8 + dx * facing
        kids.append(mv.group(f"Person{i + 1}", [
            mv.box("Legs", [x, 0.45, z + dz], [0.3, 0.9, 0.22], "DriverTrousers"),
            mv.box("Body", [x, 1.2, z + dz], [0.42, 0.6, 0.26], shirt),
            mv.sphere("Head", [x, 1.65, z + dz], 0.12, "DriverSkin")]))
    return mv.group(name, kids, active=False)


def exhaust():
    puffs = [mv.sphere(f"Puff{i + 1}", [-0.7 - 0.05 * i, 0.35 + 0.12 * i, -5.9 - 0.3 * i],
                       0.1 + 0.05 * i, "BusSmoke") for i in range(4)]
    return mv.group("EngineSmoke", puffs, active=False)


def views():
    """The view set-ups CarActions picks by Keys.Cam. The cabin ones carry their own cameras
    under MainCamera; views 2 and 5 go through the follow rig."""
    hw = 1.25
    main = mv.group("MainCamera", [
        # 0: starting the engine, looking down at the key and the oil lamp.
        looking("CameraZeero", [0.6, 2.2, 4.85], [0.66, 1.55, 5.42], fov=50),
        # 1: the driver's eyes.
        camera("CameraOne", [0.63, 2.28, 4.72], [11, 0, 0], fov=68),
        # 3: a front passenger's seat across the aisle.
        looking("CameraThree", [-0.72, 2.2, 3.4], [-0.2, 1.8, 14], fov=65),
        # 4: over the windscreen, the road ahead.
        camera("CameraFour", [0, 3.75, 5.4], [9, 0, 0], fov=62),
        # 6: the back view: from the rear of the roof down at the road behind.
        camera("CameraSix", [0, 3.5, -5.5], [16, 180, 0], fov=62),
        # 8 and 9: out of the side windows, back along each side.
        looking("CameraEight", [-hw - 0.35, 2.35, 5.6], [-hw - 0.6, 1.2, -12], fov=55),
        looking("CameraNine", [hw + 0.35, 2.35, 5.6], [hw + 0.6, 1.2, -12], fov=55),
    ])
    rig = {"type": "FollowRig", "body": "framing", "follow": ".", "lookAt": "Cameras/LookAt",
           "cameraDistance": 14, "height": 4.5, "damping": 0.4, "minDistance": 4}
    far = {"type": "FollowRig", "body": "framing", "follow": ".", "lookAt": "Cameras/LookAt",
           "cameraDistance": 24, "height": 9, "damping": 0.6, "minDistance": 6}
    follow = camera("FollowCamera", [0, 5, -16], [11, 0, 0], depth=5, near=0.2, extra=[rig])
    follow["active"] = False
    follow["children"] = [mv.obj("CameraTwo")]
    five = camera("CameraFive", [0, 10, -26], [18, 0, 0], depth=6, near=0.2, extra=[far])
    five["active"] = False
    # The mirrors: small views over the top corners of the screen, looking back along the sides.
    left = looking("LeftMirrorCamera", [-1.6, 2.35, 6.0], [-2.2, 1.3, -20], fov=40, depth=10,
                   rect=[0.005, 0.75, 0.21, 0.24], near=0.2)
    right = looking("RightMirrorCamera", [1.6, 2.35, 6.0], [2.2, 1.3, -20], fov=40, depth=10,
                    rect=[0.785, 0.75, 0.21, 0.24], near=0.2)
    for c in (left, right):
        c["active"] = False
    # They belong to the cabin views: the outside views and walking hide them with the cabin.
    main["children"] += [left, right]
    return mv.group("Cameras", [main, follow, five, mv.obj("LookAt", [0, 1.6, 3])])


def sounds():
    s = [sound("EN", "engine", loop=True, awake=True, volume=0),
         sound("Turbo", "engine_turbo", loop=True, awake=True, volume=0),
         sound("Whistle", "turbo_whistle", loop=True, awake=True, volume=0),
         sound("Crash", "crash"), sound("Starter", "starter"), sound("Stop", "engine_stop"),
         sound("Reverse", "reverse", loop=True, volume=0.6),
         sound("Blinker", "blinker", loop=True, volume=0.7), sound("Warning", "warning"),
         sound("DoorOpen", "door_open"), sound("DoorClose", "door_close"),
         sound("Shutter", "shutter")]
    s += [sound(h, f"horn{i + 1}", loop=True) for i, h in enumerate(HORNS)]
    return mv.group("Sounds", s)


HORNS = ["HornOne", "HornTwo", "HornThree", "HornFour", "HornFive", "HornSix", "HornSeven",
         "HornEight", "HornNine", "HornTen", "HornEleven", "HornTwelwe"]


NUMBERS = ["One", "Two", "Three", "Fore", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
           "Eleven"]


def row(prefix, path, count):
    """Fields prefix+One, prefix+Two, ... bound to the lamps of a row, in order along it."""
    return {prefix + NUMBERS[i]: f"{path}/Lamp{i + 1}" for i in range(count)}


def lights(root):
    """The decorative lamps: BusLights runs the flasher and the four rows from the start; the
    chase across the back runs all the time but shows only in LED mode."""
    decor = child(root, "Decor")
    decor["components"] = [
        behaviour("BusLights", VipRed="Decor/Flasher/VipRed", VipBlue="Decor/Flasher/VipBlue",
                  **row("Shell", "Decor/ShellRow", 11), **row("ShellTop", "Decor/TopRow", 7),
                  **row("Side", "Decor/SideRow", 11), **row("Sound", "Decor/SoundRow", 9)),
        behaviour("DJLights", **row("", "Decor/LedRow", 8)),
        behaviour("PartsLights", Lights="Decor/LedRow"),
    ]


HORN_MARKS = ["HbtnOne", "HbtnTwo", "HbtnThree", "HbtnFour", "HbtnFive", "HbtnSix", "HbtnSeven",
              "HbtnEight", "HbtnNine", "HbtnTen", "HbtnEleven", "HbtnTwelwe"]


def customisation(root):
    """The garage's choices on the road. The catalogue (BusOnegaraj) applies every stored part,
    the paint and its custom picture when the scene starts and keeps the horn slots, which the
    cabin plays, equal to the store; its horn highlights are marks nobody sees here. After it,
    Modificatin puts on the livery applied on the livery screen and the two-bus garage's parts,
    which it shares with the catalogue."""
    parts = mv.part_paths(root)
    marks = mv.group("HornMarks", [mv.obj(m) for m in HORN_MARKS], active=False)
    root["children"].append(marks)
    catalogue = dict(parts, BusMat="BusPaint", GlassMat="BusGlass", LightMat="BusLight",
                     LeftMirrorCamera="Cameras/MainCamera/LeftMirrorCamera",
                     RightMirrorCamera="Cameras/MainCamera/RightMirrorCamera",
                     **{m: f"HornMarks/{m}" for m in HORN_MARKS})
    for i, n in enumerate(["One", "Two", "Three", "Four", "Five", "Six"]):
        catalogue["BusTxt" + n] = f"textures/liveries/bus_one_{i + 1}.png"
    p = parts
    dressing = dict(
        Bus1BaluGuard=p["BodyKitOne"], Bus1NickelBaluGuard1=p["BodyKitTwo"],
        Bus1NickelBaluGuard2=p["BodyKitThree"],
        Bus1Bumper1=p["BafarOne"], Bus1Bamper2=p["BafarTwo"], Bus1Bamper3=p["BafarThree"],
        Bus1Bumper4=p["BafarFour"], Bus1Bumper5=p["BafarFive"],
        # The renderers that take the livery: body, glass, seats, doors, carpet, parts.
        Bus1Body="Body/Roof", Bus1BodyInside="Body/BackCornice",
        Bus1Carpet=p["CarpetMesh"] + "/Runner", Bus1DriverSeat="Body/Seats/Seat1R",
        Bus1Glass="Body/Windscreen", Bus1Seats="Body/Seats/SeatBack1R",
        Bus1OpenDoor="Doors/PassengerOpen/FrontFront/Panel",
        Bus1CloseDoor="Doors/PassengerClosed/FrontFront/Panel",
        Bus1SpoilerOne=p["SpoilerOne"] + "/Wing", Bus1SpoilerTwo=p["SpoilerTwo"] + "/Wing",
        Bus1SpoilerThree=p["SpoilerThree"] + "/Lip",
        **{f"Bus1Bumper{w}": p[f"Bafar{n}"] + "/Bumper"
           for w, n in (("One", "One"), ("Two", "Two"), ("Three", "Three"), ("Fore", "Four"),
                        ("Five", "Five"))},
        Bus1Cap1=p["SunCapOne"], Bus1Cap2=p["SunCapTwo"],
        Bus1Ladder1=p["LadderOne"], Bus1Ladder2=p["LadderTwo"], Bus1Ladder3=p["LadderThree"],
        Bus1GlassGuard1=p["GlassGardOne"], Bus1GlassGuard2=p["GlassGardTwo"],
        Bus1GlassGuard3=p["GlassGardThree"], Bus1Shell1=p["ShellOne"], Bus1Shell2=p["ShellTwo"],
        Bus1Spoiler1=p["SpoilerOne"], Bus1Spoiler2=p["SpoilerTwo"], Bus1Spoiler3=p["SpoilerThree"],
        Bus1Charactors=p["ConducterOne"])
    return [behaviour("BusOnegaraj", **catalogue), behaviour("Modificatin", **dressing)]


def rig(root, materials):
    """Makes the bus model drivable: everything but the panel, which is the scene's."""
    materials["BusRainDrop"] = mv.mat([0.7, 0.8, 0.9, 0.45], [0.05, 0.06, 0.08], transparent=True)
    materials["BusSmoke"] = mv.mat([0.35, 0.35, 0.37, 0.5], transparent=True)
    materials["BusRainGlass"] = mv.mat([0.6, 0.7, 0.8, 0.22], transparent=True)
    materials["BusRain"] = mv.mat([0.88, 0.92, 1.0, 0.55], [0.15, 0.16, 0.18], transparent=True)
    rb = next(c for c in root["components"] if c["type"] == "RigidBody")
    rb["mass"] = MASS
    spring, damper = mv.suspension(MASS, 4)
    for w in child(root, "WheelColliders")["children"]:
        w["components"][0].update(spring=round(spring), damper=round(damper))
    cabin = child(root, "Cabin")
    steering_column(cabin)
    needle(cabin)
    dual_tyres(root)
    # The still driver of the outside views: the animated one with his hands at rest.
    still = copy.deepcopy(child(cabin, "Driver"))
    still["name"], still["active"] = "StillDriver", False
    cabin["children"].append(still)
    cabin["children"].append(rain_glass())
    lamps = child(root, "Lamps")
    lamps["children"].append(mv.obj("OffSignal"))
    lights(root)
    wipers = child(root, "Wipers")
    moving = child(wipers, "Moving")
    moving["children"] = wiper_blinks()
    blinks = {f"W{n}": (f"Cabin/RainGlass/Drops/W{n}" if n in WIPED_DROPS
                        else f"Wipers/Moving/W{n}") for n in range(1, 21)}
    moving["components"] = [behaviour("WiperScript", **blinks)]
    root["children"] += [
        views(), sounds(), exhaust(),
        passengers("GetPassengers", 4.45, 1), passengers("DropPassengers", 3.9, -1),
        # Where the walker steps out: on the kerb by the front door.
        mv.obj("ExitPoint", [-2.1, 0.05, 4.45], [0, -90, 0]),
    ]
    models = {n: f"WheelModels/{n}" for n in ("BL", "BR", "FL", "FR")}
    wheels = {n: f"WheelColliders/{n}" for n in ("WheelBL", "WheelBR", "WheelFL", "WheelFR")}
    for m, w in (("FL", "WheelFL"), ("FR", "WheelFR"), ("BL", "WheelBL"), ("BR", "WheelBR")):
        node = child(root, models[m])
        node["components"] = [behaviour("Wheel", wheelCollider=wheels[w], wheelModel=models[m])]
    for m in ("BL", "BR"):
        node = child(root, f"WheelModels/{m}Inner")
        node["components"] = [behaviour("FakeWheel", referenceWheel=models[m])]
    body = [c for c in child(root, "Body")["children"] if "components" in c]
    front_back = [f"Body/{c['name']}" for c in body if c["name"].startswith(
        ("Front", "Back", "Skirt", "Waist", "Roof", "Cornice", "Windscreen", "Grille"))]
    root["components"] += [
        behaviour("BackWheel", BrakeLights="Lamps/BrakeLights", RiverseLights="Lamps/ReverseLights",
                  **wheels, **models, topSpeed=TOP_SPEED, maxTorque=MAX_TORQUE,
                  MaxBrakeTorque=MAX_BRAKE_TORQUE, gearRatio=GEARS, EN="Sounds/EN",
                  Turbo="Sounds/Turbo", centerOfMass=CENTRE_OF_MASS),
        behaviour("CarDamage", MeshList=front_back, **DAMAGE),
        behaviour("AccidentSound", AC="Sounds/Crash"),
        behaviour("SpeedoMeter", Target=".", arrow="Cabin/Dashboard/Speedo/Needle", **DIAL),
        behaviour("CarActions", OilIndicator="Cabin/Dashboard/OilLamp",
                  MainCamera="Cameras/MainCamera", FollowCamera="Cameras/FollowCamera",
                  CameraZeero="Cameras/MainCamera/CameraZeero",
                  CameraOne="Cameras/MainCamera/CameraOne",
                  CameraTwo="Cameras/FollowCamera/CameraTwo",
                  CameraThree="Cameras/MainCamera/CameraThree",
                  CameraFour="Cameras/MainCamera/CameraFour", CameraFive="Cameras/CameraFive",
                  CameraSix="Cameras/MainCamera/CameraSix",
                  CameraEight="Cameras/MainCamera/CameraEight",
                  CameraNine="Cameras/MainCamera/CameraNine",
                  OpenShutter="Doors/ShutterOpen", CloseShutter="Doors/ShutterClosed",
                  DriverDoorOpen="Doors/DriverOpen", DriverDoorClose="Doors/DriverClosed",
                  LeftSignal="Lamps/LeftSignal", RightSignal="Lamps/RightSignal",
                  OffSignal="Lamps/OffSignal", LED="Lamps/LED", InLight="Lamps/InLight",
                  HeadLights="Lamps/HeadLights", DoorOpen="Doors/PassengerOpen",
                  DoorClose="Doors/PassengerClosed", DriverRightHand="Cabin/Driver/RightHand",
                  DriverSignalHand="Cabin/Driver/SignalHand",
                  DriverGearHand="Cabin/Driver/GearHand", DriverHornHand="Cabin/Driver/HornHand",
                  RainDropAnimater="Wipers/Moving", RainDropNotAnimater="Wipers/Parked",
                  OpenDeky="Doors/DeckLidOpen", CloseDeky="Doors/DeckLidClosed",
                  NormalDriver="Cabin/StillDriver", AnimDriver="Cabin/Driver",
                  Particle="EngineSmoke", RainGlass="Cabin/RainGlass",
                  LeftMirrorCamera="Cameras/MainCamera/LeftMirrorCamera",
                  RightMirrorCamera="Cameras/MainCamera/RightMirrorCamera",
                  GetPassengers="GetPassengers", DropPassengers="DropPassengers"),
        behaviour("TurboWhistle", EngineSound="Sounds/Turbo", Turbo="Sounds/Whistle"),
        behaviour("DriverDoor", OpenDriverDoor="Doors/DriverOpen",
                  CloseDriverDoor="Doors/DriverClosed"),
        behaviour("CameraZoom", virtualCamera="Cameras/FollowCamera"),
    ] + customisation(root)
    return root


# ---- the cabin panel ----

ICONS = "textures/controls/"
GLASS = [1, 1, 1, 0.92]


def icon(name):
    return f"{ICONS}{name}.png"


def key(name, words, op=None, pos=(0, 0), size=(84, 84), anchor=(0.5, 0.5), keys=None,
        pad=None, art=None, active=True, on_down=None, on_up=None, tip=None):
    """A panel button: its picture with a short label under it, or a label alone."""
    b = ui.button(name, None if art else words, op, pos, size, anchor, keys=keys, pad=pad,
                  tip=tip or (f"{words} ({'/'.join(keys)})" if keys else words),
                  color=GLASS if art else ui.BUTTON, active=active, pivot=anchor, font=20,
                  on_down=on_down, on_up=on_up, default_class="Keys", image=icon(art) if art
                  else None)
    if art:
        b["components"][0]["rounded"] = False
        b["children"].append(ui.text("Caption", words, (0, -size[1] / 2 - 12), (size[0] + 40, 22),
                                     font=16))
    return b


def steering_controls():
    """The three steering inputs, of which the scene start shows one. Each carries its own
    behaviour, so only the shown one steers."""
    wheels = dict(WheelFL=f"{BUS}/WheelColliders/WheelFL", WheelFR=f"{BUS}/WheelColliders/WheelFR",
                  FL=f"{BUS}/WheelModels/FL", FR=f"{BUS}/WheelModels/FR",
                  Steer=f"{BUS}/Cabin/SteeringWheel")
    base = f"{PANEL}/Panel/HidePanel/ControlsSet"
    # Turned about its centre, which is its pivot.
    wheel = {"name": "SteeringWheel", "rect": ui.rect((0, 0), (165, 155), (270, 270)),
             "components": [{"type": "Image", "texture": icon("steering_wheel"), "color": GLASS},
                            # From the keys the wheel turns 240 degrees a second: a tap
                            # corrects the line, holding reaches full lock in under 2 s.
                            behaviour("KDHsteering", Wheel=f"{base}/SteeringWheel",
                                      SteeringCollider=COLUMN, Sensitive=2, keySpeed=240,
                                      **wheels)]}
    arrow_at = f"{base}/ArrowLeft"

    def arrow(name, art, x, turn, keys, pad):
        b = ui.button(name, None, None, (x, 40), (150, 150), (0, 0), keys=keys, pad=pad,
                      tip=f"Steer {name[5:].lower()} ({'/'.join(keys)})", color=GLASS,
                      pivot=(0, 0), image=icon(art),
                      on_down=[{"call": "KDHArrow.TurnInput", "on": arrow_at, "args": [turn]}],
                      on_up=[{"call": "KDHArrow.TurnInput", "on": arrow_at, "args": [0.0]}])
        b["components"][0]["rounded"] = False
        return b
    left = arrow("ArrowLeft", "arrow_left", 40, -1.0, ["A", "Left"], ["dpleft"])
    left["components"].append(behaviour("KDHArrow", SteerCollider=COLUMN, Sensitivity=2, **wheels))
    right = arrow("ArrowRight", "arrow_right", 220, 1.0, ["D", "Right"], ["dpright"])
    sensor = {"name": "Sensor", "rect": ui.rect((0, 0), (60, 50), (170, 170), pivot=(0, 0)),
              "components": [{"type": "Image", "texture": icon("tilt"), "color": GLASS},
                             behaviour("KDHSensor", SteerCollider=COLUMN, Sensitivity=2,
                                       **wheels)]}
    return [wheel, left, right, sensor]


def driving_controls():
    """Shown while the engine runs: pedals, gear, hand brake and the steering."""
    br = (1, 0)
    return {"name": "ControlsSet", "active": False, "rect": ui.rect(stretch=True, size=(0, 0)),
            "children": steering_controls() + [
                key("AccBtn", "Accelerator", None, (-30, 24), (110, 200), br, ["W", "Up"],
                    ["righttrigger"], "pedal_accelerator", on_down=["AccOn", "BrakePedalCheck"],
                    on_up=["AccOff"]),
                key("RevBtn", "Reverse", None, (-30, 24), (110, 200), br, ["W", "Up"],
                    ["righttrigger"], "pedal_accelerator", active=False,
                    on_down=["RevOn", "BrakePedalCheck"], on_up=["RevOff"]),
                key("BrakePedal", "Brake", None, (-170, 24), (130, 150), br, ["S", "Down"],
                    ["lefttrigger"], "pedal_brake", on_down=["BrakeOn"], on_up=["BrakeOff"]),
                key("GoButton", "Drive", "GearButton", (-40, 270), (80, 80), br, ["G"], ["y"],
                    "gear_d"),
                key("ComeButton", "Reverse", "GearButton", (-40, 270), (80, 80), br, ["G"],
                    ["y"], "gear_r", active=False),
                # The hand brake holds the bus on the service brake as well.
                key("HbrakeOn", "Hand brake", ["HandBrakeOn", "BrakeOn"], (-150, 270), (80, 80),
                    br, ["Space"], ["b"], "handbrake"),
                key("HbrakeOff", "Release", ["HandBrakeOff", "BrakeOff"], (-150, 270), (80, 80),
                    br, ["Space"], ["b"], "handbrake", active=False),
                {"name": "HBrakeWarning", "active": False,
                 "rect": ui.rect((0.5, 0.5), (0, 120), (520, 64)),
                 "components": [{"type": "Image", "color": [0.6, 0.05, 0.05, 0.85],
                                 "rounded": True}],
                 "children": [ui.label("Release the hand brake (Space)", 26)]},
            ]}


def rain_streaks():
    """The rain overlay of the outside views (Keys shows it in a rainy departure): a grey veil
    and slanting streaks over the whole screen."""
    r = random.Random(4242)
    streaks = []
    for i in range(80):
        pos = (round(r.uniform(-640, 640)), round(r.uniform(-360, 360)))
        alpha = round(r.uniform(0.18, 0.4), 2)
        streaks.append({"name": f"Streak{i + 1}", "euler": [0, 0, -14],
                        "rect": ui.rect(pos=pos, size=(2, round(r.uniform(28, 60)))),
                        "components": [{"type": "Image", "color": [0.85, 0.9, 1.0, alpha]}]})
    return {"name": "RainImage", "active": False, "rect": ui.rect(stretch=True, size=(0, 0)),
            "components": [{"type": "Image", "color": [0.45, 0.5, 0.6, 0.1]}],
            "children": streaks}


def controller():
    """The bus's group of the driving canvas, carrying Keys."""
    tl, tr, bl, bc = (0, 1), (1, 1), (0, 0), (0.5, 0)
    tc = (0.5, 1)
    # Along the top between the two mirrors: lights, indicators, wipers.
    lights = [key(n, w, op, p, (70, 70), tc, k, pd, art) for n, w, op, p, k, pd, art in [
        ("HeadLightBtn", "Lights", "HeadLightBtn", (-320, -20), ["L"], ["dpup"], "headlight"),
        ("FlashBtn", "Flash", None, (-240, -20), ["F"], None, "headlight"),
        ("LeftBlinkerBtn", "Left", "LeftBlinkerBtn", (-160, -20), ["Q"], None, "indicator_left"),
        ("DualSignalBtn", "Hazard", "DualSignalBtn", (-80, -20), ["X"], None, "hazard"),
        ("RightBlinkerBtn", "Right", "RightBlinkerBtn", (0, -20), ["E"], None,
         "indicator_right"),
        ("LedBtn", "LED", "LedBtn", (80, -20), ["O"], None, "led"),
        ("InLightBtn", "Cabin light", "InLightBtn", (160, -20), ["U"], None, "interior_light"),
        ("WiperBtn", "Wipers", "WiperBtn", (240, -20), ["V"], None, "wiper"),
        ("WisilBtn", "Turbo", "WisilBtn", (320, -20), ["T"], None, None),
    ]]
    lights[1]["components"][1]["onDown"] = ["Keys.HedSignal"]
    # Under the left mirror: doors, shutter, deck lid and the driver's hand signal.
    doors = [key(n, w, op, p, (70, 70), tl, k, pd, art) for n, w, op, p, k, pd, art in [
        ("DoorBtn", "Doors", "DoorBtn", (20, -200), ["P"], ["dpdown"], "door"),
        ("DriverDoorBtn", "Driver door", "DriverDoorBtn", (100, -200), ["K"], None, "door"),
        ("ShutterBtn", "Shutter", "ShutterBtn", (180, -200), ["J"], None, "shutter"),
        ("DekyBtn", "Deck lid", "DekyBtn", (20, -300), ["B"], None, None),
        ("DhandBtn", "Signal", "DhandBtn", (100, -300), None, None, None),
    ]]
    # Under the right mirror: the views, hiding the panel and walking.
    views = [key(n, w, op, p, (70, 70), tr, k, pd, art, on_down=dn, on_up=up)
             for n, w, op, p, k, pd, art, dn, up in [
                 ("CameraBtn", "View", "CameraBtn", (-20, -200), ["C"], ["rightshoulder"],
                  "camera", None, None),
                 ("CamEightBtn", "Left side", None, (-180, -200), ["Z"], None, "camera",
                  ["CamEightOn"], ["CamEightOf"]),
                 ("CamNineBtn", "Right side", None, (-100, -200), ["N"], None, "camera",
                  ["CamNineOn"], ["CamNineOf"]),
                 ("HideBtn", "Hide", "HideBtn", (-100, -300), ["Tab"], None, None, None, None),
             ]]
    horns = [key("HornOneBtn", "Horn", None, (0, 24), (120, 100), bc, ["H"], ["leftshoulder"],
                 "horn", on_down=["HornOnePlay"], on_up=["HornOneStop"]),
             key("HornTwoBtn", "Horn 2", None, (-120, 24), (80, 70), bc, ["2"], None, "horn",
                 on_down=["HornTwoPlay"], on_up=["HornTwoStop"]),
             key("HornThreeBtn", "Horn 3", None, (120, 24), (80, 70), bc, ["3"], None, "horn",
                 on_down=["HornThreePlay"], on_up=["HornThreeStop"])]
    engine = [key("EngStartBtn", "Start", "EngStart", (-30, 260), (100, 100), (1, 0), ["I"],
                  ["x"], "key"),
              key("EngStopBtn", "Stop", "EngStop", (-260, 270), (80, 80), (1, 0), ["I"], ["x"],
                  "key", active=False),
              key("ManBtn", "Walk", "ManBtnPress", (-20, -300), (70, 70), tr, ["M"], ["back"],
                  "walk")]
    hide_panel = {"name": "HidePanel", "rect": ui.rect(stretch=True, size=(0, 0)),
                  "children": [driving_controls()] + lights + doors + views + horns + engine}
    panel = {"name": "Panel", "rect": ui.rect(stretch=True, size=(0, 0)),
             "children": [hide_panel]}
    overlay = rain_streaks()
    loading = {"name": "Loading", "rect": ui.rect(stretch=True, size=(0, 0)),
               "components": [{"type": "Image", "color": [0.04, 0.05, 0.08, 0.9]}],
               "children": [ui.text("Text", "Loading...", (0, 0), (400, 60), font=36)]}
    p = PANEL
    c = f"{p}/Panel/HidePanel"
    s = f"{c}/ControlsSet"
    fields = dict(
        GoButton=f"{s}/GoButton", ComeButton=f"{s}/ComeButton", AccBtn=f"{s}/AccBtn",
        RevBtn=f"{s}/RevBtn", HidePanel=c, HidePanelButton=f"{p}/HidePanelButton",
        EngStartBtn=f"{c}/EngStartBtn", EngStopBtn=f"{c}/EngStopBtn", ControlsSet=s,
        ManBtn=f"{c}/ManBtn", HbrakeOn=f"{s}/HbrakeOn", HbrakeOff=f"{s}/HbrakeOff",
        BrakePedal=f"{s}/BrakePedal", HBrakeWarning=f"{s}/HBrakeWarning",
        CamEightBtn=f"{c}/CamEightBtn", CamNineBtn=f"{c}/CamNineBtn",
        CanvasRain=f"{p}/CanvasRain", Panel=f"{p}/Panel", WaterMark=f"{p}/WaterMark",
        RevTone=f"{BUS}/Sounds/Reverse", EngStartSound=f"{BUS}/Sounds/Starter",
        EngStopSound=f"{BUS}/Sounds/Stop", ShutterAudio=f"{BUS}/Sounds/Shutter",
        DoorOpenWav=f"{BUS}/Sounds/DoorOpen", DoorCloseWav=f"{BUS}/Sounds/DoorClose",
        BlinkerWav=f"{BUS}/Sounds/Blinker", WarningAudio=f"{BUS}/Sounds/Warning",
        **{h: f"{BUS}/Sounds/{h}" for h in HORNS},
        Loading=f"{p}/Loading", RainImage=f"{p}/RainImage",
        SteeringWheel=f"{s}/SteeringWheel", LeftArrow=f"{s}/ArrowLeft",
        RightArrow=f"{s}/ArrowRight", Sensor=f"{s}/Sensor")
    return {"name": "BusController", "rect": ui.rect(stretch=True, size=(0, 0)),
            "components": [behaviour("Keys", **fields)],
            "children": [
                overlay, panel,
                key("HidePanelButton", "Show", "HideBtn", (-20, -20), (70, 70), tr, ["Tab"],
                    active=False),
                {"name": "CanvasRain", "active": False,
                 "rect": ui.rect(stretch=True, size=(0, 0)),
                 "components": [{"type": "Image", "color": [0.55, 0.65, 0.8, 0.12]}]},
                dict(ui.text("WaterMark", "Intercity", (-20, 20), (240, 40), (1, 0), 22,
                             [1, 1, 1, 0.5]), active=False),
                loading]}
