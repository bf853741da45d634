"""The weapon fashions, two for each family. The first gun of a family is held in one hand, the second in both."""

from recipe import asset, rows

from Kit.People._parts import ball, barrel, both, box, profile, rod, spike

BORE = 0.62
ORIGIN = "0,0,0"
GRIP = box([0.38, 0.95, 0.48], [0, -0.05, 0], "#33374D", turn=[14, 0, 0])
SPARK = "#7DF9FF glow"


def hoop(radius, z, color):
    return {"torus": [radius, 0.1], "at": [0, BORE, z], "turn": [90, 0, 0], "color": color}


SOAKER = [GRIP, barrel(0.42, 2.3, [0, BORE, 0.7], "#3BE07F", bevel=0.12), barrel(0.26, 0.7, [0, BORE, 2.1], "#FF8A2B"),
          ball([0.5, 0.5, 0.8], [0, 1.4, 0.3], "#4FC3FF"), barrel(0.24, 0.9, [0, 0.12, 1.3], "#FFD23F"),
          hoop(0.42, 1.6, "#FF8A2B")]
SHARK = [GRIP, ball([0.62, 0.7, 2.1], [0, 0.8, 1.3], "#5B8FD6"), ball([0.56, 0.42, 1.7], [0, 0.42, 1.45], "#F4F6FF"),
         barrel(0.3, 1.0, [0, BORE, 3.2], "#D3163F"),
         profile([[0.6, 1.3], [0.4, 2.3], [1.7, 1.3]], 0.2, "#4470B5"),
         profile([[-0.5, 0.8], [-1.6, 1.9], [-1.2, 0.8], [-1.5, 0]], 0.2, "#4470B5"),
         both(ball(0.15, [0.44, 1.05, 2.4], "#1B1630", 5), spike(0.36, 0.9, [0.45, 0.6, 1.3], [-30, 0, -110], "#4470B5"),
              *(spike(0.1, 0.3, [x, 0.8, z], [180, 0, 0], "#FFFFFF") for x, z in ((0.46, 2.7), (0.36, 3))))]
RAY_GUN = [GRIP, ball([0.6, 0.6, 0.9], [0, BORE, 0.35], "#FF4D5E"), barrel(0.14, 1.3, [0, BORE, 1.7], "#D5DCEE"),
           hoop(0.48, 1.35, SPARK), hoop(0.38, 1.7, SPARK), hoop(0.28, 2.05, SPARK),
           ball(0.24, [0, BORE, 2.4], "#FFD23F", 6), profile([[-0.7, 0.9], [-0.8, 1.8], [0.7, 1.1]], 0.14, "#FFD23F")]
GUITAR = [GRIP, profile([[1.2, BORE + 0.35], [-1.5, 1.9], [-0.5, BORE], [-1.5, -0.6], [1.2, BORE - 0.35]], 0.4, "#9A55F5"),
          box([0.26, 0.34, 2.6], [0, BORE, 2.1], "#E8C98F"), box([0.46, 0.1, 3.4], [0, BORE, 1.5], SPARK),
          box([0.48, 0.6, 0.2], [0, BORE, 0.3], "#F4F6FF", row=[2, 0, 0, 0.45]),
          profile([[3.3, 0.3], [3.2, 1.1], [4.1, 0.9], [3.8, 0.45]], 0.3, "#9A55F5")]
BANANA = [{"tube": [[0, 0.9, 1.3], [0, 0.5, 0.7], [0, -0.1, 0.2], [0, -0.8, 0.1]], "radius": [0.46, 0.14], "sides": 5,
           "at": [0, 0.5, 0], "color": "#FFD93B"},
          {"tube": [[0, 0.8, 1.15], [0, 1.1, 2], [0, 0.9, 2.9]], "radius": [0.46, 0.14], "sides": 5, "at": [0, 0.5, 0],
           "color": "#FFE35C"},
          ball(0.17, [0, 1.4, 2.9], "#6B4A22", 4), rod(0.15, 0.5, [0, -0.45, 0.1], "#6B8A2A", sides=4)]
BAT_OUTLINE = [[1.3, 0.1], [0.9, 0.6], [0.5, 0.35], [0.1, 0.7], [-0.7, 0.5], [0.2, 1.7], [0.9, 1.3], [1.05, 1.8],
               [1.3, 1.5], [1.55, 1.8], [1.7, 1.3], [2.4, 1.7], [3.3, 0.5], [2.5, 0.7], [2.1, 0.35], [1.7, 0.6]]
NIGHT_WING = [profile(BAT_OUTLINE, 0.24, "#5A3FA8"),
              *(box([0.3, 0.14, 0.16], [0, 1.2, z], "#FF3355 glow") for z in (1.14, 1.46))]

# name: (parts, the muzzle's z)
SKINS = {"Gun_Fashion_1": (SOAKER, 2.5), "Gun_Fashion_2": (SHARK, 3.8), "Lightning_Fashion_1": (RAY_GUN, 2.6),
         "Lightning_Fashion_2": (GUITAR, 4.1), "Boomerang_Fashion_1": (BANANA, 1.5),
         "Boomerang_Fashion_2": (NIGHT_WING, 1.5)}

for name, (parts, muzzle) in SKINS.items():
    address = f"Models/PlayerModels/Weapons/{name}"
    asset(address, {"parts": parts, "children": [{"name": "Muzzle", "position": [0, BORE, muzzle]},
                                                 {"name": "BulletShell", "position": [0.4, BORE, 0.5]}]})
    asset(f"UIAssets/Equips/Fashion/Icon/{name}.png",
          {"class": "ModelPicture", "of": address, "view": [10, 255, -24], "size": 256})

for table in ("WeaponModelConfig", "Game_WeaponModelConfig"):
    rows(f"ConfigTable/ModelConf/{table}.txt",
         [[name, 1, f"Models/PlayerModels/Weapons/{name}", *[ORIGIN] * 4] for name in SKINS])
