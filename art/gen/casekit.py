"""What every case module uses to write its sections and its note pictures."""
from svg import *                 # noqa: F401,F403


def tap(name, clue, question, hint, answer, picture="after"):
    """A section answered by tapping the clue's rectangle on the before or after picture."""
    return {"kind": "tap", "name": name, "clue": clue, "question": question, "hint": hint,
            "answer": answer, "picture": picture}


def word(name, correct, tiles, question, hint, answer, note):
    """A section answered by composing `correct` from ten tiles; `note` names its note picture."""
    return {"kind": "word", "name": name, "correct": correct, "tiles": tiles, "question": question,
            "hint": hint, "answer": answer, "note": note}


def paper_card(w, h):
    """The paper card a question or note picture is drawn on."""
    return [rect(6, 12, w - 12, h - 18, OUT, "none", rx=14),
            rect(6, 6, w - 12, h - 18, PAPER, OUT, 5, rx=14),
            rect(20, 20, w - 40, h - 46, "none", PAPER_SHADE, 3, rx=8)]
