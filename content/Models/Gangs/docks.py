"""A harpooner in oilskins, a runner with a powder keg, and the harpooners' champion."""

from Kit.People._parts import ball, barrel, both, box, dome, profile, rod, spike, spot
from Models.Gangs._rogue import champion, rogue

HARPOON_GUN = [box([0.6, 0.8, 2.8], [0, 0.5, 0.6], "wood", bevel=0.14), barrel(0.14, 4, [0, 1, 2.8], "metal"),
               rod(0.6, 0.8, [0, -0.1, 1.3], "white", turn=[0, 0, 90]),
               {"extrude": [[0, 1.5], [0.95, -0.6], [0, 0], [-0.95, -0.6]], "depth": 0.25, "turn": [90, 0, 0],
                "at": [0, 1, 4.8], "color": "light"}]

harpooner = rogue(
    "Harpooner", "Orange", "Rifle", "Bearded", "Tops/Coat Hair/Nape", hand=HARPOON_GUN, colours={"hair": "#F0E6DC"},
    head=[dome([1.6, 1.3, 1.5], [0, 2, 0], "hat"), rod(2.2, 0.4, [0, 1.95, -0.5], "hat*0.85", sides=8, taper=0.75, turn=[-16, 0, 0])],
    chest=[{"torus": [0.85, 0.3], "at": [0, 0.9, -1.1], "turn": [90, 0, 0], "color": "white"}])

rogue("PowderMonkey", "Red", "Unarmed", "Angry", "Tops/Tee Legs/Shorts Hair/Short Hats/Band", colours={"hair": "#3A2452"},
      build={"head": 0.85},
      chest=[{"lathe": [[0, 0], [1.35, 0], [1.75, 1.3], [1.75, 2.5], [1.35, 3.8], [0, 3.8]], "on": [0, 0.8, -2.3], "sides": 10, "color": "red"},
             rod(1.76, 0.35, [0, 2.7, -2.3], "dark", sides=10, row=[2, 0, 1.7, 0]), rod(1.1, 0.1, [0, 4.62, -2.3], "dark", sides=10),
             rod(0.13, 1, [0, 5, -2.3], "white"), ball(0.55, [0, 5.7, -2.3], "fire", 5)])

champion("Narwhal", 12, harpooner, wears="Tops/Coat", colours={"top": "#8A45D8", "hat": "#A98BE0", "hair": "#F0E6DC"},
         head=[ball([1.95, 1.3, 2.3], [0, 2.6, -0.1], "hat"), spike(0.42, 3.6, [0, 3, 1.6], [28, 0, 0], "white", 6),
               both(spot([0.5, 0.5], [1, 2.75, 1.95], "dark", turn=[0, 28, 0]),
                    box([1.7, 0.25, 1], [2.3, 2.2, -0.2], "hat*0.8", turn=[0, 20, -25]),
                    box([1.7, 0.25, 1.1], [0.75, 4.1, -3], "hat*0.8", turn=[30, 25, 15])),
               profile([[-1.2, 3.4], [-2.9, 4.2], [-3, 3.6], [-2, 2]], 0.9, "hat")],
         chest=[*harpooner.chest, both({"parts": [rod(0.1, 4.4, [0, 1.2, 0], "metal"), spike(0.42, 1, [0, 3.3, 0], [0, 0, 0], "light")],
                                        "at": [0.5, 0.6, -1.5], "turn": [0, 0, -38]})])
