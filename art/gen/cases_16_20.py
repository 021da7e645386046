"""Cases 16 to 20: their scenes (drawn before and after the incident, 750x800), their sections
and the note pictures of their word sections.

SCENES maps a scene name to a function (after) -> (shapes, clues), as in scenes.py; NOTES maps
a note name to a function (solved) -> (width, height, shapes), as note_picture in cases.py."""
import math

from casekit import *             # noqa: F401,F403
from scenes import *              # noqa: F401,F403

SCENES = {}
NOTES = {}
CASES = []


def scene(fn):
    SCENES[fn.__name__] = fn
    return fn


def note(fn):
    NOTES[fn.__name__] = fn
    return fn


# ---------------------------------------------------------------- shared figures

def person(cx, feet, k, robe, sleeve, hands=(SKIN, SKIN), long_robe=False, legs=NAVY_DEEP):
    """A standing figure facing the viewer, k times the guard's size (about 300 px tall at k 1).
    hands gives the colour of the hand at the viewer's left and at the viewer's right."""
    def p(dx, dy):
        return fmt(cx + dx * k), fmt(feet - dy * k)
    g = []
    if long_robe:
        g.append(path("M%s %s L%s %s L%s %s L%s %s Z" % (p(-40, 250) + p(40, 250) + p(44, 6) + p(-44, 6)), robe, OUT, 4))
        g += [ellipse(cx - 16 * k, feet - 4 * k, 16 * k, 7 * k, OUT, "none"),
              ellipse(cx + 16 * k, feet - 4 * k, 16 * k, 7 * k, OUT, "none")]
    else:
        g += [rect(cx - 24 * k, feet - 124 * k, 20 * k, 118 * k, legs, OUT, 3),
              rect(cx + 4 * k, feet - 124 * k, 20 * k, 118 * k, legs, OUT, 3),
              ellipse(cx - 16 * k, feet - 4 * k, 18 * k, 8 * k, OUT, "none"),
              ellipse(cx + 16 * k, feet - 4 * k, 18 * k, 8 * k, OUT, "none"),
              path("M%s %s L%s %s L%s %s L%s %s Z" % (p(-40, 250) + p(40, 250) + p(34, 116) + p(-34, 116)), robe, OUT, 4)]
    g += [rect(cx - 56 * k, feet - 246 * k, 18 * k, 104 * k, sleeve, OUT, 3, rx=8 * k),
          rect(cx + 38 * k, feet - 246 * k, 18 * k, 104 * k, sleeve, OUT, 3, rx=8 * k),
          circle(cx - 47 * k, feet - 136 * k, 11 * k, hands[0], OUT, 3),
          circle(cx + 47 * k, feet - 136 * k, 11 * k, hands[1], OUT, 3),
          rect(cx - 9 * k, feet - 268 * k, 18 * k, 22 * k, SKIN, OUT, 3)]
    return g


def head(cx, cy, k, mouth=True):
    g = [circle(cx, cy, 31 * k, SKIN, OUT, 4),
         circle(cx - 11 * k, cy - 4 * k, 3.5 * k, OUT, "none"), circle(cx + 11 * k, cy - 4 * k, 3.5 * k, OUT, "none")]
    if mouth:
        g.append(path("M%s %s Q%s %s %s %s" % tuple(fmt(v) for v in (
            cx - 8 * k, cy + 14 * k, cx, cy + 19 * k, cx + 8 * k, cy + 14 * k)), "none", OUT, 3))
    return g


def stars_sky(n, y1, seed=7):
    return [circle((i * 131 + seed * 17) % 730 + 10, (i * 71 + seed * 29) % y1 + 8, 2.5, WHITE, "none")
            for i in range(n)]


def gear(cx, cy, r, teeth, fill, rot=0.0):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(rot) + i * math.pi * 2 / (teeth * 4)
        rr = r if i % 4 in (1, 2) else r - 10
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [poly(pts, fill, OUT, 3), circle(cx, cy, r * 0.62, "none", BRASS_DARK, 3),
            circle(cx, cy, r * 0.18, GREY_DARK, OUT, 3)]


def rope(points, color=PAPER_SHADE, sw=5):
    d = "M%s %s" % (fmt(points[0][0]), fmt(points[0][1])) + "".join(
        " L%s %s" % (fmt(x), fmt(y)) for x, y in points[1:])
    return [path(d, "none", OUT, sw + 4), path(d, "none", color, sw)]


def answer_box(w, y, word_text, size=84):
    return [rect(w / 2 - 200, y, 400, 126, WHITE, RED, 6, rx=16), text(w / 2, y + 94, word_text, size, RED)]


# ---------------------------------------------------------------- case 16: the passenger ship's deck

# The signal flags: each character has a pattern of two colours; the chart pairs look-alikes.
FLAGS = {
    "て": ("hsplit", RED, WHITE), "が": ("hsplit", WHITE, RED),
    "じ": ("vsplit", BRASS, NAVY_MID), "う": ("vsplit", NAVY_MID, BRASS),
    "な": ("disc", WHITE, RED), "ま": ("disc", BRASS, NAVY_MID),
    "し": ("cross", NAVY_MID, WHITE), "ほ": ("cross", WHITE, NAVY_MID),
}
FLAG_CHART = ["て", "が", "じ", "う", "な", "ま", "し", "ほ"]
FLAG_CODE = "てじなし"


def flag(ch, x, y, w, h):
    kind, a, b = FLAGS[ch]
    g = [rect(x, y, w, h, a, OUT, 3)]
    if kind == "hsplit":
        g.append(rect(x, y + h / 2, w, h / 2, b, OUT, 3))
    elif kind == "vsplit":
        g.append(rect(x + w / 2, y, w / 2, h, b, OUT, 3))
    elif kind == "disc":
        g.append(circle(x + w / 2, y + h / 2, min(w, h) * 0.28, b, OUT, 2))
    else:
        g += [rect(x + w / 2 - w * 0.09, y, w * 0.18, h, b, "none"), rect(x, y + h / 2 - h * 0.11, w, h * 0.22, b, "none"),
              rect(x, y, w, h, "none", OUT, 3)]
    return g


def lifebuoy(cx, cy, r):
    seg = 2 * math.pi * r * 0.75 / 8
    return [circle(cx, cy, r * 0.75, "none", WHITE, r * 0.5),
            circle(cx, cy, r * 0.75, "none", RED, r * 0.5, stroke_dasharray="%s %s" % (fmt(seg), fmt(seg)),
                   stroke_dashoffset=fmt(seg / 2)),
            circle(cx, cy, r, "none", OUT, 3), circle(cx, cy, r * 0.5, "none", OUT, 3)]


def deck_chair(x, y, stripe):
    """A deck chair whose seat front edge starts at (x, y) and reclines to the right."""
    g = [line(x, y, x - 10, y + 70, WOOD_DARK, 6), line(x + 150, y - 70, x + 170, y + 70, WOOD_DARK, 6),
         line(x + 70, y + 6, x + 80, y + 70, WOOD_DARK, 6)]
    g.append(poly([(x - 6, y - 4), (x + 96, y - 10), (x + 158, y - 96), (x + 176, y - 84), (x + 110, y + 10), (x, y + 14)],
                  stripe, OUT, 4))
    for t in (0.3, 0.6):
        g.append(line(x - 6 + 102 * t, y - 4 - 6 * t, x + 0 + 110 * t, y + 14 - 4 * t, WHITE, 6))
    return g


