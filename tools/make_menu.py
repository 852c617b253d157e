#!/usr/bin/env python3
"""Writes the main menu scene (scene 0 of the intercity edition) to assets/scenes/intercity/menu.json."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), '..', 'assets', 'scenes', 'intercity', 'menu.json')

PANEL = [0.08, 0.11, 0.18, 0.94]
BUTTON = [0.18, 0.36, 0.62, 1]
ACCENT = [0.95, 0.55, 0.12, 1]
MARK = [0.86, 0.12, 0.16, 1]
WHITE = [1, 1, 1, 1]


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=False):
    r = {"pos": list(pos), "size": list(size)}
    if stretch:
        r["anchorMin"], r["anchorMax"] = [0, 0], [1, 1]
    else:
        r["anchor"] = list(anchor)
    if pivot:
        r["pivot"] = list(pivot)
    return r


def text(name, words, pos=(0, 0), size=(300, 50), anchor=(0.5, 0.5), font=28, color=WHITE):
    return {"name": name, "rect": rect(anchor, pos, size),
            "components": [{"type": "Text", "text": words, "fontSize": font, "color": color}]}


def label(words, font=26):
    return {"name": "Label", "rect": rect(stretch=True, size=(0, 0)),
            "components": [{"type": "Text", "text": words, "fontSize": font}]}


def button(name, words, op, pos, size=(240, 64), anchor=(0.5, 0.5), keys=None, pad=None, tip=None,
           color=BUTTON, mark=None, active=True, pivot=None):
    b = {"type": "Button", "onClick": [f"HomeScript.{op}"]}
    if keys:
        b["keys"] = keys
    if pad:
        b["pad"] = pad
    if tip:
        b["tooltip"] = tip
    node = {"name": name, "rect": rect(anchor, pos, size, pivot=pivot),
            "components": [{"type": "Image", "color": color, "rounded": True}, b],
            "children": [label(words)]}
    if mark:
        # The mark of a choice: a red bar along the button's left edge.
        node["children"].append({"name": mark, "active": False,
                                 "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                          "pos": [0, 0], "size": [12, -8]},
                                 "components": [{"type": "Image", "color": MARK}]})
    if not active:
        node["active"] = False
    return node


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

canvas = {
    "name": "Canvas",
    "components": [{"type": "Canvas", "referenceSize": [1280, 720]},
                   {"type": "Image", "color": [0.12, 0.2, 0.3, 1]}],
    "children": [
        text("Title", "INTERCITY", pos=(0, 230), size=(900, 110), font=96, color=ACCENT),
        text("Subtitle", "Drive the island's buses between fourteen towns", pos=(0, 160), size=(900, 40),
             font=26),
        button("PlayButton", "Play", "Play", (0, 40), size=(340, 84), keys=["Return"], pad=["a"],
               tip="Enter", color=ACCENT),
        button("GarageButton", "Garage", "GarageBtn", (0, -64), size=(340, 72), keys=["G"], pad=["y"],
               tip="G"),
        button("SettingsButton", "Settings", "SettingOpenCloseBtn", (-30, -30), size=(200, 60),
               anchor=(1, 1), pivot=(1, 1), keys=["S"], pad=["x"], tip="S"),
        button("TestPlayButton", "Play offline", "TestPlay", (30, 30), size=(220, 50), anchor=(0, 0),
               pivot=(0, 0), keys=["T"], tip="T: play without the connection check"),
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

scene = {
    "scene": "Main menu",
    "environment": {"ambient": [0.5, 0.5, 0.55]},
    "objects": [
        {"name": "MenuCamera", "position": [0, 1.6, -6], "components": [{"type": "Camera", "depth": 0}]},
        canvas,
        {"name": "ErrorSound", "components": [{"type": "AudioSource", "clip": "sounds/error.wav"}]},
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
    ],
}

if __name__ == '__main__':
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, 'w') as f:
        json.dump(scene, f, indent=1)
        f.write('\n')
