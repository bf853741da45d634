"""The signs on the kit's controls."""

from recipe import picture
from svg import GOLD, GREEN, INK, RED, STEEL, WHITE, Icon, around, lighter, shaded


def sign(draw):
    icon = Icon()
    draw(icon)
    picture(f"UI/Kit/Art/{draw.__name__}.png", icon)


def stroke(icon, outline, colour=WHITE, width=20):
    icon.line(outline, colour, width)


@sign
def close(icon):
    stroke(icon, "M32 32 L96 96 M96 32 L32 96", width=22)


@sign
def plus(icon):
    stroke(icon, "M64 26 V102 M26 64 H102", width=24)


@sign
def minus(icon):
    stroke(icon, "M26 64 H102", width=24)


@sign
def check(icon):
    stroke(icon, "M24 68 L52 96 L104 34", lighter(GREEN, 0.15), 22)


@sign
def back(icon):
    icon.polygon([(12, 64), (62, 18), (62, 46), (112, 46), (112, 82), (62, 82), (62, 110)], WHITE)


@sign
def left(icon):
    stroke(icon, "M82 24 L42 64 L82 104", width=22)


@sign
def right(icon):
    stroke(icon, "M46 24 L86 64 L46 104", width=22)


@sign
def down(icon):
    stroke(icon, "M24 46 L64 86 L104 46", width=22)


@sign
def rise(icon):
    icon.polygon([(64, 12), (112, 66), (84, 66), (84, 114), (44, 114), (44, 66), (16, 66)], shaded(GREEN))


@sign
def fall(icon):
    icon.polygon([(64, 116), (112, 62), (84, 62), (84, 14), (44, 14), (44, 62), (16, 62)], shaded(RED))


@sign
def question(icon):
    stroke(icon, "M40 44 C40 14 90 14 88 44 C87 60 64 58 64 76", width=18)
    icon.circle(64, 106, 11, WHITE)


@sign
def pause(icon):
    icon.rect(28, 22, 26, 84, WHITE, 8)
    icon.rect(74, 22, 26, 84, WHITE, 8)


@sign
def video(icon):
    with icon.placed(turn=-10, about=(18, 48)):
        icon.rect(16, 26, 96, 22, WHITE, 5)
        for x in (30, 58, 86):
            icon.polygon([(x + 8, 26), (x + 21, 26), (x + 13, 48), (x, 48)], INK, flat=True)
    icon.rect(16, 50, 96, 64, shaded("#E6EBFF"), 10)
    icon.polygon([(55, 68), (79, 82), (55, 96)], INK, flat=True, stroke=INK, stroke_width=6)


@sign
def lock(icon):
    stroke(icon, "M42 58 V42 C42 12 86 12 86 42 V58", STEEL, 12)
    icon.rect(22, 54, 84, 62, shaded(GOLD), 14)
    icon.circle(64, 79, 9, INK, flat=True)
    icon.rect(60, 80, 8, 21, INK, 3, flat=True)


@sign
def clock(icon):
    icon.circle(64, 64, 52, shaded(GOLD))
    icon.circle(64, 64, 39, WHITE)
    icon.line("M64 38 V64 L82 76", INK, 8, flat=True)


@sign
def star(icon):
    icon.star(64, 68, 56, 29, shaded(GOLD))
    icon.shine("M52 50 L62 30")


@sign
def star_empty(icon):
    icon.star(64, 68, 56, 29, "#34407A")


@sign
def gear(icon):
    icon.polygon(around(64, 64, [54, 54, 40, 40], 32, turn=-5.6), shaded("#D5DDF7"))
    icon.circle(64, 64, 17, INK)
