"""The night market."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._night_market import DISTRICT, LAYOUTS

build(Chapter(
    3, DISTRICT, LAYOUTS,
    kinds={4: "ambush", 6: "relay", 8: "sabotage", 13: "overtake", 16: "ambush", 18: "relay"},
    enemies={"Punk": 1, "Gunman": 1, "Firebreather": 2, "Butcher": 6, "PowderMonkey": 11, "Marksman": 13},
    bosses={10: "LanternDragon", 20: "Wokmaster"}))
