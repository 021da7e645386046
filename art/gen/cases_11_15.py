"""Cases 11 to 15: their scenes (drawn before and after the incident, 750x800), their sections
and the note pictures of their word sections.

SCENES maps a scene name to a function (after) -> (shapes, clues), as in scenes.py; NOTES maps
a note name to a function (solved) -> (width, height, shapes), as note_picture in cases.py."""
import math

from casekit import *             # noqa: F401,F403
from scenes import *              # noqa: F401,F403

SEA = NAVY_LIGHT
DEEP = NAVY_MID


def wave_band(y, color, amp=8, step=50, bottom=800):
    """The water from a wavy top line at y down to bottom."""
    d = "M0 %d" % y
    for x in range(0, 750, step):
        d += " Q%d %d %d %d" % (x + step / 2, y - amp if (x // step) % 2 else y + amp, x + step, y)
    return path(d + " L750 %d L0 %d Z" % (bottom, bottom), color, OUT, 4)


def figure(cx, feet, coat, left_hand=SKIN, right_hand=SKIN, hat=None, hair=WOOD_DARK, legs=NAVY_DEEP,
           sleeve=None, scale=1.0):
    """A standing person seen from the front; hands are drawn in the given colours (a glove or
    bare skin), sleeve (a colour) paints the right sleeve, hat is (colour, brim colour) or None."""
    k = scale
    g = []

    def r(x, y, w, h, fill, sw=3, rx=0):
        g.append(rect(cx + x * k, feet - y * k, w * k, h * k, fill, OUT, sw, rx=rx * k))

    r(-30, 110, 26, 106, legs)
    r(4, 110, 26, 106, legs)
    g += [ellipse(cx - 18 * k, feet - 4 * k, 18 * k, 8 * k, OUT, "none"),
          ellipse(cx + 18 * k, feet - 4 * k, 18 * k, 8 * k, OUT, "none")]
    r(-62, 222, 20, 100, coat, rx=9)
    r(42, 222, 20, 100, sleeve or coat, rx=9)
    g += [circle(cx - 52 * k, feet - 120 * k, 11 * k, left_hand, OUT, 3),
          circle(cx + 52 * k, feet - 120 * k, 11 * k, right_hand, OUT, 3)]
    g.append(path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(fmt(v) for v in (
        cx - 46 * k, feet - 232 * k, cx + 46 * k, feet - 232 * k, cx + 40 * k, feet - 104 * k,
        cx - 40 * k, feet - 104 * k)), coat, OUT, 4))
    g += [rect(cx - 10 * k, feet - 250 * k, 20 * k, 20 * k, SKIN, OUT, 3),
          circle(cx, feet - 276 * k, 32 * k, SKIN, OUT, 4),
          circle(cx - 11 * k, feet - 280 * k, 3.5 * k, OUT, "none"), circle(cx + 11 * k, feet - 280 * k, 3.5 * k, OUT, "none"),
          path("M%s %s Q%s %s %s %s" % tuple(fmt(v) for v in (
              cx - 8 * k, feet - 262 * k, cx, feet - 257 * k, cx + 8 * k, feet - 262 * k)), "none", OUT, 3)]
    if hat:
        g += [path("M%s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
                  cx - 32 * k, feet - 292 * k, cx, feet - 340 * k, cx + 32 * k, feet - 292 * k)), hat[0], OUT, 4),
              rect(cx - 42 * k, feet - 298 * k, 84 * k, 10 * k, hat[1], OUT, 3, rx=4 * k)]
    else:
        g.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
            cx - 33 * k, feet - 274 * k, cx - 30 * k, feet - 318 * k, cx, feet - 312 * k,
            cx + 30 * k, feet - 318 * k, cx + 33 * k, feet - 274 * k, cx, feet - 302 * k, cx - 33 * k, feet - 274 * k)),
            hair, OUT, 3))
    return g


# ---------------------------------------------------------------- case 11: the harbour

BOATS = [(300, "1", RED), (470, "2", GREEN), (640, "3", WHITE)]   # centre x, number, hull
BOAT_LINE = 430          # the waterline the boats float on
SURFACE = 600            # where the cut-away under the water begins
BOLLARD = (296, 506)     # the mooring post on the pier's front edge
CHEST = (596, 742)       # the red chest on the sea floor (after)
NOTICE = (176, 144)      # the top left corner of the harbour's notice board, on its post on the pier


def rope_coil(cx, cy):
    return [ellipse(cx, cy, 24, 9, BRASS, OUT, 3), ellipse(cx, cy - 6, 20, 7, BRASS, OUT, 3),
            ellipse(cx, cy - 11, 15, 5, BRASS_DARK, OUT, 2)]


def boat(cx, number, hull, coil):
    y = BOAT_LINE
    b = [line(cx - 20, y - 60, cx - 20, y - 130, WOOD_DARK, 5),
         poly([(cx - 18, y - 128), (cx + 20, y - 118), (cx - 18, y - 108)], RED if hull != RED else BRASS_LIGHT, OUT, 2),
         rect(cx - 62, y - 76, 56, 44, PAPER, OUT, 3), rect(cx - 52, y - 66, 18, 14, SKY, OUT, 2),
         rect(cx - 68, y - 82, 68, 10, WOOD_DARK, OUT, 3),
         path("M%d %d L%d %d L%d %d L%d %d Z" % (cx - 76, y - 36, cx + 76, y - 36, cx + 58, y, cx - 66, y), hull, OUT, 4),
         line(cx - 74, y - 26, cx + 72, y - 26, NAVY_DEEP if hull == WHITE else WHITE, 3),
         text(cx + 8, y - 6, number, 22, NAVY_DEEP if hull == WHITE else WHITE)]
    if coil:
        b += rope_coil(cx + 40, y - 40)
    return b


def harbour_notice(x, y):
    """The harbour's notice board on the pier: every boat carries one coil of the harbour's rope."""
    return [rect(x + 20, y + 66, 8, 470 - y - 64, WOOD_DARK, OUT, 2),
            rect(x - 4, y - 4, 148, 72, WOOD_DARK, OUT, 3, rx=4), rect(x + 4, y + 4, 132, 56, PAPER, OUT, 2),
            text(x + 70, y + 24, "港のきまり", 17, RED_DARK)] + rope_coil(x + 36, y + 50) + [
            text(x + 66, y + 50, "1そう1束", 15, NAVY_DEEP, anchor="start")]


