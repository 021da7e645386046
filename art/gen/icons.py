"""Line-and-shape icons for the buttons. Each function draws into a square of side s centred on
(cx, cy) in colour c; shapes are thick so they read at phone size."""
from svg import *


def _k(s):
    return s / 100.0


def arrow_left(cx, cy, s, c):
    k = _k(s)
    return [path("M%s %s L%s %s L%s %s M%s %s L%s %s" % (
        cx + 28 * k, cy - 32 * k, cx - 12 * k, cy, cx + 28 * k, cy + 32 * k,
        cx - 10 * k, cy, cx + 36 * k, cy), "none", c, 14 * k)]


def arrow_right(cx, cy, s, c):
    k = _k(s)
    return [path("M%s %s L%s %s L%s %s M%s %s L%s %s" % (
        cx - 28 * k, cy - 32 * k, cx + 12 * k, cy, cx - 28 * k, cy + 32 * k,
        cx + 10 * k, cy, cx - 36 * k, cy), "none", c, 14 * k)]


def gear(cx, cy, s, c, hole=NAVY):
    k = _k(s)
    out = [circle(cx, cy, 30 * k, c, "none")]
    for i in range(8):
        out.append(rect(cx - 9 * k, cy - 46 * k, 18 * k, 22 * k, c, "none", rx=3 * k,
                        transform="rotate(%d %s %s)" % (i * 45, fmt(cx), fmt(cy))))
    out.append(circle(cx, cy, 13 * k, hole, "none"))
    return out


def star_icon(cx, cy, s, c):
    k = _k(s)
    return [poly(star(cx, cy, 44 * k, 19 * k), c, "none")]


def note(cx, cy, s, c):
    k = _k(s)
    return [
        ellipse(cx - 20 * k, cy + 28 * k, 15 * k, 11 * k, c, "none", transform=None),
        ellipse(cx + 26 * k, cy + 18 * k, 15 * k, 11 * k, c, "none"),
        path("M%s %s L%s %s L%s %s L%s %s Z" % (
            cx - 8 * k, cy + 28 * k, cx - 8 * k, cy - 34 * k, cx + 38 * k, cy - 44 * k,
            cx + 38 * k, cy + 18 * k), "none", c, 9 * k),
        path("M%s %s L%s %s L%s %s L%s %s Z" % (
            cx - 8 * k, cy - 34 * k, cx + 38 * k, cy - 44 * k, cx + 38 * k, cy - 28 * k,
            cx - 8 * k, cy - 18 * k), c, c, 6 * k),
    ]


def slash(cx, cy, s, c, under):
    k = _k(s)
    return [line(cx - 40 * k, cy - 40 * k, cx + 40 * k, cy + 40 * k, under, 20 * k),
            line(cx - 40 * k, cy - 40 * k, cx + 40 * k, cy + 40 * k, c, 10 * k)]


def info(cx, cy, s, c):
    k = _k(s)
    return [circle(cx, cy - 28 * k, 9 * k, c, "none"),
            rect(cx - 8 * k, cy - 10 * k, 16 * k, 46 * k, c, "none", rx=4 * k),
            rect(cx - 18 * k, cy - 10 * k, 18 * k, 10 * k, c, "none"),
            rect(cx - 18 * k, cy + 30 * k, 36 * k, 10 * k, c, "none")]


def bulb(cx, cy, s, c, hole=NAVY):
    k = _k(s)
    return [circle(cx, cy - 10 * k, 28 * k, c, "none"),
            rect(cx - 14 * k, cy + 12 * k, 28 * k, 14 * k, c, "none"),
            rect(cx - 12 * k, cy + 28 * k, 24 * k, 7 * k, c, "none", rx=3 * k),
            rect(cx - 8 * k, cy + 37 * k, 16 * k, 6 * k, c, "none", rx=3 * k),
            path("M%s %s Q%s %s %s %s" % (cx - 12 * k, cy - 16 * k, cx - 10 * k, cy - 28 * k,
                                        cx + 2 * k, cy - 30 * k), "none", hole, 6 * k)]


def question(cx, cy, s, c):
    k = _k(s)
    return [path("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s" % (
        cx - 22 * k, cy - 18 * k, cx - 22 * k, cy - 42 * k, cx, cy - 42 * k,
        cx + 24 * k, cy - 42 * k, cx + 22 * k, cy - 18 * k, cx, cy + 8 * k),
        "none", c, 13 * k),
        circle(cx, cy + 32 * k, 9 * k, c, "none")]


def casefile(cx, cy, s, c, inner=NAVY):
    k = _k(s)
    return [path("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        cx - 40 * k, cy - 30 * k, cx - 12 * k, cy - 30 * k, cx - 4 * k, cy - 20 * k,
        cx + 40 * k, cy - 20 * k, cx + 40 * k, cy + 34 * k, cx - 40 * k, cy + 34 * k), c, "none"),
        line(cx - 26 * k, cy - 2 * k, cx + 26 * k, cy - 2 * k, inner, 6 * k),
        line(cx - 26 * k, cy + 16 * k, cx + 14 * k, cy + 16 * k, inner, 6 * k)]


def photo(cx, cy, s, c, inner=NAVY):
    k = _k(s)
    return [rect(cx - 36 * k, cy - 40 * k, 72 * k, 80 * k, c, "none", rx=4 * k,
                 transform="rotate(-8 %s %s)" % (fmt(cx), fmt(cy))),
            rect(cx - 28 * k, cy - 32 * k, 56 * k, 48 * k, inner, "none",
                 transform="rotate(-8 %s %s)" % (fmt(cx), fmt(cy))),
            circle(cx + 6 * k, cy - 14 * k, 8 * k, c, "none")]


