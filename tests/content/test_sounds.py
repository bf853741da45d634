"""Measures the built clips. TUVRIN_CONTENT names the built content (default: build/content)."""

import array
import math
import os
import re
import unittest
import wave
from pathlib import Path

ROOT = Path(__file__).parents[2]
CONTENT = Path(os.environ.get("TUVRIN_CONTENT", ROOT / "build/content"))
FULL_SCALE = 32768


def decibels(samples):
    return 20 * math.log10(math.hypot(*samples) / math.sqrt(len(samples)) / FULL_SCALE + 1e-9)


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        rows = (CONTENT / "ConfigTable/AudioKeyConfig.txt").read_text().splitlines()[1:]
        cls.addresses = {int(key): address for key, address in map(str.split, rows)}
        cls.clips = {}
        for address in cls.addresses.values():
            with wave.open(str(CONTENT / f"{address}.wav")) as file:
                cls.clips[address] = array.array("h", file.readframes(file.getnframes()))

    def test_every_named_id_has_a_clip(self):
        header = (ROOT / "src/foundation/audio/sound_ids.h").read_text()
        named = {int(number) for number in re.findall(r"= (\d+);", header)}
        named |= {int(base) + chapter for base in re.findall(r"(\d+) \+ chapter", header) for chapter in range(1, 11)}
        self.assertEqual(named, self.addresses.keys())

    def test_nothing_clips_clicks_or_stands_out(self):
        window = 3200
        for address, samples in self.clips.items():
            with self.subTest(address):
                self.assertLess(max(max(samples), -min(samples)), 0.7 * FULL_SCALE)
                loudest = max(decibels(samples[i : i + window]) for i in range(0, len(samples), window))
                self.assertTrue(-32 < loudest < -15, loudest)
                if "/Music/" in address:
                    # Across the loop point the wave moves no more than it does just before and after.
                    nearby = max(abs(samples[i] - samples[i - 1]) for i in range(-16, 16) if i != 0)
                    self.assertLessEqual(abs(samples[0] - samples[-1]), nearby)
                else:
                    self.assertLess(max(abs(samples[0]), abs(samples[-1])), FULL_SCALE / 1000)
