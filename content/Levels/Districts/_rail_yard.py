"""The rail yard."""

from Levels import _layouts
from Levels._description import District

DISTRICT = District("RailYard")
LAYOUTS = _layouts.STREETS
