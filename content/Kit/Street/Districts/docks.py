"""The docks: a quay between the harbour and the container stacks."""

from Kit.Street.Districts._parts import *

CARGO = ["#2F7FB8", "#C8503A", "#D9A030", "#3F9070", "#C8CCC8"]
YELLOW, WHITE, RED = "#E8B430", "#E8ECEA", "#D0443A"
WATER_Y = -3.5

model("Quay", tiles(2, 2, joint=0.25),
      disc(1.6, [0, LANE - 0.02, 0], "paver*0.86", sides=7, chance=0.5, jitter=scattered(7, 5, 0.5), scale=[1.6, 1, 1]))
model("CraneRails", plane([20, 1.5], [0, LANE, 12.5], "road*0.8", mirror="z"),
      plane([20, 0.4], [0, PAINT, 12.5], "steel", mirror="z"),
      plane([6, 0.5], [0, PAINT, 5], "kerb*0.75", row=along(2, 10), mirror="z"))
model("Boardwalk", plane([20, 24], [0, LANE, 0], "#2C2A2C"),
      plane([1.85, 24], [0, PAINT, 0], "plank", row=along(10, 2)),
      plane([20, 0.8], [0, MARK, 11.8], "#4A3E38", mirror="z"), plank=["#6E5C4C", "#665546", "#75624F"])
model("Compass", ring([14, 15], ORIGIN, "kerb*0.75", sides=24), ring([9, 9.4], ORIGIN, "kerb*0.7", sides=24),
      group(ORIGIN, extrude([[0, 0], [2.6, 2.6], [0, 18]], ORIGIN, "kerb*0.75", depth=0.04, turn=FACING),
            extrude([[0, 0], [-2.6, 2.6], [0, 18]], ORIGIN, "road", depth=0.04, turn=FACING), around=4))

# Cover
model("Container", box([15, 6, 6.6], ORIGIN, "cargo"),
      bar([0.6, 5.4, 6.9], [0, 3.35, 0], "cargo*0.86"),
      *(bar([0.6, 5.4, 6.9], [x, 3.38, 0], "cargo*0.86", mirror="x") for x in (1.9, 3.8, 5.7)),
      bar([0.5, 6.2, 7], [7.3, 3.1, 0], "cargo*0.7", mirror="x"),
      bar([15.4, 5.4, 0.25], [0, 3, 1], "steel", mirror="z", until=0),
      panel([4.4, 1.6], [-3.6, 4, 3.5], WHITE, around=2), shade([15, 7]), cargo=CARGO)
model("Forklift", box([5.4, 2.6, 4.2], [-1, 0.8, 0], YELLOW, bevel=0.4), group([-1, 0, 0], wheels(1.7, 2, 1.1)),
      box([1.6, 1.4, 2], [-1.4, 3.4, 0], "tyre"),
      group([-1, 3.4, 0], box([0.3, 3, 0.3], [1.6, 0, 1.7], "metal", mirror="xz")),
      box([3.8, 0.3, 3.9], [-1, 6.4, 0], YELLOW), bulb(0.45, [-2, 7, 0], "hazard"),
      box([0.4, 7, 0.5], [1.9, 0.3, 1.2], "metal", mirror="z"), piece("Crate", [3.5, 1, 0], scale=0.62), shade([9, 5]))
model("FishCrates", box([7.6, 0.6, 4.6], ORIGIN, "wood"),
      group([0, 0.6, 0], box([3.5, 1.6, 4.2], ORIGIN, "tub"),
            box([3.5, 1.6, 4.2], [0, 1.7, 0], "tub*0.9", turn=[0, 5, 0]),
            plane([3, 3.6], [0, 3.35, 0], "#CFE8F0"),
            ball([1.2, 0.3, 0.4], [0, 3.5, 0], "#5A86B0", sides=4, row=across(3, 1.1),
                 jitter=scattered(0.2, 0, 0.1, 20)),
            row=along(2, 3.8)), shade([8, 5]), tub=["#2F7FB8", "#E07838"])
model("Buoy", cylinder([2.6, 1.8], ORIGIN, RED, bevel=0.4), cylinder([1.7, 2], [0, 1.8, 0], WHITE, taper=0.75),
      cylinder([1.25, 2], [0, 3.8, 0], RED, taper=0.6), bulb(0.7, [0, 6.4, 0], "#FFD24A"), shade(5))
model("Capstan", lathe([[2.4, 0], [2.2, 0.8], [1.3, 1.2], [1.3, 3.8], [2.1, 4.4], [0, 4.8]], ORIGIN, "#3F6A80"),
      torus([1.5, 0.4], [0, 2.4, 0], "#C8A870", sides=8, row=upward(3, 0.75)), shade(4.6))
model("ChainFence", box([1, 3.6, 1], [-5, 0, 0], YELLOW), box([1, 3.6, 1], ORIGIN, "metal"),
      tube([[-2.5, 3.1, 0], [0, 2, 0], [2.5, 3.1, 0]], 0.22, "steel", row=along(2, 5)))

# The water's edge
model("Harbour", land("#176484 glow", 1, WATER_Y), box([20, 4.3, 2], [0, -4, -1], "stone*0.7"),
      plane([2, 2], [0, 0.33, -1], ["kerb", "tyre*1.6"], row=along(10, 2)),
      plane([20, 0.9], [0, WATER_Y + 0.06, -3], "#4A98A8 glow"),
      plane([0.35, 3], [0, WATER_Y + 0.06, -20], "#3C94B0 glow", row=[along(3, 6.6), across(6, 6)],
            jitter=scattered(3, 2.5, 0.5, 0)),
      lathe([[0.8, 0], [0.6, 1.2], [1.1, 1.5], [0, 1.9]], [5, 0.3, -1], "metal", sides=6))
