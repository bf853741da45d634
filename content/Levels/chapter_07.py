"""The power plant."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._power_plant import DISTRICT, LAYOUTS

build(Chapter(
    7, DISTRICT, LAYOUTS,
    kinds={3: "sabotage", 6: "relay", 8: "ambush", 12: "sabotage", 17: "car_boss", 19: "relay"},
    enemies={"Punk": 1, "Gunman": 1, "Bomber": 2, "Crusher": 4, "Marksman": 7},
    bosses={10: "Knuckles", 20: "Dynamo"}))