@scene
def shipdeck(after):
    b = [rect(0, 0, 750, 330, SKY, "none"),
         ellipse(600, 70, 70, 22, WHITE, "none"), ellipse(650, 56, 46, 20, WHITE, "none"),
         ellipse(300, 110, 60, 18, WHITE, "none"),
         rect(0, 330, 750, 210, NAVY_LIGHT, "none"), line(0, 330, 750, 330, NAVY_MID, 3),
         path("M20 332 Q70 282 130 300 Q180 280 230 332 Z", GREEN, OUT, 3)]
    for i in range(22):
        x = (i * 149) % 720 + 15
        y = 350 + (i * 37) % 80
        b.append(path("M%d %d q10 -8 20 0 q10 -8 20 0" % (x, y), "none", SKY, 3))
    for x, y in ((430, 150), (470, 176)):
        b.append(path("M%d %d q10 -10 20 0 q10 -10 20 0" % (x, y), "none", OUT, 3))
    clues = {"buoyspot": (470, 488, 100, 100), "afloat": (655, 384, 100, 84)}
    if after:
        # the buoy adrift, with the pearls tied to it
        b += [ellipse(655, 386, 30, 12, NAVY_MID, "none", opacity=0.6)]
        b += lifebuoy(655, 380, 18)
        b += [path("M671 386 q8 8 0 16 q-6 6 2 12", "none", PAPER_SHADE, 3)]
        b += [circle(672 + 3 * i, 404 + 4 * i, 3, WHITE, OUT, 1) for i in range(3)]
        b += sparkle(640, 356, 9)
    # the railing
    b.append(rect(0, 428, 750, 14, WHITE, OUT, 3))
    b.append(rect(0, 488, 750, 8, WHITE, OUT, 2))
    for x in range(40, 750, 120):
        b.append(rect(x - 5, 440, 10, 100, WHITE, OUT, 2))
    # the mast and its line of flags
    b += [rect(70, 18, 26, 524, WOOD, OUT, 4), rect(40, 90, 86, 12, WOOD_DARK, OUT, 3),
          circle(83, 18, 10, BRASS, OUT, 3)]
    b.append(line(96, 40, 744, 170, OUT, 3))
    if after:
        for i, ch in enumerate(FLAG_CODE):
            fx = 220 + i * 120
            fy = 40 + (fx + 28 - 96) * 130 / 648
            b += [line(fx + 28, fy, fx + 28, fy + 8, OUT, 2)]
            b += flag(ch, fx, fy + 8, 56, 42)
    else:
        colors = [RED, BRASS, NAVY_MID, GREEN, WHITE, RED, BRASS, NAVY_MID, GREEN]
        for i, c in enumerate(colors):
            px = 150 + i * 68
            py = 40 + (px - 96) * 130 / 648
            b.append(poly([(px - 18, py), (px + 18, py + 7), (px, py + 44)], c, OUT, 3))
    # what hangs on the railing: buoys, a rope coil, a lantern
    for x in (130, 330, 470, 690):
        b += [rect(x - 16, 436, 8, 14, BRASS_DARK, OUT, 2), rect(x + 8, 436, 8, 14, BRASS_DARK, OUT, 2)]
        if x != 470 or not after:
            b += lifebuoy(x, 482, 36)
    b += [ellipse(230, 478, 30, 34, "none", OUT, 14), ellipse(230, 478, 30, 34, "none", PAPER_SHADE, 9),
          ellipse(230, 478, 18, 22, "none", PAPER_SHADE, 6), line(230, 440, 230, 446, OUT, 4)]
    b += [line(580, 442, 580, 452, OUT, 4), rect(562, 452, 36, 50, BRASS_LIGHT, OUT, 3, rx=6),
          rect(556, 446, 48, 10, BRASS_DARK, OUT, 2), rect(556, 500, 48, 10, BRASS_DARK, OUT, 2)]
    # the deck
    b += planks(540, 800, WOOD_LIGHT, WOOD, 90)
    b.append(rect(0, 536, 750, 10, WOOD_DARK, OUT, 3))
    b += deck_chair(110, 660, RED)
    b += deck_chair(330, 690, NAVY_LIGHT)
    # the lady's straw hat on the first chair
    b += [ellipse(210, 610, 44, 14, BRASS_LIGHT, OUT, 3), ellipse(210, 600, 22, 14, BRASS_LIGHT, OUT, 3),
          path("M190 604 Q210 612 230 604", "none", RED, 4)]
    # the little table and the open jewel case
    b += [rect(596, 640, 12, 110, WOOD_DARK, OUT, 3), ellipse(602, 752, 40, 9, WOOD_DARK, OUT, 3),
          ellipse(602, 640, 70, 18, WHITE, OUT, 4),
          rect(572, 604, 60, 28, RED_DARK, OUT, 3), poly([(572, 604), (632, 604), (640, 574), (580, 574)], RED, OUT, 3),
          rect(578, 608, 48, 16, PAPER, OUT, 2)]
    if not after:
        b += [circle(584 + 8 * i, 616 - 3 * math.sin(i * 0.8), 4, WHITE, OUT, 1.5) for i in range(6)]
    b += [rect(650, 620, 16, 22, "#b9d3e6", OUT, 2, rx=4), rect(654, 612, 8, 8, PAPER_SHADE, OUT, 2)]
    return b + frame_border(), clues


@note
def flags(solved):
    w, h = (750, 800) if solved else (600, 600)
    b = paper_card(w, h)
    b.append(text(w / 2, 70, "船の案内書「信号旗の表」", 32 if solved else 28, NAVY_DEEP))
    fw, fh = (78, 58) if solved else (64, 48)
    gap = (w - 80) / 4
    for i, ch in enumerate(FLAG_CHART):
        col, row = i % 4, i // 4
        cx = 40 + gap * (col + 0.5)
        y = 100 + row * (fh + 70)
        b += flag(ch, cx - fw / 2, y, fw, fh)
        b.append(text(cx, y + fh + 40, ch, 34 if solved else 30, INK))
    y0 = 100 + 2 * (fh + 70) + 20
    b += [line(40, y0, w - 40, y0, PAPER_SHADE, 3),
          text(w / 2, y0 + 50, "マストの旗（左から）", 30 if solved else 26, RED_DARK)]
    for i, ch in enumerate(FLAG_CODE):
        cx = 40 + gap * (i + 0.5)
        b += flag(ch, cx - fw / 2, y0 + 74, fw, fh)
        if solved:
            b.append(text(cx, y0 + 74 + fh + 44, ch, 40, RED))
    if solved:
        b += answer_box(w, h - 170, "てじなし")
    return w, h, b


CASES.append({"title": "第十六の事件　客船の首飾り", "scene": "shipdeck", "sections": [
    tap("消えた浮き輪", "buoyspot",
        "客船の甲板で、夫人がうたた寝をしたすきに、宝石箱の真珠の首飾りが消えた。手すりをよく見ると、掛けてあった物が一つなくなっている。それが掛かっていた場所はどこ？",
        "手すりに並んだ金具を、左から順に見ていこう。",
        "右から二つ目の浮き輪が、留め金だけを残して消えていた。犯人は首飾りを持って甲板を歩けば目立つと考え、浮き輪を使ったのだ。"),
    tap("波間の浮き輪", "afloat",
        "犯人は首飾りを浮き輪に結んで、海へ投げ落とした。あとで仲間の小舟に拾わせるつもりだ。その浮き輪は今どこ？",
        "甲板ではなく、遠くの海を見わたそう。波のあいだに小さな物がある。",
        "沖の波間に、赤と白の浮き輪が浮かんでいる。ひもの先で真珠がきらりと光った。船員がボートを下ろし、首飾りは無事に引き上げられた。"),
    word("信号旗の暗号", "てじなし", ["か", "て", "し", "ゅ", "な", "が", "じ", "ま", "う", "ほ"],
         "マストに、見なれない信号旗が四枚掲げられていた。犯人が仲間への合図に掲げたのだ。乗客の中にいるのは画家、歌手、手品師。案内書の旗の表で読みとき、犯人を答えよ。",
         "よく似た旗が二枚ずつある。色の並ぶ向きまで見くらべよう。",
         "旗を左から読むと「て」「じ」「な」「し」。合図を出したのは手品師だった。人の目の前で物を消してみせる腕前で、夫人のそばから首飾りを抜き取ったのだ。",
         "flags"),
]})


# ---------------------------------------------------------------- case 17: the theatre backstage

def tiara(cx, cy, s):
    """A tiara seen from the front: a band with five points and a blue stone, s wide."""
    k = s / 100.0
    pts = [(cx - 50 * k, cy)]
    for i, hgt in enumerate((26, 38, 54, 38, 26)):
        x = cx + (-40 + i * 20) * k
        pts += [(x - 6 * k, cy - 10 * k), (x, cy - hgt * k), (x + 6 * k, cy - 10 * k)]
    pts += [(cx + 50 * k, cy), (cx + 46 * k, cy + 10 * k), (cx - 46 * k, cy + 10 * k)]
    return [poly(pts, BRASS_LIGHT, OUT, 3), poly([(cx, cy - 34 * k), (cx + 8 * k, cy - 24 * k), (cx, cy - 14 * k),
                                                  (cx - 8 * k, cy - 24 * k)], "#4f8fd6", OUT, 2)]


