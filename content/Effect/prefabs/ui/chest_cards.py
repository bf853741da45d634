"""What lights up a chest's card of purple, gold or red quality as it turns: a big flare for one, a small one of ten."""

from recipe import asset

for grade, colour in {"dj": "#C98BFF", "zj": "#FFD24A", "gj": "#FF6070"}.items():
    for family, reach in {"FX_baoxiangshilianchou": 1.6, "FX_baoxiang_fanpai": 1}.items():
        light = {"color": colour, "glow": 1}
        fading = {"fade": {0: 1, 1: 0}}
        asset(f"Effect/prefabs/ui/{family}_{grade}", {"layer": "UI", "rect": {"size": 0}, "children": [
            {"name": "Flash", "particles": {"burst": 1, "delay": 0.24, "life": 0.45, "speed": 0, "shape": "Glow",
                                            "size": 260 * reach, **light, **fading}},
            {"name": "Stars", "particles": {"burst": round(12 * reach), "delay": 0.3, "from": "Circle", "radius": 40,
                                            "speed": [120 * reach, 260 * reach], "drag": 3, "life": [0.5, 0.8],
                                            "shape": "Star", "size": [14, 26], "spin": [-200, 200], **light, **fading}},
            {"name": "Twinkles", "particles": {"loop": True, "rate": 7 * reach, "from": "Frame", "box": [124, 124, 0],
                                               "speed": 0, "life": [0.5, 0.8], "shape": "Twinkle", "turn": 0,
                                               "size": [22, 40], "grow": {0: 0, 0.3: 1, 1: 0}, **light}},
        ]})
