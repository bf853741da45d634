"""The districts' gangs: people from the kit, with a tool or a load whose outline tells their attack."""

from dataclasses import dataclass, field, replace

from Kit.People._parts import on
from Models.Bosses._figure import portrait
from recipe import asset

COLOURS = {"white": "#FFF4EA", "gold": "#FFC23D", "red": "#F0384A", "iron": "#4B4866", "fire": "#FFD84A glow"}


@dataclass
class Rogue:
    gang: str  # A palette of the people kit.
    stance: str
    face: str
    wears: str  # Further pieces of the kit, as "Tops/Vest Hats/Cap". Legs and shoes have defaults.
    head: list = ()  # Parts of its own, on that bone.
    chest: list = ()
    hand: list = ()
    more: list = ()  # Parts that name their bones.
    colours: dict = field(default_factory=dict)
    build: dict = field(default_factory=dict)  # The skeleton's `chest` and `head`.

    def pieces(self, *folders):
        worn = {"Faces": self.face, "Legs": "Trousers", "Shoes": "Boots"} | dict(piece.split("/") for piece in self.wears.split())
        return [{"model": f"Kit/People/{folder}/{name}"} for folder, name in worn.items() if folder in folders]

    def head_parts(self):
        return [*self.pieces("Faces", "Hair", "Hats"), *_bound("Head", self.head)]

    def parts(self):
        return [*self.head_parts(), *self.pieces("Tops", "Legs", "Shoes", "Extras"), *_bound("Chest", self.chest),
                *_bound("WeaponPos", self.hand), *self.more]


def _bound(bone, parts):
    return [on(bone, *parts)] if parts else []


def _figure(name, who, parts, **node):
    asset(f"Models/Gangs/{name}", {
        "use": "Kit/People/Skeleton", "with": {"stance": who.stance, **who.build}, **node,
        "palette": [f"Kit/People/Palettes/{who.gang}", who.colours],
        "model": {"skeleton": "Kit/People/Skeleton", "palette": ["Kit/People/Palette", COLOURS], "parts": parts}})


def kit_weapon(name, **more):
    return {"model": f"Kit/People/Weapons/Models/{name}", **more}


def rogue(name, *description, **more):
    who = Rogue(*description, **more)
    _figure(name, who, who.parts(), shadow=2.4)
    return who


def champion(name, number, of, **changes):
    """A boss that departs from the rogue `of`. `number` is that of its portrait."""
    who = replace(of, **{"build": {"chest": 1.25, "head": 0.8}, **changes})
    _figure(name, who, who.parts(), shadow=3)
    _figure(f"Heads/{name}", who, who.head_parts())
    portrait(f"Heads/{name}", number, [0.5, 0.5], 1, folder="Models/Gangs")
