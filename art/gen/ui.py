"""Writes the SVG sources of the screens' pictures (backgrounds, plates, icons, markers) under art/,
one file per picture at the path the game loads it from (art/Image/layer/top/bg.svg becomes
assets/Image/layer/top/bg.png). Button captions are Text in the scene, so plates leave room for
them; only pictures that are captions themselves carry Japanese text."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import *          # noqa: E402
from icons import icon     # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
W, H = 750, 1334
MADE = []   # (path, w, h, what) for the picture list


def put(rel, w, h, body, what):
    write(ROOT, rel, w, h, body)
    MADE.append((rel, w, h, what))


# ---------------------------------------------------------------- pieces

def pinstripe_bg(w, h, base=NAVY_DEEP, stripe=NAVY, frame=True):
    """The casebook's cloth: deep navy with fine diagonal stripes and a brass inner frame."""
    out = [rect(0, 0, w, h, base, "none")]
    step = 28
    d = []
    for i in range(-h, w + h, step):
        d.append("M%d 0 L%d %d" % (i, i + h, h))
    out.append(path(" ".join(d), "none", stripe, 3, opacity=0.55))
    if frame:
        out.append(rect(18, 18, w - 36, h - 36, "none", BRASS_DARK, 6, rx=10))
        out.append(rect(30, 30, w - 60, h - 60, "none", BRASS, 2, rx=6))
        for (x, y) in ((18, 18), (w - 18, 18), (18, h - 18), (w - 18, h - 18)):
            out.append(poly([(x, y - 22), (x + 22, y), (x, y + 22), (x - 22, y)], BRASS, OUT, 3))
    return out


def ribbon(x, y, w, h, fill=NAVY, edge=BRASS):
    """A plate with notched ends, used for headings and captions."""
    n = h * 0.35
    pts = [(x, y), (x + w, y), (x + w - n, y + h / 2), (x + w, y + h), (x, y + h), (x + n, y + h / 2)]
    return [poly(pts, fill, OUT, 5), poly([(x + 10, y + 8), (x + w - 10, y + 8), (x + w - n - 8, y + h / 2),
                                          (x + w - 10, y + h - 8), (x + 10, y + h - 8),
                                          (x + n + 8, y + h / 2)], "none", edge, 3)]


def plate(w, h, kind="brass", icon_name=None, caption=None, caption_size=None):
    """A tappable plate. The icon sits in a disc at the left end; the rest is caption room."""
    if kind == "brass":
        fill, rim, inner, ic, disc = BRASS, BRASS_LIGHT, BRASS_DARK, BRASS_LIGHT, NAVY
    elif kind == "red":
        fill, rim, inner, ic, disc = RED, "#d9645c", RED_DARK, PAPER, NAVY_DEEP
    elif kind == "green":
        fill, rim, inner, ic, disc = GREEN, "#5fa372", GREEN_DARK, PAPER, NAVY_DEEP
    else:
        fill, rim, inner, ic, disc = NAVY_MID, NAVY_LIGHT, BRASS, BRASS_LIGHT, NAVY_DEEP
    r = h / 2 - 3
    out = [rect(3, 6, w - 6, h - 9, OUT, "none", rx=r),                     # drop edge
           rect(3, 3, w - 6, h - 9, fill, OUT, 4, rx=r - 2),
           rect(11, 10, w - 22, h - 23, "none", rim, 3, rx=r - 9),
           ]
    if icon_name:
        cx, cy = h / 2 + 2, (h - 6) / 2 + 1
        out.append(circle(cx, cy, h * 0.33, disc, OUT, 3))
        out += icon(icon_name, cx, cy, h * 0.42, ic, disc)
    if caption:
        size = caption_size or int(h * 0.36)
        cx = (h + w) / 2 if icon_name else w / 2
        out.append(text(cx, (h - 6) / 2 + size * 0.36, caption,
                        size, PAPER if kind != "brass" else NAVY_DEEP))
    return out


