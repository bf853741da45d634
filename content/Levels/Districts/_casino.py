"""The casino strip."""

from Levels import _layouts
from Levels._description import District

DISTRICT = District("Casino")
LAYOUTS = _layouts.STREETS
