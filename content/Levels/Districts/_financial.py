"""The financial district: symmetrical courts, checkpoints and long sight lines."""

from Levels import _life as life
from Levels._description import District, Layout, Site
from Levels._layouts import arena, cross_traffic, pair, passer_by, rest_stop, with_chest

CHAPTER = 6  # Sets the strength of its oil drums.

DISTRICT = District(
    "Financial", landmark="Exchange",
    site=Site("Granite", "Avenue", left=("GlassTower", "Bank", "ScreenCourt", "FlagCourt"),
              right=("FlagCourt", "GlassTower", "ScreenCourt", "Bank"), fence="Turnstiles",
              parked=("ArmouredVan", "Ingots")),
    arena=arena("VaultSeal", "Ingots"), rest_stop=rest_stop("BrassInlay", "CashMachines", "Ingots", "Topiary"))

SCULPTURE_COURT = Layout("BrassInlay", [("Sculpture", 46, 0), *pair("Ticker", 24, 11.5), *pair("Planter", 70, 12)])
CONVOY = Layout("street", [("ArmouredVan", 28, -6, 90), ("Car", 48, 6, 90), ("ArmouredVan", 68, -6, 90)])
CHECKPOINT = Layout("BrassInlay", [*pair("Turnstiles", 28, 11), *pair("Turnstiles", 60, 11),
                                   ("CashMachines", 76, 0, 270)])
HEIST = with_chest(Layout("street", [("ArmouredVan", 44, 2, 20), ("Ingots", 24, -9, 20), ("Ingots", 66, -10, 70),
                                     ("Barrier", 72, 11, 90)]), 56, 3, 0.6)
TRADING_FLOOR = Layout("square", [("Ticker", 22, 0, 270), *pair("Ticker", 40, 12), ("Ticker", 56, 0, 270),
                                  *pair("Ticker", 74, 12)])
RUSH_HOUR = Layout("crossroads", [("Car#1", 22, 7, 90), ("Car#1", 78, -7, 270), ("CashMachines", 26, -12, 270)])
CASH_ROW = with_chest(Layout("square", [("CashMachines", 26, 4, 270), ("CashMachines", 26, 12, 270),
                                        ("Sculpture", 48, -6),
                                        ("CashMachines", 68, 4, 270), ("CashMachines", 68, 12, 270)]), 40, 12)

LAYOUTS = [
    life.placed(SCULPTURE_COURT, life.laser(46, 9.5, 11), life.laser(46, -9.5, 11, cycle=2), passer_by(52, 1, "Man")),
    life.placed(CONVOY, life.drum(50, -9, CHAPTER), life.spikes(68, 7), passer_by(14, 1, "Woman")),
    life.placed(CHECKPOINT, life.laser(28, length=10), life.laser(60, length=10, cycle=2)),
    life.placed(HEIST, life.laser(64, 9, 12), life.drum(38, -12, CHAPTER), life.boxes(24, 9)),
    life.placed(TRADING_FLOOR, life.pillar(40, 0), life.spikes(56, 10), life.spikes(56, -10), life.pillar(74, 0)),
    life.placed(RUSH_HOUR, cross_traffic(look=1), passer_by(6, 1, "Student")),
    life.placed(CASH_ROW, life.laser(26, -8), life.laser(68, -8), life.pillar(48, 6)),
]
