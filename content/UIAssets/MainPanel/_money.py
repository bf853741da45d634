"""The coin and the diamond, which the store heaps up too."""

from svg import BLUE, GOLD, ORANGE, darker, lighter, shaded

ICE = "#4FD2FF"


def coin(icon):
    icon.circle(64, 67, 51, darker(ORANGE, 0.2))
    icon.circle(64, 61, 50, shaded(GOLD))
    icon.circle(64, 61, 36, "#E8900F", flat=True)
    icon.star(64, 63, 29, 14, lighter(GOLD, 0.55), flat=True)
    icon.shine("M24 47 A43 43 0 0 1 46 22")


def diamond(icon):
    icon.polygon([(34, 20), (94, 20), (118, 52), (64, 114), (10, 52)], ICE)
    icon.polygon([(35, 22), (64, 22), (42, 52), (13, 52)], lighter(ICE, 0.55), flat=True)
    icon.polygon([(64, 22), (86, 52), (42, 52)], lighter(ICE, 0.8), flat=True)
    icon.polygon([(13, 52), (42, 52), (64, 111)], "#2FA9F5", flat=True)
    icon.polygon([(86, 52), (115, 52), (64, 111)], darker(BLUE, 0.1), flat=True)
    icon.sparkle(92, 35, 12)
