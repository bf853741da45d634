"""A bailiff with a shield and a truncheon, and the judge who sends them."""

from Kit.People._parts import ball, barrel, both, box, dome, rod
from Models.Gangs._rogue import champion, rogue

bailiff = rogue(
    "Bailiff", "Red", "Melee", "Shades", "Tops/Suit Hair/Nape", colours={"hair": "#2B2238"},
    head=[dome([1.55, 1.5, 1.45], [0, 2.2, 0], "iron"), rod(1.95, 0.18, [0, 2.15, 0], "iron", sides=10),
          rod(1.58, 0.35, [0, 2.4, 0], "top", sides=8)],
    chest=[{"at": [-1.2, 0.3, 1.9], "turn": [-10, -18, 0], "parts": [
        box([2.8, 4, 0.5], [0, 0, 0], "metal", bevel=0.2), box([2.2, 3.3, 0.56], [0, 0, 0.04], "top*0.8"),
        barrel(0.7, 0.3, [0, 0.2, 0.4], "gold", sides=8), box([2, 0.25, 0.25], [0, 0.2, 0.55], "white", around=[2, "z", 90])]}],
    hand=[rod(0.26, 4, [0, 1.4, 0], "dark"), rod(0.34, 1.1, [0, 3, 0], "light")])

champion("Foreclosure", 17, bailiff, face="Angry", wears="Tops/Coat Extras/Cape", colours={"top": "#A8264F", "hair": "#FFF4EA"},
         head=[dome([1.75, 1.2, 1.6], [0, 1.9, -0.1], "white"), box([2.9, 2.6, 0.8], [0, 0.8, -1.2], "white*0.9", bevel=0.3),
               both(barrel(0.5, 1.7, [1.75, 0.9, 0], "white", row=[4, 0, 0.8, 0])), ball(0.55, [0, 2.4, 1.1], "white", 6, row=[3, 0.85, 0, 0])],
         hand=[rod(0.2, 4, [0, 1.2, 0], "wood"), barrel(0.9, 2.5, [0, 3.4, 0], "wood*0.8", sides=8),
               barrel(1, 0.3, [0, 3.4, 0], "gold", sides=8, row=[2, 0, 0, 1.8])])
