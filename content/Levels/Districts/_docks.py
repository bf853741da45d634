"""The docks: long containers make lanes and blind corners."""

from Levels import _life as life
from Levels._description import District, Layout, Site
from Levels._layouts import arena, cross_traffic, pair, passer_by, rest_stop, with_chest

CHAPTER = 2  # Sets the strength of its oil drums.

DISTRICT = District(
    "Docks", landmark="GantryCrane", weather={"drops": 70},
    site=Site("Quay", "CraneRails", left=("Trawler", "HarbourLight", "Harbour", "Freighter", "Harbour", "HarbourLight"),
              right=("Stacks", "QuayCrane", "Stacks", "DockShed"), fence="ChainFence", parked=("Forklift", "Capstan")),
    arena=arena("Compass", "Capstan"), rest_stop=rest_stop("Boardwalk", "Stall", "FishCrates", "Buoy"))

QUAYSIDE = Layout("street", [("Container", 28, -12), ("Forklift", 48, 8, 200), ("Capstan", 22, 12),
                             ("Crate", 68, -6, 20)])
SLALOM = Layout("square", [("Container", 24, 8.5, 90), ("Container", 48, -8.5, 90), ("Container", 72, 8.5, 90)])
FISH_MARKET = with_chest(Layout("Boardwalk", [*pair("FishCrates", 24, 7), ("Stall", 46, 0, 270),
                                              *pair("Barrels", 68, 12)]), 55, 0)
TWO_LANES = Layout("street", [("Container", 30, 0), ("Container", 62, 0), ("Crate", 46, 13.5), ("Crate", 46, -13.5, 8)])
BUOY_STORE = Layout("Boardwalk", [("Buoy", 20, -6), ("Buoy", 34, 7), ("Capstan", 48, -5), ("Buoy", 62, 7),
                                  ("Buoy", 76, -7)])
NARROWS = with_chest(Layout("square", [*pair("Container", 44, 12.5, 0), ("Forklift", 22, 3, 250),
                                       *pair("Crate", 72, 7)]), 58, -12)
PIER_HEAD = Layout("crossroads", [("Container", 24, -12), ("FishCrates", 26, 8, 270), ("Container", 78, 12),
                                  ("Buoy", 74, -8)])

LAYOUTS = [
    life.placed(QUAYSIDE, life.drum(54, -9, CHAPTER), life.boxes(34, 3)),
    SLALOM,
    life.placed(FISH_MARKET, passer_by(34, 1, "Man"), passer_by(36, -1, "Woman")),
    life.placed(TWO_LANES, life.barrels(82, 11)),
    life.placed(BUOY_STORE, life.spikes(34, -6), life.spikes(62, -6)),
    life.placed(NARROWS, life.boxes(44, 5), life.drum(58, 11, CHAPTER)),
    life.placed(PIER_HEAD, cross_traffic(look=3)),
]
