"""The nine-slice surfaces of the interface kit, and the plain shapes that windows tint."""

import random

from recipe import picture
from svg import BACKDROP, BLUE, GOLD, GREEN, INSET, PANEL, PURPLE, QUALITY, RED, Drawing, Gradient
from svg import around, darker, lighter, mix

EDGE = "#090C1C"
SLATE = "#55639F"
ROYAL = "#3F63F0"


def art(name, drawing):
    picture(f"UI/Kit/Art/{name}.png", drawing)


def down(*colours):
    return Gradient(colours)


def plate(d, box, radius, layers):
    """Nested rounded boxes; a layer is (fill, side inset, top inset, bottom inset)."""
    x, y, width, height = box
    for fill, side, top, bottom in layers:
        d.rect(x + side, y + top, width - 2 * side, height - top - bottom, fill, max(radius - side, 2))


def surface(name, size, border, radius, layers):
    d = Drawing(*size, border=border)
    plate(d, (0, 0, *size), radius, layers)
    art(name, d)


def key(d, size, radius, colour, lip):
    """A raised key: dark edge, lip, bright rim and face."""
    face = down(lighter(colour, 0.26), colour, darker(colour, 0.07))
    plate(d, (0, 0, *size), radius, [
        (EDGE, 0, 0, 0),
        (darker(colour, 0.42), 3, 3, 3),
        (down(lighter(colour, 0.62), colour), 3, 3, 3 + lip),
        (face, 5, 7, 5 + lip),
    ])


COLOURS = {"gold": GOLD, "blue": BLUE, "green": GREEN, "red": RED, "purple": PURPLE, "slate": SLATE}
for name, colour in COLOURS.items():
    d = Drawing(96, 96, border=(34, 28, 34, 34))
    key(d, (96, 96), 24, colour, 8)
    d.rect(11, 11, 74, 30, down("#FFFFFF38", "#FFFFFF0A"), 14)
    d.line("M15 24 Q16 16 25 15", "#FFFFFF", 4, opacity=0.7)
    art(f"button_{name}", d)

    d = Drawing(80, 80)
    key(d, (80, 80), 40, colour, 5)
    art(f"round_button_{name}", d)

    surface(f"tag_{name}", (48, 40), (18, 16, 18, 18), 14, [
        (EDGE, 0, 0, 0), (lighter(colour, 0.45), 3, 3, 6), (down(colour, darker(colour, 0.2)), 3, 5, 3)])

surface("panel", (128, 256), (40, 40, 40, 44), 36, [
    (EDGE, 0, 0, 0),
    (down("#6478D0", "#36448A", "#2A3569"), 4, 4, 4),
    (down("#253163", PANEL, "#19213F"), 8, 9, 12),
])
surface("inset", (80, 96), (26, 30, 26, 26), 22, [
    ("#34407A", 0, 4, 0), ("#0A0F22", 0, 0, 2), (down("#0F152D", INSET, INSET), 2, 6, 3)])

for name, top, bottom, rim in (
    ("card", "#37468B", "#2B376F", "#5A6DC2"),
    ("card_gold", "#4D5FBC", "#3A479A", GOLD),
    ("card_green", "#2A6A8A", "#27487A", GREEN),
    ("card_dark", "#202A52", "#1A2245", "#303C74"),
):
    marked = rim in (GOLD, GREEN)
    foot, width = (rim, 6) if marked else (mix(bottom, rim, 0.4), 4)
    surface(name, (80, 112), (26, 26, 26, 30), 22, [
        (EDGE, 0, 0, 0),
        (darker(foot, 0.4), 2, 2, 2),
        (down(lighter(rim, 0.4) if marked else rim, foot), 2, 2, 7),
        (down(top, bottom), width, width + 1, width + 5),
    ])

surface("pill", (64, 56), (28, 27, 28, 27), 28, [("#3A4888", 0, 0, 0), (down("#080C1C", "#111831"), 2, 2, 2)])
surface("track", (48, 36), (17, 17, 17, 17), 17, [("#34407A", 0, 3, 0), ("#080C1C", 0, 0, 2)])
surface("tab_off", (72, 80), (24, 24, 24, 26), 20, [
    (EDGE, 0, 0, 0), ("#3A4888", 3, 3, 8), (down("#28336A", "#1E274F"), 3, 6, 3)])
