"""A lineman under a lightning coil, a rigger with a load of pylons, and the linemen's champion."""

from Kit.People._parts import ball, both, box, profile, rod, spike
from Models.Gangs._rogue import champion, kit_weapon, rogue


def coil(at, lean=0):
    return {"at": at, "turn": [0, 0, lean], "parts": [
        rod(0.3, 4.6, [0, 2.3, 0], "iron"), ball(0.85, [0, 5.2, 0], "light"),
        *({"torus": [1.05 - 0.17 * i, 0.2], "at": [0, 2.2 + 0.75 * i, 0], "color": "#F0A050"} for i in range(3))]}


BATTERY = box([1.9, 1.7, 1.3], [0, 0.9, -1.4], "gold", bevel=0.2)

lineman = rogue("Lineman", "Purple", "Rifle", "Visor", "Tops/Jacket Hair/Spiky", colours={"hair": "#FFE9A8", "trim": "#FFC23D"},
                chest=[BATTERY, coil([0, 1.2, -2])], hand=[kit_weapon("Coil")])

rogue("Rigger", "Orange", "Melee", "Masked", "Tops/Armour Hats/Helmet Legs/Cargo",
      chest=[box([3.4, 0.6, 1.3], [0, 0.6, -1.5], "iron"),
             both(spike(0.7, 3.2, [1.2, 0.8, -1.7], [0, 0, -22], "metal", 6), ball(0.6, [2.4, 3.8, -1.7], "light", 6))],
      hand=[box([0.3, 3, 0.45], [0, 1, 0], "metal"),
            profile([[-0.8, 2.3], [0.8, 2.3], [0.9, 3.7], [0.35, 3.7], [0.35, 3], [-0.35, 3], [-0.35, 3.7], [-0.9, 3.7]], 0.4, "red")])

champion("LiveWire", 18, lineman, wears="Tops/Armour Legs/Armoured", colours={"trim": "#FFC23D", "skin": "#C9B8D9"},
         head=[ball([1.7, 1.7, 1.6], [0, 3.5, 0], "#FFF0A8 glow"), rod(1.45, 0.3, [0, 2.2, 0], "metal", sides=8, row=[2, 0, 0.4, 0]),
               both({"extrude": [[1.3, 1], [2.5, 1.9], [2.1, 2.1], [3.2, 3.5], [1.5, 2.3], [1.9, 2], [1.3, 1.7]], "depth": 0.3, "color": "gold"})],
         chest=[BATTERY, both(coil([0.7, 0.6, -1.5], -32))])
