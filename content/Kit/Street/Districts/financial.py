"""The financial district: polished granite between glass towers and banks."""

from Kit.Street.Districts._parts import *

GOLD, MARBLE, NAVY, RISE, FALL = "#F0C040", "#D0D4DC", "#1C2850", "#5CFF9B glow", "#FF5A6A glow"


def chart(place, scale=1):
    """A two-sided screen of share prices, 8 wide and 5 high."""
    return group(place, bar([8, 5, 0.6], ORIGIN, NAVY), scale=scale, *(
        box([0.8, height, 0.8], [index * 1.15 - 2.9, -2, 0], FALL if index in (1, 3) else RISE)
        for index, height in enumerate((1.4, 0.9, 2.2, 1.7, 3, 4))))


model("Granite", tiles(3, 2, joint=0.18), disc(0.9, [0, LANE - 0.02, 0], "road", sides=4, row=along(2, 6.67)))
model("Avenue", plane([20, 24], [0, LANE, 0], "road"), plane([20, 0.7], [0, PAINT, 12], "kerb*0.8", mirror="z"),
      plane([20, 0.3], [0, PAINT, 0.4], "centreLine*0.9", mirror="z"),
      plane([4, 0.35], [0, PAINT, 6], "paint*0.75", row=along(2, 10), mirror="z"))
model("BrassInlay", plane([20, 12], [0, LANE, 0], "road*1.1"), plane([20, 0.35], [0, PAINT, 6], "#A08848", mirror="z"),
      ring([3.9, 4.3], [0, PAINT, 0], "#8A7848", sides=4, row=along(2, 10)))
model("VaultSeal", disc(17, [0, LANE, 0], "road", sides=24), ring([16, 17], ORIGIN, "#A08848", sides=24),
      ring([7, 8], ORIGIN, "#A08848"),
      plane([1, 11], [0, PAINT, 7], "#80744C", around=6), disc(2.6, ORIGIN, "#A08848"),
      disc(0.7, [0, PAINT, 14.4], "kerb*0.7", sides=6, around=18))

# Cover
model("ArmouredVan", piece("Car", variant=2, palette={"car": "#4A5C6C", "stripe": GOLD}),
      bulb(0.6, [1.6, 7.2, 2.6], "hazard", mirror="x"),
      disc(1.7, [0, 7.7, -2.6], GOLD))
model("CashMachines", box([8, 5.8, 3.2], ORIGIN, "#5F80B0", bevel=0.3), box([8.2, 0.7, 3.4], [0, 5.8, 0], NAVY),
      group([0, 0, 1.65], panel([2.4, 1.7], [0, 4.2, 0], "#8FE0FF glow"),
            wedge([2.6, 0.7, 0.9], [0, 2.4, 0.4], "steel"), row=along(2, 3.7)),
      plane([6, 1], [0, 6.54, 0], RISE), halo(6, [0, 0.04, 3], "spill"), shade([8, 3.4]))
model("Ingots", box([6.4, 0.7, 5], ORIGIN, "metal"), *(
    box([1.4, 1.1, 4.2], [0, 0.7 + layer * 1.1, 0], GOLD, taper=[0.7, 0.9],
        row=along(4 - layer, 1.5)) for layer in range(4)),
      halo(6, [0, 0.04, 0], "#FFC04030"), shade([6.4, 5]))
model("Sculpture", box([6, 1.6, 6], ORIGIN, NAVY, top="#3A4A7A"),
      torus([2.3, 0.65], [0, 4.4, 0], GOLD, turn=[70, 0, 20]), ball(1.1, [0, 4.4, 0], MARBLE), shade(6))
model("Ticker", box([8.4, 1.4, 2], ORIGIN, "steel"), chart([0, 4, 0]), shade([8.4, 2]))
model("Turnstiles", box([1.2, 3.8, 3], ORIGIN, MARBLE, row=along(3, 4.4)),
      plane([0.7, 1.4], [0, 3.84, 0], FALL, row=along(3, 4.4)),
      bar([3, 2.8, 0.25], [0, 2.8, 0], "#6CB0E0 glow", row=along(2, 4.4)), shade([10, 3]))

