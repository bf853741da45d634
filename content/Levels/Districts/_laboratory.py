"""The rooftop laboratory: rows of machines on a narrow deck."""

from Levels import _life as life
from Levels._description import District, Layout, Site
from Levels._layouts import arena, pair, rest_stop, with_chest

CHAPTER = 10  # Sets the strength of its oil drums.

DISTRICT = District(
    "Laboratory", landmark="Collider",
    site=Site("DeckPanels", "LightStrip", left=("DishMount", "Parapet", "SolarWing", "Parapet", "LabPod", "Parapet"),
              right=("LabPod", "Parapet", "Parapet", "DishMount", "Parapet"), fence="GlassRail",
              parked=("AirHandler", "Emitter")),
    arena=arena("Helipad", "Emitter"), rest_stop=rest_stop("street", "Console", "Vat", "Emitter"))

SPECIMENS = Layout("street", [prop for x in (24, 46, 68) for prop in pair("Vat", x, 7)])
SERVER_FARM = Layout("square", [("Servers", 22, 11, 270), ("Servers", 34, -3, 270), ("Servers", 52, 3, 270),
                                ("Servers", 70, -11, 270)])
AIR_PLANT = with_chest(Layout("square", [("AirHandler", 26, -10.5, 90), ("AirHandler", 48, 0),
                                         ("AirHandler", 70, 10.5, 90)]), 72, -11)
CONTROL_ROOM = Layout("street", [*pair("Console", 26, 12), ("Vat", 46, 0), *pair("Console", 66, 12)])
TEST_RANGE = Layout("street", [("Emitter", 24, 0), *pair("Emitter", 46, 13.5), ("Emitter", 68, 0)])
SKY_BRIDGE = Layout("crossroads", [("Servers", 26, 0, 270), *pair("Vat", 76, 7)])
COLD_AISLE = with_chest(Layout("street", [*pair("Servers", 36, 6.5, 0), *pair("Servers", 46, 6.5, 0),
                                          ("Console", 70, 0, 270)]), 42, -12.5)

LAYOUTS = [
    life.placed(SPECIMENS, life.laser(24, length=8), life.laser(46, length=8, cycle=2), life.laser(68, length=8),
                life.drum(57, 12, CHAPTER)),
    life.placed(SERVER_FARM, life.laser(34, 9, 12), life.laser(52, -9, 12), life.spikes(70, 2, speed=2),
                life.pillar(22, -9)),
    life.placed(CONTROL_ROOM, life.laser(26), life.pillar(46, 10), life.pillar(46, -10), life.laser(66, cycle=2)),
    life.placed(AIR_PLANT, life.pillar(68, -2), life.fire(48, 10), life.spikes(48, -10, speed=2),
                life.drum(34, 11, CHAPTER)),
    life.placed(TEST_RANGE, life.laser(35, 7, 16), life.laser(46, 0, 20, cycle=2), life.laser(57, -7, 16),
                life.spikes(68, 10, speed=2)),
    life.placed(SKY_BRIDGE, life.pillar(42, 7), life.pillar(58, -7), life.spikes(42, -7, speed=2),
                life.spikes(58, 7, speed=2), life.laser(76, length=8)),
    life.placed(COLD_AISLE, life.laser(41, length=8), life.fire(56, 11), life.fire(56, -11),
                life.drum(78, 11, CHAPTER)),
]
