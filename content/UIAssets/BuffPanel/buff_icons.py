"""An icon for each buff on offer. Its "Z_" variant has the same picture on a golden burst."""

from Config.Buffs._offered import OFFERED
from recipe import picture
from svg import (
    BLUE, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, WOOD,
    Icon, around, darker, lighter, shaded,
)

SIZE = 192
ICE, VENOM, BRASS = "#7FDBFF", "#8CE03C", "#F5A623"
HEART = "M64 113 C30 88 12 68 12 46 C12 16 50 10 64 37 C78 10 116 16 116 46 C116 68 98 88 64 113Z"
SHIELD = "M64 10 C78 19 94 23 110 23 C112 70 98 100 64 118 C30 100 16 70 18 23 C34 23 50 19 64 10Z"
DROP = "M64 10 C76 36 102 56 102 81 C102 104 84 118 64 118 C44 118 26 104 26 81 C26 56 52 36 64 10Z"
BOLT = [(76, 10), (30, 72), (58, 72), (48, 118), (98, 52), (69, 52)]


def bullet(icon, x=0, y=0, turn=0, scale=1, tip=ORANGE):
    with icon.placed(x, y, turn, scale):
        icon.path("M46 58 C46 36 54 20 64 10 C74 20 82 36 82 58Z", shaded(tip))
        icon.rect(44, 56, 40, 50, shaded(GOLD), 3)
        icon.rect(41, 104, 46, 12, darker(BRASS, 0.15), 4)
        icon.shine("M54 65 V96")


def arrow(icon, shaft, x, y, turn, colour):
    """A thick line that ends at (x, y) in a head, turned clockwise from up."""
    icon.line(shaft, colour, 12)
    with icon.placed(x - 64, y - 64, turn):
        icon.polygon([(64, 44), (82, 72), (46, 72)], colour)


def skull(icon, colour=WHITE):
    icon.path("M64 18 C106 18 114 66 90 84 V106 H38 V84 C14 66 22 18 64 18Z", shaded(colour))
    for x in (48, 80):
        icon.circle(x, 60, 11, INK, flat=True)
    icon.polygon([(64, 70), (70, 82), (58, 82)], INK, flat=True)
    icon.line("M52 94 V105 M64 94 V105 M76 94 V105", INK, 4, flat=True)


def sights(icon, colour):
    icon.circle(64, 64, 41, "none", stroke=colour, stroke_width=9)
    icon.line("M64 14 V34 M64 94 V114 M14 64 H34 M94 64 H114", colour, 9)


def AtkUp(icon):
    bullet(icon, -20)
    arrow(icon, "M96 104 V62", 96, 52, 0, RED)


def AtkSpeedUp1(icon):
    icon.line("M14 42 H40 M20 64 H34 M14 86 H40", ICE, 8)
    bullet(icon, 15, 0, 90, 0.76, tip=BLUE)


def AtkSpeedUp3(icon):
    icon.path("M22 102 A53 53 0 1 1 106 102Z", shaded("#3A4678"))
    icon.line("M30 84 A38 38 0 0 1 40 41", GREEN, 10, flat=True)
    icon.line("M50 35 A38 38 0 0 1 78 35", GOLD, 10, flat=True)
    icon.line("M88 41 A38 38 0 0 1 98 84", RED, 10, flat=True)
    icon.polygon([(58, 68), (106, 52), (66, 84)], WHITE)
    icon.circle(62, 76, 10, STEEL)


def CritUp(icon):
    icon.path("M9 64 C36 18 92 18 119 64 C92 110 36 110 9 64Z", shaded(WHITE))
    icon.circle(64, 64, 28, shaded(GOLD))
    icon.circle(64, 64, 13, INK, flat=True)
    icon.circle(73, 54, 6, WHITE, flat=True)


def CritDamageUp(icon):
    icon.polygon(around(64, 64, [56, 34, 48, 34], 20), shaded(RED))
    icon.polygon(around(64, 64, [36, 23], 16, 10), GOLD, flat=True)
    icon.line("M64 46 V66 M64 81 V81.5", INK, 10, flat=True)


