"""The rail yard."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._rail_yard import DISTRICT, LAYOUTS

build(Chapter(
    4, DISTRICT, LAYOUTS, steepness=0.9,
    kinds={3: "relay", 6: "sabotage", 9: "ambush", 12: "overtake", 14: "sabotage", 17: "relay",
           19: "ambush", 24: "car_boss", 26: "sabotage", 28: "ambush"},
    enemies={"Punk": 1, "Harpooner": 1, "Stoker": 2, "Gunman": 4, "Crusher": 7, "Tunneller": 11,
             "PowderMonkey": 16, "Marksman": 21},
    bosses={10: "Cinder", 20: "MoleKing", 30: "Ironhorse"}, length=30, merchants=(8, 22)))
