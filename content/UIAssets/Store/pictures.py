"""The shop's pictures: chests, heaps of gold and diamonds, offers, and the back of a chest's cards."""

from recipe import picture
from svg import (
    BLUE, GOLD, GREEN, INK, ORANGE, PURPLE, RED, STEEL, TEAL, WHITE, WOOD,
    Drawing, Gradient, Icon, around, darker, lighter, shaded,
)

from UIAssets.MainPanel._money import ICE, coin, diamond

SUPPLY, GEAR, TREASURE = ("#2E9E8F", STEEL), (PURPLE, GOLD), (WOOD, GOLD)


def save(name, *painters, size=256):
    icon = Icon(size)
    for paint in painters:
        paint(icon)
    picture(f"UIAssets/Store/{name}.png", icon)


def at(x, y, scale, *painters, turn=0):
    """The painters, with their middle moved to (x, y)."""
    def paint(icon):
        with icon.placed(x - 64, y - 64, turn, scale):
            for painter in painters:
                painter(icon)
    return paint


def heap(thing, scale, *places):
    def paint(icon):
        for i, (x, y) in enumerate(places):
            at(x, y, scale, thing, turn=(-18, 14, 0)[i % 3])(icon)
    return paint


# A chest is three pieces on one grid, so that its clip can swap and move them.

def body(colour, trim):
    def paint(icon):
        icon.path("M14 68 H114 L109 114 H19Z", shaded(darker(colour, 0.15)))
        for y in (86, 100):
            icon.line(f"M20 {y} H108", darker(colour, 0.45), 1.5, flat=True)
        for x in (24, 90):
            icon.rect(x, 68, 14, 48, shaded(trim), 3)
            for y in (86, 106):
                icon.circle(x + 7, y, 2.2, darker(trim, 0.45), flat=True)
        icon.rect(10, 66, 108, 10, shaded(trim), 4)
        icon.polygon(around(64, 84, [15], 6), shaded(trim))
        icon.circle(64, 81, 4.5, INK, flat=True)
        icon.rect(62, 82, 4, 10, INK, 1, flat=True)
    return paint


def lid(colour, trim):
    def paint(icon):
        icon.path("M13 64 V50 Q13 24 40 24 H88 Q115 24 115 50 V64Z", shaded(colour))
        icon.line("M17 45 H111", darker(colour, 0.3), 1.5, flat=True)
        for x in (24, 90):
            icon.rect(x, 23, 14, 41, shaded(trim), 4)
            icon.circle(x + 7, 42, 2.2, darker(trim, 0.45), flat=True)
        icon.rect(10, 57, 108, 10, shaded(trim), 4)
        icon.shine("M46 31 H70", 3)
        if trim == GOLD:
            icon.polygon(around(64, 52, [15], 4), shaded(ICE))
            icon.sparkle(61, 48, 6)
        else:
            icon.rect(55, 48, 18, 20, shaded(trim), 4)
    return paint


def open_lid(colour, trim):
    def paint(icon):
        icon.path("M18 70 L11 22 Q11 12 22 12 H106 Q117 12 117 22 L110 70Z", shaded(trim))
        icon.path("M25 68 L20 21 H108 L103 68Z", Gradient((darker(colour, 0.6), colour, "#FFF3B8")), flat=True)
    return paint


def filled_chest(thing, look):
    top = heap(thing, 0.27, (50, 44), (78, 43), (30, 60), (98, 60), (52, 61), (76, 61))
    return open_lid(*look), top, body(*look)


def sack(colour):
    def paint(icon):
        icon.path("M32 46 Q64 58 96 46 L86 62 C120 82 118 118 64 118 C10 118 8 82 42 62Z", shaded(colour))
        icon.line("M41 64 Q64 73 87 64", GOLD, 5)
        icon.shine("M31 98 Q30 86 40 78", 3)
    return paint


def filled_sack(thing, colour):
    return heap(thing, 0.3, (46, 40), (82, 40), (64, 30)), sack(colour), at(64, 94, 0.26, thing)


def coin_stack(x, count):
    def paint(icon):
        for i in range(count):
            icon.rect(x - 21, 102 - 11 * i, 42, 12, shaded(GOLD if i % 2 else "#F2A21C"), 5)
    return paint


def briefcase(icon):
    icon.rect(16, 20, 96, 54, shaded(STEEL), 8)
    icon.rect(23, 27, 82, 44, darker(BLUE, 0.55), 4, flat=True)
    heap(diamond, 0.3, (36, 66), (92, 66), (64, 58))(icon)
    icon.rect(11, 76, 106, 34, shaded(STEEL), 7)
    icon.line("M50 90 V99 H78 V90", INK, 4, flat=True)
    for x in (24, 92):
        icon.rect(x, 74, 12, 16, shaded(GOLD), 3)