def top_hat(cx, top, k):
    return [rect(cx - 26 * k, top, 52 * k, 56 * k, NAVY_DEEP, OUT, 4), rect(cx - 40 * k, top + 52 * k, 80 * k, 10 * k, NAVY_DEEP, OUT, 4),
            rect(cx - 26 * k, top + 40 * k, 52 * k, 8 * k, RED, "none")]


def glove(x, y, fill=WHITE):
    """A glove lying on the floor, its cuff at (x, y) and its fingers spread to the left."""
    return [path("M%d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        x, y - 12, x - 26, y - 14, x - 40, y - 30, x - 46, y - 20, x - 38, y - 10, x - 62, y - 10, x - 62, y - 2,
        x - 40, y - 1, x - 62, y + 6, x - 60, y + 14, x - 36, y + 10, x - 22, y + 18, x, y + 14), fill, OUT, 3),
        path("M%d %d L%d %d M%d %d L%d %d" % (x - 40, y - 6, x - 56, y - 6, x - 40, y + 4, x - 56, y + 8), "none", GREY, 2)]


@scene
def backstage(after):
    b = [rect(0, 0, 750, 600, PAPER_DARK, "none")]
    for y in range(30, 600, 60):
        b.append(line(0, y, 410, y, PAPER_SHADE, 2))
    # the stage curtain behind the actors
    b.append(rect(405, 0, 345, 600, RED_DARK, OUT, 4))
    for x in range(430, 750, 44):
        b.append(path("M%d 30 Q%d 300 %d 600" % (x, x + 14, x), "none", RED, 10))
    b += planks(600, 800, WOOD, WOOD_DARK, 90)
    b.append(rect(0, 594, 750, 10, WOOD_DARK, OUT, 3))
    b.append(rect(405, 0, 345, 30, RED, OUT, 4))
    # the dressing table with its lit mirror (drawn 0.9 wide)
    t = [rect(36, 104, 208, 254, WOOD_LIGHT, OUT, 5), rect(56, 124, 168, 214, "#c8dcea", OUT, 3),
         path("M80 150 L140 130 M76 200 L180 140", "none", WHITE, 6, opacity=0.8)]
    for i in range(6):
        t.append(circle(46, 124 + i * 40, 8, BRASS_LIGHT, OUT, 2))
        t.append(circle(234, 124 + i * 40, 8, BRASS_LIGHT, OUT, 2))
    t += [rect(20, 378, 244, 22, WOOD_LIGHT, OUT, 4), rect(30, 400, 224, 120, WOOD, OUT, 4),
          rect(44, 414, 90, 44, WOOD_LIGHT, OUT, 3), rect(150, 414, 90, 44, WOOD_LIGHT, OUT, 3),
          circle(89, 436, 5, BRASS, OUT, 2), circle(195, 436, 5, BRASS, OUT, 2),
          rect(36, 520, 18, 80, WOOD_DARK, OUT, 3), rect(230, 520, 18, 80, WOOD_DARK, OUT, 3)]
    # the powder jar and the tiara cushion
    t += [rect(140, 352, 32, 26, WHITE, OUT, 3, rx=6), ellipse(156, 352, 19, 6, PAPER, OUT, 2)]
    t += [ellipse(212, 370, 38, 12, RED, OUT, 3), ellipse(212, 364, 28, 7, RED_DARK, "none", opacity=0.5)]
    if not after:
        t += tiara(212, 360, 66)
    # the flower basket, a gift to the leading lady
    flowers = [(62, 334, RED), (84, 326, PAPER), (106, 336, BRASS_LIGHT), (72, 352, PAPER), (98, 352, RED)]
    t.append(path("M54 346 Q80 286 108 346", "none", WOOD_DARK, 5))
    if after:
        t += tiara(88, 328, 50)
    for x, y, c in flowers:
        t += [circle(x, y, 11, c, OUT, 3), circle(x, y, 4, BRASS if c != BRASS_LIGHT else RED, "none")]
    t += [ellipse(56, 360, 12, 6, LEAF, OUT, 2), ellipse(110, 360, 12, 6, LEAF, OUT, 2),
          poly([(48, 356), (116, 356), (108, 380), (56, 380)], WOOD_LIGHT, OUT, 3),
          line(52, 366, 112, 366, WOOD, 3)]
    b.append(group(t, transform="scale(0.9 1)"))
    clues = {"glove": (296, 612, 110, 84), "prince": (695, 590, 110, 380), "basket": (72, 344, 96, 100)}
    # the costume rack; the white glove lies under the long gown
    if after:
        b += glove(306, 614)
    b += [rect(246, 146, 150, 10, GREY, OUT, 3), rect(248, 150, 10, 446, GREY_DARK, OUT, 3),
          rect(384, 150, 10, 446, GREY_DARK, OUT, 3), rect(234, 590, 36, 10, GREY_DARK, OUT, 3),
          rect(372, 590, 36, 10, GREY_DARK, OUT, 3)]
    for x in (296, 354):
        b.append(path("M%d 156 L%d 168 L%d 182 L%d 182 Z" % (x, x, x - 28, x + 28), "none", OUT, 3))
    b += [path("M268 182 L324 182 L336 400 Q340 520 344 604 L262 604 Q266 520 266 400 Z", GREEN, OUT, 4),
          path("M284 188 Q296 210 308 188", "none", BRASS_LIGHT, 4),
          path("M266 566 Q304 578 342 566", "none", GREEN_DARK, 4),
          path("M328 182 L380 182 L386 470 L322 470 Z", NAVY_LIGHT, OUT, 4),
          line(354, 186, 354, 466, NAVY_MID, 3)]
    for y in (230, 290, 350):
        b.append(circle(364, y, 5, BRASS, OUT, 2))
    # a pair of red shoes beside the rack
    b += [path("M364 622 Q368 606 382 610 L400 624 Q402 632 388 632 L366 632 Z", RED, OUT, 3),
          path("M372 640 Q376 624 390 628 L408 642 Q410 650 396 650 L374 650 Z", RED, OUT, 3)]
    # the actors: the magician, the clown and the prince
    feet, k = 776, 0.9
    cy = feet - 298 * k
    b += person(470, feet, k, NAVY_DEEP, NAVY_DEEP, (GREY_DARK, GREY_DARK))
    b += [poly([(463, cy + 52), (470, cy + 70), (477, cy + 52)], WHITE, OUT, 2), rect(464, cy + 56, 12, 8, RED, OUT, 1.5)]
    b += head(470, cy, k)
    b += top_hat(470, cy - 80 * k, k)
    b += person(585, feet, k, RED, RED, (WHITE, WHITE))
    for dx, dy in ((-12, 100), (10, 136), (-8, 172), (14, 198)):
        b.append(circle(585 + dx, cy + dy, 5, BRASS_LIGHT, OUT, 1.5))
    b += head(585, cy, k)
    b += [circle(585, cy + 4, 6, RED, OUT, 2),
          path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
              549, cy + 34, 567, cy + 20, 585, cy + 34, 603, cy + 20, 621, cy + 34,
              603, cy + 48, 585, cy + 40, 567, cy + 48, 549, cy + 34)), WHITE, OUT, 3),
          poly([(562, cy - 22), (585, cy - 88), (608, cy - 22)], BRASS_LIGHT, OUT, 4), circle(585, cy - 88, 7, RED, OUT, 2)]
    prince_hands = (SKIN, WHITE) if after else (WHITE, WHITE)
    b.append(path("M%s %s L742 %s L748 770 L642 770 Z" % (fmt(652), fmt(cy + 50), fmt(cy + 50)), RED, OUT, 4))
    b += person(695, feet, k, NAVY_LIGHT, NAVY_LIGHT, prince_hands, legs=WHITE)
    b += [rect(659, feet - 134 * k, 72, 11, BRASS, OUT, 2), line(695, cy + 50, 695, feet - 134 * k, BRASS, 3)]
    b += head(695, cy, k)
    b += [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
              661, cy - 14, 668, cy - 52, 710, cy - 45, 736, cy - 38, 731, cy - 14)), GREEN_DARK, OUT, 4),
          path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
              716, cy - 42, 742, cy - 74, 736, cy - 100, 720, cy - 72, 712, cy - 44)), WHITE, OUT, 3)]
    return b + frame_border(), clues


