"""Red ground markers that fill up until the blow lands, one for each shape and tenth of a second:
FX_warn_circle_0.3 to FX_warn_box_2. They have no extent of their own; the request's `ScaleAdd` gives it."""

from recipe import asset, rows

SHAPES = {
    "circle": ("Kit/Effects/Marker", {}, 0),
    "sector": ("Kit/Effects/Marker", {"arc": 90}, 0),
    "lane": ("Kit/Effects/LaneMarker", {}, 0),
    "box": ("Kit/Effects/LaneMarker", {}, -0.5),
}

for shape, (marker, options, shift) in SHAPES.items():
    for tenths in range(3, 21):
        seconds, address = tenths / 10, f"Skills/Warnings/{shape}_{tenths}"
        asset(address, {"scale": [0, 1, 0], "children": [
            {"name": "Marker", "use": marker, "with": {**options, "seconds": seconds}, "position": [0, 0, shift]}]})
        spellings = sorted({f"{seconds}", f"{seconds:g}"})
        rows("ConfigTable/PrefabShotp.txt", [[f"FX_warn_{shape}_{spelling}", address] for spelling in spellings])
