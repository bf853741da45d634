"""The rail yard: ballast and sidings between a goods train and a platform."""

from Kit.Street.Districts._parts import *

LIVERY = ["#A04A34", "#4A7068", "#B8863A", "#4A5C80"]
COAL, IRON, BRICK, RUST = "#2C2A34", "#3A3844", "#A85A40", "#8A5238"


def on_rails(*parts):
    """A vehicle 18 long."""
    return [wheels(5.5, 2.5, 1.2, IRON), box([18, 0.8, 6], [0, 1.5, 0], IRON), *parts, shade([18, 6.6])]


model("Ballast", plane([20, 16], [0, GROUT, 0], "paver"),
      disc(3, [0, FLOOR, 0], "paver*0.94", sides=6, jitter=scattered(6, 4, 0.4)),
      disc(0.32, [0, FLOOR + 0.02, 0], ["paver*0.8", "paver*1.18"], sides=4, row=[along(5, 4), across(4, 4)],
           jitter=scattered(1.7, 1.7, 0.5)))
model("Track", plane([20, 9], [0, LANE, 0], "road"),
      plane([1.1, 7.4], [0, PAINT, 0], ["#66503F", "#5E4A3C"], row=along(8, 2.5)),
      bar([20, 0.3, 0.4], [0, 0, 2.5], "#9A9498", mirror="z"))
model("TwinTracks", piece("Track", [0, 0, 8], mirror="z"))
model("Turntable", disc(19, [0, LANE, 0], "road*0.9", sides=24), ring([18, 19.4], ORIGIN, "kerb*0.8", sides=24),
      ring([14, 14.4], [0, PAINT, 0], "steel*0.7", sides=24), piece("Track", [0, 0.03, 0], 30, scale=[1.8, 1, 1]),
      plane([1.2, 1.4], [0, 0.03, 18.7], "#B8863A", around=16))

# Cover
model("Hopper", *on_rails(box([15, 3.4, 5.4], [0, 2.3, 0], "livery", taper=[1.14, 1.2]),
                          bar([0.5, 3.2, 6.6], [0, 4, 0], IRON, row=along(4, 4.4)),
                          dome([3.4, 1.5, 2.9], [0, 5.6, 0], COAL, sides=6, row=along(3, 4.8))), livery=LIVERY)
model("Tanker", *on_rails(drum([2.6, 16], [0, 4.4, 0], "livery", turn=LYING, bevel=0.8, sides=10),
                          drum([2.7, 0.6], [4.6, 4.4, 0], IRON, turn=LYING, sides=10, mirror="x"),
                          cylinder([1.1, 0.9], [0, 6.7, 0], IRON, sides=6)), livery=["#C8C0B0", "#C8702E"])
model("Sleepers", box([8, 0.95, 1.3], ORIGIN, "timber", row=across(3, 1.7), repeat=upward(3, 1.9)),
      box([1.3, 0.95, 5], [0, 0.95, 0], "timber*0.8", row=along(3, 3), repeat=upward(2, 1.9)), shade([8, 5]),
      timber=["#C89860", "#B08050"])
model("CoalHeap", cone([4.2, 5], ORIGIN, "#16161E", sides=7, top="#4C4C64"),
      ball(0.9, [0, 0.5, 3.2], "#3A3644", sides=4, around=7, jitter=scattered(0.5, 0.5)),
      tube([[1, 3, 0.6], [2.6, 6.4, 1.4]], 0.16, "wood"), shade(7))
model("BufferStop", wedge([0.8, 4.6, 4], [2.5, 0, -0.4], RUST, turn=[0, 180, 0], mirror="x"),
      bar([1.4, 1.7, 0.9], [0, 3.8, 1.6], ["accent", "stripe"], row=along(5, 1.4)),
      drum([0.7, 1], [2.1, 3.8, 2.3], IRON, turn=FACING, mirror="x"), bulb(0.6, [0, 5.2, 1.6], "taillight"),
      shade([7, 4.6]))
model("Luggage", box([7, 0.4, 4], [0, 1, 0], "bin"), wheels(2.4, 1.9, 0.7),
      box([3.6, 2, 3.4], [-1.5, 1.4, 0], "#7A3345", bevel=0.25),
      box([2.6, 3, 3], [1.9, 1.4, 0], "#3A6080", bevel=0.25),
      box([3, 1.3, 2.4], [-1.3, 3.4, 0], "#C8A060", bevel=0.25, turn=[0, 14, 0]), shade([7, 4]))
model("CrossingBoom", box([1.2, 4.4, 1.2], [-4.5, 0, 0], IRON), bulb(0.55, [-4.5, 4.9, 0], "taillight"),
      bar([1.6, 0.8, 0.5], [0.3, 3.3, 0], ["stripe", "accent"], row=along(6, 1.6)), shade([10, 1]))

# The train
model("Boxcar", *on_rails(box([17.4, 7, 6.4], [0, 2.3, 0], "livery"),
                          box([18, 1, 7], [0, 9.3, 0], "steel*0.8", taper=[1, 0.4]),
                          bar([5, 6, 6.7], [0, 5.6, 0], "livery*0.65"),
                          bar([0.4, 1.1, 7.1], [0, 9.8, 0], IRON, row=along(4, 4.6), taper=[1, 0.45]),
                          panel([3, 1.2], [-5.6, 7, 3.25], "stripe")), livery=LIVERY)