def round_button(s, icon_name, kind="navy", slash_off=False):
    """A round icon button (title, play screen, header)."""
    c = s / 2
    fill, ring, ic = (NAVY_MID, BRASS, BRASS_LIGHT) if kind == "navy" else (BRASS, BRASS_LIGHT, NAVY_DEEP)
    out = [circle(c, c + 3, c - 5, OUT, "none"),
           circle(c, c, c - 6, fill, OUT, 4),
           circle(c, c, c - 14, "none", ring, 3)]
    out += icon(icon_name, c, c, s * 0.48, ic, fill)
    if slash_off:
        k = s * 0.48 / 100
        out.append(line(c - 40 * k, c - 40 * k, c + 40 * k, c + 40 * k, fill, 22 * k))
        out.append(line(c - 40 * k, c - 40 * k, c + 40 * k, c + 40 * k, RED, 11 * k))
    return out


def popup(w, h):
    """The paper panel of every settings-style dialog, with a navy title band."""
    out = [rect(6, 12, w - 12, h - 18, OUT, "none", rx=26),
           rect(6, 6, w - 12, h - 18, PAPER, OUT, 5, rx=24),
           rect(22, 22, w - 44, h - 50, "none", PAPER_SHADE, 3, rx=14),
           path("M6 30 Q6 6 30 6 L%d 6 Q%d 6 %d 30 L%d 110 L6 110 Z" % (w - 30, w - 6, w - 6, w - 6),
                NAVY, OUT, 5),
           line(24, 96, w - 24, 96, BRASS, 3)]
    # The paper's rules are drawn by the game over each dialog's text (RuledLines in the scene
    # files), at the text's own row pitch: rules baked in here could not match every text.
    return out


