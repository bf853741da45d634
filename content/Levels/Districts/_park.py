"""The park: open lawns, and hedges that make a maze of them."""

from Levels import _life as life
from Levels._description import District, Layout, Site
from Levels._layouts import arena, pair, passer_by, rest_stop, with_chest

DISTRICT = District(
    "Park", landmark="Glasshouse", weather={"drops": 26, "color": "#FFD8A0B0", "speed": 0.1, "length": 0.005,
                                            "width": 0.004, "slant": 0.7},
    site=Site("Lawn", "GravelPath", left=("Wood", "Garden", "Bandstand", "Wood", "Garden"),
              right=("Reeds", "SwanBoat", "Reeds", "Jetty"), fence="Hedge", parked=("FallenLog", "Boulder")),
    arena=arena("FairyRing", "Boulder"), rest_stop=rest_stop("street", "IceCreamCart", "Planter", "Topiary"))

MEADOW = Layout("street", [("IceCreamCart", 26, 10, 250), ("Boulder", 50, -9), ("Bench", 68, 10, 180)])
MAZE = with_chest(Layout("square", [("Hedge", 22, 11, 90), ("Hedge", 22, 1, 90), ("Hedge", 46, -11, 90),
                                    ("Hedge", 46, -1, 90),
                                    ("Hedge", 70, 11, 90), ("Hedge", 70, 1, 90)]), 53, -11)
ROCKERY = Layout("SteppingStones", [("Boulder", 20, 7, 40), ("Boulder", 34, -7), ("Boulder", 52, 6, 130),
                                    ("Boulder", 70, -6, 200)])
FOUNTAIN_LAWN = Layout("street", [("Fountain", 46, 0), *pair("Topiary", 24, 8), *pair("Topiary", 68, 8)])
WINDFALL = Layout("SteppingStones", [("FallenLog", 26, -9, 60), ("FallenLog", 48, 9, 115), ("FallenLog", 70, -9, 70)])
PARTERRE = with_chest(Layout("street", [*pair("Hedge", 28, 7.5, 0), *pair("Hedge", 64, 7.5, 0), ("Sundial", 46, 0)]),
                      64, -12.5)
CROSSED_PATHS = Layout("crossroads", [*pair("Hedge", 28, 11), *pair("Hedge", 72, 11)])

LAYOUTS = [
    life.placed(MEADOW, passer_by(14, -1, "Woman"), passer_by(36, 1, "Student")),
    life.placed(ROCKERY, life.spikes(34, 7), life.spikes(52, -7), life.spikes(70, 7)),
    life.placed(MAZE, life.spikes(46, 10), life.boxes(22, -10), life.boxes(70, -10)),
    life.placed(FOUNTAIN_LAWN, life.pillar(35, 0), life.pillar(58, 0), passer_by(34, 1, "Man"),
                passer_by(34, -1, "Woman")),
    life.placed(WINDFALL, life.fire(48, -8), life.fire(70, 8)),
    life.placed(PARTERRE, life.spikes(28, 0), life.spikes(64, 0)),
    life.placed(CROSSED_PATHS, life.pillar(50, 0), life.spikes(50, -9), life.spikes(50, 9)),
]
