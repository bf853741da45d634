"""Makes a map chunk from a layout and a district, and finds room on it for enemies."""

import math

from Kit.Street._footprints import FOOTPRINTS

KIT = "Kit/Street/"
PLOT = 20  # The length of a piece of ground or a building.
BACK_X, EXIT_X, GATE_X = -16, 92, 102  # The roadblock behind the start, the exit's marker and the gate.
FIRST_X, LANDMARK_X, LAST_X = -80, 130, 280  # The scenery reaches as far as the camera sees from either end.
JUNCTION_X = 50
VERGE = 6  # Lamps, trees and furniture stand in this strip along the facades, behind the walls, where they snag nobody.
ROAD_Y = -0.3
BUILDING_DEPTH = 24
SPAWN_CLEARANCE = 4
FLOOR_WIDTH = 16  # Of a site's tile.
SITE_LANDMARK_X = 116


def chunk(layout, district, rng):
    parts = [*(_site if district.site else _town)(layout, district, rng), *layout.decor]
    scenery = [{"name": "Street", "model": {"use": KIT + "Piece", "parts": parts}}]
    # Cover is not merged with the street, so that each piece can fade in front of the hero.
    cover = [_prop(index, layout, district, *placed) for index, placed in enumerate(obstacles(layout, district))]
    children = [{"name": "Scenery", "components": {"StaticScenery": {}}, "children": scenery}, *cover, *_bounds(layout)]
    if district.overhead and layout.half_width == 22:
        children.append({"name": "deng", "parts": [_piece(district.overhead, x, 0) for x in (-34, 112, 122)]})
    return {"palette": KIT + "Palettes/" + district.name, "children": [*children, *layout.extras]}


def obstacles(layout, district):
    """The layout's cover in that district, as (prop, x, z, yaw)."""
    return [(district.swaps.get(name, name), x, z, *(yaw or [0])) for name, x, z, *yaw in layout.cover]


def spawn_points(layout, district, count, rng, x_range=(38, 86)):
    """Free places, spread out."""
    free = free_places(layout, district, x_range)
    points = [rng.choice(free)]
    while len(points) < count:
        points.append(max(rng.sample(free, 8), key=lambda point: min(math.dist(point, other) for other in points)))
    return points[:count]


def free_places(layout, district, x_range, is_safe=lambda x, z: True):
    """The places on a grid of 2 that are clear of cover and of the layout's clearings, and pass `is_safe`."""
    reach = int(layout.half_width - VERGE - SPAWN_CLEARANCE)
    blocked = obstacles(layout, district)
    return [(x, z) for x in range(*x_range, 2) for z in range(-reach, reach + 1, 2)
            if all(_distance_to(prop, x, z) >= SPAWN_CLEARANCE for prop in blocked)
            and all(math.dist((x, z), (cx, cz)) >= radius for cx, cz, radius in layout.keep_clear) and is_safe(x, z)]


def _distance_to(prop, x, z):
    name, centre_x, centre_z, yaw = prop
    width, depth = FOOTPRINTS[name.partition("#")[0]]
    cos, sin = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    dx, dz = x - centre_x, z - centre_z
    return math.hypot(max(abs(dx * cos - dz * sin) - width / 2, 0), max(abs(dx * sin + dz * cos) - depth / 2, 0))


def _piece(name, x, z, yaw=0, y=0, **more):
    model, _, variant = name.partition("#")
    return {"model": KIT + model, "variant": int(variant or 0), "at": [x, y, z], "turn": [0, yaw, 0], **more}


def _height(layout, district, z):
    return ROAD_Y if not district.site and layout.ground != "square" and abs(z) < 13 else 0


def _in_junction(layout, x):
    return layout.ground == "crossroads" and abs(x - JUNCTION_X) < 22


def _plots(layout):
    """The middle of each plot. A junction is 44 long, and pushes the plots on both sides outwards."""
    for x in range(FIRST_X, LAST_X + 1, PLOT):
        if not _in_junction(layout, x):
            yield x + (math.copysign(2, x - JUNCTION_X) if layout.ground == "crossroads" else 0)


