"""The night market: food stalls and tea houses under paper lanterns."""

from Kit.Street.Districts._parts import *

LACQUER, GOLD, BAMBOO, PAPER = "#C0303A", "#E8B048", "#D0A860", "#FFD890 glow"
LANTERNS = ["#FF5038 glow", "#FF5038 glow", "#FFB040 glow"]


def eaves(width, depth, place, colour="tiles"):
    """A hipped roof that flattens towards its upturned corners."""
    return group(place, box([width, 1.2, depth], ORIGIN, colour, taper=0.66),
                 box([width * 0.66, width * 0.16, depth * 0.66], [0, 1.2, 0], colour, taper=[0.6, 0.05]),
                 box([width * 0.46, 0.6, 0.6], [0, 1 + width * 0.16, 0], GOLD),
                 tube([[width * 0.33, 1.3, depth * 0.33], [width * 0.48, 0.3, depth * 0.48],
                       [width * 0.54, 1.2, depth * 0.54]],
                      0.28, GOLD, sides=3, mirror="xz"))


model("Bricks", plane([20, 16], [0, GROUT, 0], "grout"),
      plane([1.85, 3.8], [-1, FLOOR, 0], "paving", row=[along(5, 4), across(4, 4)]),
      plane([1.85, 3.8], [1, FLOOR, 2], "paving", row=[along(5, 4), across(4, 4)]))
model("Flagstones", plane([20, 13], [0, LANE, 0], "road*0.8"),
      plane([4.8, 5.6], [0, PAINT, 0], ["road*1.15", "road*1.08", "road*1.2"], row=[along(4, 5), across(2, 5.8)]),
      plane([20, 0.5], [0, PAINT, 6.3], "#96683C", mirror="z"))
model("Lotus", disc(16, [0, LANE, 0], "road", sides=8), ring([15, 16], ORIGIN, "#96683C", sides=8),
      disc(3, [0, PAINT, 8], "#7A3C50", sides=4, scale=[1.1, 1, 1.8], around=8), disc(3.4, ORIGIN, "#96683C", sides=8))
model("Lantern", ball([1, 1.1, 1], ORIGIN, "paper", sides=6, color="paper"), drum([0.4, 2.5], ORIGIN, GOLD, sides=4),
      paper=LANTERNS)
model("LanternString", tube([[0, 17, -20], [0, 14.6, -8], [0, 14.6, 8], [0, 17, 20]], 0.08, "metal", sides=3),
      piece("Lantern", [[0, 13.4, 2.5], [0, 13.4, 7.5], [0, 14.3, 12.5]], mirror="z"))
model("LanternRow", box([0.6, 12, 0.6], [-10, 0, 0], LACQUER),
      tube([[-10, 11.8, 0], [-3, 10.4, 0], [3, 10.4, 0], [10, 11.8, 0]], 0.08, "metal", sides=3),
      piece("Lantern", [[-6.5, 9.9, 0], [0, 9.2, 0], [6.5, 9.9, 0]]), halo([13, 9], [0, 0.03, 2], "lampPool"))

# Cover
model("FoodCart", box([8, 2.8, 4], [0, 0.8, 0], LACQUER), box([8.6, 0.3, 4.6], [0, 3.6, 0], "wood"),
      drum([1.5, 0.4], [0, 1.5, 2.2], "wood*0.7", turn=FACING, mirror="z"),
      cylinder([1.2, 0.9], [-2.2, 3.9, 0.7], "metal", taper=1.25),
      disc(1.25, [-2.2, 4.85, 0.7], "#FFB040 glow", sides=8),
      bar([0.4, 0.4, 2], [1.8, 4.1, 1], ["#E07838", "#B04830"], row=along(4, 0.8)),
      box([0.3, 3.4, 0.3], [3.8, 3.9, -1.8], "wood", mirror="x"),
      bar([1.5, 1.7, 0.2], [0, 6.4, -1.8], ["stripe", "awning"], row=along(5, 1.55)),
      piece("Lantern", [4, 6.2, -0.6], scale=0.7, mirror="x"), halo(7, [0, 0.04, 2], "spill"), shade([8.6, 4.6]))
model("TeaTable", cylinder([0.6, 3], ORIGIN, "wood", sides=5), cylinder([2.7, 0.5], [0, 3, 0], LACQUER, sides=10),
      cylinder([0.55, 0.5], [0, 3.5, 1.7], "stripe", sides=5, taper=1.3, around=4),
      ball(0.8, [0, 4.2, 0], "#3FA090", sides=5),
      cylinder([0.8, 1.9], [2.3, 0, 2.3], "#3F78C0", sides=6, around=4), shade(6))
