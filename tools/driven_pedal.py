"""What makes the truck, the three-wheeler (tuk), the van and the second bus drivable.

Two halves, both scene data:
- RIGS: per vehicle, a function that adds the vehicle-side behaviours and objects to the
  vehicle's prefab root (built by make_vehicles.py): the drive train, the wheel followers, the
  denting and crash sound, the speed dial, the view set-ups with their cameras, the cabin
  steering wheel's pivot, the engine and panel sounds and the point where the walker steps out.
- controllers(): the on-screen control groups that the region scenes put into /DriveCanvas,
  one per vehicle, laid out on a 1280x720 canvas. They refer to the vehicles by absolute paths
  from the region scene's roots ("/Truck/...", "/Tuk/...", "/BusTwo/...", "/Van/...").

The truck drives through the pedal panel (PedalScript) and its multi-axle drive train
(SCBackWheel); the tuk and the van through the pedal panel and BackWheelTwo, whose throttle
and brake the pedal buttons push in directly; the second bus through its button panel
(ButtonSetup) and BackWheelTwo. Keyboard and gamepad bindings are the same on every vehicle.

Tuning notes (all figures measured on flat ground, headless, 60 frames a second):
- SCBackWheel cuts the motor torque at topSpeed, so the truck's top speed is topSpeed.
- BackWheelTwo keeps its last torque above topSpeed, which would leave the throttle stuck on
  if the player let go up there. Its vehicles therefore get their top speed from the body's
  drag (the physics turns `drag` into a speed-proportional loss of 0.02 x drag per second), and
  topSpeed sits above it as a governor only steep hills reach.
- Brake torque is MaxBrakeTorque x frame time, so MaxBrakeTorque is 60 x the torque per wheel
  wanted at 60 frames a second.
"""
import copy
import math
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
import make_vehicles as mv  # noqa: E402
import ui_kit as ui  # noqa: E402

CONTROLS = "textures/controls/"
SOUNDS = "sounds/"
CANVAS = "/DriveCanvas"
VIEW_DEPTH = 5  # above the model's chase camera (1), below the walker's camera (20)
GLANCE_DEPTH = 8  # the held side glances draw over every view


# ---- per-vehicle data ----------------------------------------------------------------------

# Units: km/h, N m, kg. `torque` is per driven wheel; `brake` is MaxBrakeTorque (60 x N m per
# braked wheel); `drag` the body's drag; `reverse` the throttle the reverse pedal passes.
TUNING = {
    # Heavy and slow: 9 t on six wheels, 4.5 wheel-shares of torque over 0.52 m wheels give
    # about 1.1 m/s2 from rest: 0-50 km/h in 13.5 s, held at 70 km/h from 20 s by the drive
    # train; coasting loses 1.4 km/h a second; the brake stops it from 66 km/h in 3.5 s.
    "truck": {"topSpeed": 70, "torque": 1100, "brake": 360000, "drag": 1.0,
              "gears": [12, 24, 36, 48, 60, 75]},
    # Light and lively, 450 kg: 0-30 km/h in 3.8 s, 0-50 in 11 s, levelling out at 55 km/h;
    # it slows hard off the throttle (10 km/h in the first second) and stops from 30 in 1.5 s.
    "tuk": {"topSpeed": 70, "torque": 77, "brake": 9000, "drag": 9.0, "reverse": -0.4,
            "gears": [12, 25, 40, 56, 80]},
    # 2.2 t: 0-50 km/h in 7 s, 100 km/h at 32 s, levelling out near 104; stops from 94 in 4 s.
    "van": {"topSpeed": 120, "torque": 490, "brake": 78000, "drag": 4.4, "reverse": -0.4,
            "gears": [15, 32, 50, 70, 95, 130]},
    # A bus, 10 t: 0-50 km/h in 12.7 s, 80 km/h at 39 s, levelling out near 83; stops from
    # 66 km/h in 3 s.
    "bus2": {"topSpeed": 95, "torque": 2050, "brake": 380000, "drag": 3.3, "reverse": -0.35,
             "gears": [12, 25, 40, 55, 70, 100]},
}

# Where the walker's feet touch down: on the ground beside the driver's door (right-hand
# drive), facing away from the vehicle.
EXIT_POINTS = {"truck": [2.2, 0.05, 3.4], "tuk": [1.3, 0.05, 0.2], "van": [1.7, 0.05, 1.2],
               "bus2": [2.1, 0.05, 4.0]}

# Speed dial needle: where the dial sits on the dashboard, facing the driver.
DIALS = {"truck": [0.6, 1.75, 4.42], "tuk": [0.0, 1.14, 1.11], "van": [0.43, 1.05, 1.92],
         "bus2": [0.64, 1.55, 4.82]}

SCENE_ROOT = {"truck": "/Truck", "tuk": "/Tuk", "van": "/Van", "bus2": "/BusTwo"}
GROUP = {"truck": "TruckController", "tuk": "TaxiController", "bus2": "TBusController",
         "van": "VanController"}

# The horn clips each vehicle plays: Horn1 to Horn5 for the panel's five horn buttons, Horn6
# the main horn.
HORNS = {"truck": [7, 8, 9, 10, 11, 12], "tuk": [2, 3, 4, 5, 6, 1], "van": [4, 5, 6, 1, 2, 3],
         "bus2": [1, 2, 3, 10, 11, 12]}


# ---- tree helpers --------------------------------------------------------------------------

def node(root, path):
    """The child of root at a relative path "A/B"."""
    n = root
    for part in path.split("/"):
        n = next(c for c in n.get("children", []) if c["name"] == part)
    return n


def add(parent, child):
    parent.setdefault("children", []).append(child)
    return child


def behaviour(cls, **fields):
    return {"type": cls, "fields": fields}


def comps(n):
    return n.setdefault("components", [])


def sound(name, clip, loop=False, volume=1.0):
    c = {"type": "AudioSource", "clip": SOUNDS + clip, "volume": volume}
    if loop:
        c["loop"] = True
    return mv.obj(name, components=[c])


def camera(name, pos, euler, fov=60, active=False, rig=None, depth=VIEW_DEPTH):
    cs = [{"type": "Camera", "fov": fov, "near": 0.1, "far": 1500, "depth": depth}]
    if rig:
        cs.append(rig)
    return mv.obj(name, pos, euler, cs, active=active)


def rot_x(v, degrees):
    """v turned about X by degrees, the engine's way (+90 takes +Z to -Y)."""
    a = math.radians(degrees)
    return [v[0], v[1] * math.cos(a) - v[2] * math.sin(a), v[1] * math.sin(a) + v[2] * math.cos(a)]


# ---- vehicle side --------------------------------------------------------------------------

def body_meshes(root):
    """The body panels the denting works on (wheels, driver and lamps keep their shape)."""
    return ["Body/" + c["name"] for c in node(root, "Body")["children"] if c.get("components")]


