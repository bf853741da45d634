"""A firebreather under a straw hat, a butcher with a cleaver, and a festival dragon."""

from Kit.People._parts import ball, barrel, both, box, profile, rod, spike
from Models.Bosses._figure import glare
from Models.Gangs._rogue import champion, rogue

firebreather = rogue(
    "Firebreather", "Red", "Heavy", "Masked", "Tops/Vest Hair/Nape Extras/Tanks", colours={"trim": "#FFC23D", "hair": "#2B2238"},
    head=[{"cone": [2.6, 1.5], "on": [0, 1.95, -0.1], "sides": 10, "color": "#E8B860"}, spike(0.95, 0.6, [0, 2.92, -0.1], [0, 0, 0], "top", 10)],
    hand=[barrel(0.36, 2.8, [0, 0.55, 1], "iron"), barrel(0.4, 1.3, [0, 0.55, 2.9], "gold", taper=2.6, sides=8),
          spike(0.7, 1.5, [0, 0.55, 3.5], [90, 0, 0], "light", 6)])

rogue("Butcher", "Red", "Melee", "Bearded", "Tops/Tee Hair/Nape", colours={"hair": "#3A2452"}, build={"chest": 1.2, "head": 0.82},
      head=[rod(1.45, 1.3, [0, 2.7, 0], "white", sides=8), rod(1.52, 0.4, [0, 2.2, 0], "top", sides=8),
            ball(1, [0.85, 3.6, 0], "white", 6, around=4)],
      chest=[box([1.5, 2.5, 0.2], [0, 0.3, 0.82], "white")],
      hand=[rod(0.2, 1.5, [0, 0.1, 0], "wood"), profile([[-0.3, 0.8], [1.7, 0.9], [1.9, 3.6], [-0.3, 3.5]], 0.3, "metal"),
            box([0.36, 2.8, 0.3], [0, 2.25, 1.85], "light", turn=[4, 0, 0])])

champion("LanternDragon", 13, firebreather, face="Masked", wears="Tops/Armour Legs/Armoured",
         head=[box([3.5, 2.7, 3.1], [0, 1.7, 0], "red", bevel=0.5), box([2.5, 0.95, 2], [0, 1.15, 2.2], "red*1.1", bevel=0.3),
               box([2.3, 0.45, 2], [0, -0.05, 2], "gold", turn=[14, 0, 0]), box([1.7, 0.6, 1.5], [0, 0.4, 2], "fire"),
               spike(0.22, 0.5, [0, 0.75, 3], [180, 0, 0], "white", row=[4, 0.55, 0, 0]), glare(0.85, 2.25, 1.56, 0.95, "fire", "gold"),
               both(ball(0.4, [0.6, 1.65, 2.8], "gold", 5),
                    {"tube": [[1, 2.8, 0], [1.6, 4, -0.6], [1.4, 5, -1.6]], "radius": [0.42, 0.08], "sides": 5, "color": "gold"},
                    {"tube": [[1.1, 1.2, 2.7], [2.4, 1.5, 2.6], [2.9, 0.5, 2.2]], "radius": 0.11, "sides": 4, "color": "white"},
                    spike(0.6, 1.5, [1.5, 1.5, -0.6], [0, 20, -85], "white", row=[3, 0, 0.8, 0])),
               spike(0.5, 1.1, [0, 2.9, -0.2], [-20, 0, 0], "gold", row=[3, 0, 0, 0.9])],
         chest=[part for i in range(5) for part in (
             ball(1.2 - 0.15 * i, [0.7 * (i % 2), 1.3 - 0.25 * i, -1.7 - 1.2 * i], "gold" if i % 2 else "red"),
             spike(0.4, 0.9, [0.7 * (i % 2), 2.35 - 0.4 * i, -1.7 - 1.2 * i], [-20, 0, 0], "fire"))])
