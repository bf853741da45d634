"""A beekeeper with a hive, a groundsman with a brush cutter, and the queen of the hive."""

from Kit.People._parts import ball, barrel, both, box, on, rod, spike
from Models.Gangs._rogue import champion, rogue

HIVE = [{"torus": [radius, 0.42], "at": [0, 0.6 + 0.65 * i, -2.1], "color": "gold" if i % 2 else "gold*0.75"}
        for i, radius in enumerate((1, 1.25, 1.25, 1.05, 0.75, 0.35))]

beekeeper = rogue(
    "Beekeeper", "Orange", "Pistol", "GasMask", "Tops/Hoodie", colours={"hands": "#FFF4EA"},
    head=[rod(2.2, 0.18, [0, 2.4, 0], "white", sides=10), rod(1.3, 0.7, [0, 2.8, 0], "top", sides=8, taper=0.8),
          rod(1.8, 2.2, [0, 1.25, 0], "#FFF4EA48", sides=10, taper=1.15, blend="alpha")],
    chest=[*HIVE, ball(0.3, [[1.9, 3.6, -1.6], [-1.8, 4.2, -2.2], [0.6, 5, -2.4]], "light", 4)],
    hand=[barrel(0.6, 1.3, [0, 0.6, 0.7], "metal"), spike(0.6, 1.1, [0, 0.6, 1.35], [90, 0, 0], "light", 6)])

rogue("Groundsman", "Red", "Heavy", "Bearded", "Tops/Overalls Hair/Short Hats/Headset", colours={"hair": "#7A4B32"},
      chest=[box([1.6, 1.5, 1.1], [0, 0.9, -1.2], "gold", bevel=0.25)],
      hand=[barrel(0.2, 4, [0, 0.4, 1.3], "iron"), box([0.9, 0.9, 1.2], [0, 0.4, -0.2], "gold", bevel=0.2),
            {"at": [0, 0.2, 3.7], "parts": [rod(1.4, 0.2, [0, 0, 0], "metal", sides=10), rod(0.55, 0.5, [0, 0.1, 0], "top"),
                                            spike(0.42, 0.8, [1.25, 0, 0], [0, 30, -90], "light", around=8)]}])

champion("QueenBee", 16, beekeeper, face="Angry", wears="Tops/Dress Hair/Long Legs/Bare", stance="Rifle",
         colours={"top": "#FFB020", "trim": "#2B2238", "hair": "#2B2238", "skin": "#F6BE96"},
         head=[*({"torus": [1.25 - 0.3 * i, 0.4], "at": [0, 2.9 + 0.55 * i, -0.1], "color": "gold" if i % 2 == 0 else "dark"} for i in range(4)),
               both({"tube": [[0.9, 2.5, 0.9], [1.6, 3.8, 1.2], [2.3, 4, 1.5]], "radius": 0.1, "sides": 4, "color": "dark"},
                    ball(0.36, [2.3, 4, 1.5], "light", 5))],
         chest=[both(ball([2.1, 0.9, 0.14], [2.4, 2.3, -1.3], "#FFE3FAC0 glow", turn=[35, 0, 28], blend="alpha"),
                     ball([1.5, 0.65, 0.14], [2, 0.9, -1.5], "#FFE3FAC0 glow", turn=[35, 0, -14], blend="alpha"))],
         hand=[barrel(0.15, 3.4, [0, 0.5, 1], "gold"), spike(0.5, 2, [0, 0.5, 2.6], [90, 0, 0], "light", 6)],
         more=[on("Hips", ball([1.3, 1.2, 1.9], [0, 0, -2.3], "gold"), barrel(1.25, 0.4, [0, 0, -2.3], "dark", sides=8, row=[2, 0, 0, 1.1]),
                  spike(0.45, 1.3, [0, 0, -4], [-90, 0, 0], "light"))])