CASES.append({"title": "第十七の事件　楽屋の宝冠", "scene": "backstage", "sections": [
    tap("落ちた手袋", "glove",
        "公演のさなか、主演女優の楽屋で、鏡台の赤いクッションに置いてあったティアラが消えた。楽屋の床に、犯人の落とし物がある。それはどこ？",
        "床に近いところを、衣装のすそのかげまで見てみよう。",
        "衣装掛けのドレスのすそから、白い手袋の指先がのぞいていた。ティアラを持ち出した者が、あわてて片方を落としていったのだ。"),
    tap("手袋の持ち主", "prince",
        "楽屋には、出番を待つ三人の役者がいる。落ちていた手袋の持ち主は誰？",
        "三人の手を、左右ともよく見くらべよう。",
        "手品師は黒い手袋、道化は両手とも白い手袋。王子だけが、白い手袋を片手にしかしていない。もう片方を落としたのは王子だ。"),
    tap("ティアラのありか", "basket",
        "王子はティアラを持っていなかった。楽屋を出ていないのなら、ティアラはまだこの部屋のどこかにある。どこ？",
        "ティアラの形を思いうかべて、鏡台の上の物を一つずつ調べよう。",
        "鏡台の花かごの、花のあいだから金色の飾りがのぞいている。王子は花を直すふりをしてティアラを花かごに隠し、公演のあとで持ち出すつもりだったのだ。"),
]})


# ---------------------------------------------------------------- case 18: the antique shop

def vase(cx, bottom, kind, waves):
    """A blue porcelain vase standing on `bottom`, with `waves` white wave lines round its belly."""
    if kind == "slim":
        d = "M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
            cx - 18, bottom, cx - 34, bottom - 60, cx - 12, bottom - 92, cx - 12, bottom - 104,
            cx, bottom - 108, cx + 12, bottom - 104, cx + 12, bottom - 92, cx + 34, bottom - 60, cx + 18, bottom)
        band = (bottom - 62, 16)
    elif kind == "jar":
        d = "M%d %d Q%d %d %d %d L%d %d L%d %d L%d %d Q%d %d %d %d Z" % (
            cx - 24, bottom, cx - 38, bottom - 50, cx - 20, bottom - 84, cx - 20, bottom - 92, cx + 20, bottom - 92,
            cx + 20, bottom - 84, cx + 38, bottom - 50, cx + 24, bottom)
        band = (bottom - 54, 14)
    elif kind == "round":
        d = "M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
            cx - 20, bottom, cx - 52, bottom - 46, cx - 10, bottom - 86, cx - 12, bottom - 100, cx, bottom - 104,
            cx + 12, bottom - 100, cx + 10, bottom - 86, cx + 52, bottom - 46, cx + 20, bottom)
        band = (bottom - 56, 14)
    else:   # gourd
        d = "M%d %d Q%d %d %d %d Q%d %d %d %d L%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            cx - 20, bottom, cx - 40, bottom - 36, cx - 12, bottom - 60, cx - 30, bottom - 88, cx - 6, bottom - 104,
            cx + 6, bottom - 104, cx + 30, bottom - 88, cx + 12, bottom - 60, cx + 40, bottom - 36, cx + 20, bottom)
        band = (bottom - 36, 12)
    g = [path(d, NAVY_LIGHT, OUT, 4)]
    y0, step = band
    for i in range(waves):
        y = y0 - step * (waves - 1) / 2 + i * step
        g.append(path("M%d %s q6 -6 12 0 q6 -6 12 0 q6 -6 12 0" % (cx - 18, fmt(y)), "none", WHITE, 3))
    return g


@scene
def antiqueshop(after):
    b = [rect(0, 0, 750, 560, PAPER_DARK, "none")]
    for x in range(0, 750, 50):
        b.append(line(x, 0, x, 560, PAPER_SHADE, 2))
    b += planks(560, 800, WOOD_DARK, OUT, 90)
    b.append(rect(0, 554, 750, 10, WOOD_DARK, OUT, 3))
    # the shop door with the rain outside
    b += [rect(16, 150, 136, 410, WOOD_DARK, OUT, 5), rect(32, 168, 104, 220, GREY_LIGHT, OUT, 3),
          rect(32, 404, 104, 140, WOOD, OUT, 3), circle(128, 470, 6, BRASS, OUT, 2)]
    for i in range(12):
        x = 40 + (i * 37) % 92
        y = 176 + (i * 53) % 180
        b.append(line(x, y, x - 5, y + 22, GREY, 2))
    b += [rect(16, 120, 136, 30, RED_DARK, OUT, 3), text(84, 144, "骨董", 24, PAPER)]
    # the framed picture of the shop's treasure, above the door
    b += [rect(34, 12, 100, 100, BRASS, OUT, 4), rect(44, 22, 80, 80, PAPER, OUT, 2),
          group(vase(0, 0, "round", 3), transform="translate(84 96) scale(0.68)")]
    # the shelf of vases and curios
    b += [rect(170, 80, 380, 380, WOOD_DARK, OUT, 5)]
    for y in (210, 330, 450):
        b.append(rect(170, y, 380, 12, WOOD_LIGHT, OUT, 3))
    vases = [(222, "slim", 2), (310, "jar", 3), (400, "round", 2 if after else 3), (490, "gourd", 2)]
    for cx, kind, n in vases:
        b += vase(cx, 210, kind, n)
    # middle shelf: plates on stands, a lucky cat, a box
    b += [circle(220, 282, 36, WHITE, OUT, 4), circle(220, 282, 24, "none", RED, 3), circle(220, 282, 8, RED, "none"),
          rect(204, 316, 32, 14, WOOD, OUT, 2),
          ellipse(312, 304, 30, 26, WHITE, OUT, 4), circle(312, 268, 22, WHITE, OUT, 4),
          poly([(294, 256), (298, 238), (306, 252)], WHITE, OUT, 3), poly([(318, 252), (326, 238), (330, 256)], WHITE, OUT, 3),
          circle(304, 266, 3, OUT, "none"), circle(320, 266, 3, OUT, "none"), ellipse(312, 296, 12, 8, RED, OUT, 2),
          rect(378, 284, 86, 46, RED_DARK, OUT, 4), rect(378, 276, 86, 12, RED, OUT, 3),
          circle(506, 284, 34, BRASS, OUT, 4), circle(506, 284, 22, "none", BRASS_DARK, 3), rect(492, 316, 28, 14, WOOD, OUT, 2)]
    # bottom shelf: a teapot, books and a lamp
    b += [ellipse(226, 422, 36, 26, GREEN, OUT, 4), path("M262 414 Q280 404 282 392", "none", OUT, 5),
          path("M190 412 Q176 414 180 430", "none", OUT, 5), ellipse(226, 396, 12, 5, GREEN_DARK, OUT, 3)]
    for i, c in enumerate((RED, NAVY_MID, GREEN_DARK, BRASS, RED_DARK)):
        b.append(rect(290 + i * 22, 366 - (i % 2) * 10, 20, 84 + (i % 2) * 10, c, OUT, 2))
    b += [rect(452, 424, 40, 26, BRASS_DARK, OUT, 3), rect(466, 380, 12, 44, BRASS, OUT, 2),
          path("M438 390 L452 352 L492 352 L506 390 Z", PAPER, OUT, 4)]
    # the clocks; the pendulum clock stands beside the shelf
    now = (4, 15) if after else (10, 0)
    stopped = (2, 40) if after else now
    b += [rect(574, 92, 62, 330, WOOD, OUT, 4), poly([(566, 96), (605, 70), (644, 96)], WOOD_DARK, OUT, 4),
          rect(586, 214, 38, 180, "#c8dcea", OUT, 3)]
    b += wall_clock(605, 148, 24, *stopped)
    b += [line(605, 220, 605, 352, BRASS_DARK, 3), circle(605, 360, 13, BRASS, OUT, 3),
          rect(568, 418, 74, 12, WOOD_DARK, OUT, 3)]
    b += wall_clock(700, 112, 30, *now)
    b += [rect(660, 180, 80, 80, RED_DARK, OUT, 4)] + wall_clock(700, 220, 28, *now)[1:]
    b += [poly([(700 + 44 * math.cos(math.radians(22.5 + 45 * i)), 330 + 44 * math.sin(math.radians(22.5 + 45 * i)))
                for i in range(8)], BRASS_DARK, OUT, 4)] + wall_clock(700, 330, 30, *now)[1:]
    b += wall_clock(700, 440, 26, *now)
    # the counter with its bell, ledger and the shop cat
    b += [rect(300, 540, 450, 24, WOOD_LIGHT, OUT, 4), rect(312, 564, 438, 210, WOOD, OUT, 4)]
    for x in (330, 470, 610):
        b.append(rect(x, 588, 120, 160, "none", WOOD_DARK, 3))
    b += [ellipse(380, 538, 26, 6, GREY_DARK, OUT, 3), path("M358 536 Q360 510 380 508 Q400 510 402 536 Z", BRASS, OUT, 3),
          circle(380, 504, 5, BRASS_DARK, OUT, 2),
          poly([(452, 540), (540, 540), (548, 528), (460, 528)], PAPER, OUT, 3), line(500, 530, 500, 540, PAPER_SHADE, 2),
          ellipse(660, 522, 52, 20, GREY, OUT, 4), circle(616, 514, 17, GREY, OUT, 4),
          poly([(604, 502), (606, 488), (616, 498)], GREY, OUT, 3), poly([(620, 498), (628, 488), (630, 502)], GREY, OUT, 3),
          path("M608 514 q4 3 8 0 M618 514 q4 3 8 0", "none", OUT, 2), path("M712 526 Q740 530 730 506", "none", GREY, 8),
          path("M712 526 Q740 530 730 506", "none", OUT, 2)]
    # the umbrella stand by the door, a puddle under it
    b.append(ellipse(92, 712, 70, 14, SKY, "none", opacity=0.7))
    b.append(ellipse(88, 608, 40, 8, OUT, OUT, 3))
    if after:
        b += vase(88, 686, "round", 2)
    b += [path("M68 660 L50 546 L74 546 Z", RED, OUT, 3), path("M60 546 Q54 516 70 514", "none", OUT, 5),
          path("M112 660 L100 540 L124 540 Z", NAVY_DEEP, OUT, 3), path("M112 540 Q114 508 130 512", "none", WOOD_DARK, 5)]
    b += [rect(48, 608, 80, 100, GREY_DARK, OUT, 4), path("M48 608 Q88 624 128 608", "none", GREY, 4),
          line(48, 630, 128, 630, GREY, 3), line(48, 686, 128, 686, GREY, 3)]
    clues = {"fake": (400, 158, 100, 116), "stopped": (605, 250, 100, 350), "stand": (88, 590, 110, 120)}
    return b + frame_border(), clues


