"""The casino strip."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._casino import DISTRICT, LAYOUTS

build(Chapter(
    9, DISTRICT, LAYOUTS, steepness=0.85,
    kinds={3: "relay", 7: "ambush", 9: "sabotage", 12: "car_boss", 14: "ambush", 18: "relay"},
    enemies={"Bailiff": 1, "Dealer": 1, "Mobster": 2, "Conjurer": 6, "Butcher": 11, "Firebreather": 13},
    bosses={10: "QueenOfHearts", 20: "Jackpot"}))
