"""The casino strip."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._casino import DISTRICT, LAYOUTS

build(Chapter(
    9, DISTRICT, LAYOUTS,
    kinds={3: "relay", 7: "ambush", 9: "sabotage", 12: "car_boss", 14: "ambush", 18: "relay"},
    enemies={"Punk": 1, "Gunman": 1, "Bomber": 2, "Crusher": 4, "Marksman": 7},
    bosses={10: "Knuckles", 20: "Jackpot"}))
