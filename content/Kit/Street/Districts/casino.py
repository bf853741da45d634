"""The casino strip: carpets, palms and neon."""

from Kit.Street.Districts._parts import *

GOLD, RED, BLACK, IVORY, FELT = "#E8BC58", "#D02848", "#241C38", "#F4ECE4", "#1F9060"
NEON = ["#FF5FA8 glow", "#4FE3FF glow", "#FFD24A glow"]
DIAMOND = [[0, 1], [0.7, 0], [0, -1], [-0.7, 0]]
HEART = [[0, -1], [0.9, 0.2], [0.85, 0.7], [0.45, 0.95], [0, 0.55], [-0.45, 0.95], [-0.85, 0.7], [-0.9, 0.2]]


def card(place, suit, colour, **settings):
    """6 wide, and the same from both sides."""
    return group(place, bar([6, 8.6, 0.4], ORIGIN, f"{IVORY}*0.9 glow"),
                 extrude(suit, ORIGIN, colour, depth=0.3, scale=2.1), **settings)


model("Harlequin", plane([20, 16], [0, GROUT, 0], "paver*0.86"),
      disc(1, [0, FLOOR, 0], "paver", sides=4, scale=[5, 1, 4], row=[along(2, 10), across(2, 8)]),
      disc(0.45, [0, LANE - 0.02, 0], "kerb*0.6", sides=4, row=[along(2, 10), across(2, 8)]))
model("Carpet", plane([20, 13], [0, LANE, 0], "#184858"), plane([20, 0.45], [0, PAINT, 5.8], "kerb*0.75", mirror="z"),
      ring([1.3, 1.6], [0, PAINT, 0], "#4C7068", sides=4, row=along(2, 10)))
model("Boulevard", plane([20, 23], [0, LANE, 0], "road*0.85"),
      plane([20, 0.3], [0, PAINT, 11.5], "#2F9CB8 glow", mirror="z"),
      plane([5, 0.5], [0, PAINT, 0], "centreLine*0.8", row=along(2, 10)))
model("RouletteFloor", disc(19, [0, LANE, 0], "#5A3830", sides=24),
      ring([11, 17], [0, PAINT, 0], ["#7A2038", BLACK], arc=15, sides=1, around=24),
      ring([17, 17.5], ORIGIN, "kerb*0.8", sides=24), disc(10.6, [0, PAINT, 0], "#1C5C48", sides=24),
      ring([10.4, 11], ORIGIN, "kerb*0.8", sides=24),
      plane([0.7, 7], [0, MARK, 3.5], "kerb*0.7", around=4))

# Cover
model("Die", box([5, 5, 5], ORIGIN, "die", bevel=0.6),
      disc(0.55, [[0, 5.04, 0], [1.25, 5.04, 1.25], [-1.25, 5.04, -1.25], [1.25, 5.04, -1.25], [-1.25, 5.04, 1.25]],
           BLACK, sides=8),
      disc(0.55, [[1.1, 3.6, 2.54], [0, 2.5, 2.54], [-1.1, 1.4, 2.54]], BLACK, sides=8, turn=FACING, around=4),
      shade(5), die=IVORY)
model("Chips", *(group(place, cylinder([1.9, 0.72], ORIGIN, [colour, f"{colour}*0.8"], sides=10,
                                       repeat=upward(count, 0.75), jitter=scattered(0.15, 0.15, 0)),
                       plane([0.7, 0.5], [0, count * 0.75, 1.45], IVORY, around=6),
                       disc(0.85, [0, count * 0.75, 0], IVORY, sides=8))
                 for place, count, colour in (([-1.7, 0, -1.3], 7, RED), ([1.9, 0, -1], 5, "#3F78E0"),
                                              ([0, 0, 1.8], 3, FELT))), shade(7))
model("SlotMachines", group(ORIGIN, box([3.1, 5.4, 3], ORIGIN, "cabinet"), wedge([3.1, 0.8, 1], [0, 2, 1.9], GOLD),
                            panel([2.6, 1.5], [0, 4, 1.54], f"{IVORY} glow"),
                            panel([0.5, 0.7], [0, 4, 1.6], [RED, FELT, RED], row=along(3, 0.8)),
                            drum([1.3, 2], [0, 5.3, 0], "neon", turn=FACING), row=along(3, 3.3)),
      halo([8, 6], [0, 0.04, 3], "spill"), shade([10, 3.6]), cabinet=[RED, "#7A3CD0"], neon=NEON)
