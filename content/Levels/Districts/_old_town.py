"""The old town."""

from Levels import _layouts
from Levels import _life as life
from Levels._description import District

DISTRICT = District("OldTown", buildings=("Shop", "Shop", "House"), landmark="ClockTower", overhead="Festoon")
LAYOUTS = [
    _layouts.OPEN_ROAD,
    life.placed(_layouts.ROADWORKS, life.spikes(56, -3)),
    life.placed(_layouts.MARKET, life.stroller([(36, 13), (48, 13), (60, 13)], "Woman"), life.boxes(36, -11)),
    life.placed(_layouts.TRAFFIC_JAM, life.drum(54, 3)),
    life.placed(_layouts.FOUNTAIN, life.stroller([(32, -13), (46, -13), (60, -13)], "Student")),
    life.placed(_layouts.DELIVERY, life.drum(60, 6), life.boxes(32, -3)),
    _layouts.CROSSROADS,
    life.placed(_layouts.PROMENADE, life.spikes(40, 6), life.spikes(56, -6), life.kiosk("Eatery", 24, -11))]
