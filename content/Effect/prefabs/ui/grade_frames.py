"""The twinkles on the frame of a fine item's cell, which is 120 units across.

Callers name an effect by its window's layer. Effects are drawn in the order of their widgets, so those are all alike.
"""

from recipe import asset

COLOURS = {4: "#FFE9A0", 5: "#FFB4A8"}
EDGE = 52
CORNERS = {"TopLeft": (-1, 1), "TopRight": (1, 1), "BottomRight": (1, -1), "BottomLeft": (-1, -1)}

for quality, colour in COLOURS.items():
    twinkle = {"loop": True, "prewarm": True, "rate": quality - 2.5, "radius": 12, "speed": [0, 8], "life": [0.6, 1.1],
               "shape": "Twinkle", "turn": 0, "size": [24, 44], "color": colour, "grow": {0: 0, 0.3: 1, 1: 0}}
    first = f"Effect/prefabs/ui/FX_UI_grade{quality}_0"
    asset(first, {"layer": "UI", "children": [
        {"name": name, "position": [x * EDGE, y * EDGE, 0], "particles": twinkle} for name, (x, y) in CORNERS.items()]})
    for ending in ("1", "2", "3", "0_sceneui"):
        asset(f"Effect/prefabs/ui/FX_UI_grade{quality}_{ending}", {"use": first})
