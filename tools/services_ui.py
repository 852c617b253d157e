"""The platform services' objects for the scene programs to import: the adverts, the consent step,
the outside links and the quit button of a main menu, and the screenshot button with its watermark
and the wiper mirror of a driving scene.

    import services_ui
    objects += services_ui.menu_objects()                          # a main menu
    objects += services_ui.driving_objects(panel="/DriveCanvas")   # a driving scene

The root names ServicesCanvas, Services, ShotCanvas and ShotTaker are taken. The addresses the
link buttons open are settings of the game (assets/services.json), not scene data."""
import ui_kit as ui

MENU = "/ServicesCanvas"
SHOT = "/ShotCanvas"
DIM = [0.02, 0.03, 0.06, 0.82]
LENS = [0.1, 0.12, 0.16, 1]
GLASS = [0.55, 0.75, 0.95, 1]
SEE_THROUGH = [0.08, 0.11, 0.18, 0.55]
OPAQUE_PANEL = [0.08, 0.11, 0.18, 1]

# The link buttons: (operation, words, key, tooltip), WebAdress's in its order, then WebLinks'.
WEB_ADRESS = [
    ("Rate", "Rate the game", "1", "The game's page in the app store"),
    ("SocialPage", "Our page", "2", "The game's page on the social network"),
    ("VideoPage", "Watch the trailer", "3", "A video of the game"),
    ("Bus1Livery", "Bus livery 1", "4", "Download bus livery 1"),
    ("Bus2Livery", "Bus livery 2", "5", "Download bus livery 2"),
    ("Bus3Livery", "Bus livery 3", "6", "Download bus livery 3"),
    ("Bus4Livery", "Bus livery 4", "7", "Download bus livery 4"),
    ("Bus5Livery", "Bus livery 5", "8", "Download bus livery 5"),
    ("Mod1Livery", "Mod livery 1", "9", "Download mod livery 1"),
    ("Mod2Livery", "Mod livery 2", "0", "Download mod livery 2"),
    ("Mod3Livery", "Mod livery 3", "Q", "Download mod livery 3"),
    ("Mod4Livery", "Mod livery 4", "W", "Download mod livery 4"),
]
WEB_LINKS = [
    ("BusLivey", "More liveries", "E", "Download a further livery"),
    ("Fb", "Maker's profile", "R", "The maker's profile on the social network"),
    ("YT", "Maker's channel", "Y", "The maker's video channel"),
]

# The main menu's corner buttons: operation binding, words, default key, tooltip.
MENU_KEYS = {"video": "F2", "advert": "F3", "links": "F6", "quit": "F10", "close": "Escape"}


def links_panel(keys):
    """The modal page of the fifteen link buttons, hidden until the Links button opens it."""
    buttons = []
    entries = [("WebAdress", e) for e in WEB_ADRESS] + [("WebLinks", e) for e in WEB_LINKS]
    for i, (cls, (op, words, key, tip)) in enumerate(entries):
        col, row = i % 3, i // 3
        buttons.append(ui.button(f"{op}Btn", words, f"{cls}.{op}", (-290 + col * 290, 150 - row * 70),
                                 (270, 56), keys=[key], tip=tip, font=22))
    close = ui.button("Close", "Close", {"hide": MENU + "/LinksPanel"}, (0, -225), (220, 52),
                      keys=[keys["close"]], pad=["b"], tip="Back to the menu")
    box = {"name": "Box", "rect": ui.rect((0.5, 0.5), (0, 0), (920, 540)),
           "components": [{"type": "Image", "color": ui.PANEL, "rounded": True}],
           "children": [ui.text("Title", "Outside links", (0, 225), (700, 56), font=36,
                                color=ui.ACCENT)] + buttons + [close]}
    return {"name": "LinksPanel", "active": False, "rect": ui.rect(stretch=True, size=(0, 0)),
            "components": [{"type": "Image", "color": DIM}], "children": [box]}


def corner_buttons(keys):
    """The adverts, the links page and quit: a column in the bottom-left corner, which the menus
    keep clear."""
    rows = [
        ("VideoBtn", "Watch a video", "VideoAd.ShowRewardedAd", keys["video"], "Watch a video advert"),
        ("AdvertBtn", "Advert", "FullScreenAd.ShowAd", keys["advert"], "Show a full-screen advert"),
        ("LinksBtn", "Links", {"show": MENU + "/LinksPanel"}, keys["links"], "Our pages and liveries"),
        ("QuitBtn", "Quit", "WebLinks.Exit", keys["quit"], "Close the game"),
    ]
    out = []
    for i, (name, words, op, key, tip) in enumerate(rows):
        out.append(ui.button(name, words, op, (20, 20 + (len(rows) - 1 - i) * 50), (190, 42),
                             anchor=(0, 0), pivot=(0, 0), keys=[key] if key else None, tip=tip,
                             font=20))
    return {"name": "Corner", "rect": ui.rect(stretch=True, size=(0, 0)), "children": out}


