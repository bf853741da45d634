"""Street layouts that any district can use. A gap needs a width of 6 for enemies to come through it."""

from dataclasses import replace

from Levels import _life as life
from Levels._description import Layout


def chest(x, z, chance):
    """For a layout's `extras`. It opens towards the start; keep enemies clear of it."""
    return {"name": "Chest", "use": "Prop/TreasureBox", "with": {"chance": chance}, "position": [x, 0, z],
            "rotation": [0, 270, 0]}


def with_chest(layout, x, z, chance=0.35):
    return replace(layout, extras=[*layout.extras, chest(x, z, chance)], keep_clear=[*layout.keep_clear, (x, z, 7)])


def pair(prop, x, z, yaw=270):
    """The same cover on both sides of the middle."""
    return [(prop, x, z, yaw), (prop, x, -z, yaw)]


def cross_traffic(look):
    """For "crossroads": a car that crosses the fight, turns out of sight and crosses it again."""
    return life.traffic([(56, -48), (44, -48), (44, 48), (56, 48)], look)


def passer_by(x, side, look):
    """Someone who keeps to the wall, on the left for `side` 1."""
    return life.stroller([(x, 13 * side), (x + 12, 13.5 * side), (x + 24, 13 * side)], look)


def arena(emblem, prop):
    """A site's ground for bosses: wide and open, with cover in the corners only."""
    return Layout("square", [*pair(prop, 20, 14), *pair(prop, 74, 14)], half_width=30,
                  decor=[{"model": f"Kit/Street/{emblem}", "at": [46, 0, 0]}])


def rest_stop(ground, counter, goods, flank):
    """The merchant stands in front of the `counter`."""
    return Layout(ground, [(counter, 52, 0, 270), (goods, 58, 0, 270), (goods, 72, -12, 250), *pair(flank, 26, 13)],
                  extras=[chest(70, 9, 1)])


OPEN_ROAD = Layout(cover=[("Car#1", 24, 9, 270), ("Car", 62, -9, 90), ("Column", 44, 14.5)])
TRAFFIC_JAM = Layout(cover=[("Car#2", 22, -8, 90), ("Car#1", 42, 7, 262), ("Car", 64, -7, 100), ("Car#3", 80, 10, 270)])
ROADWORKS = Layout(
    cover=[("Barrier", 24, -8, 90), ("Barrier", 46, 8, 90), ("Barrier", 68, -8, 90), ("Crate", 51, 11, 15),
           ("Barrels", 29, -11)],
    decor=[{"model": "Kit/Street/Cone", "at": [[20, -0.3, -2], [42, -0.3, 2], [64, -0.3, -2], [19, -0.3, -11]]}])
DELIVERY = Layout(cover=[("Car#2", 30, 9, 270), ("Crate", 42, 10, 10), ("Crate", 42, 5, -8), ("Dumpster", 56, -11),
                         ("Barrels", 24, -9), ("Crate", 72, 2, 30)])
CROSSROADS = Layout("crossroads", [("Car#4", 50, 0, 35), ("Barrier", 22, 8, 90), ("Barrier", 78, -8, 90)])
MARKET = Layout("square", [("Stall", 24, 11, 270), ("Stall", 24, -11, 270), ("Stall", 48, 0, 270), ("Barrels", 68, 11),
                           ("Crate", 68, -11, 20)],
                extras=[chest(57, 0, 0.35)], keep_clear=[(57, 0, 7)])
FOUNTAIN = Layout("square", [("Fountain", 46, 0), ("Planter", 22, 10, 90), ("Planter", 22, -10, 90),
                             ("Planter", 70, 10, 90), ("Planter", 70, -10, 90)],
                  extras=[chest(56, 0, 0.35)], keep_clear=[(56, 0, 7)])
PROMENADE = Layout("square", [("Column", 24, 7), ("Column", 40, -7), ("Column", 56, 7), ("Column", 72, -7)])

STREETS = [OPEN_ROAD, ROADWORKS, MARKET, TRAFFIC_JAM, FOUNTAIN, DELIVERY, CROSSROADS, PROMENADE]

# For bosses
ARENA = Layout("square", [("Column", x, z) for x in (18, 74) for z in (-17, 17)], half_width=32, decor=[
    {"ring": [15, 16.2], "sides": 24, "at": [46, 0.03, 0], "color": "kerb*0.85"},
    {"ring": [5, 5.8], "sides": 16, "at": [46, 0.03, 0], "color": "kerb*0.85"},
    {"at": [46, 0.03, 0], "parts": [{"plane": [0.7, 9.4], "at": [0, 0, 10.4], "around": 8, "color": "kerb*0.85"}]}])

# For merchants
REST_STOP = Layout("square", [("Stall", 52, 0, 270), ("Barrels", 52, 9), ("Crate", 52, -8, 12), ("Planter", 26, 13),
                              ("Planter", 26, -13)], extras=[chest(70, 9, 1)])
