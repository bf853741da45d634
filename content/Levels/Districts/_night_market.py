"""The night market: small, crowded cover to duck between."""

from Levels._description import District, Layout, Site
from Levels._layouts import arena, pair, rest_stop, with_chest

DISTRICT = District(
    "NightMarket", landmark="Pagoda", overhead="LanternString",
    site=Site("Bricks", "Flagstones", left=("StallRow", "Teahouse", "BlossomCourt", "NoodleBar"),
              right=("NoodleBar", "BlossomCourt", "StallRow", "Teahouse"), fence="PaperScreen", parked=("FoodCart", "Steamers")),
    arena=arena("Lotus", "FestivalDrum"), rest_stop=rest_stop("street", "FoodCart", "Steamers", "StoneLantern"))

FOOD_STREET = Layout("street", [("FoodCart", 22, 10, 270), ("FoodCart", 42, -10, 270), ("Steamers", 56, 9), ("FoodCart", 74, -10, 270)])
TEA_GARDEN = Layout("square", [("TeaTable", 22, 0), *pair("TeaTable", 40, 13), ("TeaTable", 56, 0), *pair("TeaTable", 74, 13)])
SCREENS = with_chest(Layout("square", [*pair("PaperScreen", 24, 11), ("PaperScreen", 44, 0, 270), *pair("PaperScreen", 66, 11)]), 72, 12)
TEMPLE_WALK = Layout("street", [prop for x in (24, 46, 68) for prop in pair("StoneLantern", x, 7.5)])
KITCHEN = with_chest(Layout("square", [("FoodCart", 38, 0, 270), ("Steamers", 45, 0), ("FoodCart", 52, 0, 90), *pair("Barrels", 20, 13)]), 64, 0)
DRUM_SQUARE = Layout("crossroads", [*pair("FestivalDrum", 26, 8), *pair("StoneLantern", 74, 8)])
STALL_ALLEY = Layout("street", [("Stall", 28, 4, 180), ("Stall", 37, 4, 180), ("Stall", 58, -4), ("Stall", 67, -4), ("Steamers", 24, -13)])

LAYOUTS = [FOOD_STREET, TEA_GARDEN, SCREENS, TEMPLE_WALK, KITCHEN, DRUM_SQUARE, STALL_ALLEY]
