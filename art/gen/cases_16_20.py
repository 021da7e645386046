"""Cases 16 to 20: their scenes (drawn before and after the incident, 750x800), their sections
and the note pictures of their word sections.

SCENES maps a scene name to a function (after) -> (shapes, clues), as in scenes.py; NOTES maps
a note name to a function (solved) -> (width, height, shapes), as note_picture in cases.py."""
from casekit import *             # noqa: F401,F403
from scenes import *              # noqa: F401,F403

SCENES = {}
NOTES = {}
CASES = []
