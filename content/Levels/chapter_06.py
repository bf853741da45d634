"""The financial district."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._financial import DISTRICT, LAYOUTS

build(Chapter(
    6, DISTRICT, LAYOUTS, steepness=0.7,
    kinds={4: "relay", 7: "overtake", 9: "sabotage", 12: "ambush", 16: "relay", 18: "sabotage"},
    enemies={"Gunman": 1, "Bailiff": 1, "Mobster": 4, "Marksman": 7, "Bomber": 11, "Crusher": 13},
    bosses={10: "Foreclosure", 20: "Bullion"}))
