"""The five body fashions, and their icons. Each is a head, a top and trousers, which the vampire dissolves by name."""

from recipe import asset

from Kit.People._parts import ball, both, box, on, patch, rod, spike, spot

from _body import FOLDER, kit, sheet, skinned

FACE = 1.22


def head(*features):
    return on("Head", box([2.7, 2.4, 2.4], [0, 1.2, 0], "skin", bevel=0.42), *features)


def eyes(size, color, y=1.15, z=0.0, sides=8, **more):
    return both(spot(size, [0.55, y, FACE + z], color, sides, **more))


CAPE = [[0, 1.8], [1.3, 1.8], [2.9, -0.2], [2.7, -1.9], [2, -1.3], [1.35, -2.1], [0.7, -1.5], [0, -2.2]]
COLLAR = [[0, 0], [1.2, 0], [2.4, 2.3], [1.3, 1.6], [0, 1.8]]
VAMPIRE = (
    {"skin": "#E4DDF2", "hair": "#453670", "top": "#54409A", "trim": "#F4F6FF", "under": "#D3163F", "legs": "#392C66",
     "shoes": "#1B1630", "sole": "#D3163F", "light": "#FF3355 glow"},
    [head(eyes([0.55, 0.42], "light"), eyes([0.14, 0.36], "eye", z=0.02),
          both(patch([0.75, 0.17], [0.55, 1.45, FACE + 0.04], "hair", turn=[0, 0, 22]),
               spike(0.12, 0.4, [0.26, 0.56, FACE + 0.04], [180, 0, 0], "#FFFFFF glow"),
               spike(0.36, 1.1, [1.25, 1.1, 0], [-14, 0, -62], "skin"),
               spike(0.7, 1.3, [0.8, 2.3, -0.3], [-48, 0, -34], "hair")),
          patch([0.85, 0.12], [0, 0.58, FACE], "under*0.6"),
          box([2.86, 0.9, 2.6], [0, 2.25, -0.02], "hair", bevel=0.36), box([2.8, 1.5, 1.1], [0, 1.3, -0.8], "hair"),
          sheet([[-0.7, 0.3], [0.7, 0.3], [0, -0.5]], [0, 1.95, FACE + 0.02], "hair"))],
    [*kit("Tops/Suit"),
     on("Chest", ball(0.24, [0, 1.5, 0.85], "light", 5),
        both(sheet(CAPE, [0, 0, -0.95], "under*0.8", turn=[8, -10, 0]),
             sheet(CAPE, [0, 0, -0.83], "under", turn=[8, -10, 0], scale=0.96),
             sheet(COLLAR, [0, 1.7, -1.55], "top", turn=[-8, -16, 0]),
             sheet(COLLAR, [0, 1.7, -1.43], "under", turn=[-8, -16, 0], scale=0.94)))],
    kit("Legs/Trousers", "Shoes/Boots"))

AGENT = (
    {"hair": "#F2C94C", "top": "#2F4380", "trim": "#FFFFFF", "under": "#14C4BC", "legs": "top", "shoes": "#15172B",
     "sole": "#15172B", "hands": "#FFFFFF", "skin": "#EDB088"},
    [*kit("Faces/Shades", "Hair/Quiff"),
     on("Head", box([0.22, 0.42, 0.36], [1.6, 1, 0], "light"),
        {"tube": [[1.6, 0.9, 0.1], [1.45, 0.55, 1], [0.7, 0.5, 1.35]], "radius": 0.06, "sides": 3, "color": "dark"})],
    [*kit("Tops/Suit"),
     on("Chest", patch([0.34, 0.2], [-0.78, 1.25, 0.8], "trim"), box([0.36, 0.3, 0.16], [0, 1.55, 0.82], "under"),
        both(box([0.9, 0.26, 1.3], [1.15, 1.83, 0], "top*1.25"))),
     on("HandL", box([0.55, 1.35, 1.9], [-0.1, -1, 0], "metal", bevel=0.14),
        box([0.6, 0.14, 1.94], [-0.1, -0.8, 0], "under"))],
    kit("Legs/Trousers", "Shoes/Trainers"))

COWBOY = (
    {"skin": "#E0A070", "hair": "#6B3A1E", "hat": "#B5733A", "top": "#F3E2BC", "trim": "#14C4BC", "under": "#E0442F",
     "legs": "#3C66B0", "shoes": "#7A4524", "sole": "#3A2416", "light": "#FFD84A glow"},
    [*kit("Faces/Bold", "Hair/Nape", "Hats/Cowboy"),
     on("Head", both(box([0.75, 0.24, 0.2], [0.36, 0.66, FACE + 0.06], "hair", turn=[0, 0, -18])),
        rod(2.9, 0.14, [0, 2.02, 0], "hat*0.9", sides=10, turn=[-6, 0, 0], scale=[0.8, 1, 1]),
        box([0.9, 0.07, 0.07], [0.7, 0.4, 1.45], "light", turn=[0, -30, -14]))],
    [*kit("Tops/Jacket"),
     on("Chest", rod(2.3, 1.2, [0, 1.2, 0], "#D9822B", sides=4, taper=0.45, scale=[1, 1, 0.66]),
        rod(2.42, 0.22, [0, 0.62, 0], "trim", sides=4, taper=0.92, scale=[1, 1, 0.66]),
        box([1.9, 0.4, 1.7], [0, 1.85, 0.05], "under", bevel=0.15),
        sheet([[-0.7, 0.3], [0.7, 0.3], [0, -0.65]], [0, 1.55, 1.12], "under", turn=[-24, 0, 0]))],
    [*kit("Legs/Trousers", "Shoes/Boots"), on("Hips", spot([0.6, 0.46], [0, 0.2, 0.78], "light", 6)),
     both(on("LegR", box([0.36, 0.9, 0.62], [0.54, -0.45, 0], "shoes")),
          on("FootR", ball(0.2, [0, -0.05, -0.66], "light", 4)))])

