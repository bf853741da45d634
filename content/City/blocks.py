"""The nine blocks of the streamed city. Each fills a cell from the origin to (160, 160), with a road along both of the
edges that meet at the origin, and a square between its rows of houses."""

import random

from recipe import asset

SIZE, CORNER, PLOT = 160, 44, 116 / 6  # A junction takes up the corner; six pieces of road lie between two junctions.
MIDDLE = (CORNER + SIZE) / 2
BUILDINGS = (("Shop", "House"), ("Office", "Shop"), ("Warehouse", "House"))
CENTREPIECES = ("Fountain", "Tree", "Column")


def piece(name, x, z, yaw=0, **more):
    return {"model": "Kit/Street/" + name, "at": [x, 0, z], "turn": [0, yaw, 0], **more}


def road():
    """Along x, about the origin."""
    for step in range(6):
        x, squeeze = (step - 2.5) * PLOT, [PLOT / 20, 1, 1]
        yield piece("Road", x, 0, scale=squeeze)
        for side in (1, -1):
            yield piece("Pavement", x, side * 17.5, 90 + 90 * side, scale=squeeze)
            yield piece("Lamp" if step % 2 == (side == 1) else "Tree", x, side * 16, 90 + 90 * side)


def block(number):
    rng = random.Random(number)
    yield piece("Junction", CORNER / 2, CORNER / 2)
    yield {"at": [MIDDLE, 0, CORNER / 2], "parts": list(road())}
    yield {"at": [CORNER / 2, 0, MIDDLE], "turn": [0, 90, 0], "parts": list(road())}
    yield piece("Plaza", MIDDLE, MIDDLE, scale=[PLOT / 20, 1, PLOT / 20], row=[[6, PLOT, 0, 0], [6, 0, 0, PLOT]])
    yield piece(CENTREPIECES[number // 3 % 3], MIDDLE, MIDDLE)
    for step in range(5):
        for z, yaw in ((CORNER, 180), (SIZE, 0)):
            yield piece(rng.choice(BUILDINGS[number % 3]), MIDDLE + (step - 2) * 20, z, yaw)


def solid(name, centre, size, **more):
    return {"name": name, **more, "components": {"BoxCollider": {"center": centre, "size": size}}}


for number in range(1, 10):
    asset(f"MapAssets/Chapter_1/MC/Game_Map_0{number}", {"children": [
        {"name": "Street", "model": {"use": "Kit/Street/Piece", "parts": list(block(number))}},
        solid("Ground", [SIZE / 2, -1, SIZE / 2], [SIZE, 2, SIZE], tag="Map"),
        *(solid(name, [MIDDLE, 12, z], [100, 24, 24], tag="Obstacle", layer="Reflect")
          for name, z in (("NearHouses", CORNER + 12), ("FarHouses", SIZE - 12)))]})
