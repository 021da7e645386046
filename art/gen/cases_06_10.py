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


def paw_trail(points, spacing=30):
    out = []
    n = 0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        d = math.hypot(x1 - x0, y1 - y0)
        ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
        nx, ny = -(y1 - y0) / d, (x1 - x0) / d
        steps = int(d // spacing)
        for i in range(steps):
            t = (i + 0.5) / steps
            side = 7 if n % 2 else -7
            out.append(paw(x0 + (x1 - x0) * t + nx * side, y0 + (y1 - y0) * t + ny * side, ang))
            n += 1
    return out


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
        b += paw_trail([(210, 560), (300, 612), (380, 676), (470, 712)])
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


SCENES = {"kitchen": kitchen, "classroom": classroom}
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
    {"title": "第七の事件　教室のハムスター", "scene": "classroom", "sections": [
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
]
