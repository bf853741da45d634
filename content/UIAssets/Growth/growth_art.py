"""The icons of the talents, and the pictures of the level-up, realm and trial windows."""

from recipe import asset, picture
from svg import (
    BLUE, GOLD, INK, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, WOOD,
    Drawing, Gradient, Icon, around, darker, lighter, shaded,
)

SHIELD = "M64 11 C78 20 94 23 108 23 C110 70 98 100 64 118 C30 100 18 70 20 23 C34 23 50 20 64 11Z"


def might(icon):
    with icon.placed(turn=45):
        icon.polygon([(64, -2), (78, 16), (78, 84), (50, 84), (50, 16)], lighter(STEEL, 0.6))
        icon.polygon([(64, 1), (76, 17), (76, 83), (64, 83)], STEEL, flat=True)
        icon.rect(57, 92, 14, 24, shaded(RED), 3)
        icon.rect(35, 81, 58, 14, shaded(GOLD), 7)
        icon.circle(64, 119, 9, shaded(GOLD))


def fortune(icon):
    icon.polygon([(52, 40), (40, 13), (56, 18), (64, 11), (72, 18), (88, 13), (76, 40)], lighter(WOOD, 0.2))
    icon.path("M50 38 H78 C104 56 114 80 108 100 C104 114 90 117 64 117 C38 117 24 114 20 100 C14 80 24 56 50 38Z", shaded(WOOD))
    icon.line("M48 39 H80", RED, 7)
    icon.circle(64, 82, 23, shaded(GOLD))
    icon.star(64, 83, 15, 7, lighter(GOLD, 0.65), flat=True)


def precision(icon):
    for radius, colour in ((50, RED), (37, WHITE), (24, RED), (11, WHITE)):
        icon.circle(60, 68, radius, colour, flat=radius < 50)
    icon.line("M61 67 L102 26", WOOD, 6)
    icon.polygon([(90, 38), (90, 22), (104, 9), (106, 22), (119, 24), (106, 38)], shaded(GOLD))


def bulwark(icon):
    icon.path(SHIELD, shaded(STEEL))
    with icon.placed(scale=0.74):
        icon.path(SHIELD, shaded(BLUE))
    icon.line("M64 38 V90 M44 56 H84", WHITE, 9, flat=True)


def grit(icon):
    icon.path("M24 112 V60 C24 30 42 18 64 18 C86 18 104 30 104 60 V112 L76 102 V84 H52 V102Z", shaded(STEEL))
    icon.path("M36 56 H92 V70 H72 V100 H56 V70 H36Z", INK, flat=True)
    icon.rect(56, 9, 16, 38, shaded(ORANGE), 7)
    icon.shine("M34 46 C36 38 41 32 47 29")


def ferocity(icon):
    icon.polygon(around(64, 64, [56, 32, 46, 30], 20), shaded(RED))
    icon.polygon(around(64, 64, [34, 19], 16, 10), shaded(GOLD), flat=True)
    icon.circle(64, 64, 12, WHITE, flat=True)


def vitality(icon):
    icon.path("M64 114 C24 86 10 66 10 45 C10 16 50 8 64 36 C78 8 118 16 118 45 C118 66 104 86 64 114Z", shaded(PINK))
    icon.line("M26 62 H46 L55 44 L70 82 L79 62 H102", WHITE, 7, flat=True)


def bloodthirst(icon):
    icon.path("M64 9 C78 36 104 54 104 80 C104 103 86 118 64 118 C42 118 24 103 24 80 C24 54 50 36 64 9Z", shaded("#D9264A"))
    icon.path("M40 68 Q64 78 88 68 L80 100 L72 80 H56 L48 100Z", WHITE)
    icon.shine("M46 52 L56 38")


def firepower(icon):
    for x, top in ((14, 34), (82, 34), (48, 10)):
        icon.path(f"M{x + 2} {top + 40} C{x + 2} {top + 18} {x + 8} {top + 8} {x + 16} {top} "
                  f"C{x + 24} {top + 8} {x + 30} {top + 18} {x + 30} {top + 40}Z", shaded(ORANGE))
        icon.rect(x, top + 38, 32, 72 - top, shaded(GOLD), 3)
        icon.rect(x - 1, 106, 34, 10, darker(GOLD, 0.25), 3)
        icon.shine(f"M{x + 9} {top + 48} V98", 4)


def agility(icon):
    icon.path("M116 12 C114 40 106 52 92 58 L104 62 C98 76 88 82 72 82 L82 90 C66 102 46 102 32 96 "
              "C28 52 62 18 116 12Z", shaded(TEAL))
    icon.line("M16 114 C36 84 58 58 88 36", WHITE, 6)


TALENTS = (might, fortune, precision, bulwark, grit, ferocity, vitality, bloodthirst, firepower, agility)
for talent, draw in enumerate(TALENTS):
    canvas = Icon()
    draw(canvas)
    picture(f"UIAssets/Growth/talent_{talent}.png", canvas)


def level_crest():
    icon = Icon(400)
    for side in (-1, 1):
        for y, reach in ((74, 44), (60, 52), (44, 58)):
            tip, root = 64 + side * reach, 64 + side * 20
            icon.path(f"M{root} {y} L{tip} {y - 14} Q{tip} {y + 12} {root} {y + 18}Z", shaded(GOLD))
    with icon.placed(scale=0.78):
        icon.path(SHIELD, shaded(GOLD))
    with icon.placed(scale=0.64):
        icon.path(SHIELD, shaded(BLUE))
    icon.star(64, 21, 13, 6, lighter(GOLD, 0.5))
    return icon


def realm_circle():
    """The faint figure behind the hero."""
    art = Drawing(640, 640)
    art.circle(320, 320, 320, Gradient((PURPLE + "90", PURPLE + "40", PURPLE + "00"), "out"))
    faint = {"stroke": lighter(PURPLE, 0.5), "stroke_width": 3, "opacity": 0.35}
    for radius in (236, 220, 120):
        art.circle(320, 320, radius, "none", **faint)
    for turn in (0, 36):
        art.polygon(around(320, 320, [220], 5, turn), "none", **faint)
    return art


def realm_marker(colour, core):
    icon = Icon()
    icon.polygon(around(64, 64, [54], 6), shaded(colour))
    icon.star(64, 64, 36, 13, core, tips=4, flat=True)
    return icon


picture("UIAssets/Growth/level_crest.png", level_crest())
picture("UIAssets/Growth/realm_circle.png", realm_circle())
picture("UIAssets/Growth/step_ahead.png", realm_marker("#3A4470", "#232B52"))
picture("UIAssets/Growth/step_reached.png", realm_marker(GOLD, WHITE))

for name, body in (("vampire", 1), ("death_god", 5)):
    asset(f"UIAssets/Growth/trial_{name}.png",
          {"class": "ModelPicture", "of": f"Models/PlayerModels/Model/Tuvrin_JS_Fashion_{body}.FBX", "view": [8, 198, 0], "size": 480})
