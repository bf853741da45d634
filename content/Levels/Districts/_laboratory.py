"""The rooftop laboratory: rows of machines on a narrow deck."""

from Levels._description import District, Layout, Site
from Levels._layouts import arena, pair, rest_stop, with_chest

DISTRICT = District(
    "Laboratory", landmark="Collider",
    site=Site("DeckPanels", "LightStrip", left=("DishMount", "Parapet", "SolarWing", "Parapet", "LabPod", "Parapet"),
              right=("LabPod", "Parapet", "Parapet", "DishMount", "Parapet"), fence="GlassRail", parked=("AirHandler", "Emitter")),
    arena=arena("Helipad", "Emitter"), rest_stop=rest_stop("street", "Console", "Vat", "Emitter"))

SPECIMENS = Layout("street", [prop for x in (24, 46, 68) for prop in pair("Vat", x, 7)])
SERVER_FARM = Layout("square", [("Servers", 22, 11, 270), ("Servers", 34, -3, 270), ("Servers", 52, 3, 270), ("Servers", 70, -11, 270)])
AIR_PLANT = with_chest(Layout("square", [("AirHandler", 26, -10.5, 90), ("AirHandler", 48, 0), ("AirHandler", 70, 10.5, 90)]), 72, -11)
CONTROL_ROOM = Layout("street", [*pair("Console", 26, 12), ("Vat", 46, 0), *pair("Console", 66, 12)])
TEST_RANGE = Layout("street", [("Emitter", 24, 0), *pair("Emitter", 46, 13.5), ("Emitter", 68, 0)])
SKY_BRIDGE = Layout("crossroads", [("Servers", 26, 0, 270), *pair("Vat", 76, 7)])
COLD_AISLE = with_chest(Layout("street", [*pair("Servers", 36, 6.5, 0), *pair("Servers", 46, 6.5, 0), ("Console", 70, 0, 270)]), 42, -12.5)

LAYOUTS = [SPECIMENS, SERVER_FARM, CONTROL_ROOM, AIR_PLANT, TEST_RANGE, SKY_BRIDGE, COLD_AISLE]
