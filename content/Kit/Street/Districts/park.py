"""The park: mown lawns between a wood and a boating lake."""

from Kit.Street.Districts._parts import *

HEDGE, GRAVEL, WHITE, BRONZE, WATER = "#74B84C", "#857A62", "#ECE8DC", "#58A898", "#246E80 glow"

model("Lawn", plane([10, 16], [0, GROUT, 0], ["paver", "paver*0.93"], row=along(2, 10)),
      cone([0.35, 0.8], [0, GROUT, 0], "paver*1.3", sides=3, row=[along(3, 6.6), across(2, 8)],
           jitter=scattered(3, 3.5), chance=0.7),
      disc(0.25, [0, FLOOR, 0], "flowers*0.8", sides=4, row=[along(2, 10), across(2, 8)], jitter=scattered(4, 3.5),
           chance=0.6))
BENDS = [(-10, 0), (-7, 1.3), (-3, 1.3), (0, 0), (3, -1.3), (7, -1.3), (10, 0)]
model("GravelPath", *(extrude([[x, z - half] for x, z in BENDS] + [[x, z + half] for x, z in reversed(BENDS)],
                              [0, y, 0], colour, depth=0.02, turn=FACING)
                      for half, y, colour in ((5.6, LANE, f"{GRAVEL}*0.8"), (5, PAINT, GRAVEL))))
model("SteppingStones", disc(2, [0, LANE, 0], [GRAVEL, f"{GRAVEL}*0.9"], sides=6, row=along(4, 5),
                             jitter=scattered(0.3, 1.6, 0.15)))
model("FairyRing", disc(17, [0, LANE, 0], f"{GRAVEL}*0.85", sides=20), disc(13, [0, PAINT, 0], "paver*0.9", sides=20),
      disc(2.4, [0, MARK, 5], "paver*1.1", sides=6, scale=[0.9, 1, 1.7], around=6),
      group([0, 0, 18.4], cylinder([0.25, 0.6], ORIGIN, WHITE, sides=4),
            dome([0.8, 0.5, 0.8], [0, 0.6, 0], "accent", sides=5), around=18))

# Cover
model("Hedge", box([10, 4.6, 3.2], ORIGIN, HEDGE, bevel=0.7),
      ball(0.4, [0, 4.6, 0], "flowers", sides=4, row=along(4, 2.3), jitter=scattered(0.5, 0.9), chance=0.7),
      shade([10, 3.4]))
model("Boulder", ball([3.4, 3.6, 3], [0, 1.6, 0], "stone", sides=5, turn=[10, 30, 8]),
      ball(1.6, [2.2, 0.6, 1.8], "stone", sides=4, turn=[20, 0, 30]),
      dome([1.9, 0.9, 1.7], [-0.3, 4.2, 0], "leaves", sides=5), shade(6))
model("Topiary", box([3.4, 1.8, 3.4], ORIGIN, "#C07850", taper=1.15), ball(2.1, [0, 3.6, 0], HEDGE, sides=6),
      ball(1.3, [0, 6.3, 0], "#58B058", sides=6), shade(4))
model("FallenLog", drum([2, 12], [0, 2, 0], "trunk*1.25", turn=LYING, sides=7),
      drum([1.55, 12.1], [0, 2, 0], "#D8B078", turn=LYING, sides=7),
      tube([[2, 3, 0], [3.4, 5.6, 0.6]], [0.7, 0.4], "trunk"),
      dome([0.8, 0.6, 0.8], [[-3, 3.8, 0.3], [-1.6, 3.8, -0.3]], "accent", sides=5), shade([12, 4]))
model("IceCreamCart", box([6.4, 3, 3.8], [0, 1, 0], "#F4B8C8", bevel=0.4), wheels(2, 1.9, 1),
      dome(0.75, [0.6, 4, 0.8], ["#FFF0C8", "#8A5238", "#8FE0B0"], sides=5, row=along(3, 1.6)),
      box([0.2, 3, 0.2], [-2, 4, -0.6], WHITE),
      cone([2.6, 1.3], [-2, 6.8, -0.6], "awning"), shade([6.6, 4]))
model("Sundial", box([5, 1, 5], ORIGIN, "stone"), lathe([[1.7, 0], [1, 1], [1, 2.6], [2.4, 3.2]], [0, 1, 0], "stone"),
      disc(2.1, [0, 4.24, 0], BRONZE), wedge([0.25, 1.8, 2.6], [0, 4.2, 0], "centreLine", turn=SIDEWAYS), shade(5))

# Edges
model("Oak", cylinder([1.1, 8], ORIGIN, "trunk", sides=5, taper=0.6),
      ball([5.6, 4.4, 5.6], [0, 11, 0], "leaves", sides=7),
      ball(3.2, [3, 8.6, 2.4], "leaves", sides=5, around=3), halo(8, [1, 0.02, 1], "#0A082080", blend="alpha", sides=8))
model("GlobeLamp", cylinder([0.35, 9], ORIGIN, "metal", sides=5),
      ball(1.1, [0, 9.8, 0], "lampLight", sides=6, color="lampLight"),
      halo(10, [0, 0.03, 3], "#FFC05C50"))
