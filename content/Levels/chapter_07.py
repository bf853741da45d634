"""The power plant."""

from Levels._description import Chapter
from Levels._recipe import build
from Levels.Districts._power_plant import DISTRICT, LAYOUTS

build(Chapter(
    7, DISTRICT, LAYOUTS,
    kinds={3: "sabotage", 6: "relay", 8: "ambush", 12: "sabotage", 17: "car_boss", 19: "relay"},
    enemies={"Punk": 1, "Mobster": 1, "Lineman": 2, "Rigger": 6, "Firebreather": 11, "Stoker": 13},
    bosses={10: "LiveWire", 20: "Dynamo"}))
