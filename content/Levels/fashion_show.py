"""Four short levels on a catwalk, played in a loop to try a fashion skin out."""

from Levels._description import Chapter, District, Layout
from Levels._recipe import build

CARPET = [{"model": "Kit/Street/Catwalk", "at": [-60, 0, 0], "repeat": [14, 20, 0, 0]}]


def stage(*speakers):
    return Layout("square", [("Speaker", x, z, 270) for x, z in speakers], decor=CARPET)


build(Chapter(
    1, District("Casino", buildings=("Shop", "Office"), furniture=("Speaker", "Planter"), overhead="Festoon"),
    [stage((26, 12), (26, -12)), stage((24, -11), (48, 11), (72, -11)), stage((34, 12), (34, -12), (66, 12), (66, -12)),
     stage((46, 0))],
    enemies={"Punk": 1, "Gunman": 2, "Bomber": 3}, merchants=(), length=4, crowd=4, is_show=True))
