"""What buffs look like on a person, who is 7 tall."""

import math

from recipe import asset

GOLD, CYAN, ICE, VENOM, VIOLET, RED, CREAM = "#FFD84A", "#4FE3FF", "#CFF3FF", "#8CF03C", "#B79BFF", "#FF4D5E", "#FFF2B0"
UP = [0, 1, 0]
POP = {0: 0.3, 0.25: 1, 1: 0}


def effect(name, *children, **root):
    asset(f"Effect/prefabs/buffs/FX_BUFF_{name}", {**root, "children": list(children)})


def particles(name, *children, **root):
    effect(name, *children, components={"FXController": {}}, **root)


def emit(name, height, **fields):
    return {"name": name, "position": [0, height, 0], "particles": fields}


def wave(height, colour, size, facing="Camera", **fields):
    return emit("Wave", height, burst=1, life=0.45, shape="Ring", facing=facing, size=size, color=colour,
                grow={0: 0.3, "1 OutCubic": 1}, fade={0.4: 1, 1: 0}, **fields)


def rising(shape, colour, rate, size, speed, **fields):
    return emit("Motes", 1, loop=True, rate=rate, **{"from": "Ring"}, radius=2.4, direction=UP, speed=speed,
                life=[0.5, 0.8], shape=shape, size=size, color=colour, glow=0.2, grow=POP, **fields)


def spinning(height, seconds, **node):
    return {"name": "Spin", "position": [0, height, 0], "clip": {"use": "Kit/Motion/Spin", "with": {"seconds": seconds}},
            **node}


def bubble(colour):
    return spinning(3.7, 6, parts=[
        {"sphere": [3.9, 4.4, 3.9], "sides": 12, "color": colour + "2E", "glow": True, "blend": "add"},
        {"torus": [3.95, 0.09], "turn": [14, 0, 0], "sides": 20, "color": colour, "glow": True},
    ])


def star(outer, inner):
    turns = ((outer if i % 2 == 0 else inner, math.pi * i / 5) for i in range(10))
    return [[round(r * math.sin(a), 2), round(r * math.cos(a), 2)] for r, a in turns]


def plate(index, count):
    face = [[-1.15, 1.3], [0, 1.65], [1.15, 1.3], [1.05, -0.4], [0, -1.6], [-1.05, -0.4]]
    tilted = {"at": [0, 0, 4.9], "turn": [-25, 0, 0]}
    return {"name": f"Plate{index}", "rotation": [0, 360 * index / count, 0], "parts": [
        {"extrude": face, "depth": 0.25, **tilted, "color": "#F4F6FF"},
        {"extrude": face, "depth": 0.6, **tilted, "scale": 0.72, "color": "#3D8BFF", "glow": True},
    ]}


# What lasts as long as its buff
for count in (3, 6):
    effect(f"block{count}", spinning(3.6, 3, children=[plate(i, count) for i in range(count)]),
           components={"EffectGoAciveCountController": {"goList": [f"@Spin/Plate{i}" for i in range(count)],
                                                        "startActiveCount": count}})
effect("shield", bubble(CYAN))
effect("guard", bubble(GOLD), rising("Twinkle", CREAM, 9, [1.2, 1.8], [5, 8], turn=0))
effect("halo", {"name": "Ring", "position": [0, 8.4, 0], "clip": {"use": "Kit/Motion/Bob", "with": {"height": 0.4}},
                "parts": [{"torus": [1.3, 0.22], "sides": 14, "color": GOLD, "glow": True}]})
effect("stun", spinning(8.4, 0.9, parts=[
    {"extrude": star(1, 0.45), "depth": 0.3, "at": [0, 0, 2.1], "turn": [-70, 0, 0], "around": 3, "color": GOLD,
     "glow": True},
    {"torus": [2.1, 0.07], "sides": 16, "color": CREAM, "glow": True},
]))
particles("poison",
          emit("Pool", 0.1, loop=True, rate=2, life=1, facing="Ground", size=8, color=VENOM, glow=0.4,
               fade={0: 0, 0.4: 0.6, 1: 0}),
          emit("Fumes", 1.5, loop=True, rate=8, **{"from": "Ring"}, radius=2, direction=UP, speed=[2, 4], life=0.9,
               shape="Puff", size=[1.6, 2.2], colors=["#5DBB2A", "#3E9636"], glow=0, grow=POP),
          emit("Bubbles", 4, loop=True, rate=9, radius=2, direction=UP, speed=[4, 7], life=0.7, shape="Ring",
               size=[0.9, 1.5], nearer=3, color=VENOM, glow=0.2, grow={0: 0.3, 1: 1}))
particles("frost", wave(0.15, ICE, 10, "Ground"),
          emit("Snow", 6, loop=True, rate=12, radius=2.6, speed=[0.5, 1.5], gravity=9, life=0.9, shape="Twinkle",
               size=[1, 1.7], spin=[-120, 120], nearer=2, color=ICE, glow=0.4, grow=POP))
particles("haste", wave(0.15, "#FF8A2B", 9, "Ground", loop=True, duration=0.5),
          rising("Spark", "#FFB627", 22, 0.6, [10, 15], facing="Flight", stretch=5))
particles("deadeye", wave(0.15, GOLD, 9, "Ground", loop=True, duration=0.5),
          rising("Flame", RED, 14, [1.2, 1.8], [5, 8], facing="Flight", stretch=1.4))
particles("phantom",
          emit("Mist", 3.5, loop=True, rate=6, life=0.7, size=11, nearer=3, color=VIOLET, glow=0.7,
               fade={0: 0, 0.3: 0.45, 1: 0}),
          rising("Flame", VIOLET, 16, [1.4, 2.2], [4, 7], facing="Flight", stretch=1.8, orbit=200))

# What is over in a moment
particles("dodge", wave(4, "#F4F6FF", 10, nearer=3),
          emit("Wind", 3.5, burst=9, **{"from": "Ring"}, radius=1.5, speed=[16, 24], drag=5, life=0.35, shape="Spark",
               facing="Flight", size=0.6, stretch=5, color=ICE, grow={0.3: 1, 1: 0}))
particles("echo", wave(4, CYAN, 9, nearer=3),
          emit("Flash", 4, delay=0.15, burst=1, life=0.2, shape="Burst", size=7, nearer=3, color=CYAN, glow=0.2, grow=POP))
particles("explode", {"name": "Blast", "use": "Kit/Effects/Explosion", "scale": 1.1})
particles("lethal", wave(6, RED, 13, nearer=3),
          emit("Cross", 6, burst=1, life=0.55, shape="Plus", turn=45, size=7, nearer=4, color=RED, glow=0.1, grow=POP),
          {"name": "Hit", "use": "Kit/Effects/Hit", "with": {"color": CREAM, "sparks": 12}, "position": [0, 6, 0]})
particles("shield_break", wave(4, CYAN, 14, nearer=3),
          emit("Shards", 4, burst=18, radius=3.6, speed=[8, 16], gravity=30, life=[0.4, 0.7], shape="Square",
               spin=[-400, 400], size=[0.7, 1.2], color=CYAN, glow=0.4, grow={0.5: 1, 1: 0}))
particles("rescue", {"name": "Aura", "use": "Kit/Effects/Aura", "with": {"color": CREAM}, "scale": 1.5},
          emit("Light", 0, duration=0.6, rate=40, **{"from": "Disc"}, radius=3, direction=UP, speed=[22, 32], life=0.5,
               shape="Spark", facing="Flight", size=0.9, stretch=8, color=GOLD, glow=0.7, fade={0.4: 1, 1: 0}))