model("CardTable", cylinder([2, 3], ORIGIN, BLACK, scale=[1.6, 1, 1]),
      cylinder([3, 0.9], [0, 3, 0], "wood", sides=12, scale=[1.6, 1, 1]),
      disc(2.55, [0, 3.94, 0], FELT, scale=[1.7, 1, 1]),
      plane([0.9, 1.3], [0, 4, 0.5], IVORY, row=along(4, 1.3), jitter=scattered(0, 0.2, 0, 12)),
      cylinder([0.45, 0.7], [0, 3.95, -1.3], [RED, GOLD, "#3F78E0"], sides=6, row=along(3, 1.6)), shade([9, 6]))
model("Limousine", piece("Car", scale=[0.95, 0.92, 1.35], palette={"car": ["#F0E8E0", "#F088B8"]}),
      halo([6, 12], [0, 0.04, 0], "#4FE3FF48"))
model("VelvetRope", lathe([[0.9, 0], [0.25, 0.5], [0.25, 3.4], [0.55, 3.8], [0, 4.3]], [-2.5, 0, 0], GOLD, sides=5,
                          row=along(2, 5)),
      tube([[-2.5, 3.3, 0], [-1, 2.2, 0], [1, 2.2, 0], [2.5, 3.3, 0]], 0.26, RED, row=along(2, 5)))

# Edges
model("Palm", tube([[0, 0, 0], [0.5, 6, 0], [0, 13, -0.6]], [0.75, 0.45], "#A87850", sides=5),
      torus([0.8, 0.18], [0.3, 4, 0], "#FFD24A glow", sides=5),
      group([0, 13, -0.6], group(ORIGIN, ball([1, 0.3, 3], [0, -0.3, 2.6], "leaves", sides=4, turn=[20, 0, 0]),
                                 around=7)))
model("Kerbside", land("road"), piece("VelvetRope", [0, 0, -0.8], row=along(2, 10)),
      piece("Backlot", [0, 0, -34], repeat=across(2, -24)))
model("Marquee", piece("Kerbside"), box([19, 20, 22], [0, 0, -21], "wall"),
      bar([19.3, 0.5, 22.3], [0, 14, -21], "neon", repeat=upward(3, 2.6)),
      panel([14, 7], [0, 3.6, -9.9], "shopLight"), cylinder([7.4, 1.8], [0, 8, -10], RED, sides=12),
      ring([5, 5.6], [0, 9.85, -10], "neon", sides=12),
      group([0, 8.9, -10], bulb(0.45, [0, 0, 7.5], "lit", around=20)), halo([13, 10], [0, 0.04, 0], "spill"), neon=NEON)
model("CardSign", piece("Kerbside"), box([1, 7, 1], [0, 0, -6.6], GOLD), group(
    [0, 7, -6.6], card([-1.8, 4, 0.3], DIAMOND, BLACK, turn=[0, 0, 16]),
    card([1.8, 4, -0.3], HEART, RED, turn=[0, 0, -16]), turn=SIDEWAYS),
      piece("Chips", [6, 0, -5], scale=0.8), piece("Office", [0, 0, -14]), halo([12, 9], [0, 0.04, 0], "#FF5FA840"))
model("PalmPool", piece("Kerbside"), box([18, 0.8, 11], [0, 0, -9], GOLD),
      plane([17, 10], [0, 0.84, -9], "#20A0C8 glow"),
      cone([0.9, 6], [0, 0.8, -9], "#C8F2FF glow", sides=5, row=along(3, 5)), piece("Palm", [7, 0, -4.4], mirror="x"),
      halo([12, 9], [0, 0.04, 0], "#4FE3FF38"),
      piece("Shop", [0, 0, -17]))
model("Pyramid", piece("Kerbside"), group([0, 0, -15], box([19, 15, 19], ORIGIN, "#3A2C6A", taper=0.02),
                                          tube([[9.5, 0, 9.5], [0, 15, 0]], 0.3, "#FFD24A glow", around=4),
                                          box([13, 0.4, 13], [0, 5, 0], "#4FE3FF glow"),
                                          bulb(1.3, [0, 15.4, 0], "lampLight")),
      piece("Palm", [0, 0, -4.2]), halo([12, 9], [0, 0.04, 0], "lampPool"))

model("FortuneWheel", box([44, 12, 16], [0, 0, -14], "#5A3A9A"),
      bar([44.4, 0.6, 16.4], [0, 9, -14], NEON, row=upward(3, 2)), group(
    [0, 14, -4], drum([13, 1.6], ORIGIN, GOLD, sides=16),
    ring([3, 11.6], [0, 0.85, 0], [f"{RED} glow", f"{IVORY} glow", "#7A3CD0 glow", "#FFD24A glow"], arc=22.5, sides=1,
         around=16),
    dome([3, 1.4, 3], [0, 0.8, 0], GOLD), bulb(0.6, [0, 1, 12.3], "lit", around=24), turn=[75, 0, 0]),
      piece("Die", [16, 0, -2], 25, scale=1.3, mirror="x"), halo([22, 12], [0, 0.04, 2], "spill"))