def _site(layout, district, rng):
    site, wall = district.site, layout.half_width - VERGE
    lane = {"street": site.lane, "crossroads": site.lane, "square": None}.get(layout.ground, layout.ground)
    plots = range(FIRST_X + PLOT, LAST_X + 1, PLOT)
    everywhere = [len(plots), PLOT, 0, 0]
    yield _piece(site.floor, plots[0], 0, row=[2 * wall // FLOOR_WIDTH, 0, 0, FLOOR_WIDTH], repeat=everywhere)
    if lane:
        yield _piece(lane, plots[0], 0, repeat=everywhere)
    if layout.ground == "crossroads":
        yield from _site_crossing(site, wall)
    for side, edges in ((1, site.left), (-1, site.right)):
        first = rng.randrange(len(edges))
        for index, x in enumerate(plots, first):
            if not _in_junction(layout, x):
                yield _piece(edges[index % len(edges)], x, side * wall, 90 + 90 * side)
    yield from _site_ends(district, wall)


def _site_crossing(site, wall):
    """It takes the place of two edges on each side."""
    yield _piece(site.floor, JUNCTION_X, wall + FLOOR_WIDTH / 2, row=[2, PLOT, 0, 0], repeat=[5, 0, 0, FLOOR_WIDTH],
                 mirror="z")
    yield _piece(site.lane, JUNCTION_X, 0, 90, y=0.02, row=[9, 0, 0, PLOT])
    yield _piece(site.fence, JUNCTION_X, wall + 0.8, row=[2, 30, 0, 0], mirror="z")


def _site_ends(district, wall):
    site = district.site
    yield _piece(site.fence, BACK_X - 1, 0, 90, row=[round(wall / 5), 0, 0, 10], scale=[1.05, 1, 1])
    yield _piece(site.parked[0], BACK_X - 11, -7, 285)
    yield _piece(site.parked[1], BACK_X - 7, 9, 255)
    yield _piece("Gate", GATE_X + 1.2, 0, 270)
    for z in range(13, wall + 1, 8):
        yield _piece(site.fence, GATE_X + 1.2, z - 0.5, 270, scale=[0.8, 1, 1], mirror="z")
    yield _piece(district.landmark, SITE_LANDMARK_X, 0, 270)


def _town(layout, district, rng):
    yield from (*_ground(layout), *_sides(layout, district, rng), *_ends(layout, district))
    yield _piece("Car#4", BACK_X - 11, -5, 20, y=_height(layout, district, -5), palette={"car": "#E9ECF5"})


def _ground(layout):
    yield {"plane": [LAST_X - FIRST_X + 200, 400], "at": [(FIRST_X + LAST_X) / 2, -0.5, 0], "color": "ground"}
    for x in _plots(layout):
        if layout.ground == "square":
            rows = 3 if layout.half_width < 30 else 4
            yield _piece("Plaza", x, 0, row=[rows, 0, 0, PLOT])
        else:
            yield _piece("Crossing" if x in (0, 80) else "Road", x, 0)
            yield from (_piece("Pavement", x, side * 17.5, 90 + 90 * side) for side in (1, -1))
            if x % 60 == 40:
                yield _piece("Manhole", x, 5, y=ROAD_Y)
    if layout.ground == "crossroads":
        yield from _side_streets()


def _side_streets():
    yield _piece("Junction", JUNCTION_X, 0)
    for side in (1, -1):
        for z in (32, 52, 72, 92):
            yield _piece("Road", JUNCTION_X, side * z, 90)
            yield from (_piece("Pavement", JUNCTION_X + way * 17.5, side * z, -90 * way) for way in (1, -1))
        yield _piece("Barrier", JUNCTION_X, side * 20, y=ROAD_Y, row=[4, 10.4, 0, 0])
        yield _piece("Car", JUNCTION_X + 6 * side, side * 33, 90 + 90 * side, y=ROAD_Y)
        yield _piece("TrafficLight", JUNCTION_X - 21 * side, side * 19.5, 270)


def _sides(layout, district, rng):
    for x in _plots(layout):
        for side in (1, -1):
            yaw = 90 + 90 * side
            yield _piece(rng.choice(district.buildings), x, side * layout.half_width, yaw)
            for row in (1, 2):
                stretch = [1, rng.uniform(0.8, 1.3), 1]
                yield _piece("Backlot", x, side * (layout.half_width + row * BUILDING_DEPTH), yaw, scale=stretch)
            upright = "Lamp" if (round(x / PLOT) % 2 == 0) == (side == 1) else district.tree
            if upright and not (district.landmark and 0 <= x + 7 * side - LANDMARK_X < BUILDING_DEPTH):
                yield _piece(upright, x + 7 * side, side * (layout.half_width - VERGE + 1), yaw)
            if x < LANDMARK_X:
                yield _piece(rng.choice(district.furniture), x - 3 * side, side * (layout.half_width - 1.9), yaw)


def _ends(layout, district):
    """A roadblock behind the start, and a fence with the gate in it at the far end."""
    for z in range(5, layout.half_width, 11):
        yield from (_piece("Barrier", BACK_X - 1.5, side * z, 90, y=ROAD_Y) for side in (1, -1))
    yield _piece("Gate", GATE_X + 1.2, 0, 270)
    for z in range(14, layout.half_width + 3, 10):
        yield from (_piece("Fence", GATE_X + 1.2, side * z, -90 * side, y=ROAD_Y) for side in (1, -1))
    if district.landmark:
        yield _piece(district.landmark, LANDMARK_X, 0, 270, y=ROAD_Y)


def _prop(index, layout, district, name, x, z, yaw):
    model, _, variant = name.partition("#")
    return {"name": f"{model}{index}", "use": f"{KIT}Props/{model}", "variant": int(variant or 0),
            "position": [x, _height(layout, district, z), z], "rotation": [0, yaw, 0]}


def _bounds(layout):
    """The floor, and four unseen walls off which shots bounce."""
    thickness, height = 6, 24
    middle, length = (BACK_X + GATE_X) / 2, GATE_X - BACK_X + 2 * thickness
    reach = layout.half_width - VERGE + thickness / 2
    width = 2 * reach + thickness

    def box(name, centre, size, **more):
        return {"name": name, "position": centre, **more, "components": {"BoxCollider": {"size": size}}}

    def wall(name, x, z, size_x, size_z):
        return box(name, [x, height / 2, z], [size_x, height, size_z], tag="Obstacle", layer="Reflect")

    return [box("Ground", [middle, -1, 0], [length, 2, width], tag="Map"),
            wall("LeftWall", middle, reach, length, thickness), wall("RightWall", middle, -reach, length, thickness),
            wall("BackWall", BACK_X - thickness / 2, 0, thickness, width),
            wall("FarWall", GATE_X + thickness / 2, 0, thickness, width)]
