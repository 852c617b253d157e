#!/usr/bin/env python3
"""Writes the classic edition's start menu (its scene 0) to assets/scenes/classic/start_menu.json
and lists it as "0" of the classic scene list in assets/editions.json.

The menu opens behind a loading picture that gives way to the menu's canvas after five seconds
(LoadCanvasAd). The start page (StartMenu) has Play, the garage, its settings picture with its
own quality and steering choice, and the way back to the intercity edition. The settings page
(Settings, with GraphicQuality keeping the stored quality) has its own Play, the showroom and the
steering, weather and quality choices with their pink marks. Each page's behaviour sits on the
page, so only the shown page applies its quality."""
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.dirname(__file__))

import editions  # noqa: E402
import pause_ui  # noqa: E402
import ui_kit as ui  # noqa: E402

try:
    import services_ui  # noqa: E402
except ImportError:
    services_ui = None

ROOT = os.path.join(os.path.dirname(__file__), '..', 'assets')
FILE = 'scenes/classic/start_menu.json'
PINK = [0.96, 0.36, 0.66, 1]
BACKDROP = [0.1, 0.13, 0.2, 1]
SOFT = [0.75, 0.85, 0.95, 1]
START = "Canvas/StartPage"
SETTINGS = "Canvas/SettingsPage"


def button(name, words, op, pos, **kw):
    return ui.button(name, words, op, pos, **kw)


def pink(name, words, op, pos, mark, size=(230, 58), **kw):
    """A choice with its pink mark along the left edge, hidden until the menu draws it."""
    node = ui.button(name, words, op, pos, size, mark=mark, **kw)
    node["children"][-1]["components"][0]["color"] = PINK
    return node


def notice(name, words, color=(0.55, 0.08, 0.1, 0.96)):
    return {"name": name, "active": False, "rect": ui.rect((0.5, 0.5), (0, 0), (620, 180)),
            "components": [{"type": "Image", "color": list(color), "rounded": True}],
            "children": [ui.text("Message", words, size=(580, 120), font=30)]}


def heading(name, words, y, x=0):
    return ui.text(name, words, pos=(x, y), size=(800, 36), font=24, color=ui.ACCENT)


# ---- start page (StartMenu) ----

setting_image = {
    "name": "SettingImage", "active": False, "rect": ui.rect((0.5, 0.5), (0, -20), (760, 470)),
    "components": [{"type": "Image", "color": ui.PANEL, "rounded": True}],
    "children": [
        ui.text("Title", "Quick settings", (0, 196), (700, 50), font=36, color=ui.ACCENT),
        heading("QualityHeading", "Picture", 140),
        button("Low", "Low", "StartMenu.Low", (-240, 90), size=(220, 56), tip="Fast on any machine"),
        button("Medium", "Medium", "StartMenu.Medium", (0, 90), size=(220, 56)),
        button("High", "High", "StartMenu.High", (240, 90), size=(220, 56), tip="Shadows and long views"),
        heading("SteeringHeading", "Steering", 30),
        button("Arrow", "Arrow buttons", "StartMenu.Arrow", (-240, -20), size=(220, 56)),
        button("Steering", "Steering wheel", "StartMenu.Steering", (0, -20), size=(220, 56)),
        button("Sensor", "Tilt", "StartMenu.Sensor", (240, -20), size=(220, 56),
               tip="Tilt the device (or the left stick)"),
        ui.text("Note", "Every choice is kept as soon as you make it.", (0, -80), (700, 30), font=20,
                color=SOFT),
        button("Save", "Save", "StartMenu.Saved", (-230, -170), size=(200, 56), keys=["Space"],
               color=ui.ACCENT, tip="Show that the choices are kept"),
        button("Restart", "Start menu", "StartMenu.mainMenuBtn", (0, -170), size=(200, 56),
               tip="Open the start menu afresh"),
        button("Cansel", "Close", "StartMenu.Cansel", (230, -170), size=(200, 56), keys=["Escape"],
               pad=["b"], tip="Close the quick settings"),
        notice("SaveI", "Saved", color=(0.1, 0.4, 0.2, 0.96)),
    ]}

