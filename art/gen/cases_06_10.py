"""Cases 6 to 10: their scenes (drawn before and after the incident, 750x800), their sections
and the note pictures of their word sections.

SCENES maps a scene name to a function (after) -> (shapes, clues), as in scenes.py; NOTES maps
a note name to a function (solved) -> (width, height, shapes), as note_picture in cases.py."""
import math

from casekit import *             # noqa: F401,F403
from scenes import *              # noqa: F401,F403


# ---------------------------------------------------------------- shared pieces

def tiled_wall(y1, base=PAPER, grout=PAPER_DARK, size=50):
    out = [rect(0, 0, 750, y1, base, "none")]
    for y in range(size, y1, size):
        out.append(line(0, y, 750, y, grout, 2))
    for x in range(size, 750, size):
        out.append(line(x, 0, x, y1, grout, 2))
    return out


def checker_floor(y0, light=PAPER, dark=PAPER_SHADE, size=50):
    out = [rect(0, y0, 750, 800 - y0, light, "none")]
    for row in range((800 - y0) // size + 1):
        for col in range(750 // size + 1):
            if (row + col) % 2 == 0:
                out.append(rect(col * size, y0 + row * size, size, size, dark, "none", opacity=0.8))
    out.append(line(0, y0, 750, y0, OUT, 5))
    return out


def paw(x, y, angle, color=WHITE):
    """One small paw print; the toes point along angle (degrees, 0 = right, 90 = down)."""
    return group([ellipse(0, 0, 7, 6, color, GREY, 1.5),
                  circle(9, -6, 3, color, GREY, 1), circle(11, 0, 3, color, GREY, 1), circle(9, 6, 3, color, GREY, 1)],
                 transform="translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(angle)))


def puppy_tail(x, y):
    """A brown curled tail sticking out to the left of (x, y)."""
    return [path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
        x, y - 10, x - 40, y - 12, x - 52, y - 44, x - 46, y - 58, x - 34, y - 44, x - 26, y - 18, x, y + 8)),
        WOOD_LIGHT, OUT, 3)]


# ---------------------------------------------------------------- case 6: the kitchen

