#!/usr/bin/env python3
"""Writes the stand-in scene 1 of the intercity edition: a small street that shows the renderer's
materials, sun and fog until the real garage is made."""
import json
import os
import random

OUT = os.path.join(os.path.dirname(__file__), '..', 'assets', 'scenes', 'placeholder')


def box(name, pos, size, material, euler=(0, 0, 0)):
    return {"name": name, "position": list(pos), "euler": list(euler),
            "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": list(size)},
                            "material": material},
                           {"type": "Collider", "shape": "box", "size": list(size)}]}


def scene(title, seed):
    rnd = random.Random(seed)
    objects = [
        {"name": "Sun", "euler": [50, 30, 0],
         "components": [{"type": "Light", "kind": "directional", "intensity": 1.1, "shadows": True}]},
        {"name": "Camera", "position": [0, 4, -22], "euler": [8, 0, 0], "components": [{"type": "Camera", "fov": 55}]},
        {"name": "Ground", "components": [
            {"type": "MeshRenderer", "mesh": {"shape": "plane", "width": 600, "depth": 600}, "material": "Grass"},
            {"type": "Collider", "shape": "box", "size": [600, 0.2, 600], "center": [0, -0.1, 0]}]},
        {"name": "Road", "position": [0, 0.02, 0], "components": [
            {"type": "MeshRenderer", "mesh": {"shape": "strip", "width": 8,
                                              "points": [[0, 0, -300], [0, 0, 40], [25, 0, 90], [90, 0, 140]]},
             "material": "Asphalt"}]},
    ]
    colours = ["WallCream", "WallBlue", "WallRose", "WallGreen"]
    for i in range(14):
        side = -1 if i % 2 == 0 else 1
        z = -10 + (i // 2) * 16
        h = rnd.uniform(4, 11)
        objects.append(box(f"House{i}", (side * rnd.uniform(12, 16), h / 2, z), (8, h, 10), colours[i % 4]))
    for i in range(8):
        z = -20 + i * 12
        objects.append({"name": f"Tree{i}", "position": [-7.5 if i % 2 else 7.5, 0, z], "children": [
            {"name": "Trunk", "position": [0, 1.5, 0],
             "components": [{"type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": 0.25, "height": 3},
                             "material": "Bark"}]},
            {"name": "Crown", "position": [0, 4, 0],
             "components": [{"type": "MeshRenderer", "mesh": {"shape": "sphere", "radius": 1.8, "segments": 12},
                             "material": "Leaves"}]}]})
    objects.append({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Title", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "pos": [0, -30], "size": [1000, 60]},
         "components": [{"type": "Text", "text": title + " - this scene is still being built", "fontSize": 34}]}]})
    return {"scene": title + " (placeholder)",
            "materials": {
                "Grass": {"color": [0.33, 0.55, 0.27]}, "Asphalt": {"color": [0.22, 0.22, 0.24]},
                "Sky": {"color": [0.42, 0.62, 0.92], "unlit": True},
                "WallCream": {"color": [0.93, 0.87, 0.72]}, "WallBlue": {"color": [0.55, 0.7, 0.85]},
                "WallRose": {"color": [0.86, 0.6, 0.58]}, "WallGreen": {"color": [0.62, 0.78, 0.6]},
                "Bark": {"color": [0.4, 0.27, 0.16]}, "Leaves": {"color": [0.2, 0.45, 0.2]}},
            "environment": {"sky": "Sky", "sun": "Sun", "fog": True, "fogDensity": 0.004,
                            "fogColor": [0.7, 0.78, 0.88], "ambient": [0.45, 0.47, 0.52]},
            "objects": objects}


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    for idx, title in [(1, "Garage")]:
        with open(os.path.join(OUT, f"scene{idx}.json"), "w") as f:
            json.dump(scene(title, idx), f, indent=1)
            f.write("\n")
