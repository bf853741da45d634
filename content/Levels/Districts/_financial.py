"""The financial district."""

from Levels import _layouts
from Levels._description import District

DISTRICT = District("Financial")
LAYOUTS = _layouts.STREETS