def caption_text(x, y, s, size, fill=BRASS_LIGHT):
    return text(x, y, s, size, fill, stroke=OUT, sw=max(4, size // 8))


# ---------------------------------------------------------------- screens

def top():
    b = pinstripe_bg(W, H)
    # the casebook cover
    b += [rect(95, 150, 560, 720, OUT, "none", rx=20),
          rect(90, 140, 560, 720, NAVY, OUT, 5, rx=18),
          rect(118, 168, 504, 664, "none", BRASS, 4, rx=8),
          rect(128, 178, 484, 644, "none", BRASS_DARK, 2, rx=6)]
    for (x, y, sx, sy) in ((90, 140, 1, 1), (650, 140, -1, 1), (90, 860, 1, -1), (650, 860, -1, -1)):
        b.append(path("M%d %d L%d %d L%d %d Z" % (x, y, x + sx * 70, y, x, y + sy * 70), BRASS, OUT, 4))
    # emblem: magnifier over a keyhole
    b += [circle(370, 420, 130, NAVY_MID, BRASS, 6),
          circle(370, 420, 112, "none", BRASS_DARK, 3),
          circle(370, 395, 32, NAVY_DEEP, "none"),
          poly([(352, 410), (388, 410), (402, 480), (338, 480)], NAVY_DEEP, "none"),
          circle(340, 390, 70, "none", BRASS_LIGHT, 14),
          line(390, 440, 452, 502, BRASS_LIGHT, 22),
          line(390, 440, 452, 502, OUT, 4, opacity=0.0)]
    b.append(caption_text(370, 650, "ズイケツ", 92))
    b.append(text(370, 720, "探偵事件簿", 44, PAPER, stroke=OUT, sw=5))
    b.append(text(370, 790, "ZUIKETSU CASEBOOK", 26, BRASS, weight="normal"))
    put("Image/layer/top/bg", W, H, b, "title background: the casebook cover with emblem and logo; start button below (y 960-1080), icon row at y 1150-1270")
    put("Image/layer/top/btn_start", 360, 120, plate(360, 120, "brass", "magnifier"), "start plate; caption (スタート) is scene text, caption room x 120-350")
    put("Image/layer/top/btn_review", 120, 120, round_button(120, "star"), "review link icon")
    put("Image/layer/top/btn_music_on", 120, 120, round_button(120, "note"), "sound on icon")
    put("Image/layer/top/btn_music_off", 120, 120, round_button(120, "note", slash_off=True), "sound off icon (struck through)")
    put("Image/layer/top/btn_privacy", 120, 120, round_button(120, "info"), "privacy policy icon")


def list_item(kind):
    w, h = 680, 180
    paper = {"open": PAPER, "lock": GREY_LIGHT, "clear": PAPER}[kind]
    edge = {"open": BRASS, "lock": GREY_DARK, "clear": GREEN}[kind]
    out = [rect(4, 10, w - 8, h - 14, OUT, "none", rx=14),
           rect(4, 4, w - 8, h - 14, paper, OUT, 4, rx=14),
           rect(4, 4, 26, h - 14, edge, OUT, 4, rx=8),
           rect(42, 14, 140, 146, NAVY_DEEP, OUT, 3, rx=6),            # picture slot
           line(200, 104, w - 140, 104, PAPER_SHADE if kind != "lock" else GREY, 2)]
    if kind == "lock":
        out += icon("padlock", 112, 87, 80, GREY, NAVY_DEEP)
        out.append(rect(4, 4, w - 8, h - 14, NAVY_DEEP, "none", rx=14, opacity=0.18))
    return out


def stamp(s, label, color):
    c = s / 2
    return [circle(c, c, c - 5, PAPER, color, 6), circle(c, c, c - 14, "none", color, 3),
            text(c, c + s * 0.12, label, int(s * 0.32), color,
                 transform="rotate(-14 %s %s)" % (fmt(c), fmt(c)))]


def header(rel):
    w, h = 750, 116
    b = [rect(0, 0, w, h, NAVY, "none"),
         path("M0 0 L%d 0 L%d %d L0 %d Z" % (w, w, h - 10, h - 10), NAVY, "none"),
         rect(0, h - 14, w, 8, BRASS, "none"), rect(0, h - 6, w, 6, OUT, "none"),
         line(0, h - 22, w, h - 22, BRASS_DARK, 2)]
    d = " ".join("M%d 0 L%d %d" % (i, i + 90, h - 22) for i in range(-90, w, 24))
    b.append(path(d, "none", NAVY_MID, 3, opacity=0.6))
    put(rel, w, h, b, "header bar (slides in at the top); buttons and texts are separate")


def stage():
    b = pinstripe_bg(W, H)
    put("Image/layer/stage/bg", W, H, b, "case list background")
    put("Image/layer/stage/btn_back", 120, 120, round_button(120, "back"), "back icon")
    put("Image/layer/stage/btn_setting", 120, 120, round_button(120, "gear"), "settings icon")
    header("Image/layer/stage/header")
    for k in ("open", "lock", "clear"):
        put("Image/layer/stage/" + k, 680, 180, list_item(k),
            "case list item, %s; picture slot x 42-182 y 14-160, texts from x 200, state icon at x 560-660" % k)
    put("Image/layer/stage/icon_open", 100, 100,
        [circle(50, 50, 45, BRASS, OUT, 4)] + icon("magnifier", 52, 52, 62, NAVY_DEEP), "state icon: open (magnifier)")
    put("Image/layer/stage/icon_close", 100, 100,
        [circle(50, 50, 45, GREY, OUT, 4)] + icon("padlock", 50, 46, 66, NAVY_DEEP, GREY), "state icon: locked (padlock)")
    put("Image/layer/stage/icon_clear", 100, 100, stamp(100, "解決", RED), "state icon: cleared (red stamp 解決)")


def play():
    b = pinstripe_bg(W, H)
    # brass rails above and below the illustration (750x800 centred: y 267-1067)
    for y in (252, 1067):
        b += [rect(0, y, W, 15, BRASS, OUT, 3), line(0, y + 7, W, y + 7, BRASS_DARK, 2)]
    b.append(rect(0, 267, W, 800, PAPER_DARK, "none"))
    put("Image/layer/play/bg", W, H, b, "play screen background; brass rails frame the illustration area y 267-1067")
    header("Image/layer/play/header")
    sc = [rect(3, 5, 234, 64, OUT, "none", rx=30), rect(3, 3, 234, 62, NAVY, OUT, 4, rx=30),
          circle(34, 34, 24, GREEN, OUT, 3)] + icon("check", 34, 34, 34, PAPER)
    put("Image/layer/play/stage_clear", 240, 72, sc, "solved-sections counter plate; text room x 66-230")
    put("Image/layer/play/btn_back", 120, 120, round_button(120, "back"), "back icon")
    put("Image/layer/play/btn_hint", 120, 120, round_button(120, "bulb", "brass"), "hint icon (bulb)")
    put("Image/layer/play/btn_question", 120, 120, round_button(120, "question"), "question text icon")
    put("Image/layer/play/btn_setting", 120, 120, round_button(120, "gear"), "settings icon")
    put("Image/layer/play/btn_pora", 120, 120, round_button(120, "photo", "brass"), "before-picture icon (snapshot)")
    put("Image/layer/play/btn_list", 100, 100, round_button(100, "casefile"), "header: case-file list icon")
    put("Image/layer/play/btn_config", 100, 100, round_button(100, "gear"), "header: settings icon")
    put("Image/layer/play/btn_header_back", 100, 100, round_button(100, "back"), "header: back icon")
    put("Image/layer/play/btn_special", 100, 100, round_button(100, "star"), "header: special icon")
    for name, a in (("touch", 1.0), ("touch_2", 0.0)):
        r = 44 if a else 52
        t = [circle(60, 60, r, "none", OUT, 14), circle(60, 60, r, "none", RED, 8),
             circle(60, 60, 7, RED, OUT, 3)]
        if a:
            t += [line(60, 6, 60, 22, RED, 6), line(60, 98, 60, 114, RED, 6),
                  line(6, 60, 22, 60, RED, 6), line(98, 60, 114, 60, RED, 6)]
        put("Image/layer/play/" + name, 120, 120, t, "answer mark where the player tapped, frame %d" % (1 if a else 2))
    for name, label, fill in (("banner_before", "事件前の現場", NAVY_MID), ("banner_after", "事件後の現場", RED_DARK)):
        bb = ribbon(4, 4, 312, 62, fill) + [caption_text(160, 47, label, 32, PAPER)]
        put("Image/layer/play/" + name, 320, 70, bb, "banner: %s (the caption is the picture)" % label)
    tp = ribbon(6, 20, 688, 200, NAVY) + [line(80, 62, 620, 62, BRASS_DARK, 2), line(80, 178, 620, 178, BRASS_DARK, 2)]
    put("Image/layer/play/title_plate", 700, 240, tp, "title plate of the case title presentation; text room x 90-610 y 70-170")
    sd = ribbon(6, 20, 588, 180, NAVY) + [caption_text(300, 135, "捜査開始！", 76)]
    put("Image/layer/play/start_dialog", 600, 220, sd, "start dialog card: 捜査開始！")
    kb = [rect(3, 5, 194, 72, OUT, "none", rx=34), rect(3, 3, 194, 70, NAVY, OUT, 4, rx=34)]
    kb += [circle(38, 38, 26, BRASS, OUT, 3)] + icon("key", 38, 38, 40, NAVY_DEEP, BRASS)
    put("Image/layer/play/bg_key", 200, 80, kb, "header: key counter plate; text room x 72-190")


def progress():
    on = [circle(48, 48, 42, OUT, "none"), circle(48, 46, 40, BRASS, OUT, 4),
          circle(48, 46, 31, "none", BRASS_LIGHT, 3)]
    off = [circle(48, 48, 42, OUT, "none"), circle(48, 46, 40, NAVY_MID, OUT, 4),
           circle(48, 46, 31, "none", NAVY_LIGHT, 3)]
    put("image/progress_on", 96, 96, on, "progress marker, current section (label text on top)")
    put("image/progress_off", 96, 96, off, "progress marker, other section (label text on top)")


def moji():
    def tile(fill, edge, shade):
        return [rect(3, 8, 104, 99, OUT, "none", rx=14), rect(3, 3, 104, 99, fill, OUT, 4, rx=14),
                rect(12, 12, 86, 81, "none", edge, 3, rx=8), line(18, 86, 92, 86, shade, 3)]
    put("illust/moji/select_word", 110, 110, tile(PAPER, BRASS, PAPER_SHADE), "word tile, free (character is scene text)")
    put("illust/moji/answer_word", 110, 110, tile(GREY_LIGHT, GREY, GREY), "word tile, used (greyed)")
    slot = [rect(3, 3, 78, 78, NAVY_DEEP, BRASS, 4, rx=8), line(16, 66, 68, 66, BRASS_DARK, 4)]
    put("illust/moji/answer_slot", 84, 84, slot, "answer slot of the word row (84 wide, rows spaced 90)")
    board = [rect(4, 4, 712, 412, NAVY, OUT, 5, rx=20), rect(18, 18, 684, 384, "none", BRASS, 3, rx=12)]
    put("illust/moji/board", 720, 420, board, "board behind the ten word tiles")


def results():
    # cleared
    b = pinstripe_bg(W, H)
    for i in range(24):
        a = math.radians(i * 15)
        b.append(poly([(375, 330), (375 + 700 * math.cos(a - 0.09), 330 + 700 * math.sin(a - 0.09)),
                       (375 + 700 * math.cos(a + 0.09), 330 + 700 * math.sin(a + 0.09))],
                      NAVY_MID, "none", opacity=0.7))
    b += pinstripe_bg(W, H, "none", "none")[1:] if False else []
    b += [circle(375, 330, 170, NAVY, BRASS, 8), circle(375, 330, 150, "none", BRASS_DARK, 3)]
    # Sized to sit inside the badge's inner ring (300 across) with room to spare.
    b.append(caption_text(375, 362, "正解！", 88))
    b += [rect(18, 18, W - 36, H - 36, "none", BRASS_DARK, 6, rx=10), rect(30, 30, W - 60, H - 60, "none", BRASS, 2, rx=6)]
    put("Image/layer/result/clear/bg", W, H, b, "cleared screen background with the caption 正解！ (y 160-500)")
    put("Image/layer/result/clear/btn_close", 300, 100, plate(300, 100, "brass", "next"), "cleared screen next plate (caption room x 100-290)")
    # missed
    b = pinstripe_bg(W, H, "#0d1429", NAVY_DEEP)
    b += [circle(375, 330, 170, NAVY_DEEP, RED, 8), circle(375, 330, 150, "none", RED_DARK, 3)]
    b.append(caption_text(375, 352, "不正解…", 60, "#e7877f"))
    put("Image/layer/result/miss/bg", W, H, b, "missed screen background with the caption 不正解… (y 160-500)")
    put("Image/layer/result/miss/btn_close", 300, 100, plate(300, 100, "navy", "next"), "missed screen next plate")
    # retry
    b = pinstripe_bg(W, H)
    b += ribbon(75, 170, 600, 130, NAVY_MID) + [caption_text(375, 255, "もう一度調べる？", 58, PAPER)]
    put("Image/layer/result/retry/bg", W, H, b, "retry screen background with the caption もう一度調べる？ (y 170-300)")
    put("Image/layer/result/retry/btn_again", 300, 100, plate(300, 100, "brass", "retry"), "retry plate")
    put("Image/layer/result/retry/btn_list", 300, 100, plate(300, 100, "navy", "list"), "case list plate")
    put("Image/layer/result/retry/btn_answer", 300, 100, plate(300, 100, "red", "video"), "reveal-by-video plate")
    # answer screen
    b = pinstripe_bg(W, H)
    b += ribbon(175, 130, 400, 100, NAVY_MID) + [caption_text(375, 198, "解決編", 56, BRASS_LIGHT)]
    put("Image/layer/result/next/bg", W, H, b, "answer screen background with the heading 解決編 (y 130-230)")
    put("Image/layer/result/next/btn_list", 300, 100, plate(300, 100, "navy", "list"), "case list plate")
    put("Image/layer/result/next/btn_share", 300, 100, plate(300, 100, "navy", "share"), "share plate")
    put("Image/layer/result/next/btn_next", 300, 100, plate(300, 100, "brass", "next"), "next plate")
    ex = [rect(4, 10, 682, 346, OUT, "none", rx=18), rect(4, 4, 682, 346, PAPER, OUT, 5, rx=18),
          rect(18, 18, 654, 318, "none", PAPER_SHADE, 3, rx=10)]
    # the rules follow the explanation's rows: RuledLines in the scene file
    put("Image/layer/result/next/explane_bg", 690, 360, ex, "paper panel behind the explanation text")
    wa = answer_word_plate()
    put("Image/layer/result/next/mojiire_bg", 600, 160, wa, "plate behind the answer word of a word-entry section")
    warp()
    af = [rect(4, 4, 332, 282, NAVY_DEEP, BRASS, 5, rx=10), rect(20, 20, 300, 250, "#000000", "none", opacity=0.35)]
    put("Image/layer/result/ad_frame", 340, 290, af, "frame of the 300x250 rectangle ad (window x 20-320 y 20-270)")


def answer_word_plate():
    return [rect(4, 10, 592, 146, OUT, "none", rx=20), rect(4, 4, 592, 146, PAPER, OUT, 5, rx=20),
            rect(16, 16, 568, 122, "none", RED, 3, rx=12)]


def warp():
    b = [rect(0, 0, W, H, NAVY_DEEP, "none")]
    cx, cy = 375, 667
    for i, r in enumerate(range(760, 40, -60)):
        b.append(circle(cx, cy, r, NAVY if i % 2 else NAVY_MID, "none"))
    # a clock face spiral: twelve marks turning inwards
    for ring in range(6):
        r = 90 + ring * 110
        for h in range(12):
            a = math.radians(h * 30 + ring * 12)
            x, y = cx + r * math.cos(a), cy + r * math.sin(a)
            b.append(circle(x, y, 8 + ring * 2, BRASS if ring % 2 == 0 else BRASS_DARK, "none"))
    b += [circle(cx, cy, 70, BRASS, OUT, 5), circle(cx, cy, 56, PAPER, OUT, 3),
          line(cx, cy, cx, cy - 44, OUT, 8), line(cx, cy, cx + 30, cy + 12, OUT, 8),
          circle(cx, cy, 8, OUT, "none")]
    put("Image/layer/result/next/warp", W, H, b, "warp background (a clock vortex; scaled up to 3.5 around its centre)")
    t = ribbon(6, 20, 628, 130, NAVY) + [caption_text(320, 106, "そして事件は起きた…", 50, BRASS_LIGHT)]
    put("Image/layer/result/next/warp_text", 640, 170, t, "warp caption: そして事件は起きた…")


def setting():
    put("Image/layer/setting/popup", 680, 840, popup(680, 840), "paper panel of the settings, question, hint, trap, offline and no-connection dialogs; title band y 6-110")
    cl = [circle(50, 53, 44, OUT, "none"), circle(50, 50, 44, RED, OUT, 4), circle(50, 50, 35, "none", "#d9645c", 3)]
    cl += icon("close", 50, 50, 60, PAPER)
    put("Image/layer/setting/btn_close", 100, 100, cl, "close icon (also the trap pop-up's close button)")
    put("Image/layer/setting/btn_review", 280, 100, plate(280, 100, "brass", "star"), "settings: review plate")
    put("Image/layer/setting/btn_music_on", 280, 100, plate(280, 100, "brass", "note"), "settings: sound on plate")
    mo = plate(280, 100, "navy", "note")
    mo += [line(27, 23, 75, 71, NAVY_DEEP, 12), line(27, 23, 75, 71, RED, 6)]
    put("Image/layer/setting/btn_music_off", 280, 100, mo, "settings: sound off plate")
    put("Image/layer/setting/btn_share", 280, 100, plate(280, 100, "navy", "share"), "settings: share plate")
    put("Image/layer/setting/btn_staff", 280, 100, plate(280, 100, "navy", "person"), "settings: recruit plate")
    put("Image/layer/setting/btn_see", 300, 100, plate(300, 100, "red", "eye"), "hint: unlock plate on the cover")
    put("Image/layer/setting/btn_close_etoki", 360, 100, plate(360, 100, "brass", "magnifier", "現場を調べる", 34),
        "question picture close button, tap section: 現場を調べる")
    put("Image/layer/setting/btn_close_mojiire", 360, 100, plate(360, 100, "brass", "key", "答えを入力する", 32),
        "question picture close button, word-entry section: 答えを入力する")
    tr = [rect(4, 10, 372, 382, OUT, "none", rx=16), rect(4, 4, 372, 382, NAVY, BRASS, 5, rx=16),
          rect(40, 96, 300, 250, NAVY_DEEP, BRASS_DARK, 3)]
    tr.append(text(190, 66, "スポンサー", 30, BRASS_LIGHT))
    put("Image/layer/setting/trap_bg", 380, 400, tr, "trap pop-up frame around the centred 300x250 ad (window x 40-340 y 96-346); close button at its top right")
    ok = plate(300, 100, "brass", "check")
    put("Image/layer/setting/btn_ok", 300, 100, ok, "word confirmation: OK plate")


def review():
    put("Image/layer/review/bg_review", 660, 640, popup(660, 640), "review dialog panel")
    put("Image/layer/review/btn_review", 300, 100, plate(300, 100, "brass", "star"), "review plate")
    put("Image/layer/review/btn_nothanks", 300, 100, plate(300, 100, "navy", "close"), "no-thanks plate")


def qa():
    put("Image/layer/qa/bg_review", 680, 900, popup(680, 900), "questionnaire panel (also the counter background)")
    put("Image/layer/qa/btn_qa", 280, 100, plate(280, 100, "brass", "question"), "questionnaire answer plate (yes / no caption is text)")
    put("Image/layer/qa/btn_next", 300, 100, plate(300, 100, "brass", "next"), "questionnaire next plate")
    put("Image/layer/qa/btn_end", 300, 100, plate(300, 100, "green", "check"), "questionnaire end plate")
    put("Image/layer/qa/btn_answer", 600, 110, plate(600, 110, "brass"), "questionnaire answer plate, wide enough for a whole answer as its caption (caption is text)")


def tutorial():
    b = pinstripe_bg(W, H)
    b += [circle(375, 330, 250, NAVY_MID, "none", opacity=0.8), circle(375, 330, 190, NAVY_LIGHT, "none", opacity=0.5)]
    # the detective: hat, coat and a pipe, in silhouette
    b += [path("M215 980 Q230 640 375 620 Q520 640 535 980 Z", NAVY_DEEP, OUT, 5),
          path("M375 620 L330 760 L375 980 L420 760 Z", NAVY, OUT, 4),
          ellipse(375, 520, 88, 104, "#23304f", OUT, 5),
          path("M255 440 Q375 395 495 440 L470 455 Q375 430 280 455 Z", NAVY_DEEP, OUT, 5),
          path("M300 446 Q300 320 375 318 Q450 320 450 446 Z", NAVY_DEEP, OUT, 5),
          rect(300, 418, 150, 22, BRASS_DARK, OUT, 3),
          path("M420 580 L470 596 L486 572 L500 574 L496 606 L470 612 L418 596 Z", WOOD, OUT, 3)]
    put("Image/layer/tutorial/bg", W, H, b, "prologue background: the detective in silhouette; word frame below (y 1000-1320)")
    wf = [rect(4, 10, 692, 306, OUT, "none", rx=20), rect(4, 4, 692, 306, PAPER, OUT, 5, rx=20),
          rect(18, 18, 664, 278, "none", BRASS_DARK, 3, rx=12)]
    put("Image/layer/tutorial/word_frame", 700, 320, wf, "prologue word frame (text room x 40-660 y 40-280)")
    put("Image/layer/tutorial/btn_next", 120, 120, round_button(120, "next", "brass"), "prologue next icon")


def case_list():
    put("Image/layer/list/bg", W, H, pinstripe_bg(W, H), "case-file list background")
    for name, ic, what in (("tab_case", "casefile", "case background"), ("tab_site", "magnifier", "site"),
                           ("tab_suspect", "person", "suspects"), ("tab_special", "star", "special")):
        t = [rect(4, 10, 312, 186, OUT, "none", rx=16), rect(4, 4, 312, 186, PAPER, OUT, 4, rx=16),
             rect(4, 4, 312, 54, NAVY, OUT, 4, rx=16), circle(160, 124, 46, NAVY, BRASS, 4)]
        t += icon(ic, 160, 124, 56, BRASS_LIGHT, NAVY)
        put("Image/layer/list/" + name, 320, 200, t, "case-file kind plate: %s (title text in the band)" % what)


def particles():
    put("Image/particle/star", 48, 48, [poly(star(24, 24, 22, 9), BRASS_LIGHT, OUT, 2)], "clear burst particle: star")
    put("Image/particle/confetti", 24, 24, [rect(3, 6, 18, 12, PAPER, OUT, 2, rx=2)], "clear burst particle: paper scrap (tint it)")


def dim():
    put("Image/layer/common/btn_yes", 240, 100, plate(240, 100, "brass", "check"), "yes plate of in-game yes/no panels (caption is text)")
    put("Image/layer/common/btn_no", 240, 100, plate(240, 100, "navy", "close"), "no plate of in-game yes/no panels (caption is text)")
    put("Image/layer/common/fade", 16, 16, [rect(0, 0, 16, 16, "#000000", "none")], "plain black square for dimming and cover images (stretch it)")


def main():
    top(); stage(); play(); progress(); moji(); results(); setting(); review(); qa()
    tutorial(); case_list(); particles(); dim()
    if "--list" in sys.argv:
        for rel, w, h, what in MADE:
            print("| %s | %dx%d | %s |" % (rel, w, h, what))


if __name__ == "__main__":
    main()
