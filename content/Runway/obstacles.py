"""What lies on a runway. Each is a trigger, which the level's schedule gives its meaning. Boss cars steer round
whatever is on the layer ActivityMapChunk."""

from recipe import asset

CHEVRON = [[-4.2, -2], [0, 1], [4.2, -2], [4.2, 0.6], [0, 3.6], [-4.2, 0.6]]


def obstacle(name, width, depth, parts, avoided=False, children=()):
    asset(f"Runway/{name}", {
        "layer": "ActivityMapChunk" if avoided else "Default",
        "components": {"BoxCollider": {"center": [0, 4, 0], "size": [width, 8, depth], "isTrigger": True}},
        "model": {"use": "Kit/Street/Piece", "parts": parts}, "children": list(children)})


def pad(name, colour):
    arrows = {"extrude": CHEVRON, "depth": 0.05, "turn": [90, 0, 0], "row": [4, 0, 0, 5.2], "color": f"{colour} glow"}
    obstacle(name, 9, 24, [
        {"plane": [11, 26], "at": [0, 0.08, 0], "color": "#131A35"},
        {"box": [0.5, 0.3, 26], "at": [5.5, 0.15, 0], "mirror": "x", "color": f"{colour} glow"},
        {"halo": [11, 22], "at": [0, 0.12, 0], "color": colour + "70"}],
        children=[{"name": "Arrows", "position": [0, 0.2, -0.8], "parts": [arrows],
                   "clip": {"length": 0.5, "loop": True, "tracks": {".": {"offset.z": {"0": -1, "50%": 1, "100%": -1}}}}}])


obstacle("Crate", 8, 6, avoided=True, parts=[
    {"model": "Kit/Street/Crate", "at": [[-2.4, 0, 0], [2.4, 0, 0.5]], "jitter": {"turn": [0, 12, 0]}},
    {"model": "Kit/Street/Crate", "at": [0, 4.6, 0], "scale": 0.85, "turn": [0, 25, 0]}])

pad("Boost", "#35F08F")
pad("Rocket", "#FFC23D")

obstacle("Oil", 6, 12, avoided=True, parts=[
    {"disc": 4.6, "sides": 11, "at": [0, 0.08, 0], "scale": [1, 1, 1.9], "color": "#100C1C"},
    {"disc": 2, "sides": 8, "at": [[-3.4, 0.08, -7], [3.2, 0.08, 7.5]], "color": "#100C1C"},
    {"ring": [2.2, 2.9], "arc": 210, "sides": 10, "at": [0, 0.12, 0], "scale": [1, 1, 1.9], "color": "#B04DE0 glow"},
    {"ring": [0.9, 1.4], "arc": 240, "sides": 8, "at": [0, 0.12, 0], "scale": [1, 1, 1.9], "turn": [0, 180, 0],
     "color": "#FF4D9E glow"},
    {"at": [3.6, 1.6, 8], "turn": [0, 35, 90], "parts": [
        {"cylinder": [1.6, 4.2], "color": "#E5484D"}, {"cylinder": [1.7, 0.4], "row": [2, 0, 2, 0], "color": "#F6EEE3"}]}])

obstacle("Nitro", 5, 5, [{"halo": 6, "at": [0, 0.1, 0], "color": "#4FE3FF80"}], children=[{
    "name": "Canister", "position": [0, 4, 0], "clip": "Kit/Motion/Spin", "parts": [{"turn": [0, 0, 20], "parts": [
        {"capsule": [1.6, 6], "color": "#3D8BFF", "top": "#7FB8FF"},
        {"cylinder": [1.68, 1.4], "color": "#9FF4FF glow"},
        {"cylinder": [0.55, 1.2], "at": [0, 3.3, 0], "color": "#D0DAE8"},
        {"box": [2.2, 0.45, 0.6], "at": [0, 4, 0], "color": "#FF4D5E"}]}]}])