CASES.append({"title": "第十八の事件　にせものの壺", "scene": "antiqueshop", "sections": [
    tap("にせものの壺", "fake",
        "雨の午後、骨董店の宝の青い壺が、そっくりなにせものにすり替えられた。入口の上の額に描かれているのが、本物の壺だ。棚の青い壺のうち、にせものはどれ？",
        "額の絵と同じ形の壺をさがして、模様まで見くらべよう。",
        "額の絵と同じ丸い形の壺は、左から三つ目。だが本物には白い波の線が三本あるのに、棚の壺には二本しかない。急いでまねて描いたにせものだ。"),
    tap("止まった時計", "stopped",
        "店の時計の一つが、すり替えの時刻を教えてくれる。それはどの時計？",
        "時計の針を、一つずつ読みくらべよう。",
        "ほかの時計は4時15分なのに、棚のとなりの振り子時計だけが2時40分で止まっている。棚を動かすと振り子がぶつかって止まるのだ。すり替えは2時40分に起きた。"),
    tap("本物の壺", "stand",
        "2時40分に店にいた客は、傘を持った紳士ただ一人。だが紳士は手ぶらで帰っていった。本物の壺はどこ？",
        "紳士が店に入って、最初に使った物を調べよう。",
        "入口の傘立てで、傘のあいだから青い壺の口がのぞいている。紳士は本物を傘立てに隠しておき、雨がやんで店が忙しくなったころ、傘を取りに戻るふりをして持ち出すつもりだったのだ。"),
]})


# ---------------------------------------------------------------- case 19: the summer festival at night

LANTERNS = "まつこりいやたき"
LANTERN_MARKS = {6: 1, 4: 2, 2: 3}      # lantern index -> the number written beside it


def paper_lantern(cx, cy, ch, fill, size=1.0):
    rx, ry = 24 * size, 30 * size
    return [line(cx, cy - ry - 14 * size, cx, cy - ry, OUT, 3),
            ellipse(cx, cy, rx, ry, fill, OUT, 3),
            path("M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s" % tuple(fmt(v) for v in (
                cx - rx * 0.5, cy - ry * 0.92, cx - rx * 0.9, cy, cx - rx * 0.5, cy + ry * 0.92,
                cx + rx * 0.5, cy - ry * 0.92, cx + rx * 0.9, cy, cx + rx * 0.5, cy + ry * 0.92)), "none", OUT, 1.5, opacity=0.4),
            rect(cx - rx * 0.55, cy - ry - 4 * size, rx * 1.1, 8 * size, OUT, "none"),
            rect(cx - rx * 0.55, cy + ry - 4 * size, rx * 1.1, 8 * size, OUT, "none"),
            text(cx, cy + 9 * size, ch, 26 * size, INK if fill != RED else PAPER)]