model("Floodlight", box([0.6, 14, 0.6], ORIGIN, "steel"), bar([3.6, 1.4, 1], [0, 14, 0.3], "metal"),
      bar([1.3, 1, 1.2], [0.9, 14.1, 0.6], "lampLight", mirror="x"), halo(12, [0, 0.03, 7], "lampPool"))
model("HarbourLight", piece("Harbour"), piece("Floodlight", [-4, 0.3, -1]),
      piece("Buoy", [2, WATER_Y - 0.6, -11], scale=0.8), halo(5, [2, WATER_Y + 0.1, -11], "#FFD24A40"))
HULL = [[-10, -3.6], [5, -3.6], [9, -2], [11, 0], [9, 2], [5, 3.6], [-10, 3.6], [-11, 0]]
model("Trawler", piece("Harbour"), group(
    [0, WATER_Y, -7.6], extrude(HULL, [0, 1, 0], "hull", depth=3.4, turn=FACING),
    extrude(HULL, [0, 2.7, 0], "wood", depth=0.2, turn=FACING, scale=0.86),
    box([6, 4, 4.6], [1, 2.7, 0], WHITE), bar([6.1, 1.2, 3.8], [1, 5.4, 0], "lit"),
    bar([5, 1.2, 4.7], [1, 5.4, 0], "lit"),
    box([6.8, 0.5, 5.2], [1, 6.7, 0], "hull"), cylinder([0.9, 3], [0, 7, 0], YELLOW, sides=6),
    tube([[-4, 2.7, 0], [-4, 12, 0], [-9, 8, 0]], 0.22, WHITE), dome([2, 1.4, 2], [-7, 2.8, 0], "#3F9070", sides=6),
    torus([0.9, 0.35], [7, 3, 0], "hazard", sides=8)), hull=[RED, "#2F7FB8"])
model("Freighter", piece("Harbour"), group(
    [0, WATER_Y, -12.5], extrude(HULL, [0, 2, 0], "#8A3430", depth=7, turn=FACING, scale=[2.6, 2.3, 1]),
    extrude(HULL, [0, 5.5, 0], "#44585C", depth=0.2, turn=FACING, scale=[2.45, 2.05, 1]),
    piece("Container", [2, 5.6, 0], scale=0.8, row=[along(2, 12.6), across(2, 5.8)], variant=1),
    box([8, 10, 12], [-18, 5.6, 0], WHITE), bar([8.2, 1.4, 10], [-18, 13.6, 0], "lit"),
    cylinder([1.8, 4], [-19, 15.6, 0], RED), cylinder([0.3, 9], [21, 5.6, 0], YELLOW, sides=4)))

# The yard
model("Stacks", land(), piece("Container", [0, 0, -5], variant=1),
      piece("Container", [0.6, 0, -13], variant=1, repeat=upward(2, 6.1)),
      piece("Container", [0, 0, -21], variant=1, repeat=upward(2, 6.1)),
      box([17, 12, 7], [0, 0, -42], "cargo", row=across(4, 8.5)), cargo=CARGO)
model("DockShed", land(), piece("Warehouse", [0, 0, -7]), piece("Backlot", [0, 0, -32]),
      piece("Barrels", [6, 0, -3.6], scale=0.8),
      piece("FishCrates", [-4, 0, -3.6], scale=0.8), piece("Floodlight", [9, 0, -1]))
model("QuayCrane", land(), group(
    [0, 0, -7], tube([[5, 0, 5], [2.4, 13, 2.4]], 0.6, YELLOW, mirror="xz"),
    box([12, 1.2, 1.6], [0, 0, 5], "metal", mirror="z"),
    box([7, 1, 7], [0, 12.6, 0], "metal"), group(
        [0, 13.6, 0], box([7, 4.6, 5], [-1, 0, 0], YELLOW), bar([2.4, 2, 5.2], [1.5, 2.8, 0], "lit"),
        tube([[2, 0.5, 1.2], [18, 9, 0.3]], 0.4, YELLOW, mirror="z"),
    tube([[-3, 4.6, 0], [-1, 10, 0], [18, 9, 0], [18, -1, 0]], 0.18, "metal"),
        piece("Crate", [18, -5.6, 0]), turn=[0, 8, 0])),
      piece("Container", [0, 0, -24], 90, variant=1, row=along(2, 8)),
      box([17, 12, 7], [0, 0, -48], "cargo", row=across(4, 8.5)),
      cargo=CARGO)

model("GantryCrane", group(
    [0, 0, -6], box([1.8, 21, 1.8], [14, 0, 4], RED, mirror="xz"), box([2.6, 2, 12], [14, 0, 0], "metal", mirror="x"),
    tube([[14, 2, 4], [14, 19, -4]], 0.45, WHITE, mirror="x"), box([52, 2.2, 1.6], [0, 20, 4], RED, mirror="z"),
    panel([2.4, 2.2], [0, 21.1, 4.85], WHITE, row=along(8, 6.4)), box([7, 3.4, 9], [-3, 20.4, 0], WHITE),
    panel([5, 1.5], [-3, 22.8, 4.9], "lit"), box([0.25, 7, 0.25], [-3, 14, 0], "metal", row=along(2, 6)),
    piece("Container", [-3, 8, 0], palette={"cargo": YELLOW}), bulb(0.8, [14, 23, 4], "taillight", mirror="x")),
      piece("Container", [0, 0, -20], row=along(2, 15.6), repeat=upward(2, 6.1)),
      halo([18, 12], [0, 0.04, 0], "lampPool"))
