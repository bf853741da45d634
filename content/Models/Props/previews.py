"""The currencies and the bag's props as models for their previews, about 4.4 units across and centred on the origin."""

from math import cos, pi, sin

from recipe import asset, rows

from Kit.People._parts import ball, barrel, both, box, rod, spike

GOLD, SILVER, WHITE, DARK, GLASS, CORK = "#FFC233", "#C5CDE6", "#F4F6FF", "#1B1630", "#D5E6FF", "#C98A5E"
GRADES = {1: "#35D07F", 2: "#3D8BFF", 3: "#A65CFF"}


def flat(outline, depth, color, at=(0, 0, 0), **more):
    return {"extrude": outline, "depth": depth, "at": list(at), "color": color, **more}


def star(points, outer, inner):
    radii = [outer, inner] * points
    return [[round(r * sin(pi * i / points), 2), round(r * cos(pi * i / points), 2)] for i, r in enumerate(radii)]


def turned(outline, color, **more):
    return {"lathe": outline, "sides": 10, "color": color, **more}


def bottle(liquid, glass, color):
    neck = glass[-1][1]
    return [turned(liquid, color), turned([liquid[-1], *glass], GLASS), rod(0.7, 0.25, [0, neck, 0], WHITE, 10),
            rod(0.45, 0.6, [0, neck + 0.35, 0], CORK, 8)]


def key(metal, bow):
    return [{"turn": [0, 0, 35], "parts": [*bow, rod(0.26, 3, [0, -0.9, 0], metal), rod(0.45, 0.25, [0, 0.1, 0], WHITE),
                                           box([0.8, 0.35, 0.3], [-0.5, -1.85, 0], metal, row=[2, 0, 0.6, 0])]}]


def chest(color, metal, lock):
    return [box([4, 1.8, 2.8], [0, -0.8, 0], color, bevel=0.12),
            rod(1.4, 3.96, [0, 0.1, 0], f"{color}*1.1", 10, turn=[0, 0, 90]), box([4.15, 0.3, 2.95], [0, 0.05, 0], metal),
            both(rod(1.5, 0.45, [1.25, 0.1, 0], metal, 10, turn=[0, 0, 90]), box([0.45, 1.85, 3], [1.25, -0.82, 0], metal)),
            barrel(0.6, 0.3, [0, 0, 1.5], metal), barrel(0.28, 0.2, [0, 0, 1.65], lock)]


def jewel_box(grade):
    color, metal = GRADES[grade], GOLD if grade == 3 else SILVER
    gems = ["#4FD6FF", "#FFB01F", "#FF3B55"][:grade]
    return [box([3.6, 1.4, 2.6], [0, -1.2, 0], color, bevel=0.15), box([3.8, 0.3, 2.8], [0, -0.45, 0], metal),
            box([3.6, 2.4, 0.4], [0, 0.8, -1.5], f"{color}*0.8", bevel=0.12, turn=[-12, 0, 0]),
            ball([0.62, 0.8, 0.62], [0, 0.3, 0.1], gems, 5, row=[grade, 1.1, 0, 0]),
            flat(star(5, 0.42, 0.18), 0.1, WHITE, (0, -1.25, 1.32), row=[grade, 0.95, 0, 0])]


def orb(grade):
    radius = 1.15 + 0.2 * grade
    return [rod(1.35, 0.8, [0, -1.7, 0], GOLD if grade == 3 else SILVER, 8, taper=0.6),
            ball(radius, [0, radius - 1.45, 0], GRADES[grade], 12),
            flat(star(4, 0.85, 0.22), 0.3, f"{WHITE} glow", (0, radius - 1.45, radius - 0.1), mirror="z")]


CRYSTALS = [turned([[0.4, 0], [0.6, 1.3], [0, 2]], "#FFB84A", sides=5),
            both(turned([[0.3, 0], [0.42, 0.8], [0, 1.3]], "#E8822B", sides=5, on=[0.3, 0, 0], turn=[0, 0, -28]))]
HEART = [[0, -1.8], [1.5, -0.1], [1.55, 0.7], [1.1, 1.15], [0.5, 1.15], [0, 0.7], [-0.5, 1.15], [-1.1, 1.15],
         [-1.55, 0.7], [-1.5, -0.1]]
WING = [[0, 0.3], [1.3, 1.4], [1.3, 0.3], [0.9, 0.1], [1, -0.3], [0, -0.6]]

