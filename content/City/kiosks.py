"""The three kiosks. Each faces +z, with its keeper behind the counter and its trade in lights on the roof."""

from recipe import asset

BURGER = [{"dome": [1.9, 1.2, 1.9], "at": [0, 1.3, 0], "sides": 8, "color": "#F2A03D"},
          {"cylinder": [2.05, 0.3], "at": [0, 1.15, 0], "sides": 8, "color": "#6FD36A"},
          {"cylinder": [1.9, 0.5], "at": [0, 0.75, 0], "sides": 8, "color": "#6B3A26"},
          {"cylinder": [1.8, 0.5], "at": [0, 0.25, 0], "sides": 8, "color": "#F2A03D"}]
PISTOL = [{"extrude": [[-2.4, 0], [-1, 0], [-0.5, 1.7], [2.6, 1.7], [2.6, 2.9], [-2, 2.9]], "depth": 0.7,
           "color": "#4FE3FF glow"}]
TYRE = [{"torus": [1.3, 1.1], "turn": [90, 0, 0], "at": [0, 1.8, 0], "color": "tyre*1.6"},
        {"cylinder": [0.9, 0.8], "turn": [90, 0, 0], "at": [0, 1.8, 0], "sides": 6, "color": "#FFD24A glow"}]

for shop, colour, emblem, keeper in (("Eatery", "#E5484D", BURGER, "Woman"), ("Weapon", "#4C74E0", PISTOL, "Student"),
                                     ("Car", "#22A699", TYRE, "Man")):
    asset(f"City/{shop}Kiosk", {
        "params": {"counter": [0, 0, 0]},
        "tag": "Obstacle", "layer": "Reflect", "palette": ["Kit/Street/Palettes/Base", {"awning": colour}],
        "components": {"BoxCollider": {"center": [0, 5, 0], "size": [10, 10, 6]}, "PlayerAnimator": {},
                       "ConvoyTaskCom": {}, "EateryEntity": {"shopType": shop, "_targetPos": "$counter"}},
        "parts": [
            {"box": [10, 3, 1.4], "on": [0, -0.3, 2.3], "color": "awning*0.7", "top": "awning"},
            {"box": [10.4, 0.4, 2], "on": [0, 2.7, 2.4], "color": "stripe"},
            {"box": [10, 9.6, 0.8], "on": [0, -0.3, -2.6], "color": "awning*0.6"},
            {"panel": [8.4, 4.5], "at": [0, 5.8, -2.15], "color": "shopLight*0.8"},
            {"box": [0.7, 9.6, 3], "on": [4.65, -0.3, -1], "mirror": "x", "color": "awning*0.8"},
            {"box": [1.5, 0.5, 3.6], "at": [0, 9.5, -1.4], "row": [7, 1.5, 0, 0], "color": ["awning", "stripe"]},
            {"at": [0, 9.7, -1.5], "parts": emblem},
            {"halo": 8, "at": [0, 0.05, 5], "color": "spill"}, {"shade": [11, 7]}],
        "children": [{"name": "Keeper", "use": f"Kit/People/Cast/{keeper}", "position": [0, 0, 0.4]}]})
