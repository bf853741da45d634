"""The night market: small, crowded cover to duck between."""

from Levels import _life as life
from Levels._description import District, Layout, Site
from Levels._layouts import arena, pair, passer_by, rest_stop, with_chest

CHAPTER = 3  # Sets the strength of its oil drums.

DISTRICT = District(
    "NightMarket", landmark="Pagoda", overhead="LanternString",
    site=Site("Bricks", "Flagstones", left=("StallRow", "Teahouse", "BlossomCourt", "NoodleBar"),
              right=("NoodleBar", "BlossomCourt", "StallRow", "Teahouse"), fence="PaperScreen",
              parked=("FoodCart", "Steamers")),
    arena=arena("Lotus", "FestivalDrum"), rest_stop=rest_stop("street", "FoodCart", "Steamers", "StoneLantern"))

FOOD_STREET = Layout("street", [("FoodCart", 22, 10, 270), ("FoodCart", 42, -10, 270), ("Steamers", 56, 9),
                                ("FoodCart", 74, -10, 270)])
TEA_GARDEN = Layout("square", [("TeaTable", 22, 0), *pair("TeaTable", 40, 13), ("TeaTable", 56, 0),
                               *pair("TeaTable", 74, 13)])
SCREENS = with_chest(Layout("square", [*pair("PaperScreen", 24, 11), ("PaperScreen", 44, 0, 270),
                                       *pair("PaperScreen", 66, 11)]), 72, 12)
TEMPLE_WALK = Layout("street", [prop for x in (24, 46, 68) for prop in pair("StoneLantern", x, 7.5)])
KITCHEN = with_chest(Layout("square", [("FoodCart", 38, 0, 270), ("Steamers", 45, 0), ("FoodCart", 52, 0, 90),
                                       *pair("Barrels", 20, 13)]), 64, 0)
DRUM_SQUARE = Layout("crossroads", [*pair("FestivalDrum", 26, 8), *pair("StoneLantern", 74, 8)])
CART_ALLEY = Layout("street", [("FoodCart", 28, 4, 180), ("FoodCart", 37, 4, 180), ("FoodCart", 58, -4),
                               ("FoodCart", 67, -4),
                                ("Steamers", 24, -13)])

LAYOUTS = [
    life.placed(FOOD_STREET, life.fire(42, 9), passer_by(8, -1, "Student"), passer_by(62, 1, "Woman")),
    life.placed(TEA_GARDEN, life.stroller([(30, -8), (32, 0), (30, 8)], "Woman"),
                life.stroller([(66, 8), (64, 0), (66, -8)], "Man")),
    life.placed(SCREENS, life.spikes(44, 10), life.spikes(66, 0)),
    life.placed(TEMPLE_WALK, life.fire(35, 0), life.fire(57, 0)),
    life.placed(KITCHEN, life.fire(45, -11), life.drum(60, 11, CHAPTER)),
    life.placed(DRUM_SQUARE, life.boxes(50, 6), life.boxes(50, -6), passer_by(38, 1, "Man")),
    life.placed(CART_ALLEY, life.boxes(32, 12), life.fire(62, 8), passer_by(48, -1, "Student")),
]
