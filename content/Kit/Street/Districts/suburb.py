"""The snowed-in suburb: front gardens, fir trees and fairy lights."""

from Kit.Street.Districts._parts import *

SNOW, ICE, RED, COAL = "#E4EEFA", "#7CB4DC", "#D0443A", "#262A3A"
FAIRY_LIGHTS = ["#FF5A6A", "#FFD24A", "#6CFF9B", "#6CC8FF"]


def heap(size, place, **settings):
    return dome(size, place, "#B4C6E4", top=SNOW, color="#A4B8DC", **{"sides": 6, **settings})


model("TroddenSnow", plane([20, 16], [0, GROUT, 0], "paver"),
      disc(3.4, [0, FLOOR, 0], "paver*1.06", sides=7, row=along(2, 10), jitter=scattered(1.4, 4, 0.3),
           scale=[1, 1, 0.7]),
      group([0, LANE - 0.02, 0], disc(0.4, [[-3, 0, 0.5], [-1.5, 0, -0.5], [0, 0, 0.6], [1.5, 0, -0.4], [3, 0, 0.7]],
                                      "paver*0.84", sides=5, scale=[1.3, 1, 0.8]),
            jitter=scattered(5, 4, 0, 40), chance=0.6))
model("PloughedRoad", plane([20, 20], [0, LANE, 0], "road"),
      plane([20, 1.1], [0, PAINT, 5], "road*0.86", row=across(2, 5), mirror="z"),
      disc(2.2, [0, MARK - 0.02, 10.2], "paver", sides=7, scale=[1.5, 1, 0.6], row=along(4, 5),
           jitter=scattered(0.6, 0.4, 0.2, 10), mirror="z"))
model("FrozenPond", disc(19, [0, LANE, 0], "paver*1.18", sides=14), disc(17.6, [0, PAINT, 0], "#48749C", sides=14),
      ring([6, 6.2], [[3, 0, 4], [-4, 0.01, -3]], "#6C98BC", arc=250),
      ring([12, 12.2], ORIGIN, "#6C98BC", arc=140, around=2))

# Cover
model("Snowman", ball(2.3, [0, 1.8, 0], SNOW), ball(1.6, [0, 4.6, 0], SNOW),
      torus([1.3, 0.4], [0, 3.7, 0], RED, sides=8),
      cylinder([1.4, 0.2], [0, 5.8, -0.2], COAL), cylinder([0.9, 1.3], [0, 6, -0.2], COAL),
      cone([0.3, 1.4], [0, 4.7, 1.4], "hazard", sides=4, turn=FACING),
      ball(0.24, [0.55, 5.15, 1.35], COAL, sides=4, mirror="x"),
      tube([[1.6, 3, 0], [3.2, 4.6, 0]], 0.14, "trunk", sides=3, mirror="x"), shade(4.4))
model("Snowdrift", heap([4, 4.6, 3], [-1.6, 0, 0], sides=7), heap([3, 3.4, 2.6], [2.6, 0, 0.2]),
      tube([[0.6, 3, 0], [1.4, 6.4, 0.4]], 0.16, "wood"),
      bar([1.3, 1.4, 0.2], [1.5, 6.8, 0.45], RED, turn=[0, 0, -12]), shade([10, 5]))
model("SnowWall", box([2.4, 1.5, 2.6], ORIGIN, "#CCDCF4", bevel=0.3, row=along(4, 2.5), repeat=upward(2, 1.5)),
      box([2.2, 1.5, 2.4], [0, 3, 0], SNOW, bevel=0.3, row=along(3, 3.6)), shade([10, 3]))
model("Woodpile", *(group([0, 0.8 + 1.35 * layer, 0], drum([0.8, 4], ORIGIN, "trunk*1.2", turn=FACING, sides=6),
                          drum([0.6, 4.1], ORIGIN, "#D8B078", turn=FACING, sides=6),
                          row=along(5 - layer, 1.55)) for layer in range(3)), heap([2.6, 0.9, 2], [0, 4, 0]),
      shade([8, 4]))
model("SnowPlough", piece("Car", [0, 0, -0.8], variant=3, palette={"car": "#F08A28"}, scale=[1, 1, 0.9]),
      bulb(0.6, [0, 6.6, 0], "#FFD24A"),
      wedge([7.6, 3, 1.8], [0, 0.2, 6.8], "#E8C030"))
