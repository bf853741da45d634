"""Where the level recipe puts what the hero has to stand on, among a street's traps."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]
sys.path[:0] = [str(ROOT / "content"), str(ROOT / "tools/content")]

from Levels import _layouts, _life, _recipe, _tasks  # noqa: E402
from Levels._description import Chapter, District, Level  # noqa: E402

# Lasers across the whole range of the first beacon of a relay, and spikes in that of the second: without care for
# the traps, both beacons of a relay would land in reach of one.
TRAPPED = _life.placed(_layouts.PROMENADE, _life.laser(28, length=30), _life.spikes(70, 0), _life.barrels(84, -10),
                       _life.laser(35, length=30), _life.spikes(73, 5))


def planned(kind, layout):
    chapter = Chapter(1, District("OldTown"), [layout], {"Punk": 1})
    level = Level(kind, waves=[["Punk"] * 3, ["Punk"] * 3, ["Punk"] * 3], layouts=[layout], number=3)
    return chapter, level, _tasks.task_list(level, _recipe._spot_finder(chapter, level))


def places(tasks, template):
    return [tuple(map(float, place.split(",")))[::2] for _, name, place, *_ in tasks.props if name == template]


class MarkerTest(unittest.TestCase):
    def test_markers_and_beacons_keep_out_of_reach_of_traps(self):
        for kind in ("relay", "ambush", "sabotage"):
            with self.subTest(kind):
                chapter, level, tasks = planned(kind, TRAPPED)
                _recipe._check_footing(chapter, level, tasks)
                for x, z in places(tasks, "null"):
                    self.assertIsNone(_life.within_reach(TRAPPED, x, z, _tasks.MARKER_FOOTING), (x, z))
                for x, z in places(tasks, "Beacon"):
                    self.assertIsNone(_life.within_reach(TRAPPED, x, z, _tasks.THING_FOOTING), (x, z))

    def test_the_build_refuses_a_marker_in_a_trap(self):
        cases = [("Laser", 28, 9), ("Spikes", 72, 2), ("BarrelChute", 40, -4), ("LaserGate", 40, 8)]
        layout = _life.placed(TRAPPED, _life.gate(40, switch=(30, 10), z=10, length=8))
        for hazard, x, z in cases:
            with self.subTest(hazard):
                chapter, level, tasks = planned("fight", layout)
                tasks.find("Beacon", x, z, _tasks.CUT_SIGNAL)
                with self.assertRaisesRegex(ValueError, f"Chapter_1_3: a marker at .* in reach of {hazard}[0-9]"):
                    _recipe._check_footing(chapter, level, tasks)

    def test_a_thing_is_refused_where_a_marker_beside_it_is_not(self):
        chapter, level, tasks = planned("fight", TRAPPED)
        tasks.beacon(24, 0, _tasks.CUT_SIGNAL)
        with self.assertRaisesRegex(ValueError, "Beacon at \\(27, 0\\) is in reach of Laser"):
            _recipe._check_footing(chapter, level, tasks)


if __name__ == "__main__":
    unittest.main()
