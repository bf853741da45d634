"""The snowed-in suburb: drifts, snow forts and stranded cars."""

from Levels import _life as life
from Levels._description import District, Layout, Site
from Levels._layouts import arena, cross_traffic, pair, passer_by, rest_stop, with_chest

CHAPTER = 8  # Sets the strength of its oil drums.

DISTRICT = District(
    "Suburb", landmark="GreatFir", weather={"drops": 110, "color": "#FFFFFFB0", "speed": 0.14, "length": 0.004,
                                            "width": 0.0036, "slant": 0.3},
    site=Site("TroddenSnow", "PloughedRoad", left=("Cottage", "Firs", "Cottage", "Driveway"),
              right=("Firs", "Cottage", "Driveway", "Cottage"),
              fence="PicketFence", parked=("Snowdrift", "Snowman")),
    arena=arena("FrozenPond", "Snowman"), rest_stop=rest_stop("square", "Sleigh", "Woodpile", "Snowman"))

PLOUGHED = Layout("street", [("SnowPlough", 30, -6, 270), ("Snowdrift", 52, 11, 90), ("Snowdrift", 72, -11, 90)])
SNOWBALL_FIGHT = Layout("square", [("SnowWall", 22, 0, 90), *pair("SnowWall", 58, 11), ("Snowman", 74, 0, 270)])
SNOWMEN = Layout("square", [("Snowman", 20, 7, 250), ("Snowman", 32, -6, 290), ("Snowman", 46, 6, 270),
                            ("Snowman", 60, -7, 280), ("Snowman", 74, 6, 260)])
STRANDED = Layout("street", [("Car", 24, 8, 50), ("Car#3", 48, -8, 130), ("Car", 72, 8, 300)])
FORT = with_chest(Layout("square", [("SnowWall", 40, 0, 90), *pair("SnowWall", 46, 5, 0), *pair("Woodpile", 20, 12)]),
                  47, 0, 0.6)
CORNER = Layout("crossroads", [("Sleigh", 24, 8, 240), ("Snowdrift", 26, -11, 90), ("Woodpile", 76, 11, 270),
                               ("Snowman", 76, -8, 270)])
DRIFTS = with_chest(Layout("street", [*pair("Snowdrift", 28, 11), ("Snowdrift", 50, 0, 90),
                                      *pair("Snowdrift", 72, 11)]), 58, 0)

LAYOUTS = [
    life.placed(PLOUGHED, life.barrels(82, 10), life.spikes(52, -7), passer_by(10, 1, "Student")),
    life.placed(SNOWBALL_FIGHT, life.pillar(40, 8), life.pillar(40, -8), life.spikes(58, 0, speed=1.5)),
    life.placed(STRANDED, life.drum(48, 9, CHAPTER), life.fire(26, -9), life.drum(70, -9, CHAPTER)),
    life.placed(SNOWMEN, life.spikes(32, 7, speed=1.5), life.spikes(46, -7, speed=1.5), life.spikes(60, 7, speed=1.5)),
    life.placed(FORT, life.barrels(82, 12, skew=2), life.barrels(82, -12, interval=5, skew=2)),
    life.placed(CORNER, cross_traffic(look=3), life.boxes(30, 0), life.spikes(76, 1)),
    life.placed(DRIFTS, life.spikes(50, 10), life.spikes(50, -10), life.spikes(72, 0), life.boxes(28, 0)),
]
