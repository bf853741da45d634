"""The game's name in slanted block letters, over a shot's streak."""

from recipe import picture
from svg import GOLD, INK, TEAL, WHITE, Drawing, Gradient, darker, lighter

HEIGHT, SLANT, SPACING = 130, 0.2, 12

# Each letter's outlines, with y down from its top; a second outline is a hole.
LETTERS = {
    "T": [[(0, 0), (96, 0), (96, 32), (65, 32), (65, 130), (31, 130), (31, 32), (0, 32)]],
    "U": [[(0, 0), (33, 0), (33, 98), (57, 98), (57, 0), (90, 0), (90, 108), (68, 130), (22, 130), (0, 108)]],
    "V": [[(0, 0), (35, 0), (52, 84), (69, 0), (104, 0), (70, 130), (34, 130)]],
    "R": [[(0, 0), (68, 0), (90, 22), (90, 62), (73, 79), (95, 130), (59, 130), (41, 86), (33, 86), (33, 130), (0, 130)],
          [(33, 29), (33, 58), (57, 58), (57, 29)]],
    "I": [[(0, 0), (34, 0), (34, 130), (0, 130)]],
    "N": [[(0, 0), (33, 0), (63, 66), (63, 0), (95, 0), (95, 130), (62, 130), (32, 64), (32, 130), (0, 130)]],
}


def word(name):
    """Path data for the whole word, and its width."""
    left, outlines = 0, []
    for letter in map(LETTERS.get, name):
        for outline in letter:
            outlines.append("M" + " L".join(f"{left + x + SLANT * (HEIGHT - y):.1f} {y}" for x, y in outline) + " Z")
        left += max(x for x, _ in letter[0]) + SPACING
    return " ".join(outlines), left - SPACING + SLANT * HEIGHT


outline, width = word("TUVRIN")
logo = Drawing(984, 432, grid=(656, 288))
with logo.placed((656 - width) / 2, 58, turn=-4, about=(width / 2, HEIGHT / 2)):
    streak = [(10, 172), (width - 70, 160), (width - 70, 184)]
    logo.polygon(streak, INK, stroke=INK, stroke_width=12)
    with logo.placed(y=12):
        logo.path(outline, INK, stroke=INK, stroke_width=22)
    logo.path(outline, INK, stroke=INK, stroke_width=22)
    with logo.placed(y=11):
        logo.path(outline, darker(TEAL, 0.45), stroke=darker(TEAL, 0.45), stroke_width=4)
    logo.path(outline, Gradient((WHITE, WHITE, lighter(TEAL, 0.45), TEAL)), stroke=WHITE, stroke_width=3)
    logo.polygon(streak, Gradient(("#FF6A3C", GOLD, lighter(GOLD, 0.6)), "right"))
    logo.star(width - 62, 172, 36, 11, lighter(GOLD, 0.75), tips=4, stroke=INK, stroke_width=5)
picture("UIAssets/SceneBG/logo.png", logo)
