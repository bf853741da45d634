"""The pulsing outline of an item's cell that is ready to be claimed: gold, and warmer for a bonus."""

from recipe import asset

for name, colour in {"FX_UI_zb_xuanzhong1": "#FFF0A0", "FX_UI_zb_xuanzhong": "#FFC25E"}.items():
    outline = {"use": "UI/Kit/Shape", "with": {"shape": "frame", "color": colour}, "rect": {"size": 126}}
    asset(f"Effect/prefabs/ui/{name}", {
        "layer": "UI",
        "rect": {"size": 0},
        "clip": {"length": 1.1, "loop": True, "tracks": {
            "Outline": {"Image.color.a": {0: 1, "50%": 0.65, "100%": 1}},
            "Wave": {"scale": {0: 1, "100% OutQuad": 1.22}, "Image.color.a": {0: 0.8, "100%": 0}},
        }},
        "children": [{"name": "Wave", **outline}, {"name": "Outline", **outline}],
    })
