"""A deep-sea diver with an anchor."""

from Kit.People._parts import ball, barrel, both, box, dome, on, profile, rod, spike, spot
from Models.Bosses._figure import arms, biped, fist, legs, portrait

FLUKE = [[0, 4.5], [1.1, 4.2], [1.8, 3.3], [2.15, 3.45], [1.85, 2.2], [1, 3], [1.3, 3.1], [0.8, 3.7], [0, 3.85]]

biped("Barnacle", "Melee", [
    on("Hips", ball([1.5, 1, 1.2], [0, 0, 0], "suit"), {"torus": [1.55, 0.42], "at": [0, 0.35, 0], "sides": 8, "color": "white"},
       box([0.95, 0.92, 0.7], [1.5, 0.35, 0], "red", bevel=0.22, around=4)),
    on("Chest", ball([1.3, 1.2, 1.05], [0, 0.9, 0], "suit"), dome([1.3, 0.65, 1.1], [0, 1.45, 0], "brass*0.8"),
       both({"capsule": [0.48, 2.3], "at": [0.52, 1.2, -1.2], "color": "steel"}, rod(0.52, 0.3, [0.52, 1.5, -1.2], "red", sides=8)),
       {"tube": [[0.5, 2.3, -1.2], [0.8, 3.1, -1.3], [0.4, 3.3, -0.7]], "radius": 0.15, "color": "dark"},
       spike(0.24, 0.4, [-0.9, 1.8, 0.3], [0, 0, 30], "#CFE3D8", 5, row=[2, 0.1, -0.12, 0.45])),
    on("Head", ball(1.8, [0, 1.5, 0], "brass", 10), barrel(1.2, 0.5, [0, 1.5, 1.55], "brass*0.7", sides=10),
       spot([1.85, 1.85], [0, 1.5, 1.82], "#123848", 10), both(box([0.55, 0.24, 0.05], [0.42, 1.6, 1.85], "light", turn=[0, 0, 22])),
       box([0.1, 1.9, 0.1], [0, 1.5, 1.92], "brass"), box([1.9, 0.1, 0.1], [0, 1.15, 1.92], "brass"),
       both(rod(0.65, 0.4, [1.72, 1.5, 0], "brass*0.7", turn=[0, 0, 90], sides=8), rod(0.45, 0.46, [1.74, 1.5, 0], "light", turn=[0, 0, 90])),
       {"parts": [rod(1, 0.6, [0, 0.3, 0], "white", sides=8, taper=1.3), rod(1.03, 0.25, [0, 0.1, 0], "dark", sides=8),
                  box([1.4, 0.12, 0.8], [0, 0.05, 1.1], "dark"), ball(0.22, [0, 0.4, 1.12], "gold", 5)],
        "at": [0.15, 3.05, 0], "turn": [0, 0, -10]}),
    arms("suit", "suit*0.85", 0.5, fist("iron", 0.95)),
    on("WeaponPos", rod(0.22, 4.8, [0, 1.7, 0], "steel*0.7"), box([0.35, 0.35, 1.9], [0, 0.9, 0], "#7A4B32"),
       {"torus": [0.42, 0.13], "at": [0, -1, 0], "turn": [0, 0, 90], "color": "steel*0.7"},
       {"mirror": "z", "parts": [profile(FLUKE, 0.45, "steel*0.8")]}),
    legs("suit", "suit*0.85", "iron", 0.6),
], {"suit": "#F2662A", "brass": "#F0B040"}, chest=1.25, head=0.75)
portrait("Barnacle", 3, [0.46, 0.76], 2.1)
