"""The sample cases: their texts, their pictures and the content document.

Writes, under art/illust/, every case's before picture and illustration (stage/), one answer
picture per section (answer/) and one question picture per section (question_image/), and writes
content/stages.json. Answer rectangles come from the clue rectangles the scenes draw, so a case
and its pictures are always made together: edit this file, then run scripts/render-art."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import *                 # noqa: E402
from casekit import paper_card, tap, word  # noqa: E402
from icons import icon            # noqa: E402
import cases_06_10                # noqa: E402
import cases_11_15                # noqa: E402
import cases_16_20                # noqa: E402
import scenes                     # noqa: E402

ART = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
REPO = os.path.normpath(os.path.join(ART, ".."))
PW, PH = 750, 800

PROLOGUE = [
    "わたしは探偵、瑞月ケン。街の小さな事務所で、ふしぎな事件を待っている。",
    "わたしの仕事は、事件の現場をすみずみまで調べ、小さな手がかりを見つけることだ。",
    "事件の前と後をくらべれば、かくれた真実が見えてくる。",
    "さあ、最初の依頼だ。ある屋敷で、夫人の指輪が消えたという…",
]


FIRST_CASES = [
    {"title": "第一の事件　消えた指輪", "scene": "bedroom", "sections": [
        tap("指輪のありか", "ring",
            "事件の前、夫人の寝室。お茶の時間に外した指輪は、どこに置かれていた？",
            "身だしなみを整える家具の上を、よく見てみよう。",
            "指輪は鏡台の上の小皿に置かれていた。夫人はお茶の前に指輪を外し、ここへ置いたのだ。",
            picture="before"),
        tap("床の落とし物", "feather",
            "事件の後、指輪は小皿から消えていた。床の上に、事件の前にはなかった物が落ちている。それはどこ？",
            "事件の前の絵と、床のあたりを見くらべてみよう。",
            "鏡台の下に黒い羽根が一枚落ちていた。ドアには鍵がかかっていた。犯人は開いた窓から入ってきた、羽根のある者だ。"),
        tap("指輪の行方", "nest",
            "犯人は指輪をくわえて、開いた窓から出ていった。指輪は今どこにある？",
            "事件の前、窓の外には誰かがいた。その誰かの家はどこだろう。",
            "犯人は光る物を集めるカラスだった。窓の外の木の巣の中で、指輪がきらりと光っている。"),
    ]},
    {"title": "第二の事件　書斎の金庫", "scene": "study", "sections": [
        tap("鍵の置き場所", "hook",
            "事件の前の書斎。金庫の鍵は、いつもどこに掛けてあった？",
            "鍵は金庫のそばにあるとは限らない。壁を見わたしてみよう。",
            "鍵は絵の右どなりのフックに掛けてあった。この家の者なら、誰でも知っている場所だ。",
            picture="before"),
        tap("隠された鍵", "plant",
            "金庫が開けられ、中の宝石箱が消えた。フックの鍵もない。犯人は鍵を部屋のどこかに隠したようだ。鍵はどこ？",
            "光る物が、思いがけない所からのぞいている。床に近いところを見てみよう。",
            "鍵は植木鉢の土にさしこまれていた。あわてて隠したので、持ち手が土から出たままだ。"),
        word("暗号のメモ", "しつじ", ["た", "し", "め", "つ", "ぬ", "い", "じ", "き", "ど", "お"],
             "机の上に、娘が書いた暗号のメモが残っていた。この夜、屋敷にいたのは執事、メイド、おいの三人。メモを解いて、金庫を開けた人物を答えよ。",
             "メモのすみに描かれた動物は何？ その名前が、読み方の手がかりになる。",
             "メモのすみにはタヌキの絵。「た」を抜いて読むと「しつじ」になる。娘は執事に気づかれないよう、暗号で書き残したのだ。",
             "tanuki"),
    ]},
    {"title": "第三の事件　雪の朝の足あと", "scene": "snowyard", "sections": [
        tap("雪だるまのマフラー", "scarf",
            "事件の前の庭。子どもたちが作った雪だるまには、おばあさんが編んだマフラーが巻かれていた。マフラーはどこ？",
            "庭の主役を、上から下までよく見てみよう。",
            "マフラーは雪だるまの首に巻かれていた。夜のうちに雪がやみ、朝の庭にはまっさらな雪が積もった。",
            picture="before"),
        tap("足あとの始まり", "gate",
            "朝になると、マフラーが消えていた。雪の上に足あとが続いている。足あとはどこから始まっている？",
            "足あとのつま先が、どちらを向いているかを見よう。",
            "足あとは庭の奥の木戸から始まっている。誰かが外から木戸を開けて入り、雪だるまに近づいたのだ。"),
        tap("かくれた犯人", "shed",
            "足あとは木戸へもどっていない。マフラーを持ち去った者は、まだ庭にいる。どこに隠れている？",
            "足あとを最後まで追いかけてみよう。",
            "足あとは物置の前で終わり、戸のすき間から赤いマフラーのはしがのぞいている。中にいたのは、雪遊びで冷えてしまった、となりの家の男の子だった。"),
    ]},
    {"title": "第四の事件　消えた設計図", "scene": "workshop", "sections": [
        tap("設計図のありか", "blueprint",
            "事件の前の工房。発明家が仕上げたばかりの設計図は、どこに置かれていた？",
            "作業に使う、大きな台の上を見てみよう。",
            "設計図は作業台の上に、丸めて置かれていた。完成したばかりの新しい機械の設計図だ。",
            picture="before"),
        tap("残されたメモ", "note",
            "設計図が消えた。犯人は工房に一枚のメモを残していった。メモはどこ？",
            "道具がたくさん並んだ所に、道具ではない物がまぎれている。",
            "道具掛けの板に、一枚のメモがピンで留められていた。数字が並んだ、暗号のメモだ。"),
        word("暗号の答え", "ものおき", ["く", "も", "ら", "の", "や", "お", "ね", "き", "う", "ま"],
             "メモには五十音の表と、数字の組が書かれていた。数字は表の「列-段」を表している。設計図が隠された場所を答えよ。",
             "表の上の数字が列、左の数字が段。最初の「7-5」は、ま行の中にある。",
             "7-5は「も」、5-5は「の」、1-5は「お」、2-2は「き」。設計図は庭の物置から無事に見つかった。犯人は宝さがし遊びが大好きな、発明家の孫だった。",
             "grid"),
    ]},
    {"title": "第五の事件　怪盗の予告状", "scene": "museum", "sections": [
        tap("警備員の顔", "guard",
            "事件の前の展示室。今夜ここを守る警備員は、ひとりだけだ。その警備員をタップして、顔をよく覚えておこう。",
            "展示室の中にいる人物をさがそう。",
            "警備員は、宝石「星の涙」の左に立っている。りっぱな口ひげが目印だ。",
            picture="before"),
        tap("予告状", "card",
            "停電のあと明かりがつくと、展示ケースに、事件の前にはなかった物が置かれていた。それはどこ？",
            "宝石のまわりを、事件の前の絵と見くらべよう。",
            "ケースの台に、怪盗の仮面が描かれたカードが置かれていた。怪盗からの予告状だ。"),
        word("予告状の暗号", "とけいとう", ["と", "か", "け", "ね", "い", "つ", "と", "き", "う", "ど"],
             "予告状には、鏡に映したような文字が書かれていた。怪盗が次にねらう場所はどこ？",
             "文字を、右から左へ読んでみよう。",
             "鏡文字を右から読むと「とけいとう」。窓の外に見える時計塔の鐘が、怪盗の本当のねらいだった。",
             "mirror"),
        tap("なりすまし", "fake",
            "展示室には、いつの間にか警備員が二人いる。警備員になりすました怪盗はどちら？",
            "事件の前の絵の警備員と、顔をくらべてみよう。",
            "右の警備員には、事件の前の警備員にあった口ひげがない。警備員になりすましていたのは、怪盗その人だった。"),
    ]},
]


# ---------------------------------------------------------------- question and answer pictures

def tap_question_picture(case_no, sec_no, sec):
    w, h = 600, 450
    b = paper_card(w, h)
    b += [rect(6, 6, w - 12, 84, NAVY, OUT, 5, rx=14), rect(6, 60, w - 12, 30, NAVY, "none"),
          line(6, 90, w - 6, 90, OUT, 5),
          text(w / 2, 62, "捜査メモ　第%d問" % sec_no, 36, BRASS_LIGHT)]
    b += [circle(120, 240, 70, NAVY, BRASS, 5)] + icon("magnifier", 124, 244, 90, BRASS_LIGHT, NAVY)
    b.append(text(370, 230, sec["name"], 44 if len(sec["name"]) <= 6 else 36, INK))
    b.append(line(210, 262, 540, 262, BRASS_DARK, 3))
    where = "事件の前の現場" if sec["picture"] == "before" else "事件の後の現場"
    b.append(text(370, 310, where + "を調べよう", 26, GREY_DARK, weight="normal"))
    b.append(text(w / 2, 390, "手がかりの場所をタップ", 30, RED_DARK))
    return w, h, b


def tanuki_face(cx, cy, s):
    """A raccoon dog with its dark eye mask and a leaf on its head."""
    k = s / 100.0
    return [circle(cx - 34 * k, cy - 34 * k, 14 * k, WOOD_DARK, OUT, 3), circle(cx + 34 * k, cy - 34 * k, 14 * k, WOOD_DARK, OUT, 3),
            ellipse(cx, cy, 52 * k, 44 * k, WOOD_LIGHT, OUT, 4),
            path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
                cx - 46 * k, cy + 10 * k, cx - 36 * k, cy - 22 * k, cx - 8 * k, cy - 10 * k,
                cx, cy, cx + 8 * k, cy - 10 * k,
                cx + 36 * k, cy - 22 * k, cx + 46 * k, cy + 10 * k,
                cx, cy + 2 * k, cx - 46 * k, cy + 10 * k)), OUT, "none"),
            circle(cx - 20 * k, cy - 6 * k, 5 * k, WHITE, "none"), circle(cx + 20 * k, cy - 6 * k, 5 * k, WHITE, "none"),
            ellipse(cx, cy + 22 * k, 20 * k, 14 * k, PAPER, OUT, 2), circle(cx, cy + 14 * k, 6 * k, OUT, "none"),
            path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
                cx - 4 * k, cy - 40 * k, cx - 30 * k, cy - 62 * k, cx + 4 * k, cy - 84 * k,
                cx + 22 * k, cy - 56 * k, cx - 4 * k, cy - 40 * k)), scenes.LEAF, OUT, 3),
            line(cx - 4 * k, cy - 40 * k, cx + 2 * k, cy - 76 * k, scenes.LEAF_DARK, 2)]


TANUKI_CODE = "したつたじた"
GRID_COLS = ["あいうえお", "かきくけこ", "さしすせそ", "たちつてと", "なにぬねの", "はひふへほ", "まみむめも"]
GRID_CODE = [(7, 5), (5, 5), (1, 5), (2, 2)]


def note_picture(kind, solved):
    """The note of a word-entry section; solved=True draws the worked answer (750x800)."""
    if kind in NOTES:
        return NOTES[kind](solved)
    if kind == "tanuki":
        w, h = (750, 800) if solved else (600, 600)
        b = paper_card(w, h)
        for y in range(140, h - 40, 60):
            b.append(line(40, y, w - 40, y, PAPER_DARK, 2))
        b += tanuki_face(110, 140, 110 if solved else 95)
        size = 86 if solved else 72
        x0 = w / 2 - (len(TANUKI_CODE) - 1) * size * 0.58
        y = 330 if solved else 330
        for i, ch in enumerate(TANUKI_CODE):
            x = x0 + i * size * 1.16
            b.append(text(x, y, ch, size, NAVY_DEEP))
            if solved and ch == "た":
                b.append(line(x - 36, y - 66, x + 36, y + 10, RED, 9))
        if solved:
            b += [text(w / 2, 520, "「た」を抜いて読むと", 44, GREY_DARK),
                  rect(w / 2 - 190, 570, 380, 130, WHITE, RED, 6, rx=16),
                  text(w / 2, 668, "しつじ", 88, RED)]
        else:
            b.append(text(w / 2, 480, "（机の上のメモ）", 28, GREY_DARK, weight="normal"))
        return w, h, b
    if kind == "grid":
        w, h = (750, 800) if solved else (600, 600)
        b = paper_card(w, h)
        cell = 66 if solved else 62
        gx = (w - cell * 8) / 2 + cell
        gy = 70
        for c in range(7):
            b.append(text(gx + c * cell + cell / 2, gy + cell * 0.7, str(c + 1), 30, RED_DARK))
        for r in range(5):
            b.append(text(gx - cell / 2, gy + (r + 1) * cell + cell * 0.7, str(r + 1), 30, RED_DARK))
        b.append(rect(gx, gy + cell, cell * 7, cell * 5, WHITE, OUT, 3))
        for c in range(7):
            for r in range(5):
                x, y = gx + c * cell, gy + (r + 1) * cell
                b.append(rect(x, y, cell, cell, "none", GREY, 2))
                b.append(text(x + cell / 2, y + cell * 0.72, GRID_COLS[c][r], int(cell * 0.56), NAVY_DEEP))
        if solved:
            for n, (c, r) in enumerate(GRID_CODE):
                cx, cy = gx + (c - 0.5) * cell, gy + (r + 0.5) * cell
                b.append(circle(cx, cy, cell * 0.46, "none", RED, 5))
        cy = gy + cell * 6 + 70
        b.append(text(w / 2, cy, "　".join("%d-%d" % p for p in GRID_CODE), 46 if solved else 44, NAVY_DEEP))
        if solved:
            b += [rect(w / 2 - 190, cy + 40, 380, 120, WHITE, RED, 6, rx=16),
                  text(w / 2, cy + 130, "ものおき", 80, RED)]
        return w, h, b
    # the mirror card of the thief
    w, h = (750, 800) if solved else (600, 600)
    b = paper_card(w, h)
    cw, ch = 520, 300
    cx0 = (w - cw) / 2
    b += [rect(cx0 + 6, 46, cw, ch, OUT, "none", rx=18), rect(cx0, 40, cw, ch, NAVY_DEEP, BRASS, 6, rx=18),
          path("M%s 90 Q%s 70 %s 90 Q%s 70 %s 90 Q%s 124 %s 104 Q%s 124 %s 90 Z" % tuple(
              fmt(v) for v in (w / 2 - 70, w / 2 - 35, w / 2, w / 2 + 35, w / 2 + 70, w / 2 + 35, w / 2, w / 2 - 35, w / 2 - 70)),
               WHITE, OUT, 2),
          ellipse(w / 2 - 30, 96, 10, 6, NAVY_DEEP, "none"), ellipse(w / 2 + 30, 96, 10, 6, NAVY_DEEP, "none")]
    b.append(group([text(0, 0, "とけいとう", 84, PAPER)],
                   transform="translate(%s 250) scale(-1 1)" % fmt(w / 2)))
    if solved:
        b += [rect(cx0, 360, cw, 300, "#c8dcea", OUT, 5, rx=18),
              path("M%s 380 L%s 380 L%s 430 Z" % (fmt(cx0 + 30), fmt(cx0 + 90), fmt(cx0 + 30)), WHITE, "none", opacity=0.8),
              text(w / 2, 470, "鏡に映すと", 40, GREY_DARK),
              text(w / 2, 590, "とけいとう", 92, RED)]
        b.append(text(w / 2, 730, "右から左へ読む", 40, NAVY_DEEP))
    else:
        b += [rect(w / 2 - 140, 400, 280, 150, "#c8dcea", OUT, 5, rx=70),
              path("M%s 430 L%s 430 L%s 480 Z" % (fmt(w / 2 - 90), fmt(w / 2 - 40), fmt(w / 2 - 90)), WHITE, "none", opacity=0.8),
              text(w / 2, 500, "鏡", 64, NAVY_DEEP)]
    return w, h, b


def mark(cx, cy, w, h):
    """The ring and arrow that point at the solution on an answer picture."""
    rx, ry = w / 2 + 16, h / 2 + 16
    out = [ellipse(cx, cy, rx, ry, "none", WHITE, 16), ellipse(cx, cy, rx, ry, "none", RED, 9)]
    dx, dy = 375 - cx, 400 - cy
    d = math.hypot(dx, dy)
    if d < 60:
        dx, dy, d = 0, -1, 1
    ux, uy = dx / d, dy / d
    # the point on the ring towards the picture centre, then an arrow from further in
    t = 1 / math.sqrt((ux / rx) ** 2 + (uy / ry) ** 2)
    hx, hy = cx + ux * (t + 8), cy + uy * (t + 8)
    sx, sy = hx + ux * 110, hy + uy * 110
    ang = math.atan2(hy - sy, hx - sx)
    head = [(hx, hy), (hx - 34 * math.cos(ang - 0.5), hy - 34 * math.sin(ang - 0.5)),
            (hx - 34 * math.cos(ang + 0.5), hy - 34 * math.sin(ang + 0.5))]
    out += [line(sx, sy, hx - 20 * math.cos(ang), hy - 20 * math.sin(ang), WHITE, 20),
            line(sx, sy, hx - 20 * math.cos(ang), hy - 20 * math.sin(ang), RED, 11),
            poly(head, RED, WHITE, 5)]
    # the caption sits beyond the arrow's tail, never on the arrow itself
    lx = min(max(sx + ux * 80, 80), 670)
    ly = min(max(sy + uy * 50 + 16, 50), 770)
    out.append(text(lx, ly, "ここ！", 44, RED, stroke=WHITE, sw=10))
    return out


# ---------------------------------------------------------------- the whole casebook

GROUPS = [cases_06_10, cases_11_15, cases_16_20]
CASES = FIRST_CASES + [case for g in GROUPS for case in g.CASES]
SCENES = dict(scenes.SCENES)
NOTES = {}
for g in GROUPS:
    for name, fn in g.SCENES.items():
        assert name not in SCENES, "scene %s drawn twice" % name
        SCENES[name] = fn
    for name, fn in g.NOTES.items():
        assert name not in NOTES, "note %s drawn twice" % name
        NOTES[name] = fn


def case_problems(ci, case):
    """What in a case the game could not play as written, in words (empty when nothing).

    The play screen shows the before picture on section 1 of the first ten cases and the
    illustration everywhere else, so a tap section must be answered on that picture; a word
    section offers ten one-character tiles that must hold every character of its word."""
    out = []
    for si, sec in enumerate(case["sections"], 1):
        where = "case %d, section %d" % (ci, si)
        if sec["kind"] == "tap":
            want = "before" if si == 1 and ci <= 10 else "after"
            if sec["picture"] != want:
                out.append("%s: asked on the %s picture, but the play screen shows the %s picture"
                           % (where, sec["picture"], want))
            continue
        tiles = sec["tiles"]
        if len(tiles) != 10 or not all(len(t) == 1 for t in tiles):
            out.append("%s: the tiles must be ten single characters, not %r" % (where, tiles))
        for ch in sorted(set(sec["correct"])):
            need, have = sec["correct"].count(ch), tiles.count(ch)
            if need > have:
                out.append("%s: the word 「%s」 uses 「%s」 %d time(s), the tiles offer it %d time(s)"
                           % (where, sec["correct"], ch, need, have))
    return out


# ---------------------------------------------------------------- document

def build():
    data = []
    made = []
    for ci, case in enumerate(CASES, 1):
        scene = SCENES[case["scene"]]
        tag = "case%02d" % ci
        pictures = {}
        for state in ("before", "after"):
            body, clues = scene(state == "after")
            pictures[state] = (body, clues)
            write(ART, "illust/stage/%s_%s" % (tag, state), PW, PH, body)
            made.append(("illust/stage/%s_%s" % (tag, state), PW, PH))
        sections = []
        for si, sec in enumerate(case["sections"], 1):
            entry = {"sectionId": si, "sectionName": sec["name"], "question": sec["question"],
                     "question_image": "%s_q%d.png" % (tag, si), "answer": sec["answer"], "hint": sec["hint"]}
            if sec["kind"] == "tap":
                body, clues = pictures[sec["picture"]]
                cx, cy, w, h = clues[sec["clue"]]
                entry.update({"answer_x": cx, "answer_y": cy, "answer_w": w, "answer_h": h})
                write(ART, "illust/answer/%s_s%d" % (tag, si), PW, PH, body + mark(cx, cy, w, h))
                qw, qh, qb = tap_question_picture(ci, si, sec)
                entry["correct"] = ""
            else:
                entry.update({"answer_x": 0, "answer_y": 0, "answer_w": 0, "answer_h": 0})
                aw, ah, ab = note_picture(sec["note"], True)
                write(ART, "illust/answer/%s_s%d" % (tag, si), aw, ah, ab)
                qw, qh, qb = note_picture(sec["note"], False)
                entry["correct"] = sec["correct"]
                for k, t in enumerate(sec["tiles"], 1):
                    entry["w%d" % k] = t
            entry["answer_image"] = "%s_s%d.png" % (tag, si)
            write(ART, "illust/question_image/%s_q%d" % (tag, si), qw, qh, qb)
            sections.append(entry)
        data.append({"stageId": ci, "stageName": case["title"], "illustSub": "%s_before.png" % tag,
                     "illust": "%s_after.png" % tag, "section": sections})
    share = "https://zuiketsu.example/app"
    document = {
        "prologue": "\n".join(PROLOGUE),
        "data": data,
        "data_android": data,
        "status": {"review_count": 5, "hint_review": 1, "share_link": share, "cpe_stage_id": 3},
        "status_android": {
            "isReview": 0, "review_mode": 0, "version": "1.0.0", "share_link": share, "share_msg": "",
            "hint_review": 1, "trap_count": 3, "trap_time": 1.5, "interstitial_count": 4,
            "review_count": 5, "cpe_stage_id": 3, "cpe_section_id": 0, "qa_trap_count": 2,
            "question_num": 3, "trap_on": 1, "rectangle_on": 1,
            "admob_ratio": 30, "admob_ratio_2": 20, "admob_ratio_3": 10, "admob_ratio_4": 0, "admob_ratio_5": 0,
            "adg_ratio": 40, "five_ratio": 0,
            "trap_admob_ratio": 50, "trap_admob_ratio_2": 0, "trap_admob_ratio_3": 0, "trap_admob_ratio_4": 0,
            "trap_admob_ratio_5": 0, "trap_five_ratio": 0, "trap_adg_ratio": 50},
        "trap": [{"avarage": 0.5, "appear": 0.3}],
        "trap_android": [{"avarage": 0.5, "appear": 0.3}],
    }
    os.makedirs(os.path.join(REPO, "content"), exist_ok=True)
    with open(os.path.join(REPO, "content", "stages.json"), "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    problems = [p for ci, case in enumerate(CASES, 1) for p in case_problems(ci, case)]
    if problems:
        for p in problems:
            print("render-art: " + p, file=sys.stderr)
        print("render-art: nothing was written; content/stages.json and the case pictures still hold the "
              "cases as they were before this edit, which do not match art/gen/ until it is fixed",
              file=sys.stderr)
        sys.exit(1)
    build()
