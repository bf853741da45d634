"""The icons of the currencies and the bag's props, each under its code."""

from recipe import picture
from svg import (
    BLUE, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, WOOD,
    Gradient, Icon, around, darker, lighter, shaded,
)

from _money import ICE, coin, diamond

GLASS = "#D5E6FF"
CORK = "#D9A066"


def experience(icon):
    icon.polygon(around(64, 64, [55], 6), shaded(GREEN))
    icon.polygon(around(64, 64, [44], 6), darker(GREEN, 0.35), flat=True)
    icon.line("M38 50 L58 78 M58 50 L38 78 M71 78 V50 H81 C95 50 95 67 81 67 H71", WHITE, 8, flat=True)


def gem(icon):
    rim, face = around(64, 64, [55], 8, 22.5), around(64, 64, [31], 8, 22.5)
    icon.polygon(rim, PINK)
    rim = around(64, 64, [53], 8, 22.5)
    facets = ("#FF6F9F", "#E63E7B", "#BE2563", "#9C1B55", "#C92B69", "#F5568E", "#FFA3C4", "#FFC4DA")
    for i, colour in enumerate(facets):
        icon.polygon([rim[i], rim[(i + 1) % 8], face[(i + 1) % 8], face[i]], colour, flat=True)
    icon.polygon(face, shaded("#FF4F8F"), flat=True)
    icon.sparkle(53, 52, 13)


def cultivation(icon):
    flame = "M68 9 C66 32 104 44 104 80 C104 104 86 118 64 118 C42 118 24 104 24 80 C24 64 32 54 38 42 " \
            "C41 50 44 53 48 55 C46 36 54 20 68 9Z"
    icon.path(flame, shaded(PURPLE))
    icon.path("M66 52 C68 68 86 74 86 90 C86 103 76 110 64 110 C52 110 42 103 42 90 C42 76 60 70 66 52Z",
              Gradient(("#E3C8FF", "#FF9BE0")), flat=True)
    icon.circle(64, 95, 11, WHITE, flat=True)


def stamina(icon):
    icon.polygon([(56, 10), (94, 10), (74, 48), (104, 48), (44, 119), (56, 72), (26, 72)], shaded("#FFE03D"))
    icon.polygon([(74, 58), (93, 53), (48, 111), (61, 67)], "#F5A81C", flat=True)
    icon.shine("M60 19 L42 57")


def talent_sign(icon, scale):
    with icon.placed(scale=scale):
        icon.star(64, 64, 40, 15, WHITE, tips=4, flat=True)


def talent(icon):
    with icon.placed(turn=45):
        icon.star(64, 64, 48, 22, darker(TEAL, 0.3), tips=4)
    icon.star(64, 64, 56, 23, shaded(TEAL), tips=4)
    talent_sign(icon, 0.7)


def talent_orb(icon, colour, rank):
    radius = 30 + 5 * rank
    centre = 98 - radius
    icon.circle(64, centre, radius, Gradient((lighter(colour, 0.5), colour, darker(colour, 0.35)), "out"))
    with icon.placed(y=centre - 64):
        talent_sign(icon, radius / 64)
    icon.shine(f"M{64 - radius * 0.78} {centre - radius * 0.2} Q{64 - radius * 0.66} {centre - radius * 0.66} "
               f"{64 - radius * 0.24} {centre - radius * 0.76}", 4)
    icon.path("M40 92 Q64 102 88 92 L98 117 H30Z", shaded(GOLD if rank == 3 else STEEL))
    for i in range(rank):
        icon.circle(64 + 15 * (i - (rank - 1) / 2), 107, 5, INK, flat=True)


def awakening_stone(icon):
    icon.polygon([(18, 58), (38, 62), (58, 112), (34, 108), (16, 80)], darker(ORANGE, 0.2))
    icon.polygon([(112, 50), (112, 76), (92, 110), (68, 112), (90, 58)], darker(ORANGE, 0.2))
    icon.polygon([(64, 9), (90, 38), (82, 104), (64, 118), (46, 104), (38, 38)], ORANGE)
    icon.polygon([(64, 12), (64, 115), (48, 103), (40, 39)], "#FFC15A", flat=True)
    icon.polygon([(64, 12), (88, 38), (64, 50), (40, 38)], "#FFE9A8", flat=True)
    icon.sparkle(60, 72, 13)


