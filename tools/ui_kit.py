"""Canvas building blocks shared by the scene programs: rectangles, texts, images and buttons in
the scene data's form. Positions and sizes are canvas units of a 1280x720 reference screen."""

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


def bindings(op, default_class=None):
    """A binding list from "Op" (of default_class), "Class.Op", a binding dict or a list of them."""
    if op is None:
        return None
    ops = op if isinstance(op, list) else [op]
    out = []
    for o in ops:
        if isinstance(o, str) and '.' not in o and default_class:
            o = f"{default_class}.{o}"
        out.append(o)
    return out


def button(name, words, op=None, pos=(0, 0), size=(240, 64), anchor=(0.5, 0.5), keys=None, pad=None,
           tip=None, color=BUTTON, mark=None, active=True, pivot=None, font=26, on_down=None, on_up=None,
           default_class=None, image=None):
    """A rounded button with a label. `op` runs on click; `on_down` and `on_up` on press and release
    (pedals and horns). Each is an operation name, "Class.Op", a binding dict or a list of them."""
    b = {"type": "Button"}
    for key, ops in (("onClick", op), ("onDown", on_down), ("onUp", on_up)):
        if ops is not None:
            b[key] = bindings(ops, default_class)
    if keys:
        b["keys"] = keys
    if pad:
        b["pad"] = pad
    if tip:
        b["tooltip"] = tip
    img = {"type": "Image", "color": color, "rounded": True}
    if image:
        img["texture"] = image
    node = {"name": name, "rect": rect(anchor, pos, size, pivot=pivot),
            "components": [img, b],
            "children": [label(words, font)] if words else []}
    if mark:
        # The mark of a choice: a red bar along the button's left edge.
        node["children"].append({"name": mark, "active": False,
                                 "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                          "pos": [0, 0], "size": [12, -8]},
                                 "components": [{"type": "Image", "color": MARK}]})
    if not active:
        node["active"] = False
    return node
