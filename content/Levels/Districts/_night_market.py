"""The night market."""

from Levels import _layouts
from Levels._description import District

DISTRICT = District("NightMarket")
LAYOUTS = _layouts.STREETS
