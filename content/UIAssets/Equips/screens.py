"""The pictures of the equipment screens: the feature buttons, the top of an item's card, and sockets."""

from recipe import picture
from svg import (
    GOLD, INK, PINK, PURPLE, QUALITY, RED, STEEL, TEAL, WHITE, WOOD,
    Drawing, Gradient, Icon, around, darker, lighter, mix, shaded,
)

EDGE = "#090C1C"


def hexagon(icon, x, y, radius, colour):
    icon.polygon(around(x, y, [radius], 6), shaded(colour))
    icon.polygon(around(x, y, [radius / 2], 6), lighter(colour, 0.6), flat=True)


# The features. Each paints with `tone`, which dulls the colours while it is locked.

def outfits(icon, tone):
    icon.line("M64 40 V32 C78 28 76 12 64 12 Q55 12 54 20", tone(STEEL), 5)
    icon.path("M46 38 H82 L114 56 L104 78 L92 72 V116 H36 V72 L24 78 L14 56 Z", shaded(tone(RED)))
    icon.polygon([(48, 39), (80, 39), (64, 92)], tone(WHITE))
    icon.polygon([(50, 44), (78, 60), (78, 44), (50, 60)], tone(GOLD))


def awaken(icon, tone):
    icon.star(64, 64, 57, 36, shaded(tone(PURPLE)), tips=8)
    icon.path("M26 64 Q64 26 102 64 Q64 102 26 64 Z", tone(WHITE))
    icon.circle(64, 64, 16, shaded(tone(GOLD)))
    icon.ellipse(64, 64, 4, 11, INK, flat=True)


def combine(icon, tone):
    for x, y in ((26, 90), (102, 90), (64, 101)):
        hexagon(icon, x, y, 18, tone(TEAL))
    hexagon(icon, 64, 44, 35, tone(TEAL))
    icon.sparkle(88, 24, 14)


def salvage(icon, tone):
    icon.polygon([(54, 76), (78, 72), (72, 92), (80, 100), (70, 118), (48, 104)], shaded(tone(PINK)))
    icon.polygon([(90, 72), (112, 82), (116, 104), (84, 118), (92, 100), (85, 91)], shaded(tone(PINK)))
    with icon.placed(turn=50, x=-6, y=-10):
        icon.rect(57, 40, 14, 80, shaded(tone(WOOD)), 6)
        icon.rect(34, 14, 60, 34, shaded(tone(STEEL)), 7)


def dull(colour):
    grey = sum(bytes.fromhex(colour[1:])) // 3
    return mix(f"#{grey:02X}{grey:02X}{grey:02X}", "#3B4884", 0.55)


def padlock(icon):
    icon.line("M89 32 V24 A11 11 0 0 1 111 24 V32", STEEL, 6)
    icon.rect(81, 30, 38, 29, shaded(GOLD), 6)
    icon.circle(100, 44, 4.5, INK, flat=True)


for draw in (outfits, awaken, combine, salvage):
    unlocked, locked = Icon(), Icon()
    draw(unlocked, str)
    draw(locked, dull)
    padlock(locked)
    picture(f"UIAssets/Equips/Features/{draw.__name__}.png", unlocked)
    picture(f"UIAssets/Equips/Features/{draw.__name__}_locked.png", locked)


def card_top(colour):
    d = Drawing(96, 160, border=(28, 28, 28, 28))
    d.rect(0, 0, 96, 160, EDGE, 22)
    d.rect(2, 2, 92, 156, Gradient((lighter(colour, 0.45), darker(colour, 0.3))), 20)
    d.rect(6, 6, 84, 148, Gradient((darker(colour, 0.25), darker(colour, 0.55), darker(colour, 0.78))), 16)
    return d


for quality, colour in QUALITY.items():
    picture(f"UIAssets/Equips/ChooseEquip/hero_img_8_1_{quality}.png", card_top(colour))
    jewel = Icon(64)
    hexagon(jewel, 64, 64, 54, colour)
    picture(f"UIAssets/IntensifyUIWindow_I/rh_img_1_{quality}.png", jewel)

socket = Drawing(64, 64, grid=(128, 128))
socket.polygon(around(64, 64, [52], 6), "#C3CAE8", stroke="#7E89B8", stroke_width=12)
picture("UIAssets/Equips/ChooseEquip/hero_img_13.png", socket)