def mask(kind, cx, cy, r):
    """A festival mask: fox_red, fox_blue, cat, oni, okame or tengu."""
    if kind.startswith("fox"):
        mark = RED if kind == "fox_red" else NAVY_LIGHT
        g = [poly([(cx - r * 0.9, cy - r * 1.15), (cx - r * 0.3, cy - r * 0.7), (cx + r * 0.3, cy - r * 0.7),
                   (cx + r * 0.9, cy - r * 1.15), (cx + r * 0.95, cy - r * 0.1), (cx + r * 0.2, cy + r * 0.95),
                   (cx - r * 0.2, cy + r * 0.95), (cx - r * 0.95, cy - r * 0.1)], WHITE, OUT, 3),
             path("M%s %s q%s %s %s %s M%s %s q%s %s %s %s" % tuple(fmt(v) for v in (
                 cx - r * 0.6, cy - r * 0.15, r * 0.2, -r * 0.15, r * 0.42, 0, cx + r * 0.18, cy - r * 0.15, r * 0.2, -r * 0.15, r * 0.42, 0)),
                  "none", OUT, 3),
             line(cx, cy - r * 0.65, cx, cy - r * 0.35, mark, 4),
             line(cx - r * 0.55, cy + r * 0.25, cx - r * 0.25, cy + r * 0.35, mark, 4),
             line(cx + r * 0.55, cy + r * 0.25, cx + r * 0.25, cy + r * 0.35, mark, 4),
             poly([(cx - r * 0.72, cy - r * 0.95), (cx - r * 0.42, cy - r * 0.72), (cx - r * 0.72, cy - r * 0.45)], mark, "none"),
             poly([(cx + r * 0.72, cy - r * 0.95), (cx + r * 0.42, cy - r * 0.72), (cx + r * 0.72, cy - r * 0.45)], mark, "none"),
             circle(cx, cy + r * 0.72, r * 0.12, OUT, "none")]
        return g
    if kind == "cat":
        return [poly([(cx - r * 0.85, cy - r * 1.05), (cx - r * 0.2, cy - r * 0.8), (cx - r * 0.8, cy - r * 0.3)], WHITE, OUT, 3),
                poly([(cx + r * 0.85, cy - r * 1.05), (cx + r * 0.2, cy - r * 0.8), (cx + r * 0.8, cy - r * 0.3)], WHITE, OUT, 3),
                circle(cx, cy, r * 0.92, WHITE, OUT, 3),
                circle(cx - r * 0.35, cy - r * 0.15, r * 0.1, OUT, "none"), circle(cx + r * 0.35, cy - r * 0.15, r * 0.1, OUT, "none"),
                circle(cx, cy + r * 0.15, r * 0.1, RED, "none"),
                path("M%s %s L%s %s M%s %s L%s %s M%s %s L%s %s M%s %s L%s %s" % tuple(fmt(v) for v in (
                    cx - r * 0.25, cy + r * 0.25, cx - r * 0.85, cy + r * 0.15, cx - r * 0.25, cy + r * 0.35, cx - r * 0.85, cy + r * 0.45,
                    cx + r * 0.25, cy + r * 0.25, cx + r * 0.85, cy + r * 0.15, cx + r * 0.25, cy + r * 0.35, cx + r * 0.85, cy + r * 0.45)),
                     "none", OUT, 2)]
    if kind == "oni":
        return [poly([(cx - r * 0.6, cy - r * 0.7), (cx - r * 0.8, cy - r * 1.25), (cx - r * 0.25, cy - r * 0.85)], BRASS_LIGHT, OUT, 3),
                poly([(cx + r * 0.6, cy - r * 0.7), (cx + r * 0.8, cy - r * 1.25), (cx + r * 0.25, cy - r * 0.85)], BRASS_LIGHT, OUT, 3),
                circle(cx, cy, r * 0.95, RED, OUT, 3),
                path("M%s %s L%s %s M%s %s L%s %s" % tuple(fmt(v) for v in (
                    cx - r * 0.6, cy - r * 0.45, cx - r * 0.15, cy - r * 0.25, cx + r * 0.6, cy - r * 0.45, cx + r * 0.15, cy - r * 0.25)),
                     "none", OUT, 5),
                circle(cx - r * 0.35, cy - r * 0.05, r * 0.12, WHITE, OUT, 2), circle(cx + r * 0.35, cy - r * 0.05, r * 0.12, WHITE, OUT, 2),
                path("M%s %s Q%s %s %s %s" % tuple(fmt(v) for v in (cx - r * 0.45, cy + r * 0.45, cx, cy + r * 0.75, cx + r * 0.45, cy + r * 0.45)),
                     WHITE, OUT, 3)]
    if kind == "okame":
        return [circle(cx, cy, r * 0.95, WHITE, OUT, 3),
                path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
                    cx - r * 0.95, cy - r * 0.1, cx - r * 0.9, cy - r * 1.05, cx, cy - r * 0.95, cx + r * 0.9, cy - r * 1.05, cx + r * 0.95, cy - r * 0.1)),
                     OUT, OUT, 2),
                circle(cx - r * 0.5, cy + r * 0.3, r * 0.2, RED, "none", opacity=0.7), circle(cx + r * 0.5, cy + r * 0.3, r * 0.2, RED, "none", opacity=0.7),
                path("M%s %s q%s %s %s %s M%s %s q%s %s %s %s" % tuple(fmt(v) for v in (
                    cx - r * 0.5, cy, r * 0.15, r * 0.1, r * 0.3, 0, cx + r * 0.2, cy, r * 0.15, r * 0.1, r * 0.3, 0)), "none", OUT, 3),
                circle(cx, cy + r * 0.55, r * 0.1, RED, "none")]
    # tengu
    return [circle(cx, cy, r * 0.95, RED, OUT, 3),
            path("M%s %s L%s %s L%s %s Z" % tuple(fmt(v) for v in (cx - r * 0.12, cy - r * 0.05, cx + r * 1.1, cy + r * 0.3, cx, cy + r * 0.35)),
                 RED, OUT, 3),
            path("M%s %s L%s %s M%s %s L%s %s" % tuple(fmt(v) for v in (
                cx - r * 0.6, cy - r * 0.45, cx - r * 0.15, cy - r * 0.3, cx + r * 0.6, cy - r * 0.45, cx + r * 0.15, cy - r * 0.3)),
                 "none", WHITE, 4),
            circle(cx - r * 0.35, cy - r * 0.1, r * 0.1, OUT, "none"), circle(cx + r * 0.35, cy - r * 0.1, r * 0.1, OUT, "none")]


def firework(cx, cy, r, color):
    g = []
    for i in range(16):
        a = math.radians(i * 22.5)
        g.append(line(cx + r * 0.3 * math.cos(a), cy + r * 0.3 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), color, 4))
        g.append(circle(cx + r * 1.08 * math.cos(a), cy + r * 1.08 * math.sin(a), 4, color, "none"))
    return g


def lantern_row_y(x):
    return 80 + 40 * math.sin(math.pi * x / 750)


@scene
def festival(after):
    b = [rect(0, 0, 750, 560, NIGHT, "none")] + stars_sky(26, 300)
    if after:
        b += firework(560, 190, 50, BRASS_LIGHT) + firework(680, 250, 34, RED) + firework(170, 200, 36, SKY)
    b += [rect(0, 556, 750, 244, WOOD_DARK, "none"), line(0, 556, 750, 556, OUT, 4)]
    for i in range(9):
        b.append(ellipse(60 + i * 90, 640 + (i % 3) * 50, 30, 6, WOOD, "none", opacity=0.6))
    # the yagura and its big drum
    b += [rect(300, 300, 16, 260, WOOD, OUT, 3), rect(444, 300, 16, 260, WOOD, OUT, 3),
          line(316, 380, 444, 540, WOOD, 5), line(444, 380, 316, 540, WOOD, 5),
          rect(290, 288, 180, 16, WOOD_LIGHT, OUT, 3)]
    for i in range(9):
        b.append(rect(292 + i * 20, 304, 20, 70, RED if i % 2 == 0 else WHITE, OUT, 2))
    b += [rect(336, 222, 88, 66, RED_DARK, OUT, 4), ellipse(336, 255, 14, 33, PAPER, OUT, 3), ellipse(424, 255, 14, 33, PAPER, OUT, 3),
          line(350, 222, 410, 222, BRASS, 3), line(350, 288, 410, 288, BRASS, 3)]
    for y in (232, 246, 260, 274):
        b.append(circle(336, y, 2.5, BRASS, "none"))
    # the golden bell under the platform, on its red cord
    if after:
        b += [line(380, 374, 380, 386, RED, 4)]
    else:
        b += [line(380, 374, 380, 404, RED, 4), circle(380, 420, 17, BRASS_LIGHT, OUT, 3), line(366, 420, 394, 420, BRASS_DARK, 2),
              circle(380, 428, 4, OUT, "none"), path("M380 404 q-12 8 -8 22", "none", RED, 3)]
        b += sparkle(398, 404, 8)
    # the string of lanterns
    b.append(path("M0 80 Q375 160 750 80", "none", OUT, 3))
    for i, ch in enumerate(LANTERNS):
        x = 50 + i * 93
        b += paper_lantern(x, lantern_row_y(x) + 44, ch, RED if i % 2 == 0 else PAPER)
    # the mask stall
    b += [rect(20, 290, 12, 270, WOOD, OUT, 3), rect(244, 290, 12, 270, WOOD, OUT, 3),
          rect(34, 302, 208, 168, WOOD_LIGHT, OUT, 4)]
    for i in range(6):
        b.append(path("M%d 250 L%d 250 L%d 292 L%d 292 Z" % (10 + i * 43, 53 + i * 43, 53 + i * 43, 10 + i * 43),
                      RED if i % 2 == 0 else WHITE, OUT, 3))
    # two of each mask; the fox taken from the upper row leaves its nail bare
    masks = [("oni", 60, 338), ("fox_red", 138, 338), ("cat", 216, 338), ("oni", 60, 408), ("fox_red", 138, 408), ("cat", 216, 408)]
    for i, (kind, x, y) in enumerate(masks):
        b.append(circle(x, y - 34, 3, GREY_DARK, OUT, 1))
        if i != 1 or not after:
            b += mask(kind, x, y, 26)
    # the stall table with the toy drum; the bell's red cord shows behind it
    b += [rect(14, 470, 250, 24, RED, OUT, 4), rect(22, 494, 234, 64, RED_DARK, OUT, 3)]
    if after:
        b += [path("M214 470 Q232 480 226 500 Q220 520 236 530", "none", OUT, 8), path("M214 470 Q232 480 226 500 Q220 520 236 530", "none", RED, 4),
              circle(238, 534, 5, BRASS_LIGHT, OUT, 2)]
    b += [rect(186, 462, 50, 10, WOOD_DARK, OUT, 2), ellipse(196, 450, 9, 18, RED, OUT, 3), rect(196, 432, 30, 36, RED, "none"),
          line(196, 432, 226, 432, OUT, 3), line(196, 468, 226, 468, OUT, 3), ellipse(226, 450, 9, 18, PAPER, OUT, 3)]
    for y in (438, 450, 462):
        b.append(circle(226, y, 2, BRASS, "none"))
    # the festival goers: a boy, a woman and a tall man
    boy, woman, man = (500, 0.6), (590, 0.8), (692, 0.9)
    feet = 778
    b += person(boy[0], feet, boy[1], NAVY_LIGHT, NAVY_LIGHT, long_robe=True)
    b += [rect(boy[0] - 24, feet - 150 * boy[1], 48, 14, BRASS, OUT, 2)]
    b += head(boy[0], feet - 298 * boy[1], boy[1])
    b += mask("fox_blue", boy[0] + 22, feet - 298 * boy[1] - 16, 17)
    b += person(woman[0], feet, woman[1], RED, RED, long_robe=True)
    b += [rect(woman[0] - 32, feet - 160 * woman[1], 64, 18, BRASS_LIGHT, OUT, 2)]
    for dx, dy in ((-16, 200), (14, 120), (-12, 70)):
        b.append(circle(woman[0] + dx, feet - dy * woman[1], 7, WHITE, "none", opacity=0.8))
    wcy = feet - 298 * woman[1]
    b += head(woman[0], wcy, woman[1])
    b += [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
        woman[0] - 26, wcy - 4, woman[0] - 26, wcy - 34, woman[0], wcy - 30, woman[0] + 26, wcy - 34, woman[0] + 26, wcy - 4)), OUT, OUT, 2),
          circle(woman[0], wcy - 36, 11, OUT, "none")]
    b += mask("cat", woman[0] - 28, wcy - 22, 15)
    b += person(man[0], feet, man[1], GREY_DARK, GREY_DARK, long_robe=True)
    b += [rect(man[0] - 36, feet - 160 * man[1], 72, 16, NAVY_DEEP, OUT, 2)]
    mcy = feet - 298 * man[1]
    b += head(man[0], mcy, man[1])
    b.append(path("M%s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
        man[0] - 28, mcy - 10, man[0], mcy - 44, man[0] + 28, mcy - 10)), OUT, OUT, 2))
    if after:
        b += mask("fox_red", man[0], mcy + 2, 30)
    clues = {"maskspot": (138, 332, 92, 96), "foxman": (692, 620, 104, 330), "toydrum": (214, 492, 100, 110)}
    return b + frame_border(), clues