def harbour(after):
    b = [rect(0, 0, 750, 250, SKY, "none"),
         ellipse(560, 90, 70, 22, WHITE, OUT, 3), ellipse(610, 74, 46, 22, WHITE, OUT, 3),
         ellipse(220, 60, 54, 16, WHITE, OUT, 3)]
    for gx, gy in ((330, 110), (380, 140), (470, 96)):
        b.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d" % (gx - 16, gy, gx - 8, gy - 10, gx, gy, gx + 8, gy - 10, gx + 16, gy),
                      "none", OUT, 3))
    # the lighthouse on its breakwater
    b += [path("M0 250 L0 226 Q60 206 150 226 L170 250 Z", GREY, OUT, 4),
          poly([(54, 226), (62, 110), (98, 110), (106, 226)], WHITE, OUT, 4),
          poly([(58, 180), (60, 150), (100, 150), (102, 180)], RED, OUT, 3),
          rect(56, 86, 48, 26, BRASS_LIGHT, OUT, 3), poly([(50, 88), (80, 60), (110, 88)], RED_DARK, OUT, 3)]
    b.append(rect(0, 250, 750, SURFACE - 250, SEA, "none"))
    for x, y in ((420, 280), (600, 300), (200, 300), (500, 470), (680, 520), (150, 460)):
        b.append(path("M%d %d q15 -8 30 0 q15 8 30 0" % (x, y), "none", SKY, 3))
    b.append(line(0, 250, 750, 250, OUT, 4))
    for cx, number, hull in BOATS:
        b += boat(cx, number, hull, coil=not (after and number == "2"))
    # the cut-away under the water: pilings, the buoy's chain, the anchor block, the sea floor
    b.append(wave_band(SURFACE, DEEP))
    for x in (26, 140, 250):
        b.append(rect(x, 540, 24, 230, WOOD_DARK, OUT, 3))
    b += [path("M0 752 Q120 736 260 750 Q420 764 560 748 Q660 738 750 752 L750 800 L0 800 Z", PAPER_SHADE, OUT, 4),
          ellipse(690, 752, 48, 26, GREY, OUT, 3), ellipse(660, 770, 36, 18, GREY_DARK, OUT, 3),
          ellipse(120, 768, 40, 18, GREY, OUT, 3)]
    for sx in (440, 470, 700):
        b.append(path("M%d 756 Q%d 720 %d 690 Q%d 720 %d 756" % (sx, sx - 12, sx + 4, sx + 10, sx + 6), LEAF, OUT, 2))
    b += [path("M486 604 Q420 660 330 700 Q280 720 232 716", "none", BRASS_DARK, 5),
          rect(204, 724, 56, 34, GREY_DARK, OUT, 3), circle(232, 722, 8, "none", OUT, 3),
          circle(486, 596, 16, RED, OUT, 3), rect(478, 574, 16, 12, WHITE, OUT, 2)]
    for fx, fy, d in ((640, 650, 1), (110, 660, -1)):
        b += [ellipse(fx, fy, 20, 9, BRASS_LIGHT, OUT, 2),
              poly([(fx - 20 * d, fy), (fx - 34 * d, fy - 9), (fx - 34 * d, fy + 9)], BRASS_LIGHT, OUT, 2)]
    # the pier: deck, front edge, crates, the bollard
    b += [poly([(0, 470), (350, 470), (350, 520), (0, 520)], WOOD_LIGHT, OUT, 4),
          rect(0, 520, 352, 22, WOOD_DARK, OUT, 4)]
    for x in range(50, 350, 60):
        b.append(line(x, 472, x - 6, 518, WOOD, 3))
    b += [rect(30, 400, 80, 72, WOOD, OUT, 4), rect(110, 410, 70, 62, WOOD, OUT, 4), rect(50, 338, 76, 62, WOOD, OUT, 4),
          line(30, 436, 110, 436, WOOD_DARK, 3), line(110, 440, 180, 440, WOOD_DARK, 3), line(50, 368, 126, 368, WOOD_DARK, 3)]
    b += harbour_notice(*NOTICE)
    bx, by = BOLLARD
    b += [rect(bx - 14, by - 28, 28, 30, OUT, OUT, 2, rx=4), ellipse(bx, by - 28, 20, 7, GREY_DARK, OUT, 3)]
    if after:
        cx, cy = CHEST
        b += [ellipse(bx, by - 16, 18, 6, "none", BRASS, 5),
              path("M%d %d Q%d %d %d %d" % (bx + 12, by - 12, bx + 22, by + 10, bx + 16, 540), "none", BRASS, 5),
              path("M%d 542 Q%d 580 %d %d Q%d 700 %d %d Q%d %d %d %d" % (
                  bx + 16, bx + 20, bx + 26, SURFACE, bx + 50, bx + 160, 690, cx - 50, 680, cx - 10, cy - 28),
                   "none", BRASS, 5),
              rect(cx - 34, cy - 24, 68, 40, RED, OUT, 4, rx=4), rect(cx - 34, cy - 24, 68, 12, RED_DARK, OUT, 3, rx=4),
              rect(cx - 6, cy - 16, 12, 12, BRASS_LIGHT, OUT, 2),
              ellipse(cx - 30, cy + 14, 34, 20, GREY, OUT, 3),
              path("M%d 756 Q%d 716 %d 690 Q%d 720 %d 756" % (cx + 20, cx + 8, cx + 24, cx + 30, cx + 26), LEAF, OUT, 2)]
    else:
        b += [rect(62, 306, 48, 32, RED, OUT, 4, rx=4), rect(62, 306, 48, 10, RED_DARK, OUT, 3, rx=4),
              rect(80, 312, 12, 10, BRASS_LIGHT, OUT, 2)]
        b += sparkle(118, 300, 9)
    clues = {"bollard": (bx + 6, by + 30, 100, 140),
             "chest": (CHEST[0], CHEST[1] - 6, 120, 90),
             "boat2": (BOATS[1][0], BOAT_LINE - 56, 170, 150)}
    return b + frame_border(), clues



# ---------------------------------------------------------------- case 12: the market street

CLOCK = (375, 196)       # the street clock's face
NOTE = (108, 454)        # the folded note between the fruit boxes (after)


def awning(x0, x1, y, colour):
    out = []
    n = 6
    w = (x1 - x0) / n
    for i in range(n):
        out.append(path("M%s %d L%s %d L%s %d Q%s %d %s %d Z" % (
            fmt(x0 + i * w), y, fmt(x0 + (i + 1) * w), y, fmt(x0 + (i + 1) * w), y + 56,
            fmt(x0 + (i + 0.5) * w), y + 74, fmt(x0 + i * w), y + 56),
            colour if i % 2 == 0 else WHITE, OUT, 3))
    return out


def fruit_box(x, y, fruit, colour, r=13):
    out = []
    for i in range(5):
        out.append(circle(x + 14 + i * 15, y - 4 - (i % 2) * 6, r, colour, OUT, 2.5))
        if fruit == "apple":
            out.append(line(x + 14 + i * 15, y - 16 - (i % 2) * 6, x + 16 + i * 15, y - 22 - (i % 2) * 6, WOOD_DARK, 2))
    out.append(rect(x, y - 2, 88, 36, WOOD_LIGHT, OUT, 3))
    return out


def price_tag(x, y, s):
    return [line(x, y, x, y + 22, OUT, 2), rect(x - 22, y - 20, 44, 24, NAVY_DEEP, OUT, 2, rx=3),
            text(x, y - 2, s, 15, WHITE)]


