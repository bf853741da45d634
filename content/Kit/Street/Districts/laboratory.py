"""The rooftop laboratory: a deck with a sheer drop on both sides, and the city's lights far below."""

from Kit.Street.Districts._parts import *

SHELL, DARK, CYAN, VIOLET, SERUM = "#DCE6F2", "#242C48", "#4FE3FF glow", "#B07AFF glow", "#5CF0B0 glow"
STREET_Y = -120

model("DeckPanels", plane([20, 16], [0, GROUT, 0], "grout"), *(
    disc(2.98, [x, FLOOR, z], "paving", sides=6, turn=SIDEWAYS, scale=[1, 1, 1.08],
         row=[along(2, 10), across(3, 16 / 3)])
    for x, z in ((-2.5, -4 / 3), (2.5, 4 / 3))))
model("LightStrip", plane([20, 9], [0, LANE, 0], "road"),
      plane([8, 0.3], [0, PAINT, 4.3], "centreLine", row=along(2, 10), mirror="z"),
      plane([0.5, 3], [0, PAINT, 1.1], "road*1.35", turn=[0, -40, 0], row=along(2, 10), mirror="z"))
model("Helipad", disc(19, [0, LANE, 0], "road", sides=8), ring([14.6, 15.4], [0, PAINT, 0], "centreLine", sides=24),
      plane([13, 2], [0, PAINT, 4.4], "trim*0.55", mirror="z"), plane([2, 6.8], [0, PAINT, 0], "trim*0.55"),
      disc(0.6, [0, MARK, 17], "#FFD24A glow", sides=6, around=8))

# Cover
model("Vat", cylinder([2.5, 1.3], ORIGIN, SHELL),
      cylinder([2, 4.4], [0, 1.3, 0], "#5CF0B070", color="#5CF0B070", top="#5CF0B040", blend="add"),
      disc(2, [0, 1.35, 0], SERUM, sides=8), ball([0.9, 1.3, 0.9], [0, 3.2, 0], "#8A4CD0", sides=5),
      box([0.35, 4.4, 0.35], [1.5, 1.3, 1.5], "steel", around=4),
      dome([2.4, 1.1, 2.4], [0, 5.7, 0], SHELL), bulb(0.5, [0, 6.9, 0], SERUM), halo(7, [0, 0.04, 0], "#5CF0B038"),
      shade(5))
model("Servers", group(ORIGIN, box([3.1, 5.8, 3.2], ORIGIN, "#B0BCD8"), plane([2.2, 2.2], [0, 5.84, 0], DARK),
                       bar([2.6, 4.8, 3.3], [0, 3, 0], DARK),
                       bar([1.7, 0.25, 3.4], [0, 3, 0], "led", row=upward(4, 1.1)), row=along(3, 3.3)),
      shade([10, 3.4]), led=[CYAN, CYAN, SERUM, VIOLET])
model("Console", box([7.6, 3, 3.6], ORIGIN, SHELL, bevel=0.4), plane([6.4, 2], [0, 3.04, 0.4], DARK),
      plane([0.8, 0.6], [0, 3.1, 0.6], [CYAN, VIOLET, SERUM], row=along(5, 1.2)),
      bar([3.2, 2.4, 0.2], [1.8, 4.5, -1.1], "#2C98D0 glow", turn=[-15, -10, 0], mirror="x"),
      halo(6, [0, 0.04, 2], "spill"), shade([7.6, 3.6]))
model("AirHandler", box([11, 4.4, 6], ORIGIN, "#9AA8C4", bevel=0.4),
      group([2.7, 4.44, 0], disc(2.2, ORIGIN, DARK), plane([0.9, 1.8], [0, 0.05, 1], "steel", around=5), mirror="x"),
      bar([9, 0.3, 6.1], [0, 2.2, 0], DARK, row=upward(3, 0.9)), shade([11, 6]))
model("Emitter", lathe([[2.2, 0], [1.8, 1], [0.9, 1.6], [0.9, 3]], ORIGIN, SHELL, sides=6),
      ball([1.1, 1.9, 1.1], [0, 5, 0], VIOLET, sides=4),
      torus([1.8, 0.2], [0, 4.8, 0], SHELL, turn=[15, 0, 15], sides=8), halo(7, [0, 0.04, 0], "#B07AFF40"), shade(4.2))
