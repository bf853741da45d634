"""The effects of the vampire and the death god, which are loaded by address."""

from recipe import asset

BAT = "Models/PlayerModels/Bat"
BLOOD, DUSK, SOUL = "#FF3355", "#5A3399", "#5CFFD0"
FASHION = "FxAssets/V108/Fashion"


def node(name, y, **particles):
    return {"name": name, "position": [0, y, 0], "particles": particles}


def mist(color, **more):
    return node("Mist", 2.5, **{"from": "Sphere", "radius": 2, "speed": [1, 4], "drag": 2, "gravity": -4, "life": [0.6, 0.9],
                                "shape": "Puff", "size": [3, 4.5], "color": color, "glow": 0,
                                "grow": {0: 0.3, 0.4: 1, 1: 0.5}, "fade": {0: 0.7, 1: 0}, **more})


def ring(color, size, life, **more):
    return node("Ring", 0.15, burst=1, life=life, shape="Ring", facing="Ground", size=size, color=color,
                grow={0: 0.2, "1 OutCubic": 1}, fade={0.4: 1, 1: 0}, **more)


def circling(count, radius, heights, seconds, size=1):
    """A model of bats that fly round its origin."""
    bats = [{"turn": [0, round(360 * i / count + 50 * (i % 3)), 0],
             "parts": [{"model": BAT, "at": [radius * (1 - 0.2 * (i % 3)), heights[i % len(heights)], 0],
                        "turn": [0, 0, 20], "scale": size}]} for i in range(count)]
    flight = {"rotation.y": {0: 0, "100% Linear": -360}, "offset.y": {0: 0, "25%": 0.4, "50%": 0, "75%": 0.4, "100%": 0}}
    return {"parts": bats, "clip": {"length": seconds, "loop": True, "tracks": {".": flight}}}


def swarm(radius, seconds):
    """Bats that spiral outwards, or inwards for a `radius` that shrinks."""
    first, last = radius
    spread = {"scale": {0: [first] * 3, "90%": [last] * 3, "100%": [0, 0, 0]}}
    return {"name": "Swarm", "clip": {"length": seconds, "tracks": {".": spread}},
            "children": [{"name": "Bats", **circling(9, 5, [2, 4, 6, 3], 0.7)}]}


asset(f"{FASHION}/FX_shizhuang_xixuegui_cc", {"children": [swarm((2, 0.4), 1), ring(BLOOD, 16, 0.9),
                                                           mist(DUSK, rate=14, duration=0.5)]})
asset(f"{FASHION}/FX_shizhuang_xixuegui_js", {"children": [swarm((0.4, 1.3), 1), ring(BLOOD, 16, 0.8, delay=0.6),
                                                           mist(DUSK, burst=16, delay=0.65)]})
asset(f"{FASHION}/FX_shizhuang_xixuegui_tw", {"children": [
    {"name": "PianFu", "children": [{"name": "M094", **circling(14, 4, [2.5, 4, 5.5, 7, 3.2], 0.9, 1.2),
                                     "material": "Kit/Materials/Dissolve"}]},
    mist(DUSK, loop=True, rate=10, perUnit=0.5, worldSpace=True),
    {"name": "Heart", "use": "Kit/Effects/Glow", "with": {"color": BLOOD}, "position": [0, 4, 0]}]})
asset("FxAssets/BUFF/FX_BUFF_shizhuang_xixuegui_cc", {"children": [
    {"name": "Bats", **circling(7, 4, [2.5, 4.5, 6], 0.6)}, mist(DUSK, burst=6, rate=10, duration=0.7, worldSpace=True),
    ring(BLOOD, 11, 0.5)]})
asset("FxAssets/DraculaBat/FX_shizhuang_xixuegui_bf",
      {"children": [{"name": "Bats", **circling(4, 4, [7, 5.5, 2.5, 4], 5, 0.55)}]})

asset(f"{FASHION}/FX_shizhuang_sishen_cc", {"children": [
    {"name": "Gate", "position": [0, 0.08, 0],
     "clip": {"length": 2.5, "tracks": {".": {"scale": {0: [0, 1, 0], 0.3: [1, 1, 1], 2.1: [1, 1, 1], 2.45: [0, 1, 0]},
                                              "rotation.y": {0: 0, "100% Linear": 150}}}},
     "parts": [{"disc": 5.6, "sides": 24, "color": "#120A26E8", "blend": "alpha"},
               {"ring": [5.5, 5.9], "sides": 24, "at": [0, 0.02, 0], "color": SOUL, "glow": True},
               {"ring": [4.3, 4.8], "arc": 24, "sides": 2, "around": 9, "at": [0, 0.02, 0], "color": SOUL, "glow": True}]},
    node("Souls", 0.5, **{"from": "Ring", "radius": 4.6, "duration": 1.8, "rate": 24, "direction": [0, 1, 0],
                          "speed": [5, 11], "life": [0.5, 0.8], "shape": "Flame", "turn": 0, "size": [1.6, 2.8],
                          "color": SOUL, "glow": 0.6, "grow": {0: 0.3, 0.3: 1, 1: 0}}),
    ring(SOUL, 30, 0.6, delay=1.5)]})
