"""The rail yard: wagons wall off one side of the fight from the other."""

from Levels import _life as life
from Levels._description import District, Layout, Site
from Levels._layouts import arena, pair, passer_by, rest_stop, with_chest

CHAPTER = 4  # Sets the strength of its oil drums.

DISTRICT = District(
    "RailYard", landmark="EngineShed",
    site=Site("Ballast", "Track", left=("BoxcarSiding", "TankerSiding", "HopperSiding", "EngineSiding", "BoxcarSiding"),
              right=("Canopy", "SignalBox", "Canopy", "WaterTower"), fence="CrossingBoom",
              parked=("Sleepers", "CoalHeap")),
    arena=arena("Turntable", "CoalHeap"), rest_stop=rest_stop("TwinTracks", "Stall", "Luggage", "Barrels"))

SHUNTING = Layout("TwinTracks", [("Hopper", 28, 8), ("Tanker", 62, -8), ("Luggage", 24, -12, 250)])
GOODS_TRAIN = Layout("street", [("Tanker", 34, 0), ("Hopper", 52.5, 0), ("Barrels", 76, 12), ("Sleepers", 20, -13)])
COAL_DEPOT = with_chest(Layout("square", [("CoalHeap", 22, 7), ("CoalHeap", 38, -7), ("CoalHeap", 56, 6),
                                          ("CoalHeap", 72, -7)]), 64, 12)
DEAD_ENDS = Layout("TwinTracks", [*pair("BufferStop", 26, 8), *pair("Hopper", 64, 8, 0)])
TRACK_WORKS = Layout("street", [*pair("Sleepers", 26, 12), ("Sleepers", 46, 0, 90), *pair("Sleepers", 68, 12)])
LEVEL_CROSSING = Layout("crossroads", [("BufferStop", 26, 0, 270), ("Luggage", 74, 10, 280), ("Crate", 74, -10, 20)])
LOST_LUGGAGE = with_chest(Layout("TwinTracks",
                                 [("Luggage", 22, 0, 260), ("Tanker", 46, 8), ("Luggage", 52, -12, 290),
                                  ("Crate", 72, -2, 30)]), 62, 9)

LAYOUTS = [
    life.placed(SHUNTING, life.barrels(82, 9)),
    life.placed(COAL_DEPOT, life.fire(38, 8), life.fire(56, -8)),
    life.placed(GOODS_TRAIN, life.spikes(42, 9), life.drum(58, -11, CHAPTER)),
    life.placed(TRACK_WORKS, life.spikes(46, 10), life.spikes(46, -10), life.boxes(26, 0)),
    life.placed(DEAD_ENDS, life.drum(46, 8, CHAPTER), life.drum(46, -8, CHAPTER)),
    life.placed(LEVEL_CROSSING, life.pillar(50, 7), life.pillar(50, -7), life.spikes(50, 0)),
    life.placed(LOST_LUGGAGE, life.boxes(36, -5), life.boxes(22, 11), passer_by(60, -1, "Man")),
]
