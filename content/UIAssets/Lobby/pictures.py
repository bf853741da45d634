"""The icons of the lobby's tabs, buttons and settings, its tab bar, and the podium that the hero stands on."""

from recipe import picture
from svg import (
    BLUE, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, WOOD,
    Drawing, Gradient, Icon, around, darker, lighter, shaded,
)

PAPER = "#FFF0C8"
SLATE = "#4A5690"


# Tabs

def tab_store(icon):
    icon.rect(22, 50, 84, 64, shaded(PAPER), 5)
    icon.rect(31, 72, 24, 42, shaded(BLUE), 3)
    icon.rect(65, 72, 32, 24, shaded(TEAL), 3)
    for i in range(5):
        left, top = 10 + 21.6 * i, 24 + 16 * i
        icon.path(f"M{top} 16 h16 L{left + 21.6:.1f} 50 a10.8 11 0 0 1 -21.6 0 Z", shaded(WHITE if i % 2 else RED))


def tab_equip(icon):
    icon.path("M42 14 Q64 34 86 14 L116 30 L108 60 L96 56 V104 Q64 122 32 104 V56 L20 60 L12 30 Z", shaded(TEAL))
    for side in (-1, 1):
        icon.polygon([(64 + side * x, y) for x, y in ((28, 16), (53, 29), (45, 60), (28, 52))], shaded(WHITE))
    icon.rect(32, 88, 64, 12, SLATE)
    icon.polygon([(64, 44), (79, 60), (64, 78), (49, 60)], shaded(GOLD))


def tab_battle(icon):
    for side in (-1, 1):
        with icon.placed(turn=45 * side):
            icon.polygon([(64, -4), (76, 12), (76, 88), (52, 88), (52, 12)], Gradient((WHITE, STEEL), "right"))
            icon.rect(58, 94, 12, 26, WOOD, 3)
            icon.rect(42, 86, 44, 12, shaded(GOLD), 6)
            icon.circle(64, 122, 8, GOLD)


def tab_talent(icon):
    icon.rect(20, 12, 88, 104, shaded(PURPLE), 10)
    icon.rect(28, 96, 80, 16, PAPER, 6)
    icon.rect(22, 15, 11, 82, darker(PURPLE), 4, flat=True)
    icon.star(69, 55, 30, 14, shaded(GOLD))


def tab_settings(icon):
    for turn in range(0, 180, 45):
        with icon.placed(turn=turn):
            icon.rect(52, 10, 24, 108, STEEL, 6)
    icon.circle(64, 64, 41, shaded(STEEL))
    icon.circle(64, 64, 18, shaded(BLUE))


# Features

def sign_in(icon):
    icon.rect(16, 22, 96, 92, shaded(WHITE), 12)
    icon.path("M16 48 V34 Q16 22 28 22 H100 Q112 22 112 34 V48 Z", shaded(RED))
    for x in (36, 82):
        icon.rect(x, 11, 10, 24, STEEL, 5)
    icon.line("M42 80 L58 96 L88 64", GREEN, 12)


def seven_days(icon):
    icon.polygon(around(64, 64, (56, 46), 24), shaded(ORANGE))
    icon.circle(64, 64, 37, shaded(RED))
    icon.line("M48 45 H80 L59 86", WHITE, 12)


def battle_pass(icon):
    with icon.placed(turn=-14):
        icon.path("M12 32 H116 V52 A12 12 0 0 0 116 76 V96 H12 V76 A12 12 0 0 0 12 52 Z", shaded(GOLD))
        icon.rect(32, 41, 64, 46, shaded(PURPLE), 8)
        icon.polygon([(45, 77), (42, 53), (54, 62), (64, 48), (74, 62), (86, 53), (83, 77)], PAPER, flat=True)


def piggy_bank(icon):
    icon.circle(62, 28, 17, shaded(GOLD))
    for x in (32, 72):
        icon.rect(x, 92, 18, 24, darker(PINK, 0.15), 6)
    icon.ellipse(60, 74, 47, 34, shaded(PINK))
    icon.polygon([(80, 48), (96, 32), (98, 58)], darker(PINK, 0.15))
    icon.rect(98, 66, 20, 24, lighter(PINK), 8)
    icon.circle(86, 68, 4.5, INK, flat=True)
    icon.line("M48 51 H72", INK, 5, flat=True)
    icon.shine("M24 70 Q27 58 37 54")


