# Helpers for writing scene data by hand-like JSON, and the look every panel of the game shares.
import json

# --- the shared look -----------------------------------------------------------------------------
# Type: DejaVu Sans Bold at these canvas sizes (reference 1280x720).
TITLE, HEADING, BODY, SMALL = 52, 44, 28, 24
BUTTON_TYPE, BIG_BUTTON_TYPE = 30, 38
# Buttons: glossy rounded boxes for words, discs for icons.
GREEN = "sprites/ui/panels/button_green.png"
BLUE = "sprites/ui/panels/button_blue.png"
ORANGE = "sprites/ui/panels/button_orange.png"
BUTTON, BIG_BUTTON = (240, 80), (300, 100)
ICON, SMALL_ICON = 110, 80
# Icons that mean different things look different: back leaves a screen, close shuts a window,
# the arrows browse.
BACK = "sprites/ui/buttons/back.png"
CLOSE = "sprites/ui/buttons/close.png"
ARROW_LEFT = "sprites/ui/buttons/arrow_left.png"
ARROW_RIGHT = "sprites/ui/buttons/arrow_right.png"
# Spacing: between buttons of a row, and from a window's edge to what it holds.
GAP, PAD = 40, 32
# Room the ads take: the 320x50 banner along the bottom centre and the 300x250 rectangle in the
# bottom left corner, each with a little air. What sits at the bottom centre stands at least
# BANNER_CLEAR above the edge; a window shown beside the rectangle is at most DIALOG_WIDTH wide,
# so that centred it keeps clear of it on a 16:9 screen and on anything wider.
BANNER_CLEAR = 66
DIALOG_WIDTH = 640
# Text over a picture (sky, snow, clouds) carries an ink outline, so it reads on any of them.
INK = "#23233a"
OUTLINE = 3
GOLD = "#ffd54f"
WINDOW = "sprites/ui/panels/panel.png"
WINDOW_COLOR = "#263238f0"
BACKING = "sprites/ui/panels/panel_dark.png"

def rt(size=(0, 0), offset=(0, 0), anchor=None, amin=None, amax=None, pivot=None):
    if anchor is not None:
        amin = amax = anchor
    amin = amin or (0.5, 0.5)
    amax = amax or amin
    if pivot is None:
        pivot = (0.5, 0.5)
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "pivot": list(pivot), "size": list(size), "offset": list(offset)}

def stretch():
    return rt(size=(0, 0), amin=(0, 0), amax=(1, 1))

