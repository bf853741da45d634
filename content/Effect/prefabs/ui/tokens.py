"""The currencies that fly to the lobby's counters, the bursts that they come from and the sparkle where they land."""

from recipe import asset

FOLDER = "Effect/prefabs/ui/"


def flash(size, colour, life):
    return {"name": "Flash", "particles": {"burst": 1, "speed": 0, "life": life, "shape": "Glow", "size": size, "color": colour,
                                           "glow": 1, "grow": {0: 0.4, 0.3: 1}, "fade": {0: 0.9, 1: 0}}}


def twinkles(count, speed, size, colour, life):
    return {"name": "Twinkles", "particles": {
        "burst": count, "from": "Circle", "radius": 10, "speed": [speed / 3, speed], "drag": 3, "life": [life / 2, life],
        "shape": "Twinkle", "size": [size / 2, size], "color": colour, "glow": 1, "grow": {0.5: 1, 1: 0}}}


for name, code in (("jinbi", "JinBi"), ("zuanshi", "ZuanShi"), ("baoshi", "BaoShi")):
    spin = {"length": 0.8, "loop": True, "tracks": {"daibi": {"scale.x": {0: 1, "50%": 0.45, "100%": 1}}}}
    asset(f"{FOLDER}FX_UI_xz_{name}", {
        "rect": {"size": 0},
        "animator": {"entry": "Spin", "states": {"Spin": spin}},
        "children": [{"name": "daibi", "use": "UI/Kit/Icon", "with": {"icon": f"UIAssets/MainPanel/{code}.png"}}],
    })

for name, colour in (("jinbi_tx1", "#FFD45A"), ("zuanshi_tx1", "#7DE4FF"), ("jingyan", "#5CF0A0")):
    asset(f"{FOLDER}FX_UI_huode_{name}", {"children": [flash(520, colour, 0.45), twinkles(24, 1100, 56, colour, 1)]})

asset(f"{FOLDER}FX_UI_xz_jinbi_bg", {"children": [flash(70, "#FFE8A060", 0.2), twinkles(2, 260, 28, "#FFF3C4", 0.5)]})
