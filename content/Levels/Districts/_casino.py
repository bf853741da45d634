"""The casino strip: giant dice at odd angles send shots everywhere."""

from Levels import _life as life
from Levels._description import District, Layout, Site
from Levels._layouts import arena, cross_traffic, pair, passer_by, rest_stop, with_chest

CHAPTER = 9  # Sets the strength of its oil drums.

DISTRICT = District(
    "Casino", landmark="FortuneWheel",
    site=Site("Harlequin", "Boulevard", left=("Marquee", "PalmPool", "CardSign", "Pyramid"),
              right=("CardSign", "Marquee", "Pyramid", "PalmPool"),
              fence="VelvetRope", parked=("Limousine", "Chips")),
    arena=arena("RouletteFloor", "Chips"), rest_stop=rest_stop("Carpet", "SlotMachines", "Chips", "Die"))

PREMIERE = Layout("Carpet", [*pair("Chips", 24, 12.5), ("CardTable", 46, 0, 270), *pair("SlotMachines", 68, 11)])
DICE_THROW = Layout("square", [("Die", 22, -5, 45), ("Die", 36, 6, 20), ("Die", 52, -6, 60), ("Die", 66, 6, 45),
                               ("Die", 78, -12, 10)])
VALET = Layout("street", [("Limousine", 30, 6, 270), ("Limousine", 62, -6, 90)])
SLOT_HALL = with_chest(Layout("Carpet", [*pair("SlotMachines", 26, 11), ("SlotMachines", 46, 0, 270),
                                         *pair("SlotMachines", 66, 11)]), 54, 0, 0.6)
HIGH_STAKES = Layout("square", [("CardTable", 24, 6, 270), ("CardTable", 46, -6, 270), ("CardTable", 68, 6, 270),
                                ("Chips", 46, 12.5)])
THE_STRIP = Layout("crossroads", [("Limousine", 20, -12, 90), ("Die", 28, 7, 30), ("Chips", 76, -7),
                                  ("Die", 76, 12, 10)])
ALL_IN = with_chest(Layout("Carpet", [("Chips", 40, 3.4), ("Chips", 40, -3.4, 90), ("Chips", 46.5, 0, 200),
                                      *pair("Die", 70, 12, 45)]), 57, 0)

LAYOUTS = [
    life.placed(PREMIERE, life.fire(36, 11), life.fire(36, -11), life.laser(68, length=10), passer_by(4, 1, "Woman")),
    life.placed(DICE_THROW, life.spikes(36, -7, speed=1.5), life.spikes(52, 7, speed=1.5),
                life.spikes(66, -6, speed=1.5), life.pillar(22, 8)),
    life.placed(VALET, life.barrels(82, 10, interval=3), life.drum(46, -11, CHAPTER), life.laser(30, -7),
                passer_by(2, -1, "Man")),
    life.placed(SLOT_HALL, life.laser(26, length=10), life.gate(46, switch=(36, 10.5), z=10.5, length=9),
                life.laser(46, -10.5, 9, cycle=2), life.spikes(66, 0)),
    life.placed(HIGH_STAKES, life.fire(24, -9), life.spikes(46, 4, speed=2), life.fire(68, -9), life.pillar(57, 0)),
    life.placed(THE_STRIP, cross_traffic(look=1), life.laser(70, 3, 10), life.boxes(32, -3)),
    life.placed(ALL_IN, life.pillar(70, 0), life.spikes(42, 11.5), life.spikes(42, -11.5), life.drum(60, -11, CHAPTER)),
]
