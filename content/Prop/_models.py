"""The models of the pickups that are no equipment: each about 3 across, round the origin, with the colour of its glow."""

import math

GOLD, DEEP_GOLD, WHITE, RED = "#FFC940", "#E8951F", "#F4F6FF", "#FF4D5E"
UPRIGHT = [90, 0, 0]


def star(outer, inner):
    return [[round(radius * math.sin(math.pi * i / 5), 2), round(radius * math.cos(math.pi * i / 5), 2)]
            for i, radius in enumerate([outer, inner] * 5)]


def potion(size, colour):
    return [{"scale": size, "parts": [
        {"lathe": [[0, -1.4], [0.9, -1.4], [1.3, -0.6], [1.1, 0.2], [0.45, 0.7]], "color": f"{colour} glow"},
        {"cylinder": [0.45, 0.7], "on": [0, 0.6, 0], "color": "#D8ECFF"},
        {"cylinder": [0.55, 0.4], "on": [0, 1.3, 0], "color": "#C98F55"}]}], colour


def orb(size, colour):
    return [{"scale": size, "parts": [{"sphere": 1.15, "color": colour, "top": WHITE},
                                      {"torus": [1.6, 0.14], "turn": [25, 0, 0], "color": GOLD}]}], colour


def experience(colour):
    return [{"extrude": star(1.4, 0.7), "depth": 0.6, "bevel": 0.15, "color": f"{colour} glow"}], colour


COIN = [{"turn": [55, 0, 0], "parts": [
    {"cylinder": [1.1, 0.36], "sides": 10, "color": f"{DEEP_GOLD} glow"},
    {"cylinder": [0.85, 0.44], "sides": 10, "color": f"{GOLD} glow"},
    {"extrude": star(0.6, 0.28), "depth": 0.52, "turn": UPRIGHT, "color": "#FFF2B0 glow"}]}]

MODELS = {
    "JinBi": (COIN, None),
    "HanBao": ([{"cylinder": [1.5, 0.5], "at": [0, -0.9, 0], "sides": 10, "bevel": 0.15, "color": "#F0A94E"},
                {"cylinder": [1.68, 0.5], "at": [0, -0.42, 0], "sides": 10, "bevel": 0.12, "color": "#7A3E24"},
                {"box": [2.9, 0.14, 2.9], "at": [0, -0.1, 0], "color": "#FFD84A"},
                {"extrude": star(2, 1.55), "depth": 0.2, "turn": UPRIGHT, "at": [0, 0.08, 0], "color": "#5FD35A"},
                {"cylinder": [1.58, 0.24], "at": [0, 0.3, 0], "sides": 10, "color": RED},
                {"dome": [1.5, 1.1, 1.5], "on": [0, 0.42, 0], "color": "#F0A94E", "top": "#FFC873"},
                {"box": [0.16, 0.12, 0.3], "at": [0, 1.36, 0.7], "turn": [25, 0, 0], "around": 6, "color": "#FFF7E4"}],
               "#35D07F"),
    "Qian": ([{"box": [3, 0.9, 1.6], "bevel": 0.1, "color": "#58C26B"}, {"box": [0.7, 1, 1.7], "color": WHITE}], None),
    "PiSa": ([{"extrude": [[0, -1.7], [1.3, 1.2], [-1.3, 1.2]], "depth": 0.3, "turn": UPRIGHT, "color": "#FFD84A"},
              {"capsule": [0.35, 3], "turn": [0, 0, 90], "at": [0, 0, 1.3], "color": "#E09A48"},
              {"cylinder": [0.32, 0.4], "at": [[0, 0, -0.5], [0.5, 0, 0.55], [-0.45, 0, 0.4]], "color": RED}], None),
    "ShuTiao": ([{"box": [1.6, 1.8, 0.9], "on": [0, -1.5, 0], "taper": [1.3, 1.2], "color": RED},
                 {"box": [0.28, 1.6, 0.28], "at": [0, 0.8, 0], "row": [[5, 0.38, 0, 0], [2, 0, 0, 0.4]],
                  "jitter": {"at": [0, 0.25, 0]}, "color": "#FFD84A"}], None),
    "KeLe": ([{"cylinder": [0.75, 2.4], "taper": [1.3, 1.3], "color": "#3D8BFF"},
              {"cylinder": [1.08, 0.22], "at": [0, 1.25, 0], "color": WHITE},
              {"tube": [[0, 1.2, 0], [0.1, 2, 0], [0.7, 2.3, 0]], "radius": 0.12, "color": RED}], None),
    "OrnamentsNecklace": ([{"torus": [1.3, 0.12], "turn": [50, 0, 0], "color": GOLD},
                           {"sphere": 0.5, "at": [0, -1.2, 1], "color": "#5FF4FF glow"}], GOLD),
    "OrnamentsMedal": ([{"extrude": [[0, 0], [0.9, 1.7], [-0.9, 1.7]], "depth": 0.15, "color": RED},
                        {"extrude": star(1.2, 0.65), "depth": 0.4, "at": [0, -0.5, 0], "color": GOLD}], GOLD),
    "Experience": experience("#5FE08A"),
    "UserExperience": experience("#5FB4FF"),
    "Assault": ([{"extrude": [[0.6, 1.7], [-1, -0.2], [-0.1, -0.2], [-0.6, -1.7], [1, 0.3], [0.1, 0.3]], "depth": 0.5,
                  "color": "#FFE37A glow"}], "#FFB627"),
    "ZuanShi": ([{"lathe": [[0, -1.5], [1.5, 0.3], [0.85, 1.05], [0, 1.05]], "sides": 6, "turn": [20, 0, 0],
                  "color": "#2FA8FF", "top": "#C9F6FF"}], "#5FD4FF"),
    "BaoShi": ([{"lathe": [[0, -0.45], [0.65, -0.45], [1.05, 0], [0.6, 0.45], [0, 0.45]], "sides": 8, "turn": [50, 0, 0],
                 "color": "#FF4F8F", "top": "#FFA3C4"}], None),
    "YaoJi1": potion(0.9, "#C79BFF"), "YaoJi2": potion(1.1, "#B05CFF"), "YaoJi3": potion(1.3, "#D63BE8"),
    "TianFuQiu1": orb(0.95, "#35D07F"), "TianFuQiu2": orb(1.15, "#3D8BFF"),
    "JueXingShi": ([{"lathe": [[0, -1.5], [0.75, -0.9], [0.8, 0.9], [0, 1.8]], "sides": 5, "color": "#FF7A2B", "top": "#FFE08A"},
                    {"lathe": [[0, -0.8], [0.5, -0.4], [0.5, 0.5], [0, 1.1]], "sides": 5, "at": [0.9, -0.5, 0],
                     "turn": [0, 0, -30], "mirror": "x", "color": "#E8641F", "top": "#FFB85C"}], "#FF8A2B"),
    "JueXingShiBao": ([{"lathe": [[0, -1.5], [1.2, -1.4], [1.55, -0.4], [0.6, 0.8], [1, 1.3]], "color": "#9A62D8"},
                       {"torus": [0.68, 0.16], "at": [0, 0.8, 0], "color": GOLD},
                       {"cone": [0.55, 1.2], "on": [0, 1, 0], "sides": 5, "color": "#FF8A2B glow"}], "#FF8A2B"),
}
