"""loading_bg_1 to loading_bg_10, each district's skyline around its landmark, and the skyline of the title."""

import math

from _skyline import HEIGHT, HORIZON, MIDDLE, NIGHT, WIDTH, Skyline
from recipe import picture
from svg import Gradient, around, lighter, mix

WARM = ("#FFD27A", "#FFB45A")


def old_town():
    s = Skyline(1, ("#141845", "#41348A", "#C45C86", "#FFB866"), WARM)
    s.heavens((500, 800, 110))
    s.row(s.far, 130, 300, "gable")
    s.haze()
    s.rect(300, 610, 120, 432, s.body)
    s.rect(288, 490, 144, 140, s.body)
    s.polygon([(276, 492), (360, 310), (444, 492)], s.near)
    s.polygon([(360, 310), (444, 492), (396, 492)], s.rim)
    s.line("M360 312 V250", s.near, 5)
    s.polygon([(362, 250), (408, 264), (362, 278)], "#C9465A")
    for y in (486, 626, 790):
        s.rect(282, y, 156, 11, s.rim, 3)
    s.glow(360, 562, 130, WARM[0])
    s.circle(360, 562, 48, "#FFEDBE", stroke=s.near, stroke_width=6)
    s.line("M360 530 V562 L338 576", s.near, 6)
    for x in (322, 372):
        s.rect(x, 676, 26, 76, WARM[1], 13)
    s.path("M328 1040 V950 A32 32 0 0 1 392 950 V1040 Z", Gradient(WARM))
    s.row(s.mid, 100, 260, "gable", 7, gap=70)
    s.row(s.near, 60, 220, "gable", 11, gap=150)
    s.street()
    s.street_lamps(WARM[0])
    return s


def crane(s, x, scale):
    s.lamp(x, HORIZON - 526 * scale, 6 * scale, "#FF4D5E")
    with s.placed(x, HORIZON, scale=scale):
        s.line("M-50 0 L-40 -400 M50 0 L40 -400 M-48 -90 L46 -190 L-44 -290 L42 -390 M-48 -90 H48 M-44 -290 H44", s.body, 11)
        s.line("M-130 -400 H300", "#C9623C", 20)
        s.line("M-120 -405 L0 -520 L280 -405 M0 -520 L140 -405 M0 -520 V-400 M200 -400 V-290", s.body, 6)
        s.rect(160, -290, 84, 40, "#D9A441", 3)
        s.rect(20, -388, 44, 36, WARM[0], 4)


def docks():
    s = Skyline(2, ("#0C2040", "#1F5578", "#5C9AA8", "#FFD9A0"), ("#DFF6FF", WARM[0]))
    s.heavens((470, 900, 100))
    s.row(s.far, 30, 190, "saw", gap=40)
    s.haze()
    crane(s, 590, 0.62)
    crane(s, 120, 1.12)
    s.ground("#1C4A68")
    for i in range(44):
        depth = s.random.random() ** 1.6
        width = s.random.uniform(30, 110) * (1 + depth)
        s.rect(470 + s.random.gauss(0, 40 + 90 * depth) - width / 2, HORIZON + 8 + 400 * depth, width, 3 + 5 * depth,
               s.sky[-1], 3, opacity=0.6 - 0.5 * depth)
    for column in range(6):
        for level in range(s.random.randint(1, 3)):
            colour = s.random.choice(("#B5533C", "#3F7F96", "#C99440", "#47806B"))
            s.rect(150 + 62 * column, 1032 - 30 * level, 59, 28, mix(colour, NIGHT, 0.2), 2)
    s.rect(534, 944, 84, 120, s.rim)
    s.rect(566, 900, 28, 46, s.near)
    s.windows(534, 944, 84, 110, 9, 0.85)
    s.polygon([(50, 1040), (130, 1040), (146, 1060), (660, 1060), (636, 1140), (112, 1140)], NIGHT)
    s.rect(112, 1130, 524, 10, "#8A3430")
    s.polygon([(620, 1330), (634, 1250), (652, 1250), (666, 1330)], "#B5403C")
    s.ellipse(643, 1332, 38, 10, NIGHT)
    s.lamp(643, 1240, 9, "#FF6A5A")
    return s


