"""The car chases, `Level("overtake")` and `Level("car_boss")`: a chapter's runway, and what comes down it."""

import dataclasses

from Levels._description import Layout
from Levels._streets import KIT
from recipe import asset

BOSS_MUSIC = 2100  # Plus the chapter.
LENGTH, TILE, PLOTS = 125, 25, 6  # Of a piece, of a tile of road, and the buildings along one side.
PIECES = 3  # It divides the 33 pieces by which the runway is moved back, so the order holds.
MIDDLE, BARRIER, FACADES = 40, 22, 33  # The middle lane's x, and the distances from there.
LANES = (0, 1, 2)
START = {"PlayerPos": f"{MIDDLE},0,0", "PlayerRot": "0,0,0", "CameraPos": "0,-66,58", "CameraRot": "36,0,0"}
START_LINE = Layout()
HEAD_START = 32
RACE_SECONDS = 50
FIRST_RACE_BOOST = 19  # Overtaking counts from the twentieth second, and an obstacle takes two to arrive.

KINDS = {"overtake": ("SpeedCar", "Streak"), "car_boss": ("BattleCar", "Roadhog")}  # The level type and usual enemy.


def _pad(buff):
    return {"obstacleType": "AddSpeed", "buffs": [buff], "buffToTarget": "Player"}


OBSTACLES = {"Crate": {"obstacleType": "Obstacle"}, "Nitro": {"obstacleType": "Nitrogen"},
             "Boost": _pad("CarBoost"), "Rocket": _pad("CarNitro"), "Oil": _pad("CarSkid")}


def is_chase(level):
    return level.kind in KINDS


def plan(chapter, level, rng):
    level_type, enemy = KINDS[level.kind]
    pieces_in_order = _piece_numbers(chapter)
    is_race = level.kind == "overtake"
    info = {"gameMode": "CarMode", "levelType": level_type, "gameTime": RACE_SECONDS if is_race else 0,
            "bgmID": BOSS_MUSIC + chapter.number, "carConfig": "Config/Cars/Hero",
            "gameMapInfo": {
                "neededMap": pieces_in_order, "mapInfos": [{"mapName": number} for number in pieces_in_order],
                "obstacleInfo": {"neededObstacle": list(OBSTACLES),
                                 "obstacleInfos": _schedule(_race if is_race else _fight, rng)}}}
    return dataclasses.replace(level, layouts=[START_LINE], waves=level.waves or [[enemy]],
                               info=info | level.info, row=START | level.row)


def _race(second):
    if second >= FIRST_RACE_BOOST and (second - FIRST_RACE_BOOST) % 4 == 0:
        return ["Rocket" if second % 3 == 0 else "Boost", "Oil"]
    return ["Oil", "Crate"] if second % 2 else ["Crate", "Nitro"] if second % 6 == 0 else ["Crate"]


def _fight(second):
    return ["Boost", "Crate"] if second % 5 == 0 else ["Oil", "Nitro"] if second % 5 == 3 else ["Crate"]


def _schedule(arrivals, rng):
    return [{"obstacleKey": key, "appearTime": second, "lane": lane, **OBSTACLES[key]}
            for second in range(1, RACE_SECONDS + 1) for key, lane in zip(arrivals(second), rng.sample(LANES, len(LANES)))]


def waves(described):
    """Its cars start side by side, ahead of the hero."""
    return [{"name": f"Wave{number}", "killObjects": [
        {"bossPrefabPath": name, "position": [MIDDLE + offset, 0, HEAD_START]} for name, offset in zip(wave, (0, -13, 13))]}
        for number, wave in enumerate(described, 1)]


def chunk(layout, district, rng):
    """The chequered start line. Everything else is streamed."""
    return {"parts": [{"plane": [2.6, 2.6], "at": [MIDDLE, 0.06, 12 + 2.6 * row], "row": [15, 2.6, 0, 0], "color": colours}
                      for row, colours in enumerate((["#E9ECF5", "#1B1C2B"], ["#1B1C2B", "#E9ECF5"]))]}