def kitchen(after):
    b = tiled_wall(540)
    b += checker_floor(540)
    # window over the counter
    b += [rect(70, 70, 230, 180, SKY, OUT, 5), line(185, 70, 185, 250, OUT, 5), line(70, 160, 300, 160, OUT, 4),
          ellipse(120, 230, 50, 24, LEAF, OUT, 3), ellipse(260, 236, 44, 20, LEAF_DARK, OUT, 3),
          rect(70, 70, 230, 180, "none", WHITE, 8), rect(60, 250, 250, 14, WHITE, OUT, 3)]
    # the wall shelf with plates and the clock
    b += wall_clock(420, 130, 44, 10, 0)
    b += [rect(520, 170, 200, 14, WOOD_LIGHT, OUT, 3)]
    for i, x in enumerate((548, 600, 652, 700)):
        b += [ellipse(x, 140, 24, 30, WHITE, OUT, 3), ellipse(x, 140, 14, 18, "none", NAVY_LIGHT, 2)]
    b += [rect(520, 260, 200, 14, WOOD_LIGHT, OUT, 3),
          rect(540, 214, 40, 46, RED, OUT, 3, rx=6), rect(548, 204, 24, 12, WOOD_DARK, OUT, 2),
          rect(600, 220, 36, 40, BRASS, OUT, 3, rx=6), rect(606, 210, 24, 12, WOOD_DARK, OUT, 2),
          rect(656, 206, 44, 54, GREEN, OUT, 3, rx=6), rect(664, 196, 28, 12, WOOD_DARK, OUT, 2)]
    # the counter and its cupboards
    b += [rect(30, 424, 420, 126, WOOD, OUT, 5), rect(20, 404, 440, 24, GREY_LIGHT, OUT, 4)]
    for x in (44, 180, 316):
        b += [rect(x, 438, 120, 100, WOOD_LIGHT, OUT, 3), circle(x + 104, 488, 6, BRASS, OUT, 2)]
    # the kettle at the left end of the counter
    b += [path("M32 404 Q30 354 60 350 Q90 354 88 404 Z", GREY, OUT, 4),
          path("M88 376 L104 362", "none", OUT, 5), path("M42 356 Q60 330 78 356", "none", OUT, 4)]
    clues = {"cake": (300, 352, 150, 120), "flour": (175, 386, 120, 88), "table": (580, 660, 332, 184)}
    # the flour bag: standing before, knocked over after with its flour spilled
    if after:
        b += [path("M150 404 Q150 386 176 384 Q206 380 222 392 Q234 400 226 406 L150 406 Z", WHITE, GREY, 2),
              path("M214 408 Q218 420 212 430", "none", WHITE, 5),
              group([rect(-24, -40, 48, 64, PAPER_DARK, OUT, 3, rx=4), rect(-24, -44, 48, 12, PAPER_SHADE, OUT, 3),
                     text(0, 0, "粉", 22, WOOD_DARK)], transform="translate(150 378) rotate(-78)")]
        b += [paw(186, 396, 10), paw(208, 394, -4)]
    else:
        b += [rect(152, 338, 52, 66, PAPER_DARK, OUT, 3, rx=4), rect(152, 332, 52, 12, PAPER_SHADE, OUT, 3),
              text(178, 382, "粉", 24, WOOD_DARK)]
    # the cake stand, with the birthday cake before
    b += [ellipse(300, 398, 26, 7, GREY_LIGHT, OUT, 3), rect(294, 370, 12, 28, GREY_LIGHT, OUT, 2),
          ellipse(300, 368, 62, 10, WHITE, OUT, 3)]
    if after:
        b += [circle(280, 362, 4, PAPER_SHADE, "none"), circle(318, 364, 3, PAPER_SHADE, "none"),
              circle(300, 360, 3, PAPER_SHADE, "none")]
    else:
        b += [rect(254, 316, 92, 48, PAPER, OUT, 4, rx=8),
              path("M254 330 Q266 342 278 330 Q290 342 302 330 Q314 342 326 330 Q338 342 346 330 L346 324 L254 324 Z",
                   WHITE, OUT, 2),
              circle(276, 310, 9, RED, OUT, 2), circle(300, 308, 9, RED, OUT, 2), circle(324, 310, 9, RED, OUT, 2),
              rect(297, 286, 6, 18, NAVY_LIGHT, OUT, 1.5), path("M300 272 Q306 280 300 286 Q294 280 300 272 Z", BRASS_LIGHT, OUT, 1.5)]
    # the dining table under its checked cloth
    cloth = [rect(476, 560, 264, 176, RED, OUT, 4)]
    for cx in range(476, 740, 44):
        for cy in range(560, 736, 44):
            if ((cx - 476) // 44 + (cy - 560) // 44) % 2 == 0:
                cloth.append(rect(cx, cy, 44, 44, WHITE, "none", opacity=0.55))
    cloth += [rect(476, 560, 264, 176, "none", OUT, 4), rect(466, 548, 284, 18, WOOD_LIGHT, OUT, 4)]
    b += cloth
    b += [path("M600 548 L592 504 L624 504 L616 548 Z", NAVY_LIGHT, OUT, 3),
          circle(596, 490, 12, BRASS_LIGHT, OUT, 2), circle(620, 486, 12, WHITE, OUT, 2), circle(608, 470, 12, RED, OUT, 2)]
    # the puppy's bed at the front left
    b += [ellipse(140, 712, 100, 44, WOOD_DARK, OUT, 4), ellipse(140, 704, 80, 30, RED_DARK, OUT, 3)]
    if after:
        b += trail([(210, 560), (300, 612), (380, 676), (470, 712)], 30, paw, 7)
        b += puppy_tail(478, 726)
    else:
        # the puppy asleep in its bed
        b += [ellipse(140, 692, 56, 26, WOOD_LIGHT, OUT, 3), circle(96, 686, 22, WOOD_LIGHT, OUT, 3),
              ellipse(92, 668, 10, 16, WOOD_DARK, OUT, 2), path("M86 688 Q92 692 98 688", "none", OUT, 2),
              circle(76, 694, 4, OUT, "none"), path("M192 692 Q214 680 206 666", "none", WOOD_LIGHT, 8)]
    return b + frame_border(), clues


# ---------------------------------------------------------------- case 7: the classroom

HAM_POEM = ["ぼくは　ハム太。", "うちから　おでかけ。", "しんぱい　しないでね。"]


def hamster_face(cx, cy, k=1.0):
    return [circle(cx - 11 * k, cy - 9 * k, 5 * k, WOOD_LIGHT, OUT, 2), circle(cx + 11 * k, cy - 9 * k, 5 * k, WOOD_LIGHT, OUT, 2),
            ellipse(cx, cy, 16 * k, 12 * k, BRASS_LIGHT, OUT, 2.5), ellipse(cx, cy + 4 * k, 9 * k, 6 * k, WHITE, "none"),
            circle(cx - 6 * k, cy - 2 * k, 2.2 * k, OUT, "none"), circle(cx + 6 * k, cy - 2 * k, 2.2 * k, OUT, "none"),
            circle(cx, cy + 2 * k, 1.6 * k, RED_DARK, "none")]


def red_cap(cx, top, hamster=False):
    """A red school cap hanging by its elastic from a desk hook at (cx, top)."""
    out = [path("M%s %s L%s %s M%s %s L%s %s" % (cx, top, cx - 18, top + 22, cx, top, cx + 18, top + 22), "none", OUT, 2)]
    out += [path("M%s %s Q%s %s %s %s Z" % (cx - 32, top + 62, cx, top + 4, cx + 32, top + 62), RED, OUT, 3),
            path("M%s %s L%s %s" % (cx, top + 18, cx, top + 60), "none", RED_DARK, 2),
            ellipse(cx, top + 64, 40, 9, RED_DARK, OUT, 3)]
    if hamster:
        out += hamster_face(cx - 2, top + 74, 0.9)
        out.append(path("M%s %s Q%s %s %s %s" % (cx + 30, top + 66, cx + 42, top + 72, cx + 36, top + 82), "none", WOOD_LIGHT, 4))
    return out


def classroom(after):
    b = [rect(0, 0, 750, 520, PAPER, "none"), rect(0, 430, 750, 90, PAPER_DARK, OUT, 3)]
    b += planks(520, 800, WOOD_LIGHT, WOOD, 80)
    b.append(rect(0, 512, 750, 12, WOOD_DARK, OUT, 3))
    # the blackboard
    b += [rect(30, 60, 450, 250, WOOD, OUT, 5), rect(44, 74, 422, 222, GREEN_DARK, OUT, 3),
          rect(30, 306, 450, 14, WOOD_LIGHT, OUT, 3), rect(90, 298, 26, 8, WHITE, OUT, 1.5),
          rect(380, 294, 44, 14, NAVY_LIGHT, OUT, 2)]
    b.append(text(400, 276, "日直　さくら", 22, WHITE))
    if after:
        for i, row in enumerate(HAM_POEM):
            b.append(text(64, 128 + i * 54, row, 30, WHITE, anchor="start"))
    else:
        b += [text(400, 112, "6月12日", 24, WHITE),
              path("M70 110 Q110 96 150 110 M70 150 Q140 136 210 150", "none", WHITE, 3, opacity=0.35)]
    # the window and the low shelf under it, with the cage on top
    b += [rect(530, 50, 190, 200, SKY, OUT, 5), line(625, 50, 625, 250, OUT, 4), line(530, 150, 720, 150, OUT, 4),
          rect(530, 50, 190, 200, "none", WHITE, 8), rect(520, 248, 210, 12, WHITE, OUT, 3)]
    b.append(rect(500, 352, 240, 168, WOOD_LIGHT, OUT, 4))
    for x in (512, 590, 668):
        b.append(rect(x, 370, 62, 60, WOOD_DARK, OUT, 3))
        b.append(rect(x, 444, 62, 60, WOOD_DARK, OUT, 3))
    b += [rect(524, 388, 18, 42, NAVY_LIGHT, OUT, 2), rect(544, 394, 16, 36, BRASS, OUT, 2),
          rect(690, 462, 30, 42, RED, OUT, 2)]
    clues = {"cage": (620, 308, 150, 108), "cap": (445, 664, 116, 120)}
    # the cage: bars, roof, door; the hamster in it before
    b += [rect(562, 338, 116, 14, RED, OUT, 3)]
    if not after:
        b += [ellipse(600, 326, 26, 12, BRASS_LIGHT, OUT, 2.5), ellipse(606, 330, 12, 5, WHITE, "none")]
        b += hamster_face(578, 318, 0.9)
        b += [ellipse(644, 334, 10, 4, PAPER_SHADE, OUT, 1.5)]
    for x in range(566, 680, 12):
        b.append(line(x, 276, x, 338, GREY, 2))
    b += [path("M562 278 Q620 248 678 278 Z", GREY_LIGHT, OUT, 3), rect(562, 276, 116, 62, "none", OUT, 3)]
    if after:
        b += [poly([(650, 300), (676, 292), (676, 330), (650, 336)], GREY_LIGHT, OUT, 2.5)]
        for y in (304, 316):
            b.append(line(654, y, 672, y - 6, GREY, 2))
    else:
        b += [rect(644, 300, 28, 36, "none", OUT, 2.5)]
    # the teacher's desk
    b += [rect(150, 384, 250, 18, WOOD_LIGHT, OUT, 4), rect(160, 402, 230, 118, WOOD, OUT, 4),
          rect(200, 364, 60, 20, NAVY_MID, OUT, 2), rect(206, 356, 52, 10, PAPER, OUT, 2),
          ellipse(340, 378, 20, 6, GREY_LIGHT, OUT, 2), rect(330, 352, 20, 26, GREEN, OUT, 2)]
    # three pupils' desks, a cap on each desk's hook
    for i, x in enumerate((30, 275, 520)):
        b += [rect(x + 12, 606, 10, 130, GREY, OUT, 3), rect(x + 148, 606, 10, 130, GREY, OUT, 3),
              rect(x + 10, 610, 150, 50, WOOD_LIGHT, OUT, 3), rect(x, 590, 170, 20, WOOD_LIGHT, OUT, 4),
              ellipse(x + 17, 740, 14, 5, OUT, "none"), ellipse(x + 153, 740, 14, 5, OUT, "none")]
        b += [circle(x + 170, 620, 5, GREY_DARK, OUT, 2)]
        b += red_cap(x + 170, 620, hamster=after and i == 1)
    b += [rect(70, 572, 70, 18, NAVY_LIGHT, OUT, 2), rect(580, 576, 48, 14, BRASS, OUT, 2)]
    return b + frame_border(), clues


def poem_note(solved):
    w, h = (750, 800) if solved else (600, 600)
    b = paper_card(w, h)
    bx, bw, bh = 40, w - 80, 330
    b += [rect(bx, 50, bw, bh, WOOD, OUT, 5), rect(bx + 14, 64, bw - 28, bh - 28, GREEN_DARK, OUT, 3)]
    size = 40 if solved else 36
    for i, row in enumerate(HAM_POEM):
        y = 140 + i * 84
        b.append(text(bx + 44, y, row, size, WHITE, anchor="start"))
        if solved:
            b.append(circle(bx + 44 + size / 2, y - size * 0.36, size * 0.7, "none", RED, 6))
    b.append(text(bx + bw - 40, 50 + bh - 34, "ハム太より", 26, WHITE, anchor="end"))
    if solved:
        b += [text(w / 2, 470, "行のはじめの字を縦に読むと", 40, GREY_DARK),
              rect(w / 2 - 190, 540, 380, 150, WHITE, RED, 6, rx=16),
              text(w / 2, 648, "ぼうし", 92, RED)]
    else:
        b.append(text(w / 2, 470, "（朝の黒板に残っていた詩）", 28, GREY_DARK, weight="normal"))
    return w, h, b


# ---------------------------------------------------------------- case 8: the library

SHELF_X = {"A": 20, "B": 185, "C": 350}
SHELF_W = 150
ROW_Y = [110, 220, 330, 440]      # the top of each of the four rows; books stand on row top + 100
MAP_BOOK = ("C", 3, 84)           # shelf, row (1-4) and x offset where the old book is put back


def old_book_spine(x, bottom):
    return [rect(x, bottom - 92, 40, 92, RED_DARK, OUT, 3), rect(x, bottom - 92, 40, 12, BRASS, OUT, 2),
            rect(x, bottom - 12, 40, 12, BRASS, OUT, 2), rect(x + 8, bottom - 62, 24, 26, BRASS_LIGHT, OUT, 2)]


def shelf(name, gap):
    """One tall bookcase with its letter plate and row numbers; gap = (row, x) left empty."""
    x0 = SHELF_X[name]
    out = [rect(x0, 90, SHELF_W, 460, WOOD_DARK, OUT, 5), rect(x0 + SHELF_W / 2 - 26, 52, 52, 40, BRASS, OUT, 3),
           text(x0 + SHELF_W / 2, 84, name, 30, NAVY_DEEP)]
    colors = [NAVY_MID, GREEN, PAPER_SHADE, NAVY_LIGHT, GREEN_DARK, BRASS, GREY, RED]
    for r, y in enumerate(ROW_Y, 1):
        x = x0 + 30
        i = r * 3 + ord(name)
        while x < x0 + SHELF_W - 22:
            wdt = 14 + (i * 5) % 10
            hgt = 84 - (i * 13) % 24
            if gap and gap[0] == r and gap[1] - 4 <= x - x0 <= gap[1] + 44:
                x += 48
                continue
            out.append(rect(x, y + 100 - hgt, wdt, hgt, colors[i % len(colors)], OUT, 2))
            x += wdt + 2
            i += 1
        out.append(rect(x0, y + 100, SHELF_W, 12, WOOD, OUT, 3))
        out += [circle(x0 + 14, y + 50, 10, BRASS_LIGHT, OUT, 2), text(x0 + 14, y + 57, str(r), 16, NAVY_DEEP)]
    return out


def reader(cx, top, shirt, look, pen):
    """A reader seated behind the table, from the waist up; a pen in the shirt pocket."""
    body = [(cx - 54, top + 170), (cx - 46, top + 86), (cx - 30, top + 70), (cx + 30, top + 70), (cx + 46, top + 86),
            (cx + 54, top + 170)]
    out = [poly(body, shirt, OUT, 4)]
    out += [rect(cx + 12, top + 104, 26, 26, shirt, OUT, 2), rect(cx + 20, top + 86, 9, 30, pen, OUT, 2),
            rect(cx + 20, top + 86, 9, 9, WHITE, OUT, 1.5)]
    out += [rect(cx - 10, top + 56, 20, 18, SKIN, OUT, 3), circle(cx, top + 36, 30, SKIN, OUT, 4),
            circle(cx - 10, top + 36, 3.5, OUT, "none"), circle(cx + 10, top + 36, 3.5, OUT, "none"),
            path("M%s %s Q%s %s %s %s" % (cx - 8, top + 50, cx, top + 55, cx + 8, top + 50), "none", OUT, 2.5)]
    if look == "cap":
        out += [path("M%s %s Q%s %s %s %s Z" % (cx - 30, top + 24, cx, top - 16, cx + 30, top + 24), NAVY_LIGHT, OUT, 3),
                path("M%s %s L%s %s L%s %s Z" % (cx + 10, top + 24, cx + 46, top + 28, cx + 26, top + 18), NAVY_LIGHT, OUT, 3)]
    elif look == "bun":
        out += [circle(cx, top - 6, 14, WOOD_DARK, OUT, 3),
                path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (cx - 31, top + 34, cx - 30, top + 2, cx, top + 4,
                                                        cx + 30, top + 2, cx + 31, top + 34), WOOD_DARK, OUT, 3)]
    else:  # grey hair and round glasses
        out += [path("M%s %s Q%s %s %s %s" % (cx - 30, top + 30, cx - 28, top + 8, cx - 14, top + 10), "none", GREY_LIGHT, 6),
                path("M%s %s Q%s %s %s %s" % (cx + 30, top + 30, cx + 28, top + 8, cx + 14, top + 10), "none", GREY_LIGHT, 6),
                circle(cx - 11, top + 36, 9, "none", OUT, 2.5), circle(cx + 11, top + 36, 9, "none", OUT, 2.5),
                line(cx - 2, top + 36, cx + 2, top + 36, OUT, 2.5)]
    return out