model("Engine", *on_rails(drum([2.7, 11], [2.6, 5.2, 0], "#2F6E58", turn=LYING, sides=10),
                          drum([2.8, 0.4], [2.6, 5.2, 0], "#E0B050", turn=LYING, sides=10, row=along(3, 4)),
                          box([5.6, 7.4, 6.2], [-5.6, 2.3, 0], "#2F6E58"), bar([3, 2, 6.3], [-5.6, 7.6, 0], "lit"),
                          box([6.6, 0.6, 7], [-5.6, 9.7, 0], IRON),
                          cylinder([0.9, 3.4], [6, 7.6, 0], IRON, taper=1.6),
                          dome(1.3, [1.6, 7.7, 0], "#E0B050", sides=6),
                          bulb(0.9, [8.4, 5.4, 0], "lampLight"),
                          drum([1.9, 6.6], [0, 1.9, 0], "accent*0.8", turn=FACING, row=along(2, 4))))
model("Signal", box([0.5, 13, 0.5], ORIGIN, "stripe*0.8"), bar([1, 4, 1.8], [0, 12, 0], IRON),
      bulb([0.8, 0.55, 0.55], [0, 13, 0], "taillight"), bulb([0.8, 0.55, 0.55], [0, 11.2, 0], "#7CFF9B"),
      halo(10, [0, 0.03, 4], "lampPool"))
model("Sidings", land("paver*0.9"), piece("Track", [0, 0, -4.8], repeat=across(5, -10)), piece("Boxcar", [0, 0, -24.8]),
      piece("Hopper", [0, 0, -44.8]))
for name, beside in {"Boxcar": "Tanker", "Tanker": "Hopper", "Engine": "Boxcar", "Hopper": "Boxcar"}.items():
    model(f"{name}Siding", piece("Sidings"), piece(name, [0, 0, -4.8]), piece(beside, [0, 0, -14.8], chance=0.7),
          piece("Signal", [9.6, 0, -0.6], chance=0.5))

# The station
model("Platform", land(), box([20, 1.8, 14], [0, 0, -7], "kerb*0.85"), plane([20, 0.6], [0, 1.84, -1.2], "#D8B040"),
      piece("Track", [0, 0, -30], repeat=across(3, -10)), piece("Boxcar", [0, 0, -30]))
model("Canopy", piece("Platform"), box([0.6, 9, 0.6], [5, 1.8, -7], "#2F6E58", mirror="x"),
      piece("Bench", [0, 1.8, -4.6], scale=0.85),
      gable(8, 2.2, 19, [0, 10.8, -10], "#3F7E68", turn=SIDEWAYS),
      bar([0.4, 0.3, 8.2], [0, 10.8, -10], "stripe", row=along(5, 4.6)),
      drum([1.2, 0.9], [5, 9, -5.4], "lampLight", turn=LYING), halo(8, [0, 1.86, -4], "lampPool"))
model("SignalBox", piece("Platform"), group(
    [0, 1.8, -8.6], box([11, 6, 8], ORIGIN, BRICK), box([12, 4.4, 9], [0, 6, 0], "stripe*0.85"),
    bar([2.2, 2.6, 9.1], [0, 8.4, 0], "lit", row=along(4, 2.8)),
    bar([12.1, 2.6, 2.2], [0, 8.4, 0], "lit", row=across(3, 2.8)),
    box([14, 3, 11], [0, 10.4, 0], "roof", taper=[0.5, 0.05])), piece("Luggage", [6, 1.8, -3], scale=0.6))
model("WaterTower", piece("Platform"), group(
    [0, 1.8, -8], tube([[3.6, 0, 3.6], [2.6, 9, 2.6]], 0.35, IRON, around=4),
    cylinder([4.4, 6], [0, 9, 0], RUST, sides=10),
    drum([4.5, 0.4], [0, 12, 0], IRON, sides=10, row=upward(2, 3.4)), cone([5, 2.6], [0, 15, 0], "#3F7E68", sides=10)),
      piece("Barrels", [7, 1.8, -4], scale=0.6))

model("EngineShed", box([44, 16, 26], [0, 0, -19], BRICK),
      gable(14.6, 6, 27, [0, 16, -19], "roof*1.3", row=along(3, 14.6)),
      gable(12, 4.8, 0.4, [0, 16, -5.4], BRICK, row=along(3, 14.6)),
      archway(11.6, 14.4, [0, 0, -5.9], "trim", row=along(3, 14.6)),
      archway(10, 13.4, [0, 0, -5.7], "#E8963C glow", row=along(3, 14.6)),
      drum([1.5, 0.6], [0, 17.8, -5.1], "lampLight", turn=FACING, row=along(3, 14.6)),
      piece("Engine", [0, 0, -2], -90), cylinder([2, 30], [17, 0, -24], BRICK, taper=0.7),
      halo([22, 10], [0, 0.2, 0], "spill"))
