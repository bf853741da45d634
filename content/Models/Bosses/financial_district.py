"""A golden bull in a pinstripe suit, behind the door of a vault."""

from Kit.People._parts import ball, barrel, both, box, on, patch, rod, spike, spot
from Models.Bosses._figure import arms, biped, fist, glare, legs, portrait

biped("Bullion", "Unarmed", [
    on("Hips", box([2.2, 1, 1.6], [0, 0, 0], "suit*0.8", bevel=0.25),
       {"tube": [[0, 0, -0.8], [0, -0.2, -1.6], [0.3, 0.6, -2.1]], "radius": 0.12, "color": "gold"}, ball(0.3, [0.3, 0.8, -2.15], "dark", 5)),
    on("Chest", box([1.7, 1.9, 1.4], [0, 0.95, 0], "suit", bevel=0.2, taper=[1.55, 1.1]), ball([1.15, 0.7, 0.8], [0, 1.75, -0.35], "suit"),
       {"extrude": [[-0.55, 1.85], [0, 0.3], [0.55, 1.85]], "depth": 0.12, "at": [0, 0, 0.76], "color": "white"},
       {"extrude": [[-0.12, 1.6], [-0.22, 0.7], [0, 0.35], [0.22, 0.7], [0.12, 1.6]], "depth": 0.12, "at": [0, 0, 0.83], "color": "red"},
       both(box([0.04, 1.4, 0.04], [0.74, 0.95, 0.76], "#CDB0FF", turn=[2, 0, -10], row=[2, 0.24, 0, 0])),
       box([0.35, 0.2, 0.08], [-0.8, 1.4, 0.8], "gold")),
    on("Head", box([2.5, 2.2, 2.3], [0, 1.2, 0.5], "gold", bevel=0.45), box([2, 1.2, 1.3], [0, 0.55, 1.85], "#FFDF94", bevel=0.35),
       both(spot([0.35, 0.3], [0.45, 0.7, 2.52], "dark", 6), ball([0.55, 0.25, 0.2], [1.6, 1.3, 0.4], "gold*0.85", 6),
            {"tube": [[1, 1.9, 0.5], [2.2, 2, 0.6], [2.8, 2.8, 1], [2.5, 3.9, 1.6]], "radius": [0.48, 0.05], "color": "white"}),
       {"torus": [0.42, 0.11], "at": [0, 0.15, 2.55], "turn": [80, 0, 0], "color": "steel"}, glare(0.6, 1.55, 1.66, 0.55, "#FF4A4A glow"),
       spike(0.5, 0.8, [0, 2.2, 0.9], [35, 0, 0], "dark", 5)),
    arms("suit", "suit", 0.46, fist("gold", 0.9), rod(0.5, 0.2, [0, 0.3, 0], "white")),
    on("ForearmL", {"at": [-0.6, -0.45, 0], "turn": [0, -70, 0], "parts": [
        barrel(1.25, 0.35, [0, 0, 0], "steel*0.8", sides=10), barrel(0.95, 0.45, [0, 0, 0.02], "iron", sides=10),
        box([1.4, 0.12, 0.12], [0, 0, 0.36], "gold", around=[3, "z", 60]), barrel(0.24, 0.3, [0, 0, 0.36], "light")]}),
    on("HandR", box([0.55, 1.2, 1.7], [0.1, -1.15, 0], "#8A4B2A", bevel=0.12), box([0.6, 0.14, 1.74], [0.1, -0.95, 0], "gold"),
       patch([0.5, 0.35], [0.1, -0.55, 0.6], "#6FD08A", turn=[0, 90, 20])),
    legs("suit*0.8", "suit*0.8", "dark", 0.52),
], {"suit": "#6A35B8"}, chest=1.5, head=0.6)
portrait("Bullion", 7, [0.5, 0.78], 1.9)
