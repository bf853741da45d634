"""Short ways to write the parts of people's models."""

from recipe import asset


def box(size, at, color, **more):
    return {"box": size, "at": at, "color": color, **more}


def ball(radii, at, color, sides=8, **more):
    return {"sphere": radii, "at": at, "color": color, "sides": sides, **more}


def dome(radii, base, color, sides=8, **more):
    return {"dome": radii, "on": base, "color": color, "sides": sides, **more}


def rod(radius, length, at, color, sides=6, **more):
    return {"cylinder": [radius, length], "at": at, "color": color, "sides": sides, **more}


def barrel(radius, length, at, color, **more):
    """A rod along z."""
    return rod(radius, length, at, color, turn=[90, 0, 0], **more)


def spike(radius, length, base, turn, color, sides=4, **more):
    """A cone that grows from `base` and is turned about it."""
    return {"parts": [{"cone": [radius, length], "on": [0, 0, 0], "sides": sides, "color": color}], "at": base,
            "turn": turn, **more}


def patch(size, at, color, **more):
    """A flat rectangle that faces +z."""
    return {"panel": size, "at": at, "color": color, **more}


def spot(size, at, color, sides=8, **more):
    """A flat oval that faces +z."""
    oval = {"disc": 0.5, "sides": sides, "turn": [90, 0, 0], "color": color}
    return {"parts": [oval], "scale": [*size, 1], "at": at, **more}


def profile(outline, width, color, **more):
    """An outline of (z, y) points, given width along x."""
    return {"extrude": outline, "depth": width, "turn": [0, -90, 0], "color": color, **more}


def on(bone, *parts):
    return {"bone": bone, "parts": list(parts)}


def both(*parts):
    """The parts and their mirror images; a bone's R becomes L."""
    return {"mirror": "x", "parts": list(parts)}


def model(parts):
    return {"class": "Model", "skeleton": "Kit/People/Skeleton", "palette": "Kit/People/Palette", "parts": parts}


def family(folder, members, bone=None):
    for name, parts in members.items():
        asset(f"Kit/People/{folder}/{name}", model([on(bone, *parts)] if bone and parts else parts))
