"""What a chapter's file says about it. `_recipe.build` makes everything else from that."""

from dataclasses import dataclass, field


@dataclass
class Site:
    """What a district has in place of the town's road, pavements and facades. See Kit/Street/Districts/_parts.py."""

    floor: str
    lane: str  # Runs along a layout whose ground is "street", and both ways through "crossroads".
    left: tuple  # Edges, which follow one another in this order.
    right: tuple
    fence: str  # Closes both ends.
    parked: tuple  # Two props that stand behind the start.


@dataclass
class District:
    """The look of a chapter's streets. Models are named within Kit/Street."""

    name: str  # Its palette, its sky and its scene.
    buildings: tuple = ("Shop", "House")  # Drawn at random for each plot.
    furniture: tuple = ("Bench", "Planter", "Bin", "Hydrant")  # Along the facades.
    tree: str = "Tree"  # On the pavements, between the lamps; None for none.
    landmark: str = None  # Closes the street behind the exit.
    overhead: str = None  # Hung across the street; left out at the lowest quality.
    swaps: dict = field(default_factory=dict)  # Its own props in place of a layout's: {"Stall": "Container"}.
    weather: dict = None  # The fields of a RainEffect.
    site: Site = None  # With one, `buildings`, `furniture` and `tree` are not used.
    arena: "Layout" = None  # For its bosses; None for the town's.
    rest_stop: "Layout" = None  # For its merchants.


@dataclass
class Layout:
    """A stretch of street along x, from the hero's start at 0 to the exit at `_streets.EXIT_X`."""

    ground: str = "street"  # "street", "crossroads" or "square"; on a site also the name of a lane.
    cover: list = ()  # (prop, x, z) or (prop, x, z, yaw), from Kit/Street/Props; "Car#2" is a variant.
    half_width: int = 22  # To the facades. A square can also have 32, or on a site 30.
    decor: list = ()  # Model parts that nothing collides with.
    extras: list = ()  # Template nodes with a life of their own: traps, traffic, markers.
    keep_clear: list = ()  # (x, z, radius) where no enemy may appear, as round a trap.
    hazards: list = ()  # (name, x, z, to_x, to_z, radius) where standing hurts: `_life.Thing.danger`.


@dataclass
class Level:
    """Whatever is left at None is filled in from the chapter and the level's number."""

    kind: str = None  # A key of `_tasks.TASK_LISTS`.
    waves: list = None  # Each a list of enemies' names, or of (name, x, z).
    layouts: list = None  # One of them is picked at each visit.
    entrance: str = None  # The boss whose cutscene opens it.
    xp: int = None
    info: dict = field(default_factory=dict)  # Fields of its LevelInfo that replace the recipe's.
    row: dict = field(default_factory=dict)  # Cells of its row in the level table that do.
    number: int = None


@dataclass
class Chapter:
    number: int
    district: District
    layouts: list  # The fights take turns on these.
    enemies: dict  # The name of each, and the level from which it appears.
    bosses: dict = field(default_factory=dict)  # A level, and its boss.
    kinds: dict = field(default_factory=dict)  # A level that is no plain fight, and its key in `_tasks.TASK_LISTS`.
    merchants: tuple = (5, 15)  # The levels without a fight.
    length: int = 20
    crowd: int = 4  # Enemies in a wave of the first level.
    steepness: float = 1  # Of its enemies' growth over a run. Less makes up for a gang that is hard to fight.
    special: dict = field(default_factory=dict)  # A level, and the `Level` that departs from the rule.
    is_show: bool = False  # The fashion show, which is played as chapter 1.

    @property
    def folder(self):
        """Of its level assets and its tables."""
        return "FashionShow" if self.is_show else f"Chapter{self.number}"

    @property
    def prefix(self):
        """Of their names."""
        return "FashionShow" if self.is_show else f"Chapter_{self.number}"
