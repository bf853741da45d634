"""The power plant."""

from Levels import _layouts
from Levels._description import District

DISTRICT = District("PowerPlant")
LAYOUTS = _layouts.STREETS