def library(after):
    b = [rect(0, 0, 750, 560, "#cbb68a", "none"), rect(0, 20, 750, 12, WOOD_DARK, OUT, 2)]
    b += planks(560, 800, WOOD, WOOD_DARK, 90)
    b.append(line(0, 560, 750, 560, OUT, 5))
    shelf_no, row, off = MAP_BOOK
    for name in "ABC":
        b += shelf(name, (row, off) if name == shelf_no else None)
    bx, bottom = SHELF_X[shelf_no] + off, ROW_Y[row - 1] + 100
    if after:
        b += old_book_spine(bx, bottom)
    # the glass display case on its stand
    b += [rect(590, 420, 140, 140, WOOD, OUT, 4), rect(580, 408, 160, 16, WOOD_LIGHT, OUT, 3),
          rect(586, 290, 148, 118, "#d9ecf5", OUT, 4, opacity=0.9),
          path("M598 300 L616 300 L598 340 Z", WHITE, "none", opacity=0.9),
          poly([(616, 404), (704, 404), (690, 384), (630, 384)], WOOD_DARK, OUT, 3)]
    if after:
        b += [rect(624, 330, 72, 54, WHITE, OUT, 3), text(660, 368, "C-3", 28, GREEN)]
        # the leak: a stain on the ceiling beam right above the case and drops falling from it
        b += [ellipse(660, 26, 40, 9, GREY_DARK, "none", opacity=0.6)]
        for y in (56, 130, 204):
            b.append(path("M660 %d Q649 %d 660 %d Q671 %d 660 %d Z" % (y, y + 16, y + 22, y + 16, y), SKY, OUT, 2))
        b += [ellipse(640, 286, 16, 4, SKY, OUT, 1.5), ellipse(684, 287, 10, 3, SKY, OUT, 1.5)]
    else:
        b += [path("M626 384 Q642 350 660 360 Q678 350 694 384 Q678 376 660 384 Q642 376 626 384 Z", PAPER, OUT, 3),
              path("M620 388 L626 384 L660 384 L694 384 L700 388", "none", RED_DARK, 6),
              line(660, 360, 660, 384, OUT, 2),
              path("M634 366 L654 370 M666 370 L686 366", "none", GREEN, 3)]
        b += sparkle(712, 330, 9)
    # the reading table, and the three readers in the morning
    clues = {"case": (660, 348, 164, 130), "shelf": (bx + 20, bottom - 46, 100, 116), "pen": (230, 556, 130, 200),
             "leak": (660, 156, 120, 284)}
    if after:
        b += reader(230, 478, GREEN_DARK, "cap", GREEN)
        b += reader(375, 478, RED, "bun", RED_DARK)
        b += reader(520, 478, NAVY_MID, "glasses", OUT)
    b += [rect(140, 648, 470, 22, WOOD_LIGHT, OUT, 4), rect(160, 670, 18, 110, WOOD_DARK, OUT, 3),
          rect(572, 670, 18, 110, WOOD_DARK, OUT, 3),
          rect(280, 630, 70, 18, NAVY_LIGHT, OUT, 2), rect(420, 636, 80, 12, PAPER, OUT, 2)]
    if not after:
        b += [rect(452, 594, 10, 54, BRASS, OUT, 2), path("M430 606 L442 574 L472 574 L484 606 Z", GREEN, OUT, 3)]
    return b + frame_border(), clues


