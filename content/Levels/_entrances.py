"""The cutscenes in which the chapters' last bosses arrive: a move of the boss's own, a roar, and a card with its name."""

import math
from typing import Callable, NamedTuple

from recipe import asset

BOSS_PLACE = (46, 0)
ARRIVAL, ROAR, LEAVE, LENGTH = 1.5, 1.9, 4.1, 4.8  # Seconds. At LEAVE the camera starts back to the hero.
HERO_VIEW = ([-44, 72, 0], [52, 90, 0])
BOSS_ROAR, SLAM, LASER, DASH = 4006, 4013, 4011, 4012
GROUND = [0, 0, 0]
BACK_OFF = 20  # Units along the line of sight, away from the boss.


# The moves. Each gives the boss's tracks, in its own space (it faces +z), and the state that it comes in.

def drops():
    return {"position": {0: [0, 90, 0], ARRIVAL - 0.5: [0, 90, 0], f"{ARRIVAL} InQuad": GROUND}}, "AtkAwait"


def leaps():
    return {"position": {0: [14, 0, -34], ARRIVAL - 0.8: [9, 0, -24], f"{ARRIVAL - 0.4} OutQuad": [4, 16, -11],
                         f"{ARRIVAL} InQuad": GROUND}}, "Run"


def charges():
    return {"position": {0: [0, 0, -38], ARRIVAL - 0.9: [0, 0, -36], f"{ARRIVAL} OutQuad": GROUND}}, "Run"


def rises():
    return {"position": {0: [0, -24, 0], ARRIVAL - 0.3: [0, -24, 0], f"{ARRIVAL + 0.2} OutBack": GROUND}}, "Stand"


def descends():
    return {"position": {0: [0, 46, -10], f"{ARRIVAL} OutQuad": GROUND},
            "rotation.y": {0: -360, f"{ARRIVAL} OutQuad": 0}}, "Stand"


class Entrance(NamedTuple):
    move: Callable
    title: int  # The texts of its name,
    motto: int  # and of the line below.
    colour: str
    sound: int = SLAM
    size: float = 2.3
    actors: tuple = ("",)  # Below its model, the parts that have an animator.


ENTRANCES = {
    "Bellringer": Entrance(drops, 33002, 32021, "#FFC23D"),
    "Barnacle": Entrance(leaps, 33003, 32022, "#4FE3FF"),
    "Wokmaster": Entrance(leaps, 33004, 32023, "#FF8A1F", size=2.2),
    "Ironhorse": Entrance(charges, 33005, 32024, "#FF5A3C", DASH),
    "Snapvine": Entrance(rises, 33006, 32025, "#7BE04F", actors=("/Left", "/Right", "/Middle")),
    "Bullion": Entrance(charges, 33007, 32026, "#FFD84A", DASH),
    "Dynamo": Entrance(rises, 33008, 32027, "#7DF9FF", LASER, size=2.2),
    "Frostbite": Entrance(drops, 33009, 32028, "#BFE6FF", size=2.4),
    "Jackpot": Entrance(descends, 33010, 32029, "#FF5CE1"),
    "Vesper": Entrance(descends, 33011, 32030, "#B05CFF", LASER),
}


def addresses(boss):
    """Of the cutscene's template, and of its camera's timeline."""
    return f"Cutscenes/{boss}Entrance", f"Cutscenes/{boss}Camera"


def emit(boss):
    template, camera = addresses(boss)
    asset(template, _scene(boss, ENTRANCES[boss]))
    asset(camera, {"class": "Timeline", "tracks": [{"clip": {"length": LENGTH, "tracks": {".": _camera()}}}]})


def _scene(boss, entrance):
    move, state = entrance.move()
    states = {0.01: state, ARRIVAL: "AtkAwait", ROAR: "Provocation", 3.2: "Atk01", LEAVE: "Stand"}
    acting = {"length": LENGTH, "events": {time: f"Play({name})" for time, name in states.items()}}
    cues = {"Stage/Impact": ARRIVAL, "ImpactSound": ARRIVAL, "Stage/Roar": ROAR + 0.15, "RoarSound": ROAR}
    staging = {"length": LENGTH,
               "tracks": {"Stage/Boss": move, **{node: {"active": {0: False, time: True}} for node, time in cues.items()}}}
    tracks = [{"clip": staging}, *({"target": "Stage/Boss/Model" + part, "clip": acting} for part in entrance.actors)]
    colour = {"color": entrance.colour}
    stage = [
        {"name": "Boss", "position": move["position"][0],
         "children": [{"name": "Model", "use": f"Models/Bosses/{boss}", "scale": entrance.size}]},
        {"name": "Impact", "active": False, "children": [
            {"name": "Blast", "use": "Kit/Effects/Explosion", "with": colour, "position": [0, 0, -5]},
            {"name": "Rubble", "use": "Kit/Effects/Debris", "with": {"color": "#6C6888"}, "scale": 1.8}]},
        {"name": "Roar", "use": "Kit/Effects/Aura", "with": {**colour, "shape": "Spark"}, "scale": 2.6, "active": False}]
    return {
        "components": {"TimelineDirector": {"enabled": False, "timeline": {"tracks": tracks}}},
        "children": [
            {"name": "Stage", "position": [BOSS_PLACE[0], 0, BOSS_PLACE[1]], "rotation": [0, 270, 0], "children": stage},
            _sound("ImpactSound", entrance.sound), _sound("RoarSound", BOSS_ROAR),
            {"name": "Card", "use": "Levels/NameCard", "with": {"title": entrance.title, "motto": entrance.motto, **colour}}]}


def _sound(name, sound):
    """It stands at the hero's start, since the stage is out of earshot."""
    return {"name": name, "active": False, "components": {"SoundCue": {"id": sound}}}


def _camera():
    """It swoops down in front of the boss, is jolted by its arrival, drifts past it, and goes back."""
    x = BOSS_PLACE[0]
    close = {1.0: ([x - 53, 28, -10], [22, 79, 0]), ARRIVAL: ([x - 51, 27, -9], [22, 80, 0]),
             ARRIVAL + 0.06: ([x - 51, 25.6, -9], [22, 80, 1.5]), ARRIVAL + 0.14: ([x - 51, 27.6, -9], [22, 80, -1]),
             ARRIVAL + 0.24: ([x - 50, 26.6, -8.5], [22, 80, 0]), LEAVE: ([x - 44, 24, 7], [22, 99, 0])}
    views = {0: HERO_VIEW, **{time: _backed_off(*view) for time, view in close.items()}, LENGTH: HERO_VIEW}
    return {name: {round(time, 2): view[index] for time, view in views.items()}
            for index, name in enumerate(("position", "rotation"))}


def _backed_off(place, turn):
    """The view from further back along its own line, so that a boss with its arms flung wide fits across the
    narrowest screen, of 9 by 21."""
    pitch, yaw = math.radians(turn[0]), math.radians(turn[1])
    ahead = (math.cos(pitch) * math.sin(yaw), -math.sin(pitch), math.cos(pitch) * math.cos(yaw))
    return [round(value - BACK_OFF * step, 2) for value, step in zip(place, ahead)], turn
