"""The old town, with the tutorial as its level 0."""

from Levels._description import Chapter, Layout, Level
from Levels._recipe import build
from Levels.Districts._old_town import DISTRICT, LAYOUTS

GUIDE_ARROW = {"name": "FX_ui_yindao_tishi", "use": "Kit/Tasks/GuideArrow", "position": [28, 0, 0], "active": False}
FIRST_STREET = Layout(cover=[("Car#1", 14, 9, 270), ("Car", 44, -9, 90)], extras=[GUIDE_ARROW])

build(Chapter(
    1, DISTRICT, LAYOUTS, steepness=0.85, crowd=3,
    kinds={4: "sabotage", 7: "relay", 8: "overtake", 12: "ambush", 13: "armoury", 17: "car_boss", 18: "sabotage"},
    enemies={"Punk": 1, "Gunman": 2, "Bomber": 6, "Crusher": 11, "Marksman": 14},
    bosses={10: "Knuckles", 20: "Bellringer"},
    special={0: Level("tutorial", waves=[[("Punk", 62, 0)]], layouts=[FIRST_STREET])}))
