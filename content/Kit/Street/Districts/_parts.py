"""Short ways of writing the districts' models. A part is `shape(size, place, colour, **settings)`.

A floor is a tile of 20 by 16. A lane is 20 long and lies on the floor. An edge is a plot 20 wide that starts at the
wall, z 0, and brings its own ground as far as -FAR. A landmark has its front at z 0 and shows up to a height of 30.
"""

from recipe import asset

ORIGIN = (0, 0, 0)
GROUT, FLOOR, LANE, PAINT, MARK = -0.15, -0.12, -0.08, -0.04, 0  # The heights of what lies flat.
FAR = 80
FACING = [90, 0, 0]  # Turns the top of a cylinder, disc or torus towards +z.
LYING = [0, 0, 90]  # Lays a cylinder along x.
SIDEWAYS = [0, 90, 0]


def model(name, *parts, **palette):
    asset(f"Kit/Street/{name}",
          {"class": "Model", "palette": ["Kit/Street/Palettes/Base", palette], "parts": list(parts)})


def _shape(kind, pivot, darkens=False):
    """With `darkens`, a plain colour gets darker towards the base."""
    def part(size, place=ORIGIN, colour=None, **settings):
        paint = {"color": colour} if colour else {}
        if darkens and isinstance(colour, str) and "*" not in colour and "glow" not in colour:
            paint = {"color": f"{colour}*0.72", "top": colour}
        return {kind: size, pivot: place, **paint, **settings}
    return part


# These stand on their place.
box, wedge, cylinder, cone, dome, lathe = (
    _shape(kind, "on", darkens=True) for kind in ("box", "wedge", "cylinder", "cone", "dome", "lathe"))
# These are centred on it.
ball = _shape("sphere", "at", darkens=True)
bar, drum, torus, extrude, plane, panel, disc, ring, halo, shade = (
    _shape(kind, "at")
    for kind in ("box", "cylinder", "torus", "extrude", "plane", "panel", "disc", "ring", "halo", "shade"))


def tube(points, radius, colour, sides=4, **settings):
    return {"tube": points, "radius": radius, "sides": sides, "color": colour, **settings}


def piece(name, place=ORIGIN, yaw=0, **settings):
    return {"model": f"Kit/Street/{name}", "at": place, "turn": [0, yaw, 0], **settings}


def group(place, *parts, **settings):
    return {"at": place, "parts": list(parts), **settings}


def along(count, step):
    """For `row`: copies along x."""
    return [count, step, 0, 0]


def across(count, step):
    return [count, 0, 0, step]


def upward(count, step):
    return [count, 0, step, 0]


def scattered(x, z, size=0.3, yaw=180):
    """For `jitter`."""
    return {"at": [x, 0, z], "turn": [0, yaw, 0], "scale": size}


def bulb(radius, place, colour, **settings):
    return {"sphere": radius, "sides": 4, "at": place, "color": colour, "glow": True, **settings}


def tiles(columns, rows, colour="paving", joint=0.2):
    """A floor of that many slabs."""
    width, depth = 20 / columns, 16 / rows
    return group(ORIGIN, plane([20, 16], [0, GROUT, 0], "grout"),
                 plane([width - joint, depth - joint], [0, FLOOR, 0], colour,
                       row=[along(columns, width), across(rows, depth)]))


def land(colour="ground", start=0, y=FLOOR):
    """An edge's own ground, from `start` behind the wall."""
    return plane([20, FAR - start], [0, y, -(FAR + start) / 2], colour)


def wheels(x, z, radius=1.3, colour="tyre"):
    """Four, for something that runs along x."""
    return drum([radius, 0.8], [x, radius, z], colour, turn=FACING, mirror="xz")


def gable(width, height, depth, place, colour, **settings):
    """A pitched roof whose ridge runs along z."""
    return extrude([[-width / 2, 0], [width / 2, 0], [0, height]], place, colour, depth=depth, **settings)


def archway(width, height, place, colour, **settings):
    x = width / 2
    outline = [[-x, 0], [x, 0], [x, height - x * 0.8], [x * 0.6, height - x * 0.2], [0, height],
               [-x * 0.6, height - x * 0.2], [-x, height - x * 0.8]]
    return extrude(outline, place, colour, depth=0.4, **settings)