def body(root):
    return next(c for c in root["components"] if c["type"] == "RigidBody")


def tune_body(root, kind):
    body(root)["drag"] = TUNING[kind]["drag"]


def centre_of_mass(root):
    # The drive trains set the body's centre of mass at scene start: the model's own, worked
    # out by make_vehicles.py for a root standing on the ground.
    return body(root)["centerOfMass"]


def engine_sound(root, volume):
    # The drive trains set the pitch of the audio source on the vehicle object itself, so the
    # engine sound sits there.
    comps(root).append({"type": "AudioSource", "clip": SOUNDS + "engine.wav", "loop": True,
                        "volume": volume})


def sounds(root, kind):
    kids = [sound(f"Horn{i + 1}", f"horn{h}.wav") for i, h in enumerate(HORNS[kind])]
    kids += [sound("Blinker", "blinker.wav", loop=True, volume=0.6),
             sound("Reverse", "reverse.wav", loop=True, volume=0.6),
             sound("Crash", "crash.wav")]
    add(root, mv.group("Sounds", kids))


def column_pivot(root, pos, tilt, handlebar=False):
    """Puts the cabin steering wheel under a pivot whose Z axis runs along the column, so that
    turning the pivot about its Z turns the wheel about its column. Returns the pivot's path.

    The wheel's rim lies in its own XZ plane, its column along its Y; a pivot tilted a further
    90 degrees and the wheel turned back by 90 keep the wheel where it was."""
    cabin = node(root, "Cabin")
    wheel = node(root, "Cabin/SteeringWheel")
    cabin["children"].remove(wheel)
    wheel = copy.deepcopy(wheel)
    p = tilt + 90
    if handlebar:
        # The handlebar's parts are placed in the cabin's frame: undo the pivot's place.
        wheel["position"] = mv.r3(rot_x([-c for c in pos], -p))
        wheel["euler"] = [-p, 0, 0]
    else:
        wheel["position"] = [0, 0, 0]
        wheel["euler"] = [-90, 0, 0]
    add(cabin, mv.obj("SteerColumn", pos, [p, 0, 0], children=[wheel]))
    return "Cabin/SteerColumn"


def speed_dial(root, kind, materials):
    """A small dial with a needle on the dashboard. SpeedoMeter turns the needle about its own
    X axis, so the needle sits in a frame turned to make that X the dial's axis."""
    materials["DialFace"] = mv.mat([0.92, 0.92, 0.88], [0.25, 0.25, 0.22])
    materials["DialNeedle"] = mv.mat([1, 0.25, 0.1], [0.9, 0.15, 0.05])
    needle = mv.obj("Needle", children=[
        mv.box("Pointer", [0, 0.02, 0], [0.004, 0.04, 0.004], "DialNeedle", shadows=False)])
    dial = mv.obj("SpeedDial", DIALS[kind], children=[
        mv.cyl("Face", [0, 0, 0.004], 0.045, 0.004, "DialFace", [90, 0, 0], 16, False),
        mv.obj("Axis", [0, 0, -0.002], [0, 90, 0], children=[needle])])
    add(node(root, "Cabin/Dashboard"), dial)
    return "Cabin/Dashboard/SpeedDial/Axis/Needle"


def common(root, materials, kind, speed_range):
    """Everything all four vehicles carry, whatever panel drives them."""
    tune_body(root, kind)
    sounds(root, kind)
    comps(root).extend([
        behaviour("CarDamage", maxMoveDelta=0.25, maxCollisionStrength=40.0, YforceDamp=0.1,
                  demolutionRange=1.2, impactDirManipulator=0.3, MeshList=body_meshes(root)),
        behaviour("AccidentSound", AC="Sounds/Crash"),
        # The dial reads twice the km/h: full scale at the vehicle's top speed and a bit.
        behaviour("SpeedoMeter", Target=".", maxSpeed=2.0 * speed_range,
                  minSpeedArrowAngle=-120.0, maxSpeedArrowAngle=120.0,
                  arrow=speed_dial(root, kind, materials)),
    ])
    add(root, mv.obj("ExitPoint", EXIT_POINTS[kind], [0, 90, 0]))
    # The views take over from the model's own chase camera.
    node(root, "ChaseCamera")["active"] = False


def follower(model, wheel_path):
    comps(model).append(behaviour("Wheel", wheelCollider=wheel_path,
                                  wheelModel=f"WheelModels/{model['name']}"))


def fake(model, reference):
    comps(model).append(behaviour("FakeWheel", referenceWheel=f"WheelModels/{reference}"))


def hub(models, name, wheel=None, pos=None):
    """An empty wheel-model stand-in: a hub that follows a physics wheel the visible wheels
    sit beside (dual tyres), or one that only takes a drive train's spin."""
    h = add(models, mv.obj(name, pos))
    if wheel:
        follower(h, wheel)
    return h


def toggle(root, carrier, open_path, closed_path):
    """A two-state part (door, shutter, deck lid) swapped by DriverDoor.Btn on `carrier`."""
    parent = root if carrier == "." else add(node(root, "Doors"), mv.obj(carrier))
    comps(parent).append(behaviour("DriverDoor", OpenDriverDoor=open_path,
                                   CloseDriverDoor=closed_path))


def views(root, points, follow, top, cabin_offset=(-0.8, 0.25, -0.4)):
    """The view set-ups: each a camera object, grouped under the cabin camera ("Inside") or the
    outside camera ("Outside"). `points` are the model's camera points (position, euler)."""
    cab_pos, cab_e = points["Cabin"]
    # The driver's head sits 0.86 m above the seat cushion (make_vehicles.driver); the eyes a
    # little in front of its centre. The cabin view looks past him from beside and behind.
    sx, sy, sz = node(root, "Cabin/Seat")["position"]
    eye = [sx, sy + 0.89, sz + 0.12]
    off = cabin_offset
    shoulder = [sx + off[0], sy + 0.86 + off[1], sz + off[2]]
    lk = [0, 0.6 * cab_pos[1], 0]
    # Everything the outside views look at: a point over the middle of the vehicle.
    add(root, mv.obj("LookAt", lk))
    back_pos, back_e = points["Back"]
    cams = {
        "cabin": camera("Cabin", shoulder, [cab_e[0], 10, 0]),
        "eye": camera("DriverEye", eye, cab_e, fov=70),
        "follow": camera("Follow", follow["pos"], None, rig={
            "type": "FollowRig", "body": "framing", "follow": ".", "lookAt": "LookAt",
            "cameraDistance": follow["distance"], "height": follow["height"], "damping": 0.35,
            "minDistance": 2}),
        "left": camera("LeftSide", *points["LeftSide"]),
        "right": camera("RightSide", *points["RightSide"]),
        "back": camera("Back", back_pos, [back_e[0], 0, 0]),
        "rear": camera("Rear", back_pos, back_e),
        "top": camera("Top", top, [80, 0, 0]),
    }
    # Held glances to either side, drawn over whatever view is shown.
    add(root, mv.group("Glances", [
        camera("GlanceLeft", eye, [cab_e[0], -75, 0], fov=70, depth=GLANCE_DEPTH),
        camera("GlanceRight", eye, [cab_e[0], 75, 0], fov=70, depth=GLANCE_DEPTH)]))
    return cams


