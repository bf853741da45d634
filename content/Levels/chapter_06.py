"""The financial district."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._financial import DISTRICT, LAYOUTS

build(Chapter(
    6, DISTRICT, LAYOUTS,
    kinds={4: "relay", 7: "overtake", 9: "sabotage", 12: "ambush", 16: "relay", 18: "sabotage"},
    enemies={"Punk": 1, "Gunman": 1, "Bomber": 2, "Crusher": 4, "Marksman": 7},
    bosses={10: "Knuckles", 20: "Bullion"}))