def top_hat(icon):
    with icon.placed(turn=-10):
        icon.ellipse(64, 94, 53, 18, darker(PURPLE))
        icon.path("M30 22 Q64 10 98 22 L92 90 Q64 102 36 90 Z", shaded(PURPLE))
        icon.path("M34 68 Q64 80 94 68 L92 88 Q64 100 36 88 Z", shaded(GOLD))
        icon.shine("M41 30 L43 58")
    icon.sparkle(108, 28, 14)


def gift(icon):
    for side in (-1, 1):
        icon.path(f"M64 40 C{64 + side * 14} 2 {64 + side * 56} 16 {64 + side * 28} 40 Z", shaded(GOLD))
    icon.rect(22, 56, 84, 58, shaded(RED), 6)
    icon.rect(14, 38, 100, 24, lighter(RED, 0.15), 6)
    icon.rect(54, 38, 20, 76, shaded(GOLD))


def trophy(icon):
    icon.line("M36 28 H18 Q16 60 44 62 M92 28 H110 Q112 60 84 62", GOLD, 7)
    icon.rect(56, 70, 16, 28, darker(GOLD, 0.15))
    icon.path("M32 14 H96 V46 Q96 78 64 80 Q32 78 32 46 Z", shaded(GOLD))
    icon.rect(36, 96, 56, 20, shaded(WOOD), 5)
    icon.star(64, 44, 18, 8, PAPER, flat=True)


def balloons(icon):
    for x, y, colour in ((36, 52, BLUE), (92, 52, GREEN), (64, 40, RED)):
        icon.line(f"M{x} {y + 24} L64 115", WHITE, 2)
        icon.ellipse(x, y, 24, 29, shaded(colour))
        icon.shine(f"M{x - 14} {y - 6} q1 -10 8 -13", 4)


def hourglass(icon):
    icon.path("M34 22 H94 Q94 52 72 64 Q94 76 94 106 H34 Q34 76 56 64 Q34 52 34 22 Z", "#D5E6FF")
    icon.path("M44 40 H84 Q78 54 64 61 Q50 54 44 40 Z M38 104 Q64 70 90 104 Z", GOLD, flat=True)
    for y in (11, 103):
        icon.rect(24, y, 80, 14, shaded(WOOD), 6)


def bat(icon):
    icon.circle(64, 64, 48, shaded(ORANGE))
    icon.path("M52 54 L50 34 L60 44 H68 L78 34 L76 54 Q94 54 102 38 Q122 56 116 84 Q104 72 94 86 Q82 76 64 98 "
              "Q46 76 34 86 Q24 72 12 84 Q6 56 26 38 Q34 54 52 54 Z", darker(PURPLE, 0.45))
    for x in (57, 71):
        icon.circle(x, 58, 4, PAPER, flat=True)


def mask(icon):
    icon.path("M10 38 Q40 34 64 50 Q88 34 118 38 Q120 92 88 92 Q74 92 64 80 Q54 92 40 92 Q8 92 10 38 Z", shaded(PINK))
    for side in (-1, 1):
        icon.path(f"M{64 + side * 12} 68 q{side * 12} -18 {side * 30} -10 q{side * -8} 20 {side * -30} 10 Z", INK, flat=True)


def shortcut(icon):
    for x in (14, 60):
        icon.polygon([(x, 26), (x + 56, 64), (x, 102)], shaded(GREEN))


def chapter_map(icon):
    for i, colour in enumerate((PAPER, darker(PAPER, 0.15), PAPER)):
        x, near, far = 12 + 35 * i, 10 * (1 - i % 2), 10 * (i % 2)
        icon.polygon([(x, 30 + near), (x + 35, 30 + far), (x + 35, 102 + far), (x, 102 + near)], colour)
    icon.line("M26 92 Q40 60 56 80 T88 76", GREEN, 6, flat=True)
    icon.path("M88 74 C60 40 70 12 88 12 C106 12 116 40 88 74 Z", shaded(RED))
    icon.circle(88, 33, 8, WHITE, flat=True)


def flag(icon):
    icon.path("M34 20 Q54 10 72 22 T112 22 V70 Q90 82 72 70 T34 68 Z", shaded(RED))
    icon.rect(24, 12, 12, 104, shaded(STEEL), 6)


def power(icon):
    icon.polygon(around(64, 64, (57, 40), 20), Gradient(("#FFE08A", ORANGE, RED), "out"))
    icon.rect(46, 84, 38, 24, shaded(TEAL), 5)
    icon.rect(36, 46, 58, 44, shaded(WHITE), 14)
    for i in range(4):
        icon.rect(35 + 15 * i, 32 + 2 * abs(i - 1), 15, 32, shaded(WHITE), 7)
    icon.rect(31, 60, 38, 16, shaded(WHITE), 8)