surface("tab_on", (72, 80), (24, 24, 24, 26), 20, [
    (EDGE, 0, 0, 0), (down("#C4E0FF", BLUE), 3, 3, 3), (down("#62ABFF", "#2F72F2"), 6, 7, 6)])
surface("bubble", (80, 80), (28, 28, 28, 32), 26, [
    (EDGE, 0, 0, 0), ("#B9C3EA", 3, 3, 3), (down("#FFFFFF", "#E8ECFF"), 3, 3, 9)])

# White, for tinting.
surface("rounded", (48, 48), (20, 20, 20, 20), 18, [("#FFFFFF", 0, 0, 0)])
surface("capsule", (72, 64), (32, 32, 32, 32), 32, [("#FFFFFF", 0, 0, 0)])
surface("fill", (40, 28), (13, 13, 13, 13), 13, [("#BDBDC8", 0, 0, 0), (down("#FFFFFF", "#EDEDF0"), 1, 0, 8)])

d = Drawing(72, 72, border=(28, 28, 28, 28))
d.rect(3, 3, 66, 66, "none", 22, stroke="#FFFFFF", stroke_width=6)
art("frame", d)

d = Drawing(192, 192)
d.circle(96, 96, 95, "#FFFFFF")
art("circle", d)

d = Drawing(192, 192)
d.circle(96, 96, 85, "none", stroke="#FFFFFF", stroke_width=20)
art("ring", d)

d = Drawing(128, 128)
d.circle(64, 64, 64, Gradient(("#FFFFFFFF", "#FFFFFF90", "#FFFFFF28", "#FFFFFF00"), "out"))
art("glow", d)

d = Drawing(384, 384)
tips = around(192, 192, [192], 24, turn=7.5)
spokes = " ".join(f"M192 192 L{a[0]:.1f} {a[1]:.1f} L{b[0]:.1f} {b[1]:.1f} Z" for a, b in zip(tips[::2], tips[1::2]))
d.path(spokes, Gradient(("#FFFFFFE0", "#FFFFFF60", "#FFFFFF00"), "out"))
d.circle(192, 192, 120, Gradient(("#FFFFFFC0", "#FFFFFF40", "#FFFFFF00"), "out"))
art("rays", d)

d = Drawing(8, 128)
d.rect(0, 0, 8, 128, down("#FFFFFF00", "#FFFFFFFF"))
art("fade", d)

d = Drawing(256, 8)
d.rect(0, 0, 256, 8, Gradient(("#FFFFFF00", "#FFFFFFFF", "#FFFFFFFF", "#FFFFFF00"), "right"))
art("streak", d)

for quality, colour in {0: SLATE, **QUALITY}.items():
    d = Drawing(128, 128, border=(26, 26, 26, 30))
    plate(d, (0, 0, 128, 128), 24, [
        (EDGE, 0, 0, 0),
        (darker(colour, 0.45), 3, 3, 3),
        (down(lighter(colour, 0.5), colour), 3, 3, 7),
        (down(darker(colour, 0.66), darker(colour, 0.3)), 8, 8, 12),
    ])
    d.circle(64, 64, 52, Gradient((lighter(colour, 0.4) + "B0", colour + "50", colour + "00"), "out"))
    art(f"cell_{quality}", d)


def title_bar():
    d = Drawing(272, 104, border=(128, 40, 128, 20))

    def band(inset, top, bottom, fill):
        r, right = 36 - inset, 272 - inset
        d.path(f"M{inset} {bottom} V{top + r} A{r} {r} 0 0 1 {inset + r} {top} H{right - r} "
               f"A{r} {r} 0 0 1 {right} {top + r} V{bottom} Z", fill)

    d.rect(8, 90, 256, 14, down("#050816A0", "#05081600"))
    band(0, 0, 96, EDGE)
    band(4, 4, 93, darker(ROYAL, 0.42))
    band(4, 4, 86, down(lighter(ROYAL, 0.6), ROYAL))
    band(7, 9, 86, down(lighter(ROYAL, 0.16), darker(ROYAL, 0.1)))
    for left, width, opacity in ((22, 30, 0.12), (62, 16, 0.09), (88, 8, 0.06)):
        d.polygon([(left + 28, 9), (left + 28 + width, 9), (left + width, 86), (left, 86)], "#FFFFFF", opacity=opacity)
    return d


