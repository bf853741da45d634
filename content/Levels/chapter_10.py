"""The rooftop laboratory."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._laboratory import DISTRICT, LAYOUTS

build(Chapter(
    10, DISTRICT, LAYOUTS,
    kinds={3: "sabotage", 6: "ambush", 8: "relay", 11: "overtake", 13: "sabotage", 16: "car_boss",
           17: "relay", 19: "ambush"},
    enemies={"Punk": 1, "Gunman": 1, "Bomber": 2, "Crusher": 4, "Marksman": 7},
    bosses={10: "Knuckles", 20: "Vesper"}))