def level(icon):
    icon.path("M64 9 L112 24 V66 Q112 102 64 120 Q16 102 16 66 V24 Z", shaded(GOLD))
    icon.path("M64 20 L102 32 V66 Q102 94 64 109 Q26 94 26 66 V32 Z", shaded(BLUE))


# Settings

def music(icon):
    icon.path("M42 26 L108 12 V88 H96 V40 L54 49 V100 H42 Z", shaded(PINK))
    icon.ellipse(34, 99, 20, 16, shaded(PINK))
    icon.ellipse(88, 87, 20, 16, shaded(PINK))


def sound(icon):
    icon.polygon([(12, 46), (34, 46), (66, 18), (66, 110), (34, 82), (12, 82)], shaded(GOLD))
    icon.line("M82 48 Q92 64 82 80 M98 32 Q122 64 98 96", WHITE, 7)


def vibration(icon):
    icon.rect(38, 12, 52, 104, shaded(STEEL), 11)
    icon.rect(45, 24, 38, 74, shaded(GREEN), 3)
    icon.line("M22 38 l-8 13 l8 13 l-8 13 l8 13 M106 38 l8 13 l-8 13 l8 13 l-8 13", WHITE, 5)


def hanger(icon):
    icon.line("M50 32 A14 14 0 1 1 64 46 V56", STEEL, 7)
    icon.line("M64 56 L112 90 Q116 102 104 102 H24 Q12 102 16 90 Z", PURPLE, 10)


def landscape(icon):
    icon.rect(12, 22, 104, 84, WHITE, 10)
    icon.rect(21, 31, 86, 66, shaded(BLUE), 4)
    icon.circle(88, 49, 9, GOLD, flat=True)
    icon.polygon([(22, 96), (48, 52), (68, 82), (80, 68), (106, 96)], GREEN)


def globe(icon):
    icon.circle(64, 64, 52, shaded(TEAL))
    icon.line("M64 14 Q22 64 64 114 Q106 64 64 14 M19 46 H109 M19 82 H109", WHITE, 5, flat=True)


def drawn(draw, size=160):
    icon = Icon(size)
    draw(icon)
    return icon


for draw in (tab_store, tab_equip, tab_battle, tab_talent, tab_settings, sign_in, seven_days, battle_pass, piggy_bank, top_hat,
             gift, trophy, balloons, hourglass, bat, mask, shortcut, flag, power, music, sound, vibration, hanger, globe):
    picture(f"UIAssets/Lobby/{draw.__name__}.png", drawn(draw))
picture("UIAssets/Lobby/map.png", drawn(chapter_map))
picture("UIAssets/Lobby/picture.png", drawn(landscape))
picture("UIAssets/MainPanel/icon_level.png", drawn(level))

bar = Drawing(16, 160)
bar.rect(-2, 0, 20, 162, Gradient(("#28336C", "#1C2547", "#131A35")))
bar.rect(-2, 0, 20, 4, "#0B0F24")
bar.rect(-2, 4, 20, 4, "#4A5DB4")
picture("UIAssets/Lobby/tab_bar.png", bar)

plate = Drawing(148, 180)
plate.rect(2, 2, 144, 220, Gradient(("#6AACFF", "#3D7BEF", "#2445A8", "#1C2F80")), 26, stroke="#0B0F24", stroke_width=4)
plate.line("M10 34 Q10 9 34 9 H114 Q138 9 138 34", "#FFFFFF", 3, opacity=0.5)
picture("UIAssets/Lobby/tab_plate.png", plate)

podium = Drawing(480, 180)
podium.ellipse(240, 110, 238, 68, "#060918", opacity=0.55)
podium.path("M20 66 V102 A220 62 0 0 0 460 102 V66 Z", Gradient(("#131A35", "#34427F", "#131A35"), "right"))
podium.line("M22 86 A218 61 0 0 0 458 86", TEAL, 6)
podium.ellipse(240, 66, 220, 62, Gradient(("#2A356C", "#4A5AA8")), stroke="#8C9CE0", stroke_width=3)
podium.ellipse(240, 66, 178, 48, Gradient((TEAL + "10", TEAL + "20", TEAL + "80"), "out"), stroke=lighter(TEAL), stroke_width=4)
podium.ellipse(240, 66, 130, 34, Gradient(("#060918C0", "#06091880", "#06091800"), "out"))
picture("UIAssets/Lobby/podium.png", podium)