def ArmourBreak(icon):
    with icon.placed(-5, 2, -8, 0.9):
        icon.path("M64 10 L54 42 L70 58 L54 84 L64 118 C30 100 16 70 18 23 C34 23 50 19 64 10Z", shaded(STEEL))
    with icon.placed(6, 2, 8, 0.9):
        icon.path("M64 10 L54 42 L70 58 L54 84 L64 118 C98 100 112 70 110 23 C94 23 78 19 64 10Z", shaded(ORANGE))


def Fury(icon):
    icon.path("M66 9 C66 30 84 34 88 46 L97 32 C122 70 106 118 64 118 C24 118 10 80 30 48 L40 58 C38 36 50 20 66 9Z",
              shaded(RED))
    icon.path("M38 70 L59 82 C52 94 36 88 38 70Z M90 70 L69 82 C76 94 92 88 90 70Z", GOLD, flat=True)
    icon.line("M50 104 Q64 96 78 104", INK, 5, flat=True)


def Adrenaline(icon):
    with icon.placed(turn=45):
        icon.line("M64 96 V126", STEEL, 4)
        icon.line("M64 8 V30 M50 6 H78", STEEL, 8)
        icon.rect(46, 30, 36, 68, WHITE, 8)
        icon.rect(50, 52, 28, 42, ORANGE, 5, flat=True)
        icon.line("M40 30 H88", STEEL, 7)
        icon.line("M50 62 H62 M50 76 H62", INK, 3, flat=True)


def Deadeye(icon):
    icon.circle(64, 64, 41, darker(RED, 0.55))
    sights(icon, RED)
    icon.star(64, 65, 22, 10, GOLD, flat=True)


def TrajectoryForward(icon):
    for x in (-26, 26):
        bullet(icon, x, 0, 0, 0.95, tip=TEAL)


def RapidlyFire(icon):
    for step in (1, 0, -1):
        bullet(icon, -30 * step, 30 * step, 45, 0.52, tip=RED)


def TrajectoryOblique(icon):
    arrow(icon, "M58 110 L28 58", 25, 53, -30, TEAL)
    arrow(icon, "M70 110 L100 58", 103, 53, 30, TEAL)
    arrow(icon, "M64 110 V34", 64, 30, 0, GOLD)


def PlayerBulletEjection(icon):
    icon.line("M26 98 L56 30 L102 86", GOLD, 10)
    for x, y in ((26, 98), (56, 30), (102, 86)):
        icon.circle(x, y, 17, shaded(RED))
        icon.sparkle(x, y, 11)


def RangeDamage(icon):
    for x in (38, 70):
        icon.ellipse(x, 64, 13, 46, shaded(RED))
        icon.ellipse(x, 64, 5, 22, WHITE, flat=True)
    arrow(icon, "M14 64 H96", 100, 64, 90, GOLD)


def Reflect(icon):
    icon.rect(12, 96, 104, 20, shaded(STEEL), 4)
    icon.line("M38 97 V115 M64 97 V115 M90 97 V115", INK, 3, flat=True)
    arrow(icon, "M20 24 L58 84 L94 38", 97, 34, 38, GOLD)
    icon.sparkle(58, 86, 16)


def Knockback(icon):
    icon.line("M106 36 L116 28 M110 64 H118 M106 92 L116 100", GOLD, 7)
    icon.rect(10, 46, 24, 44, shaded(WHITE), 5)
    icon.path("M30 46 C38 22 96 20 97 62 C98 104 40 106 30 90Z", shaded(RED))
    icon.line("M46 78 C58 66 74 72 72 92", INK, 4, flat=True)
    icon.shine("M50 42 Q68 34 82 46")


def Echo(icon):
    icon.polygon(around(46, 48, [38, 20], 16), shaded(BLUE))
    icon.polygon(around(78, 78, [42, 23], 16, 12), shaded(ICE))
    icon.polygon(around(78, 78, [20, 11], 16, 12), WHITE, flat=True)


def KillDoDamage(icon):
    icon.line("M80 42 Q88 22 102 26", WOOD, 6)
    with icon.placed(turn=35, about=(56, 76)):
        icon.rect(44, 28, 24, 16, STEEL, 3)
    icon.circle(56, 76, 41, shaded("#4A5488"))
    with icon.placed(-8, 13, 0, 0.52):
        skull(icon)
    icon.star(104, 25, 16, 7, GOLD, tips=6)