# ---------------------------------------------------------------- case 9: the train compartment

def gent(cx, feet, hat, handle, coat, shade=None):
    """A standing gentleman with his hat ("tall" or "bowler") and, in his left hand, an umbrella
    with a hooked handle or a cane with a knob (handle "hook" or "knob"). With shade, the
    same outline as a flat shadow."""
    def f(c):
        return shade or c
    st = "none" if shade else OUT
    g = [rect(cx - 30, feet - 112, 24, 106, f(GREY_DARK), st, 3), rect(cx + 6, feet - 112, 24, 106, f(GREY_DARK), st, 3),
         ellipse(cx - 20, feet - 4, 20, 8, f(OUT), "none"), ellipse(cx + 20, feet - 4, 20, 8, f(OUT), "none"),
         poly([(cx - 50, feet - 252), (cx + 50, feet - 252), (cx + 58, feet - 104), (cx - 58, feet - 104)], f(coat), st, 4),
         rect(cx - 72, feet - 244, 22, 116, f(coat), st, 3, rx=9), rect(cx + 50, feet - 244, 22, 116, f(coat), st, 3, rx=9),
         circle(cx - 61, feet - 124, 10, f(SKIN), st, 3), circle(cx + 61, feet - 124, 10, f(SKIN), st, 3),
         rect(cx - 10, feet - 272, 20, 22, f(SKIN), st, 3), circle(cx, feet - 296, 30, f(SKIN), st, 4)]
    if not shade:
        g += [poly([(cx - 14, feet - 252), (cx, feet - 220), (cx + 14, feet - 252)], WHITE, OUT, 2),
              circle(cx - 10, feet - 300, 3.5, OUT, "none"), circle(cx + 10, feet - 300, 3.5, OUT, "none"),
              path("M%s %s Q%s %s %s %s" % (cx - 8, feet - 282, cx, feet - 278, cx + 8, feet - 282), "none", OUT, 2.5)]
    if hat == "tall":
        g += [rect(cx - 22, feet - 376, 44, 56, f(OUT), st, 3), rect(cx - 36, feet - 324, 72, 10, f(OUT), st, 3)]
        if not shade:
            g.append(rect(cx - 22, feet - 336, 44, 8, RED_DARK, "none"))
    else:
        g += [path("M%s %s Q%s %s %s %s Z" % (cx - 28, feet - 318, cx, feet - 372, cx + 28, feet - 318), f(GREY_DARK), st, 3),
              rect(cx - 38, feet - 322, 76, 10, f(GREY_DARK), st, 3, rx=4)]
    # the umbrella or cane, held in the left hand and leaning out to the floor
    x0, y0 = cx + 60, feet - 150
    g.append(line(x0, y0, cx + 80, feet - 4, f(NAVY_DEEP), 7))
    if handle == "hook":
        g.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (x0, y0, x0, y0 - 26, x0 + 15, y0 - 26,
                                                          x0 + 30, y0 - 26, x0 + 28, y0 - 8), "none", f(NAVY_DEEP), 7))
    else:
        g.append(circle(x0, y0 - 4, 10, f(BRASS), st, 3))
    return g


