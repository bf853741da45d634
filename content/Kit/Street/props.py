"""Kit/Street/Props/<name>: the kit's models that can be walked into, as templates with a collider that stops shots."""

from recipe import asset

HEIGHT = 6  # Shots fly at y 4.
FOOTPRINTS = {
    "Barrier": (10, 3), "Bench": (8, 3), "Bin": (2.4, 2.4), "BusStop": (13, 4), "Car": (7, 15), "Crate": (4.6, 4.6),
    "Dumpster": (8, 4.6), "Fence": (10, 1.4), "Hydrant": (1.8, 1.8), "Lamp": (1.4, 1.4), "Planter": (8, 3.2),
    "TrafficLight": (1.4, 1.4), "Tree": (2, 2),
}

for name, (width, depth) in FOOTPRINTS.items():
    asset(f"Kit/Street/Props/{name}", {
        "model": f"Kit/Street/{name}", "tag": "Obstacle", "layer": "Reflect",
        "components": {"BoxCollider": {"center": [0, HEIGHT / 2, 0], "size": [width, HEIGHT, depth]}}})