def share(cx, cy, s, c):
    k = _k(s)
    return [line(cx - 24 * k, cy, cx + 24 * k, cy - 26 * k, c, 8 * k),
            line(cx - 24 * k, cy, cx + 24 * k, cy + 26 * k, c, 8 * k),
            circle(cx - 26 * k, cy, 14 * k, c, "none"),
            circle(cx + 26 * k, cy - 28 * k, 14 * k, c, "none"),
            circle(cx + 26 * k, cy + 28 * k, 14 * k, c, "none")]


def retry(cx, cy, s, c):
    k = _k(s)
    return [path("M%s %s A%s %s 0 1 1 %s %s" % (
        cx + 30 * k, cy + 14 * k, 32 * k, 32 * k, cx + 4 * k, cy - 32 * k), "none", c, 11 * k),
        poly([(cx - 14 * k, cy - 32 * k), (cx + 10 * k, cy - 50 * k), (cx + 10 * k, cy - 14 * k)], c, "none")]


def video(cx, cy, s, c, inner=NAVY):
    k = _k(s)
    return [rect(cx - 44 * k, cy - 32 * k, 88 * k, 64 * k, c, "none", rx=10 * k),
            poly([(cx - 12 * k, cy - 18 * k), (cx + 20 * k, cy), (cx - 12 * k, cy + 18 * k)], inner, "none")]


def cross(cx, cy, s, c):
    k = _k(s)
    return [line(cx - 28 * k, cy - 28 * k, cx + 28 * k, cy + 28 * k, c, 13 * k),
            line(cx + 28 * k, cy - 28 * k, cx - 28 * k, cy + 28 * k, c, 13 * k)]


def eye(cx, cy, s, c, inner=NAVY):
    k = _k(s)
    return [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        cx - 44 * k, cy, cx, cy - 40 * k, cx + 44 * k, cy, cx, cy + 40 * k, cx - 44 * k, cy),
        c, "none"), circle(cx, cy, 16 * k, inner, "none"), circle(cx, cy, 6 * k, c, "none")]


def person(cx, cy, s, c):
    k = _k(s)
    return [circle(cx, cy - 20 * k, 18 * k, c, "none"),
            path("M%s %s Q%s %s %s %s Z" % (cx - 36 * k, cy + 40 * k, cx, cy - 26 * k,
                                           cx + 36 * k, cy + 40 * k), c, "none")]


def check(cx, cy, s, c):
    k = _k(s)
    return [path("M%s %s L%s %s L%s %s" % (cx - 34 * k, cy, cx - 8 * k, cy + 26 * k,
                                          cx + 36 * k, cy - 26 * k), "none", c, 15 * k)]


def magnifier(cx, cy, s, c, lens=None):
    k = _k(s)
    out = []
    if lens:
        out.append(circle(cx - 8 * k, cy - 8 * k, 26 * k, lens, "none"))
    out += [circle(cx - 8 * k, cy - 8 * k, 26 * k, "none", c, 11 * k),
            line(cx + 12 * k, cy + 12 * k, cx + 38 * k, cy + 38 * k, c, 16 * k)]
    return out


def padlock(cx, cy, s, c, inner=NAVY):
    k = _k(s)
    return [path("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s" % (
        cx - 20 * k, cy - 4 * k, cx - 20 * k, cy - 18 * k, 20 * k, 20 * k, cx + 20 * k, cy - 18 * k,
        cx + 20 * k, cy - 4 * k), "none", c, 10 * k),
        rect(cx - 32 * k, cy - 6 * k, 64 * k, 48 * k, c, "none", rx=6 * k),
        circle(cx, cy + 12 * k, 7 * k, inner, "none"),
        rect(cx - 3 * k, cy + 14 * k, 6 * k, 14 * k, inner, "none")]


def list_icon(cx, cy, s, c):
    k = _k(s)
    out = []
    for i, yy in enumerate((-26, 0, 26)):
        out.append(circle(cx - 30 * k, cy + yy * k, 7 * k, c, "none"))
        out.append(line(cx - 14 * k, cy + yy * k, cx + 36 * k, cy + yy * k, c, 10 * k))
    return out


def key(cx, cy, s, c, inner=NAVY):
    k = _k(s)
    return [circle(cx - 22 * k, cy, 18 * k, c, "none"), circle(cx - 22 * k, cy, 7 * k, inner, "none"),
            rect(cx - 6 * k, cy - 6 * k, 48 * k, 12 * k, c, "none"),
            rect(cx + 24 * k, cy + 4 * k, 8 * k, 14 * k, c, "none"),
            rect(cx + 36 * k, cy + 4 * k, 6 * k, 10 * k, c, "none")]


ICONS = {
    "back": arrow_left, "next": arrow_right, "gear": gear, "star": star_icon, "note": note,
    "info": info, "bulb": bulb, "question": question, "casefile": casefile, "photo": photo,
    "share": share, "retry": retry, "video": video, "close": cross, "eye": eye,
    "person": person, "check": check, "magnifier": magnifier, "padlock": padlock,
    "list": list_icon, "key": key,
}


def icon(name, cx, cy, s, c, inner=NAVY):
    f = ICONS[name]
    try:
        return f(cx, cy, s, c, inner)
    except TypeError:
        return f(cx, cy, s, c)
