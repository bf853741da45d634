"""A snowballer in a bobble hat, a hockey player, and a snowman gone bad."""

from Kit.People._parts import ball, both, box, on, rod, spike
from Models.Bosses._figure import glare
from Models.Gangs._rogue import champion, rogue

snowballer = rogue(
    "Snowballer", "Purple", "Throw", "Angry", "Tops/Hoodie Hair/Nape Hats/Beanie Extras/Scarf", colours={"trim": "#FF8A1F", "hands": "#FF8A1F"},
    hand=[ball(1.25, [0, 1, 0.3], "white"), {"torus": [1.25, 0.15], "at": [0, 1, 0.3], "color": "light"}],
    chest=[rod(1, 1.5, [0, 0.9, -1.8], "wood", taper=1.3), ball(0.65, [[-0.55, 1.9, -1.8], [0.55, 1.9, -1.8], [0, 2.6, -1.9]], "white", 6)])

rogue("Skater", "Red", "Melee", "Angry", "Tops/Armour Hats/Helmet Legs/Armoured", colours={"trim": "#2B2238"},
      build={"chest": 1.2, "head": 0.8},
      head=[box([2.4, 0.12, 0.12], [0, 0.8, 1.5], "white", row=[3, 0, 0.4, 0]), box([0.12, 1.3, 0.12], [0, 0.9, 1.5], "white", row=[3, 1.1, 0, 0])],
      hand=[box([0.3, 4.8, 0.36], [0, 1.6, 0], "gold"), box([0.3, 0.7, 2], [0, 4.2, 0.8], "light", turn=[-22, 0, 0])],
      more=[both(on("FootR", box([0.2, 0.3, 2.6], [0, -0.4, 0.35], "metal")))])

champion("Avalanche", 19, snowballer, wears="Tops/Hoodie Extras/Scarf",
         colours={"top": "#F4F0FF", "skin": "#F4F0FF", "trim": "#F0384A", "hands": "#F0384A"},
         head=[ball([2.3, 2.05, 2.2], [0, 1.3, 0], "white", 10), glare(0.7, 1.75, 2.1, 0.75, "light"),
               spike(0.4, 1.9, [0, 1.15, 2], [95, 0, 0], "#FF8A1F", 6), ball(0.17, [0, 0.45, 1.95], "dark", 4, row=[5, 0.4, 0, 0]),
               rod(1.55, 1.8, [0.3, 3.7, 0], "#9B4DF0", sides=8, taper=0.72, turn=[0, 0, -12]),
               both({"tube": [[1.4, 2.8, 0], [2.6, 3.6, 0], [2.9, 4.8, 0]], "radius": [0.2, 0.08], "sides": 4, "color": "wood*0.7"})],
         chest=[ball([1.55, 1.3, 1.4], [0, 0.8, 0], "white"), ball(0.2, [0, 0.9, 1.38], "dark", 4, row=[2, 0, 0.55, 0])],
         more=[on("Hips", ball([2.1, 1.4, 1.9], [0, -0.1, 0], "white*0.94", 10))])