def menu_objects(keys=None, order=8):
    """A main menu's service objects, to append to its root objects: a canvas with the advert, links
    and quit buttons and the links page, and the object carrying FullScreenAd, VideoAd,
    GDPRScript, WebAdress and WebLinks (the consent step runs when the menu starts).

    keys: overrides of MENU_KEYS ({"video": "F2", ...}; None leaves a button without a key).
    order: the canvas's sorting order, above the menu's own pages."""
    k = dict(MENU_KEYS)
    k.update(keys or {})
    canvas = {"name": "ServicesCanvas",
              "components": [{"type": "Canvas", "referenceSize": [1280, 720], "sortingOrder": order}],
              "children": [corner_buttons(k), links_panel(k)]}
    services = {"name": "Services", "components": [
        {"type": "FullScreenAd"}, {"type": "VideoAd"}, {"type": "GDPRScript"},
        {"type": "WebAdress"}, {"type": "WebLinks"}]}
    return [canvas, services]


def camera_icon():
    """A camera drawn from rectangles: body, viewfinder bump and lens."""
    return [
        {"name": "Body", "rect": ui.rect((0.5, 0.5), (0, -3), (40, 26)),
         "components": [{"type": "Image", "color": ui.WHITE, "rounded": True}]},
        {"name": "Bump", "rect": ui.rect((0.5, 0.5), (-8, 12), (14, 7)),
         "components": [{"type": "Image", "color": ui.WHITE, "rounded": True}]},
        {"name": "Lens", "rect": ui.rect((0.5, 0.5), (0, -3), (18, 18)),
         "components": [{"type": "Image", "color": LENS, "rounded": True}]},
        {"name": "Glass", "rect": ui.rect((0.5, 0.5), (0, -3), (9, 9)),
         "components": [{"type": "Image", "color": GLASS, "rounded": True}]},
    ]


def watermark():
    """The game's name in the bottom-right corner, shown only while a screenshot is taken."""
    return {"name": "WaterMark", "active": False,
            "rect": ui.rect((1, 0), (-24, 24), (360, 84), pivot=(1, 0)),
            "components": [{"type": "Image", "color": OPAQUE_PANEL, "rounded": True}],
            "children": [ui.text("Name", "INTERCITY", (0, 10), (340, 50), font=44, color=ui.ACCENT),
                         ui.text("Line", "island bus driving", (0, -26), (340, 26), font=18)]}


def driving_objects(panel="/DriveCanvas", key="F12", wiper=None, order=12):
    """A driving scene's service objects, to append to its root objects: the screenshot button
    (a camera in the bottom-right corner), the watermark over it, a wipers-on sign, and the
    object carrying ScreenShot and RenderTxtCs.

    panel: the path of the object holding the on-screen controls, hidden while the picture is taken.
    key: the screenshot key.
    wiper: the path of the object RenderTxtCs shows while the wipers run; None adds a sign of its own.
    order: the canvas's sorting order (the pause canvas is 20, the loading picture 15)."""
    # The watermark comes after the button in the canvas and covers it, so the picture shows the
    # watermark where the button was.
    shot = ui.button("ShotBtn", "", "ScreenShot.GetPoto", (-24, 24), (64, 52), anchor=(1, 0),
                     pivot=(1, 0), keys=[key] if key else None,
                     tip="Save a picture of the screen to the gallery")
    shot["children"] = camera_icon()
    children = [shot]
    if wiper is None:
        children.append({"name": "WiperSign", "active": False,
                         "rect": ui.rect((1, 0), (-98, 24), (120, 52), pivot=(1, 0)),
                         "components": [{"type": "Image", "color": SEE_THROUGH, "rounded": True}],
                         "children": [ui.label("Wipers", font=20)]})
        wiper = SHOT + "/WiperSign"
    children.append(watermark())
    canvas = {"name": "ShotCanvas",
              "components": [{"type": "Canvas", "referenceSize": [1280, 720], "sortingOrder": order}],
              "children": children}
    taker = {"name": "ShotTaker", "components": [
        {"type": "ScreenShot", "fields": {"panel": panel, "WaterMark": SHOT + "/WaterMark"}},
        {"type": "RenderTxtCs", "fields": {"Wiper": wiper}}]}
    return [canvas, taker]