def header():
    d = Drawing(16, 128, border=(4, 4, 4, 24))
    d.rect(0, 110, 16, 18, down("#050816A0", "#05081600"))
    d.rect(0, 0, 16, 114, EDGE)
    d.rect(0, 0, 16, 111, "#4A5DB4")
    d.rect(0, 0, 16, 107, down("#1B2450", "#2A3775"))
    return d


def ribbon(colour):
    d = Drawing(280, 128, border=(128, 56, 128, 56))
    for flip in (lambda x: x, lambda x: 280 - x):
        tail = [(92, 34), (5, 34), (32, 78), (5, 122), (92, 122)]
        d.polygon([(flip(x), y) for x, y in tail], down(darker(colour, 0.2), darker(colour, 0.36)),
                  stroke=EDGE, stroke_width=4)
        d.polygon([(flip(x), y) for x, y in ((58, 98), (92, 122), (92, 98))], darker(colour, 0.66),
                  stroke=EDGE, stroke_width=4)
    plate(d, (52, 2, 176, 102), 14, [
        (EDGE, 0, 0, 0),
        (darker(colour, 0.34), 4, 4, 4),
        (lighter(colour, 0.55), 4, 4, 12),
        (down(lighter(colour, 0.2), colour, darker(colour, 0.08)), 4, 9, 11),
    ])
    return d


def skyline():
    d = Drawing(900, 480)
    dice = random.Random(7)
    for colour, low, high, lit in (("#1A2250", 230, 440, 0), ("#131A3C", 130, 300, 0.2), ("#0D122A", 50, 150, 0.12)):
        x = -dice.randint(0, 40)
        while x < 900:
            width, height = dice.choice((56, 72, 88, 104)), dice.randint(low, high)
            d.rect(x, 480 - height, width + 1, height, colour)
            d.rect(x + width * dice.choice((0.2, 0.5)), 466 - height, width * 0.3, 15, colour)
            for column in range(12, width - 12, 16):
                for row in range(16, height - 16, 24):
                    if dice.random() < lit:
                        d.rect(x + column, 480 - height + row, 7, 11, dice.choice((GOLD, BLUE)), opacity=0.28)
            x += width
    return d


art("title_bar", title_bar())
art("header", header())
art("skyline", skyline())
for name in ("gold", "blue", "red", "purple"):
    art(f"ribbon_{name}", ribbon(COLOURS[name]))

d = Drawing(8, 512)
d.rect(0, 0, 8, 512, down("#1A2352", "#121938", BACKDROP, "#161B45", "#33296B"))
art("sky", d)

d = Drawing(40, 40)
d.circle(20, 20, 20, EDGE)
d.circle(20, 20, 17.5, "#FFFFFF")
d.circle(20, 20, 14.5, down(lighter(RED, 0.15), darker(RED, 0.12)))
art("badge", d)

d = Drawing(64, 64)
key(d, (64, 64), 32, "#DDE4FF", 4)
art("knob", d)

d = Drawing(256, 256)
d.circle(128, 128, 124, Gradient(("#0E132620", "#0E132650", "#0E1326A0"), "out"))
d.circle(128, 128, 122, "none", stroke="#FFFFFF", stroke_width=5, opacity=0.55)
for turn in range(0, 360, 90):
    with d.placed(turn=turn, about=(128, 128)):
        d.polygon([(128, 20), (142, 38), (114, 38)], "#FFFFFF", opacity=0.6)
art("stick_base", d)

d = Drawing(112, 112)
key(d, (112, 112), 56, "#DDE4FF", 6)
d.circle(56, 53, 28, down("#B4C0EC", "#EEF2FF"))
art("stick_thumb", d)