@note
def lanternnote(solved):
    w, h = (750, 800) if solved else (600, 600)
    b = paper_card(w, h)
    b.append(text(w / 2, 70, "（男が落とした紙切れ）", 28, GREY_DARK, weight="normal"))
    size = 1.5 if solved else 1.25
    for i, ch in enumerate(LANTERNS):
        col, row = i % 4, i // 4
        x = w / 2 + (col - 1.5) * (w - 120) / 4
        y = (200 if solved else 180) + row * (170 if solved else 150)
        b.append(line(x - 60, y - 60 * size + 6, x + 60, y - 60 * size + 6, OUT, 2))
        b += paper_lantern(x, y, ch, PAPER, size)
        if i in LANTERN_MARKS:
            b += [circle(x + 42 * size, y - 30 * size, 15 * size, WHITE, RED, 3),
                  text(x + 42 * size, y - 22 * size, str(LANTERN_MARKS[i]), 22 * size, RED)]
            if solved:
                b.append(ellipse(x, y, 36 * size, 44 * size, "none", RED, 6))
    if solved:
        b += [text(w / 2, 530, "数字の順に　た・い・こ", 44, GREY_DARK)] + answer_box(w, 590, "たいこ")
    else:
        b.append(text(w / 2, 520, "ここに　かくした", 40, NAVY_DEEP))
    return w, h, b


CASES.append({"title": "第十九の事件　夏祭りの鈴", "scene": "festival", "sections": [
    tap("消えたお面", "maskspot",
        "夏祭りの夜、花火のさなかに、やぐらに下げてあった神社の金の鈴が消えた。同じころ、お面屋の売り物も一つなくなっている。消えたお面が掛かっていた場所をタップ。",
        "お面屋の板の釘を、一本ずつ見てみよう。",
        "上の段のまん中には、釘だけが残っていた。お面は上と下に同じものが二つずつ並んでいるから、消えたのは赤いくまどりの狐の面だ。犯人は顔を隠すために、この面を持ち去ったのだ。"),
    tap("狐の面の人", "foxman",
        "祭りの人ごみの中に、消えたお面をつけている人物がいる。それは誰？",
        "消えたお面の種類は、お面屋の板を見ればわかる。狐の面のくまどりの色にも気をつけよう。",
        "背の高い男の面は、赤いくまどりの狐。お面屋の下の段に残っている面と同じだ。男の子の狐の面は青いくまどりで、この店の品ではない。鈴を盗んだのは、この男だ。"),
    word("紙切れの暗号", "たいこ", ["ま", "た", "つ", "い", "り", "こ", "や", "ぐ", "ら", "き"],
         "男は呼び止められると、人ごみに走りこんで消えた。あとに紙切れが一枚。仲間に鈴の隠し場所を知らせる暗号らしい。隠し場所を答えよ。",
         "ちょうちんのそばの小さな数字は、何の順番だろう。",
         "印のついたちょうちんを、数字の順に読むと「た」「い」「こ」。上の段から順に読んだ「こいた」ではない。鈴は、たいこに隠されたのだ。",
         "lanternnote"),
    tap("鈴のありか", "toydrum",
        "祭りには、たいこが二つある。やぐらの上の大太鼓と、お面屋の小太鼓だ。鈴が隠されているのはどちら？",
        "鈴が下がっていた所に、何が残っているかを見よう。",
        "やぐらには、切れた赤いひもが残っていた。お面屋の小太鼓のうしろから、同じ赤いひもがのぞいている。鈴は無事に神社へ戻った。だが小太鼓のかげには、仮面の絵のカードが一枚。狐の面の男は、あの怪盗だったのだ。"),
]})


# ---------------------------------------------------------------- case 20: the clock tower

def pulley(cx, cy):
    return [circle(cx, cy, 14, GREY, OUT, 3), circle(cx, cy, 4, OUT, "none")]


def keeper(cx, feet, k, mole_dx):
    """The old clock keeper: white hair and beard, round glasses and a mole under one eye."""
    cy = feet - 298 * k
    g = person(cx, feet, k, WOOD, WOOD, legs=GREY_DARK)
    g += [rect(cx - 36 * k, feet - 150 * k, 72 * k, 12 * k, WOOD_DARK, OUT, 2)]
    for dy in (220, 190, 160):
        g.append(circle(cx, feet - dy * k, 4, BRASS, OUT, 1.5))
    return g + keeper_face(cx, cy, k, mole_dx)


def keeper_face(cx, cy, k, mole_dx):
    g = head(cx, cy, k, mouth=False)
    g += [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
              cx - 29 * k, cy + 14 * k, cx - 20 * k, cy + 54 * k, cx, cy + 56 * k, cx + 20 * k, cy + 54 * k, cx + 29 * k, cy + 14 * k)),
               WHITE, OUT, 3),
          path("M%s %s Q%s %s %s %s" % tuple(fmt(v) for v in (cx - 10 * k, cy + 22 * k, cx, cy + 18 * k, cx + 10 * k, cy + 22 * k)),
               "none", GREY, 4),
          path("M%s %s Q%s %s %s %s Q%s %s %s %s" % tuple(fmt(v) for v in (
              cx - 31 * k, cy - 2 * k, cx - 36 * k, cy - 34 * k, cx - 12 * k, cy - 30 * k, cx - 24 * k, cy - 16 * k, cx - 28 * k, cy - 2 * k)),
               WHITE, OUT, 2),
          path("M%s %s Q%s %s %s %s Q%s %s %s %s" % tuple(fmt(v) for v in (
              cx + 31 * k, cy - 2 * k, cx + 36 * k, cy - 34 * k, cx + 12 * k, cy - 30 * k, cx + 24 * k, cy - 16 * k, cx + 28 * k, cy - 2 * k)),
               WHITE, OUT, 2),
          circle(cx - 11 * k, cy - 4 * k, 9 * k, "none", OUT, 2.5), circle(cx + 11 * k, cy - 4 * k, 9 * k, "none", OUT, 2.5),
          line(cx - 2 * k, cy - 4 * k, cx + 2 * k, cy - 4 * k, OUT, 2.5),
          circle(cx + mole_dx * k, cy + 10 * k, 3.4 * k, OUT, "none")]
    return g


