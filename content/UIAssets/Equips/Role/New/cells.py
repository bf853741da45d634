"""What item cells are made of: a frame and a tier badge for each quality, and the pictures of empty slots."""

from recipe import picture
from svg import QUALITY, Drawing, Gradient, around, darker, lighter

EDGE = "#090C1C"
GHOST = "#3B4884"


def save(name, drawing):
    picture(f"UIAssets/Equips/Role/New/{name}.png", drawing)


def down(*colours):
    return Gradient(colours)


def rays(d, colour, count):
    """Light from behind the item, which fades before it reaches the rim."""
    tips = around(64, 62, [54], 2 * count, turn=90 / count)
    spokes = " ".join(f"M64 62 L{a[0]:.1f} {a[1]:.1f} L{b[0]:.1f} {b[1]:.1f} Z" for a, b in zip(tips[::2], tips[1::2]))
    d.path(spokes, Gradient((colour + "C0", colour + "70", colour + "00"), "out"))


def frame(quality, colour):
    """The better the quality, the more it carries: a gloss, then rays, corner caps and studs."""
    d = Drawing(192, 192, grid=(128, 128))
    d.rect(0, 0, 128, 128, EDGE, 24)
    d.rect(3, 3, 122, 122, darker(colour, 0.45), 21)
    d.rect(3, 3, 122, 118, down(lighter(colour, 0.55), colour, darker(colour, 0.08)), 21)
    d.rect(8, 8, 112, 108, darker(colour, 0.72), 16)
    d.rect(9.5, 11, 109, 104, down(darker(colour, 0.62), darker(colour, 0.44), darker(colour, 0.18)), 15)
    d.circle(64, 62, 52, Gradient((lighter(colour, 0.45) + "C8", colour + "58", colour + "00"), "out"))
    d.path("M10 62 V26 Q10 11 25 11 H61 Z", down("#FFFFFF22", "#FFFFFF06"))
    if quality >= 3:
        rays(d, lighter(colour, 0.55), 2 * quality + 2)
    if quality >= 4:
        for turn in range(0, 360, 90):
            with d.placed(turn=turn, about=(64, 64), y=-3 if turn >= 180 else 0):
                d.path("M3 34 V24 Q3 3 24 3 H34 L29 10 H25 Q10 10 10 25 V29 Z",
                       "#FFE9A8", stroke=darker(colour, 0.55), stroke_width=1.5)
    if quality == 5:
        for x in (6, 122):
            d.polygon([(x, 53), (x + 5, 62), (x, 71), (x - 5, 62)], "#FFE9A8", stroke=EDGE, stroke_width=1.5)
    return d


def badge(colour, width=64):
    d = Drawing(width * 3 // 2, 54, grid=(width, 36))
    d.rect(0, 0, width, 36, EDGE, 13)
    d.rect(2.5, 2.5, width - 5, 31, down(lighter(colour, 0.55), colour), 10.5)
    d.rect(4.5, 5, width - 9, 26.5, down(darker(colour, 0.12), darker(colour, 0.42)), 8.5)
    return d


for quality, colour in QUALITY.items():
    save(f"hero_img_5_{quality}", frame(quality, colour))
    save(f"hero_img_12_{quality}", badge(colour))
    picture(f"UIAssets/Equips/ChooseEquip/hero_img_6_{quality}.png", badge(colour, 96))  # In the item's details.

SLOTS = {
    "Weapon": "M8 22 H66 V18 H72 V38 H44 L42 48 H30 L26 66 H10 L16 38 H8 Z",
    "Garment": "M28 12 Q40 24 52 12 L74 26 L66 42 L58 38 V68 H22 V38 L14 42 L6 26 Z",
    "Pants": "M20 10 H60 L66 70 H46 L40 34 L34 70 H14 Z",
    "Shoe": "M14 14 H38 V34 Q50 44 66 46 Q74 48 74 58 V66 H10 V50 Z",
    "Ornament": "M30 6 H50 L56 15 L47 26 A24 24 0 1 1 33 26 L24 15 Z M40 35 A14 14 0 1 0 40.1 35 Z",
    "Watches": "M30 6 H50 L52 20 A23 23 0 0 1 52 60 L50 74 H30 L28 60 A23 23 0 0 1 28 20 Z M38 27 V43 H52 V38 H43 V27 Z",
    "Jewel": "M24 14 H56 L72 34 L40 70 L8 34 Z",
}
WORN = ["Garment", "Pants", "Shoe", "Weapon", "Ornament", "Watches"]


def silhouette(outline, size):
    d = Drawing(size, size, grid=(80, 80))
    d.path(outline, GHOST, fill_rule="evenodd", stroke=GHOST, stroke_width=3)
    return d


for kind, outline in SLOTS.items():
    save(f"empty_{kind}", silhouette(outline, 80))  # A cell shows it at its own size.
    if kind in WORN:
        save(f"hero_icon_{WORN.index(kind) + 1}", silhouette(outline, 128))
