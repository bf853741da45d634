"""The kit's models that can be walked into, and the width and depth that each takes up."""

FOOTPRINTS = {
    "Barrels": (5.6, 5.6), "Barrier": (10, 3), "Bench": (8, 3), "Bin": (2.4, 2.4), "BusStop": (13, 4), "Car": (7, 15),
    "Column": (4, 4), "Crate": (4.6, 4.6), "Dumpster": (8, 4.6), "Fence": (10, 1.4), "Fountain": (11, 11),
    "Hydrant": (1.8, 1.8), "Lamp": (1.4, 1.4), "Planter": (8, 3.2), "Speaker": (4, 4), "Stall": (9, 5),
    "TrafficLight": (1.4, 1.4), "Tree": (2, 2),
}
