"""The power plant: steel decking between a coolant channel and the switch yard."""

from Kit.Street.Districts._parts import *

YELLOW, BLACK, CASING, COPPER, CONCRETE = "#E0BC2B", "#262A30", "#7C948C", "#C8783C", "#A8B0A4"
COOLANT, ARC, HAZE = "#7CE83C glow", "#A8F0FF glow", "#7CFF3C38"


def insulator(place, **settings):
    return lathe([[0.3, 0], [0.7, 0.4], [0.3, 0.7], [0.7, 1.1], [0.3, 1.4], [0.6, 1.8], [0, 2.2]], place, COPPER,
                 sides=5, **settings)


model("Decking", tiles(2, 2, joint=0.3), group([0, LANE - 0.02, 0],
                                               disc(0.28, [4.1, 0, 3.1], "grout", sides=4, mirror="xz"),
                                               row=[along(2, 10), across(2, 8)]))
model("Grating", plane([20, 8], [0, LANE, 0], "#345C30 glow"),
      plane([0.8, 8], [0, PAINT, 0], "road", row=along(16, 1.25)),
      plane([20, 1], [0, MARK, 4], "road*1.15", mirror="z"))
model("HazardLane", plane([20, 18], [0, LANE, 0], "road"),
      plane([2, 1], [0, PAINT, 9], [f"{YELLOW}*0.65", BLACK], row=along(10, 2), mirror="z"))
model("ReactorLid", disc(18, [0, LANE, 0], "road", sides=24),
      plane([2.3, 1.4], [0, PAINT, 17.4], [f"{YELLOW}*0.65", BLACK], around=48),
      ring([12.6, 13], ORIGIN, "#4A9A34 glow", sides=24),
      ring([3, 10.5], [0, PAINT, 0], f"{YELLOW}*0.5", arc=60, sides=4, around=3),
      disc(1.9, [0, PAINT, 0], f"{YELLOW}*0.5"))

# Cover
model("Transformer", box([6, 4.4, 4.4], ORIGIN, CASING, bevel=0.3),
      bar([7.4, 3, 0.35], [0, 2.2, 0], f"{CASING}*0.7", row=across(4, 1)),
      insulator([0, 4.4, 0], row=along(3, 1.9)),
      extrude([[-1, 0], [1, 0], [0, 1.7]], [0, 1.8, 2.25], YELLOW, depth=0.1), shade([7.4, 4.6]))
model("WasteDrums", group([[-1.4, 0, -1.2], [1.5, 0, -1], [0, 0, 1.5]], cylinder([1.4, 4.2], ORIGIN, YELLOW),
                          drum([1.45, 0.9], [0, 2.3, 0], BLACK),
                          disc(1.1, [0, 4.24, 0], COOLANT, sides=8)), halo(6.5, [0, 0.04, 0], HAZE), shade(5.6))
model("CableReel", drum([2.9, 0.5], [0, 2.9, 2], "wood", turn=FACING, sides=10, mirror="z"),
      drum([2.1, 0.8], [0, 2.9, 0], [COPPER, f"{COPPER}*0.8"], turn=FACING, row=across(4, 0.88)),
      drum([0.6, 4.7], [0, 2.9, 0], BLACK, turn=FACING, sides=6), shade([5.6, 4.6]))
model("PipeRun", tube([[-6, 0, 0], [-6, 2.4, 0], [-4.8, 3.6, 0], [4.8, 3.6, 0], [6, 2.4, 0], [6, 0, 0]], 1.3, "#4A8AA0",
                      sides=7),
      drum([1.6, 0.5], [3.4, 3.6, 0], YELLOW, turn=LYING, mirror="x"), box([6, 2.4, 1.6], ORIGIN, "metal"),
      torus([1, 0.2], [0, 5.6, 0], "#E5484D", sides=8), box([0.3, 1, 1.8], [0, 4.7, 0], "steel"), shade([14, 3]))
model("Turbine", box([12, 1.2, 6], ORIGIN, "metal"),
      drum([2.7, 7], [-1.8, 3.4, 0], "#4A8AB8", turn=LYING, bevel=0.6, sides=10),
      drum([2.8, 0.4], [-1.8, 3.4, 0], COOLANT, turn=LYING, sides=10, row=along(3, 1.7)),
      drum([1.8, 4], [3.6, 3, 0], "steel", turn=LYING), shade([12, 6]))
model("Coil", cylinder([2.2, 1.4], ORIGIN, "metal"), cylinder([1, 4], [0, 1.4, 0], COPPER),
      torus([1.3, 0.3], [0, 3.2, 0], "steel", sides=8, row=upward(2, 1.6)),
      ball(1.3, [0, 6.4, 0], ARC, sides=6), halo(7, [0, 0.04, 0], "#6CD8FF40"), shade(4.4))
