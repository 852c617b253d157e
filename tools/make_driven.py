#!/usr/bin/env python3
"""Writes the five vehicles as the driving scenes use them to assets/prefabs/driven/: the
models of make_vehicles.py with their drive trains, sounds, views and cabin parts. The bus's
parts come from driven_bus.py, the other four vehicles' from driven_pedal.py; a vehicle with
no parts written yet is the plain model. Every vehicle gets an ExitPoint, where the walker steps
out, if its parts do not place one."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import driven_bus  # noqa: E402
import make_vehicles as mv  # noqa: E402

try:
    import driven_pedal  # noqa: E402
    PEDAL = getattr(driven_pedal, "RIGS", {})
except ImportError:
    PEDAL = {}

OUT = os.path.join(mv.OUT, "driven")

# Prefab file, model builder of make_vehicles.py, and where the walker steps out when the rig
# does not say (on the left, by the door the model has there).
VEHICLES = {
    "bus": (mv.bus, None),
    "bus2": (mv.bus_two, [-2.0, 0.05, 3.8]),
    "truck": (mv.truck, [-2.0, 0.05, 2.5]),
    "tuk": (mv.tuk, [-1.4, 0.05, 0.2]),
    "van": (mv.van, [-1.8, 0.05, 1.0]),
}


def rigged(name):
    build, exit_at = VEHICLES[name]
    mats, root = build()
    if name == "bus":
        driven_bus.rig(root, mats)
    elif name in PEDAL:
        PEDAL[name](root, mats)
    if not any(c["name"] == "ExitPoint" for c in root["children"]) and exit_at:
        root["children"].append(mv.obj("ExitPoint", exit_at, [0, -90, 0]))
    return mats, root


def main(names):
    os.makedirs(OUT, exist_ok=True)
    for name in names or VEHICLES:
        mats, root = rigged(name)
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump({"materials": mats, "object": root}, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    # With vehicle names (bus, truck, ...) only those prefabs are written.
    main(sys.argv[1:])