def rack_item(kind, x):
    """A piece of luggage on the rack, its left edge at x and its bottom on the rack (y 96)."""
    if kind == "suitcase":
        return [rect(x, 40, 110, 56, WOOD, OUT, 4, rx=6), rect(x + 40, 30, 30, 12, WOOD_DARK, OUT, 3),
                line(x + 30, 40, x + 30, 96, WOOD_DARK, 3), line(x + 80, 40, x + 80, 96, WOOD_DARK, 3)]
    if kind == "bag":
        return [path("M%s 96 L%s 56 Q%s 46 %s 46 L%s 46 Q%s 46 %s 56 L%s 96 Z" % (
            x, x + 6, x + 8, x + 20, x + 64, x + 76, x + 78, x + 84), GREEN_DARK, OUT, 4),
                path("M%s 48 Q%s 24 %s 48" % (x + 24, x + 42, x + 60), "none", OUT, 4), circle(x + 42, 64, 5, BRASS, OUT, 2)]
    if kind == "hatbox":
        return [rect(x, 44, 84, 52, PAPER, OUT, 4, rx=8), rect(x, 44, 84, 14, NAVY_LIGHT, OUT, 3, rx=6),
                line(x + 28, 58, x + 28, 96, RED, 4), line(x + 56, 58, x + 56, 96, RED, 4)]
    return [path("M%s 60 L%s 60 L%s 96 L%s 96 Z" % (x, x + 100, x + 92, x + 8), BRASS, OUT, 4),
            path("M%s 60 Q%s 24 %s 60" % (x + 20, x + 50, x + 80), "none", WOOD_DARK, 4),
            line(x + 12, 72, x + 90, 72, BRASS_DARK, 3), line(x + 14, 84, x + 88, 84, BRASS_DARK, 3)]


TRAIN_MEN = [(130, "tall", "knob", GREY_DARK), (305, "bowler", "hook", NAVY_MID), (480, "tall", "hook", WOOD_DARK)]


def train(after):
    b = [rect(0, 0, 750, 600, WOOD, "none")]
    for x in range(0, 750, 125):
        b.append(rect(x + 10, 400, 105, 190, "none", WOOD_DARK, 3))
    b += [rect(0, 600, 750, 200, RED_DARK, "none"), line(0, 600, 750, 600, OUT, 5)]
    for y in (650, 720):
        b.append(line(0, y, 750, y, RED, 3, opacity=0.6))
    # the window with the country outside
    b += [rect(40, 130, 500, 230, SKY, OUT, 5),
          path("M40 300 Q160 240 280 290 Q400 230 540 280 L540 360 L40 360 Z", LEAF, OUT, 3),
          path("M40 340 Q200 310 360 336 Q460 320 540 330 L540 360 L40 360 Z", LEAF_DARK, OUT, 3),
          rect(40, 130, 500, 230, "none", WOOD_DARK, 12), line(290, 130, 290, 360, WOOD_DARK, 8)]
    # the luggage rack and its luggage; after the tunnel a fourth piece lies on it
    items = [("suitcase", 60), ("bag", 196), ("basket", 420)]
    if after:
        items.append(("hatbox", 308))
    for kind, x in items:
        b += rack_item(kind, x)
    b += [rect(30, 96, 520, 8, BRASS, OUT, 3), line(40, 104, 40, 124, BRASS_DARK, 4), line(540, 104, 540, 124, BRASS_DARK, 4)]
    # the bench seat
    b += [rect(30, 372, 520, 104, RED, OUT, 5, rx=10), rect(30, 470, 520, 50, RED, OUT, 5, rx=10),
          rect(40, 520, 500, 80, WOOD_DARK, OUT, 4)]
    for x in (160, 290, 420):
        b.append(line(x, 384, x, 464, RED_DARK, 3))
    # the door with its frosted glass
    b += [rect(580, 90, 150, 510, WOOD_LIGHT, OUT, 5), rect(604, 130, 102, 250, GREY_LIGHT, OUT, 4),
          rect(604, 420, 102, 150, "none", WOOD, 4), rect(594, 380, 18, 40, BRASS, OUT, 3)]
    clues = {"shadow": (655, 258, 110, 240), "hatbox": (350, 70, 110, 94), "man": (490, 582, 184, 400)}
    if after:
        for cx, hat, handle, coat in TRAIN_MEN:
            b += gent(cx, 770, hat, handle, coat)
    else:
        b.append(group(gent(0, 0, "tall", "hook", OUT, shade=NAVY_DEEP),
                       transform="translate(650 374) scale(0.56)", opacity=0.55))
        # the lady and her jewel box on the seat
        b += [path("M110 470 L126 396 Q150 386 174 396 L190 470 Z", GREEN, OUT, 4),
              rect(112, 470, 80, 30, GREEN, OUT, 3, rx=8), rect(118, 500, 20, 90, SKIN, OUT, 3), rect(164, 500, 20, 90, SKIN, OUT, 3),
              rect(140, 376, 20, 22, SKIN, OUT, 3), circle(150, 352, 28, SKIN, OUT, 4),
              path("M122 350 Q120 318 150 316 Q180 318 178 350 Q168 332 150 334 Q132 332 122 350 Z", WOOD_DARK, OUT, 3),
              ellipse(150, 318, 44, 8, BRASS, OUT, 3), circle(141, 354, 3.5, OUT, "none"), circle(159, 354, 3.5, OUT, "none"),
              path("M143 366 Q150 370 157 366", "none", OUT, 2.5)]
        b += [rect(232, 440, 70, 34, NAVY_LIGHT, OUT, 3, rx=4), rect(232, 440, 70, 10, BRASS, OUT, 2, rx=4),
              circle(267, 458, 5, BRASS_LIGHT, OUT, 2)]
        b += sparkle(306, 436, 9)
    return b + frame_border(), clues