start_page = {
    "name": "StartPage", "rect": ui.rect(stretch=True, size=(0, 0)),
    "components": [{"type": "Image", "color": BACKDROP},
                   {"type": "StartMenu", "fields": {
                       "SaveI": START + "/SettingImage/SaveI",
                       "ConnectionImage": START + "/ConnectionImage",
                       "SettingImage": START + "/SettingImage"}}],
    "children": [
        ui.text("Title", "INTERCITY CLASSIC", (0, 222), (1000, 100), font=80, color=ui.ACCENT),
        ui.text("Subtitle", "Eleven towns, two buses and a showroom", (0, 158), (900, 40), font=26),
        button("Play", "Play", "StartMenu.Play", (0, 60), size=(340, 84), keys=["Return"], pad=["a"],
               color=ui.ACCENT, tip="Choose the towns of the trip"),
        button("Garage", "Garage", "StartMenu.GarageButto", (0, -40), size=(340, 68), keys=["G"],
               pad=["y"], tip="The two-bus garage"),
        button("SettingsMenu", "Settings menu", [{"hide": START}, {"show": SETTINGS}], (0, -124),
               size=(340, 64), keys=["S"], pad=["x"], tip="Steering, weather and quality"),
        button("Setting", "Quick settings", "StartMenu.Setting", (-30, -30), size=(240, 58),
               anchor=(1, 1), pivot=(1, 1), keys=["Q"], tip="Your picture and steering choice"),
        pause_ui.edition_button("intercity", (30, -30), words="< Intercity", size=(220, 58),
                                keys=["I"], tip="Back to the fourteen-town edition"),
        setting_image,
        notice("ConnectionImage", "No connection. Check the network and try again."),
    ]}

# ---- settings page (Settings and GraphicQuality) ----

setting_panel = {
    "name": "SettingPanel", "rect": ui.rect((0.5, 0.5), (0, 10), (860, 400)),
    "components": [{"type": "Image", "color": ui.PANEL, "rounded": True}],
    "children": [
        heading("SteeringHeading", "Steering", 180),
        pink("SteeringWheel", "Steering wheel", "Settings.SteeringWheel", (-260, 130),
             "SteeringWheelPink", tip="Drag the wheel on the screen"),
        pink("ArrowKey", "Arrow keys", "Settings.ArrowKey", (0, 130), "ArrowKeyPink"),
        pink("Sensor", "Tilt", "Settings.Sensor", (260, 130), "SensorPink",
             tip="Tilt the device (or the left stick)"),
        heading("WeatherHeading", "Weather", 70),
        pink("Day", "Day", "Settings.Day", (-315, 20), "DayPink", size=(190, 58)),
        pink("Night", "Night", "Settings.Night", (-105, 20), "NightPink", size=(190, 58)),
        pink("Rain", "Rain", "Settings.Rain", (105, 20), "AutoPink", size=(190, 58)),
        pink("RainRandom", "Rain here and there", "Settings.RainRandom", (315, 20), "RainRandomPink",
             size=(190, 58), font=20, tip="Rain in some stretches of the road"),
        heading("QualityHeading", "Graphics quality", -40),
        pink("GLow", "Low", ["Settings.GLow", "GraphicQuality.Low"], (-260, -90), "GraphicLowPink",
             tip="Fast on any machine"),
        pink("GMedium", "Medium", ["Settings.GMedium", "GraphicQuality.Medium"], (0, -90),
             "GraphicMediumPink"),
        pink("GHigh", "High", ["Settings.GHigh", "GraphicQuality.High"], (260, -90), "GraphicHighPink",
             tip="Shadows and long views"),
        ui.text("Note", "Every choice is kept as soon as you make it.", (0, -164), (700, 30), font=20,
                color=SOFT),
    ]}

marks = {m: f"{SETTINGS}/SettingPanel/{b}/{m}" for b, m in [
    ("SteeringWheel", "SteeringWheelPink"), ("ArrowKey", "ArrowKeyPink"), ("Sensor", "SensorPink"),
    ("Day", "DayPink"), ("Night", "NightPink"), ("Rain", "AutoPink"),
    ("RainRandom", "RainRandomPink"), ("GLow", "GraphicLowPink"), ("GMedium", "GraphicMediumPink"),
    ("GHigh", "GraphicHighPink")]}

