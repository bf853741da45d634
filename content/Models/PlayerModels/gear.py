"""The hero's clothes. Number 1 is what it wears without gear, and each further number is a tier with one more detail."""

from recipe import asset

from Kit.People._parts import ball, both, box, dome, on, patch, rod, spike, spot
from Models.Equip._tiers import TIERS

from _body import FOLDER, kit, sheet, skinned

WING = [[0, 0], [1.2, 1.5], [3.1, 2.3], [2.5, 1.2], [3, 1.1], [2.1, 0.3], [2.4, 0], [1.1, -0.6]]
ANKLE_WING = [[0, 0], [0.5, 0.7], [1.1, 0.9], [0.8, 0.4], [0.95, 0.2], [0.4, -0.15]]


def pauldron(size, color):
    return on("ArmR", dome([size, size * 0.85, size], [0.12, -0.15, 0], color, 6, turn=[0, 0, -22]))


# A detail is (first tier, last tier, part).
GARMENT = [
    (1, 4, on("Chest", spot([0.4, 0.4], [-0.72, 1.25, 0.79], "light", 5))),
    (2, 4, on("Chest", both(box([0.5, 0.45, 0.24], [0.7, 0.5, 0.8], "trim")))),
    (2, 3, on("Chest", box([0.36, 2.6, 1.64], [0, 0.9, 0], "under", turn=[0, 0, 38]))),
    (3, 4, both(pauldron(0.7, "trim"))),
    (4, 5, *kit("Extras/Pack")),
    (5, 10, both(pauldron(0.9, "trim"))),
    (5, 10, on("Chest", box([2.15, 1.1, 1.85], [0, 1.15, 0], "top*1.08", bevel=0.3),
               spot([0.8, 0.8], [0, 1.15, 0.94], "trim", 6), spot([0.52, 0.52], [0, 1.15, 0.96], "light", 6))),
    (6, 8, on("Chest", box([3, 3, 0.16], [0, 0.35, -1.35], "top*0.8", taper=[0.62, 1], turn=[16, 0, 0]),
              box([3.05, 0.3, 0.2], [0, -1.05, -1.75], "trim", turn=[16, 0, 0]))),
    (7, 10, both(on("ArmR", spike(0.34, 1.3, [0.4, 0.3, 0], [0, 0, -42], "light")))),
    (8, 10, both(on("ForearmR", rod(0.55, 0.6, [0, -0.3, 0], "under"), rod(0.58, 0.16, [0, -0.3, 0], "light")))),
    (9, 10, on("Chest", both(sheet(WING, [0.5, 1, -1], "trim", turn=[0, 22, 0])))),
    (10, 10, on("Chest", both(sheet(WING, [0.5, 0.5, -1.15], "light", turn=[0, 26, -38], scale=0.8)))),
    (10, 10, on("Head", {"torus": [1.2, 0.12], "at": [0, 4.2, -0.3], "turn": [-14, 0, 0], "color": "light"})),
]

TROUSERS = [
    (1, 10, both(on("LegR", box([0.16, 0.95, 0.24], [0.5, -0.5, 0], "trim")))),
    (2, 10, both(on("LegR", box([0.3, 0.5, 0.62], [0.54, -0.55, 0], "trim*0.9")))),
    (3, 10, both(on("ShinR", box([0.66, 0.62, 0.36], [0, -0.02, 0.4], "trim")))),
    (4, 10, on("Hips", both(box([0.45, 0.45, 0.3], [0.65, 0.1, 0.78], "under")))),
    (5, 10, on("Hips", both(box([0.24, 0.9, 1.2], [1.14, -0.2, 0], "top", turn=[0, 0, 16])))),
    (6, 10, on("Hips", box([0.8, 0.95, 0.14], [0, -0.4, 0.74], "trim", taper=[1.25, 1]))),
    (7, 10, both(on("ShinR", spike(0.22, 0.6, [0, 0.05, 0.5], [62, 0, 0], "light")))),
    (8, 10, on("Hips", box([2.06, 0.12, 1.5], [0, 0.2, 0], "light"))),
    (9, 10, on("Hips", box([2.2, 1.2, 0.16], [0, -0.45, -0.85], "trim", taper=[0.8, 1], turn=[16, 0, 0]))),
    (10, 10, on("Hips", ball(0.3, [0, 0.2, 0.82], "light", 5))),
]

SHOES = [
    (1, 10, on("FootR", box([0.6, 0.12, 0.4], [0, 0.22, 0.5], "trim"))),
    (2, 10, on("ShinR", rod(0.5, 0.55, [0, -0.58, 0], "shoes", taper=1.1))),
    (3, 10, on("ShinR", rod(0.59, 0.18, [0, -0.36, 0], "trim"))),
    (4, 10, on("FootR", box([0.98, 0.4, 0.45], [0, -0.14, 0.76], "trim"))),
    (5, 10, on("FootR", box([0.16, 0.36, 0.36], [0.5, 0, -0.05], "light"))),
    (6, 10, on("FootR", spike(0.2, 0.6, [0, -0.1, -0.4], [-80, 0, 0], "trim"))),
    (7, 10, on("FootR", spike(0.24, 0.55, [0, -0.1, 0.9], [72, 0, 0], "light"))),
    (8, 10, on("FootR", box([1.04, 0.09, 1.52], [0, -0.33, 0.22], "light"))),
    (9, 10, on("FootR", sheet(ANKLE_WING, [0.55, 0.1, 0], "trim", turn=[0, 62, 0]))),
    (10, 10, on("ShinR", {"torus": [0.72, 0.07], "at": [0, -0.62, 0], "color": "light"})),
]

HEADS = {
    1: (kit("Faces/Bold", "Hair/Spiky", "Hats/Goggles"), {}),
    6: ([*kit("Faces/Bold", "Hats/Helmet"),
         on("Head", box([0.3, 1, 2.3], [0, 3.3, -0.3], "hair", taper=[1, 1.25], turn=[-8, 0, 0]),
            both(rod(0.42, 0.2, [1.62, 1.3, -0.3], "light", turn=[0, 0, 90])))],
        {"hat": TIERS[5]["trim"], "trim": TIERS[5]["main"]}),
    9: ([*kit("Faces/Visor", "Hats/Hood"), on("Head", patch([2.4, 0.16], [0, 2.3, 1.57], "light"))],
        {"hat": TIERS[8]["main"], "light": TIERS[8]["light"]}),
}


def details(listed, tier):
    return [part for first, last, part in listed if first <= tier <= last]


def colours(tier):
    if tier == 0:
        return {}
    gear = TIERS[tier]
    return {"top": gear["main"], "trim": gear["trim"], "under": gear["shade"], "legs": "top*0.72",
            "shoes": gear["main"], "sole": gear["shade"], "gear": gear["shade"], "light": gear["light"]}


for tier in range(len(TIERS) + 1):
    worn = {"YiFu": kit("Tops/Jacket") + details(GARMENT, tier), "KuZi": kit("Legs/Trousers") + details(TROUSERS, tier),
            "XieZi": kit("Shoes/Trainers") + [both(part) for part in details(SHOES, tier)]}
    for kind, parts in worn.items():
        asset(f"{FOLDER}/Tuvrin_JS_{tier + 1}_{kind}.FBX", skinned(parts, colours(tier)))

for number, (parts, palette) in HEADS.items():
    asset(f"{FOLDER}/Tuvrin_JS_{number}_Tou.FBX", skinned(parts, palette))