model("SafetyRail", box([0.4, 3.6, 0.4], [-2.5, 0, 0], YELLOW, row=along(2, 5)),
      bar([10, 0.35, 0.35], [0, 2.8, 0], YELLOW, row=upward(2, 1.5)),
      bar([1.25, 0.7, 0.7], [0, 0.35, 0], [YELLOW, BLACK], row=along(8, 1.25)))

# Edges
model("Channel", land(start=8), piece("SafetyRail", [0, 0, -0.5], row=along(2, 10)),
      plane([20, 8], [0, -1.6, -4.5], "#4CA030 glow"),
      box([20, 2, 1], [0, -2, -4.5], CONCRETE, row=across(2, 8), top="stone*0.7"), halo([14, 8], [0, 0.1, -2], HAZE),
      disc(0.7, [0, -1.55, -4.8], "#B8FF6A glow", sides=6, row=along(4, 5), jitter=scattered(2, 2, 0.6)),
      piece("Backlot", [0, 0, -28], repeat=across(2, -24)))
model("Tanks", piece("Channel"), group([0, 0, -17], cylinder([7.4, 11], ORIGIN, CONCRETE, sides=12),
                                       dome([7.4, 2.6, 7.4], [0, 11, 0], CONCRETE, sides=12),
                                       drum([7.5, 1.6], [0, 8, 0], YELLOW, sides=12),
                                       bulb(0.6, [0, 14, 0], "taillight")),
      tube([[0, 3, -10], [0, 3, -7], [0, 1.6, -5.6]], 1.2, "steel", sides=6),
      cylinder([0.9, 3.4], [0, -1.6, -5.5], COOLANT, sides=5))
model("PipeRack", piece("Channel"), box([0.7, 7, 6], [6, 0, -12], "metal", mirror="x"),
      drum([1, 20], [0, 7.8, -12], ["#4A8AA0", "#D0583C", CONCRETE], turn=LYING, sides=6, row=across(3, 2.2)),
      cylinder([2.6, 6], [0, 0, -21], ["#D0583C", "stripe"], repeat=upward(5, 6)))
model("SwitchYard", land(), piece("SafetyRail", [0, 0, -0.5], row=along(2, 10)),
      tube([[-10, 16, -4], [0, 15, -4], [10, 16, -4]], 0.1, BLACK, sides=3, repeat=across(2, -10)),
      piece("Backlot", [0, 0, -32], repeat=across(2, -24)))
model("Pylon", piece("SwitchYard"), group(
    [0, 0, -9], tube([[4, 0, 4], [1.2, 14, 1.2], [0, 24, 0]], 0.3, "steel", around=4),
    tube([[4, 0, 4], [-2.8, 6, 2.8], [1.8, 11, 1.8], [-1.2, 14, 1.2]], 0.18, "steel", sides=3, around=4),
    bar([0.6, 0.6, 12], [0, 17.4, 0], "steel"), insulator([0, 15.2, 5], mirror="z"),
    bulb(0.6, [0, 24, 0], "taillight")), piece("Transformer", [0, 0, -22], scale=1.6))
model("Substation", piece("SwitchYard"), piece("Transformer", [-4, 0, -5.6], scale=1.25),
      piece("Coil", [6, 0, -5], scale=1.4),
      tube([[6, 9, -5], [3.6, 10.4, -5.4], [2.6, 8.4, -5], [0, 9.6, -5.6], [-1.6, 8.2, -5.6]], 0.16, ARC, sides=3),
      piece("Warehouse", [0, 0, -12]))
model("GasHolder", piece("SwitchYard"), ball(6.4, [0, 8, -10], CONCRETE, sides=10),
      torus([6.4, 0.35], [0, 8, -10], YELLOW),
      group([0, 0, -10], box([0.7, 8, 0.7], [0, 0, 6.2], "metal", around=6)), piece("Floodlight", [9, 0, -1.6]))

model("CoolingTowers", group(
    [12, 0, -16], lathe([[12, 0], [9, 8], [7.2, 16], [7.2, 21], [8, 25], [7.2, 25]], ORIGIN, CONCRETE, sides=14),
    disc(7.3, [0, 25.05, 0], COOLANT, sides=14),
    drum([7.5, 1.8], [0, 19, 0], "#D0583C", sides=14), ball(4.4, [[0, 27, 0], [2.6, 31, -2]], "#C8E0C0", sides=6),
    mirror="x"),
      box([16, 8, 8], [0, 0, -4], CASING), panel([2.6, 3], [0, 5, 0.05], COOLANT, row=along(4, 3.6)),
      halo([20, 10], [0, 0.04, 2], HAZE))