PROPS = {
    "FuHuo": [flat(HEART, 1.1, "#FF4D5E", bevel=0.25), both(flat(WING, 0.25, WHITE, (1.2, 0.1, 0))),
              box([1.2, 0.32, 1.2], [0, -0.15, 0], WHITE), box([0.32, 1.2, 1.2], [0, -0.15, 0], WHITE),
              {"torus": [0.75, 0.12], "at": [0, 1.8, 0], "color": f"{GOLD} glow"}],
    "YaoShi1": key(SILVER, [{"torus": [0.85, 0.36], "at": [0, 1.3, 0], "turn": [90, 0, 0], "color": SILVER}]),
    "YaoShi2": key(GOLD, [flat(star(7, 1.35, 0.95), 0.45, GOLD, (0, 1.3, 0)), ball(0.6, [0, 1.3, 0], GRADES[3])]),
    "YaoJi1": [{"turn": [0, 0, 22], "parts": bottle([[0, -2], [0.5, -1.8], [0.62, -1.4], [0.62, 0.3]], [[0.62, 1.4]],
                                                    "#C49BFF")}],
    "YaoJi2": bottle([[0, -2], [1.75, -2], [1.8, -1.7], [1, -0.1]], [[0.5, 0.8], [0.5, 1.5]], GRADES[3]),
    "YaoJi3": bottle([[0, -2.1], [1.1, -1.9], [1.7, -1.1], [1.75, -0.2]], [[1.3, 0.6], [0.5, 1], [0.5, 1.6]], "#E04FE0"),
    "YaoJi4": [*bottle([[0, -2], [1.4, -2], [1.4, 0.2]], [[1.4, 0.7], [0.5, 1.1], [0.5, 1.5]], GRADES[1]),
               ball([0.36, 0.36, 0.16], [0, -0.9, 1.36], WHITE, 6, row=[[2, 0.66, 0, 0], [2, 0, 0.66, 0]])],
    "BaoXiang1": chest("#A86A3A", SILVER, DARK),
    "BaoXiang2": chest(GRADES[3], GOLD, "#FF3B55"),
    "TangGuo": [{"turn": [0, 0, -30], "parts": [
        ball([1.3, 1.3, 0.9], [0, 0, 0], "#FF6FB5", 10), both(spike(0.85, 1.4, [2.4, 0, 0], [0, 0, 90], GOLD, 6)),
        {"torus": [0.62, 0.13], "at": [0, 0, 0.74], "turn": [90, 0, 0], "mirror": "z", "color": WHITE}]}],
    "NanGua": [ball([1.15, 1.6, 1.15], [0, -0.2, 0.95], ["#FF8A2B", "#F07A1F"], around=6),
               rod(0.26, 0.9, [0.1, 1.55, 0], GRADES[1], taper=0.7, turn=[0, 0, -14]),
               both(flat(star(3, 0.42, 0.21), 0.7, "#FFF06A glow", (0.55, 0.2, 1.68))),
               flat([[-0.9, 0.2], [-0.3, 0], [0, 0.2], [0.3, 0], [0.9, 0.2], [0.5, -0.35], [-0.5, -0.35]], 0.7,
                    "#FFF06A glow", (0, -0.6, 1.72))],
    "YouLing": [turned([[0, -1.3], [1.55, -1.4], [1.35, 0.6], [1.1, 1.4], [0.6, 1.85], [0, 2]], WHITE),
                spike(0.55, 0.8, [0, -1.3, 1.05], [180, 0, 0], WHITE, around=7),
                both(spike(0.5, 1.2, [1.1, -0.1, 0], [0, 0, -62], WHITE), ball([0.22, 0.34, 0.2], [0.48, 0.7, 1.14], DARK)),
                ball([0.26, 0.36, 0.2], [0, -0.1, 1.3], DARK)],
    "JueXingShi": [{"parts": CRYSTALS, "at": [0, -2, 0], "scale": 2}],
    "JueXingShiBao": [turned([[0, -2.1], [1.4, -2], [1.85, -1.1], [1.4, -0.1], [0.7, 0.3], [1.15, 0.9], [0, 0.7]], "#A86A3A"),
                      {"torus": [0.78, 0.16], "at": [0, 0.3, 0], "color": GOLD}, {"parts": CRYSTALS, "at": [0, 0.4, 0]},
                      flat(star(2, 0.6, 0.36), 0.4, GOLD, (0, -1.1, 1.68))],
    "JingYan": [flat(star(3, 2.1, 2.1), 0.7, GRADES[1], bevel=0.15),
                flat([[-0.9, -0.5], [0, 0.1], [0.9, -0.5], [0.9, 0], [0, 0.6], [-0.9, 0]], 0.9, WHITE, row=[2, 0, 0.8, 0])],
    "JinBi": [rod(2, 0.5, [0, 0, 0], GOLD, 16, turn=[90, 0, 0], bevel=0.12),
              rod(1.55, 0.56, [0, 0, 0], "#E8900F", 16, turn=[90, 0, 0]), flat(star(5, 1.2, 0.55), 0.8, "#FFE9A8")],
    "ZuanShi": [turned([[0, -2], [2.1, 0.5], [1.3, 1.6], [0, 1.6]], "#4FD6FF", sides=8)],
    "BaoShi": [turned([[0, -0.9], [1.1, -0.9], [2, 0], [1.1, 0.9], [0, 0.9]], "#FF4F8F", sides=8, turn=[90, 0, 0])],
    "YiNeng": [turned([[0, -2], [1.1, -1.7], [1.55, -0.7], [1.2, 0.3], [0.4, 1.2], [0, 2.2]], GRADES[3], top="#FF9BE0"),
               ball([0.6, 0.75, 1.65], [0, -0.8, 0], "#F3E4FF glow", 8)],
    "TiLi": [flat([[-0.3, 2.1], [1.2, 2.1], [0.4, 0.6], [1.6, 0.6], [-0.8, -2.2], [-0.3, -0.3], [-1.5, -0.3]], 0.7, "#FFE03D")],
    "TianFu": [flat(star(4, 2.2, 0.85), 0.7, "#2BD9D0"), flat(star(4, 1.1, 0.4), 0.95, f"{WHITE} glow")],
    **{f"TianFuQiu{grade}": orb(grade) for grade in GRADES},
    **{f"RongHeBaoXiang{grade}": jewel_box(grade) for grade in GRADES},
}

for code, parts in PROPS.items():
    asset(f"Models/Props/{code}", {"parts": parts})
rows("ConfigTable/ModelConf/ModelShowConf.txt",
     [[code, 1.35, f"Models/Props/{code}", "0,0,0", "0,165,0", "0,2.8,-16", "10,0,0"] for code in PROPS])