def pedal_views(root, cams):
    """CameraChoose's eight set-ups. Views 1, 6 and 7 use the cabin camera, the others the
    outside camera; the driver hides in views 2 and 3, so view 3 is the driver's own eyes.
    The vehicle opens on view 2, the follow camera."""
    inside = mv.group("Inside", [cams["cabin"], cams["back"], cams["rear"]])
    outside = mv.group("Outside", [cams["follow"], cams["eye"], cams["left"], cams["right"],
                                   cams["top"]])
    add(root, mv.group("Views", [inside, outside]))
    cams["follow"]["active"] = True
    return {"CameraOne": "Views/Inside/Cabin", "CameraTwo": "Views/Outside/Follow",
            "CameraThree": "Views/Outside/DriverEye", "CameraFore": "Views/Outside/LeftSide",
            "CameraFive": "Views/Outside/RightSide", "CameraSix": "Views/Inside/Back",
            "CameraSeven": "Views/Inside/Rear", "CameraEight": "Views/Outside/Top",
            "Camera": "Views/Inside", "Camera2": "Views/Outside"}


def camera_choose(root, view_fields):
    comps(root).append(behaviour(
        "CameraChoose", Driver="Cabin/Driver", Led="Lamps/LED", FakeWipers="Wipers/Parked",
        RealWipers="Wipers/Moving", HeadLight="Lamps/HeadLights", InLights="Lamps/InLight",
        LeftSignal="Lamps/LeftSignal", RightSignal="Lamps/RightSignal", **view_fields))


def camera_points(root):
    return {c["name"]: (c["position"], c.get("euler", [0, 0, 0]))
            for c in node(root, "CameraPoints")["children"]}


def back_wheel_two(root, kind, models, brake_sound):
    t = TUNING[kind]
    comps(root).append(behaviour(
        "BackWheelTwo", WheelBL="WheelColliders/WheelBL", WheelBR="WheelColliders/WheelBR",
        WheelFL="WheelColliders/WheelFL", WheelFR="WheelColliders/WheelFR",
        BrakeSound=brake_sound, topSpeed=float(t["topSpeed"]), maxTorque=float(t["torque"]),
        MaxBrakeTorque=float(t["brake"]), gearRatio=t["gears"],
        centerOfMass=centre_of_mass(root), **models))


# ---- lamps ---------------------------------------------------------------------------------
# The light behaviours sit on the vehicle's Decor group, which is shown from the start, so
# their loops begin with the scene; the lamps they switch are the model's decorative rows.

NUMBERS = ["One", "Two", "Three", "Fore", "Five", "Six", "Seven", "Eight", "Nine", "Ten"]


def row(prefix, path, count, numbers=NUMBERS):
    """Fields prefix+One, prefix+Two, ... bound to the lamps of a row, in order along it."""
    return {prefix + numbers[i]: f"{path}/Lamp{i + 1}" for i in range(count)}


def decor_lights(root, *behaviours):
    comps(node(root, "Decor")).extend(behaviours)


def truck_lights(root):
    box = "Decor/BoxLamps"
    decor_lights(
        root,
        behaviour("TruckLightings", VipRed="Decor/Flasher/VipRed",
                  VipBlue="Decor/Flasher/VipBlue", **row("ShellTop", "Decor/TopRow", 8)),
        # The box's lamps follow the pedal panel; the cab's own lamps are CameraChoose's and
        # the drive train's.
        behaviour("TruckLights", BrakeLights=f"{box}/BrakeLights",
                  RiverseLights=f"{box}/ReverseLights", LeftSignal=f"{box}/LeftSignal",
                  RightSignal=f"{box}/RightSignal", HeadLight=f"{box}/HeadLight",
                  Led=f"{box}/Led"))


def tuk_lights(root):
    decor_lights(root, behaviour("PrtsLightsAnimation", Lights="Decor/PartLights"))


def van_lights(root):
    dj = "Decor/DJSet"
    add(node(root, "Sounds"), sound("DJMusic", "dj.wav", loop=True, volume=0.8))
    decor_lights(
        root,
        behaviour("VanLigts", B="Decor/Flasher/B", R="Decor/Flasher/R", Y="Decor/Flasher/Y"),
        behaviour("VanDj", Red=f"{dj}/DJOpen/Red", Blue=f"{dj}/DJOpen/Blue"),
        behaviour("SimpleLights", Led="Decor/UnderGlow"),
        # The sliding door follows the panel's door state here as well as by its switch.
        behaviour("DJandLED", DJOpen=f"{dj}/DJOpen", DJClose=f"{dj}/DJClose",
                  DJMusic="Sounds/DJMusic", OpenDoor="Doors/PassengerOpen",
                  CloseDoor="Doors/PassengerClosed"))


def bus2_lights(root):
    decor_lights(
        root,
        behaviour("TataLights", AutoLights="Decor/AutoLights",
                  **row("FL", "Decor/FrontRow", 5, [n.lower() for n in NUMBERS]),
                  **row("SL", "Decor/SideRow", 10, [n.lower() for n in NUMBERS])),
        # The party lights run all the time; the panel's party button shows them.
        behaviour("TataDjLights", **row("", "Decor/PartyLights", 4)))


