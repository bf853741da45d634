"""The ring of dots that turns while the player waits."""

from recipe import picture
from svg import TEAL, WHITE, Drawing, around, mix

DOTS = 10

ring = Drawing(128, 128)
for i, (x, y) in enumerate(around(64, 64, [50], DOTS)):
    share = (i + 1) / DOTS
    ring.circle(x, y, 5 + 7 * share, mix(TEAL, WHITE, share**3), opacity=0.2 + 0.8 * share)
picture("UI/Kit/Art/spinner.png", ring)
