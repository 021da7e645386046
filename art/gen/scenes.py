"""The five case scenes, each drawn before and after its incident (750x800 pictures).

Every scene function returns (shapes, clues): clues maps a clue name to its rectangle
(centre x, centre y, width, height) in picture pixels, taken from the same numbers that place
the clue's shapes, so the answer rectangles in the content document cannot drift from the art."""
import math
from svg import *

SKIN = "#e9c29a"
SKIN_DARK = "#c99b6c"
LEAF = "#4f8a4a"
LEAF_DARK = "#35643a"
CONCRETE = "#9da3ab"
NIGHT = "#22335e"


def frame_border():
    return [rect(2, 2, 746, 796, "none", OUT, 4)]


def planks(y0, y1, color=WOOD, dark=WOOD_DARK, step=75):
    out = [rect(0, y0, 750, y1 - y0, color, "none")]
    for i, x in enumerate(range(-40, 800, step)):
        out.append(line(x, y0, x - 60 + (x - 375) * 0.25, y1, dark, 3))
    for y in range(y0 + 50, y1, 70):
        out.append(line(0, y, 750, y, dark, 2, opacity=0.5))
    return out


def wallpaper(y1, base=PAPER, stripe=PAPER_DARK):
    out = [rect(0, 0, 750, y1, base, "none")]
    for x in range(25, 750, 60):
        out.append(rect(x, 0, 14, y1, stripe, "none", opacity=0.7))
    return out


def wall_clock(cx, cy, r, hour, minute):
    out = [circle(cx, cy, r + 8, WOOD_DARK, OUT, 4), circle(cx, cy, r, PAPER, OUT, 3)]
    for h in range(12):
        a = math.radians(h * 30)
        out.append(line(cx + (r - 12) * math.sin(a), cy - (r - 12) * math.cos(a),
                        cx + (r - 4) * math.sin(a), cy - (r - 4) * math.cos(a), OUT, 3))
    am = math.radians(minute * 6)
    ah = math.radians((hour % 12) * 30 + minute * 0.5)
    out.append(line(cx, cy, cx + r * 0.75 * math.sin(am), cy - r * 0.75 * math.cos(am), OUT, 4))
    out.append(line(cx, cy, cx + r * 0.5 * math.sin(ah), cy - r * 0.5 * math.cos(ah), OUT, 6))
    out.append(circle(cx, cy, 4, OUT, "none"))
    return out


def sparkle(cx, cy, r, color=BRASS_LIGHT):
    return [poly(star(cx, cy, r, r * 0.28, 4, -90), color, OUT, 2)]


# ---------------------------------------------------------------- case 1: the bedroom

