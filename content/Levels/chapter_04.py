"""The rail yard."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._rail_yard import DISTRICT, LAYOUTS

build(Chapter(
    4, DISTRICT, LAYOUTS,
    enemies={"Punk": 1, "Gunman": 1, "Bomber": 2, "Crusher": 4, "Marksman": 7},
    bosses={10: "Knuckles", 20: "Bellringer", 30: "Ironhorse"}, length=30, merchants=(8, 22)))
