"""What every driving scene carries from the front end, for the scene programs to import: the
pause button and its menu (ResumeMenu), the picture the scene opens behind while its controls
wait (CanvasSet), the pause hint that goes after a few seconds (LoadingImage), the first-run
panel that explains the controls (OpenPanelSet) and, where asked, the quality chosen on the
classic settings page (GraphicScene).

    import pause_ui
    objects += pause_ui.driving_objects(title="Jaffna")
    pause_ui.hold_controls(drive_canvas)   # the controls canvas starts off; CanvasSet turns it on

The controls canvas (default "/DriveCanvas") must be a root object with a Canvas component;
hold_controls() turns that component off in the scene data so that the controls wait for the
loading picture. The root names PauseCanvas, LoadCanvas, FirstRunCanvas and FrontEnd are taken."""
import ui_kit as ui

PAUSE = "/PauseCanvas"
LOAD = "/LoadCanvas"
FIRST_RUN = "/FirstRunCanvas"
DIM = [0.02, 0.03, 0.06, 0.82]
NIGHT = [0.03, 0.05, 0.08, 1]

# What the first-run panel says, one line each: the driving keys as the README lists them.
CONTROLS = [
    ("Engine", "I  (pad X)"),
    ("Accelerate / brake", "W / S, Up / Down  (pad triggers)"),
    ("Steer", "A / D, Left / Right, the on-screen wheel or tilt"),
    ("Gear forward / reverse", "G  (pad Y)"),
    ("Hand brake", "Space  (pad B)"),
    ("Horn", "H  (pad left shoulder)"),
    ("Indicators, hazard lights", "Q / E, X"),
    ("Head lights, flash", "L, F"),
    ("Doors", "P"),
    ("Next view", "C  (pad right shoulder)"),
    ("Get out and walk", "M  (pad Back)"),
    ("Pause", "Escape  (pad Start)"),
]


def canvas(name, order, children, enabled=True):
    c = {"type": "Canvas", "referenceSize": [1280, 720], "sortingOrder": order}
    if not enabled:
        c["enabled"] = False
    return {"name": name, "components": [c], "children": children}


def pause_canvas():
    """The pause button, its hint and the pause menu. The button hides itself while the menu is
    up, so that Escape and the pad's Start only resume then."""
    button = ui.button("PauseBtn", "II", ["ResumeMenu.pauseBtn", {"hide": PAUSE + "/PauseBtn"}],
                       (14, -14), (64, 52), anchor=(0, 1), pivot=(0, 1), keys=["Escape"],
                       pad=["start"], tip="Pause", font=30)
    # In the corner over the left mirror's view, clear of the vehicles' panels.
    hint = {"name": "PauseHint", "rect": ui.rect((0, 1), (86, -20), (260, 40), pivot=(0, 1)),
            "components": [{"type": "Image", "color": ui.PANEL, "rounded": True}],
            "children": [ui.label("Escape pauses the game", font=20)]}
    menu = {"name": "PauseMenu", "active": False, "rect": ui.rect(stretch=True, size=(0, 0)),
            "components": [{"type": "Image", "color": DIM}],
            "children": [
                {"name": "Box", "rect": ui.rect((0.5, 0.5), (0, 0), (460, 400)),
                 "components": [{"type": "Image", "color": ui.PANEL, "rounded": True}],
                 "children": [
                     ui.text("Title", "Paused", (0, 140), (420, 70), font=52, color=ui.ACCENT),
                     ui.button("Resume", "Resume", ["ResumeMenu.CancelBtn",
                                                    {"show": PAUSE + "/PauseBtn"}],
                               (0, 45), (320, 68), keys=["Escape"], pad=["start"],
                               color=ui.ACCENT, tip="Back to the road"),
                     ui.button("Restart", "Restart", "ResumeMenu.Restart", (0, -40), (320, 64),
                               keys=["F5"], tip="Start this region again"),
                     ui.button("MainMenu", "Main menu", "ResumeMenu.MainMenu", (0, -120),
                               (320, 64), keys=["Home"], tip="Leave the trip"),
                 ]}]}
    # Above the region's own panels, so that pausing works through boarding and loading.
    return canvas("PauseCanvas", 20, [button, hint, menu])