def bedroom(after):
    b = wallpaper(560)
    b += planks(560, 800)
    b.append(rect(0, 548, 750, 16, WOOD_DARK, OUT, 3))
    b.append(ellipse(450, 690, 190, 62, RED_DARK, OUT, 4))
    b.append(ellipse(450, 690, 168, 48, "none", BRASS, 3))
    # window with the tree outside
    b += [rect(470, 80, 240, 340, SKY, OUT, 5)]
    b += [rect(652, 80, 46, 340, WOOD_DARK, OUT, 3),
          path("M672 262 Q610 250 520 266 L520 276 Q610 262 672 276 Z", WOOD_DARK, OUT, 3),
          ellipse(600, 110, 110, 50, LEAF, OUT, 3), ellipse(690, 160, 60, 70, LEAF_DARK, OUT, 3),
          ellipse(520, 140, 60, 40, LEAF, OUT, 3)]
    # the nest on the branch, against the trunk
    b += [path("M562 240 Q566 280 612 282 Q658 280 662 240 Q612 252 562 240 Z", WOOD, OUT, 3),
          path("M568 252 L656 248 M572 264 L652 262 M584 274 L640 272", "none", WOOD_DARK, 3)]
    clues = {"ring": (230, 368, 100, 90), "nest": (612, 256, 120, 90), "feather": (170, 668, 130, 90)}
    if after:
        b += [circle(612, 244, 10, "none", OUT, 8), circle(612, 244, 10, "none", BRASS_LIGHT, 5),
              circle(612, 232, 5, RED, OUT, 1.5)]
        b += sparkle(634, 228, 13)
    else:
        # the crow on the branch
        b += [path("M505 242 L479 262 L485 244 Z", OUT, OUT, 2),
              ellipse(525, 242, 30, 20, OUT, "none"),
              circle(551, 224, 14, OUT, "none"),
              poly([(563, 220), (581, 226), (563, 230)], BRASS, OUT, 2),
              circle(555, 220, 3, WHITE, "none"),
              line(521, 260, 519, 270, OUT, 3), line(533, 260, 535, 270, OUT, 3)]
    # window frame and sashes
    if after:
        b += [poly([(474, 84), (520, 100), (520, 404), (474, 416)], "none", OUT, 5),
              poly([(706, 84), (660, 100), (660, 404), (706, 416)], "none", OUT, 5),
              line(497, 92, 497, 410, OUT, 3), line(683, 92, 683, 410, OUT, 3)]
    else:
        b += [line(590, 80, 590, 420, OUT, 6), line(470, 250, 710, 250, OUT, 5)]
    b.append(rect(470, 80, 240, 340, "none", WOOD_DARK, 10))
    b.append(rect(458, 418, 264, 18, WOOD_LIGHT, OUT, 3))
    # curtains
    b.append(path("M440 60 L486 60 Q470 250 490 440 L440 440 Z", RED, OUT, 4))
    if after:
        b.append(path("M694 60 L740 60 L740 440 L640 450 Q700 300 694 60 Z", RED, OUT, 4))
    else:
        b.append(path("M694 60 L740 60 L740 440 L690 440 Q710 250 694 60 Z", RED, OUT, 4))
    b.append(rect(430, 50, 320, 14, BRASS, OUT, 3))
    # wall clock (three o'clock, tea time)
    b += wall_clock(360, 150, 46, 3, 0)
    # dresser with mirror
    b += [ellipse(170, 250, 92, 118, BRASS, OUT, 5), ellipse(170, 250, 78, 104, "#c8dcea", OUT, 3),
          path("M130 200 L190 160 M126 240 L206 180", "none", WHITE, 6, opacity=0.8),
          rect(40, 390, 260, 200, WOOD, OUT, 5), rect(30, 378, 280, 18, WOOD_LIGHT, OUT, 4)]
    for (x, y) in ((56, 410), (172, 410), (56, 500), (172, 500)):
        b += [rect(x, y, 112, 76, WOOD_LIGHT, OUT, 3), circle(x + 56, y + 38, 7, BRASS, OUT, 2)]
    b += [rect(52, 590, 20, 26, WOOD_DARK, OUT, 3), rect(268, 590, 20, 26, WOOD_DARK, OUT, 3)]
    # perfume bottle and the ring dish on top of the dresser
    b += [rect(78, 336, 30, 42, "#b9d3e6", OUT, 3, rx=6), rect(86, 324, 14, 14, BRASS, OUT, 2)]
    b.append(ellipse(230, 378, 38, 10, PAPER, BRASS_DARK, 3))
    if not after:
        b += [circle(230, 362, 12, "none", OUT, 9), circle(230, 362, 12, "none", BRASS_LIGHT, 5),
              circle(230, 348, 6, RED, OUT, 2)]
        b += sparkle(250, 344, 9)
    # tea table with pot and cup
    b += [rect(392, 470, 16, 130, WOOD_DARK, OUT, 3), ellipse(400, 602, 42, 10, WOOD_DARK, OUT, 3),
          ellipse(400, 470, 76, 18, WOOD_LIGHT, OUT, 4),
          path("M362 460 Q360 420 388 416 Q416 420 414 460 Z", WHITE, OUT, 3),
          path("M414 438 Q430 436 428 452", "none", OUT, 3), path("M362 440 L346 430", "none", OUT, 4),
          rect(432, 446, 26, 18, WHITE, OUT, 3)]
    if after:
        # a black feather under the dresser
        fx, fy = 170, 668
        b.append(group([path("M-52 0 Q-10 -22 52 -4 Q-6 16 -52 0 Z", OUT, OUT, 2),
                        path("M-52 0 L54 -4", "none", GREY_DARK, 2),
                        path("M-30 -8 L-22 0 M-10 -12 L-2 -2 M10 -12 L16 -3", "none", GREY_DARK, 2)],
                       transform="translate(%d %d) rotate(-14)" % (fx, fy)))
    return b + frame_border(), clues