def truck(root, materials):
    t = TUNING["truck"]
    engine_sound(root, 0.2)
    wm = node(root, "WheelModels")
    # Six physics wheels under fourteen models: the steered pair follows its wheels, the dual
    # tyres of the two rear axles (and the dummy axle between them) ride on hubs that follow
    # the physics wheels set between each pair.
    models = {m["name"]: m for m in wm["children"]}
    follower(models["FL"], "WheelColliders/WheelFL")
    follower(models["FR"], "WheelColliders/WheelFR")
    hub(wm, "HubThreeL", "WheelColliders/ThreeL", [-0.9, 0.52, -1.4])
    hub(wm, "HubThreeR", "WheelColliders/ThreeR", [0.9, 0.52, -1.4])
    hub(wm, "HubBackOne", "WheelColliders/BackOne", [-0.9, 0.52, -4.0])
    hub(wm, "HubBackTwo", "WheelColliders/BackTwo", [0.9, 0.52, -4.0])
    for name, ref in [("OL", "HubThreeL"), ("TOL", "HubThreeL"), ("OR", "HubThreeR"),
                      ("TOR", "HubThreeR"), ("TL", "HubThreeL"), ("TTL", "HubThreeL"),
                      ("TR", "HubThreeR"), ("TTR", "HubThreeR"), ("ThL", "HubBackOne"),
                      ("BackO", "HubBackOne"), ("ThR", "HubBackTwo"), ("BackT", "HubBackTwo")]:
        fake(models[name], ref)
    comps(root).append(behaviour(
        "SCBackWheel", Vol=".", BrakeLights="Lamps/BrakeLights",
        RiverseLights="Lamps/ReverseLights", WheelFL="WheelColliders/WheelFL",
        WheelFR="WheelColliders/WheelFR", ThreeL="WheelColliders/ThreeL",
        ThreeR="WheelColliders/ThreeR", BackOne="WheelColliders/BackOne",
        BackTwo="WheelColliders/BackTwo",
        **{m: f"WheelModels/{m}" for m in ["FL", "FR", "OL", "OR", "TL", "TR", "ThL", "ThR",
                                            "BackO", "BackT", "TOL", "TOR", "TTL", "TTR"]},
        topSpeed=float(t["topSpeed"]), maxTorque=float(t["torque"]),
        MaxBrakeTorque=float(t["brake"]), gearRatio=t["gears"], EN=".",
        centerOfMass=centre_of_mass(root)))
    common(root, materials, "truck", 90)
    truck_lights(root)
    column_pivot(root, [0.6, 1.9, 4.22], -55)
    pts = camera_points(root)
    cams = views(root, pts, {"pos": [0, 5.5, -15], "distance": 14, "height": 5}, [0, 30, -2])
    camera_choose(root, pedal_views(root, cams))
    toggle(root, ".", "Doors/DriverOpen", "Doors/DriverClosed")
    toggle(root, "PassengerSwitch", "Doors/PassengerOpen", "Doors/PassengerClosed")
    toggle(root, "ShutterSwitch", "Doors/ShutterOpen", "Doors/ShutterClosed")


def tuk(root, materials):
    engine_sound(root, 0.3)
    wm = node(root, "WheelModels")
    models = {m["name"]: m for m in wm["children"]}
    # One front wheel on two physics wheels either side of it: it rides on a hub following
    # the left one. The drive train spins a second rear pair the tuk does not have: two hubs.
    hub(wm, "HubFront", "WheelColliders/WheelFL", [-0.14, 0.22, 0.95])
    fake(models["Front"], "HubFront")
    follower(models["BL"], "WheelColliders/WheelBL")
    follower(models["BR"], "WheelColliders/WheelBR")
    hub(wm, "SpinBLL")
    hub(wm, "SpinBRR")
    # The engine sound is what BackWheelTwo's sound operations start and stop: nothing else
    # in the pedal panel can run an engine that BackWheelTwo drives.
    back_wheel_two(root, "tuk", {"BL": "WheelModels/BL", "BR": "WheelModels/BR",
                                 "FL": "WheelModels/Front", "FR": "WheelModels/Front",
                                 "BLL": "WheelModels/SpinBLL", "BRR": "WheelModels/SpinBRR"}, ".")
    common(root, materials, "tuk", 60)
    tuk_lights(root)
    column_pivot(root, [0.0, 1.0, 0.9], -20, handlebar=True)
    pts = camera_points(root)
    # No passenger seat beside the driver: the cabin view is from the back bench.
    cams = views(root, pts, {"pos": [0, 2.4, -5.5], "distance": 5.5, "height": 2.2},
                 [0, 14, -1], cabin_offset=(-0.4, 0.2, -0.75))
    camera_choose(root, pedal_views(root, cams))


def four_wheels(root, kind, engine_at):
    """The engine sound, the four road wheels' followers and the two spare spinning hubs of a
    four-wheeled vehicle driven by BackWheelTwo."""
    engine_sound(root, 0.3)
    wm = node(root, "WheelModels")
    models = {m["name"]: m for m in wm["children"]}
    for m in ["FL", "FR", "BL", "BR"]:
        follower(models[m], f"WheelColliders/Wheel{m}")
    hub(wm, "SpinBLL")
    hub(wm, "SpinBRR")
    back_wheel_two(root, kind, {"BL": "WheelModels/BL", "BR": "WheelModels/BR",
                                "FL": "WheelModels/FL", "FR": "WheelModels/FR",
                                "BLL": "WheelModels/SpinBLL", "BRR": "WheelModels/SpinBRR"},
                   engine_at)


def van(root, materials):
    four_wheels(root, "van", ".")
    common(root, materials, "van", 110)
    van_lights(root)
    column_pivot(root, [0.45, 1.2, 1.82], -60)
    pts = camera_points(root)
    cams = views(root, pts, {"pos": [0, 3.3, -9], "distance": 8.5, "height": 3}, [0, 20, -1])
    camera_choose(root, pedal_views(root, cams))
    toggle(root, ".", "Doors/DriverOpen", "Doors/DriverClosed")
    toggle(root, "PassengerSwitch", "Doors/PassengerOpen", "Doors/PassengerClosed")
    toggle(root, "DeckLidSwitch", "Doors/DeckLidOpen", "Doors/DeckLidClosed")


def pennant(name, base, height, mat, flip=1):
    return mv.group(name, [
        mv.cyl("Pole", [0, height / 2, 0], 0.008, height, "VehicleChrome", None, 6, False),
        mv.box("Cloth", [flip * 0.06, height - 0.04, 0], [0.12, 0.07, 0.005], mat,
               shadows=False)], pos=base)


def standing_figure(name, pos, shirt, yaw=0):
    """A passenger waiting at the door: legs, body, arms and head from plain shapes."""
    return mv.group(name, [
        mv.box("LegLeft", [-0.1, 0.42, 0], [0.14, 0.84, 0.16], "DriverTrousers"),
        mv.box("LegRight", [0.1, 0.42, 0], [0.14, 0.84, 0.16], "DriverTrousers"),
        mv.box("Body", [0, 1.14, 0], [0.42, 0.6, 0.24], shirt),
        mv.box("ArmLeft", [-0.27, 1.1, 0], [0.1, 0.56, 0.12], shirt),
        mv.box("ArmRight", [0.27, 1.1, 0], [0.1, 0.56, 0.12], shirt),
        mv.sphere("Head", [0, 1.6, 0], 0.12, "DriverSkin"),
        mv.sphere("Hair", [0, 1.66, -0.02], 0.115, "DriverHair", scale=[1, 0.7, 1])],
        pos=pos, euler=[0, yaw, 0])