CLOWN = (
    {"skin": "#FFFDF7", "top": "#FFD23F", "trim": "#FF3B55", "under": "#3D8BFF", "legs": "#3D8BFF", "hair": "#3BE07F",
     "shoes": "#FF3B55", "hands": "#FFFFFF"},
    [head(eyes([0.62, 1.1], "under", 1.3, sides=4), eyes([0.3, 0.42], "eye", 1.3, 0.02),
          spot([1.6, 0.62], [0, 0.5, FACE], "trim"), spot([1.1, 0.24], [0, 0.54, FACE + 0.02], "#FFFFFF"),
          ball(0.38, [0, 0.95, FACE + 0.2], "trim", 6),
          both(ball(0.95, [1.65, 1.9, -0.2], "hair", 6), ball(0.8, [0.75, 1.6, -1.2], "hair*0.85", 5)),
          spike(0.85, 1.8, [0.15, 2.3, 0], [0, 0, -12], "under", 6), ball(0.34, [0.53, 4.1, 0], "top", 5))],
    [*kit("Tops/Hoodie"),
     on("Chest", ball([1.35, 1.05, 1.15], [0, 0.45, 0.05], "top"),
        rod(1.75, 0.34, [0, 1.8, 0], "#FFFFFF", sides=7), rod(1.9, 0.16, [0, 1.66, 0], "trim", sides=7, turn=[0, 26, 0]),
        ball(0.26, [0, 1.1, 1], "trim", 5), ball(0.26, [0, 0.45, 1.2], "under", 5))],
    [*kit("Legs/Trousers"),
     both(on("LegR", ball([0.68, 0.7, 0.7], [0.05, -0.55, 0], "legs", 6)),
          on("ShinR", rod(0.56, 0.2, [0, -0.6, 0], "#FFFFFF")),
          on("FootR", ball([0.62, 0.46, 1.2], [0.05, -0.06, 0.55], "shoes")))])

BLADE = [[0, 0.4], [1.6, 0.6], [3, -0.1], [3.9, -1.5], [2.6, -0.6], [1.4, -0.3], [0, -0.4]]
DEATH_GOD = (
    {"skin": "#F0EBD8", "hat": "#565A94", "top": "#565A94", "trim": "#1C1A36", "under": "#1C1A36", "legs": "#1C1A36",
     "shoes": "#1C1A36", "sole": "#1C1A36", "light": "#5CFFD0 glow"},
    [*kit("Hats/Hood"),
     head(eyes([0.82, 0.78], "eye", 1.22), eyes([0.3, 0.34], "light", 1.2, 0.02),
          spot([0.3, 0.34], [0, 0.74, FACE], "eye", 3), patch([1.3, 0.06], [0, 0.42, FACE], "eye"),
          patch([0.07, 0.34], [0, 0.4, FACE], "eye", row=[4, 0.3, 0, 0]))],
    [*kit("Tops/Coat"),
     on("Chest", patch([0.62, 0.12], [0, 0.95, 0.8], "skin", row=[3, 0, 0.28, 0]), ball(0.24, [0, 1.55, 0.85], "light", 5),
        both(spike(0.75, 1.4, [1.1, 1.6, 0], [0, 0, -66], "top*1.2")),
        {"at": [0, 1.2, -1.75], "turn": [0, 0, 26],
         "parts": [rod(0.14, 7, [0, 0.6, 0], "wood*0.6", sides=4), sheet(BLADE, [0, 3.7, 0], "metal"),
                   sheet(BLADE, [0, 3.52, 0], "light", 0.08), ball(0.4, [0, 3.8, 0], "skin", 5)]})],
    [*kit("Legs/Trousers", "Shoes/Trainers"),
     on("Hips", rod(1.65, 1.7, [0, -0.6, -0.05], "top*0.9", sides=7, taper=0.62, scale=[1, 1, 0.85]),
        rod(1.7, 0.14, [0, -1.42, -0.05], "light", sides=7, scale=[1, 1, 0.85]))])

BODIES = {"XiXueGui": VAMPIRE, "XiZhuang": AGENT, "NiuZai": COWBOY, "XiaoChou": CLOWN, "SiShen": DEATH_GOD}

for number, (name, (palette, *pieces)) in enumerate(BODIES.items(), 1):
    material = {"material": "Kit/Materials/Dissolve"} if name == "XiXueGui" else {}
    address = f"{FOLDER}/Tuvrin_JS_Fashion_{number}.FBX"
    asset(address, {"children": [{"name": f"Tuvrin_JS_{name}_{piece}", **skinned(parts, palette), **material}
                                 for piece, parts in zip(("Tou", "YiFu", "KuZi"), pieces)]})
    asset(f"UIAssets/Equips/Fashion/Icon/{name}.png",
          {"class": "ModelPicture", "of": address, "view": [8, 198, 0], "size": 256})
