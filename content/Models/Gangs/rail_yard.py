"""A stoker with a shovel of live coals, a tunneller with a drill, and a champion of each."""

from Kit.People._parts import ball, barrel, both, box, dome, on, rod, spike
from Models.Gangs._rogue import champion, rogue

stoker = rogue(
    "Stoker", "Red", "Melee", "Angry", "Tops/Overalls Hair/Nape Hats/Cap", colours={"hat": "#4B4866", "hair": "#2B2238"},
    hand=[rod(0.16, 3.6, [0, 1, 0], "wood"), box([1.9, 2, 0.25], [0, 3.6, 0], "metal"), ball(0.5, [0, 3.7, 0.3], "light", 5, row=[2, 0.8, 0.3, 0])],
    chest=[box([2.2, 2.4, 1.5], [0, 1.3, -1.7], "iron", taper=1.3),
           ball(0.6, [0, 2.7, -1.8], ["light", "dark", "dark", "light"], 5, row=[[3, 0.85, 0, 0], [2, 0, 0, 0.8]])])

champion("Cinder", 14, stoker, face="Bearded", wears="Tops/Overalls Hair/Nape",
         colours={"top": "#FF8A1F", "hair": "#FF6A3A", "skin": "#B98A70"},
         head=[rod(2, 0.2, [0, 2.1, 0], "iron", sides=10), rod(1.3, 1.7, [0, 3, 0], "iron", sides=8, taper=1.25),
               rod(1.45, 0.4, [0, 2.5, 0], "gold", sides=8), spike(1.25, 1.7, [0, 3.8, 0], [0, 0, 0], "fire", 6)],
         chest=[box([2.8, 2.8, 1.9], [0, 1.2, -1.8], "iron", bevel=0.3), box([2, 0.2, 0.25], [0, 2.6, -1.9], "fire", row=[3, 0, 0, 0.5]),
                both(rod(0.42, 3, [1.6, 2.9, -1.8], "dark", taper=1.6, turn=[0, 0, -14]), ball(0.6, [2, 4.4, -1.8], "light", 5))])

tunneller = rogue(
    "Tunneller", "Purple", "Heavy", "Visor", "Tops/Overalls Hair/Nape Hats/Hardhat",
    hand=[box([1.3, 1.3, 1.7], [0, 0.5, 0.5], "gold", bevel=0.25), spike(1.25, 3.4, [0, 0.5, 1.4], [90, 0, 0], "metal", 8),
          *(barrel(1.25 - 0.33 * i, 0.2, [0, 0.5, 1.7 + 0.9 * i], "light", sides=8) for i in range(3))])

champion("MoleKing", 15, tunneller, face="Shades", wears="Tops/Armour Extras/Cape",
         colours={"skin": "#7A5A78", "hat": "#F0384A", "trim": "#FFF4EA"},
         head=[spike(0.75, 1.6, [0, 0.6, 1.1], [90, 0, 0], "skin*1.2", 6), ball(0.42, [0, 0.62, 2.6], "#FF9CB5", 6),
               both(box([0.3, 0.55, 0.15], [0.18, -0.05, 1.6], "white"), box([1.4, 0.07, 0.07], [1, 0.7, 2], "white", turn=[0, 0, 12]),
                    ball(0.5, [1.45, 2, 0], "#FF9CB5", 6)),
               rod(1.3, 0.7, [0, 2.7, 0], "gold", sides=8), dome(1.1, [0, 2.9, 0], "red"),
               spike(0.42, 1.2, [1.1, 2.9, 0], [0, 0, -14], "gold", around=6), barrel(0.4, 0.4, [0, 2.75, 1.3], "fire")],
         more=[on("HandL", spike(0.2, 1.3, [0, -0.2, 0], [180, 0, 0], "white", row=[3, 0, 0, 0.35]))])
