"""The rooftop laboratory."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._laboratory import DISTRICT, LAYOUTS

build(Chapter(
    10, DISTRICT, LAYOUTS, steepness=0.85,
    kinds={3: "sabotage", 6: "ambush", 8: "relay", 11: "overtake", 13: "sabotage", 16: "car_boss",
           17: "relay", 19: "ambush"},
    enemies={"Mobster": 1, "Rocketeer": 1, "Subject": 2, "Lineman": 6, "Mutant": 11, "Rigger": 13, "Marksman": 16},
    bosses={10: "Prototype", 20: "Vesper"}))
