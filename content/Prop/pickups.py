"""A pickup template for each kind of drop, the models of gear on the ground, and the glows of the five qualities."""

from Models.Equip._tiers import JEWELS, TIERS
from Prop._kinds import KINDS
from Prop._models import MODELS
from recipe import asset, pool

GLOWS = {"lv": "#35E06A", "lan": "#2FA0FF", "zi": "#C44CFF", "jin": "#FFA51F", "hong": "#FF3B4E"}
GLOW_PATH = "Prop/Glows/FX_drop_"
HEIGHT = 1.6  # Of a model's middle, above the pickup.


def halo(colour, size):
    """A pool of light below the model."""
    return {"name": "Halo", "position": [0, -HEIGHT, 0], "particles": {
        "loop": True, "prewarm": True, "rate": 2, "life": 1, "size": size, "facing": "Ground", "color": colour, "glow": 0.7,
        "fade": {0: 0, 0.5: 0.9, 1: 0}}}


def glow(colour, rank):
    """From blue on it twinkles, and from purple on it sends up rays."""
    ring = {"loop": True, "prewarm": True, "rate": 1, "life": 1.4, "shape": "Ring", "facing": "Ground", "size": 7,
            "color": colour, "grow": {0: 0.55, 1: 1}, "fade": {0: 0, 0.25: 1, 1: 0}}
    rays = {"loop": True, "prewarm": True, "rate": 3 * rank, "from": "Disc", "radius": 1.8, "direction": [0, 1, 0],
            "speed": [6, 10], "life": [0.6, 0.9], "shape": "Spark", "facing": "Flight", "size": 0.6, "stretch": 7,
            "color": colour, "glow": 0.6, "fade": {0: 0, 0.2: 1, 1: 0}}
    layers = [halo(colour, 10), {"name": "Ring", "position": [0, -HEIGHT, 0], "particles": ring},
              {"name": "Sparkle", "use": "Kit/Effects/Sparkle"}, {"name": "Rays", "particles": rays}]
    return {"children": layers[:rank + 1]}


def item_looks(subclass):
    names = ([f"Jewel_A{n}" for n in range(1, 6 * len(JEWELS) + 1)] if subclass == "Jewel"
             else [f"{subclass}_{tier}" for tier in TIERS])
    for name in names:
        asset(f"Prop/Items/Drop_{name}", {"use": f"Models/Equip/Display/{name}"})
    return [{"modelPath": f"Prop/Items/Drop_{name}.yaml", "pos": [0, HEIGHT + 0.8, 0], "fx_pos": [0, HEIGHT, 0],
             "scale": 0.85 if subclass == "Jewel" else 1.2} for name in names]


def pickup(name, kind):
    model, effect, fields = {"name": "Model"}, {"name": "Effect"}, {"rotateSpeed": 70}
    if kind.item:
        fields["propPickupInfo"] = {"effectPath": GLOW_PATH, "pickupInfos": item_looks(kind.item)}
    else:
        parts, colour = MODELS[name]
        model |= {"position": [0, HEIGHT if colour else 0.6, 0], "parts": parts}
        if colour:
            effect |= {"position": [0, HEIGHT, 0], "children": [halo(colour, 8)]}
        else:
            fields["rotateSpeed"] = 160
    return {"components": {"ObjectInfo": {"name": str(kind.label)}, "ObjectEntity": {}, "PropPickup": fields},
            "children": [model, effect]}


for rank, (word, colour) in enumerate(GLOWS.items(), 1):
    asset(GLOW_PATH + word, glow(colour, rank))
for name, kind in KINDS.items():
    asset(f"Prop/_temp/{'JinBiDrop' if name == 'JinBi' else name}", pickup(name, kind))
pool("Prop/Items/*", "Prop/Glows/*", "Prop/TreasureBox")