def bus2(root, materials):
    four_wheels(root, "bus2", None)
    common(root, materials, "bus2", 90)
    bus2_lights(root)
    column_pivot(root, [0.64, 1.75, 4.67], -60)
    pts = camera_points(root)
    cams = views(root, pts, {"pos": [0, 4.8, -15], "distance": 14, "height": 4.6}, [0, 32, -1])
    # ButtonSetup's six set-ups, in the order of its view table (view 2 shows Cam1, and so on
    # round to view 1 showing Cam6); the bus opens on Cam1, the follow camera.
    order = ["follow", "cabin", "eye", "rear", "left", "top"]
    kids = []
    for i, key in enumerate(order):
        c = cams[key]
        c["name"] = f"Cam{i + 1}"
        kids.append(c)
    kids[0]["active"] = True
    add(root, mv.group("Views", kids))
    # The flags some views show: a pennant on the dashboard for the cabin views, two on the
    # front bumper for the outside ones.
    materials["BusTwoFlagRed"] = mv.mat([0.85, 0.1, 0.12])
    materials["BusTwoFlagYellow"] = mv.mat([0.98, 0.78, 0.1])
    cabin = node(root, "Cabin")
    add(cabin, mv.group("Flag1", [pennant("Pennant", [-0.7, 1.55, 5.0], 0.22, "BusTwoFlagRed")],
                        active=False))
    add(cabin, mv.group("Flag2", [
        pennant("Left", [-1.1, 0.6, 5.32], 0.7, "BusTwoFlagYellow", -1),
        pennant("Right", [1.1, 0.6, 5.32], 0.7, "BusTwoFlagRed")]))
    # The figures that show at the open front door.
    add(root, mv.group("Charactors", [
        standing_figure("Passenger1", [-1.9, 0, 4.1], "BusTwoFlagYellow", 90),
        standing_figure("Passenger2", [-2.4, 0, 3.5], "DriverShirt", 70)], active=False))
    toggle(root, ".", "Doors/DriverOpen", "Doors/DriverClosed")
    toggle(root, "ShutterSwitch", "Doors/ShutterOpen", "Doors/ShutterClosed")
    toggle(root, "DeckLidSwitch", "Doors/DeckLidOpen", "Doors/DeckLidClosed")


RIGS = {"truck": truck, "tuk": tuk, "van": van, "bus2": bus2}


# ---- on-screen controls --------------------------------------------------------------------
# Layout (1280x720): steering bottom left; pedals bottom right with the gear and hand brake
# above them; the engine key, horn and view buttons along the right; the side panel of lamps,
# indicators, doors and horns down the left; the panel hide button top centre.

KEYS = {
    "acc": (["W", "Up"], ["righttrigger"]), "brake": (["S", "Down"], ["lefttrigger"]),
    "left": (["A", "Left"], ["dpleft"]), "right": (["D", "Right"], ["dpright"]),
    "gear": (["G"], ["y"]), "hand": (["Space"], ["b"]), "engine": (["I"], ["x"]),
    "horn": (["H"], ["leftshoulder"]), "horn2": (["2"], None), "horn3": (["3"], None),
    "ind_left": (["Q"], None), "ind_right": (["E"], None), "hazard": (["X"], None),
    "head": (["L"], ["dpup"]), "flash": (["F"], None), "led": (["O"], None),
    "inlight": (["U"], None), "doors": (["P"], ["dpdown"]), "driver_door": (["K"], None),
    "shutter": (["J"], None), "deck": (["B"], None), "wiper": (["V"], None),
    "view": (["C"], ["rightshoulder"]), "glance_left": (["Z"], None),
    "glance_right": (["N"], None), "walk": (["M"], ["back"]), "hide": (["Tab"], None),
    "party": (["Y"], None),
}

# Where each control sits: anchor, position from it and size, in canvas units. The pedals
# sit bottom right with the gear and hand brake above; the key, walk and horn up the right
# edge; the views along the top right; the steering bottom left under the side panel, whose
# icons the grid places.
PLACES = {
    "accelerator": ((1, 0), (-90, 130), (120, 200)),
    "brake": ((1, 0), (-240, 110), (150, 150)),
    "gear": ((1, 0), (-90, 300), (90, 90)),
    "hand_brake": ((1, 0), (-240, 270), (90, 90)),
    "key": ((1, 0.5), (-80, 60), (110, 110)),
    "walk": ((1, 0.5), (-205, 60), (90, 90)),
    "horn": ((1, 0.5), (-80, 190), (90, 90)),
    "view": ((1, 1), (-80, -65), (84, 84)),
    "glance_left": ((1, 1), (-270, -65), (76, 76)),
    "glance_right": ((1, 1), (-175, -65), (76, 76)),
    "panel": ((0, 1), (60, -40), (110, 40)),
    "hide": ((0.5, 1), (0, -28), (90, 36)),
    "arrow_left": ((0, 0), (100, 110), (140, 140)),
    "arrow_right": ((0, 0), (260, 110), (140, 140)),
    "grid": ((0, 1), (0, 0), (62, 62)),
}
GRID = {"x": 48, "dx": 76, "y": -110, "dy": 82}

ICON = [1, 1, 1, 0.92]  # pictured controls keep their picture's colours
DIM = [0.16, 0.2, 0.3, 0.85]


def call(op, on=None, *args):
    b = {"call": op}
    if on:
        b["on"] = on
    if args:
        b["args"] = [float(a) for a in args]
    return b


def control(name, words, key, place, image=None, op=None, down=None, up=None, active=True,
            color=None, font=20):
    anchor, pos, size = PLACES[place]
    keys, pad = KEYS[key] if key else (None, None)
    tip = words  # the control adds its keys to the tooltip itself
    n = ui.button(name, words if not image else "", op, pos, size, anchor, keys=keys, pad=pad,
                  tip=tip, color=color or (ICON if image else ui.BUTTON), active=active,
                  font=font, on_down=down, on_up=up,
                  image=CONTROLS + image + ".png" if image else None)
    if image and words:
        # A short caption under the picture.
        small = size[0] < 80
        n["children"].append({"name": "Caption",
                              "rect": ui.rect((0.5, 0), (0, -9 if small else -12),
                                              (100 if small else 140, 18 if small else 22)),
                              "components": [{"type": "Text", "text": words,
                                              "fontSize": 13 if small else 16}]})
    return n


def stretch(name, children, active=True, components=None):
    n = {"name": name, "rect": ui.rect(stretch=True, size=(0, 0)), "children": children}
    if components:
        n["components"] = components
    if not active:
        n["active"] = False
    return n