def PoisonShot(icon):
    icon.path(DROP, shaded(VENOM))
    icon.line("M45 68 L57 80 M57 68 L45 80 M71 68 L83 80 M83 68 L71 80 M50 99 Q64 89 78 99", INK, 5, flat=True)
    icon.circle(104, 32, 9, VENOM)
    icon.circle(24, 40, 6, VENOM)


def FrostShot(icon):
    arms = " ".join(f"M64 64 L{x:.1f} {y:.1f}" for x, y in around(64, 64, [50], 6))
    tips = zip(around(64, 64, [45], 6, -18), around(64, 64, [29], 6), around(64, 64, [45], 6, 18))
    icon.line(arms + "".join(" M%.1f %.1f L%.1f %.1f L%.1f %.1f" % (*a, *b, *c) for a, b, c in tips), ICE, 8)
    icon.polygon(around(64, 64, [15], 6), WHITE)


def StunShot(icon):
    icon.line("M64 68 a7 7 0 0 1 14 0 a15 15 0 0 1 -30 0 a24 24 0 0 1 48 0 a33 33 0 0 1 -66 0", PURPLE, 8)
    for x, y, size in ((30, 34, 22), (100, 28, 16), (102, 100, 17)):
        icon.star(x, y, size, size / 2, shaded(GOLD))


def Headshot(icon):
    sights(icon, RED)
    with icon.placed(0, 1, 0, 0.74):
        skull(icon)


def MoveSpeedUp(icon):
    icon.path("M44 62 C20 64 10 44 10 22 C24 34 44 34 56 44Z", shaded(WHITE))
    icon.path("M44 34 H76 C76 58 92 66 108 72 C118 76 118 88 117 94 H40Z", shaded(TEAL))
    icon.rect(36, 90, 83, 15, WHITE, 6)
    icon.line("M68 56 L78 52 M76 68 L86 62", WHITE, 5, flat=True)


def GoldUp(icon):
    icon.path("M48 38 L38 13 Q64 22 90 13 L80 38Z", shaded(WOOD))
    icon.path("M48 38 C8 66 8 116 64 116 C120 116 120 66 80 38Z", shaded(lighter(WOOD, 0.15)))
    icon.line("M46 38 H82", RED, 7)
    icon.circle(64, 81, 23, shaded(GOLD))
    icon.star(64, 82, 15, 7, lighter(GOLD, 0.7), flat=True)


def MaxHpUp(icon):
    icon.path(HEART, shaded(RED))
    icon.polygon([(64, 44), (86, 68), (73, 68), (73, 88), (55, 88), (55, 68), (42, 68)], WHITE, flat=True)
    icon.shine("M24 46 Q25 32 38 30")


def Heal(icon):
    icon.line("M46 34 V20 H82 V34", STEEL, 8)
    icon.rect(12, 34, 104, 78, shaded(WHITE), 14)
    icon.path("M54 47 H74 V63 H90 V83 H74 V99 H54 V83 H38 V63 H54Z", GREEN, flat=True)


def ArmourUp(icon):
    icon.path("M30 14 H48 Q64 42 80 14 H98 C96 40 100 52 110 58 V114 H18 V58 C28 52 32 40 30 14Z", shaded(BLUE))
    icon.line("M64 30 V113", INK, 4, flat=True)
    for x in (28, 73):
        icon.rect(x, 76, 27, 27, lighter(BLUE, 0.5), 4)
        icon.rect(x + 4, 54, 19, 9, GOLD, 3, flat=True)


def Thorns(icon):
    icon.polygon(around(64, 64, [57, 31], 20), shaded(WHITE))
    icon.circle(64, 64, 34, shaded(darker(GREEN, 0.15)))
    icon.polygon(around(64, 64, [18, 7], 8, 45), WHITE)


