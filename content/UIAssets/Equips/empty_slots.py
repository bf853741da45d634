"""The silhouettes of the six slots while they are empty, numbered like the kinds of equipment."""

from recipe import picture
from svg import Drawing

SHAPE, CUT = "#4A5890", "#2A3563"


def garment(d):
    d.path("M48 20 L24 30 L10 84 L28 90 L38 58 L38 108 L90 108 L90 58 L100 90 L118 84 L104 30 L80 20 Q64 36 48 20 Z", SHAPE)
    d.line("M64 36 V104", CUT, 4)


def pants(d):
    d.path("M36 16 H92 L102 112 H74 L64 54 L54 112 H26 Z", SHAPE)
    d.line("M38 30 H90", CUT, 4)


def shoe(d):
    d.path("M22 26 H62 L64 56 Q78 68 102 72 Q116 76 116 92 V104 H18 Z", SHAPE)
    d.line("M22 92 H112 M54 62 L62 56 M66 72 L73 65", CUT, 4)


def weapon(d):
    d.path("M20 32 H116 V58 H78 L74 76 H54 L48 106 H16 L28 58 L16 52 Z", SHAPE)
    d.line("M56 60 Q56 68 64 68 M60 45 H104", CUT, 4)


def ring(d):
    d.circle(64, 80, 28, "none", stroke=SHAPE, stroke_width=13)
    d.polygon([(48, 12), (80, 12), (92, 28), (64, 56), (36, 28)], SHAPE)
    d.line("M42 28 H86", CUT, 4)


def watch(d):
    d.rect(46, 10, 36, 108, SHAPE, 8)
    d.circle(64, 64, 36, SHAPE)
    d.rect(96, 57, 12, 14, SHAPE, 3)
    d.circle(64, 64, 26, "none", stroke=CUT, stroke_width=4)
    d.line("M64 48 V64 L76 71", CUT, 4)


for kind, draw in enumerate((garment, pants, shoe, weapon, ring, watch), 1):
    drawing = Drawing(128, 128)
    draw(drawing)
    picture(f"UIAssets/Equips/Role/New/hero_icon_{kind}.png", drawing)