model("Flowerbed", box([16, 0.5, 3.4], ORIGIN, "soil"),
      ball([1, 0.8, 1], [0, 0.8, 0], "flowers", sides=4, row=[along(7, 2.2), across(2, 1.5)],
           jitter=scattered(0.3, 0.2)))
model("Thicket", land(), ball([7, 6, 7], [0, 8, -38], "leaves", sides=6, row=[along(2, 10), across(4, 11)],
                              jitter=scattered(2, 2, 0.2)))
model("Wood", piece("Thicket"), piece("Hedge", [0, 0, -1.8], row=along(2, 10), scale=[1, 0.65, 1]),
      piece("Oak", [[-5, 0, -8], [5, 0, -12]], jitter=scattered(1, 1, 0.15)))
model("Garden", piece("Thicket"), piece("Flowerbed", [0, 0, -2]), piece("GlobeLamp", [9, 0, -1]),
      piece("Bench", [-3, 0, -6.4]), piece("Oak", [4, 0, -13]))
model("Bandstand", piece("Thicket"), piece("Flowerbed", [0, 0, -2]), group(
    [0, 0, -11], cylinder([6.6, 1.4], ORIGIN, "stone"), cylinder([0.35, 7], [0, 1.4, 5.4], WHITE, sides=4, around=8),
    lathe([[7.4, 0], [3, 2.2], [1, 4.4], [0, 6]], [0, 8.4, 0], BRONZE), bulb(0.45, [0, 8.1, 7], "lit", around=12)))
model("Lake", plane([20, 3], [0, FLOOR, -1.5], "paver*0.9"), land(WATER, 2, -0.6),
      ball([1.9, 0.9, 1.3], [0, -0.1, -2.8], "stone", sides=4, row=along(6, 3.3), jitter=scattered(0.4, 0.4, 0.25, 30)),
      plane([0.3, 3], [0, -0.55, -24], "#3C8C98 glow", row=[along(2, 10), across(6, 6)],
            jitter=scattered(4, 2.5, 0.5, 0)),
      group([0, -0.5, -7], disc(1.2, ORIGIN, "#4AA852", sides=7, arc=320),
            bulb(0.4, [0, 0.3, 0], "#FFB0D0", chance=0.5), row=along(3, 6), jitter=scattered(2, 2), chance=0.7))
model("Reeds", piece("Lake"), piece("GlobeLamp", [0, 0, -1]),
      cone([0.3, 5], [4, -0.6, -4.6], "#8AB050", sides=3, row=[along(5, 1.2), across(2, 1.2)],
           jitter={"at": [0.4, 0, 0.4], "turn": [12, 0, 12], "scale": 0.3}))
model("SwanBoat", piece("Lake"), group(
    [0, -0.6, -10], ball([4, 1.8, 2.6], [0, 0.6, 0], WHITE, sides=7), box([2.6, 0.6, 2.6], [-0.4, 1.9, 0], "#3F78C0"),
    tube([[3, 1, 0], [4, 3.4, 0], [3.2, 5.4, 0], [4.2, 6, 0]], 0.65, WHITE, sides=5),
    cone([0.5, 1.4], [4.4, 5.9, 0], "hazard", sides=4, turn=[0, 0, -100]),
    ball([2.8, 1.3, 0.6], [-1, 2, 2.1], WHITE, sides=5, mirror="z"), turn=[0, 25, 0]))
model("Jetty", piece("Lake"), box([5, 0.4, 1.3], [0, 0.5, -8], ["wood", "wood*0.9"], row=across(9, 1.45)),
      cylinder([0.4, 3], [2.6, -0.6, -9], "trunk", sides=5, row=across(2, 8), mirror="x"),
      lathe([[0, 0], [1.3, 0.1], [1.9, 1.4], [1.6, 1.4], [1.1, 0.5], [0, 0.5]], [6, -0.7, -10], "accent",
            scale=[1, 1, 2.2]))

model("Glasshouse", group(
    [0, 0, -12], box([42, 2, 16], ORIGIN, "stone"), box([40, 7, 13], [0, 2, 0], "pane"),
    drum([6.4, 40], [0, 9, 0], "pane", turn=LYING, sides=10),
    drum([6.7, 0.5], [0, 9, 0], WHITE, turn=LYING, sides=10, row=along(11, 4)),
    box([0.5, 7, 13.4], [0, 2, 0], WHITE, row=along(11, 4)),
    cylinder([10, 14], ORIGIN, "pane", sides=12), dome([10, 9, 10], [0, 14, 0], "pane", sides=12),
    drum([10.4, 0.8], [0, 14, 0], WHITE, sides=12),
    tube([[0, 0, 10.1], [0, 14, 10.1], [0, 18.6, 8.8], [0, 22, 5.1], [0, 23.2, 0]], 0.3, WHITE, around=12),
    cone([1.2, 5], [0, 23, 0], "centreLine", sides=6),
    archway(6, 9, [0, 0, 10.4], "shopLight")), halo([18, 11], [0, 0.04, 2], "#9CFFB040"), pane="#6CC8A0 glow")
