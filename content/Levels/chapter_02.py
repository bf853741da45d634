"""The docks."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._docks import DISTRICT, LAYOUTS

build(Chapter(
    2, DISTRICT, LAYOUTS,
    kinds={3: "sabotage", 7: "ambush", 9: "relay", 12: "car_boss", 14: "sabotage", 18: "ambush"},
    enemies={"Punk": 1, "Gunman": 1, "Harpooner": 2, "Bomber": 4, "PowderMonkey": 6, "Crusher": 11},
    bosses={10: "Narwhal", 20: "Barnacle"}))
