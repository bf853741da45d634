"""The power plant: pipes and turbines leave narrow ways through."""

from Levels import _life as life
from Levels._description import District, Layout, Site
from Levels._layouts import arena, cross_traffic, pair, rest_stop, with_chest

CHAPTER = 7  # Sets the strength of its oil drums.

DISTRICT = District(
    "PowerPlant", landmark="CoolingTowers",
    site=Site("Decking", "HazardLane", left=("Pylon", "Substation", "GasHolder", "Substation"),
              right=("Tanks", "PipeRack"),
              fence="SafetyRail", parked=("Turbine", "WasteDrums")),
    arena=arena("ReactorLid", "Coil"), rest_stop=rest_stop("Grating", "Transformer", "CableReel", "Coil"))

SWITCH_YARD = Layout("street", [*pair("Transformer", 24, 12), ("Transformer", 46, 0, 270), *pair("Coil", 68, 8)])
PIPEWORK = Layout("Grating", [("PipeRun", 24, -8.5, 90), ("PipeRun", 46, 8.5, 90), ("PipeRun", 68, -8.5, 90)])
TURBINE_HALL = Layout("Grating", [*pair("Turbine", 30, 13, 0), ("Turbine", 50, 0), *pair("Turbine", 70, 13, 0)])
WASTE_DUMP = with_chest(Layout("square", [("WasteDrums", 22, 4), ("WasteDrums", 36, -12), ("WasteDrums", 50, 12, 40),
                                          ("WasteDrums", 54, -2, 90), ("WasteDrums", 74, 5)]), 66, -11)
COIL_RING = Layout("Grating", [("Coil", 30, 0), *pair("Coil", 46, 7.5), ("Coil", 62, 0)])
SERVICE_ROAD = Layout("crossroads", [("CableReel", 24, 7, 250), ("Transformer", 26, -12, 270),
                                     ("CableReel", 76, -7, 290)])
THREE_DUCTS = with_chest(Layout("street", [*pair("PipeRun", 44, 6, 0), ("CableReel", 20, -12, 270),
                                           ("WasteDrums", 72, 0)]), 46, 12)

LAYOUTS = [
    life.placed(SWITCH_YARD, life.laser(24), life.drum(56, 12, CHAPTER), life.drum(56, -12, CHAPTER)),
    life.placed(PIPEWORK, life.fire(35, 0), life.fire(57, 0), life.drum(76, -12, CHAPTER)),
    life.placed(WASTE_DUMP, life.drum(40, 2, CHAPTER), life.drum(62, 11, CHAPTER), life.barrels(84, -11)),
    life.placed(TURBINE_HALL, life.fire(30, 0), life.laser(50, 9.5, 11), life.laser(50, -9.5, 11, cycle=2),
                life.fire(70, 0)),
    life.placed(COIL_RING, life.laser(46, length=9), life.spikes(30, 10), life.spikes(62, -10)),
    life.placed(SERVICE_ROAD, cross_traffic(look=2), life.fire(76, 9)),
    life.placed(THREE_DUCTS, life.spikes(44, 0), life.barrels(82, -12, skew=2), life.fire(26, 10)),
]
