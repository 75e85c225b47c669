# Helpers for writing scene data by hand-like JSON.
import json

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

def text(s, size=28, color="#ffffff", align="MiddleCenter", bold=True):
    return {"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align,
            "bold": bold, "raycastTarget": False}

def bind(obj, comp, op, arg=None):
    b = {"object": obj, "component": comp, "operation": op}
    if arg is not None:
        b["argument"] = arg
    return b

def button(*bindings):
    return {"type": "Button", "onClick": list(bindings)}

def obj(name, components=None, children=None, active=True, **extra):
    o = {"name": name}
    if not active:
        o["active"] = False
    o.update(extra)
    o["components"] = components or []
    if children:
        o["children"] = children
    return o

def label(s, size=28, color="#ffffff", name="Label", align="MiddleCenter"):
    return obj(name, [stretch(), text(s, size, color, align)])

def text_box(name, s, size, offset, box=(400, 60), anchor=(0.5, 0.5), pivot=None, color="#ffffff",
             align="MiddleCenter", active=True):
    return obj(name, [rt(box, offset, anchor=anchor, pivot=pivot), text(s, size, color, align)],
               active=active)

def text_button(name, caption, offset, binding, size=(240, 80), anchor=(0.5, 0.5),
                sprite="sprites/ui/panels/button_blue.png", font=30, active=True, pivot=None,
                children=None):
    kids = [label(caption, font)] + (children or [])
    return obj(name, [rt(size, offset, anchor=anchor, pivot=pivot), image("#ffffff", sprite),
                      button(binding)], kids, active=active)

def icon_button(name, sprite, offset, binding, size=(110, 110), anchor=(0.5, 0.5), pivot=None,
                active=True, children=None):
    return obj(name, [rt(size, offset, anchor=anchor, pivot=pivot), image("#ffffff", sprite),
                      button(binding)], children, active=active)

def dim(name="Dim", color="#000000b0"):
    return obj(name, [stretch(), image(color)])

def window(children, size=(720, 460), sprite="sprites/ui/panels/panel.png", color="#263238f0",
           name="Window", offset=(0, 0)):
    return obj(name, [rt(size, offset), image(color, sprite)], children)

def coin_box(name, offset, anchor=(1, 1), pivot=(1, 1), value="0"):
    return obj(name, [rt((230, 60), offset, anchor=anchor, pivot=pivot), image("#00000070")], [
        obj("Icon", [rt((48, 48), (8, 0), anchor=(0, 0.5), pivot=(0, 0.5)),
                     image("#ffffff", "sprites/ui/icons/coin.png", raycast=False)]),
        obj("Text", [rt((160, 60), (64, 0), anchor=(0, 0), pivot=(0, 0)),
                     text(value, 34, "#ffffff", "MiddleLeft")]),
    ])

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