# ---------------------------------------------------------------- case 10: the toy shop

SOLDIERS = [(80, "drum"), (160, "trumpet"), (240, "flag"), (320, "sword"), (400, "rifle")]


def tin_soldier(cx, feet, item, k=1.0):
    """A tin soldier, 110 tall at k=1, holding its item (drum, trumpet, flag, sword or rifle)."""
    def p(dx, dy):
        return cx + dx * k, feet + dy * k
    out = []
    if item == "flag":
        out += [line(*p(20, -4), *p(20, -118), WOOD_DARK, 3 * k),
                poly([p(20, -118), p(46, -110), p(20, -100)], GREEN, OUT, 2)]
    if item == "rifle":
        out.append(line(*p(18, -10), *p(24, -100), WOOD_DARK, 5 * k))
    if item == "sword":
        out.append(line(*p(18, -40), *p(30, -104), GREY_LIGHT, 4 * k))
    x, y = p(-12, -44)
    out += [rect(x, y, 10 * k, 42 * k, NAVY_MID, OUT, 2), rect(x + 14 * k, y, 10 * k, 42 * k, NAVY_MID, OUT, 2)]
    x, y = p(-16, -80)
    out += [rect(x, y, 32 * k, 40 * k, RED, OUT, 2.5), line(*p(0, -80), *p(0, -42), BRASS, 2 * k),
            rect(*p(-22, -78), 8 * k, 30 * k, RED, OUT, 2), rect(*p(14, -78), 8 * k, 30 * k, RED, OUT, 2)]
    out += [circle(*p(0, -88), 10 * k, SKIN, OUT, 2.5), rect(*p(-10, -118), 20 * k, 26 * k, OUT, OUT, 2),
            circle(*p(0, -104), 3 * k, BRASS, "none"), circle(*p(-4, -88), 1.6 * k, OUT, "none"), circle(*p(4, -88), 1.6 * k, OUT, "none")]
    if item == "drum":
        out += [ellipse(*p(0, -48), 16 * k, 7 * k, WHITE, OUT, 2), rect(*p(-16, -48), 32 * k, 16 * k, BRASS, OUT, 2),
                line(*p(-14, -62), *p(-4, -54), WOOD_DARK, 2 * k), line(*p(14, -62), *p(4, -54), WOOD_DARK, 2 * k)]
    if item == "trumpet":
        out += [line(*p(4, -86), *p(24, -82), BRASS, 3 * k), poly([p(22, -86), p(34, -92), p(34, -72), p(22, -78)], BRASS_LIGHT, OUT, 2)]
    return out


def toy_chest(x, y, open_lid):
    out = [rect(x, y, 120, 80, RED, OUT, 4), rect(x, y + 30, 120, 12, BRASS, OUT, 2), rect(x + 50, y + 26, 20, 18, BRASS_DARK, OUT, 2)]
    if open_lid:
        out += [poly([(x - 4, y), (x + 124, y), (x + 118, y - 22), (x + 2, y - 16)], RED_DARK, OUT, 4),
                rect(x + 10, y - 4, 100, 8, OUT, "none")]
    else:
        out.append(rect(x - 4, y - 12, 128, 16, RED_DARK, OUT, 4, rx=4))
    return out


def big_bear(cx, base, shoes):
    out = [ellipse(cx - 54, base - 92, 22, 20, WOOD_LIGHT, OUT, 4), ellipse(cx + 54, base - 92, 22, 20, WOOD_LIGHT, OUT, 4)]
    out += [ellipse(cx, base - 96, 66, 76, WOOD_LIGHT, OUT, 4), ellipse(cx, base - 90, 38, 44, PAPER_DARK, OUT, 3),
            ellipse(cx - 70, base - 140, 18, 40, WOOD_LIGHT, OUT, 4, transform="rotate(20 %s %s)" % (fmt(cx - 70), fmt(base - 140))),
            ellipse(cx + 70, base - 140, 18, 40, WOOD_LIGHT, OUT, 4, transform="rotate(-20 %s %s)" % (fmt(cx + 70), fmt(base - 140))),
            circle(cx - 42, base - 234, 18, WOOD_LIGHT, OUT, 4), circle(cx + 42, base - 234, 18, WOOD_LIGHT, OUT, 4),
            circle(cx, base - 200, 50, WOOD_LIGHT, OUT, 4), ellipse(cx, base - 186, 22, 16, PAPER_DARK, OUT, 3),
            circle(cx, base - 192, 6, OUT, "none"), circle(cx - 18, base - 210, 5, OUT, "none"), circle(cx + 18, base - 210, 5, OUT, "none"),
            path("M%s %s L%s %s L%s %s L%s %s Z" % (cx - 24, base - 158, cx, base - 146, cx + 24, base - 158, cx, base - 140),
                 RED, OUT, 3)]
    if shoes:
        for dx in (-40, 40):
            out += [path("M%s %s Q%s %s %s %s L%s %s Z" % (cx + dx - 24, base + 4, cx + dx - 22, base - 18, cx + dx + 2, base - 18,
                                                        cx + dx + 26, base + 4), RED, OUT, 3),
                    line(cx + dx - 18, base - 2, cx + dx + 20, base - 2, WHITE, 4)]
    else:
        for dx in (-40, 40):
            out += [ellipse(cx + dx, base - 14, 26, 18, WOOD_LIGHT, OUT, 4), ellipse(cx + dx, base - 14, 12, 9, PAPER_DARK, "none")]
    return out