def steering(kind):
    """The three steering inputs, each carrying its behaviour; the control choice shows one."""
    v = SCENE_ROOT[kind]
    group = f"{CANVAS}/{GROUP[kind]}"
    front = "Front" if kind == "tuk" else "FL"
    front_r = "Front" if kind == "tuk" else "FR"
    wheels = {"WheelFL": f"{v}/WheelColliders/WheelFL", "WheelFR": f"{v}/WheelColliders/WheelFR",
              "FL": f"{v}/WheelModels/{front}", "FR": f"{v}/WheelModels/{front_r}",
              "Steer": f"{v}/Cabin/SteerColumn"}
    column = f"{group}/SteeringColumn"
    wheel = {"name": "SteeringWheel", "rect": ui.rect((0, 0), (160, 150), (260, 260)),
             "components": [
                 {"type": "Image", "texture": CONTROLS + "steering_wheel.png", "color": ICON},
                 # From the keys the wheel turns 240 degrees a second (the light tuk 320): a
                 # tap corrects the line, holding reaches full lock in well under 2 s.
                 behaviour("KDHsteering", Wheel=f"{group}/SteeringWheel",
                           SteeringCollider=column, Sensitive=2.0,
                           keySpeed=320 if kind == "tuk" else 240, **wheels)]}
    # Both arrows drive the one KDHArrow, on the left arrow: -1 and 1 held, 0 let go.
    arrow_at = f"{group}/ArrowLeft"

    def turn(value):
        return call("KDHArrow.TurnInput", arrow_at, value)

    left = control("ArrowLeft", "Left", "left", "arrow_left", "arrow_left", down=turn(-1),
                   up=turn(0), active=False)
    comps(left).append(behaviour("KDHArrow", SteerCollider=column, Sensitivity=2.0, **wheels))
    right = control("ArrowRight", "Right", "right", "arrow_right", "arrow_right", down=turn(1),
                    up=turn(0), active=False)
    sensor = {"name": "Sensor", "active": False, "rect": ui.rect((0, 0), (130, 120), (150, 150)),
              "components": [{"type": "Image", "texture": CONTROLS + "tilt.png", "color": ICON},
                             behaviour("KDHSensor", SteerCollider=column, Sensitivity=2.0,
                                       **wheels)]}
    # The steering behaviours write the column's angle into a physics wheel of its own; it
    # only carries that angle, so it sits here, off the vehicle's body.
    holder = {"name": "SteeringColumn", "components": [{"type": "WheelCollider", "radius": 0.2}]}
    return [wheel, left, right, sensor, holder]


def side_grid(buttons, columns=4):
    """Icon buttons in rows from the top left corner, below the panel button; a pair of
    buttons that swap (in a list) share a place."""
    out = []
    for i, b in enumerate(buttons):
        col, row = i % columns, i // columns
        pos = (GRID["x"] + col * GRID["dx"], GRID["y"] - row * GRID["dy"])
        for one in b if isinstance(b, list) else [b]:
            one["rect"] = ui.rect((0, 1), pos, PLACES["grid"][2])
            out.append(one)
    return out


def pedal_controller(kind):
    """A pedal-panel group: truck, tuk or van."""
    v = SCENE_ROOT[kind]
    g = f"{CANVAS}/{GROUP[kind]}"
    mp = f"{g}/MainPanel"
    ctl = f"{mp}/Controllers"
    ps = {"call": None, "on": g}

    def pedal(op):
        return dict(ps, call="PedalScript." + op)

    bwt = kind != "truck"  # tuk and van: the pedals also push BackWheelTwo's inputs

    def drive(value):
        return [call("BackWheelTwo.ForwardInput", v, value)] if bwt else []

    def brake(value):
        return [call("BackWheelTwo.BrakeInput", v, value)] if bwt else []

    def lamps(show, path):
        # BackWheelTwo shows no lamps itself: the brake and reverse pedals do it.
        return [{("show" if show else "hide"): f"{v}/Lamps/{path}"}] if bwt else []

    reverse = TUNING[kind].get("reverse", -1)
    engine_on = ([call("SCBackWheel.ENplay", v)] if not bwt else
                 [call("BackWheelTwo.BrakeAudioPlay", v)])
    engine_off = ([call("SCBackWheel.ENStop", v)] if not bwt else
                  [call("BackWheelTwo.BrakeAudioStop", v)])

    controllers_ = stretch("Controllers", [
        control("AccBtn", "Accelerator", "acc", "accelerator",
                image="pedal_accelerator", down=[pedal("AccOn")] + drive(1),
                up=[pedal("AccOff")] + drive(0)),
        control("RiverseBtn", "Reverse", "acc", "accelerator",
                image="pedal_accelerator", down=[pedal("RiverseOn")] + drive(reverse),
                up=[pedal("RiverseOff")] + drive(0), active=False),
        control("BrakeBtn", "Brake", "brake", "brake", image="pedal_brake",
                down=[pedal("BreaksOn")] + brake(1) + lamps(True, "BrakeLights"),
                up=[pedal("BreaksOff")] + brake(0) + lamps(False, "BrakeLights")),
        control("GoBtn", "Drive", "gear", "gear", image="gear_d",
                op=[pedal("GearBtn")] + lamps(True, "ReverseLights")),
        control("ComeBtn", "Reverse gear", "gear", "gear", image="gear_r",
                op=[pedal("GearBtn")] + lamps(False, "ReverseLights"), active=False),
        control("HBrakeOnBtn", "Hand brake", "hand", "hand_brake", image="handbrake",
                op=[pedal("HBrakeBtn"), pedal("BreaksOn")] + brake(1)),
        control("HbrakeReleaseBtn", "Release hand brake", "hand", "hand_brake",
                image="handbrake", color=[1, 0.45, 0.35, 1],
                op=[pedal("HBrakeBtn"), pedal("BreaksOff")] + brake(0), active=False),
    ], active=False)

    horn_keys = {2: "horn2", 3: "horn3"}
    horns = [control(f"Horn{n}Btn", f"Horn {n}", horn_keys.get(n), "grid", image="horn",
                     down=pedal(op), up=pedal("MainHornStop"), font=16)
             for n, op in [(1, "HornBtnOne"), (2, "HornBtnTwo"), (3, "HornBtnThree"),
                           (4, "HornBtnFore"), (5, "HornBtnFive")]]
    side = [
        control("HeadLightsBtn", "Head lights", "head", "grid", image="headlight",
                op=pedal("HeadLightsBtn")),
        control("FlashBtn", "Flash", "flash", "grid", image="headlight",
                down=pedal("HeadSignalOn"), up=pedal("HeadSignalOff")),
        control("LeftBlinkerBtn", "Left", "ind_left", "grid", image="indicator_left",
                op=pedal("LeftBlinkerBtn")),
        control("RightBlinkerBtn", "Right", "ind_right", "grid", image="indicator_right",
                op=pedal("RightBlinkerBtn")),
        control("HazardBtn", "Hazard", "hazard", "grid", image="hazard",
                op=pedal("DualBlinkerBtn")),
        control("WiperBtn", "Wipers", "wiper", "grid", image="wiper", op=pedal("WiperBtn")),
        control("LEDBtn", "LED", "led", "grid", image="led", op=pedal("LEDBtn")),
        control("InLightBtn", "Cabin light", "inlight", "grid", image="interior_light",
                op=pedal("InLightsBtn")),
    ]
    if kind in ("truck", "van"):
        side += [
            control("DoorBtn", "Doors", "doors", "grid", image="door",
                    op=[pedal("DoorBtn"), call("DriverDoor.Btn", f"{v}/Doors/PassengerSwitch")]),
            control("DriverDoorBtn", "Driver's door", "driver_door", "grid", image="door",
                    op=call("DriverDoor.Btn", v)),
        ]
    if kind == "truck":
        side.append(control("ShutterBtn", "Shutter", "shutter", "grid", image="shutter",
                            op=call("DriverDoor.Btn", f"{v}/Doors/ShutterSwitch")))
    if kind == "van":
        side += [
            control("DeckLidBtn", "Deck lid", "deck", "grid", image="shutter",
                    op=call("DriverDoor.Btn", f"{v}/Doors/DeckLidSwitch")),
            # The DJ set in the back, with its music, switched on and off.
            control("DJBtn", "DJ set", "party", "grid", image="led",
                    op=call("DJandLED.DJBtn", f"{v}/Decor")),
        ]
    side += horns
    # Five across when four rows of four would reach down to the steering.
    side_panel = stretch("SidePanel", side_grid(side, columns=4 if len(side) <= 16 else 5))

    main = stretch("MainPanel", [
        controllers_,
        control("EnStartBtn", "Start", "engine", "key", "key",
                op=[pedal("EngyneBtn")] + engine_on + [pedal("AccOff")] + drive(0)),
        control("EnStopBtn", "Stop", "engine", "key", "key",
                color=[1, 0.45, 0.35, 1],
                op=[pedal("EngyneBtn"), pedal("AccOff"), pedal("EnSoundOff")] + drive(0) +
                engine_off, active=False),
        control("ManBtn", "Walk", "walk", "walk", "walk",
                op=call("People.ManBtn")),
        control("HornBtn", "Horn", "horn", "horn", "horn",
                down=pedal("MainHornPlay"), up=pedal("MainHornStop")),
        control("CamBtn", "View", "view", "view", "camera",
                op=pedal("CamBtn")),
        control("GlanceLeftBtn", "Look left", "glance_left", "glance_left",
                "camera", down={"show": f"{v}/Glances/GlanceLeft"},
                up={"hide": f"{v}/Glances/GlanceLeft"}),
        control("GlanceRightBtn", "Look right", "glance_right", "glance_right",
                "camera", down={"show": f"{v}/Glances/GlanceRight"},
                up={"hide": f"{v}/Glances/GlanceRight"}),
        side_panel,
        control("PanelBtn", "Panel", None, "panel", op=pedal("PanelBtn"),
                color=DIM, font=18),
        control("RestoreBtn", "Show panel", None, "panel",
                op=pedal("PanelBtn"), color=DIM, font=18, active=False),
    ])
    water = dict(ui.text("WaterMark", "INTERCITY", pos=(0, 30), size=(300, 40),
                         anchor=(0.5, 0), font=24, color=[1, 1, 1, 0.35]), active=False)
    hide = control("HideBtn", "Hide", "hide", "hide",
                   op=pedal("ControlHideBtn"), color=DIM, font=16)

    sounds_ = f"{v}/Sounds"
    fields = {
        "HBrakeOnBtn": f"{ctl}/HBrakeOnBtn", "HbrakeReleaseBtn": f"{ctl}/HbrakeReleaseBtn",
        "BrakeBtn": f"{ctl}/BrakeBtn", "GoBtn": f"{ctl}/GoBtn", "ComeBtn": f"{ctl}/ComeBtn",
        "RiverseBtn": f"{ctl}/RiverseBtn", "AccBtn": f"{ctl}/AccBtn", "Controllers": ctl,
        "EnStartBtn": f"{mp}/EnStartBtn", "EnStopBtn": f"{mp}/EnStopBtn",
        "ManBtn": f"{mp}/ManBtn", "SidePanel": f"{mp}/SidePanel",
        "RestoreBtn": f"{mp}/RestoreBtn", "MainPanel": mp, "WaterMark": f"{g}/WaterMark",
        "HornOne": f"{sounds_}/Horn1", "HornTwo": f"{sounds_}/Horn2",
        "HornThree": f"{sounds_}/Horn3", "HornFore": f"{sounds_}/Horn4",
        "HornFive": f"{sounds_}/Horn5", "HornMain": f"{sounds_}/Horn6", "BusOneSound": v,
        "BlinkerSound": f"{sounds_}/Blinker", "RiverseSound": f"{sounds_}/Reverse",
    }
    return stretch(GROUP[kind], steering(kind) + [main, hide, water], active=False,
                   components=[behaviour("PedalScript", **fields)])


