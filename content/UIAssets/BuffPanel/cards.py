"""The cards, rows and bands that show a buff, in the colours of its three qualities."""

from recipe import picture
from svg import BLUE, GOLD, PANEL, PURPLE, Drawing, Gradient, around, darker, lighter, mix

EDGE = "#090C1C"


def plate(d, size, radius, colour, face):
    width, height = size
    d.rect(0, 0, width, height, EDGE, radius)
    d.rect(3, 3, width - 6, height - 6, darker(colour, 0.45), radius - 3)
    d.rect(3, 3, width - 6, height - 11, Gradient((lighter(colour, 0.55), colour)), radius - 3)
    d.rect(8, 8, width - 16, height - 21, face, radius - 8)


for quality, colour in {1: BLUE, 2: PURPLE, 3: GOLD}.items():
    deep = mix(PANEL, colour, 0.3)

    d = Drawing(216, 464)
    plate(d, (216, 464), 26, colour, Gradient((mix(PANEL, colour, 0.55), deep, PANEL)))
    tips = around(108, 184, [99], 24, turn=7.5)
    spokes = " ".join(f"M108 184 L{a[0]:.1f} {a[1]:.1f} L{b[0]:.1f} {b[1]:.1f} Z" for a, b in zip(tips[::2], tips[1::2]))
    d.path(spokes, Gradient(("#FFFFFF90", "#FFFFFF40", "#FFFFFF00"), "out"))
    d.circle(108, 184, 92, Gradient((lighter(colour, 0.5) + "C0", colour + "50", colour + "00"), "out"))
    d.rect(14, 268, 188, 176, "#0A0F22", 14, opacity=0.7)
    picture(f"UIAssets/BuffPanel/buff_img_{quality + 2}_2.png", d)

    d = Drawing(200, 96)
    d.path("M0 96 V18 A18 18 0 0 1 18 0 H182 A18 18 0 0 1 200 18 V96 Z", darker(colour, 0.5))
    d.path("M0 90 V18 A18 18 0 0 1 18 0 H182 A18 18 0 0 1 200 18 V90 Z",
           Gradient((lighter(colour, 0.2), colour, darker(colour, 0.16))))
    d.polygon([(44, 0), (72, 0), (42, 90), (14, 90)], "#FFFFFF", opacity=0.12)
    picture(f"UIAssets/BuffPanel/buff_img_{quality + 2}_1.png", d)

    d = Drawing(136, 136)
    plate(d, (136, 136), 26, colour, Gradient((darker(colour, 0.66), darker(colour, 0.3))))
    d.circle(68, 66, 54, Gradient((lighter(colour, 0.4) + "B0", colour + "50", colour + "00"), "out"))
    picture(f"UIAssets/BuffPanel/buff_img_8_2_{quality - 1}.png", d)

    d = Drawing(96, 168, border=(32, 32, 32, 36))
    plate(d, (96, 168), 28, colour, Gradient(("#1A2248", "#0E1326")))
    picture(f"UIAssets/BuffPanel/buff_img_8_1_{quality - 1}.png", d)

    d = Drawing(80, 104, border=(26, 26, 26, 30))
    plate(d, (80, 104), 22, colour, Gradient((mix(PANEL, colour, 0.45), deep)))
    picture(f"UIAssets/Pause/paused_img_{quality}.png", d)