def vault(icon):
    icon.rect(20, 10, 88, 96, shaded(darker(STEEL, 0.25)), 10)
    icon.circle(64, 54, 34, shaded(STEEL))
    for x, y in around(64, 54, [22], 6):
        icon.line(f"M64 54 L{x} {y}", GOLD, 5)
    icon.circle(64, 54, 10, shaded(GOLD))
    heap(diamond, 0.27, (24, 86), (104, 86), (22, 104), (106, 104), (50, 103), (78, 103))(icon)


def rocket(colour):
    def paint(icon):
        with icon.placed(turn=40):
            icon.path("M52 92 Q50 112 64 126 Q78 112 76 92Z", Gradient(("#FFF3B8", ORANGE)))
            for side in (1, -1):
                icon.polygon([(64 + side * x, y) for x, y in ((14, 62), (34, 82), (34, 100), (12, 90))], shaded(colour))
            icon.path("M64 2 C92 26 86 72 78 94 H50 C42 72 36 26 64 2Z", shaded(WHITE))
            icon.path("M64 3 Q76 14 80 30 H48 Q52 14 64 3Z", colour, flat=True)
            icon.circle(64, 52, 11, shaded(ICE))
    return paint


def no_ads(icon):
    icon.rect(26, 38, 76, 54, shaded(BLUE), 9)
    icon.polygon([(55, 51), (79, 65), (55, 79)], WHITE, flat=True)
    icon.line("M64 15 A49 49 0 1 1 63.9 15 M30 30 L98 98", RED, 9)


def crown(icon):
    icon.polygon([(14, 38), (40, 62), (64, 26), (88, 62), (114, 38), (104, 98), (24, 98)], shaded(GOLD))
    for x, y in ((16, 35), (64, 22), (112, 35)):
        icon.circle(x, y, 8, shaded(GOLD))
    icon.rect(21, 92, 86, 16, shaded(ORANGE), 5)
    icon.polygon(around(64, 72, [15], 4), shaded(RED))
    icon.sparkle(38, 78, 7)


def price_tag(icon):
    with icon.placed(turn=-35):
        icon.polygon([(10, 64), (36, 34), (112, 34), (112, 94), (36, 94)], shaded(PURPLE))
        icon.circle(32, 64, 6, INK, flat=True)
        at(78, 65, 0.42, diamond)(icon)


for name, look in (("supply", SUPPLY), ("gear", GEAR)):
    save(f"chest_{name}", body(*look), lid(*look))
    for piece in (body, lid, open_lid):
        save(f"chest_{name}_{piece.__name__}", piece(*look), size=448)
CLOSED = body(*GEAR), lid(*GEAR)
save("chest_ten", at(36, 46, 0.5, *CLOSED, turn=-10), at(92, 46, 0.5, *CLOSED, turn=10), at(64, 80, 0.72, *CLOSED))

save("gold_0", coin_stack(42, 6), coin_stack(84, 4), at(68, 94, 0.42, coin))
save("gold_1", *filled_sack(coin, WOOD))
save("gold_2", *filled_chest(coin, TREASURE))

save("diamonds_0", heap(diamond, 0.52, (42, 62), (84, 74)))
save("diamonds_1", heap(diamond, 0.36, (48, 50), (82, 50), (64, 30), (30, 88), (98, 88), (64, 88)))
save("diamonds_2", *filled_sack(diamond, PURPLE))
save("diamonds_3", briefcase)
save("diamonds_4", *filled_chest(diamond, (BLUE, GOLD)))
save("diamonds_5", vault)
save("level_gift", *filled_chest(diamond, (RED, GOLD)), size=384)

for index, colour in enumerate((GREEN, BLUE, RED)):
    save(f"speed_up_{index}", rocket(colour), size=160)
save("no_ads", no_ads, size=160)
save("crown", crown)
save("price_tag", price_tag)

back = Drawing(120, 120)
back.rect(0, 0, 120, 120, INK, 22)
back.rect(3, 3, 114, 114, shaded(GOLD), 19)
back.rect(9, 9, 102, 102, Gradient((lighter(TEAL, 0.1), darker(BLUE, 0.55)), "out"), 14)
back.star(60, 60, 42, 13, GOLD, tips=4, stroke=INK, stroke_width=3)
back.circle(60, 60, 8, WHITE)
picture("UIAssets/Equips/Role/New/hero_img_5_10.png", back)
