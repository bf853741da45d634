"""The snowed-in suburb."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._suburb import DISTRICT, LAYOUTS

build(Chapter(
    8, DISTRICT, LAYOUTS,
    enemies={"Punk": 1, "Gunman": 1, "Bomber": 2, "Crusher": 4, "Marksman": 7},
    bosses={10: "Knuckles", 20: "Frostbite"}))
