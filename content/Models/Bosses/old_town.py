"""The old town's two bosses: a prizefighter, and the thing that lives in the clock tower."""

from Kit.People._parts import ball, barrel, both, box, dome, on, patch, rod, spike, spot
from Models.Bosses._figure import arms, biped, fist, glare, legs, portrait

biped("Knuckles", "Unarmed", [
    on("Hips", box([2.3, 0.9, 1.7], [0, -0.1, 0], "purple", bevel=0.25), box([2.45, 0.55, 1.85], [0, 0.4, 0], "dark", bevel=0.2),
       barrel(0.7, 0.25, [0, 0.4, 1], "gold", sides=8), barrel(0.3, 0.2, [0, 0.4, 1.12], "light")),
    on("Chest", box([1.5, 1.9, 1.15], [0, 0.95, 0], "skin", bevel=0.3, taper=[1.65, 1.3]),
       both(box([1, 0.75, 0.4], [0.52, 1.3, 0.66], "skin*1.06", bevel=0.16),
            box([0.5, 1.1, 0.14], [0.62, 1.4, 0.9], "white", turn=[-6, 0, -6])),
       {"torus": [0.72, 0.25], "at": [0, 1.92, -0.05], "color": "white"}),
    on("Head", box([2.5, 2.3, 2.3], [0, 1.3, 0.2], "skin", bevel=0.4), box([2.8, 0.9, 1.5], [0, 0.45, 0.9], "skin*0.86", bevel=0.3),
       dome([1.6, 1.2, 1.5], [0, 2, 0.15], "red"), both(box([0.5, 1.7, 1.7], [1.4, 1.4, 0.1], "red", bevel=0.2)),
       box([0.5, 0.3, 2.4], [0, 3.05, 0.15], "white"), glare(0.58, 1.45, 1.36), box([0.6, 0.45, 0.4], [0, 1.05, 1.45], "#D9705A"),
       patch([1.5, 0.3], [0, 0.58, 1.67], "white"), patch([0.32, 0.32], [0.35, 0.58, 1.69], "gold")),
    arms("skin", "skin", 0.46, ball([0.85, 0.95, 0.85], [0, -0.55, 0], "red"), ball(0.4, [-0.55, -0.3, 0.45], "red*0.85", 6),
         rod(0.62, 0.4, [0, 0.25, 0], "white", sides=8)),
    legs("purple", "white", "red*0.8", 0.52),
], {"skin": "#E0996A"}, chest=1.5, head=0.62)
portrait("Knuckles", 1, [0.5, 0.8], 2.3)

BELL = [[2.15, 0.55], [2.1, 0.85], [1.65, 1.35], [1.35, 2.3], [1.2, 3], [0.75, 3.5], [0, 3.62]]
biped("Bellringer", "Melee", [
    on("Hips", {"lathe": [[1.9, -1.6], [1.35, -0.2], [1.25, 0.6]], "sides": 8, "color": "robe"},
       {"torus": [1.3, 0.17], "at": [0, 0.3, 0], "color": "rope"}, rod(0.14, 1.4, [0.8, -0.45, 1.4], "rope", turn=[-18, 0, 0])),
    on("Chest", box([1.9, 1.9, 1.6], [0, 0.95, 0], "robe", bevel=0.35, taper=[1.25, 1.1]), ball([1.15, 0.95, 0.9], [0, 1.5, -0.8], "robe*0.85"),
       barrel(0.85, 0.25, [0, 0.75, 0.92], "bronze", sides=12), spot([1.4, 1.4], [0, 0.75, 1.06], "#FFE9B0 glow", 12),
       patch([0.11, 0.58], [0, 1, 1.08], "dark"), patch([0.45, 0.13], [0.17, 0.66, 1.08], "dark", turn=[0, 0, -30])),
    on("Head", rod(1.15, 1, [0, 0.3, 0], "dark", sides=8), {"lathe": BELL, "sides": 10, "color": "bronze*0.8", "top": "bronze"},
       {"torus": [2.08, 0.17], "at": [0, 0.68, 0], "sides": 10, "color": "gold"},
       {"torus": [1.3, 0.12], "at": [0, 2.65, 0], "sides": 10, "color": "#4FB79A"},
       {"torus": [0.45, 0.16], "at": [0, 3.9, 0], "turn": [90, 0, 0], "color": "iron"},
       box([1.9, 0.75, 0.7], [0, 1.8, 1.25], "dark", turn=[-16, 0, 0]),
       both(box([0.6, 0.26, 0.1], [0.45, 1.88, 1.62], "light", turn=[-16, 0, 20]))),
    arms("robe", "robe*0.85", 0.45, fist("#C9B8D9", 0.8)),
    on("WeaponPos", rod(0.16, 4, [0, 1.2, 0], "#7A4B32"), barrel(0.8, 2.1, [0, 3.2, 0], "#B9773F", sides=8),
       barrel(0.87, 0.28, [0, 3.2, 0], "iron", sides=8, row=[2, 0, 0, 1.4]), spike(0.25, 0.7, [0, 3.95, 0], [0, 0, 0], "gold")),
    legs("dark", "dark", "#5B4036", 0.45),
], {"robe": "#B0284A", "bronze": "#E89A3C", "rope": "#E8D2A0"}, chest=1.25, head=0.72)
portrait("Bellringer", 2, [0.47, 0.75], 2)