model("Sleigh", box([7.4, 2.2, 4], [0, 1, 0], RED, taper=1.1), box([1, 4, 4.2], [-3.6, 1, 0], RED),
      tube([[-4, 0.3, 1.9], [3.6, 0.3, 1.9], [4.6, 1.4, 1.9], [4, 2.4, 1.9]], 0.22, "centreLine", mirror="z"),
      group([[-1.6, 3.2, 0], [1.6, 3, 0.2]], box([2.4, 2, 2.4], ORIGIN, "wrap"),
            bar([2.5, 2.1, 0.5], [0, 1, 0], "#FFD24A", around=[2, "y", 90]), jitter=scattered(0, 0, 0.1, 20)),
      shade([8.4, 4.4]), wrap=["#3FA070", "#3F78C0"])
model("PicketFence", box([0.8, 3.4, 0.3], ORIGIN, "#E8E0D8", row=along(7, 1.43)),
      bar([10, 0.45, 0.25], [0, 2.2, -0.25], "wood"), heap([5.4, 1, 1.4], ORIGIN))

# Edges
model("Yard", land("#A8BADC"), piece("PicketFence", [0, 0, -0.8], row=along(2, 10)),
      heap([3.4, 1.6, 2.4], [0, 0, -4], row=along(2, 11), jitter=scattered(2, 0.6)),
      cone([5.4, 16], [0, 0, -44], "leaves", top=SNOW, sides=6, row=[along(2, 10), across(4, 11)],
           jitter=scattered(2, 3)))
model("Cottage", piece("Yard"), group(
    [0, 0, -14], box([14, 8, 14], ORIGIN, "wall"), gable(14, 6, 14, [0, 8, 0], "wall"),
    bar([10.6, 1.1, 15.6], [4.1, 11.2, 0], "#C8D8F0", turn=[0, 0, -40.6], mirror="x"),
    box([2.2, 5, 2.2], [3.6, 10.6, 2], "#A85A48"), heap([1.5, 0.8, 1.5], [3.6, 15.6, 2]),
    piece("Door", [-3, 0, 7], scale=0.8), piece("Window", [3.2, 4.4, 7], scale=0.9, palette={"window": "lit"}),
    group(ORIGIN, piece("Window", [0, 4.2, 7], row=along(2, 6.4), scale=0.9, palette={"window": "lit"}), turn=SIDEWAYS,
          mirror="x"),
    bulb(0.42, [4, 10.4, 8], FAIRY_LIGHTS, row=[5, 1.7, -1.45, 0], mirror="x")),
      box([0.3, 3.4, 0.3], [7, 0, -2], "wood"), box([1.3, 1.3, 2.2], [7, 3.4, -2], RED, bevel=0.3),
      halo([10, 8], [0, 0.1, -3], "spill"))
model("Firs", piece("Yard"), piece("Tree", [[-5, -0.4, -5.6], [4, -0.4, -10], [-3, -0.4, -17]], variant=1,
                                   jitter=scattered(1, 1, 0.2), scale=1.15),
      piece("GlobeLamp", [7, 0, -2]))
model("Driveway", piece("Yard"), box([14, 7, 12], [0, 0, -21], "wall"),
      box([15.4, 2.6, 13.4], [0, 7, -21], SNOW, taper=0.6), panel([10, 5.6], [0, 2.8, -14.9], "trim"),
      piece("Car", [1, 0, -10.4], 80, scale=0.9), piece("Snowman", [-6, 0, -4.4], scale=0.85),
      piece("GlobeLamp", [7, 0, -2]))

model("GreatFir", group(
    [0, 0, -9], heap([12, 2, 10], ORIGIN, sides=9), *(part for tier, radius in enumerate((10, 8, 6, 3.8)) for part in (
        cone([radius, 9], [0, 2 + 5 * tier, 0], "#2F8A68", sides=9, top=SNOW),
    bulb(0.7, [0, 3.2 + 5 * tier, radius * 0.92], FAIRY_LIGHTS, around=12 - 2 * tier))),
    extrude([[0, 2.6], [0.7, 0.8], [2.5, 0.8], [1, -0.4], [1.6, -2.2], [0, -1.1], [-1.6, -2.2], [-1, -0.4], [-2.5, 0.8],
             [-0.7, 0.8]], [0, 27, 0], "#FFE070 glow", depth=0.8)),
      piece("Sleigh", [11, 0, 0], 20), piece("Snowman", [-10, 0, 0]), piece("House", [0, 0, -24], row=along(2, 20)),
      halo([20, 12], [0, 0.1, 0], "spill"))