def night_market():
    s = Skyline(3, ("#150C34", "#471E66", "#B03A78", "#FF9A78"), ("#FFC46A", "#FF8A5A"))
    s.heavens((170, 560, 70))
    s.row(s.far, 170, 380)
    s.haze()
    for floor in range(6):
        half, y = 92 - 11 * floor, HORIZON - 104 * floor
        s.rect(MIDDLE - half, y - 104, 2 * half, 106, s.body)
        s.glow(MIDDLE, y - 40, half * 1.6, "#FF8A4A", "50", 0.5)
        for pane in (-1, 0, 1):
            s.rect(MIDDLE + pane * half * 0.56 - half * 0.19, y - 58, half * 0.38, 44, Gradient(s.lights), 3)
        s.eaves(MIDDLE, y - 66, half + 62, 46, s.near)
    s.line(f"M{MIDDLE} 410 V330", s.near, 7)
    s.row(s.mid, 90, 250, "eaves", 7, gap=110)
    s.row(s.near, 60, 190, "eaves", 11, gap=190)
    s.street()
    for top, sag, size in ((930, 70, 9), (760, 120, 15), (130, 130, 26)):
        s.line(f"M0 {top} Q{MIDDLE} {top + 2 * sag} {WIDTH} {top}", NIGHT, 3)
        count = 170 // size
        for t in ((i + 0.5) / count for i in range(count)):
            x, y = WIDTH * t, top + 4 * sag * t * (1 - t) + size * 1.2
            s.glow(x, y, size * 3.4, "#FF6A38")
            s.rect(x - size * 0.4, y - size * 1.15, size * 0.8, size * 2.3, "#E0A040", 2)
            s.ellipse(x, y, size * 1.1, size * 0.95, Gradient(("#FFD08A", "#FF5A3C", "#D92B3C"), "out"))
    return s


def rail_yard():
    s = Skyline(4, ("#231C40", "#5C3A58", "#C06A4C", "#FFB850"), WARM)
    s.heavens((360, 770, 170))
    s.row(s.far, 70, 230, "saw")
    s.haze()
    s.line("M70 1040 L96 660 M200 1040 L174 660 M78 930 L186 820 L92 720 M192 930 L84 820 L178 720", s.body, 8)
    s.rect(64, 540, 142, 126, s.body, 10)
    s.polygon([(54, 544), (135, 488), (216, 544)], s.near)
    s.line("M66 584 H204 M66 626 H204", s.rim, 4)
    s.row(s.mid, 50, 170, "saw", 7, gap=120)
    s.ground(s.near)
    for track in (-1.9, 0, 1.9):
        for depth in (0.012 * 1.33**i for i in range(16)):
            s.strip(track - 0.62, track + 0.62, NIGHT, depth, depth * 1.09, opacity=0.7)
        for rail in (-0.42, 0.38):
            s.strip(track + rail, track + rail + 0.04, Gradient((lighter(s.sky[-1]), s.rim, s.mid)))
    s.rect(296, 950, 128, 186, NIGHT, 26)
    s.polygon([(300, 1120), (420, 1120), (438, 1160), (282, 1160)], NIGHT)
    s.rect(312, 978, 96, 42, Gradient(WARM), 8)
    s.rect(357, 976, 6, 46, NIGHT)
    s.rect(296, 1046, 128, 14, "#B5533C")
    for x in (324, 396):
        s.lamp(x, 1090, 13, "#FFE8B0")
    s.line("M40 1260 V840 H680 V1260 M40 880 H680 M40 880" + " l40 -40 l40 40" * 8, NIGHT, 8)
    for x, colour in ((170, "#FF4D5E"), (550, "#35D07F")):
        s.rect(x - 19, 872, 38, 58, NIGHT, 14)
        s.lamp(x, 906, 10, colour)
    return s


def park():
    s = Skyline(5, ("#14284E", "#2F5A80", "#6AA094", "#FFD890"), WARM)
    s.heavens((130, 840, 80))
    s.row(s.far, 150, 360, pane=4)
    s.haze()
    hub, radius = (380, 690), 240
    s.circle(*hub, radius, "none", stroke=s.body, stroke_width=9)
    s.circle(*hub, radius * 0.62, "none", stroke=s.body, stroke_width=5)
    s.line(f"M260 1040 L{hub[0]} {hub[1]} L500 1040", s.near, 16)
    for i, (x, y) in enumerate(around(*hub, [radius], 14)):
        s.line(f"M{hub[0]} {hub[1]} L{x:.0f} {y:.0f}", s.body, 4)
        s.rect(x - 22, y + 4, 44, 42, ("#E0605A", "#F2C03D", "#3FB0C8")[i % 3], 13)
        s.rect(x - 15, y + 12, 30, 14, "#FFF0C8", 5)
    for x, y in around(*hub, [radius, radius * 0.62], 56):
        s.lamp(x, y, 3.5, WARM[0])
    s.lamp(*hub, 18, WARM[1])
    for x in (*range(10, 300, 56), *range(440, WIDTH, 56)):
        s.tree(x, HORIZON + 14, s.random.uniform(56, 86), "#24584E")
    s.street("#1C4A40", paint=s.rim)
    for depth in (0.12, 0.3):
        for side in (-1, 1):
            s.tree(*s.spot(side * 2.5, depth), 50 + 380 * depth, mix("#1C5044", NIGHT, depth * 1.5))
    s.street_lamps(WARM[0])
    return s