def image(color="#ffffff", sprite=None, raycast=None, **extra):
    c = {"type": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
    if raycast is not None:
        c["raycastTarget"] = raycast
    c.update(extra)
    return c

def text(s, size=28, color="#ffffff", align="MiddleCenter", bold=True, outline=0):
    t = {"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align,
         "bold": bold, "raycastTarget": False}
    if outline:
        t["outlineWidth"] = outline
        t["outlineColor"] = INK
    return t

def focus(main=(), cancel=None):
    """Keys and game controllers drive the panel that carries this: focus starts on the first of
    `main` on screen, and the back key chooses `cancel` (object paths)."""
    c = {"type": "FocusPanel", "mainAction": list(main)}
    if cancel:
        c["cancelAction"] = cancel
    return c

def bind(obj, comp, op, arg=None):
    b = {"object": obj, "component": comp, "operation": op}
    if arg is not None:
        b["argument"] = arg
    return b

def button(*bindings):
    return {"type": "Button", "onClick": list(bindings)}

def with_click(o, path):
    """The button `o` at `path`, made to play the button click too: for buttons whose own
    operation plays none."""
    o["components"].append({"type": "ButtonClick"})
    pressed = next(c for c in o["components"] if c["type"] == "Button")
    pressed["onClick"].append(bind(path, "ButtonClick", "Play"))
    return o

def obj(name, components=None, children=None, active=True, **extra):
    o = {"name": name}
    if not active:
        o["active"] = False
    o.update(extra)
    o["components"] = components or []
    if children:
        o["children"] = children
    return o

def label(s, size=28, color="#ffffff", name="Label", align="MiddleCenter", outline=0):
    return obj(name, [stretch(), text(s, size, color, align, outline=outline)])

def text_box(name, s, size, offset, box=(400, 60), anchor=(0.5, 0.5), pivot=None, color="#ffffff",
             align="MiddleCenter", active=True, outline=0):
    return obj(name, [rt(box, offset, anchor=anchor, pivot=pivot),
                      text(s, size, color, align, outline=outline)], active=active)

def title(s, offset=(0, -30), box=(900, 90), size=TITLE, name="Title"):
    """A screen's heading at the top centre, outlined to read over any background."""
    return text_box(name, s, size, offset, box=box, anchor=(0.5, 1), pivot=(0.5, 1),
                    outline=OUTLINE)

def text_button(name, caption, offset, binding, size=BUTTON, anchor=(0.5, 0.5),
                sprite=BLUE, font=BUTTON_TYPE, active=True, pivot=None, children=None):
    # The caption sits on the face, above the darker lip along the bottom of the sprite.
    kids = [obj("Label", [rt(amin=(0, 0), amax=(1, 1), offset=(0, 3)),
                          text(caption, font, outline=2)])] + (children or [])
    return obj(name, [rt(size, offset, anchor=anchor, pivot=pivot), image("#ffffff", sprite),
                      button(binding)], kids, active=active)

def icon_button(name, sprite, offset, binding, size=(ICON, ICON), anchor=(0.5, 0.5), pivot=None,
                active=True, children=None):
    return obj(name, [rt(size, offset, anchor=anchor, pivot=pivot), image("#ffffff", sprite),
                      button(binding)], children, active=active)

def dim(name="Dim", color="#000000b0"):
    return obj(name, [stretch(), image(color)])

def window(children, size=(720, 460), sprite=WINDOW, color=WINDOW_COLOR, name="Window",
           offset=(0, 0)):
    return obj(name, [rt(size, offset), image(color, sprite)], children)

def row_offsets(count, width, gap=GAP):
    """Centre x of each of `count` items `width` wide, `gap` apart, the row centred on 0."""
    span = count * width + (count - 1) * gap
    return [-span / 2 + width / 2 + k * (width + gap) for k in range(count)]

def button_row(buttons, y, size=BUTTON, gap=GAP, anchor=(0.5, 0.5), font=BUTTON_TYPE):
    """Text buttons side by side, evenly spaced and centred: (name, caption, binding, sprite)
    or with a fifth item, whether the button starts shown."""
    out = []
    for x, b in zip(row_offsets(len(buttons), size[0], gap), buttons):
        name, caption, binding, sprite = b[:4]
        active = b[4] if len(b) > 4 else True
        out.append(text_button(name, caption, (x, y), binding, size=size, anchor=anchor,
                               sprite=sprite, font=font, active=active))
    return out

def headed_window(heading, children, size=(720, 460), name="Window", offset=(0, 0)):
    """A window with its heading at the top."""
    return window([text_box("Title", heading, HEADING, (0, -PAD + 8), box=(size[0] - 2 * PAD, 70),
                            anchor=(0.5, 1), pivot=(0.5, 1))] + children, size=size, name=name,
                  offset=offset)

def dialog(name, heading, children, size=(DIALOG_WIDTH, 460), dim_color="#000000b0",
           active=False, offset=(0, 0)):
    """A headed window over a dimmed screen: every message and question of the game, and the
    level's pause, result and failure panels."""
    return obj(name, [stretch(), image(dim_color)],
               [headed_window(heading, children, size, offset=offset)], active=active)

def backing(name, size, offset, children, anchor=(0.5, 0.5), pivot=None, active=True):
    """A dark rounded plate behind text that stands on a picture."""
    return obj(name, [rt(size, offset, anchor=anchor, pivot=pivot),
                      image("#ffffffd0", BACKING, raycast=False)], children, active=active)

def coin_box(name, offset, anchor=(1, 1), pivot=(1, 1), value="0", live=False):
    """The coin balance; `live`: it follows the balance by itself (CoinBalance)."""
    return backing(name, (230, 64), offset, [
        obj("Icon", [rt((48, 48), (12, 0), anchor=(0, 0.5), pivot=(0, 0.5)),
                     image("#ffffff", "sprites/ui/icons/coin.png", raycast=False)]),
        obj("Text", [rt((150, 64), (68, 0), anchor=(0, 0), pivot=(0, 0)),
                     text(value, 34, "#ffffff", "MiddleLeft")] +
            ([{"type": "CoinBalance"}] if live else [])),
    ], anchor=anchor, pivot=pivot)

def _fmt(v, indent, lead=0, width=100):
    one = json.dumps(v)
    if lead + len(one) <= width or not isinstance(v, (dict, list)) or not v:
        return one
    pad = " " * (indent + 2)
    if isinstance(v, dict):
        items = []
        for k, x in v.items():
            key = json.dumps(k) + ": "
            items.append(pad + key + _fmt(x, indent + 2, indent + 2 + len(key) + 1, width))
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + _fmt(x, indent + 2, indent + 3, width) for x in v]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"

def dump(scene, path):
    with open(path, "w") as f:
        f.write(_fmt(scene, 0) + "\n")