def Lifesteal(icon):
    icon.path("M10 40 C34 12 56 26 64 30 C72 26 94 12 118 40 C100 84 28 84 10 40Z", shaded("#C2245A"))
    icon.path("M24 42 Q64 34 104 42 Q64 72 24 42Z", INK, flat=True)
    for x in (42, 86):
        icon.polygon([(x - 11, 41), (x + 11, 41), (x, 84)], WHITE)
    with icon.placed(22, 39, 0, 0.28):
        icon.path(DROP, RED)


def Dodge(icon):
    arrow(icon, "M84 114 C14 100 14 44 72 30", 80, 28, 80, ICE)
    bullet(icon, 22, 8, -90, 0.52, tip=PINK)


def Parry(icon):
    for turn in (-45, 45):
        with icon.placed(turn=turn):
            icon.polygon([(64, 0), (74, 14), (74, 92), (54, 92), (54, 14)], shaded(STEEL))
            icon.rect(58, 96, 12, 26, WOOD, 4)
            icon.rect(44, 90, 40, 10, GOLD, 4)
    icon.sparkle(64, 58, 20, GOLD)


def Phantom(icon):
    icon.path("M22 116 V56 C22 -2 106 -2 106 56 V116 L89 101 L76 116 L64 101 L52 116 L39 101Z", shaded(lighter(PURPLE)))
    for x in (49, 79):
        icon.ellipse(x, 54, 8, 12, INK, flat=True)
    icon.ellipse(64, 80, 7, 6, INK, flat=True)


def Block(icon):
    icon.circle(64, 66, 36, "none", stroke=ICE, stroke_width=6)
    for x, y in around(0, 6, [35], 3):
        with icon.placed(x, y, 0, 0.46):
            icon.path(SHIELD, WHITE)
        with icon.placed(x, y, 0, 0.32):
            icon.path(SHIELD, BLUE, flat=True)


def PlayerShield(icon):
    icon.path(SHIELD, shaded(ICE))
    with icon.placed(scale=0.78):
        icon.path(SHIELD, darker(BLUE, 0.2), flat=True)
    with icon.placed(0, -2, 0, 0.56):
        icon.polygon(BOLT, WHITE, flat=True)


def Angel(icon):
    icon.path("M58 70 C44 50 24 52 9 40 C8 62 14 70 22 74 C22 88 30 92 38 92 C42 104 54 104 60 98Z", shaded(WHITE))
    icon.path("M70 70 C84 50 104 52 119 40 C120 62 114 70 106 74 C106 88 98 92 90 92 C86 104 74 104 68 98Z", shaded(WHITE))
    icon.ellipse(64, 28, 26, 11, "none", stroke=GOLD, stroke_width=7)
    with icon.placed(0, 24, 0, 0.5):
        icon.path(HEART, shaded(PINK))


def Unshakable(icon):
    icon.line("M64 36 V110 M42 50 H86 M22 80 C26 118 102 118 106 80", STEEL, 11)
    icon.circle(64, 24, 11, "none", stroke=GOLD, stroke_width=8)
    for x in (22, 106):
        icon.polygon([(x, 62), (x + 13, 86), (x - 13, 86)], shaded(STEEL))


def Scavenger(icon):
    icon.rect(16, 88, 96, 22, shaded(BRASS), 10)
    icon.rect(12, 72, 104, 19, darker(WOOD), 9)
    icon.polygon([(18, 68), (110, 68), (84, 76), (70, 88), (52, 76)], GOLD)
    icon.rect(11, 60, 106, 11, GREEN, 5)
    icon.path("M15 61 C15 4 113 4 113 61Z", shaded(BRASS))
    icon.line("M42 40 l4 -3 M62 32 h5 M82 38 l4 3 M62 47 h5", WHITE, 4, flat=True)


def stronger(draw):
    icon = Icon(SIZE)
    icon.polygon(around(64, 64, [57, 47], 24), shaded(GOLD))
    icon.circle(64, 64, 42, lighter(GOLD, 0.6), flat=True)
    with icon.placed(scale=0.76):
        draw(icon)
    return icon


for family in OFFERED:
    draw, plain = globals()[family.name], Icon(SIZE)
    draw(plain)
    picture(f"UIAssets/BuffPanel/buff_{family.name}.png", plain)
    if not family.companion:
        picture(f"UIAssets/BuffPanel/buff_Z_{family.name}.png", stronger(draw))
