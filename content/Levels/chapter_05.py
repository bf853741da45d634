"""The park."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._park import DISTRICT, LAYOUTS

build(Chapter(
    5, DISTRICT, LAYOUTS,
    kinds={3: "ambush", 6: "sabotage", 8: "relay", 12: "ambush", 14: "car_boss", 18: "sabotage"},
    enemies={"Punk": 1, "Gunman": 1, "Beekeeper": 2, "Groundsman": 6, "Butcher": 11, "Tunneller": 13},
    bosses={10: "QueenBee", 20: "Snapvine"}))
