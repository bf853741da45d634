"""What lives in a street: traps, traffic and passers-by. `placed(layout, spikes(30, 0), ...)` adds them to a layout."""

import dataclasses
import math

CAMERA_OFFSET = (-44, 72, 0)
GROWTH_PER_CHAPTER = 1.5
PLATE = 4  # Half the width of a trap's plate.
BEAM = 0.5  # Half the width of a laser's beam, or a gate's.
BARREL = 2.1  # Half the length of a rolling barrel.
BARREL_ROLL = 100  # At most, before it meets a wall or a prop.
CAR = 3.5  # Half the width of a traffic car, and a little more.


@dataclasses.dataclass
class Thing:
    nodes: list
    clear: list = ()  # (x, z, radius) where no enemy may appear.
    danger: list = ()  # (x, z, to_x, to_z, radius): where standing hurts, within that radius of a line.


def placed(layout, *things):
    """A copy of the layout with those things in it."""
    named, hazards = [], []
    for thing in things:
        first = len(layout.extras) + len(named)
        named += [{**node, "name": f"{node['name']}{index}"} for index, node in enumerate(thing.nodes, first)]
        hazards += [(named[first - len(layout.extras)]["name"], *line) for line in thing.danger]
    return dataclasses.replace(layout, extras=[*layout.extras, *named],
                               keep_clear=[*layout.keep_clear, *(spot for thing in things for spot in thing.clear)],
                               hazards=[*layout.hazards, *hazards])


def spikes(x, z, speed=1):
    return Thing([_node("Spikes", x, z, speed=speed)], [(x, z, 6)], [(x, z, x, z, PLATE)])


def fire(x, z):
    return Thing([_node("FireGrate", x, z)], [(x, z, 6)], [(x, z, x, z, PLATE)])


def laser(x, z=0, length=14, yaw=0, cycle=1):
    """Across the street, unless it is turned. It is on and off for twice `cycle` whole seconds each."""
    posts = [_ahead(x, z, yaw, side * length / 2) for side in (1, -1)]
    return Thing([_node("Laser", x, z, yaw, reach=length / 2, back=-length / 2, cycle=cycle)],
                 [(*at, 4) for at in posts], [(*posts[0], *posts[1], BEAM)])


def barrels(x, z, yaw=270, interval=4, skew=8):
    """A chute whose barrels roll towards the start, until they meet a wall or a prop.
    They take turns to either side of `yaw`, by `skew` degrees."""
    lanes = [(*_ahead(x, z, yaw + side * skew, 0), *_ahead(x, z, yaw + side * skew, BARREL_ROLL), BARREL)
             for side in (1, -1)]
    return Thing([_node("BarrelChute", x, z, yaw, interval=interval, skew=skew)], [(x, z, 9)], lanes)


def drum(x, z, chapter=1):
    return Thing([_node("OilDrum", x, z, atk=round(100 * GROWTH_PER_CHAPTER ** (chapter - 1)))], [(x, z, 5)])


def pillar(x, z):
    return Thing([_node("Pillar", x, z)], [(x, z, 6)])


def boxes(x, z):
    return Thing([_node("Breakable", x, z)], [(x, z, 6)])


def gate(x, switch, z=0, length=30, group=1, start=(0, 0)):
    """A laser fence across the street, and at `switch`, an (x, z), the button that opens it.
    `start` is where the layout lies in the world."""
    near = z - length / 2
    camera = [start[0] + x + CAMERA_OFFSET[0], CAMERA_OFFSET[1], start[1]]
    return Thing([_node("LaserGate", x, near, length=length, group=group),
                  _node("Switch", *switch, group=group, camera=camera)],
                 [(x, near + along, 6) for along in range(0, length + 1, 5)], [(x, near, x, near + length, BEAM)])


def traffic(points, look=1, speed=0.4):
    """A car that drives from the last (x, z) through all of them, rests there for two seconds and starts again.
    Its touch kills, and it drives through cover: keep its way free, and away from the start and the exit."""
    (x, z), (to_x, to_z) = points[-1], points[0]
    yaw = round(math.degrees(math.atan2(to_x - x, to_z - z)))
    way = [(*start, *end, CAR) for start, end in zip(points[-1:] + points[:-1], points)]
    return Thing([_node("Car", x, z, yaw, path=_path(points), drives=True, look=look, speed=speed)], [(x, z, 10)],
                 way)


def within_reach(layout, x, z, room):
    """The name of a hazard of the layout nearer than `room` to what stands at (x, z), or None."""
    return next((name for name, *line, radius in layout.hazards if distance_to_line(x, z, line) < radius + room), None)


def distance_to_line(x, z, line):
    """From a point to a (x, z, to_x, to_z) line."""
    start_x, start_z, end_x, end_z = line
    dx, dz = end_x - start_x, end_z - start_z
    share = max(0, min(1, ((x - start_x) * dx + (z - start_z) * dz) / (dx * dx + dz * dz or 1)))
    return math.dist((x, z), (start_x + share * dx, start_z + share * dz))


def has_traffic(layout):
    return any(node.get("use") == "City/Car" for node in layout.extras)


def stroller(points, look="Man"):
    """Someone from Kit/People/Cast who walks to and fro along three or more (x, z), inside the walls."""
    if len(points) < 3:
        raise ValueError("a stroller needs three points")
    return Thing([_node("Pedestrian", *points[0], path=_path(points), look=look)])


def kiosk(shop, x, z, yaw=270):
    """`shop` is Eatery, Weapon or Car."""
    counter_x, counter_z = _ahead(x, z, yaw, 6)
    return Thing([_node(shop + "Kiosk", x, z, yaw, counter=[counter_x, 0, counter_z])], [(x, z, 9)])


def _node(template, x, z, yaw=0, **values):
    node = {"name": template, "use": "City/" + template, "position": [x, 0, z], "rotation": [0, yaw, 0]}
    return {**node, "with": values} if values else node


def _path(points):
    return [[x, 0, z] for x, z in points]


def _ahead(x, z, yaw, distance):
    return round(x + distance * math.sin(math.radians(yaw)), 2), round(z + distance * math.cos(math.radians(yaw)), 2)