def _piece_numbers(chapter):
    return [10 * chapter.number + index for index in range(1, PIECES + 1)]


def pieces(chapter, rng):
    for index, number in enumerate(_piece_numbers(chapter)):
        sides = _site_sides(chapter.district.site, index) if chapter.district.site else _sides(chapter.district, rng)
        parts = [*_road(), *sides, *([_gantry()] if index == PIECES - 1 else [])]
        scenery = {"name": "Scenery", "position": [MIDDLE, 0, 0], "model": {"use": KIT + "Piece", "parts": parts}}
        asset(f"Runway/Game_Map_0{number}",
              {"palette": KIT + "Palettes/" + chapter.district.name, "children": [scenery, *_bounds()]})


def _part(name, x, z, yaw=0, **more):
    model, _, variant = name.partition("#")
    return {"model": KIT + model, "variant": int(variant or 0), "at": [x, 0, z], "turn": [0, yaw, 0], **more}


def _road():
    yield from (_part("Highway", 0, z + TILE / 2) for z in range(0, LENGTH, TILE))


def _site_sides(site, piece):
    plot, verge = LENGTH / PLOTS, BARRIER + 2
    yield {"plane": [2 * verge, LENGTH], "at": [0, -0.5, LENGTH / 2], "color": "ground"}
    for index in range(PLOTS):
        for side, edges in ((-1, site.left), (1, site.right)):
            yield _part(edges[(piece * PLOTS + index) % len(edges)], side * verge, (index + 0.5) * plot, -90 * side,
                        scale=[plot / 20, 1, 1])


def _sides(district, rng):
    yield {"plane": [400, LENGTH], "at": [0, -0.5, LENGTH / 2], "color": "ground"}
    plot = LENGTH / PLOTS
    stretch = {"scale": [plot / 20, 1, 1]}
    for index in range(PLOTS):
        z = (index + 0.5) * plot
        for side in (1, -1):
            yaw = -90 * side
            yield _part("Pavement", side * (FACADES - 4.5), z, yaw, **stretch)
            yield _part(rng.choice(district.buildings), side * FACADES, z, yaw, **stretch)
            yield _part("Backlot", side * (FACADES + 24), z, yaw, **stretch)
            upright = "Lamp" if index % 2 == (side == 1) else district.tree
            if upright:
                yield _part(upright, side * (BARRIER + (3 if upright == "Lamp" else 5)), z, yaw)


def _gantry():
    """Lit arrows over the lanes."""
    arrow = [[-2, 1.4], [0, -0.2], [2, 1.4], [2, 0], [0, -1.6], [-2, 0]]
    return {"at": [0, 0, LENGTH / 2], "parts": [
        {"box": [1.2, 20, 1.2], "on": [BARRIER + 3, 0, 0], "mirror": "x", "color": "steel"},
        {"box": [2 * BARRIER + 7, 1, 1], "at": [0, 19.5, 0], "color": "steel"},
        {"box": [8, 4.6, 0.6], "at": [0, 19, -0.7], "row": [3, 13, 0, 0], "color": "metal"},
        {"extrude": arrow, "depth": 0.3, "at": [0, 19, -1.1], "row": [3, 13, 0, 0], "color": "sign"}]}


def _bounds():
    """The floor, and an unseen wall in each barrier."""
    def box(name, x, y, width, height, **more):
        return {"name": name, "position": [x, y, LENGTH / 2], **more,
                "components": {"BoxCollider": {"size": [width, height, LENGTH]}}}

    return [box("Ground", MIDDLE, -1, 2 * BARRIER + 12, 2, tag="Lu"),
            *(box(name, MIDDLE + side * (BARRIER + 2), 12, 6, 24, tag="Obstacle", layer="Reflect")
              for name, side in (("LeftWall", -1), ("RightWall", 1)))]
