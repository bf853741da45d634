"""A slot machine with a die for a head. The node Gun is shown only for its great attack."""

from Kit.People._parts import ball, both, box, on, patch, rod, spot
from Models.Bosses._figure import arms, biped, fist, legs, portrait

SEVEN = [[0.17, 0.26], [-0.19, 0.26], [0, -0.28], [0.12, -0.28], [-0.02, 0.14], [0.17, 0.14]]
GUN = {"name": "Body/Hips/Chest/ArmR/ForearmR/HandR/WeaponPos", "children": [
    {"name": "Gun", "use": "Kit/People/Weapons/Minigun", "active": False, "scale": 0.85, "palette": {"gun": "#FFC23D", "gunTrim": "#F0384A"}}]}

biped("Jackpot", "Pistol", [
    on("Hips", box([2.3, 0.8, 1.7], [0, 0, 0], "gold*0.8", bevel=0.15), box([1.7, 0.4, 0.7], [0, -0.05, 1.1], "dark"),
       rod(0.24, 0.1, [0, 0.2, 1.15], "fire", turn=[25, 0, 10], row=[3, 0.45, 0, 0])),
    on("Chest", box([2.3, 1.95, 1.6], [0, 0.95, 0], "red", bevel=0.2), box([2.05, 1.05, 0.2], [0, 1, 0.8], "gold"),
       patch([0.54, 0.8], [0, 1, 0.91], "#FFFFFF glow", row=[3, 0.63, 0, 0]),
       {"extrude": SEVEN, "depth": 0.04, "at": [0, 1, 0.93], "row": [3, 0.63, 0, 0], "color": "#E8263F glow"},
       ball(0.1, [0, 0.28, 0.84], ["fire", "light"], 4, row=[6, 0.36, 0, 0]),
       {"extrude": [[-0.55, 0.22], [0, 0.05], [0.55, 0.22], [0.55, -0.22], [0, -0.05], [-0.55, -0.22]], "depth": 0.2,
        "at": [0, 1.8, 0.85], "color": "dark"},
       rod(0.09, 2, [-1.3, 2.3, -0.7], "steel", turn=[0, 0, 14]), ball(0.38, [-1.56, 3.35, -0.7], "light", 6),
       {"parts": [box([0.95, 1.5, 0.06], [0, 1.5, 0], ["white", "#FFC9D0"], turn=[0, 12, 0], around=[5, "z", 24]),
                  box([0.32, 0.32, 0.2], [0, 1.9, 0], ["red", "dark"], turn=[0, 0, 45], around=[5, "z", 24])],
        "at": [0, 1.3, -0.95], "turn": [0, 0, -48]}),
    on("Head", box([2.3, 2.3, 2.3], [0, 1.2, 0], "white", bevel=0.3),
       both(spot([0.55, 0.55], [0.52, 1.5, 1.17], "dark"), patch([0.8, 0.18], [0.52, 1.82, 1.19], "dark", turn=[0, 0, 20]),
            ball([0.05, 0.24, 0.24], [1.16, 1.2, 0], "red", 6, row=[3, 0, 0.6, 0.6])),
       {"torus": [0.42, 0.07], "at": [0.52, 1.5, 1.22], "turn": [90, 0, 0], "color": "gold"},
       {"extrude": [[-0.75, 0.2], [0.8, 0.3], [0.45, -0.2], [-0.35, -0.2]], "depth": 0.06, "at": [0, 0.68, 1.16], "color": "gold"},
       {"at": [0, 2.35, 0], "turn": [-8, 0, 8], "parts": [rod(1.7, 0.16, [0, 0.05, 0], "purple", sides=10),
        rod(1, 1.7, [0, 0.95, 0], "purple", sides=10, taper=1.15), rod(1.06, 0.4, [0, 0.35, 0], "gold", sides=10)]}),
    arms("purple", "purple", 0.33, fist("white", 0.75)),
    legs("purple*0.7", "purple*0.7", "white", 0.4),
], {}, chest=1.35, head=0.62, children=[GUN])
portrait("Jackpot", 10, [0.5, 0.76], 2.3)