def policeman(cx, feet, k):
    cy = feet - 298 * k
    g = person(cx, feet, k, NAVY_MID, NAVY_MID, legs=NAVY_DEEP)
    g += [rect(cx - 36 * k, feet - 150 * k, 72 * k, 12 * k, OUT, "none"), rect(cx - 7 * k, feet - 150 * k, 14 * k, 12 * k, BRASS, OUT, 2),
          line(cx, feet - 246 * k, cx, feet - 150 * k, NAVY_DEEP, 3)]
    for dy in (226, 196, 170):
        g.append(circle(cx + 9 * k, feet - dy * k, 4, BRASS, OUT, 1.5))
    g.append(poly(star(cx - 24 * k, feet - 218 * k, 10 * k, 4.5 * k), BRASS_LIGHT, OUT, 2))
    g += head(cx, cy, k)
    g += [path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(fmt(v) for v in (
              cx - 34 * k, cy - 18 * k, cx - 26 * k, cy - 50 * k, cx + 26 * k, cy - 50 * k, cx + 34 * k, cy - 18 * k)), NAVY_DEEP, OUT, 4),
          rect(cx - 38 * k, cy - 22 * k, 76 * k, 9 * k, OUT, "none"), rect(cx - 7 * k, cy - 44 * k, 14 * k, 12 * k, BRASS, OUT, 2)]
    return g


@scene
def clocktower(after):
    b = [rect(0, 0, 750, 620, GREY, "none")]
    for row, y in enumerate(range(0, 620, 44)):
        b.append(line(0, y, 750, y, GREY_DARK, 2))
        off = 0 if row % 2 == 0 else 45
        for x in range(off, 750, 90):
            b.append(line(x, y, x, y + 44, GREY_DARK, 2))
    b += planks(620, 800, WOOD_DARK, OUT, 90)
    b.append(rect(0, 614, 750, 10, WOOD_DARK, OUT, 3))
    # the back of the great clock face, the gears that drive it and their shaft
    b.append(line(214, 206, 400, 180, GREY_DARK, 10))
    b += wall_clock(400, 180, 120, *((0, 2) if after else (4, 0)))
    b += gear(112, 370, 48, 10, GREY_DARK, 8)
    b += gear(130, 262, 70, 14, BRASS_DARK, 0)
    b += gear(214, 208, 36, 8, BRASS, 12)
    b += [line(130, 262, 130, 420, PAPER_SHADE, 4), rect(114, 420, 32, 40, GREY_DARK, OUT, 3)]
    if after:
        b += [poly([(172, 214), (204, 240), (182, 248)], WOOD_LIGHT, OUT, 3), line(178, 224, 194, 240, WOOD, 2)]
    # the bell under its beam; the old bell rope runs to a cleat on the right wall
    b += [rect(540, 34, 210, 18, WOOD_DARK, OUT, 4), rect(640, 52, 20, 20, OUT, "none"),
          path("M650 66 Q612 66 606 120 L598 214 Q592 240 566 250 L734 250 Q708 240 702 214 L694 120 Q688 66 650 66 Z", BRASS, OUT, 5),
          path("M618 130 L612 210", "none", BRASS_LIGHT, 6), rect(566, 244, 168, 12, BRASS_DARK, OUT, 3),
          circle(650, 272, 12, GREY_DARK, OUT, 3)]
    b += rope([(650, 284), (662, 330), (716, 356)])
    b += [rect(712, 348, 30, 10, GREY_DARK, OUT, 2)]
    # the window, with the town at night
    b += [rect(30, 462, 136, 140, NIGHT, OUT, 5), rect(52, 540, 26, 62, OUT, "none"), rect(96, 520, 30, 82, OUT, "none"),
          circle(140, 490, 12, PAPER, "none"), line(98, 462, 98, 602, WOOD_DARK, 6), line(30, 532, 166, 532, WOOD_DARK, 6),
          rect(30, 462, 136, 140, "none", WOOD_DARK, 10), rect(22, 598, 152, 14, WOOD_LIGHT, OUT, 3)]
    b += [circle(192, 546, 9, "none", OUT, 6), circle(192, 546, 9, "none", GREY_LIGHT, 3), rect(184, 552, 16, 8, GREY_DARK, OUT, 2)]
    # the tool cupboard; after the incident its bolt is shut and a shoe shows under its door
    b += [rect(560, 388, 160, 232, WOOD, OUT, 5), rect(576, 404, 128, 196, WOOD_LIGHT, OUT, 3),
          line(640, 404, 640, 600, WOOD_DARK, 3), circle(630, 500, 5, BRASS, OUT, 2), circle(650, 500, 5, BRASS, OUT, 2),
          rect(604, 454, 72, 12, GREY_DARK, OUT, 2)]
    if after:
        b += [rect(600, 446, 80, 26, GREY, OUT, 3), rect(676, 440, 12, 40, WOOD_DARK, OUT, 2),
              path("M606 620 Q606 606 622 606 L640 606 L640 620 Z", OUT, OUT, 2)]
    else:
        b.append(rect(648, 446, 28, 26, GREY, OUT, 3))
    # the new rope: from the bell over two pulleys to the ring by the window
    if after:
        b += rope([(650, 64), (560, 24), (292, 330), (196, 548)], PAPER_SHADE, 4)
        b += [circle(200, 550, 7, PAPER_SHADE, OUT, 2)]
    # an old rope over the lower pulley: the one that hoists tools up the tower, tied to a floor cleat
    b += rope([(292, 316), (306, 330), (262, 612)], PAPER_SHADE, 4)
    b += [rect(246, 606, 32, 10, GREY_DARK, OUT, 2)]
    b += pulley(560, 24) + pulley(292, 330)
    # the keeper's photograph on the wall
    b += [rect(494, 316, 62, 100, BRASS, OUT, 4), rect(500, 322, 50, 88, PAPER_DARK, OUT, 2)]
    b += keeper_face(525, 352, 0.7, 18)
    b += [rect(504, 392, 42, 14, WOOD, OUT, 2)]
    b.append(rect(284, 342, 16, 18, GREY_DARK, OUT, 2))
    # the watchers: the clock keeper and the policeman
    feet, k = 778, 0.95
    b += keeper(330, feet, k, -18 if after else 18)
    b += policeman(455, feet, k)
    clues = {"wedge": (188, 232, 92, 84), "ring": (196, 548, 100, 90), "fakekeeper": (330, 620, 120, 330),
             "cupboard": (644, 506, 168, 244)}
    return b + frame_border(), clues


CASES.append({"title": "第二十の事件　時計塔の怪盗", "scene": "clocktower", "sections": [
    tap("歯車のくさび", "wedge",
        "怪盗から予告状が届いた。「今夜十二時、時計塔の鐘をいただく」。時計守と警官とともに、塔の中で見張る。ところが時計の仕掛けに、歯車ではない物がはさまっている。それはどこ？",
        "歯車と歯車がかみ合うところを、一つずつ見てみよう。",
        "大きな歯車と小さな歯車のあいだに、木のくさびが打ちこまれていた。時計は十二時の手前で止まり、鐘は鳴らない。鐘の音で町の人が集まらないようにしたのだ。"),
    tap("鐘のロープ", "ring",
        "鐘には二本のロープがある。下の一本は鐘を鳴らす綱だ。鐘のてっぺんに結ばれたもう一本をたどって、その先が結ばれている場所をタップ。",
        "ロープは滑車で向きを変えている。滑車の先で、ほかのロープとまちがえないように。",
        "新しいロープは天井の滑車と壁の滑車を通り、窓のわきの金具に結ばれていた。怪盗は鐘を窓から下ろして、運び出すつもりだったのだ。"),
    tap("にせもの", "fakekeeper",
        "仕掛けをしたのは、塔の中にいる者だ。時計守と警官のうち、一人は怪盗が化けたにせもの。にせものをタップ。",
        "壁に、時計守の写真が掛かっている。顔の小さな印を、左右までよく見くらべよう。",
        "写真の時計守のほくろは、向かって右の目の下。ここにいる時計守は左の目の下だ。怪盗は鏡に映した姿を手本に変装したので、ほくろが反対になった。第五の事件から追ってきた怪盗を、ついにつかまえた。"),
    tap("本物の時計守", "cupboard",
        "にせものの時計守は怪盗だった。では、本物の時計守はどこにいる？",
        "閉まっている物の、すき間や留め金を見よう。",
        "道具戸棚には外からかんぬきが掛けられ、戸の下から靴の先がのぞいていた。しばられていた時計守を助け出し、くさびを抜くと、十二時の鐘が高らかに鳴りひびいた。怪盗の事件は、これで幕を閉じた。"),
]})
