"""The sign of the network prompt: signal waves with a red cross."""

from recipe import picture
from svg import BLUE, RED, WHITE, Icon, lighter, shaded

icon = Icon(192)
icon.line("M16 46 Q62 2 108 46", lighter(BLUE, 0.45), 12)
icon.line("M31 64 Q62 35 93 64", lighter(BLUE, 0.25), 12)
icon.line("M46 81 Q62 67 78 81", BLUE, 12)
icon.circle(62, 101, 9, shaded(BLUE))
icon.circle(96, 94, 22, shaded(RED))
icon.line("M87 85 L105 103 M105 85 L87 103", WHITE, 7, flat=True)
picture("UI/NetWorkRetryUIWindow_P/offline.png", icon)
