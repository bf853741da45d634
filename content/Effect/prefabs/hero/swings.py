"""The arcs of the hero's four melee swings."""

from recipe import asset

for number, (roll, way) in enumerate([(12, -1), (-12, 1), (55, -1), (-55, 1)], 1):
    sweep = {"rotation.y": {0: -70 * way, 0.2: -70 * way, 0.45: 70 * way},
             "scale": {0: [0, 0, 0], 0.2: [0.6, 1, 0.6], 0.3: [1, 1, 1], 0.45: [1, 1, 1], 0.52: [0, 0, 0]}}
    arc = {"name": "Arc", "clip": {"length": 0.6, "tracks": {".": sweep}},
           "parts": [{"ring": [4.4, 5], "arc": 90, "sides": 8, "color": "#CFFBFFE0", "blend": "add"},
                     {"ring": [2.8, 4.4], "arc": 70, "sides": 8, "color": "#4FE3FF50", "blend": "add"}]}
    asset(f"Effect/prefabs/hero/FX_rw_bangqiu_tx_atk0{number}",
          {"children": [{"name": "Plane", "position": [0, 3.8, 0], "rotation": [0, 0, roll], "children": [arc]}]})
