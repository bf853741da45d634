"""The kit's models that can be walked into, and the width and depth that each takes up."""

FOOTPRINTS = {
    "Barrels": (5.6, 5.6), "Barrier": (10, 3), "Bench": (8, 3), "Bin": (2.4, 2.4), "BusStop": (13, 4), "Car": (7, 15),
    "Column": (4, 4), "Crate": (4.6, 4.6), "Dumpster": (8, 4.6), "Fence": (10, 1.4), "Fountain": (11, 11),
    "Hydrant": (1.8, 1.8), "Lamp": (1.4, 1.4), "Planter": (8, 3.2), "Speaker": (4, 4), "Stall": (9, 5),
    "TrafficLight": (1.4, 1.4), "Tree": (2, 2),
    # Docks
    "Container": (15, 7), "Forklift": (9, 5), "FishCrates": (7.6, 4.6), "Buoy": (4.8, 4.8), "Capstan": (4.4, 4.4),
    # Night market
    "FoodCart": (8.6, 4.6), "TeaTable": (6, 6), "Steamers": (5, 5), "StoneLantern": (3.6, 3.6),
    "FestivalDrum": (6, 4.4),
    "PaperScreen": (10, 1.4),
    # Rail yard
    "Hopper": (18, 6.4), "Tanker": (18, 6), "Sleepers": (8, 5), "CoalHeap": (6.4, 6.4), "BufferStop": (7, 4.6),
    "Luggage": (7, 4),
    # Park
    "Hedge": (10, 3.2), "Boulder": (6, 5.6), "Topiary": (3.8, 3.8), "FallenLog": (12, 4), "IceCreamCart": (6.4, 4),
    "Sundial": (5, 5),
    # Financial district
    "ArmouredVan": (7, 15), "CashMachines": (8, 3.4), "Ingots": (6.4, 5), "Sculpture": (6, 6), "Ticker": (8.4, 2),
    "Turnstiles": (10, 3),
    # Power plant
    "Transformer": (7.4, 4.6), "WasteDrums": (5.6, 5.6), "CableReel": (5.6, 4.6), "PipeRun": (14.4, 3),
    "Turbine": (12, 6), "Coil": (4.2, 4.2),
    # Suburb
    "Snowman": (4.4, 4.4), "Snowdrift": (10, 5), "SnowWall": (10, 2.8), "Woodpile": (8, 4), "SnowPlough": (7.4, 15),
    "Sleigh": (8.4, 4.4),
    # Casino strip
    "Die": (5, 5), "Chips": (6.6, 6.6), "SlotMachines": (10, 3.6), "CardTable": (9, 5.6), "Limousine": (6.6, 20),
    # Laboratory
    "Vat": (4.8, 4.8), "Servers": (10, 3.4), "Console": (7.6, 3.6), "AirHandler": (11, 6), "Emitter": (4, 4),
}
