"""The snowed-in suburb."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._suburb import DISTRICT, LAYOUTS

build(Chapter(
    8, DISTRICT, LAYOUTS,
    kinds={4: "sabotage", 6: "overtake", 8: "ambush", 13: "relay", 16: "sabotage", 18: "ambush"},
    enemies={"Punk": 1, "Snowballer": 1, "Skater": 4, "Harpooner": 7, "Groundsman": 11, "Bomber": 13},
    bosses={10: "Avalanche", 20: "Frostbite"}))