# ---------------------------------------------------------------- case 2: the study

def study(after):
    b = [rect(0, 0, 750, 600, "#d6c28f", "none")]
    for x in range(0, 750, 94):
        b.append(rect(x + 8, 440, 78, 150, "none", WOOD_DARK, 3))
    b.append(rect(0, 430, 750, 170, WOOD, "none", opacity=0.5))
    for x in range(0, 750, 94):
        b.append(rect(x + 8, 440, 78, 150, "none", WOOD_DARK, 3))
    b += planks(600, 800, WOOD_DARK, OUT, 90)
    b.append(rect(0, 592, 750, 12, OUT, "none"))
    # bookshelf
    b.append(rect(30, 90, 180, 510, WOOD_DARK, OUT, 5))
    colors = [RED, NAVY_MID, GREEN, BRASS, RED_DARK, NAVY_LIGHT, GREEN_DARK, PAPER_SHADE]
    for row, y in enumerate((110, 230, 350, 470)):
        x = 44
        i = row * 3
        while x < 190:
            wdt = 18 + (i * 7) % 12
            hgt = 90 - (i * 11) % 26
            b.append(rect(x, y + 100 - hgt, wdt, hgt, colors[i % len(colors)], OUT, 2))
            x += wdt + 2
            i += 1
        b.append(rect(30, y + 100, 180, 14, WOOD, OUT, 3))
    # painting
    b += [rect(400, 110, 200, 160, BRASS, OUT, 5), rect(414, 124, 172, 132, SKY, OUT, 3),
          poly([(414, 256), (470, 170), (520, 230), (550, 190), (586, 256)], LEAF, OUT, 3),
          circle(556, 152, 14, PAPER, OUT, 2)]
    # the key hook
    b += [rect(648, 178, 24, 10, BRASS_DARK, OUT, 2), path("M660 188 L660 200 Q660 206 666 204", "none", OUT, 4)]
    clues = {"hook": (660, 226, 100, 120), "plant": (255, 622, 110, 110)}
    if not after:
        b += [circle(660, 214, 12, BRASS_LIGHT, OUT, 3), circle(660, 214, 4, "#d6c28f", OUT, 2),
              rect(656, 224, 8, 40, BRASS_LIGHT, OUT, 2), rect(664, 248, 10, 6, BRASS_LIGHT, OUT, 2),
              rect(664, 256, 7, 6, BRASS_LIGHT, OUT, 2)]
    # desk
    b += [rect(300, 440, 90, 160, WOOD, OUT, 4), rect(470, 440, 90, 160, WOOD, OUT, 4),
          rect(290, 420, 280, 24, WOOD_LIGHT, OUT, 4)]
    for y in (456, 508, 556):
        b += [rect(310, y, 70, 40, WOOD_LIGHT, OUT, 3), circle(345, y + 20, 5, BRASS, OUT, 2),
              rect(480, y, 70, 40, WOOD_LIGHT, OUT, 3), circle(515, y + 20, 5, BRASS, OUT, 2)]
    # lamp, inkwell and quill
    b += [ellipse(340, 414, 24, 7, BRASS_DARK, OUT, 3), rect(336, 360, 8, 54, BRASS, OUT, 2),
          path("M306 370 L318 330 L362 330 L374 370 Z", GREEN, OUT, 4),
          rect(514, 394, 26, 24, NAVY_DEEP, OUT, 3), path("M530 396 Q548 350 566 336", "none", OUT, 3),
          path("M530 396 Q536 360 566 336 Q556 372 530 396 Z", PAPER, OUT, 2)]
    if after:
        b += [rect(420, 400, 64, 22, WHITE, OUT, 2, transform="rotate(-6 452 411)"),
              path("M428 410 L476 406 M430 416 L462 414", "none", GREY_DARK, 2)]
    # the safe
    b += [rect(590, 470, 130, 170, GREY, OUT, 5, rx=6), rect(600, 480, 110, 150, GREY_DARK, OUT, 3, rx=4)]
    if after:
        b += [rect(608, 490, 94, 130, OUT, "none"),
              line(612, 556, 698, 556, GREY, 4),
              poly([(600, 480), (548, 500), (548, 612), (600, 630)], GREY, OUT, 4),
              circle(572, 548, 10, GREY_LIGHT, OUT, 3)]
    else:
        b += [circle(655, 540, 24, GREY_LIGHT, OUT, 4), circle(655, 540, 6, OUT, "none"),
              line(655, 520, 655, 528, OUT, 3), rect(690, 530, 10, 30, GREY_LIGHT, OUT, 2)]
    b += [rect(598, 640, 16, 12, OUT, "none"), rect(696, 640, 16, 12, OUT, "none")]
    # the potted plant by the desk
    b += [path("M255 612 Q210 520 226 470 Q248 540 255 612", LEAF, OUT, 3),
          path("M255 612 Q300 520 292 466 Q266 540 255 612", LEAF_DARK, OUT, 3),
          path("M255 612 Q250 500 262 440 Q276 520 255 612", LEAF, OUT, 3)]
    if after:
        b += [rect(262, 596, 6, 20, BRASS_LIGHT, OUT, 2), circle(265, 588, 10, BRASS_LIGHT, OUT, 3),
              circle(265, 588, 3, WOOD_DARK, "none")]
        b += sparkle(283, 578, 9)
    b += [poly([(218, 610), (292, 610), (282, 690), (228, 690)], RED_DARK, OUT, 4),
          ellipse(255, 612, 37, 7, WOOD_DARK, OUT, 3), rect(214, 602, 82, 14, RED, OUT, 3)]
    return b + frame_border(), clues


