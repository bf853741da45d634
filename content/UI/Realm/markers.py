"""The markers of a grade's ten steps, on an arc that climbs around the hero from the left."""

import math

from recipe import asset

STEPS = 10
RADIUS = 284
APART = 30  # degrees

markers = []
for step in range(STEPS):
    angle = APART * (step - (STEPS - 1) / 2)  # clockwise from the top
    at = [round(RADIUS * turn(math.radians(angle))) for turn in (math.sin, math.cos)]
    link = {"turn": -angle - APART / 2, "length": round(2 * RADIUS * math.sin(math.radians(APART / 2)))}
    markers.append({"name": f"Step{step + 1}", "use": "UI/Realm/Marker", "with": link, "rect": {"at": at}})
markers[-1]["children"] = [{"name": "lianxian", "remove": True}]

asset("UI/Realm/Markers", {"rect": {"size": 0}, "children": markers})