model("Steamers", box([5, 1.8, 5], ORIGIN, "stone*0.6"), panel([2.4, 0.9], [0, 0.8, 2.55], "#FF8A3A glow", around=4),
      cylinder([2.2, 0.9], [0, 1.8, 0], BAMBOO, sides=10, repeat=upward(3, 1)),
      disc(1.9, [0, 4.74, 0], "wood*0.7", sides=10),
      dome([0.7, 0.8, 0.7], [0, 4.7, 1.05], "#FFF4E4", sides=5, around=4), shade(5))
model("StoneLantern", lathe([[2, 0], [1.8, 0.8], [0.8, 1.2], [0.8, 3], [1.7, 3.6]], ORIGIN, "stone", sides=6),
      cylinder([1.1, 1.6], [0, 3.6, 0], PAPER, sides=6), cone([2.3, 1.6], [0, 5.2, 0], "tiles", sides=6),
      halo(7, [0, 0.04, 0], "spill"), shade(3.6))
model("FestivalDrum", box([6, 1.4, 4.4], ORIGIN, "metal", taper=0.7),
      drum([2.7, 4], [0, 3.8, 0], LACQUER, turn=FACING, bevel=0.5, sides=10),
      drum([2.2, 4.3], [0, 3.8, 0], "#F0D8A8", turn=FACING, sides=10),
      drum([0.9, 4.4], [0, 3.8, 0], LACQUER, turn=FACING), shade([6, 4.6]))
model("PaperScreen", box([0.7, 5.4, 0.9], [4.7, 0, 0], LACQUER, mirror="x"), box([10, 0.5, 1.2], [0, 5, 0], LACQUER),
      box([9.4, 1.2, 0.7], ORIGIN, LACQUER), box([2, 3.6, 0.4], [0, 1.3, 0], "#D8A868 glow", row=along(4, 2.25)),
      shade([10, 1.4]))

# Edges
model("Teahouse", land(), piece("LanternRow", [0, 0, -0.6]), group(
    [0, 0, -14], box([17, 9, 16], ORIGIN, "wall"), panel([3, 5.6], [0, 4, 8.05], PAPER, row=along(4, 4), around=4),
    cylinder([0.5, 9], [0, 0, 10], LACQUER, sides=5, row=along(4, 5.4)), eaves(20, 22, [0, 9, 0]),
    box([11, 7, 11], [0, 10, 0], "wall"), panel([2.4, 3], [0, 15, 5.55], PAPER, row=along(3, 3.2), around=4),
    eaves(15, 15, [0, 17, 0])),
      piece("Backlot", [0, 0, -28], repeat=across(2, -24)))
model("StallRow", land(), piece("LanternRow", [0, 0, -0.6]), piece("Stall", [0, 0, -4], row=along(2, 9.6)),
      piece("Shop", [0, 0, -11]), piece("Backlot", [0, 0, -35]))
model("NoodleBar", land(), piece("LanternRow", [0, 0, -0.6]), box([16, 3.4, 2.4], [0, 0, -4.6], "wood"),
      cylinder([0.8, 2], [0, 0, -2], LACQUER, sides=6, row=along(4, 3.8)),
      cylinder([0.6, 0.6], [0, 3.4, -4.2], "stripe", sides=5, taper=1.4, row=along(4, 3.8)),
      box([17, 8, 8], [0, 0, -11], "wall"), panel([15, 4], [0, 5, -6.9], PAPER), eaves(19, 11, [0, 8, -11], "awning"),
      piece("Sign", [8, 8, -7]), piece("House", [0, 0, -18]), piece("Backlot", [0, 0, -42]))
model("BlossomCourt", land(), piece("LanternRow", [0, 0, -0.6]), piece("Tree", [-3, 0, -6], scale=1.25),
      piece("StoneLantern", [5, 0, -3.6]),
      disc(0.35, [-2, 0.02, -2], "leaves", sides=4, row=[along(4, 3), across(3, 3)], jitter=scattered(1.5, 1.5)),
      piece("PaperScreen", [0, 0, -11], row=along(2, 10)), piece("House", [0, 0, -14]), piece("Backlot", [0, 0, -38]))

model("Pagoda", group(
    [0, 0, -13], box([30, 1.6, 26], ORIGIN, "stone*0.7"),
    *(group([0, 1.6 + 8.4 * storey, 0], box([size, 8.4, size], ORIGIN, LACQUER),
            panel([size / 5, 3.6], [0, 3.9, size / 2 + 0.05], PAPER, row=along(3, size / 3.6), around=4),
            eaves(size + 9, size + 9, [0, 6.4, 0], "#2F7E74"),
            piece("Lantern", [size / 2 + 4, 5, size / 2 + 4], mirror="x"))
      for storey, size in enumerate((18, 14, 10))), cone([0.8, 7], [0, 28, 0], GOLD, sides=5)),
      halo([18, 11], [0, 0.04, 3], "spill"))
