"""A scientist in a flying saucer, and her drones."""

from Kit.People._parts import ball, barrel, both, box, dome, patch, rod, spike, spot
from Models.Bosses._figure import machine, portrait

HULL = [[0, 1.3], [1.1, 1.4], [2.7, 2.5], [2.8, 2.8], [1.7, 3.5], [1.45, 3.5], [0, 3.3]]

machine("Vesper", [
    {"lathe": HULL, "sides": 12, "color": "purple*0.7", "top": "purple"}, {"torus": [2.78, 0.17], "at": [0, 2.65, 0], "sides": 12, "color": "white"},
    ball(0.22, [2.25, 3.2, 0], "light", 5, around=8), {"torus": [1.55, 0.16], "at": [0, 3.55, 0], "sides": 12, "color": "gold"},
    spike(0.8, 1.1, [0, 1.4, 0], [180, 0, 0], "light", 6), barrel(0.42, 1, [0, 2.3, 2.5], "iron"), barrel(0.3, 0.2, [0, 2.3, 3], "light"),
    both({"tube": [[2.2, 2.3, 0.6], [3.3, 2, 1.4], [2.9, 1.6, 2.7]], "radius": 0.2, "color": "steel"}, ball(0.38, [2.9, 1.6, 2.7], "orange", 6),
         {"parts": [spike(0.17, 1, [0.25, 0, 0], [0, 0, -12], "steel", around=3)], "at": [2.9, 1.6, 2.8], "turn": [95, -10, 0]},
         {"wedge": [0.2, 1.9, 1.6], "on": [1.5, 3, -1.7], "turn": [0, 0, -25], "color": "orange"}),
    box([1.5, 1.1, 1], [0, 3.9, 0], "white", bevel=0.25), box([0.4, 0.8, 0.1], [0, 4, 0.5], "red"),
    both(box([0.4, 0.4, 1], [0.9, 3.95, 0.5], "white"), ball(0.28, [0.85, 3.98, 1.1], "dark", 5)),
    box([1.6, 1.45, 1.4], [0, 5.1, 0], "#EBC6B0", bevel=0.28), box([1.7, 0.2, 1.5], [0, 5.25, 0], "dark"),
    both(barrel(0.38, 0.25, [0.4, 5.25, 0.75], "iron", sides=8), spot([0.52, 0.52], [0.4, 5.25, 0.89], "light")),
    patch([0.7, 0.14], [0.05, 4.68, 0.71], "#A01840", turn=[0, 0, 10]), dome([0.95, 0.6, 0.9], [0, 5.6, -0.08], "hair"),
    {"parts": [spike(0.42, 1.3, [0, 0.55, 0], [-15, 0, 0], "hair", around=[7, "z", 33])], "at": [0, 5.35, -0.3], "turn": [0, 0, -99]},
], {"hair": "#F0E6FF"}, sway=0.35, wreck=((0, -1.4, 0), (20, 0, 24)), shadow=3.4)
portrait("Vesper", 11, [0.43, 0.76], 2)

machine("VesperDrone", [
    ball([1.3, 0.9, 1.4], [0, 4.6, 0], "white"), barrel(0.62, 0.5, [0, 4.5, 1.25], "dark", sides=8), spot([0.8, 0.8], [0, 4.5, 1.52], "light"),
    {"wedge": [0.2, 1, 1.4], "on": [0, 5.2, -0.4], "color": "orange"},
    both(box([1, 0.25, 0.5], [1.5, 4.7, 0], "iron"), {"torus": [0.9, 0.22], "at": [2.4, 4.8, 0], "color": "purple"},
         rod(0.7, 0.08, [2.4, 4.8, 0], "light", sides=8)),
], {}, sway=0.5, wreck=((0, -3.4, -1.8), (24, 0, 18)), shadow=2)