def toyshop(after):
    b = wallpaper(540, PAPER, PAPER_DARK)
    b += planks(540, 800, WOOD_LIGHT, WOOD, 80)
    b.append(rect(0, 530, 750, 14, WOOD_DARK, OUT, 3))
    # the wall clock and the two shelves; the soldiers stand on the lower one
    b += wall_clock(600, 110, 44, 7 if not after else 9, 0)
    b += [rect(30, 150, 420, 14, WOOD, OUT, 3), rect(30, 310, 420, 16, WOOD, OUT, 3)]
    b += [circle(80, 128, 22, RED, OUT, 3), path("M58 128 Q80 116 102 128", "none", WHITE, 4),
          rect(140, 106, 44, 44, BRASS, OUT, 3), text(162, 140, "あ", 28, RED_DARK),
          rect(188, 118, 32, 32, GREEN, OUT, 3), text(204, 144, "い", 22, WHITE),
          poly([(300, 150), (270, 112), (330, 112)], NAVY_LIGHT, OUT, 3), line(300, 112, 300, 96, OUT, 4),
          rect(370, 96, 50, 54, WOOD_LIGHT, OUT, 3, rx=6), circle(395, 122, 12, PAPER, OUT, 2)]
    # after the night the four left on the shelf stand evenly spaced, so only counting tells
    standing = [item for _, item in SOLDIERS if not (after and item == "trumpet")]
    step = 320 / (len(standing) - 1)
    for i, item in enumerate(standing):
        b += tin_soldier(80 + i * step, 310, item)
    # the counter with its glass case; the music box in it before
    b += [rect(470, 380, 270, 160, WOOD, OUT, 5), rect(460, 368, 290, 16, WOOD_LIGHT, OUT, 4),
          rect(520, 260, 180, 108, "#d9ecf5", OUT, 4, opacity=0.9), path("M532 270 L552 270 L532 310 Z", WHITE, "none", opacity=0.9)]
    if not after:
        b += [rect(566, 324, 88, 40, WOOD_DARK, OUT, 3), rect(566, 324, 88, 8, BRASS, OUT, 2),
              poly([(566, 324), (654, 324), (646, 290), (574, 290)], WOOD, OUT, 3),
              circle(610, 312, 8, BRASS_LIGHT, OUT, 2), rect(654, 340, 14, 6, BRASS, OUT, 2)]
        b += sparkle(676, 296, 10)
    # the toy train on its oval track
    b += [ellipse(220, 680, 180, 66, "none", GREY_DARK, 12), ellipse(220, 680, 180, 66, "none", GREY_LIGHT, 4)]
    wagon = [rect(92, 700, 72, 40, NAVY_LIGHT, OUT, 3), circle(108, 742, 9, OUT, "none"), circle(148, 742, 9, OUT, "none")]
    b += wagon
    if after:
        b += tin_soldier(128, 714, "trumpet", 0.76)
        b.append(rect(92, 700, 72, 22, NAVY_LIGHT, OUT, 3))
    else:
        b += [rect(102, 686, 22, 22, BRASS, OUT, 2), rect(128, 690, 22, 18, GREEN, OUT, 2), rect(92, 700, 72, 22, NAVY_LIGHT, OUT, 3)]
    b += [rect(172, 696, 70, 44, GREEN, OUT, 3), rect(180, 704, 22, 16, SKY, OUT, 2), rect(210, 704, 22, 16, SKY, OUT, 2),
          circle(186, 742, 9, OUT, "none"), circle(228, 742, 9, OUT, "none"),
          rect(250, 686, 90, 54, RED, OUT, 3), rect(306, 660, 34, 30, RED, OUT, 3), rect(258, 670, 18, 18, GREY_DARK, OUT, 2),
          circle(268, 744, 11, OUT, "none"), circle(318, 744, 11, OUT, "none"), line(164, 722, 172, 722, OUT, 4),
          line(242, 722, 250, 722, OUT, 4)]
    # the toy chest, humming after; the big bear by the counter
    b += toy_chest(415, 660, after)
    if after:
        for x, y, sz in ((450, 624, 34), (490, 598, 30), (528, 626, 28)):
            b.append(text(x, y, "♪", sz, NAVY_DEEP))
    b += big_bear(652, 774, after)
    clues = {"trumpet": (SOLDIERS[1][0], 248, 90, 130), "wagon": (128, 690, 116, 140), "chest": (475, 658, 150, 176),
             "bear": (652, 651, 176, 282)}
    return b + frame_border(), clues


SCENES = {"kitchen": kitchen, "classroom": classroom, "library": library, "train": train,
          "toyshop": toyshop}