def stone_bag(icon):
    with icon.placed(y=-26, scale=0.54):
        awakening_stone(icon)
    icon.path("M34 44 Q64 54 94 44 L84 62 C116 82 116 118 64 118 C12 118 12 82 44 62Z", shaded(WOOD))
    icon.line("M43 63 Q64 71 85 63", GOLD, 6)
    icon.polygon([(64, 79), (75, 91), (64, 111), (53, 91)], "#FFE9A8", flat=True)


def revive(icon):
    wing = ((22, 48), (56, 24), (55, 46), (48, 51), (52, 62), (43, 66), (44, 77), (20, 82))
    for side in (1, -1):
        icon.polygon([(64 + side * x, y) for x, y in wing], shaded(GLASS))
    icon.path("M64 52 C54 30 26 38 28 64 C30 84 50 98 64 112 C78 98 98 84 100 64 C102 38 74 30 64 52Z", shaded(RED))
    icon.line("M64 64 V88 M52 76 H76", WHITE, 9, flat=True)
    icon.line("M46 21 C46 11 82 11 82 21 C82 31 46 31 46 21", GOLD, 4)


def key(icon, metal, ornate):
    with icon.placed(turn=45, scale=1.05):
        icon.path("M70 88 H88 V98 H80 V104 H90 V115 H70Z", darker(metal, 0.15))
        icon.rect(56, 50, 16, 70, shaded(metal), 5)
        if ornate:
            icon.star(64, 33, 32, 22, shaded(metal), tips=6)
            icon.circle(64, 33, 13, shaded(PURPLE))
        else:
            icon.circle(64, 35, 27, shaded(metal))
            icon.circle(64, 35, 10, INK)
        icon.rect(51, 60, 26, 9, lighter(metal), 4)


def potion(icon, glass, liquid, colour, neck):
    icon.rect(54, neck - 15, 20, 18, shaded(CORK), 4)
    icon.path(glass, GLASS)
    icon.path(liquid, shaded(colour), flat=True)
    icon.rect(47, neck - 3, 34, 9, WHITE, 4)
    for x, y, radius in ((68, 100, 5), (59, 87, 3.5), (70, 78, 2.5)):
        icon.circle(x, y, radius, WHITE, opacity=0.75, flat=True)


def small_potion(icon):
    with icon.placed(turn=25):
        potion(icon, "M49 30 H79 V102 C79 122 49 122 49 102Z", "M52 56 H76 V102 C76 118 52 118 52 102Z", "#C79BFF", 28)


def medium_potion(icon):
    potion(icon, "M53 28 H75 V52 L103 104 Q108 117 94 117 H34 Q20 117 25 104 L53 52Z",
           "M47 70 H81 L100 105 Q103 114 94 114 H34 Q25 114 28 105Z", PURPLE, 26)


def large_potion(icon):
    potion(icon, "M53 26 H75 V40 C122 52 118 118 64 118 C10 118 6 52 53 40Z",
           "M27 66 Q46 56 64 65 T101 66 C108 92 92 115 64 115 C36 115 20 92 27 66Z", "#D63BE8", 24)
    icon.rect(49, 35, 30, 9, shaded(GOLD), 3)
    icon.shine("M32 82 Q33 96 42 103")


def luck_potion(icon):
    potion(icon, "M53 28 H75 V42 H88 Q98 42 98 52 V108 Q98 117 88 117 H40 Q30 117 30 108 V52 Q30 42 40 42 H53Z",
           "M33 58 H95 V108 Q95 114 88 114 H40 Q33 114 33 108Z", darker(GREEN, 0.1), 26)
    for x, y in around(64, 85, [12], 4, 45):
        icon.circle(x, y, 10, WHITE, flat=True)
    icon.line("M64 70 V100 M49 85 H79", darker(GREEN, 0.1), 2.5, flat=True)


def chest(icon, body, trim, jewel=None):
    icon.rect(15, 60, 98, 52, darker(body, 0.2), 6)
    icon.path("M12 66 V48 Q12 22 38 22 H90 Q116 22 116 48 V66Z", shaded(body))
    for x in (26, 88):
        icon.rect(x, 21, 14, 92, shaded(trim), 3)
    icon.rect(10, 60, 108, 11, trim, 4)
    if jewel:
        icon.polygon(around(64, 68, [22], 6), shaded(trim))
        icon.polygon(around(64, 68, [13], 4), shaded(jewel))
        icon.sparkle(55, 36, 9)
    else:
        icon.rect(51, 54, 26, 30, shaded(trim), 6)
        icon.circle(64, 66, 5, INK, flat=True)
        icon.rect(62, 66, 4, 11, INK, flat=True)