def load_canvas(title):
    """The picture the scene opens behind until CanvasSet hands over to the controls."""
    return canvas("LoadCanvas", 15, [
        {"name": "Picture", "rect": ui.rect(stretch=True, size=(0, 0)),
         "components": [{"type": "Image", "color": NIGHT}],
         "children": [
             ui.text("Title", title, (0, 40), (900, 90), font=64, color=ui.ACCENT),
             {"name": "Bar", "rect": ui.rect((0.5, 0.5), (0, -14), (420, 6)),
              "components": [{"type": "Image", "color": ui.ACCENT, "rounded": True}]},
             ui.text("Hint", "Getting the road ready...", (0, -56), (700, 40), font=26)]}])


def first_run_canvas():
    """The panel that explains the controls, hidden until OpenPanelSet shows it on a first run."""
    rows = []
    for i, (what, keys) in enumerate(CONTROLS):
        y = 168 - i * 30
        rows.append(ui.text(f"What{i}", what, (-170, y), (300, 28), font=20, color=ui.ACCENT))
        rows.append(ui.text(f"Keys{i}", keys, (150, y), (420, 28), font=20))
    panel = {"name": "OpenPanel", "active": False, "rect": ui.rect((0.5, 0.5), (0, 0), (780, 560)),
             "components": [{"type": "Image", "color": ui.PANEL, "rounded": True}],
             "children": [ui.text("Title", "How to drive", (0, 234), (700, 56), font=40,
                                  color=ui.ACCENT)] + rows + [
                 ui.button("Ok", "Got it", "OpenPanelSet.PanelBtn", (0, -226), (260, 60),
                           keys=["Return"], pad=["a"], color=ui.ACCENT,
                           tip="Close; it will not show again")]}
    return canvas("FirstRunCanvas", 18, [panel])


def driving_objects(title="Loading...", control_canvas="/DriveCanvas", graphic_scene=False,
                    first_run=True):
    """The front end's objects of a driving scene, to append to its root objects.

    title: the big line of the loading picture (the region's name, say).
    control_canvas: the path of the root object whose Canvas holds the driving controls.
    graphic_scene: apply the classic settings page's quality at scene start (GraphicScene); off,
    the scene keeps the quality the last menu applied, as the intercity regions and the tour do.
    first_run: carry the first-run panel."""
    front = [
        {"type": "ResumeMenu", "fields": {"Image": PAUSE + "/PauseMenu"}},
        {"type": "CanvasSet", "fields": {"Loading": LOAD, "Control": control_canvas}},
        {"type": "LoadingImage", "fields": {"Image": PAUSE + "/PauseHint"}},
    ]
    objects = [load_canvas(title), pause_canvas()]
    if first_run:
        objects.append(first_run_canvas())
        front.append({"type": "OpenPanelSet", "fields": {"OpenPanel": FIRST_RUN + "/OpenPanel"}})
    if graphic_scene:
        front.append({"type": "GraphicScene"})
    objects.append({"name": "FrontEnd", "components": front})
    return objects


def hold_controls(node):
    """Turns off the Canvas component of a controls canvas node, for CanvasSet to turn on."""
    for c in node.get("components", []):
        if c.get("type") == "Canvas":
            c["enabled"] = False
            return node
    raise ValueError(f"{node.get('name')}: no Canvas component to hold")


def edition_button(edition, pos=(0, 0), anchor=(0, 1), pivot=(0, 1), size=(300, 56), keys=None,
                   words=None, tip=None):
    """A button that opens another edition's menu, with the EditionSwitch object it calls
    (edition_switch(), once per scene)."""
    op = {"intercity": "Intercity", "classic": "Classic", "tours": "Tours"}[edition]
    words = words or {"intercity": "Intercity", "classic": "Classic", "tours": "City tours"}[edition]
    return ui.button(f"{op}Edition", words, f"EditionSwitch.{op}", pos, size, anchor=anchor,
                     pivot=pivot, keys=keys, tip=tip or f"Open the {words.lower()} menu", font=22)


def edition_switch():
    return {"name": "EditionSwitch", "components": [{"type": "EditionSwitch"}]}
