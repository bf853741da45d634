"""Kit/Street/Props/<name>: the kit's models that can be walked into, as templates with a collider that stops shots."""

from Kit.Street._footprints import FOOTPRINTS
from recipe import asset

HEIGHT = 6  # Shots fly at y 4.

for name, (width, depth) in FOOTPRINTS.items():
    asset(f"Kit/Street/Props/{name}", {
        "model": f"Kit/Street/{name}", "tag": "Obstacle", "layer": "Reflect",
        "components": {"BoxCollider": {"center": [0, HEIGHT / 2, 0], "size": [width, HEIGHT, depth]}}})