settings_page = {
    "name": "SettingsPage", "active": False, "rect": ui.rect(stretch=True, size=(0, 0)),
    "components": [{"type": "Image", "color": BACKDROP},
                   {"type": "Settings", "fields": dict(marks, **{
                       "SettingPanel": SETTINGS + "/SettingPanel",
                       "ConnectionImage": SETTINGS + "/ConnectionImage"})},
                   {"type": "GraphicQuality"}],
    "children": [
        ui.text("Title", "Settings", (0, 260), (800, 70), font=56, color=ui.ACCENT),
        button("Back", "Back", [{"hide": SETTINGS}, {"show": START}], (30, -30), size=(160, 58),
               anchor=(0, 1), pivot=(0, 1), keys=["Escape"], pad=["b"], tip="Back to the start page"),
        button("SettingBtn", "Choices", "Settings.SettingBtn", (-30, -30), size=(200, 58),
               anchor=(1, 1), pivot=(1, 1), keys=["S"], pad=["x"], tip="Show or hide the choices"),
        setting_panel,
        button("Play", "Play", "Settings.Play", (-240, 50), size=(320, 76), anchor=(0.5, 0),
               keys=["Return"], pad=["a"], color=ui.ACCENT, tip="Choose the towns of the trip"),
        button("Garage", "Showroom", "Settings.Garage", (120, 50), size=(320, 76), anchor=(0.5, 0),
               keys=["G"], pad=["y"], tip="The vehicles and their customisers"),
        notice("ConnectionImage", "No connection. Check the network and try again."),
    ]}

# ---- the balances ----


def balance_row(name, words, y):
    return [ui.text(name + "Label", words, pos=(-70, y), size=(130, 30), font=22, color=ui.ACCENT),
            ui.text(name, "0", pos=(62, y), size=(150, 30), font=26)]


balance = {"name": "Balance", "rect": ui.rect((1, 0), (-24, 24), (300, 80), pivot=(1, 0)),
           "components": [{"type": "Image", "color": [0.06, 0.09, 0.15, 0.88], "rounded": True}],
           "children": balance_row("Fares", "Fares", 18) + balance_row("Cash", "Cash", -18)}

# ---- the loading picture ----

loading = {"name": "LoadCanvas", "components": [
    {"type": "Canvas", "referenceSize": [1280, 720], "sortingOrder": 10}],
    "children": [{"name": "Picture", "rect": ui.rect(stretch=True, size=(0, 0)),
                  "components": [{"type": "Image", "color": [0.03, 0.05, 0.08, 1]}],
                  "children": [
                      ui.text("Title", "INTERCITY CLASSIC", (0, 50), (1000, 100), font=72,
                              color=ui.ACCENT),
                      {"name": "Bar", "rect": ui.rect((0.5, 0.5), (0, -20), (420, 6)),
                       "components": [{"type": "Image", "color": ui.ACCENT, "rounded": True}]},
                      ui.text("Hint", "Loading...", (0, -64), (700, 40), font=28)]}]}

scene = {
    "scene": "Classic start menu",
    "environment": {"ambient": [0.4, 0.42, 0.48]},
    "objects": [
        {"name": "MenuCamera", "position": [0, 2, -10],
         "components": [{"type": "Camera", "fov": 40, "background": [0.05, 0.08, 0.12, 1]}]},
        loading,
        # The menu's canvas waits for the loading picture.
        {"name": "Canvas", "components": [{"type": "Canvas", "referenceSize": [1280, 720],
                                           "enabled": False}],
         "children": [start_page, settings_page, balance]},
        {"name": "FrontEnd", "components": [
            {"type": "LoadCanvasAd", "fields": {"Loading": "LoadCanvas", "Main": "Canvas"}},
            {"type": "GraphicScene"}]},
        {"name": "Earnings", "components": [
            {"type": "CompletePanel", "fields": {"RN": 0, "MoneyText": "Canvas/Balance/Fares"}},
            {"type": "Cash", "fields": {"tour": 0}},
            {"type": "OpenScore", "fields": {"Score": 0, "ScreText": "Canvas/Balance/Cash"}}]},
        pause_ui.edition_switch(),
    ],
}

if services_ui:
    scene["objects"] += services_ui.menu_objects()


def write_editions():
    editions.list_scenes("classic", {0: FILE})


if __name__ == '__main__':
    out = os.path.join(ROOT, FILE)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, 'w') as f:
        json.dump(scene, f, indent=1)
        f.write('\n')
    write_editions()
