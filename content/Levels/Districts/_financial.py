"""The financial district: symmetrical courts, checkpoints and long sight lines."""

from Levels._description import District, Layout, Site
from Levels._layouts import arena, pair, rest_stop, with_chest

DISTRICT = District(
    "Financial", landmark="Exchange",
    site=Site("Granite", "Avenue", left=("GlassTower", "Bank", "ScreenCourt", "FlagCourt"),
              right=("FlagCourt", "GlassTower", "ScreenCourt", "Bank"), fence="Turnstiles", parked=("ArmouredVan", "Ingots")),
    arena=arena("VaultSeal", "Ingots"), rest_stop=rest_stop("BrassInlay", "CashMachines", "Ingots", "Topiary"))

SCULPTURE_COURT = Layout("BrassInlay", [("Sculpture", 46, 0), *pair("Ticker", 24, 11.5), *pair("Planter", 70, 12)])
CONVOY = Layout("street", [("ArmouredVan", 28, -6, 90), ("Car", 48, 6, 90), ("ArmouredVan", 68, -6, 90)])
CHECKPOINT = Layout("BrassInlay", [*pair("Turnstiles", 28, 11), *pair("Turnstiles", 60, 11), ("CashMachines", 76, 0, 270)])
HEIST = with_chest(Layout("street", [("ArmouredVan", 44, 2, 20), ("Ingots", 24, -9, 20), ("Ingots", 66, -10, 70), ("Barrier", 72, 11, 90)]), 56, 3, 0.6)
TRADING_FLOOR = Layout("square", [("Ticker", 22, 0, 270), *pair("Ticker", 40, 12), ("Ticker", 56, 0, 270), *pair("Ticker", 74, 12)])
RUSH_HOUR = Layout("crossroads", [("Car#1", 22, 7, 90), ("Car#1", 78, -7, 270), ("CashMachines", 26, -12, 270)])
CASH_ROW = with_chest(Layout("square", [("CashMachines", 26, 4, 270), ("CashMachines", 26, 12, 270), ("Sculpture", 48, -6),
                                        ("CashMachines", 68, 4, 270), ("CashMachines", 68, 12, 270)]), 40, 12)

LAYOUTS = [SCULPTURE_COURT, CONVOY, CHECKPOINT, HEIST, TRADING_FLOOR, RUSH_HOUR, CASH_ROW]