def jewel_box(icon, colour, rank):
    icon.path("M26 66 L20 22 Q20 14 28 14 H100 Q108 14 108 22 L102 66Z", colour)
    icon.path("M33 66 L28 22 H100 L95 66Z", darker(colour, 0.6), flat=True)
    places = {1: [(64, 52, 24)], 2: [(48, 54, 21), (80, 54, 21)], 3: [(38, 58, 18), (90, 58, 18), (64, 50, 25)]}[rank]
    for (x, y, radius), tint in zip(places, (ICE, GOLD, RED)):
        icon.polygon(around(x, y, [radius], 6), shaded(tint))
        icon.polygon(around(x, y, [radius / 2], 6), lighter(tint, 0.6), flat=True)
    icon.rect(18, 72, 92, 42, shaded(colour), 8)
    icon.rect(14, 68, 100, 12, shaded(GOLD if rank == 3 else STEEL), 4)
    for i in range(rank):
        icon.star(64 + 24 * (i - (rank - 1) / 2), 97, 11, 5, WHITE, flat=True)


def candy(icon):
    with icon.placed(turn=-35):
        for side in (1, -1):
            wrapper = [(64 + side * x, y) for x, y in ((22, 64), (52, 40), (50, 55), (58, 64), (50, 73), (52, 88))]
            icon.polygon(wrapper, shaded(GOLD))
        icon.circle(64, 64, 32, shaded(PINK))
        icon.line("M64 64 C70 58 76 68 68 74 C56 82 44 68 52 56 C62 42 86 50 86 68", WHITE, 6, flat=True)


def pumpkin(icon):
    icon.path("M56 36 Q56 18 68 11 L78 19 Q70 24 72 36Z", shaded(GREEN))
    for x in (40, 88):
        icon.ellipse(x, 73, 30, 39, darker(ORANGE, 0.12))
    icon.ellipse(64, 73, 30, 43, ORANGE)
    icon.ellipse(64, 73, 33, 40, shaded(ORANGE), flat=True)
    for side in (1, -1):
        icon.polygon([(64 + side * x, y) for x, y in ((9, 70), (22, 52), (33, 70))], INK, flat=True)
    icon.path("M30 80 L46 85 L52 92 L58 86 H70 L76 92 L82 85 L98 80 Q90 104 70 104 L64 98 L58 104 Q38 104 30 80Z",
              INK, flat=True)


def ghost(icon):
    icon.path("M28 54 C28 -3 100 -3 100 54 Q108 52 117 56 Q116 72 101 78 L104 114 L86 104 L75 117 L64 105 L52 117 "
              "L42 104 L24 114 L27 78 Q12 72 11 56 Q20 52 28 54Z", Gradient((WHITE, WHITE, "#A9B8F0")))
    for x in (50, 78):
        icon.ellipse(x, 48, 7, 10, INK, flat=True)
        icon.circle(x - 2, 44, 2.5, WHITE, flat=True)
    icon.ellipse(64, 72, 8, 10, INK, flat=True)


ICONS = {
    "JingYan": [experience],
    "JinBi": [coin],
    "ZuanShi": [diamond],
    "BaoShi": [gem],
    "YiNeng": [cultivation],
    "TiLi": [stamina],
    "TianFu": [talent],
    "JueXingShi": [awakening_stone],
    "JueXingShiBao": [stone_bag],
    "FuHuo": [revive],
    "YaoShi1": [key, STEEL, False],
    "YaoShi2": [key, GOLD, True],
    "YaoJi1": [small_potion],
    "YaoJi2": [medium_potion],
    "YaoJi3": [large_potion],
    "YaoJi4": [luck_potion],
    "BaoXiang1": [chest, WOOD, STEEL],
    "BaoXiang2": [chest, PURPLE, GOLD, RED],
    "TangGuo": [candy],
    "NanGua": [pumpkin],
    "YouLing": [ghost],
}
for grade, tint in enumerate((GREEN, BLUE, PURPLE), 1):
    ICONS[f"TianFuQiu{grade}"] = [talent_orb, tint, grade]
    ICONS[f"RongHeBaoXiang{grade}"] = [jewel_box, tint, grade]

for code, (draw, *details) in ICONS.items():
    drawing = Icon()
    draw(drawing, *details)
    picture(f"UIAssets/MainPanel/{code}.png", drawing)
