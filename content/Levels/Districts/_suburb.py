"""The snowed-in suburb."""

from Levels import _layouts
from Levels._description import District

DISTRICT = District("Suburb")
LAYOUTS = _layouts.STREETS