def maneki(cx, cy, k=1.0):
    """The golden beckoning cat: sitting, one paw raised."""
    return [ellipse(cx, cy + 26 * k, 30 * k, 28 * k, BRASS_LIGHT, OUT, 3),
            circle(cx, cy - 12 * k, 24 * k, BRASS_LIGHT, OUT, 3),
            poly([(cx - 22 * k, cy - 22 * k), (cx - 18 * k, cy - 44 * k), (cx - 4 * k, cy - 34 * k)], BRASS_LIGHT, OUT, 3),
            poly([(cx + 22 * k, cy - 22 * k), (cx + 18 * k, cy - 44 * k), (cx + 4 * k, cy - 34 * k)], BRASS_LIGHT, OUT, 3),
            ellipse(cx + 26 * k, cy - 20 * k, 9 * k, 13 * k, BRASS_LIGHT, OUT, 3),
            path("M%s %s q5 -5 10 0 M%s %s q5 -5 10 0" % (fmt(cx - 15 * k), fmt(cy - 12 * k), fmt(cx + 5 * k), fmt(cy - 12 * k)),
                 "none", OUT, 2.5),
            rect(cx - 16 * k, cy + 6 * k, 32 * k, 6 * k, RED, OUT, 2), circle(cx, cy + 16 * k, 5 * k, BRASS, OUT, 2)]


def market(after):
    b = [rect(0, 0, 750, 560, SKY, "none")]
    # the fruit shop at the left
    b += [rect(0, 90, 300, 470, PAPER_DARK, OUT, 4), rect(20, 100, 260, 60, WOOD, OUT, 4),
          text(150, 144, "八百屋", 38, PAPER), rect(20, 240, 260, 200, NAVY_DEEP, OUT, 4)]
    b += awning(0, 300, 168, GREEN)
    b += [rect(40, 300, 100, 130, WOOD_DARK, OUT, 3), rect(160, 300, 100, 130, WOOD_DARK, OUT, 3)]
    for i, x in enumerate((60, 110, 180, 230)):
        b.append(circle(x, 330 + (i % 2) * 40, 16, (LEAF, BRASS_LIGHT, RED, GREEN)[i], OUT, 2))
    # the stand: two steps of boxes
    b += [rect(10, 420, 280, 120, WOOD, OUT, 4), line(10, 480, 290, 480, WOOD_DARK, 3),
          rect(24, 540, 16, 24, WOOD_DARK, OUT, 3), rect(260, 540, 16, 24, WOOD_DARK, OUT, 3)]
    b += fruit_box(20, 404, "melon", LEAF, 14) + fruit_box(160, 404, "grape", NAVY_LIGHT, 11)
    b += fruit_box(20, 464, "apple", RED) + fruit_box(112, 464, "orange", BRASS_LIGHT) + fruit_box(204, 464, "apple", GREEN)
    if after:
        nx, ny = NOTE
        b.append(group([rect(-15, -20, 30, 36, WHITE, OUT, 2.5), path("M-9 -10 L9 -10 M-9 -2 L6 -2 M-9 6 L8 6", "none", GREY, 2),
                        poly([(8, -20), (15, -13), (8, -13)], PAPER_DARK, OUT, 1.5)],
                       transform="translate(%d %d) rotate(-12)" % (nx, ny)))
    b += price_tag(64, 502, "100") + price_tag(156, 502, "80") + price_tag(248, 502, "120") + price_tag(204, 440, "300")
    # the sweets shop at the right
    b += [rect(450, 90, 300, 470, PAPER, OUT, 4), rect(470, 100, 260, 60, NAVY_DEEP, OUT, 4),
          text(600, 144, "和菓子", 38, BRASS_LIGHT), rect(470, 240, 260, 200, WOOD_DARK, OUT, 4)]
    b += awning(450, 750, 168, RED)
    for x in (520, 600, 680):
        b += [rect(x - 34, 250, 68, 110, NAVY, OUT, 3), circle(x, 300, 12, PAPER, "none")]
    b += [rect(470, 420, 260, 120, WOOD_LIGHT, OUT, 4), rect(480, 430, 150, 60, "#c8dcea", OUT, 3, opacity=0.85)]
    for i, x in enumerate((506, 546, 586)):
        b += [ellipse(x, 474, 16, 10, (WHITE, GREEN, PAPER_DARK)[i], OUT, 2)]
    b += [rect(470, 540, 16, 24, WOOD_DARK, OUT, 3), rect(714, 540, 16, 24, WOOD_DARK, OUT, 3),
          rect(644, 404, 72, 18, RED, OUT, 3, rx=5)]
    if not after:
        b += maneki(680, 362, 1.0)
        b += sparkle(712, 330, 9)
    # the lantern string between the shops
    b.append(path("M300 110 Q375 150 450 110", "none", OUT, 2))
    for x, y in ((326, 124), (375, 134), (424, 124)):
        b += [ellipse(x, y + 12, 10, 14, RED, OUT, 2)]
    # the street clock between the shops
    cx, cy = CLOCK
    if after:
        b += [poly([(cx - 22, cy - 48), (cx - 16, cy - 70), (cx - 4, cy - 50)], BRASS_LIGHT, OUT, 3),
              poly([(cx + 2, cy - 50), (cx + 12, cy - 70), (cx + 20, cy - 48)], BRASS_LIGHT, OUT, 3),
              path("M%d %d Q%d %d %d %d" % (cx + 40, cy - 44, cx + 64, cy - 40, cx + 58, cy - 66), "none", OUT, 10),
              path("M%d %d Q%d %d %d %d" % (cx + 40, cy - 44, cx + 64, cy - 40, cx + 58, cy - 66), "none", BRASS_LIGHT, 5)]
    b += [rect(cx - 8, cy + 40, 16, 360, GREY_DARK, OUT, 3), rect(cx - 24, cy + 390, 48, 16, GREY_DARK, OUT, 3),
          rect(cx - 50, cy - 50, 100, 96, NAVY, OUT, 4, rx=10)]
    b += wall_clock(cx, cy, 34, 4, 10)
    # the paving
    b += [rect(0, 560, 750, 240, PAPER_SHADE, "none"), line(0, 560, 750, 560, OUT, 4)]
    for y in (610, 680, 760):
        b.append(line(0, y, 750, y, PAPER_DARK, 3))
    for i, y in enumerate((560, 610, 680)):
        for x in range(40 + (i % 2) * 50, 750, 100):
            b.append(line(x, y, x, y + (50, 70, 80)[i], PAPER_DARK, 3))
    # a bicycle by the clock
    b += [circle(260, 700, 34, "none", OUT, 5), circle(380, 700, 34, "none", OUT, 5),
          path("M260 700 L300 650 L360 650 L380 700 M300 650 L318 700 L360 650 M296 640 L312 640 M360 650 L354 630 L372 626",
               "none", RED_DARK, 5),
          rect(350, 612, 44, 24, WOOD_LIGHT, OUT, 3)]
    clues = {"note": (NOTE[0], NOTE[1] - 2, 100, 90), "clock": (cx + 6, cy - 14, 130, 150)}
    return b + frame_border(), clues