# ---------------------------------------------------------------- case 3: the snowy yard

def boot(x, y, angle):
    """One boot print; the toe points along angle (degrees, 0 = right, 90 = down)."""
    return group([ellipse(0, 0, 13, 8, SNOW_SHADE, GREY, 2), ellipse(13, 0, 7, 7, SNOW_SHADE, GREY, 2)],
                 transform="translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(angle)))


def trail(points, spacing=34, make=boot, side=9):
    """Prints along the path through points, every spacing pixels, left and right of it in
    turn by side pixels; make(x, y, angle) draws one print pointing along the path."""
    out = []
    n = 0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        d = math.hypot(x1 - x0, y1 - y0)
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        steps = int(d // spacing)
        nx, ny = -(y1 - y0) / d, (x1 - x0) / d
        for i in range(steps):
            t = (i + 0.5) / steps
            o = side if n % 2 else -side
            out.append(make(x0 + (x1 - x0) * t + nx * o, y0 + (y1 - y0) * t + ny * o, ang))
            n += 1
    return out


def snowyard(after):
    b = [rect(0, 0, 750, 420, "#c4d2e4", "none")]
    # the house at the left
    b += [rect(0, 110, 170, 500, WOOD_LIGHT, OUT, 5), poly([(-10, 120), (190, 120), (90, 60), (-10, 60)], RED_DARK, OUT, 5),
          path("M-10 62 Q90 40 190 120 L176 128 Q90 70 -10 76 Z", SNOW, OUT, 3),
          rect(50, 380, 94, 220, WOOD_DARK, OUT, 4), circle(130, 490, 6, BRASS, OUT, 2),
          rect(40, 180, 100, 100, SKY, OUT, 4), line(90, 180, 90, 280, OUT, 3), line(40, 230, 140, 230, OUT, 3)]
    # the fence and the gate at the back
    b.append(rect(170, 330, 580, 14, WOOD, OUT, 3))
    b.append(rect(170, 390, 580, 14, WOOD, OUT, 3))
    pickets = list(range(186, 400, 44)) + list(range(534, 750, 44))
    for x in pickets:
        b.append(rect(x, 310, 26, 120, WOOD_LIGHT, OUT, 3))
    b += [rect(418, 300, 12, 140, WOOD_DARK, OUT, 3), rect(518, 300, 12, 140, WOOD_DARK, OUT, 3)]
    if after:
        b += [poly([(430, 318), (472, 330), (472, 430), (430, 440)], WOOD, OUT, 3),
              line(440, 340, 466, 346, WOOD_DARK, 3), line(440, 400, 466, 400, WOOD_DARK, 3)]
    else:
        b += [rect(430, 318, 88, 116, WOOD, OUT, 3), line(430, 340, 518, 340, WOOD_DARK, 3),
              line(430, 404, 518, 404, WOOD_DARK, 3), line(430, 404, 518, 340, WOOD_DARK, 3)]
    for x in pickets:
        b.append(ellipse(x + 13, 310, 16, 6, SNOW, OUT, 2))
    # the snow
    b += [path("M0 430 Q200 400 400 425 Q600 445 750 420 L750 800 L0 800 Z", SNOW, OUT, 4),
          path("M40 560 Q120 540 200 565", "none", SNOW_SHADE, 4),
          path("M460 760 Q560 740 650 765", "none", SNOW_SHADE, 4),
          path("M60 720 Q160 700 250 730", "none", SNOW_SHADE, 4)]
    # a snowy tree
    b += [rect(250, 180, 22, 250, WOOD_DARK, OUT, 4),
          poly([(261, 70), (320, 190), (202, 190)], LEAF_DARK, OUT, 4),
          poly([(261, 130), (336, 270), (186, 270)], LEAF_DARK, OUT, 4),
          path("M232 130 Q261 60 290 130 Q261 118 232 130 Z", SNOW, OUT, 2),
          path("M214 250 Q261 200 310 250 Q261 238 214 250 Z", SNOW, OUT, 2)]
    clues = {"scarf": (300, 550, 140, 90), "gate": (474, 416, 120, 172), "shed": (628, 630, 120, 140)}
    if after:
        b += trail([(474, 452), (430, 560), (470, 690), (600, 722)])
    # the snowman (drawn at x 385, moved to x 300)
    man = [circle(385, 610, 86, SNOW, OUT, 5), circle(385, 486, 60, SNOW, OUT, 5),
          circle(365, 474, 6, OUT, "none"), circle(405, 474, 6, OUT, "none"),
          poly([(385, 488), (428, 498), (385, 500)], "#e07b2c", OUT, 3),
          path("M366 512 Q385 522 404 512", "none", OUT, 4),
          circle(385, 590, 7, OUT, "none"), circle(385, 624, 7, OUT, "none"),
          path("M343 428 L349 400 L421 400 L427 428 Z", GREY_DARK, OUT, 4),
          line(304, 580, 250, 540, WOOD_DARK, 6), line(466, 580, 520, 536, WOOD_DARK, 6)]
    if not after:
        man += [path("M330 526 Q385 548 440 526 L442 550 Q385 572 328 550 Z", RED, OUT, 4),
              path("M400 554 L424 554 L428 596 L404 596 Z", RED, OUT, 4),
              line(406, 596, 404, 606, RED, 4), line(416, 596, 416, 606, RED, 4), line(426, 596, 428, 606, RED, 4)]
    b.append(group(man, transform="translate(-85 0)"))
    # the shed at the front right
    b += [rect(520, 500, 200, 200, WOOD, OUT, 5), poly([(506, 504), (620, 440), (734, 504)], RED_DARK, OUT, 5),
          path("M506 504 L620 440 L734 504 L722 512 L620 456 L518 512 Z", SNOW, OUT, 3),
          rect(575, 560, 80, 140, WOOD_DARK, OUT, 4), circle(643, 632, 5, BRASS, OUT, 2),
          line(540, 530, 560, 530, WOOD_DARK, 3), line(680, 530, 700, 530, WOOD_DARK, 3),
          path("M520 700 Q620 688 720 700 L720 712 L520 712 Z", SNOW, OUT, 3)]
    if after:
        b += [path("M655 600 L672 606 L668 660 L652 660 Z", RED, OUT, 3),
              line(656, 660, 654, 670, RED, 4), line(666, 660, 668, 670, RED, 4)]
    else:
        # light snowfall over the yard
        for i in range(36):
            x = (i * 97) % 740 + 5
            y = (i * 53) % 390 + 10
            b.append(circle(x, y, 4, WHITE, GREY_LIGHT, 1))
    return b + frame_border(), clues


# ---------------------------------------------------------------- case 4: the workshop

def workshop(after):
    b = [rect(0, 0, 750, 560, "#b8a06d", "none")]
    for y in range(0, 560, 40):
        off = 0 if (y // 40) % 2 == 0 else 45
        for x in range(-45 + off, 750, 90):
            b.append(rect(x, y, 90, 40, "none", "#9f8757", 3))
    b += [rect(0, 560, 750, 240, CONCRETE, "none"), line(0, 560, 750, 560, OUT, 5)]
    for x in range(-100, 900, 150):
        b.append(line(x, 560, x + (x - 375) * 0.6, 800, GREY, 3))
    # window
    b += [rect(60, 80, 200, 180, SKY, OUT, 5), line(160, 80, 160, 260, OUT, 5), line(60, 170, 260, 170, OUT, 5),
          rect(52, 258, 216, 14, WOOD_LIGHT, OUT, 3)]
    # hanging lamp
    b += [line(330, 0, 330, 90, OUT, 4), path("M290 130 L306 90 L354 90 L370 130 Z", GREEN_DARK, OUT, 4),
          ellipse(330, 132, 22, 8, BRASS_LIGHT, OUT, 3)]
    # pegboard with tools
    b.append(rect(420, 90, 280, 240, WOOD_LIGHT, OUT, 5))
    for y in range(108, 320, 24):
        for x in range(436, 690, 24):
            b.append(circle(x, y, 2.5, WOOD_DARK, "none"))
    b += [path("M460 120 L460 260", "none", GREY_DARK, 10),          # screwdriver
          rect(452, 110, 16, 46, RED, OUT, 3),
          rect(500, 120, 14, 130, WOOD, OUT, 3), rect(484, 112, 46, 26, GREY, OUT, 3),   # hammer
          path("M560 116 L560 240", "none", GREY, 12), circle(560, 116, 16, "none", GREY, 10),  # wrench
          circle(560, 248, 10, "none", GREY, 8),
          path("M600 110 L680 110 L680 150 L600 200 Z", GREY_LIGHT, OUT, 3),   # saw
          rect(596, 104, 26, 40, WOOD, OUT, 3)]
    clues = {"blueprint": (330, 390, 140, 90), "note": (640, 278, 100, 100)}
    if after:
        b += [rect(612, 246, 56, 64, WHITE, OUT, 3, transform="rotate(4 640 278)"),
              circle(640, 250, 6, RED, OUT, 2),
              path("M622 268 L656 270 M622 282 L650 284 M622 296 L658 298", "none", GREY_DARK, 3)]
    # workbench
    b += [rect(60, 410, 470, 26, WOOD_LIGHT, OUT, 5), rect(76, 436, 24, 190, WOOD_DARK, OUT, 4),
          rect(490, 436, 24, 190, WOOD_DARK, OUT, 4), rect(76, 560, 438, 16, WOOD_DARK, OUT, 3)]
    b += [rect(92, 370, 60, 40, GREY_DARK, OUT, 3), rect(80, 360, 84, 14, GREY, OUT, 3),    # vice
          line(122, 356, 122, 330, OUT, 5)]
    # cogs on the bench
    b += [circle(450, 392, 18, BRASS, OUT, 3), circle(450, 392, 6, WOOD_LIGHT, OUT, 2),
          circle(482, 398, 12, BRASS_DARK, OUT, 3)]
    if not after:
        b += [rect(270, 372, 120, 34, NAVY_LIGHT, OUT, 4, rx=16),
              ellipse(390, 389, 9, 17, "#6f8cc4", OUT, 3),
              line(290, 382, 370, 382, WHITE, 2), line(290, 394, 360, 394, WHITE, 2)]
    else:
        b.append(rect(270, 398, 120, 10, "#a8915e", "none", opacity=0.6))
    # drawer cabinet
    b.append(rect(560, 380, 160, 250, GREY_DARK, OUT, 5))
    for i, y in enumerate(range(392, 620, 58)):
        b += [rect(572, y, 136, 48, GREY, OUT, 3), rect(626, y + 18, 28, 10, GREY_LIGHT, OUT, 2)]
    # a toolbox on the floor
    b += [rect(180, 640, 150, 70, RED, OUT, 4), path("M220 640 L220 620 L290 620 L290 640", "none", OUT, 5),
          line(180, 664, 330, 664, RED_DARK, 3)]
    return b + frame_border(), clues


# ---------------------------------------------------------------- case 5: the museum hall

def guard(cx, feet, mustache):
    g = [rect(cx - 34, feet - 124, 28, 118, NAVY_DEEP, OUT, 3), rect(cx + 6, feet - 124, 28, 118, NAVY_DEEP, OUT, 3),
         ellipse(cx - 22, feet - 4, 22, 9, OUT, "none"), ellipse(cx + 22, feet - 4, 22, 9, OUT, "none"),
         rect(cx - 76, feet - 250, 24, 110, NAVY_MID, OUT, 3, rx=10), rect(cx + 52, feet - 250, 24, 110, NAVY_MID, OUT, 3, rx=10),
         circle(cx - 64, feet - 136, 11, SKIN, OUT, 3), circle(cx + 64, feet - 136, 11, SKIN, OUT, 3),
         path("M%d %d L%d %d L%d %d L%d %d Z" % (cx - 58, feet - 262, cx + 58, feet - 262, cx + 46, feet - 118, cx - 46, feet - 118),
              NAVY_MID, OUT, 4),
         rect(cx - 46, feet - 146, 92, 14, OUT, "none"), rect(cx - 8, feet - 146, 16, 14, BRASS, OUT, 2),
         line(cx, feet - 258, cx, feet - 150, NAVY_DEEP, 3)]
    for y in (feet - 236, feet - 206, feet - 176):
        g.append(circle(cx + 10, y, 4, BRASS, OUT, 1.5))
    g.append(poly(star(cx - 28, feet - 226, 11, 5), BRASS_LIGHT, OUT, 2))
    g += [rect(cx - 12, feet - 280, 24, 22, SKIN, OUT, 3),
          circle(cx, feet - 310, 36, SKIN, OUT, 4),
          circle(cx - 12, feet - 314, 4, OUT, "none"), circle(cx + 12, feet - 314, 4, OUT, "none"),
          path("M%d %d Q%d %d %d %d" % (cx - 8, feet - 290, cx, feet - 286, cx + 8, feet - 290), "none", OUT, 3),
          path("M%d %d L%d %d L%d %d L%d %d Z" % (cx - 38, feet - 330, cx - 30, feet - 364, cx + 30, feet - 364, cx + 38, feet - 330),
               NAVY_DEEP, OUT, 4),
          rect(cx - 44, feet - 334, 88, 10, OUT, "none"), rect(cx - 8, feet - 356, 16, 14, BRASS, OUT, 2)]
    if mustache:
        g.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            cx - 26, feet - 294, cx - 12, feet - 306, cx, feet - 298, cx + 12, feet - 306, cx + 26, feet - 294,
            cx, feet - 292, cx - 26, feet - 294), WOOD_DARK, OUT, 2))
    return g