# Edges
model("Forecourt", land("paver*0.85"), cylinder([0.45, 2.2], [0, 0, -0.7], MARBLE, sides=5, row=along(4, 5)),
      bulb(0.4, [0, 2.3, -0.7], "lampLight", row=along(4, 5)), halo([12, 7], [0, 0.03, 1], "lampPool"),
      piece("Backlot", [0, 0, -34]))
model("GlassTower", piece("Forecourt"), group(
    [0, 0, -18], box([15, 46, 20], ORIGIN, "curtain", bevel=1.5),
    bar([15.3, 0.5, 20.3], [0, 9, 0], "trim*0.8", repeat=upward(7, 6)),
    panel([3.4, 4.6], [0, 12, 10.05], "window", row=along(3, 4), repeat=upward(6, 6)),
    panel([3.6, 4.6], [7.55, 12, 0], "window", turn=SIDEWAYS, row=across(4, 4.2), repeat=upward(6, 6), mirror="x"),
    bar([15.1, 6, 16], [0, 4, 0], "shopLight*0.7"), panel([11, 7], [0, 3.8, 10.05], "shopLight")),
      box([17, 0.8, 4.6], [0, 0, -4.6], MARBLE), plane([16, 3.6], [0, 0.84, -4.6], "#2C88C0 glow"),
      cone([0.6, 3], [0, 0.8, -4.6], "#C8F2FF glow", sides=4, row=along(4, 4)),
      curtain=["#3F70B8", "#2F88A8", "#34508C"])
model("Bank", piece("Forecourt"), box([18, 0.6, 5], [0, 0, -4.6], MARBLE), box([18, 1.2, 4], [0, 0, -5.6], MARBLE),
      cylinder([0.9, 11], [0, 1.2, -6], MARBLE, sides=6, row=along(5, 3.9)), box([18, 13, 22], [0, 0, -20], "#9AA4B8"),
      panel([14, 8], [0, 5.4, -8.9], "#FFD890 glow"), box([19, 1.4, 27], [0, 12.2, -18], MARBLE),
      gable(19, 4, 27, [0, 13.6, -18], "#5A9A98"),
      drum([1.3, 0.5], [0, 15, -4.4], GOLD, turn=FACING))
model("FlagCourt", piece("Forecourt"), piece("Office", [0, 0, -11]), group(
    [0, 0, -3], cylinder([0.2, 14], ORIGIN, MARBLE, sides=4), bar([0.15, 3, 4], [0, 12.2, -2], "flag"),
    row=along(3, 6.4)),
      piece("Planter", [0, 0, -7], row=along(2, 9)), flag=["#E8B838", "#3F8FE0", "#E8ECF4"])
model("ScreenCourt", piece("Forecourt"), piece("Office", [0, 0, -13]), box([1, 6, 1], [0, 0, -7], "steel"),
      group([0, 9, -7], chart(ORIGIN, 1.3), turn=SIDEWAYS), piece("Topiary", [6.5, 0, -4], mirror="x"))

model("Exchange", *(box([44, 0.8 * step, 28 - 3 * step], [0, 0, -14], MARBLE) for step in (1, 2, 3)),
      box([38, 16, 14], [0, 0, -17], "#8A94A8"),
      panel([34, 11], [0, 8, -9.9], "#FFD890 glow"), cylinder([1.3, 13], [0, 2.4, -6.5], MARBLE, row=along(8, 5)),
      box([41, 2.6, 20], [0, 15.4, -14.6], NAVY),
      panel([2.4, 1.2], [0, 16.7, -4.5], [RISE, RISE, FALL], row=along(11, 3.5)),
      gable(42, 7, 21, [0, 18, -14.6], MARBLE), drum([2.6, 0.8], [0, 20.9, -4], GOLD, turn=FACING, sides=12),
      dome([8, 8, 8], [0, 22, -18], GOLD, sides=12), halo([20, 10], [0, 0.04, 3], "spill"))
