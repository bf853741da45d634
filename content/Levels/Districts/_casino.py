"""The casino strip: giant dice at odd angles send shots everywhere."""

from Levels._description import District, Layout, Site
from Levels._layouts import arena, pair, rest_stop, with_chest

DISTRICT = District(
    "Casino", landmark="FortuneWheel",
    site=Site("Harlequin", "Boulevard", left=("Marquee", "PalmPool", "CardSign", "Pyramid"), right=("CardSign", "Marquee", "Pyramid", "PalmPool"),
              fence="VelvetRope", parked=("Limousine", "Chips")),
    arena=arena("RouletteFloor", "Chips"), rest_stop=rest_stop("Carpet", "SlotMachines", "Chips", "Die"))

PREMIERE = Layout("Carpet", [*pair("Chips", 24, 12.5), ("CardTable", 46, 0, 270), *pair("SlotMachines", 68, 11)])
DICE_THROW = Layout("square", [("Die", 22, -5, 45), ("Die", 36, 6, 20), ("Die", 52, -6, 60), ("Die", 66, 6, 45), ("Die", 78, -12, 10)])
VALET = Layout("street", [("Limousine", 30, 6, 270), ("Limousine", 62, -6, 90)])
SLOT_HALL = with_chest(Layout("Carpet", [*pair("SlotMachines", 26, 11), ("SlotMachines", 46, 0, 270), *pair("SlotMachines", 66, 11)]), 54, 0, 0.6)
HIGH_STAKES = Layout("square", [("CardTable", 24, 6, 270), ("CardTable", 46, -6, 270), ("CardTable", 68, 6, 270), ("Chips", 46, 12.5)])
THE_STRIP = Layout("crossroads", [("Limousine", 20, -12, 90), ("Die", 28, 7, 30), ("Chips", 76, -7), ("Die", 76, 12, 10)])
ALL_IN = with_chest(Layout("Carpet", [("Chips", 40, 3.4), ("Chips", 40, -3.4, 90), ("Chips", 46.5, 0, 200), *pair("Die", 70, 12, 45)]), 57, 0)

LAYOUTS = [PREMIERE, DICE_THROW, VALET, SLOT_HALL, HIGH_STAKES, THE_STRIP, ALL_IN]