def button_controller():
    """The second bus's button panel."""
    kind = "bus2"
    v = SCENE_ROOT[kind]
    g = f"{CANVAS}/{GROUP[kind]}"
    bs = "ButtonSetup."

    def drive(value):
        return call("BackWheelTwo.ForwardInput", v, value)

    def brake(value):
        return call("BackWheelTwo.BrakeInput", v, value)

    reverse = TUNING[kind]["reverse"]
    joy_one = stretch("JoyOne", [
        control("Acceleraator", "Accelerator", "acc", "accelerator",
                image="pedal_accelerator", down=drive(1), up=drive(0), active=False),
        control("Riverse", "Reverse", "acc", "accelerator", image="pedal_accelerator",
                down=drive(reverse), up=drive(0), active=False),
        control("Brake", "Brake", "brake", "brake", image="pedal_brake",
                down=[brake(1), bs + "BrakeOn"],
                up=[brake(0), bs + "BrakeOff"], active=False),
        control("GearD", "Drive", "gear", "gear", image="gear_d",
                op=[bs + "GearDBtn", bs + "RiversOn"], active=False),
        control("GearR", "Reverse gear", "gear", "gear", image="gear_r",
                op=[bs + "GearRBtn", bs + "RiversOff"], active=False),
        control("Hbrake", "Hand brake", "hand", "hand_brake", image="handbrake",
                op=[bs + "HbrakeBtn", brake(1)]),
        control("HbrakeRelease", "Release hand brake", "hand", "hand_brake",
                image="handbrake", color=[1, 0.45, 0.35, 1],
                op=[bs + "HbrakeReleseBtn", brake(0)], active=False),
    ])
    bus_key = stretch("BusKey", [
        control("StartBtn", "Start", "engine", "key", "key",
                op=[bs + "StartButton", drive(0)]),
        control("StopBrn", "Stop", "engine", "key", "key",
                color=[1, 0.45, 0.35, 1], op=[bs + "StopButton", drive(0)], active=False),
    ])
    mini = [
        control("HeadLightBtn", "Head lights", "head", "grid", image="headlight",
                op=bs + "HeadLightBtn"),
        control("FlashBtn", "Flash", "flash", "grid", image="headlight",
                down=bs + "HeadSignalOn", up=bs + "HeadSignalOff"),
        control("SignalLeftBtn", "Left", "ind_left", "grid", image="indicator_left",
                op=bs + "SignalLeftBtn"),
        control("SignalRightBtn", "Right", "ind_right", "grid", image="indicator_right",
                op=bs + "SignalRightBtn"),
        control("DualSignalBtn", "Hazard", "hazard", "grid", image="hazard",
                op=bs + "DualSignalBtn"),
        control("WiperBtn", "Wipers", "wiper", "grid", image="wiper", op=bs + "WiperBtn"),
        control("LedBtn", "LED", "led", "grid", image="led", op=bs + "LedBtn"),
        # No state of ButtonSetup's holds the cabin light: a pair of buttons swaps it.
        [control("InLightOnBtn", "Cabin light", "inlight", "grid", image="interior_light",
                op=[{"show": f"{v}/Lamps/InLight"}, {"show": f"{g}/JoyTwo/MiniPanel/InLightOffBtn"},
                    {"hide": f"{g}/JoyTwo/MiniPanel/InLightOnBtn"}]),
        control("InLightOffBtn", "Cabin light", "inlight", "grid", image="interior_light",
                color=[1, 0.9, 0.5, 1],
                op=[{"hide": f"{v}/Lamps/InLight"}, {"show": f"{g}/JoyTwo/MiniPanel/InLightOnBtn"},
                    {"hide": f"{g}/JoyTwo/MiniPanel/InLightOffBtn"}], active=False)],
        control("DoorBtn", "Doors", "doors", "grid", image="door", op=bs + "DoorBtn"),
        control("DriverDoorBtn", "Driver's door", "driver_door", "grid", image="door",
                op=call("DriverDoor.Btn", v)),
        control("ShutterBtn", "Shutter", "shutter", "grid", image="shutter",
                op=call("DriverDoor.Btn", f"{v}/Doors/ShutterSwitch")),
        control("DeckLidBtn", "Deck lid", "deck", "grid", image="shutter",
                op=call("DriverDoor.Btn", f"{v}/Doors/DeckLidSwitch")),
        control("DjBtn", "Party lights", "party", "grid", image="led", op=bs + "DjOn"),
    ]
    horn_keys = {2: "horn2", 3: "horn3"}
    mini += [control(f"Horn{n}Btn", f"Horn {n}", horn_keys.get(n), "grid", image="horn",
                     op=bs + op, font=16)
             for n, op in [(1, "HornOnePlay"), (2, "HornTwoPlay"), (3, "HorntreePlay"),
                           (4, "HornForePlay"), (5, "HornFivePlay")]]
    grid = side_grid(mini, columns=5)
    joy_two = stretch("JoyTwo", [
        control("Man", "Walk", "walk", "walk", "walk",
                op=bs + "ManBtn"),
        control("HornBtn", "Horn", "horn", "horn", "horn",
                down=bs + "HornPlay", up=bs + "HornStop"),
        control("CamBtn", "View", "view", "view", "camera",
                op=bs + "CamBtn"),
        control("GlanceLeftBtn", "Look left", "glance_left", "glance_left",
                "camera", down={"show": f"{v}/Glances/GlanceLeft"},
                up={"hide": f"{v}/Glances/GlanceLeft"}),
        control("GlanceRightBtn", "Look right", "glance_right", "glance_right",
                "camera", down={"show": f"{v}/Glances/GlanceRight"},
                up={"hide": f"{v}/Glances/GlanceRight"}),
        stretch("MiniPanel", grid),
        control("RollBtn", "Panel", None, "panel", op=bs + "RollBtn",
                color=DIM, font=18),
    ])
    # RollBtn swaps MiniPanel with RollUp; RollUp is the button that brings the panel back.
    roll_up = control("RollUp", "Show panel", None, "panel",
                      op=bs + "RollBtn", color=DIM, font=18, active=False)
    joy_two["children"].append(roll_up)
    logo = dict(ui.text("GameLogo", "INTERCITY", pos=(0, 30), size=(300, 40), anchor=(0.5, 0),
                        font=24, color=[1, 1, 1, 0.35]), active=False)
    eye = control("EyeBtn", "Hide", "hide", "hide", op=bs + "EyeBtn",
                  color=DIM, font=16)

    sounds_ = f"{v}/Sounds"
    views_ = f"{v}/Views"
    fields = {
        "Acceleraator": f"{g}/JoyOne/Acceleraator", "Riverse": f"{g}/JoyOne/Riverse",
        "GearD": f"{g}/JoyOne/GearD", "GearR": f"{g}/JoyOne/GearR",
        "RiverseSound": f"{sounds_}/Reverse", "Hbrake": f"{g}/JoyOne/Hbrake",
        "HbrakeRelease": f"{g}/JoyOne/HbrakeRelease", "Brake": f"{g}/JoyOne/Brake",
        "StartBtn": f"{g}/BusKey/StartBtn", "StopBrn": f"{g}/BusKey/StopBrn",
        "Man": f"{g}/JoyTwo/Man", "EngineSound": v,
        **{f"Cam{i}": f"{views_}/Cam{i}" for i in range(1, 7)},
        "HeadLights": f"{v}/Lamps/HeadLights", "BrakeLights": f"{v}/Lamps/BrakeLights",
        "RiverseLights": f"{v}/Lamps/ReverseLights", "SignalLeft": f"{v}/Lamps/LeftSignal",
        "SignalRight": f"{v}/Lamps/RightSignal", "SignalSound": f"{sounds_}/Blinker",
        "Led": f"{v}/Lamps/LED", "DoorOpen": f"{v}/Doors/PassengerOpen",
        "DoorClose": f"{v}/Doors/PassengerClosed", "MiniPanel": f"{g}/JoyTwo/MiniPanel",
        "RollUp": f"{g}/JoyTwo/RollUp", "Horn": f"{sounds_}/Horn6",
        **{f"Horn{i}": f"{sounds_}/Horn{i}" for i in range(1, 6)},
        # Walking: the walker's camera (which also follows it) and body, its canvas and
        # the driving canvas; the driver leaves his seat while the player walks.
        "MainCamera": "/Walker/ManCamera", "PlayeFollowCamera": "/Walker/ManCamera",
        "Capsule": "/Walker/Capsule", "UICanvas": "/Walker/ManCanvas", "ControlCanvas": CANVAS,
        "ManPlace": f"{v}/ExitPoint", "BusCam": f"{v}/Cabin/Driver",
        "DJ": f"{v}/Decor/PartyLights", "Wiper": f"{v}/Wipers/Moving",
        "JoyOne": f"{g}/JoyOne", "JoyTwo": f"{g}/JoyTwo", "GameLogo": f"{g}/GameLogo",
        "BusKey": f"{g}/BusKey", "Flag1": f"{v}/Cabin/Flag1", "Flag2": f"{v}/Cabin/Flag2",
        "Charactors": f"{v}/Charactors",
    }
    return stretch(GROUP[kind], steering(kind) + [joy_one, bus_key, joy_two, eye, logo],
                   active=False, components=[behaviour("ButtonSetup", **fields)])


def controllers():
    """The four control groups for /DriveCanvas, by ControlSet's group names."""
    return {"TruckController": pedal_controller("truck"),
            "TaxiController": pedal_controller("tuk"),
            "TBusController": button_controller(),
            "VanController": pedal_controller("van")}
