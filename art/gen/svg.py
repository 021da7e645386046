"""Small SVG writing helpers and the casebook palette shared by every picture of the game.

Every picture is flat shapes with a dark outline; the palette below is the whole colour set,
so screens and case illustrations look like one book.
"""
import os

# The casebook palette.
NAVY_DEEP = "#101a33"
NAVY = "#1c2c55"
NAVY_MID = "#2a4176"
NAVY_LIGHT = "#3d5a96"
BRASS = "#c9a227"
BRASS_LIGHT = "#e8ca62"
BRASS_DARK = "#8a6b17"
PAPER = "#f3e9d2"
PAPER_DARK = "#dccaa0"
PAPER_SHADE = "#c7b27f"
INK = "#0c1222"
RED = "#b53a34"
RED_DARK = "#7c2521"
GREEN = "#3f7d52"
GREEN_DARK = "#2a5638"
WOOD = "#8b5a36"
WOOD_DARK = "#5e3b22"
WOOD_LIGHT = "#a8744a"
SKY = "#a9c7e0"
SNOW = "#f7f8fb"
SNOW_SHADE = "#d5dde9"
GREY = "#8a8f99"
GREY_DARK = "#5a5f6a"
GREY_LIGHT = "#c4c8cf"
WHITE = "#ffffff"

FONT = "IPAGothic, IPAPGothic, 'Noto Sans CJK JP', sans-serif"

OUT = INK       # outline colour
SW = 4          # standard outline width


def fmt(v):
    """Numbers without trailing noise, so the sources stay readable and diffs small."""
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        parts.append('%s="%s"' % (k, fmt(v)))
    return " ".join(parts)


def rect(x, y, w, h, fill, stroke=OUT, sw=SW, rx=0, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill,
                                stroke=stroke, stroke_width=sw if stroke != "none" else None, **kw)


def circle(cx, cy, r, fill, stroke=OUT, sw=SW, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                                  stroke_width=sw if stroke != "none" else None, **kw)


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=SW, **kw):
    return "<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                                   stroke_width=sw if stroke != "none" else None, **kw)


def line(x1, y1, x2, y2, stroke=OUT, sw=SW, **kw):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw,
                                stroke_linecap="round", **kw)


def path(d, fill, stroke=OUT, sw=SW, **kw):
    return "<path %s/>" % attrs(d=d, fill=fill, stroke=stroke,
                                stroke_width=sw if stroke != "none" else None,
                                stroke_linejoin="round", stroke_linecap="round", **kw)


def poly(points, fill, stroke=OUT, sw=SW, **kw):
    pts = " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)
    return "<polygon %s/>" % attrs(points=pts, fill=fill, stroke=stroke,
                                   stroke_width=sw if stroke != "none" else None,
                                   stroke_linejoin="round", **kw)


def text(x, y, s, size, fill=INK, anchor="middle", weight="bold", stroke=None, sw=None, **kw):
    """Japanese-capable text; outlined text paints the outline under the fill."""
    extra = ""
    if stroke:
        extra = ' stroke="%s" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % (
            stroke, fmt(sw or 4))
    return '<text %s%s>%s</text>' % (
        attrs(x=x, y=y, font_family=FONT, font_size=size, font_weight=weight, fill=fill,
              text_anchor=anchor, **kw), extra, escape(s))


def escape(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def group(body, transform=None, **kw):
    return "<g %s>%s</g>" % (attrs(transform=transform, **kw), "".join(body))


def doc(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (w, h, w, h)) + "\n".join(body) + "\n</svg>\n"


def write(root, rel, w, h, body):
    """Writes art/<rel>.svg; rel mirrors the picture's resource path under assets/."""
    p = os.path.join(root, rel + ".svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    data = doc(w, h, body)
    old = None
    if os.path.exists(p):
        with open(p, encoding="utf-8") as f:
            old = f.read()
    if old != data:
        with open(p, "w", encoding="utf-8") as f:
            f.write(data)
    return p


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
