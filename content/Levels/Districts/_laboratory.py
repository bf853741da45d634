"""The rooftop laboratory."""

from Levels import _layouts
from Levels._description import District

DISTRICT = District("Laboratory")
LAYOUTS = _layouts.STREETS
