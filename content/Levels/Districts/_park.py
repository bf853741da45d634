"""The park."""

from Levels import _layouts
from Levels._description import District

DISTRICT = District("Park")
LAYOUTS = _layouts.STREETS
