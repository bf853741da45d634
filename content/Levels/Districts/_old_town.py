"""The old town."""

from Levels import _layouts
from Levels._description import District

DISTRICT = District("OldTown", buildings=("Shop", "Shop", "House"), landmark="ClockTower", overhead="Festoon")
LAYOUTS = _layouts.STREETS
