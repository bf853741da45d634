"""A lineman under a lightning coil, a rigger with a load of pylons, and the linemen's champion."""

from Kit.People._parts import ball, both, box, profile, rod, spike
from Models.Gangs._rogue import champion, kit_weapon, rogue

COIL = {"at": [0, 1.2, -2], "parts": [
    rod(0.3, 4.6, [0, 2.3, 0], "iron"), ball(0.85, [0, 5.2, 0], "light"),
    *({"torus": [1.05 - 0.17 * i, 0.2], "at": [0, 2.2 + 0.75 * i, 0], "color": "#F0A050"} for i in range(3))]}
BATTERY = box([1.9, 1.7, 1.3], [0, 0.9, -1.4], "gold", bevel=0.2)

lineman = rogue("Lineman", "Purple", "Rifle", "Visor", "Tops/Jacket Hair/Spiky", colours={"hair": "#FFE9A8", "trim": "#FFC23D"},
                chest=[BATTERY, COIL], hand=[kit_weapon("Coil")])

rogue("Rigger", "Orange", "Melee", "Masked", "Tops/Armour Hats/Helmet Legs/Cargo",
      chest=[box([3.4, 0.6, 1.3], [0, 0.6, -1.5], "iron"),
             both(spike(0.7, 3.2, [1.2, 0.8, -1.7], [0, 0, -22], "metal", 6), ball(0.6, [2.4, 3.8, -1.7], "light", 6))],
      hand=[box([0.3, 3, 0.45], [0, 1, 0], "metal"),
            profile([[-0.8, 2.3], [0.8, 2.3], [0.9, 3.7], [0.35, 3.7], [0.35, 3], [-0.35, 3], [-0.35, 3.7], [-0.9, 3.7]], 0.4, "red")])

# It carries a whole transmission tower.
champion("LiveWire", 18, lineman, face="GasMask", wears="Tops/Armour Legs/Armoured Hats/Hardhat", colours={"trim": "#FFC23D", "hat": "#FF8A1F"},
         head=[both({"extrude": [[1.3, 1], [2.5, 1.9], [2.1, 2.1], [3.2, 3.5], [1.5, 2.3], [1.9, 2], [1.3, 1.7]], "depth": 0.3, "color": "fire"})],
         chest=[BATTERY, both(box([0.22, 5.4, 0.3], [0.55, 3.8, -1.9], "metal", turn=[0, 0, 9]),
                              box([0.14, 1.9, 0.2], [0, 3.2, -1.9], "metal", turn=[0, 0, 42]),
                              ball(0.38, [[2.3, 4, -1.9], [1.6, 5.1, -1.9]], "light", 5)),
                box([4.8, 0.24, 0.36], [0, 4.4, -1.9], "red"), box([3.4, 0.24, 0.36], [0, 5.5, -1.9], "red")])
