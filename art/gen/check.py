"""Draws every section's answer rectangle on the picture the play screen shows for it, so an
author can look at each one: python3 art/gen/check.py content/stages.json OUT_DIR.

The picture is the one the game picks: the before picture (illustSub) on section 1 of cases 1-10,
the illustration (illust) otherwise; word-entry sections get their question picture instead."""
import base64
import json
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def png_size(p):
    with open(p, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def picture(folder, name):
    return os.path.join(ASSETS, folder, name.replace(".png", "") + ".png")


def overlay(png, out, rect, label):
    w, h = png_size(png)
    with open(png, "rb") as f:
        data = base64.b64encode(f.read()).decode()
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             'width="%d" height="%d">' % (w, h),
             '<image width="%d" height="%d" xlink:href="data:image/png;base64,%s"/>' % (w, h, data)]
    if rect:
        x, y, rw, rh = rect
        left, top = x - rw // 2, y - rh // 2
        for colour, width in (("#000000", 7), ("#00e5ff", 3)):
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="%s" '
                         'stroke-width="%d"/>' % (left, top, rw, rh, colour, width))
        parts.append('<circle cx="%d" cy="%d" r="4" fill="#00e5ff" stroke="#000" stroke-width="2"/>' % (x, y))
    parts.append('<text x="8" y="%d" font-family="IPAGothic, sans-serif" font-size="22" fill="#00e5ff" '
                 'stroke="#000" stroke-width="4" paint-order="stroke">%s</text>' % (h - 10, label))
    parts.append("</svg>")
    svg = out[:-4] + ".svg"
    with open(svg, "w", encoding="utf-8") as f:
        f.write("".join(parts))
    subprocess.check_call(["rsvg-convert", "-o", out, svg])
    os.remove(svg)


def main():
    doc_path, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    with open(doc_path, encoding="utf-8") as f:
        doc = json.load(f)
    cases = doc.get("data_android") if doc.get("data_android") is not None else doc.get("data", [])
    n = 0
    for case in cases:
        for sec in case["section"]:
            sid, cid = sec["sectionId"], case["stageId"]
            out = os.path.join(out_dir, "case%02d_s%d.png" % (cid, sid))
            if sec.get("correct"):
                overlay(picture("illust/question_image", sec["question_image"]), out, None,
                        "%d-%d word: %s" % (cid, sid, sec["correct"]))
            else:
                name = case["illustSub"] if sid == 1 and cid <= 10 else case["illust"]
                rect = (sec["answer_x"], sec["answer_y"], sec["answer_w"], sec["answer_h"])
                overlay(picture("illust/stage", name), out, rect,
                        "%d-%d (%d,%d %dx%d)" % ((cid, sid) + rect))
            n += 1
    print("check: %d section picture(s) written to %s" % (n, out_dir))


if __name__ == "__main__":
    main()