def financial():
    s = Skyline(6, ("#0A1440", "#233F8C", "#5C7CC8", "#FFC8B0"), ("#CFEFFF", "#8FD0FF"))
    s.heavens((570, 420, 52))
    s.row(s.far, 300, 600)
    s.haze()
    for half, top in ((26, 300), (48, 380), (72, 520)):
        s.rect(MIDDLE - half, top, 2 * half, HORIZON - top, s.body)
        s.rect(MIDDLE - half, top, 2 * half, 7, "#4FE3FF")
        s.glow(MIDDLE, top, half * 2, "#4FE3FF", "50", 0.5)
    s.polygon([(344, 300), (360, 150), (376, 300)], s.rim)
    s.lamp(360, 150, 5, "#FF4D5E")
    s.windows(312, 384, 96, 140, 9, 0.8)
    s.windows(288, 526, 144, 520, 9, 0.7)
    s.row(s.mid, 220, 520, pane=7, gap=84)
    s.row(s.near, 130, 480, pane=11, gap=180)
    s.street()
    s.street_lamps("#CFEFFF")
    return s


def power_plant():
    s = Skyline(7, ("#0A1E26", "#1C4A4A", "#548A5C", "#DCE888"), ("#C4FF7A", "#E4FFB0"))
    s.heavens((560, 500, 64))
    s.row(s.far, 90, 260, "saw")
    s.haze()
    for x, size in ((500, 0.8), (240, 1)):
        s.glow(x, HORIZON - 410 * size, 190 * size, "#9CFF4A", "90", 0.6)
        with s.placed(x, HORIZON, scale=size):
            for puff in range(9):
                s.circle(9 * puff + 26 * math.sin(puff * 2.2), -420 - 44 * puff, 62 + 7 * puff, "#C4DCB0", opacity=0.3 - 0.03 * puff)
            s.path("M-140 0 Q-60 -240 -86 -410 H86 Q60 -240 140 0 Z", Gradient((s.rim, s.body, s.near), "right"))
            s.rect(-84, -388, 168, 14, "#C9B03C")
            s.rect(-88, -414, 176, 8, "#C4FF7A", 4)
    for x, top in ((52, 520), (668, 600)):
        s.polygon([(x - 24, HORIZON), (x - 14, top), (x + 14, top), (x + 24, HORIZON)], s.near)
        for band in (20, 80):
            s.rect(x - 16, top + band, 32, 26, "#A8443C")
        s.lamp(x, top - 6, 5, "#FF4D5E")
    s.row(s.near, 50, 150, "saw", 9, gap=50)
    s.street(paint="#E0CC4A")
    s.street_lamps("#C4FF7A")
    return s


def suburb():
    s = Skyline(8, ("#1A2458", "#44589E", "#9A9CD0", "#FFD0B0"), WARM)
    s.heavens((560, 440, 58))
    for x, top in ((620, 640), (130, 560), (400, 680)):
        drop = HORIZON - top
        s.polygon([(x - drop * 0.85, HORIZON), (x, top), (x + drop * 0.85, HORIZON)], s.far)
        s.polygon([(x, top), (x + 119, top + 140), (x + 52, top + 112), (x + 10, top + 166), (x - 44, top + 110),
                   (x - 119, top + 140)], Gradient(("#FFF0E8", "#B8C4EC"), "right"))
    s.haze()
    s.building(322, 76, 240, s.body, "flat")
    s.polygon([(310, 802), (360, 630), (410, 802)], s.near)
    s.line("M310 802 L360 630 L410 802", "#E4EEFA", 8)
    s.lamp(360, 850, 17, WARM[0])
    s.rect(343, 960, 34, 100, Gradient(WARM), 17)
    s.row(s.mid, 70, 130, "gable", 11, gap=48, snow=True)
    s.street("#8C9CCC", paint="#DCE8FA")
    for across, depth in ((4.6, 0.08), (-4.9, 0.07), (2.3, 0.3), (-2.2, 0.33)):
        s.fir(*s.spot(across, depth), 50 + 360 * depth, "#1C4450")
    s.street_lamps(WARM[0])
    for _ in range(150):
        s.circle(s.random.uniform(0, WIDTH), s.random.uniform(0, HEIGHT), s.random.uniform(1.5, 4.5), "#FFFFFF", opacity=0.65)
    return s


