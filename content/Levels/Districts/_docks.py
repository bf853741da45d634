"""The docks."""

from Levels import _layouts
from Levels._description import District

DISTRICT = District("Docks")
LAYOUTS = _layouts.STREETS