def museum(after):
    b = [rect(0, 0, 750, 540, "#cbb68a", "none")]
    for x in (0, 250, 500):
        b.append(rect(x + 228, 0, 44, 540, PAPER_DARK, OUT, 3))
    b.append(rect(0, 30, 750, 14, BRASS_DARK, OUT, 2))
    b += [rect(0, 540, 750, 260, PAPER, "none")]
    for row in range(6):
        for col in range(16):
            if (row + col) % 2 == 0:
                x0, y0 = col * 50, 540 + row * 45
                b.append(rect(x0, y0, 50, 45, GREY_DARK, "none", opacity=0.65))
    b.append(line(0, 540, 750, 540, OUT, 5))
    # window with the clock tower at night
    b += [rect(60, 90, 150, 240, NIGHT, OUT, 5),
          rect(110, 160, 50, 170, OUT, "none"), poly([(104, 162), (135, 120), (166, 162)], OUT, "none"),
          circle(135, 190, 14, BRASS_LIGHT, OUT, 2), circle(90, 120, 3, WHITE, "none"), circle(186, 140, 3, WHITE, "none"),
          line(135, 90, 135, 330, WOOD_DARK, 6), line(60, 210, 210, 210, WOOD_DARK, 6),
          rect(60, 90, 150, 240, "none", WOOD_DARK, 10)]
    # portrait on the wall
    b += [rect(520, 100, 170, 200, BRASS, OUT, 5), rect(534, 114, 142, 172, GREEN_DARK, OUT, 3),
          path("M560 286 Q560 210 605 206 Q650 210 650 286 Z", RED_DARK, OUT, 3),
          circle(605, 176, 28, SKIN, OUT, 3), path("M577 170 Q605 130 633 170 Q605 150 577 170 Z", WOOD_DARK, OUT, 2)]
    # the display case with the jewel
    b += [rect(318, 450, 134, 170, PAPER_DARK, OUT, 5), rect(306, 440, 158, 18, BRASS, OUT, 4),
          rect(306, 612, 158, 16, BRASS, OUT, 4),
          rect(312, 320, 146, 122, "#d9ecf5", OUT, 4, opacity=0.9),
          path("M326 330 L346 330 L326 370 Z", WHITE, "none", opacity=0.9),
          rect(355, 410, 60, 30, RED_DARK, OUT, 3),
          poly([(385, 366), (409, 388), (385, 418), (361, 388)], "#4f8fd6", OUT, 4),
          line(361, 388, 409, 388, "#9fc6ef", 2)]
    b += sparkle(408, 368, 10)
    # velvet rope
    for x in (262, 508):
        b += [rect(x - 6, 560, 12, 90, BRASS, OUT, 3), ellipse(x, 652, 18, 6, BRASS_DARK, OUT, 3),
              circle(x, 556, 9, BRASS_LIGHT, OUT, 3)]
    b.append(path("M268 570 Q385 640 502 570", "none", RED, 9))
    clues = {"guard": (150, 455, 150, 170), "card": (420, 452, 100, 80), "fake": (610, 455, 150, 170)}
    b += guard(150, 730, True)
    if after:
        b += guard(610, 730, False)
        b.append(group([rect(-32, -22, 64, 44, OUT, BRASS, 3),
                        path("M-20 -4 Q-10 -14 0 -4 Q10 -14 20 -4 Q10 8 0 2 Q-10 8 -20 -4 Z", WHITE, "none")],
                       transform="translate(420 452) rotate(-10)"))
    return b + frame_border(), clues


SCENES = {"bedroom": bedroom, "study": study, "snowyard": snowyard, "workshop": workshop, "museum": museum}
