"""Tops (torso, arms and hands), legs, shoes, and things to wear over them."""

from _parts import ball, both, box, dome, family, on, patch, rod, spike, spot

BREAST = 0.77


def torso(color, *details):
    return on("Chest", box([1.95, 1.95, 1.5], [0, 0.9, 0], color, bevel=0.3, taper=[1.16, 1]), *details)


def arms(upper, lower, *details, girth=0.42):
    return both(on("ArmR", rod(girth * 0.92, 1.25, [0, -0.36, 0], upper, taper=1.22)),
                on("ForearmR", rod(girth, 0.85, [0, -0.28, 0], lower, taper=0.88)),
                on("HandR", ball([0.46, 0.48, 0.46], [0, 0, 0], "hands", 6)), *details)


def cuff(color):
    return on("ForearmR", rod(0.5, 0.26, [0, -0.54, 0], color))


def front(width, color, height=1.45):
    return patch([width, height], [0, 0.87, BREAST], color)


def back(size, color, sides):
    return spot(size, [0, 0.95, -BREAST], color, sides, turn=[0, 180, 0])


COLLAR = box([1.9, 0.5, 1.5], [0, 1.82, -0.2], "trim", taper=1.16)
PAULDRON = on("ArmR", dome([0.78, 0.7, 0.78], [0.12, -0.15, 0], "trim", 6, turn=[0, 0, -22]))

family("Tops", {
    "Tee": [torso("top", spot([0.8, 0.8], [0, 1.0, BREAST], "trim", 6)), arms("top", "skin")],
    "Jacket": [torso("top", front(0.72, "under"), both(patch([0.14, 1.45], [0.42, 0.87, BREAST + 0.01], "trim")),
                     COLLAR,
                     back([1, 1], "trim", 4)), arms("top", "top*0.9", cuff("trim"))],
    "Vest": [torso("top", front(0.8, "skin*0.95"), back([1, 1], "trim", 3),
                   both(box([0.62, 0.3, 1.5], [0.9, 1.8, 0], "top*0.8"))),
             arms("skin", "skin", cuff("dark"), girth=0.48)],
    "Hoodie": [torso("top", box([1.2, 0.5, 0.16], [0, 0.4, BREAST], "top*0.8"),
                     box([2.0, 0.8, 1.1], [0, 1.7, -0.7], "top*0.8", bevel=0.25),
                     both(patch([0.1, 0.6], [0.28, 1.25, BREAST], "trim"))), arms("top", "top", cuff("top*0.75"))],
    "Suit": [torso("top", front(0.62, "trim"), patch([0.24, 1.05], [0, 1.05, BREAST + 0.02], "under"),
                   both(patch([0.3, 1.1], [0.42, 1.1, BREAST + 0.03], "top*0.7", turn=[0, 0, -14]))),
             arms("top", "top", cuff("trim"))],
    "Coat": [torso("top", front(0.6, "under"), {**COLLAR, "color": "top*0.75"}),
             on("Hips", box([2.7, 1.5, 1.5], [0, -0.35, -0.32], "top*0.88", taper=[0.76, 0.8])),
             arms("top", "top", cuff("trim"))],
    "Overalls": [torso("under", box([1.4, 1.15, 1.6], [0, 0.5, 0], "top"),
                       both(box([0.32, 1.1, 1.6], [0.55, 1.38, 0], "top"),
                       spot([0.22, 0.22], [0.52, 0.92, 0.82], "trim", 5))), arms("top", "skin", cuff("trim"))],
    "Armour": [torso("under", box([2.2, 1.25, 1.85], [0, 1.15, 0], "top", bevel=0.3),
                     spot([0.55, 0.55], [0, 1.15, 0.95], "light", 6)),
               arms("under", "top", PAULDRON, girth=0.46)],
    "Dress": [torso("top", box([2.16, 0.26, 1.62], [0, 0.2, 0], "trim")),
              on("Hips", box([2.9, 1.4, 2.3], [0, -0.25, 0], "top", taper=[0.72, 0.66])),
              arms("top", "skin", girth=0.36)],
})


def legs(thigh, shin, *details):
    return [on("Hips", box([1.9, 0.75, 1.3], [0, 0, 0], thigh), box([2.0, 0.26, 1.44], [0, 0.2, 0], "dark"),
               patch([0.44, 0.3], [0, 0.2, 0.74], "metal")),
            both(on("LegR", rod(0.47, 1.1, [0, -0.48, 0], thigh, taper=1.14)),
                 on("ShinR", rod(0.41, 1, [0, -0.38, 0], shin, taper=1.1)),
                 *details)]


family("Legs", {
    "Trousers": legs("legs", "legs*0.92"),
    "Shorts": legs("legs", "skin"),
    "Bare": legs("skin", "skin"),
    "Cargo": legs("legs", "legs*0.92", on("LegR", box([0.26, 0.55, 0.6], [0.52, -0.5, 0], "trim"))),
    "Armoured": legs("legs", "legs*0.92", on("ShinR", box([0.66, 0.66, 0.36], [0, -0.08, 0.4], "top"))),
})

SHOE = [box([0.92, 0.62, 1.4], [0, -0.1, 0.22], "shoes", bevel=0.2), box([0.98, 0.2, 1.46], [0, -0.4, 0.22], "sole")]

family("Shoes", {
    "Trainers": [both(on("FootR", *SHOE))],
    "Boots": [both(on("FootR", *SHOE), on("ShinR", rod(0.5, 0.6, [0, -0.55, 0], "shoes", taper=1.1)))],
})

family("Extras", {
    "None": [],
    "Scarf": [box([2.1, 0.5, 1.85], [0, 1.8, 0.05], "trim", bevel=0.18),
              box([0.6, 0.14, 1.9], [0.5, 1.35, -1.6], "trim", turn=[-32, -14, 0]),
              box([0.5, 0.14, 1.3], [-0.1, 1.3, -1.3], "trim*0.88", turn=[-48, 10, 0])],
    "Pack": [box([1.6, 1.5, 0.95], [0, 0.85, -1.15], "gear", bevel=0.22),
             box([1.1, 0.22, 0.1], [0, 1.0, -1.65], "light"),
             both(box([0.26, 1.3, 1.62], [0.66, 1.25, 0], "gear"))],
    "Tanks": [both(rod(0.58, 2.2, [0.62, 1.0, -1.35], "trim", bevel=0.22), rod(0.61, 0.3, [0.62, 1.3, -1.35], "light"),
                   box([0.26, 1.3, 1.62], [0.66, 1.25, 0], "gear"))],
    "Cape": [box([3.2, 3.3, 0.16], [0, 0.2, -1.25], "hat*0.85", taper=[0.6, 1], turn=[15, 0, 0]),
             spot([0.4, 0.4], [0, 1.55, 0.84], "light", 5)],
    "Bandolier": [box([0.45, 2.7, 1.66], [0, 0.9, 0], "dark", turn=[0, 0, 40]),
                  *(ball(0.3, [x, 0.9 - 1.2 * x, 0.92], "light", 5) for x in (-0.45, 0, 0.45))],
    "Spikes": [both(box([1.2, 0.5, 1.3], [1.4, 1.8, 0], "dark", turn=[0, 0, -20]),
                    spike(0.32, 1, [1.65, 1.9, 0], [0, 0, -42], "metal"))],
    "Aerial": [box([1.5, 1.4, 0.8], [0, 0.9, -1.1], "gear"), rod(0.07, 3.4, [0.6, 3.2, -1.6], "metal", sides=3),
               ball(0.28, [0.6, 5, -1.6], "light", 5)],
}, bone="Chest")