model("GlassRail", box([0.5, 3.6, 0.6], [-5, 0, 0], SHELL), bar([10, 0.25, 0.3], [0, 3.5, 0], CYAN),
      bar([10, 0.6, 1], [0, 0.3, 0], SHELL),
      bar([9.2, 2.6, 0.1], [0, 2, 0], "#4FE3FF24", blend="add"))

# Edges
model("Skyscraper", box([11, 70, 11], [0, -70, 0], "#141C40", top="#34457C"),
      plane([9.4, 9.4], [0, 0.05, 0], "#222C58"), box([4, 1.6, 3], [1, 0, 1], "#46568C"),
      bulb(0.5, [-3.6, 0.8, -3.6], "taillight"),
      panel([1.5, 1.7], [0, -13, 5.55], "pane", row=[along(3, 3.2), upward(6, 4)], around=4, chance=0.6),
      pane=["#FFD27A glow", "#FFD27A glow", "#7AD8FF glow"])
model("Parapet", piece("GlassRail", [0, 0, -0.6], row=along(2, 10)), box([20, 3, 1.6], [0, -3.1, -0.8], "#8898B8"),
      plane([20, 200], [0, STREET_Y, -70], "#0C1230 glow"),
      plane([1, 200], [0, STREET_Y + 1, -70], "#E89838 glow", chance=0.5),
      plane([20, 1], [0, STREET_Y + 1, -45], "#E89838 glow", row=across(4, 27)),
      piece("Skyscraper", [0, -44, -42], row=across(4, 18), jitter={"at": [3, 16, 2], "scale": 0.15}, chance=0.85))
model("Outrigger", piece("Parapet"), cylinder([3, 4], [0, -4.2, -7.4], "#8898B8", sides=6, taper=2.2),
      ring([5.2, 5.6], [0, -0.1, -7.4], CYAN, sides=6))
model("DishMount", piece("Outrigger"), cylinder([1.2, 5], [0, 0, -7.4], "steel", taper=0.6), group(
    [0, 5, -7.4], lathe([[0, 0], [2.6, 0.5], [5, 2.2], [4.7, 2.3], [2.4, 0.9], [0, 0.5]], ORIGIN, SHELL, sides=10),
    cone([0.3, 4.4], ORIGIN, "steel", sides=4), bulb(0.5, [0, 4.4, 0], CYAN), turn=[-25, 0, 15]))
model("LabPod", piece("Outrigger"), cylinder([4.6, 3], [0, 0, -7.4], SHELL, sides=10),
      drum([4.7, 1], [0, 2, -7.4], CYAN, sides=10),
      dome([4.6, 3.8, 4.6], [0, 3, -7.4], SHELL, sides=10), cylinder([0.15, 6], [1, 6, -7.4], "steel", sides=4),
      bulb(0.45, [1, 12, -7.4], "taillight"))
model("SolarWing", piece("Parapet"), bar([0.6, 0.6, 9], [4, -0.6, -5], "steel", mirror="x"),
      group([0, 0.6, -6], bar([14.6, 0.3, 6.6], ORIGIN, SHELL),
            plane([3.3, 2.9], [0, 0.2, 0], "#2C4CA8", row=[along(4, 3.55), across(2, 3.15)]), turn=[14, 0, 0]))

model("Collider", cylinder([15, 3], [0, 0, -12], "#8898B8", sides=12, taper=0.85),
      box([4, 12, 5], [11, 0, -10], SHELL, taper=0.6, mirror="x"), group(
    [0, 15, -10], torus([11, 1.6], ORIGIN, SHELL, sides=16), torus([9, 0.5], ORIGIN, CYAN, sides=16),
    bar([2.4, 4, 4], [0, 0, 11], DARK, around=8),
    disc(8.6, ORIGIN, "#6A3CD0 glow", sides=16), ring([4.6, 5.6], [0, 0.1, 0], VIOLET, arc=100, around=3),
    ball(2.4, ORIGIN, "#F0E0FF glow"), turn=[78, 0, 0]),
      piece("Vat", [12, 0, 2], mirror="x"), halo([20, 12], [0, 0.04, 2], "#B07AFF50"))
