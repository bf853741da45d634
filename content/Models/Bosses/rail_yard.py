"""A steam engine that has left its rails."""

from Kit.People._parts import ball, barrel, both, box, dome, patch, rod, spike
from Models.Bosses._figure import glare, machine, portrait


def wheel(radius, z):
    return {"parts": [rod(radius, 0.35, [0, 0, 0], "dark", sides=10), rod(radius * 0.75, 0.42, [0, 0, 0], "orange", sides=10),
                      rod(radius * 0.25, 0.6, [0, 0, 0], "gold")], "at": [1.55, radius, z], "turn": [0, 0, 90]}


machine("Ironhorse", [
    box([2.8, 0.6, 6.2], [0, 1.3, -0.2], "dark"), barrel(1.5, 4, [0, 3, 0.7], "red", sides=10),
    barrel(1.56, 0.22, [0, 3, 0.6], "gold", sides=10, row=[3, 0, 0, 1.2]), barrel(1.58, 0.7, [0, 3, 2.6], "iron", sides=10),
    barrel(1.32, 0.2, [0, 3, 3], "steel", sides=10), glare(0.55, 3.4, 3.1, 0.66, "fire"),
    patch([1.6, 0.6], [0, 2.45, 3.12], "#FF5A2E glow"), box([0.13, 0.66, 0.1], [0, 2.45, 3.15], "dark", row=[5, 0.34, 0, 0]),
    {"wedge": [3.4, 1.4, 1.5], "on": [0, 0.15, 3.4], "color": "orange"},
    {"wedge": [0.22, 1.5, 1.65], "on": [0, 0.15, 3.45], "color": "dark", "row": [5, 0.72, 0, 0]},
    {"lathe": [[0.45, 0], [0.45, 0.8], [1, 1.7], [0.85, 2.1], [0.6, 2.1], [0, 1.8]], "sides": 8, "at": [0, 4.3, 1.7], "color": "iron"},
    {"torus": [0.95, 0.12], "at": [0, 6, 1.7], "color": "gold"}, rod(0.6, 0.1, [0, 6.33, 1.7], "#FF7A2E glow"),
    dome([0.6, 0.9, 0.6], [0, 4.35, 0], "gold"), ball(0.36, [0, 4.75, 2.75], "light", 6),
    box([3.1, 3.6, 2], [0, 3.4, -2.2], "red*0.8", bevel=0.15), box([3.7, 0.35, 2.7], [0, 5.35, -2.2], "iron", bevel=0.15),
    both(box([0.7, 0.7, 0.1], [1, 4.6, -1.18], "fire"), box([0.1, 1, 1.1], [1.56, 4.3, -2.2], "fire"),
         wheel(1.25, -2), wheel(0.85, 0.3), wheel(0.85, 2.05), box([0.14, 0.22, 4.1], [1.92, 0.95, 0], "steel", turn=[5, 0, 0]),
         barrel(0.42, 2, [1.85, 2.5, 1.7], "iron"), barrel(0.3, 0.2, [1.85, 2.5, 2.75], "light"),
         spike(0.3, 1.3, [1.1, 4, 2.6], [15, 0, -40], "white", 5)),
], {}, sway=0.1, wreck=((-0.6, 1.5, 0), (0, 0, 82)), shadow=4.2, children=[
    {"name": "Smoke", "use": "Kit/Effects/Smoke", "position": [0, 6.4, 1.7], "scale": 0.4}])
portrait("Ironhorse", 5, [0.56, 0.6], 1.3)
