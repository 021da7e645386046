"""Writes the program's icon for desktop menus, art/icon/zuiketsu.svg: the title screen's emblem
(a brass magnifier over a keyhole) on the casebook's navy cloth, drawn bold enough to read at 48
pixels. scripts/render-art renders it into the icon sizes under dist/icons/."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import *          # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
S = 256


def icon():
    b = [rect(8, 8, 240, 240, NAVY_DEEP, OUT, 6, rx=44),
         rect(22, 22, 212, 212, "none", BRASS_DARK, 6, rx=32),
         rect(30, 30, 196, 196, "none", BRASS, 3, rx=26)]
    # a brass-rimmed disc, and the keyhole seen through the lens
    b += [circle(128, 120, 78, NAVY_MID, BRASS, 6),
          circle(110, 94, 15, NAVY_DEEP, "none"),
          poly([(101, 100), (119, 100), (127, 134), (93, 134)], NAVY_DEEP, "none")]
    # the magnifier laid over it, handle to the lower right
    b += [line(150, 150, 200, 200, OUT, 34),
          line(150, 150, 200, 200, BRASS_LIGHT, 24),
          circle(110, 104, 50, "none", OUT, 22),
          circle(110, 104, 50, "none", BRASS_LIGHT, 14),
          path("M82 86 A34 34 0 0 1 116 72", "none", WHITE, 6, opacity=0.7)]
    return b


def main():
    p = write(ROOT, "icon/zuiketsu", S, S, icon())
    print("appicon: wrote", os.path.relpath(p, os.path.dirname(ROOT)))


if __name__ == "__main__":
    main()
