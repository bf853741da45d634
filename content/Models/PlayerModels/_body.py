"""What the hero's parts have in common."""

FOLDER = "Models/PlayerModels/Model"


def kit(*pieces):
    return [{"model": f"Kit/People/{piece}"} for piece in pieces]


def skinned(parts, colours):
    """A node that draws the parts on the people's skeleton, in the hero's colours but for `colours`."""
    return {"model": {"skeleton": "Kit/People/Skeleton", "palette": "Kit/People/Palette", "parts": parts},
            "palette": ["Kit/People/Palettes/Hero", colours]}


def sheet(outline, at, color, thickness=0.14, **more):
    """An outline of (x, y) points that faces +z."""
    return {"extrude": outline, "depth": thickness, "at": at, "color": color, **more}
