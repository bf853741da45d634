"""The nine star medals. Each leaves its middle dark and plain, for the number of stars."""

from recipe import picture
from svg import BLUE, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, Icon, around, darker, lighter, shaded

BRONZE = "#D08A52"
SILVER = "#C9D4EA"
# The metal of the rim and the colour of the ribbon and face, by grade
GRADES = [(BRONZE, GREEN), (SILVER, BLUE), (GOLD, RED), (SILVER, TEAL), (SILVER, PURPLE), (GOLD, BLUE),
          (GOLD, PURPLE), (GOLD, PINK), (ORANGE, RED)]
CENTRE = (64, 62)


def mirrored(icon, points, fill):
    icon.polygon(points, fill)
    icon.polygon([(128 - x, y) for x, y in points], fill)


def medal(grade, metal, colour):
    icon = Icon()
    mirrored(icon, [(44, 84), (63, 92), (52, 121), (44, 111), (31, 113)], shaded(colour))
    for feather in range((0, 2, 3)[grade // 3]):
        top = 30 + 17 * feather
        mirrored(icon, [(6 + 5 * feather, top), (44, top + 12), (44, top + 30), (14 + 5 * feather, top + 17)],
                 lighter(metal, 0.45 - 0.15 * feather))
    if grade >= 6:
        icon.polygon([(45, 30), (41, 10), (54, 18), (64, 6), (74, 18), (87, 10), (83, 30)], shaded(GOLD))

    shape = grade % 3
    if shape == 0:
        icon.circle(*CENTRE, 38, shaded(metal))
    elif shape == 1:
        icon.polygon(around(*CENTRE, [42], 6), shaded(metal))
    else:
        icon.star(*CENTRE, 45, 35, shaded(metal), tips=10)
    icon.circle(*CENTRE, 29, darker(metal, 0.35), flat=True)
    icon.circle(*CENTRE, 25, darker(colour, 0.45), flat=True)
    return icon


for number, (rim, face) in enumerate(GRADES):
    picture(f"UIAssets/Medals/medal_{number}.png", medal(number, rim, face))
