"""A flytrap with three necks. Each neck is a model and an animator of its own, so that it can be left behind."""

from recipe import asset

from Kit.People._parts import ball, both, box, dome, on, rod, spike
from Models.Bosses._figure import controller, model, portrait, poses

GREENS = {"stem": "#5FA83C", "leaf": "#3C8A46", "maw": "#7A1236", "petal": "red"}
ORIGIN = (0, 0, 0)


def neck(stem=-8, bend=22, head=-8, jaw=14, roll=0, y=0):
    return {"Stem": ((0, y, 0), (stem, 0, roll)), "Neck": (ORIGIN, (bend, 0, -roll * 1.6)), "Head": (ORIGIN, (head - jaw / 2, 0, 0)),
            "Jaw": (ORIGIN, (jaw, 0, 0))}


def swaying(seconds, **pose):
    return poses({0: neck(roll=-5, **pose), seconds / 2: neck(roll=5, **pose | {"jaw": 34}), seconds: neck(roll=-5, **pose)}, loop=True)


def teeth(y, pitch):
    return {"parts": [spike(0.17, 0.5, [0, 0, 1], [pitch, 0, 0], "white", around=[7, "y", 30])], "at": [0, y, 0.75], "turn": [0, -90, 0]}


REARED = {"stem": -20, "bend": 14, "head": -6}
WILTED = neck(62, 40, -95, 30, 8, -0.5)
asset("Models/Bosses/SnapvineNeck", {
    "animator": controller(
        swaying(2.2), swaying(0.9), swaying(0.8, **REARED),
        poses({0: neck(**REARED), 0.12: neck(16, 34, -38, 62), 0.3: neck(16, 34, -38, 4), 0.6: neck(**REARED)}),
        poses({0: neck(), 0.08: neck(-16, 12, -18, 44), 0.25: neck()}),
        poses({0: neck(), 0.35: neck(-24, -6, -30, 66), 0.95: WILTED, 1.2: WILTED}),
        Opening={"fade": 0, "next": "Stand", "clip": poses({
            0: neck(0, 0, -70, 0, y=-6), 1.3: neck(0, 0, -70, 0), 1.8: neck(-24, 0, -26, 70, 6), 2.2: neck(-24, 0, -26, 70, -6),
            2.7: neck(14, 30, -34, 66), 3.2: neck()})}),
    "model": model([
        on("Stem", rod(0.52, 2.1, [0, 0.9, 0], "stem*0.85", taper=0.8), both(spike(0.16, 0.6, [0.35, 1.1, 0], [0, 0, -70], "orange"))),
        on("Neck", ball(0.48, ORIGIN, "stem", 6), rod(0.42, 1.8, [0, 0.85, 0], "stem", taper=0.85),
           both(spike(0.15, 0.55, [0.3, 0.7, 0], [0, 0, -70], "orange"))),
        on("Head", dome([1.15, 0.95, 1.3], [0, 0.1, 0.7], "petal"), rod(1.02, 0.08, [0, 0.08, 0.72], "maw", sides=8), teeth(0.15, 180),
           {"parts": [ball([0.42, 0.8, 0.12], [0, 1.15, 0], "petal*0.7", 5, around=[7, "z"])], "at": [0, 0.1, -0.3]},
           both(box([0.5, 0.2, 0.3], [0.45, 0.68, 1.52], "fire", turn=[-35, 22, 22]), ball([0.2, 0.08, 0.2], [0.42, 0.98, 0.55], "white", 5))),
        on("Jaw", {"parts": [dome([1.1, 0.6, 1.25], ORIGIN, "stem")], "at": [0, 0, 0.7], "turn": [180, 0, 0]},
           rod(0.98, 0.08, [0, 0.02, 0.72], "maw", sides=8), teeth(0, 0), ball([0.35, 0.16, 0.6], [0, 0.1, 0.8], "light", 6)),
    ], GREENS),
    "children": [{"name": "Stem", "children": [{"name": "Neck", "position": [0, 1.9, 0], "rotation": [14, 0, 0], "children": [
        {"name": "Head", "position": [0, 1.8, 0], "rotation": [-28, 0, 0], "children": [{"name": "Jaw", "rotation": [34, 0, 0]}]}]}]}]})

asset("Models/Bosses/Snapvine", {
    "shadow": 4,
    "model": model([
        ball([1.9, 1.35, 1.7], [0, 1.1, 0], "#6B3A8C"), ball([0.22, 0.45, 0.22], [1.68, 1.3, 0], "light", 5, around=7),
        ball([1.5, 0.14, 0.75], [2.3, 0.6, 0], "leaf", 6, turn=[0, 0, 14], around=7),
        {"tube": [[1, 0.5, 0.5], [2.4, 0.35, 1.2], [3.3, 0.12, 1.1], [4, 0.4, 1.7]], "radius": [0.36, 0.06], "color": "#7A4B32",
         "around": 5},
    ], GREENS),
    "children": [
        {"name": name, "use": "Models/Bosses/SnapvineNeck", "position": [1.15 * side, 1.6, 0.3 if side else -0.2],
         "rotation": [0, 14 * side, -27 * side], "scale": 0.88 if side else 1.15, "palette": {"petal": colour}}
        for name, side, colour in (("Left", -1, "#FF8A1F"), ("Right", 1, "#B05CFF"), ("Middle", 0, "#F0384A"))]})
portrait("Snapvine", 6, [0.5, 0.78], 2.2)