NOTES = {"poem": poem_note}
CASES = [
    {"title": "第六の事件　誕生日のケーキ", "scene": "kitchen", "sections": [
        tap("ケーキの場所", "cake",
            "事件の前の台所。娘の誕生日のために焼いたケーキは、どこで冷ましてあった？",
            "料理をする台の上を、左から順に見てみよう。",
            "ケーキは調理台の上のケーキ台にのせてあった。ろうそくを立てて、夕方のお祝いを待つばかりだった。",
            picture="before"),
        tap("こぼれた粉", "flour",
            "買い物から戻ると、ケーキが消えていた。調理台の上で、ケーキのほかにも事件の前とちがっている物がある。それはどこ？",
            "調理台の上の物を一つずつ、事件の前の絵と見くらべよう。",
            "立ててあった粉の袋がたおれ、粉がこぼれていた。こぼれた粉の上には、小さな足あとがついている。"),
        tap("足あとの先", "table",
            "粉をふんだ足あとが、床の上に続いている。ケーキを食べた犯人は、今どこにいる？",
            "足あとを最後まで追いかけよう。犯人の寝床にいるとは限らない。",
            "足あとは寝床を通りすぎ、テーブルクロスの下へ続いていた。クロスのすそから茶色いしっぽがのぞいている。"
            "犯人は、ケーキのにおいに目をさました子犬のマロンだった。"),
    ]},
    {"title": "第七の事件　ハム太のゆくえ", "scene": "classroom", "sections": [
        tap("ハム太のかご", "cage",
            "事件の前、放課後の教室。クラスで飼っているハムスターのハム太。そのかごは、どこに置いてあった？",
            "ハム太が日なたぼっこできる、明るい場所をさがそう。",
            "かごは窓の下のたなの上にあった。ハム太はこの日も、かごの中でひまわりの種をほおばっていた。",
            picture="before"),
        word("黒板の詩", "ぼうし", ["た", "ぼ", "か", "う", "く", "し", "な", "ほ", "す", "ば"],
             "翌朝、かごの戸が開いて、ハム太の姿がない。黒板には、ハム太が書いたような詩が残っていた。詩にかくされた、ハム太の居場所を答えよ。",
             "詩の意味よりも、字のならび方に注目しよう。",
             "三つの行のはじめの字を上から読むと「ぼうし」。詩を書いた人は、ハム太が帽子の中にいることを知っているのだ。",
             "poem"),
        tap("ハム太の帽子", "cap",
            "教室には、帽子がいくつもある。ハム太が入っているのは、どの帽子？",
            "机の横に掛かった帽子を、ひとつずつよく見くらべよう。",
            "まん中の机の帽子から、小さな顔としっぽがのぞいている。朝いちばんに来た日直のさくらが、かごからぬけ出したハム太を見つけ、"
            "寒くないよう帽子に入れて、みんなへのなぞなぞを黒板に書いたのだった。"),
    ]},
    {"title": "第八の事件　図書館の地図", "scene": "library", "sections": [
        tap("古い地図の本", "case",
            "事件の前、閉館後の図書館。この図書館の宝、百年前の町の地図がのった本は、どこに飾られていた？",
            "本棚の本とは別に、大切に飾られている物をさがそう。",
            "古い地図の本は、ガラスのケースの中に開いて飾られていた。町の人が見に来る、図書館の自慢の一冊だ。",
            picture="before"),
        tap("カードの棚", "shelf",
            "翌朝、ケースの本が消え、代わりにカードが一枚立っていた。カードの記号が示す場所に、本は移されたらしい。本はどこ？",
            "棚の上の札の文字と、段の横の数字を見よう。",
            "「C-3」は、Cの棚の上から三段目。事件の前には空いていたすき間に、金のかざりのある赤い本がおさまっていた。"),
        tap("緑のインク", "pen",
            "カードの字は緑のインクで書かれていた。朝の図書館にいる三人のうち、カードを書いたのは誰？",
            "三人が身につけている物の色を、カードの字の色とくらべてみよう。",
            "緑のペンを胸にさしているのは、図書委員の少年だけだ。カードを書き、本を棚へ移したのは彼だった。"),
        tap("本を移したわけ", "leak",
            "少年は、本をぬすむつもりはなかったという。本を移したわけは、ケースの近くに見えている。それはどこ？",
            "ケースのまわりを、上のほうまで事件の前の絵と見くらべよう。",
            "ケースの真上の天井から、雨もりのしずくが落ちていた。朝いちばんに気づいた少年は、本がぬれないよう棚へ移し、"
            "司書さんへの知らせにカードを残したのだった。"),
    ]},
    {"title": "第九の事件　列車の宝石箱", "scene": "train", "sections": [
        tap("廊下のかげ", "shadow",
            "事件の前、列車の客室。トンネルに入る少し前、戸のすりガラスに、廊下に立つ人のかげが映った。かげはどこ？ 形をよく覚えておこう。",
            "客室の出入り口のあたりを見てみよう。",
            "かげは戸のすりガラスに映っていた。背の高い帽子をかぶり、持ち手の曲がったかさを持った人物だ。",
            picture="before"),
        tap("増えた荷物", "hatbox",
            "トンネルを出ると、夫人の宝石箱が消えていた。網棚の荷物を数えると、事件の前より一つ多い。増えた荷物はどれ？",
            "網棚の荷物を左から一つずつ、事件の前の絵と見くらべよう。",
            "事件の前の網棚には三つ。今は四つある。かばんとかごの間の帽子の箱が、あとから置かれた物だ。持ち主は名乗り出ない。"),
        tap("かげの正体", "man",
            "車掌が、近くにいた三人の男性を集めた。事件の前に廊下に立っていたのは、このうちの誰？",
            "事件の前の絵のかげと、三人の帽子、手に持った物をくらべよう。",
            "背の高い帽子と、持ち手の曲がったかさ。二つともかげと同じなのは右の男性だけだ。"
            "暗いトンネルの中で宝石箱を帽子の箱に入れ、網棚に置いて知らん顔をしていたのだった。"),
    ]},
    {"title": "第十の事件　夜のおもちゃ屋", "scene": "toyshop", "sections": [
        tap("ラッパの兵隊", "trumpet",
            "事件の前、閉店したおもちゃ屋。棚には、ブリキの兵隊が五体ならんでいる。ラッパを持っている兵隊はどれ？",
            "兵隊の手もとと口もとを、一体ずつよく見よう。",
            "ラッパを持っているのは、左から二番目の兵隊だ。ほかの兵隊は、たいこ、旗、剣、鉄砲を持っている。",
            picture="before"),
        tap("消えた兵隊", "wagon",
            "翌朝、ガラスケースのオルゴールが消えていた。棚の兵隊を数えると一体足りない。いなくなった兵隊は、今どこにいる？",
            "足りない兵隊が何を持っていたか思い出そう。小さくなっていても、持ち物は同じだ。",
            "棚の兵隊は四体。ラッパの兵隊が、おもちゃの汽車の貨車に乗っていた。誰かが夜の店で遊んだのだ。"),
        tap("オルゴールの音", "chest",
            "静かな店のどこかから、オルゴールのメロディーが聞こえてくる。オルゴールはどこ？",
            "音が出ている所には、しるしが浮かんでいる。床の上を見わたそう。",
            "メロディーは、ふたが少し開いたおもちゃ箱から流れていた。オルゴールは箱の中で、ねじが巻かれたまま鳴っていた。"),
        tap("大きなクマ", "bear",
            "店のとびらには、内側から鍵がかかっていた。オルゴールを動かした者は、まだ店の中にいる。どこにかくれている？",
            "大きなおもちゃを、事件の前の絵と足もとまで見くらべよう。",
            "大きなクマのぬいぐるみの足もとから、赤いくつがのぞいている。事件の前は、ふつうのクマの足だった。"
            "中にいたのは店主の孫だった。おじいさんの誕生日に、夜の店で小さな音楽会を開こうとしたのだ。"),
    ]},
]
