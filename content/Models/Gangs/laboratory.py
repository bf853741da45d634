"""A rocketeer, a test subject before and after its flask, and the machine that is to replace the rocketeers."""

from Kit.People._parts import ball, barrel, both, box, on, patch, rod, spike
from Models.Gangs._rogue import champion, kit_weapon, rogue


def rocket(at):
    return {"at": at, "parts": [rod(0.45, 2.4, [0, 0, 0], "white"), spike(0.5, 1, [0, 1.2, 0], [0, 0, 0], "light", 6)]}


rocketeer = rogue("Rocketeer", "Orange", "Heavy", "Visor", "Tops/Armour Hats/Helmet Legs/Armoured", colours={"hat": "#FFF4EA", "trim": "#FF8A1F"},
                  hand=[kit_weapon("Launcher", scale=1.3)], chest=[both(rocket([1.1, 2, -1.6]))])

rogue("Subject", "Orange", "Throw", "Angry", "Tops/Tee Hair/Afro Shoes/Trainers", colours={"hair": "#B05CFF", "skin": "#D9C4EA", "legs": "#FF8A1F"},
      hand=[ball(1.1, [0, 1, 0.3], "light"), rod(0.4, 1.2, [0, 2.3, 0.3], "white")])

rogue("Mutant", "Purple", "Unarmed", "Angry", "Tops/Vest Hair/Mohawk Legs/Shorts", build={"chest": 1.5, "head": 0.6},
      colours={"skin": "#A55CF0", "top": "#FF8A1F", "legs": "#FF8A1F", "hair": "#FF5CE1"},
      chest=[ball([1.2, 1, 0.9], [0, 1.5, -0.8], "skin*0.85"), spike(0.35, 1.4, [0, 2, -1.1], [-35, 0, 0], "light", row=[3, 0.75, 0, 0])],
      more=[both(on("HandR", ball(0.8, [0, -0.3, 0], "skin*0.85", 6)))])

champion("Prototype", 22, rocketeer, colours={"top": "#E8E4F4", "trim": "#F0384A", "skin": "#8A90B0", "hat": "#F0384A"},
         head=[barrel(0.6, 0.3, [0, 1.2, 1.45], "light", sides=8), patch([0.14, 0.45], [0, 0.45, 1.24], "dark", row=[5, 0.3, 0, 0]),
               both(box([0.2, 2.4, 0.7], [1.9, 2.6, -0.3], "white", taper=[1, 0.3], turn=[-15, 0, -20]))],
         chest=[both(box([1.5, 1.4, 2], [2, 2.6, -0.5], "red", bevel=0.2),
                     spike(0.28, 0.8, [2, 2.6, 0.5], [90, 0, 0], "light", 6, row=[[2, 0.65, 0, 0], [2, 0, 0.6, 0]]),
                     rod(0.6, 2, [0.7, 0.9, -1.5], "iron"), spike(0.5, 1.3, [0.7, -0.1, -1.5], [180, 0, 0], "fire", 6),
                     box([2.4, 0.2, 1.2], [2.2, 1, -1.9], "white", turn=[0, 25, 8]))])
