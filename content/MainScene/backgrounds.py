"""The lobby's scenery for each chapter: its district's skyline, raised so that the hero stands in the street."""

from recipe import asset

WIDTH, HEIGHT = 720, 1559
RAISE = 130

for chapter in range(1, 11):
    def skyline(name, side):
        """The middle one, or its mirror image at a side, for wide screens."""
        return {"name": name, "image": f"UIAssets/SceneBG/loading_bg_{chapter}.jpg", "scale": [-1 if side else 1, 1, 1],
                "rect": {"at": [side * (WIDTH - 1), RAISE], "size": [WIDTH, HEIGHT]}}

    asset(f"MainScene/JieMian0{chapter}", {
        "rect": {"size": [900, HEIGHT]},
        "children": [skyline("Left", -1), skyline("Right", 1), skyline("Middle", 0)],
    })
