"""A round cook with a burning wok, who carries his stall's lanterns on his back."""

from Kit.People._parts import ball, both, box, on, patch, rod, spike
from Models.Bosses._figure import arms, biped, fist, glare, legs, portrait


def lantern(x, y):
    return {"parts": [rod(0.04, 0.5, [0, -0.25, 0], "dark", sides=3), ball([0.62, 0.55, 0.62], [0, -1, 0], "#FF5A3C glow"),
                      rod(0.3, 1.2, [0, -1, 0], "gold"), rod(0.08, 0.6, [0, -1.85, 0], "gold", sides=4)], "at": [x, y, -1.3]}


biped("Wokmaster", "Throw", [
    on("Hips", ball([2, 1.65, 1.85], [0, 0.45, 0.2], "red", 10), ball([1.45, 1.35, 1.2], [0, 0.3, 1.2], "white", 10),
       {"torus": [1.9, 0.14], "at": [0, 0.85, 0.25], "sides": 10, "color": "white"}, box([1, 0.6, 0.2], [0, 0.1, 2.35], "orange")),
    on("Chest", ball([1.35, 1, 1.15], [0, 1.2, 0], "red"), {"torus": [0.8, 0.24], "at": [0, 1.9, 0.1], "color": "gold"},
       both(rod(0.1, 3.4, [0.9, 2.6, -1.3], "#7A4B32", turn=[0, 0, -14])), box([5.2, 0.2, 0.2], [0, 4.1, -1.3], "#7A4B32"),
       both(lantern(2.35, 4.1))),
    on("Head", ball([1.6, 1.3, 1.35], [0, 1.05, 0.1], "skin"), box([2, 1.3, 0.8], [0, 1.25, 0.98], "skin", bevel=0.2),
       glare(0.52, 1.45, 1.39, 0.5), ball(0.3, [0, 1.05, 1.5], "#E8705E", 6),
       both({"tube": [[0.1, 0.8, 1.5], [0.8, 0.7, 1.5], [1.5, 0.9, 1.3], [1.75, 1.4, 1.2]], "radius": [0.24, 0.05], "color": "dark"}),
       patch([0.6, 0.16], [0, 0.45, 1.36], "dark"), rod(1.15, 1.4, [0, 2.6, 0], "white", sides=8),
       rod(1.2, 0.3, [0, 2.15, 0], "red", sides=8), ball(0.85, [0.8, 3.5, 0], "white", 6, around=5), ball(0.9, [0, 3.9, 0], "white", 6)),
    arms("red", "skin", 0.48, fist("skin", 0.8)),
    on("WeaponPos", rod(0.14, 1.7, [0, 0.1, 0.5], "#7A4B32", turn=[75, 0, 0]),
       {"lathe": [[0, -0.15], [0.9, 0.05], [1.5, 0.7], [1.35, 0.7], [0, 0.35]], "sides": 10, "at": [0, 0, 2.6], "color": "iron"},
       {"parts": [spike(0.5, 1.3, [0.55, 0, 0], [0, 0, -12], "#FF7A2E glow", 5, around=4), spike(0.55, 2, [0, 0, 0], [0, 0, 0], "fire", 5)],
        "at": [0, 0.4, 2.6]}),
    on("HandL", box([0.14, 1.7, 1.1], [0, -1.4, 0.35], "steel"), box([0.16, 1.7, 0.14], [0, -1.4, 0.92], "light")),
    legs("dark", "dark", "#B9773F", 0.55),
], {"skin": "#F6BE96"}, chest=1.2, head=0.75)
portrait("Wokmaster", 4, [0.52, 0.75], 2.2)
