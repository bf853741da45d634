"""The seven-day event's gift boxes, and the banners of the two limited events."""

import random

from recipe import picture
from svg import BLUE, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, Drawing, Gradient, Icon, darker, lighter, shaded

FOLDER = "UIAssets/Events/"


def lid(icon, colour, ribbon):
    for side in (-1, 1):
        icon.path(f"M64 40 C{64 + side * 14} 4 {64 + side * 52} 18 {64 + side * 26} 40 Z", shaded(ribbon))
    icon.rect(16, 38, 96, 22, lighter(colour, 0.15), 6)
    icon.rect(55, 38, 18, 22, ribbon)


def box(icon, colour, ribbon, top):
    icon.rect(24, top, 80, 116 - top, shaded(colour), 6)
    icon.rect(55, top, 18, 116 - top, shaded(ribbon))


for number, (colour, ribbon) in enumerate([(GREEN, WHITE), (BLUE, WHITE), (PURPLE, GOLD), (GOLD, RED), (RED, GOLD)], 1):
    closed, opened = Icon(), Icon()
    box(closed, colour, ribbon, 56)
    lid(closed, colour, ribbon)
    opened.polygon([(34, 58), (94, 58), (104, 72), (24, 72)], darker(colour, 0.6))
    box(opened, colour, ribbon, 70)
    with opened.placed(x=2, y=-8, turn=16, scale=0.85):
        lid(opened, colour, ribbon)
    picture(f"{FOLDER}gift_{number}.png", closed)
    picture(f"{FOLDER}gift_{number}_open.png", opened)


WIDTH, HEIGHT = 592, 176


def skyline(sky, walls, lights, behind):
    """A framed strip of rooftops; `behind` draws on the sky first."""
    dice = random.Random(7)
    banner = Drawing(WIDTH, HEIGHT)
    banner.rect(2, 2, WIDTH - 4, HEIGHT - 4, Gradient(sky), 18)
    behind(banner, dice)
    for x in range(10, WIDTH - 50, 44):
        top = dice.randint(92, 136)
        banner.rect(x, top, 44, HEIGHT - 4 - top, walls)
        for y in range(top + 10, HEIGHT - 18, 16):
            for column in (9, 27):
                if dice.random() < 0.5:
                    banner.rect(x + column, y, 8, 9, lights)
    banner.rect(2, 2, WIDTH - 4, HEIGHT - 4, "none", 18, stroke="#0B0F24", stroke_width=4)
    return banner


def carnival(banner, dice):
    colours = [GOLD, TEAL, PINK, GREEN, WHITE]
    for _ in range(44):
        banner.circle(dice.randint(16, WIDTH - 16), dice.randint(40, 130), dice.uniform(1.5, 3.5), dice.choice(colours))
    for flag in range(16):
        x, y = 24 + 34 * flag, 8 + (flag % 8) * (7 - flag % 8) * 1.6
        banner.polygon([(x, y), (x + 32, y), (x + 16, y + 30)], shaded(colours[flag % len(colours)]))


def fright(banner, dice):
    for _ in range(36):
        banner.circle(dice.randint(16, WIDTH - 16), dice.randint(12, 100), dice.uniform(0.8, 2), WHITE, opacity=0.7)
    banner.circle(296, 84, 74, "#FFE9A8", opacity=0.2)
    banner.circle(296, 84, 60, Gradient(("#FFF3C4", ORANGE)))
    for x, y, scale in ((292, 62, 1), (196, 44, 0.6), (396, 36, 0.5)):
        with banner.placed(x, y, scale=scale):
            banner.path("M-6 -4 L-7 -14 L-2 -9 H2 L7 -14 L6 -4 Q20 -4 26 -16 Q42 -4 40 12 Q30 4 22 13 Q12 6 0 20 "
                        "Q-12 6 -22 13 Q-30 4 -40 12 Q-42 -4 -26 -16 Q-20 -4 -6 -4 Z", INK)


picture(f"{FOLDER}carnival.png", skyline(("#4B2FA8", "#D8508F", "#FFB45E"), "#2A1F5C", "#FFE08A", carnival))
picture(f"{FOLDER}fright.png", skyline(("#1A1040", "#52238A", "#B8482E"), "#140C30", ORANGE, fright))
