"""The pictures of the HUD and of the bars over the fighters."""

from recipe import picture
from svg import BLUE, GOLD, GREEN, INK, ORANGE, PURPLE, RED, TEAL, WHITE, Drawing, Gradient, Icon
from svg import darker, lighter, shaded

EDGE = "#090C1C"


def hud(name, drawing):
    picture(f"UIAssets/GamePanel/{name}.png", drawing)


# The stops of the level strip: passed, coming and current.
for number, colour in {1: darker(GREEN, 0.15), 2: "#3A4888", 3: GOLD}.items():
    d = Drawing(96, 96)
    d.circle(48, 48, 48, EDGE)
    d.circle(48, 48, 43, Gradient((lighter(colour, 0.6), darker(colour, 0.35))))
    d.circle(48, 47, 37, shaded(colour))
    hud(f"New/game_img_3_{number}", d)

# A boss's bars, from its last to its first, each with a pale trailing fill.
for number, colour in {6: RED, 7: ORANGE, 8: PURPLE, 9: BLUE, 10: GREEN}.items():
    for part, face in {1: colour, 2: lighter(colour, 0.75)}.items():
        d = Drawing(40, 32, border=(10, 10, 10, 12))
        d.rect(0, 0, 40, 32, darker(face, 0.3), 9)
        d.rect(0, 0, 40, 24, Gradient((lighter(face, 0.4), face, face)), 9)
        hud(f"game_img_{number}_{part}", d)

d = Drawing(72, 72, border=(26, 26, 26, 26))
d.rect(0, 0, 72, 72, "#0E1326", 22, opacity=0.82)
d.rect(1.5, 1.5, 69, 69, "none", 21, stroke="#5A6DC2", stroke_width=3, opacity=0.8)
hud("glass", d)

d = Drawing(24, 16, border=(7, 7, 7, 7))
d.rect(0, 0, 24, 16, EDGE, 7)
hud("bar_track", d)

d = Drawing(16, 12, border=(4, 4, 4, 4))
d.rect(0, 0, 16, 12, Gradient(("#FFFFFF", "#FFFFFF", "#C4C4D0")), 4)
hud("bar_fill", d)

d = Drawing(256, 256)
d.rect(-53, -53, 362, 362, Gradient(("#FFFFFF00", "#FFFFFF00", "#FFFFFF00", "#FFFFFF70", "#FFFFFFFF"), "out"))
hud("vignette", d)

icon = Icon()
for flip in (lambda x: x, lambda x: 128 - x):
    icon.polygon([(flip(x), y) for x, y in ((24, 52), (10, 12), (50, 30))], shaded(RED))
icon.path("M20 64 C20 12 108 12 108 64 C108 82 98 88 90 92 V114 H38 V92 C30 88 20 82 20 64 Z", shaded(WHITE))
for flip in (lambda x: x, lambda x: 128 - x):
    icon.polygon([(flip(x), y) for x, y in ((32, 54), (58, 66), (52, 80), (34, 76))], INK, flat=True)
icon.line("M55 99 V114 M73 99 V114", INK, 5, flat=True)
hud("skull", icon)

# A head on a shaft, so that its point reads at once however it is turned.
icon = Icon()
icon.polygon([(64, 8), (112, 60), (82, 60), (82, 120), (46, 120), (46, 60), (16, 60)], shaded(GOLD))
icon.polygon([(64, 8), (64, 120), (46, 120), (46, 60), (16, 60)], lighter(GOLD, 0.4), flat=True)
hud("arrow", icon)

icon = Icon()
icon.path("M64 114 C10 78 6 44 26 26 C42 14 58 22 64 36 C70 22 86 14 102 26 C122 44 118 78 64 114 Z", shaded(RED))
icon.line("M24 62 H46 L56 42 L70 82 L80 62 H104", WHITE, 8, flat=True)
hud("heart", icon)

icon = Icon()
icon.path("M64 10 L110 26 V66 C110 94 86 110 64 120 C42 110 18 94 18 66 V26 Z", shaded(GOLD))
icon.path("M64 22 L99 34 V66 C99 87 82 100 64 108 C46 100 29 87 29 66 V34 Z", shaded(darker(TEAL, 0.45)), flat=True)
hud("crest", icon)

d = Drawing(320, 320)
d.star(160, 160, 157, 142, Gradient((lighter(GOLD, 0.3), darker(GOLD, 0.25))), tips=24, stroke=EDGE, stroke_width=5)
d.circle(160, 160, 134, Gradient((darker(GOLD, 0.3), lighter(GOLD, 0.5))))
d.circle(160, 160, 127, EDGE)
d.circle(160, 160, 123, Gradient(("#37468B", "#1C2547")))
hud("medal", d)