def casino():
    s = Skyline(9, ("#120832", "#40187E", "#A02E9A", "#FF8E9A"), ("#FFD878", "#FF9AD0", "#7AE8FF"))
    s.heavens((130, 470, 48))
    for foot, head in ((200, -40), (300, 190), (420, 560), (520, 780)):
        s.polygon([(foot, HORIZON), (head - 60, 120), (head + 60, 120)], Gradient(("#FFE8B000", "#FFE8B060")))
    s.row(s.far, 200, 430)
    s.haze()
    s.rect(262, 620, 196, 422, s.body)
    s.windows(262, 690, 196, 250, 10, 0.75)
    s.rect(240, 940, 240, 24, "#E8BC58", 8)
    s.rect(316, 964, 88, 78, Gradient(("#FFE8B0", "#FFB050")))
    s.glow(360, 540, 280, "#FF4FA8", "A0")
    s.circle(360, 540, 122, s.near, stroke="#FF6FB5", stroke_width=8)
    for x, y in around(360, 540, [102], 22):
        s.lamp(x, y, 5, "#FFD878")
    s.path("M360 466 C330 506 296 520 296 552 C296 586 338 592 354 566 L342 608 H378 L366 566 "
           "C382 592 424 586 424 552 C424 520 390 506 360 466 Z", Gradient(("#FFF0C0", "#FFB627")))
    s.row(s.mid, 130, 340, pane=7, gap=110)
    s.row(s.near, 90, 250, pane=11, gap=200)
    for x, y, colour in ((84, 800, "#4FE3FF"), (600, 770, "#FF6FB5")):
        s.glow(x + 20, y + 80, 120, colour)
        s.rect(x, y, 40, 160, s.near, 12, stroke=colour, stroke_width=5)
        for i in range(3):
            s.star(x + 20, y + 32 + 48 * i, 14, 6, lighter(colour, 0.6))
    s.street()
    s.street_lamps("#FF9AD0")
    return s


def laboratory():
    s = Skyline(10, ("#060A26", "#16245E", "#2A5498", "#62C8E8"), ("#7AF0FF", "#B8A0FF"))
    s.heavens((150, 400, 86))
    s.row(s.far, 60, 260, pane=4)
    s.haze()
    s.rect(310, 0, 100, 720, Gradient(("#4FE3FF00", "#4FE3FF60", "#F0FFFFFF", "#4FE3FF60", "#4FE3FF00"), "right"))
    for y, radius in ((330, 60), (440, 92), (560, 130)):
        s.ellipse(360, y, radius, radius * 0.2, "none", stroke="#9AF4FF", stroke_width=5, opacity=0.8)
    s.polygon([(318, 860), (346, 720), (374, 720), (402, 860)], s.near)
    s.lamp(360, 700, 42, "#4FE3FF")
    s.path("M170 1000 A190 170 0 0 1 550 1000 Z", Gradient((s.rim, s.body, s.near)))
    s.line("M360 832 V1000 M360 832 Q262 860 256 1000 M360 832 Q458 860 464 1000 M196 920 Q360 890 524 920", "#4FC8E8", 3)
    s.rect(140, 990, 440, 52, s.near, 6)
    for x in range(160, 560, 46):
        s.rect(x, 1006, 32, 14, s.lights[0], 4)
    for x, side in ((72, 1), (648, -1)):
        s.line(f"M{x - 26} 1040 L{x} 850 L{x + 26} 1040", s.near, 9)
        with s.placed(x, 846, turn=35 * side):
            s.path("M-58 -20 Q0 50 58 -20 Z", s.rim)
            s.line("M0 -16 V-58", s.near, 4)
            s.circle(0, -60, 5, "#FF8A94")
    s.ground(s.near)
    for across in range(-9, 10):
        s.strip(across * 0.8 - 0.008, across * 0.8 + 0.008, Gradient(("#4FE3FFC0", "#4FE3FF10")))
    for depth in (0.02, 0.06, 0.12, 0.22, 0.38, 0.62):
        s.rect(0, s.spot(0, depth)[1], WIDTH, 2, "#4FE3FF", opacity=0.5 - 0.6 * depth)
    return s


def title():
    s = Skyline(11, ("#10143C", "#3A2E88", "#D0528A", "#FFC060"), (*WARM, "#7AF0FF"))
    s.heavens((360, 770, 240))
    s.row(s.far, 90, 520)
    s.haze()
    s.row(s.mid, 60, 470, pane=7, gap=70)
    s.row(s.near, 60, 440, pane=11, gap=190)
    s.street()
    s.street_lamps(WARM[0])
    return s


DISTRICTS = (old_town, docks, night_market, rail_yard, park, financial, power_plant, suburb, casino, laboratory)

for chapter, district in enumerate(DISTRICTS, 1):
    picture(f"UIAssets/SceneBG/loading_bg_{chapter}.jpg", district())
picture("UIAssets/SceneBG/title.jpg", title())
