"""The sign of the new-version tip: an arrow that comes down into a tray."""

from recipe import picture
from svg import BLUE, WHITE, Icon, shaded

icon = Icon(192)
icon.circle(64, 64, 54, shaded(BLUE))
icon.line("M64 32 V72 M46 56 L64 74 L82 56", WHITE, 11, flat=True)
icon.line("M38 82 V93 H90 V82", WHITE, 8, flat=True)
picture("UI/NewVerUpdateTipWindow_P/update.png", icon)
