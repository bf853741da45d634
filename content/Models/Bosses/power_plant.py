"""A walking transformer with a bulb for a head."""

from Kit.People._parts import ball, barrel, both, box, on, patch, rod
from Models.Bosses._figure import arms, biped, legs, portrait

BOLT = [[0.15, 0.6], [-0.35, -0.08], [-0.03, -0.08], [-0.15, -0.6], [0.35, 0.12], [0.03, 0.12]]
COIL = {"at": [1.15, 1.85, -0.45], "turn": [-8, 0, -16], "parts": [
    rod(0.16, 2, [0, 1, 0], "iron"), rod(0.46, 0.16, [0, 0.85, 0], "#D9763A", sides=8, row=[4, 0, 0.36, 0]),
    {"torus": [0.5, 0.2], "at": [0, 1.8, 0], "color": "steel"}, ball(0.42, [0, 2.25, 0], "light", 6)]}

biped("Dynamo", "Pistol", [
    on("Hips", rod(0.95, 0.9, [0, 0, 0], "iron", sides=8)),
    on("Chest", box([2.3, 1.9, 1.9], [0, 0.95, 0], "orange", bevel=0.2), box([2.36, 0.36, 1.96], [0, 0.25, 0], "gold"),
       patch([0.2, 0.36], [0, 0.25, 0.99], "dark", turn=[0, 0, 25], row=[5, 0.46, 0, 0]), barrel(0.68, 0.2, [0, 1.15, 0.97], "dark", sides=8),
       {"extrude": BOLT, "depth": 0.1, "at": [0, 1.15, 1.1], "color": "fire"}, box([0.12, 1.4, 0.6], [0, 1, -1.2], "iron", row=[6, 0.36, 0, 0]),
       both(COIL), {"tube": [[-1.7, 3.95, -0.75], [-0.8, 4.5, -0.75], [-0.3, 3.9, -0.75], [0.4, 4.55, -0.75], [0.9, 3.95, -0.75],
                             [1.7, 4.1, -0.75]], "radius": 0.07, "sides": 3, "color": "#FFC2F2 glow"}),
    on("Head", rod(0.75, 0.22, [0, 0.4, 0], "steel", sides=8, row=[3, 0, 0.3, 0]),
       {"lathe": [[0.7, 0.8], [1.35, 1.6], [1.5, 2.3], [1.1, 3.1], [0, 3.45]], "sides": 10, "color": "#FFB030 glow", "top": "#FFF3B0 glow"},
       both(box([0.7, 0.36, 0.3], [0.52, 2.2, 1.32], "dark", turn=[0, 18, 24])),
       box([0.3, 0.14, 0.3], [0, 1.58, 1.22], "dark", turn=[0, 0, 30], row=[4, 0.26, 0, 0])),
    arms("iron", "orange", 0.42, box([1, 0.9, 0.8], [0, -0.3, 0], "dark", bevel=0.15),
         box([0.14, 0.9, 0.3], [0, -1.1, 0], "gold", row=[2, 0.5, 0, 0]), ball(0.2, [0, -1.35, 0], "light", 5)),
    legs("iron", "orange", "dark", 0.58),
], {}, chest=1.35, head=0.66)
portrait("Dynamo", 8, [0.51, 0.76], 2.2)