# the rebus note: three drawings, a row of boxes under each (one per letter), one box red
REBUS = [("tomato", "とまと"), ("yarn", "けいと"), ("berry", "いちご")]


def rebus_drawing(kind, cx, cy):
    if kind == "tomato":
        return [circle(cx, cy + 6, 40, RED, OUT, 4),
                poly(star(cx, cy - 30, 20, 7, 5), LEAF, OUT, 2)]
    if kind == "yarn":
        out = [path("M%d %d Q%d %d %d %d" % (cx + 30, cy + 30, cx + 60, cy + 60, cx + 20, cy + 62), "none", BRASS_DARK, 4),
               circle(cx, cy + 4, 40, BRASS, OUT, 4)]
        for d in (-24, -8, 8, 24):
            out.append(path("M%d %d Q%d %d %d %d" % (cx - 34, cy + d - 6, cx, cy + d + 18, cx + 34, cy + d - 14),
                            "none", BRASS_DARK, 3))
        return out + [line(cx - 10, cy - 58, cx + 34, cy + 20, GREY_DARK, 5), line(cx + 12, cy - 62, cx + 48, cy + 8, GREY_DARK, 5)]
    return [path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
                cx - 36, cy - 18, cx - 40, cy + 20, cx, cy + 52, cx + 40, cy + 20, cx + 36, cy - 18,
                cx, cy - 34, cx - 36, cy - 18), RED, OUT, 4),
            poly([(cx - 26, cy - 24), (cx - 6, cy - 36), (cx, cy - 52), (cx + 6, cy - 36), (cx + 26, cy - 24), (cx, cy - 20)],
                 LEAF, OUT, 3)] + [ellipse(cx + dx, cy + dy, 2.5, 4, BRASS_LIGHT, "none")
                                   for dx, dy in ((-16, -4), (10, -6), (-4, 12), (18, 14), (-20, 20), (2, 32))]


def rebus_note(solved):
    w, h = (750, 800) if solved else (600, 600)
    b = paper_card(w, h)
    b.append(text(w / 2, 90, "招き猫は", 40 if solved else 36, NAVY_DEEP))
    step = w / 3.4
    x0 = w / 2 - step
    box = 40 if solved else 34
    for i, (kind, name) in enumerate(REBUS):
        cx = x0 + i * step
        b += rebus_drawing(kind, cx, 220)
        for j in range(3):
            bx = cx + (j - 1.5) * box
            b.append(rect(bx, 300, box, box, RED if j == 0 else WHITE, OUT, 3))
            if solved:
                b.append(text(bx + box / 2, 300 + box * 0.78, name[j], int(box * 0.7), WHITE if j == 0 else NAVY_DEEP))
    b.append(text(w / 2, 420, "の　上に　いる", 40 if solved else 36, NAVY_DEEP))
    if solved:
        b += [text(w / 2, 520, "赤いますの字を、順に読むと", 36, GREY_DARK),
              rect(w / 2 - 170, 570, 340, 130, WHITE, RED, 6, rx=16),
              text(w / 2, 666, "とけい", 88, RED)]
    else:
        b.append(text(w / 2, 520, "（八百屋にはさまっていたメモ）", 26, GREY_DARK, weight="normal"))
    return w, h, b


# ---------------------------------------------------------------- case 13: the camping site

TENTS = [(150, RED), (375, BRASS), (600, GREEN)]   # centre x, cloth
TENT_FOOT = 440
COOLER = (130, 690)      # the cooler box's bottom centre
LOG = (640, 690)         # the hollow log's centre; its open end faces left


def paw(x, y, angle):
    return group([ellipse(0, 0, 6, 5, WOOD_DARK, "none")] +
                 [circle(dx, dy, 2.4, WOOD_DARK, "none") for dx, dy in ((7, -6), (9, -1), (9, 4), (7, 8))],
                 transform="translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(angle)))


def boot_print(x, y, angle):
    return group([ellipse(0, 0, 12, 7, WOOD_DARK, "none", opacity=0.8), ellipse(14, 0, 6, 6, WOOD_DARK, "none", opacity=0.8)],
                 transform="translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(angle)))


def tent(cx, cloth, lit):
    y = TENT_FOOT
    out = [poly([(cx - 100, y), (cx, y - 140), (cx + 100, y)], cloth, OUT, 4),
           poly([(cx - 34, y), (cx, y - 110), (cx + 34, y)], BRASS_LIGHT if lit else NAVY_DEEP, OUT, 3)]
    if lit:
        out.append(poly([(cx - 100, y), (cx, y - 140), (cx + 100, y)], BRASS_LIGHT, "none", opacity=0.35))
    out += [line(cx, y - 140, cx, y - 156, OUT, 4), line(cx - 100, y, cx - 124, y + 10, GREY_LIGHT, 2),
            line(cx + 100, y, cx + 124, y + 10, GREY_LIGHT, 2)]
    return out


def lantern(cx, cy, k=1.0):
    """The camp's lantern: a glowing glass between a dark cap and a dark foot, centred at cx, cy."""
    return [rect(cx - 10 * k, cy - 15 * k, 20 * k, 30 * k, BRASS_LIGHT, OUT, 3, rx=4 * k),
            rect(cx - 12 * k, cy - 21 * k, 24 * k, 8 * k, GREY_DARK, OUT, 2),
            rect(cx - 12 * k, cy + 13 * k, 24 * k, 6 * k, GREY_DARK, OUT, 2)]


def camp(after):
    b = [rect(0, 0, 750, 320, NIGHT, "none")]
    for i in range(18):
        b.append(circle((i * 149) % 730 + 10, (i * 97) % 200 + 12, 2.5, WHITE, "none"))
    b += [poly([(0, 320), (120, 200), (230, 300), (360, 170), (520, 300), (640, 220), (750, 290), (750, 330), (0, 330)],
               NAVY_MID, OUT, 3),
          rect(0, 320, 750, 480, GREEN_DARK, "none"), line(0, 320, 750, 320, OUT, 3),
          path("M0 470 Q375 430 750 470 L750 800 L0 800 Z", PAPER_SHADE, OUT, 3)]
    for x, y in ((40, 360), (300, 350), (700, 380), (480, 372)):
        b.append(path("M%d %d l6 -14 l6 14 l6 -12 l6 12" % (x, y), "none", GREEN, 3))
    for i, (x, cloth) in enumerate(TENTS):
        b += tent(x, cloth, lit=i != 1 or after)
    # the lantern pole by the table, with the camp's tag showing the lantern that hangs there
    b += [rect(276, 430, 8, 120, GREY_DARK, OUT, 2), path("M280 436 L300 436 L300 446", "none", OUT, 3),
          line(276, 462, 262, 470, OUT, 2), rect(214, 466, 58, 44, PAPER, OUT, 3, rx=4)]
    b += lantern(232, 488, 0.6) + [text(256, 484, "共", 13, RED_DARK), text(256, 502, "用", 13, RED_DARK)]
    if not after:
        b += [circle(300, 470, 26, BRASS_LIGHT, "none", opacity=0.35)] + lantern(300, 467)
    else:
        # the lantern, carried into the middle tent: seen through its open door
        mx = TENTS[1][0]
        b += [circle(mx, TENT_FOOT - 30, 30, WHITE, "none", opacity=0.5)] + lantern(mx, TENT_FOOT - 30)
    # the table
    b += [rect(30, 520, 230, 18, WOOD_LIGHT, OUT, 4), rect(50, 538, 14, 60, WOOD_DARK, OUT, 3),
          rect(226, 538, 14, 60, WOOD_DARK, OUT, 3), rect(70, 500, 30, 20, WHITE, OUT, 3), rect(180, 496, 22, 24, RED, OUT, 3)]
    # the campfire
    b += [ellipse(420, 600, 110, 40, BRASS_LIGHT, "none", opacity=0.25),
          line(380, 612, 460, 592, WOOD_DARK, 12), line(380, 592, 460, 612, WOOD_DARK, 12),
          path("M400 596 Q404 560 420 540 Q436 566 440 596 Z", RED, OUT, 3), path("M410 596 Q414 574 420 562 Q428 578 430 596 Z", BRASS_LIGHT, OUT, 2)]
    for a in (0, 45, 90, 135, 180, 200, 340):
        b.append(circle(420 + 58 * math.cos(math.radians(a)), 604 + 22 * math.sin(math.radians(a)), 9, GREY, OUT, 2))
    # the cooler box
    cx, cy = COOLER
    b += [rect(cx - 46, cy - 54, 92, 54, NAVY_LIGHT, OUT, 4, rx=4), rect(cx - 30, cy - 40, 60, 10, WHITE, OUT, 2)]
    if after:
        b += [poly([(cx - 48, cy - 54), (cx + 40, cy - 86), (cx + 46, cy - 74), (cx - 42, cy - 48)], WHITE, OUT, 3),
              path("M%d %d Q%d %d %d %d" % (cx + 20, cy - 54, cx + 30, cy - 30, cx + 52, cy - 24), "none", RED_DARK, 7)]
    else:
        b.append(rect(cx - 50, cy - 62, 100, 12, WHITE, OUT, 3, rx=3))
    # the hollow log lying on its side, open end to the left
    lx, ly = LOG
    b += [rect(lx - 70, ly - 34, 150, 68, WOOD, OUT, 4, rx=10), line(lx - 40, ly - 14, lx + 60, ly - 14, WOOD_DARK, 3),
          line(lx - 30, ly + 14, lx + 50, ly + 14, WOOD_DARK, 3),
          ellipse(lx - 70, ly, 22, 34, WOOD_LIGHT, OUT, 4), ellipse(lx - 70, ly, 14, 24, OUT, "none")]
    if after:
        b += [circle(lx - 75, ly - 6, 4, BRASS_LIGHT, "none"), circle(lx - 65, ly - 6, 4, BRASS_LIGHT, "none"),
              path("M%d %d Q%d %d %d %d" % (lx - 70, ly + 16, lx - 96, ly + 30, lx - 104, ly + 18), "none", RED_DARK, 7)]
        b += trail([(cx + 50, cy - 10), (300, 720), (470, 700), (lx - 100, ly + 10)], 30, paw, 7)
        b += trail([(250, 800), (330, 640), (360, TENT_FOOT + 20)], 36, boot_print, 10)
    clues = {"cooler": (cx - 2, cy - 38, 130, 110), "log": (lx - 20, ly, 224, 100),
             "tent2": (TENTS[1][0], TENT_FOOT - 70, 226, 176)}
    return b + frame_border(), clues


# ---------------------------------------------------------------- case 14: the park at night

LAMP = (70, 150)          # the lamp's head; everything casts its shadow away from it, to the right
BACK = 440                # where the trees and the bench stand
PARK_TREES = [(300, 64), (480, 76)]   # trunk x, canopy radius
GLOVE = (480, 592)        # the red glove on the ground (after)
FOLK = [(160, "jogger"), (360, "oldman"), (600, "student")]
SHADE = INK                # shadows: the outline ink, half seen through


def violin_case(cx, cy, k=1.0, fill=WOOD_DARK, stroke=OUT, angle=0, **kw):
    shape = path("M-40 0 Q-40 -22 -16 -20 Q0 -14 10 -10 L40 -7 Q48 0 40 7 L10 10 Q0 14 -16 20 Q-40 22 -40 0 Z",
                 fill, stroke, 3 if stroke != "none" else None, **kw)
    return group([shape], transform="translate(%s %s) rotate(%s) scale(%s)" % (fmt(cx), fmt(cy), fmt(angle), fmt(k)))


def cast(x, y, length):
    """Where a point on the ground line at x throws its shadow, length pixels from its foot."""
    d = x - LAMP[0]
    return x + d * length, y + 8 + length * 40


def night_park(after):
    b = [rect(0, 0, 750, 380, NIGHT, "none"), circle(640, 80, 34, PAPER, OUT, 3), circle(626, 72, 6, PAPER_DARK, "none"),
         circle(650, 94, 4, PAPER_DARK, "none")]
    for i in range(22):
        b.append(circle((i * 131) % 730 + 10, (i * 71) % 330 + 12, 2.5, WHITE, "none"))
    # far bushes and the ground
    b += [path("M0 380 Q80 330 160 370 Q240 320 330 366 Q420 330 520 364 Q620 320 750 362 L750 400 L0 400 Z", LEAF_DARK, OUT, 3),
          rect(0, 392, 750, 408, GREEN_DARK, "none"), line(0, 392, 750, 392, OUT, 3),
          ellipse(210, 520, 330, 130, BRASS_LIGHT, "none", opacity=0.16),
          path("M0 640 Q300 560 750 620 L750 690 Q300 640 0 720 Z", GREY_DARK, OUT, 3)]
    # shadows first, so that what throws them stands on them
    for x, r in PARK_TREES:
        sx, sy = cast(x, BACK, 0.18)
        b += [poly([(x - 9, BACK), (x + 9, BACK), (sx + 12, sy + 4), (sx - 6, sy + 4)], SHADE, "none", opacity=0.75),
              ellipse(sx + r * 0.7, sy + 6, r * 0.85, 24, SHADE, "none", opacity=0.75)]
    sx, sy = cast(PARK_TREES[1][0], BACK, 0.18)
    shadow_x = sx + PARK_TREES[1][1] * 0.7          # the far tree's canopy shadow
    case_at = (shadow_x + 40, sy + 40)
    if after:
        b += [line(shadow_x + 14, sy + 14, case_at[0] - 22, case_at[1] - 6, SHADE, 4, opacity=0.75),
              violin_case(case_at[0], case_at[1], 0.85, SHADE, "none", angle=24, opacity=0.75)]
    # the bench and its shadow
    b += [poly([(110, BACK + 6), (250, BACK + 6), (296, BACK + 30), (156, BACK + 30)], SHADE, "none", opacity=0.7),
          rect(100, BACK - 70, 150, 16, WOOD, OUT, 3), rect(100, BACK - 48, 150, 16, WOOD, OUT, 3),
          rect(96, BACK - 26, 158, 14, WOOD_LIGHT, OUT, 3),
          rect(108, BACK - 12, 10, 18, OUT, "none"), rect(232, BACK - 12, 10, 18, OUT, "none")]
    if not after:
        b += [violin_case(176, BACK - 40, 0.95)]
    # the trees
    for x, r in PARK_TREES:
        b += [rect(x - 10, BACK - 150, 20, 150, WOOD_DARK, OUT, 3),
              circle(x, BACK - 160 - r * 0.4, r, GREEN_DARK, OUT, 4),
              circle(x - r * 0.5, BACK - 150 - r * 0.2, r * 0.6, LEAF_DARK, OUT, 3),
              circle(x + r * 0.45, BACK - 170 - r * 0.1, r * 0.55, LEAF_DARK, OUT, 3)]
    # the lamp
    lx, ly = LAMP
    b += [rect(lx - 7, ly + 20, 14, BACK - ly - 10, GREY_DARK, OUT, 3), rect(lx - 18, BACK - 4, 36, 12, GREY_DARK, OUT, 3),
          circle(lx, ly, 40, BRASS_LIGHT, "none", opacity=0.3),
          poly([(lx - 22, ly + 20), (lx - 14, ly - 14), (lx + 14, ly - 14), (lx + 22, ly + 20)], BRASS_LIGHT, OUT, 3),
          rect(lx - 24, ly + 18, 48, 8, GREY_DARK, OUT, 2), poly([(lx - 18, ly - 14), (lx, ly - 28), (lx + 18, ly - 14)], GREY_DARK, OUT, 2)]
    # the three people in front, each with a short shadow to the right
    for x, who in FOLK:
        b.append(ellipse(x + 40, 790, 46, 10, SHADE, "none", opacity=0.7))
        if who == "jogger":
            b += figure(x, 786, GREEN, hair=OUT, legs=GREY_DARK, scale=0.72)
        elif who == "oldman":
            b += figure(x, 786, WOOD, WOOD_DARK, WOOD_DARK, hat=(GREY_DARK, GREY_DARK), legs=GREY_DARK, scale=0.72)
        else:
            b += figure(x, 786, NAVY_LIGHT, RED, SKIN if after else RED, hair=WOOD_DARK, scale=0.72)
    if after:
        gx, gy = GLOVE
        b.append(group([ellipse(0, 0, 20, 14, RED, OUT, 3), ellipse(-16, -10, 6, 9, RED, OUT, 3),
                        rect(14, -12, 10, 24, RED_DARK, OUT, 2, rx=3)], transform="translate(%d %d) rotate(-20)" % (gx, gy)))
    clues = {"glove": (GLOVE[0], GLOVE[1], 100, 90),
             "student": (FOLK[2][0], 786 - 0.72 * 170, 130, 0.72 * 340 + 16),
             "shadow": (shadow_x + 8, sy + 26, 170, 100)}
    return b + frame_border(), clues


# ---------------------------------------------------------------- case 15: the fishing pond

POND = (375, 500, 300, 112)   # centre and radii of the pond
KOI = [(190, 450, 10, "spot"), (330, 430, -8, "red"), (490, 452, 6, None),
       (230, 548, -12, "red"), (400, 556, 4, "spot")]
NUSHI = (560, 540, -20)       # the real master carp, back in the pond (after)
STEW = (640, 336)             # the shop's keeping tank, seen from above
STEW_KOI = [(600, 322, 0, "spot"), (676, 320, 180, "red"), (604, 352, 180, "red"), (680, 352, 0, "spot")]
ANGLERS = [(140, RED), (375, NAVY_LIGHT), (610, GREEN)]
WET = GREEN_DARK           # a soaked green sleeve
POSTER = (292, 192)        # the top left corner of the master carp's poster on the grass


def koi_top(cx, cy, angle, mark, k=1.0, body=None):
    """A carp seen from above, head to the right before turning by angle."""
    body = body or (WHITE if mark == "red" else BRASS_LIGHT)
    g = [poly([(-28, 0), (-44, -12), (-40, 0), (-44, 12)], body, OUT, 2.5),
         ellipse(-4, -11, 8, 5, body, OUT, 2), ellipse(-4, 11, 8, 5, body, OUT, 2),
         ellipse(0, 0, 30, 11, body, OUT, 3), circle(22, -5, 2, OUT, "none"), circle(22, 5, 2, OUT, "none")]
    if mark == "star":
        g.append(poly(star(2, 0, 9, 3.6), OUT, "none"))
    elif mark == "spot":
        g.append(circle(2, 0, 6.5, OUT, "none"))
    elif mark == "red":
        g += [ellipse(-8, 0, 9, 6, RED, "none"), ellipse(12, -1, 6, 5, RED, "none")]
    return group(g, transform="translate(%s %s) rotate(%s) scale(%s)" % (fmt(cx), fmt(cy), fmt(angle), fmt(k)))


def koi_side(cx, cy, mark, k=1.0):
    g = [poly([(-50, 0), (-76, -22), (-68, 0), (-76, 22)], BRASS_LIGHT, OUT, 3),
         path("M-52 0 Q-30 -30 10 -26 Q44 -22 56 0 Q44 20 10 22 Q-30 26 -52 0 Z", BRASS_LIGHT, OUT, 3),
         poly([(-10, -24), (10, -36), (16, -24)], BRASS, OUT, 2), circle(40, -6, 4, OUT, "none"),
         path("M52 4 Q58 10 64 12", "none", OUT, 2), path("M30 -14 Q34 0 30 14", "none", BRASS_DARK, 2)]
    if mark == "star":
        g.append(poly(star(2, -10, 11, 4.4), OUT, "none"))
    else:
        g.append(circle(2, -10, 8, OUT, "none"))
    return group(g, transform="translate(%s %s) scale(%s)" % (fmt(cx), fmt(cy), fmt(k)))


def nushi_poster(x, y):
    """The poster of the pond's master carp on its stand: the star on its back is its mark."""
    return [rect(x + 20, y + 130, 10, 44, WOOD_DARK, OUT, 2), rect(x + 130, y + 130, 10, 44, WOOD_DARK, OUT, 2),
            rect(x, y, 160, 136, WOOD_DARK, OUT, 3, rx=4), rect(x + 8, y + 8, 144, 120, PAPER, OUT, 2),
            text(x + 80, y + 34, "池のぬし", 22, RED_DARK), koi_side(x + 84, y + 78, "star", 0.9),
            text(x + 80, y + 120, "背中に星のもよう", 14, NAVY_DEEP)]


def stew_board(x, y):
    """The shop's board of the carp kept in its tank: two golden carp with a spot, two red and white."""
    out = [rect(x, y, 86, 70, PAPER, OUT, 3, rx=3), text(x + 43, y + 18, "生けす", 14, RED_DARK)]
    for i, mark in enumerate(("spot", "red")):
        out += [koi_top(x + 28, y + 34 + i * 22, 0, mark, 0.5), text(x + 64, y + 39 + i * 22, "×2", 14, NAVY_DEEP)]
    return out


def pond(after):
    b = [rect(0, 0, 750, 150, SKY, "none"), rect(0, 150, 750, 650, LEAF, "none"), line(0, 150, 750, 150, OUT, 3)]
    for x, r in ((60, 60), (160, 46), (260, 58), (380, 44), (460, 56)):
        b.append(circle(x, 150 - r * 0.3, r, LEAF_DARK, OUT, 3))
    b.append(rect(0, 150, 750, 30, LEAF, "none"))
    b.append(line(0, 180, 750, 180, LEAF_DARK, 2))
    # the weighing table with its glass tank
    b += [rect(40, 190, 200, 36, PAPER, OUT, 3), text(140, 218, "計量所", 24, RED_DARK),
          rect(50, 330, 180, 16, WOOD_LIGHT, OUT, 3), rect(62, 346, 12, 50, WOOD_DARK, OUT, 3), rect(206, 346, 12, 50, WOOD_DARK, OUT, 3),
          rect(60, 240, 160, 90, "#c8dcea", OUT, 4, opacity=0.9), rect(62, 256, 156, 72, SEA, "none", opacity=0.45)]
    b.append(koi_side(144, 292, "spot" if after else "star"))
    b.append(path("M70 248 L84 248 L70 270 Z", WHITE, "none", opacity=0.8))
    b += nushi_poster(*POSTER)
    # the shop hut, its board of the carp it keeps, and its keeping tank
    b += [rect(560, 60, 170, 230, WOOD, OUT, 4), poly([(544, 70), (645, 20), (746, 70)], RED_DARK, OUT, 4),
          rect(590, 100, 110, 36, PAPER, OUT, 3), text(645, 127, "つり堀", 24, NAVY_DEEP),
          rect(590, 146, 50, 40, SKY, OUT, 3), rect(660, 170, 46, 120, WOOD_DARK, OUT, 3)]
    b += stew_board(568, 198)
    sx, sy = STEW
    b += [rect(sx - 84, sy - 40, 168, 80, WOOD_LIGHT, OUT, 4), rect(sx - 72, sy - 30, 144, 60, SEA, OUT, 3)]
    for i, (x, y, a, mark) in enumerate(STEW_KOI):
        if after and i == 3:
            continue
        b.append(koi_top(x, y, a, mark, 0.8))
    # the pond
    cx, cy, rx, ry = POND
    b += [ellipse(cx, cy + 8, rx + 14, ry + 12, PAPER_SHADE, OUT, 4), ellipse(cx, cy, rx, ry, SEA, OUT, 3)]
    for x, y in ((150, 500), (470, 520), (300, 590), (600, 470)):
        b.append(path("M%d %d q12 -6 24 0 q12 6 24 0" % (x, y), "none", SKY, 3))
    for x, y, a, mark in KOI:
        b.append(koi_top(x, y, a, mark))
    if after:
        b.append(koi_top(*NUSHI[:2], NUSHI[2], "star"))
    for x, y, r in ((596, 566, 24), (120, 520, 22), (350, 490, 16), (470, 600, 18)):
        b += [ellipse(x, y, r, r * 0.6, GREEN, OUT, 3),
              poly([(x, y), (x + r + 3, y - 6), (x + r + 3, y + 6)], SEA, "none"),
              line(x, y, x + r - 1, y - 5, OUT, 2), line(x, y, x + r - 1, y + 5, OUT, 2)]
    # the anglers on the near bank, each with a rod and a bucket
    for x, coat in ANGLERS:
        wet = after and coat == GREEN
        tip = x + 30 + (375 - x) * 0.1
        b += [line(x + 40, 700, tip, 598, WOOD_DARK, 4), line(tip, 598, tip, 616, GREY_LIGHT, 1.5)]
        b += figure(x, 790, coat, hat=(BRASS, BRASS_DARK), sleeve=WET if wet else None, scale=0.55)
        if wet:
            for dx, dy in ((30, 742), (36, 756), (27, 768)):
                b.append(path("M%d %d q4 6 0 9 q-4 -3 0 -9 Z" % (x + dx, dy), SKY, OUT, 1.5))
        b += [poly([(x + 62, 752), (x + 98, 752), (x + 94, 792), (x + 66, 792)], GREY_LIGHT, OUT, 3),
              ellipse(x + 80, 752, 18, 5, SEA, OUT, 2), poly([(x + 74, 740), (x + 80, 750), (x + 86, 740)], BRASS_LIGHT, OUT, 2)]
    clues = {"tank_koi": (140, 286, 180, 110), "nushi": (NUSHI[0] - 4, NUSHI[1], 124, 100),
             "stew": (sx, sy, 200, 112), "wet": (ANGLERS[2][0], 790 - 0.55 * 170, 120, 0.55 * 340 + 20)}
    return b + frame_border(), clues


def whole_pixels(scene):
    """The document holds rectangles in whole picture pixels: round the clue rectangles once,
    here, so the answer picture's ring and the document's rectangle stay the same numbers."""
    def draw(after):
        body, clues = scene(after)
        return body, {k: tuple(int(round(v)) for v in r) for k, r in clues.items()}
    return draw


SCENES = {name: whole_pixels(fn) for name, fn in
          (("harbour", harbour), ("market", market), ("camp", camp), ("night_park", night_park), ("pond", pond))}
NOTES = {"rebus": rebus_note}
CASES = [
    {"title": "第十一の事件　港の赤い小箱", "scene": "harbour", "sections": [
        tap("桟橋のロープ", "bollard",
            "港の桟橋の木箱の上から、真珠の入った赤い小箱が消えた。桟橋に、小箱の行方を教えるおかしな物がある。それはどこ？",
            "船は一そうもつないでいないのに、何かが結ばれている所がある。桟橋のふちに目を向けよう。",
            "桟橋のふちの係船柱にロープが結ばれ、海の中へたれていた。つないである船はない。誰かが何かを、海へ下ろしたのだ。"),
        tap("ロープの先", "chest",
            "ロープは海の中へ続いている。赤い小箱は、今どこにある？",
            "海の中には、よく似た線がもう一本ある。ロープを桟橋から、一本だけたどってみよう。",
            "ロープは浮きの鎖と交わりながら、海の底へ続いていた。その先に赤い小箱が結ばれている。犯人は、あとで引き上げるつもりで小箱を沈めたのだ。"),
        tap("犯人の船", "boat2",
            "このロープは、港の船のどれかから持ち出された物だ。ロープを持ち出したのは、どの船の者？",
            "桟橋の「港のきまり」の立て札を読もう。それから、三そうの船の甲板を見くらべよう。",
            "港のきまりでは、どの船も甲板にロープを一束ずつ積んでいる。一番と三番の船には束があるが、二番の船の甲板には何もない。小箱を沈めたのは二番の船の船員で、夜のうちに引き上げて港を出るつもりだった。"),
    ]},
    {"title": "第十二の事件　消えた招き猫", "scene": "market", "sections": [
        tap("はさまったメモ", "note",
            "商店街の和菓子屋の赤い座ぶとんから、金色の招き猫が消えた。かわりに、招き猫を隠した者のメモが、商店街のどこかにはさまっている。メモはどこ？",
            "たくさん並んだ売り物のすき間に、売り物ではない白い物がはさまっている。",
            "八百屋の店先、リンゴとミカンの箱のすき間に、小さく折ったメモがはさまっていた。メモには、絵とます目だけの暗号が書かれていた。"),
        word("絵の暗号", "とけい", ["い", "ま", "と", "ち", "ね", "け", "ご", "か", "し", "う"],
             "メモには、三つの絵と、ます目が描かれていた。招き猫は、何の上にいる？",
             "ます目の数は、絵の名前の字の数。赤いますは、名前の何番目の字だろう。",
             "トマト、けいと、イチゴ。赤いますはどれも一番目なので「と」「け」「い」。招き猫は「とけい」の上にいる。",
             "rebus"),
        tap("招き猫のありか", "clock",
            "暗号が示した場所を、商店街の中でさがそう。招き猫は、今どこにいる？",
            "暗号の答えの物は、この商店街に一つだけ。てっぺんまで、よく見上げてみよう。",
            "商店街の時計の上から、金色の耳としっぽがのぞいていた。招き猫を隠したのは商店街の会長。あしたの宝さがし大会の、一つ目の問題にするつもりだったのだ。"),
    ]},
    {"title": "第十三の事件　夜のキャンプ", "scene": "camp", "sections": [
        tap("荒らされた所", "cooler",
            "キャンプ場の夜。みんなが星を見に出かけているあいだに、何者かが食べ物を持ち出した。荒らされた所はどこ？",
            "テーブルのまわりの、食べ物をしまっておく物を見てみよう。ふたはどうなっている？",
            "クーラーボックスのふたがずれて開き、中のソーセージが引っぱり出されていた。出かける前には、ふたはきちんと閉めてあった。"),
        tap("足あとの行方", "log",
            "クーラーボックスから、小さな足あとが続いている。ソーセージを持ち去った者は、今どこにいる？",
            "地面には二種類の足あとがある。指の形が小さい方だけを、最後までたどろう。",
            "小さな四本指の足あとは、たき火の前を通って倒れた丸太の穴へ続いていた。穴の奥で二つの目が光り、ソーセージのはしがのぞいている。犯人は、おなかをすかせたタヌキだった。"),
        tap("消えたランタン", "tent2",
            "もう一つ、ポールのかぎに掛けてあった共用のランタンも消えていた。ランタンは、今どこにある？",
            "ポールの札に、ランタンの形が描いてある。同じ形の物をさがそう。人の足あとも手がかりになる。",
            "ポールのかぎは空っぽで、札と同じ形のランタンが、まん中のテントの入り口の奥で光っていた。人の足あとも、その入り口へ続いている。ランタンは、水くみから戻ったキャンパーが、テントの中へ持ちこんだだけだった。"),
    ]},
    {"title": "第十四の事件　夜の公園の影", "scene": "night_park", "sections": [
        tap("落ちた手袋", "glove",
            "夜の公園。バイオリン奏者が飲み物を買いに行ったすきに、ベンチのケースが消えた。地面に、誰かの落とし物がある。それはどこ？",
            "暗い所の小さな物は見つけにくい。道のまわりの草の上を、よく見てみよう。",
            "道のそばの地面に、赤い手袋が片方だけ落ちていた。ついさっきまで、誰かの手にはめられていた物だ。"),
        tap("手袋の持ち主", "student",
            "公園には三人の人がいる。落ちていた手袋の持ち主は誰？",
            "手袋は、ふつう両手に一組ではめる。三人の手もとを見くらべよう。",
            "右の学生は、片方の手にだけ、落ちていたのと同じ赤い手袋をしている。もう片方の手は素手だ。落ちていた手袋は、学生の物だ。"),
        tap("かくれたケース", "shadow",
            "学生は「ケースなんて知らない」と言う。ケースは見えない所に隠されているが、この絵の中に、そのありかを教える手がかりがある。それはどこ？",
            "街灯に照らされた物には、みな影ができる。影の形を、物の形と一つずつ見くらべよう。",
            "右の木の影に、木にはないはずの細長い出っぱりがあった。ケースは木の向こう側の枝に掛けられていたのだ。学生は奏者の弟で、演奏会の前に、ケースにこっそりお祝いのカードを入れたかったのだという。"),
    ]},
    {"title": "第十五の事件　釣り池のぬし", "scene": "pond", "sections": [
        tap("水槽の魚", "tank_koi",
            "釣り大会で、池のぬしと呼ばれる金色のコイが釣り上げられ、計量所の水槽に入れられた。だが水槽の魚は、ぬしではないらしい。ぬしのポスターとくらべて、水槽の中でちがっている所はどこ？",
            "ポスターのぬしの背中のもようを、よく覚えておこう。",
            "ポスターのぬしの背には、星の形の黒いもようがある。水槽の魚のもようは丸い。よく似た別のコイに、すりかえられたのだ。"),
        tap("本物のぬし", "nushi",
            "本物のぬしは、もう池へ逃がされている。池の中のぬしはどれ？",
            "ポスターと同じ、星の形のもようをさがそう。池のコイを一匹ずつ見ていこう。",
            "右のハスの葉のそばにいる金色のコイの背に、ポスターと同じ星の形のもようがある。これが本物のぬしだ。"),
        tap("魚の出どころ", "stew",
            "水槽に入れられた、にせのぬしは、どこから持ち出された？",
            "金色のコイがいる所は、池のほかにもある。小屋の札に書かれた魚の数と、数えくらべよう。",
            "小屋の札によれば、生けすには丸いもようの金色のコイが二匹、紅白のコイが二匹いるはずだ。今、金色のコイは一匹しかいない。にせのぬしは、この生けすから持ち出された。"),
        tap("ぬれた袖", "wet",
            "生けすのコイをつかみ、ぬしを池に逃がした者は、三人の釣り人の中にいる。それは誰？",
            "水に手を入れれば、あとが残る。三人の両腕の袖を見くらべよう。",
            "右の釣り人の片方の袖だけが、ぬれて色が変わり、しずくが落ちている。すりかえたのは釣り堀の主人の息子。「ぬしは池の守り神だから、持ち帰らせたくなかった」と打ち明けた。"),
    ]},
]
