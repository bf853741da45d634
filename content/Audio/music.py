"""Each district has one tune: at ease in the lobby, in its own groove on the streets, dark and fast for its bosses."""

from dataclasses import replace

from song import Groove, Phrase, Song
from sounds import music

STREETS = {
    "old_town": Song(
        116, 69, "minor",
        Phrase("1 6 3 7", "1 - 3 4 5 - 4 3 | 3 - 1 - . 6, 1 3 | 5 - 5 4 3 - 5 - | 4 - 2 - 7, - . ."),
        Phrase("6 7 1 5", "6 - 6 5 6 - 1' - | 7 - 4 - . 4 5 7 | 1' - 7 5 3 - 4 5 | 5 - - - 2 - 7, -"),
        "reed",
        Groove({"kick": "x.....x.x.......", "snare": "....x.......x..o", "hat": "x.o.x.o.x.o.x.oo"},
               ("round bass", "1--.1.5.1--.5.8."), ("keys", "..x-..x-..x-..x."), swing=0.15),
    ),
    "docks": Song(
        108, 62, "dorian",
        Phrase("1 7 1 5", "5 - 5 5 5 - 1 3 | 4 - 4 4 4 - 7, 2 | 5 - 6 7 1' - 7 6 | 5 - 2 - 5 - . ."),
        Phrase("3 4 7 1", "7 - 7 5 3 - 5 7 | 1' - 6 - 4 - 6 1' | 2' - 1' 7 4 - 3 2 | 1 - - - . . 3 4"),
        "organ",
        Groove({"kick": "x.......x.x.....", "snare": "....x.......x...", "shaker": "x.xox.xox.xox.xo"},
               ("round bass", "1--.5--.1-1.5--."), ("pluck", "..x...xx..x...x."), swing=0.3),
    ),
    "night_market": Song(
        124, 67, "major",
        Phrase("1 6 2 5", "5 5 6 5 3 - 2 1 | 3 - 6, 1 3 - . . | 2 2 3 2 6 - 5 3 | 2 - 5, 6, 2 - . ."),
        Phrase("6 4 5 1", "6 - 1' 6 3' - 2' 1' | 6 - 5 6 1' - 6 - | 5 6 5 3 2 - 3 5 | 1 - - - . 1 2 3"),
        "pluck",
        Groove({"kick": "x..x..x...x.....", "clap": "....x.......x...", "rim": "..x..o.x..x..o.x"},
               ("synth bass", "1-.1-.5-..1-.58."), ("marimba", "1.5.8.5.1.5.8.58")),
    ),
    "rail_yard": Song(
        128, 64, "minor",
        Phrase("1 1 4 5", "1 . 1 3 . 1 4 3 | 5 - - 4 3 1 7, 1 | 4 . 4 6 . 4 7 6 | 5 - - - 7 5 4 2"),
        Phrase("6 3 7 1", "1' - - 6 - - 3 - | 7 - - 5 - - 3 - | 4 - 7 - 2' - 1' 7 | 1' - - - 5 4 3 2"),
        "guitar",
        Groove({"kick": "x...x...x...x...", "snare": "..oox..o..oox..o", "anvil": "......x.......x."},
               ("synth bass", "1.111.111.115.85"), ("organ", "x-....x-....x-..")),
    ),
    "park": Song(
        112, 72, "major",
        Phrase("1 4 6 5", "3 - 5 - 1 2 3 - | 4 - 6 - 4 3 1 - | 6, 1 3 - 3 4 3 1 | 2 - - - 5, - . ."),
        Phrase("4 5 3 6", "6 - - 5 4 - 6 - | 5 - - 4 2 - 7, 2 | 3 - 5 - 7 - 5 3 | 6 - - - 3 - 2 -"),
        "flute",
        Groove({"kick": "x.....x...x.....", "rim": "....x.......x..o", "shaker": "xoxoxoxoxoxoxoxo"},
               ("round bass", "1---..5-..8-5-.."), ("pluck", "1.3.5.8.5.3.5.3."), swing=0.1),
    ),
    "financial_district": Song(
        120, 66, "dorian",
        Phrase("1 4 1 5", ". 5 . 5 7 5 3 - | 4 - 6 - . 4 3 1 | . 5 . 5 1' 7 5 - | 5 - 4 2 - - . ."),
        Phrase("3 7 4 4", "7 - 5 7 - 2' 7 - | 7 - 4 7 - 2' 7 - | 1' - 6 4 - 6 1' - | 6 - 5 4 - 3 2 -"),
        "saw",
        Groove({"kick": "x...x...x...x...", "clap": "....x.......x...", "open hat": "..x...x...x...x."},
               ("synth bass", "1.8.1.8.1.8.1588"), ("keys", "x-.x-..x-.x-....")),
    ),
    "power_plant": Song(
        132, 64, "phrygian",
        Phrase("1 2 1 7", "1 1 . 1 5 - 3 1 | 2 2 . 2 6 - 4 2 | 1 1 . 1 5 - 7 5 | 4 - 2 - 7, - 2 -"),
        Phrase("4 3 2 1", "1' - - - 6 - 4 6 | 7 - - - 5 - 3 5 | 6 - 4 - 2 - 4 6 | 5 - - - 3 2 1 -"),
        "chip",
        Groove({"kick": "x...x...x...x..o", "snare": "....x.......x...", "hat": "ooxoooxoooxoooxo"},
               ("fuzz bass", ".11..11..11..181"), ("saw", "1..5..8..5..1.5.")),
    ),
    "snowed_in_suburb": Song(
        104, 71, "minor",
        Phrase("1 3 6 7", "5 - 3 - 1 - 3 5 | 7 - 5 - 3 - - - | 6 - 3 - 1 - 3 6 | 4 - - 3 2 - - -"),
        Phrase("4 1 6 5", "4 5 6 - 1' - 6 - | 5 - 3 4 5 - - - | 6 5 3 - 1 - 3 - | 2 - - - 7, - 2 -"),
        "bells",
        Groove({"kick": "x......ox.......", "snare": "....o.......x...", "shaker": "x.xxx.xxx.xxx.xx"},
               ("round bass", "1-----.11---5---"), ("keys", "1.5.8.3.5.8.5.3.")),
    ),
    "casino_strip": Song(
        126, 65, "major",
        Phrase("1 6 2 5", "3 5 . 6 1' - 6 5 | 6 - 3 - . 1 2 3 | 4 6 . 1' 2' - 1' 6 | 7 - 5 - . 5 4 2"),
        Phrase("4 3 2 5", "1' . 1' . 6 1' - 6 | 7 . 7 . 5 7 - 5 | 6 . 6 . 4 6 - 1' | 2' - 7 - 5 4 2 -"),
        "brass",
        Groove({"kick": "x...o..xx...o...", "snare": "....x..o....x.o.", "hat": "x.xox.xox.xox.xo"},
               ("round bass", "1--.3--.5--.8-5."), ("organ", "x-.x....x-.x..x."), swing=0.33),
    ),
    "rooftop_laboratory": Song(
        138, 67, "minor",
        Phrase("1 6 4 5", "1 5 1' 5 3' - 2' 1' | 1' - 6 - 3 - 6 - | 4 6 1' 6 4' - 3' 1' | 2' - 7 - 5 - . ."),
        Phrase("6 7 1 7", "3' - - 1' - - 6 - | 2' - - 7 - - 4 - | 5 - 1' - 3' - 2' 1' | 2' - - - 7 - 5 -"),
        "saw",
        Groove({"kick": "x.....x...x..o..", "snare": "....x..o....x...", "hat": "xoooxoooxoooxoxo"},
               ("synth bass", "1-1.1-1.1-1.5-8."), ("chip", "1358135813581353")),
    ),
}

LOBBY_IDS = (1027, 1030, 1032, 1038, 1039, 1040)
LOBBY_LEADS = ("keys", "flute", "pluck", "keys", "marimba", "bells")
LOBBY_GROOVE = Groove(
    {"kick": "o......o..o.....", "rim": "....x.......x...", "shaker": "x.o.x.o.x.o.x.oo"},
    ("round bass", "1-----.1--5---.."), ("keys", "x-----x-----3-5-"), swing=0.2,
)

BOSS_LEADS = ("brass", "guitar", "saw")
BOSS_GROOVES = (
    Groove({"kick": "x..ox.x.x..ox.x.", "snare": "....x.......x.oo", "hat": "x.x.x.x.x.x.x.x."},
           ("fuzz bass", "1.111.111.118.51"), ("guitar", "x-.x-.x-..x-.x-.")),
    Groove({"kick": "x...x...x...x.o.", "snare": "....x.......x...", "tom": "..o..o.x..o..o..",
            "open hat": "..x...x...x...x."},
           ("fuzz bass", "1181118111811581"), ("brass", "x..x..x.....x-..")),
)

for index, (district, street) in enumerate(STREETS.items()):
    chapter = index + 1
    music(2000 + chapter, f"street_{district}", street)
    boss = replace(
        street,
        tempo=140 + 2 * chapter,
        key=street.key - 3,
        mode="minor" if street.mode in ("major", "dorian") else "phrygian",
        lead=BOSS_LEADS[index % len(BOSS_LEADS)],
        groove=BOSS_GROOVES[index % len(BOSS_GROOVES)],
    )
    music(2100 + chapter, f"boss_{district}", boss, trim_db=1)

for sound_id, lead, (district, street) in zip(LOBBY_IDS, LOBBY_LEADS, STREETS.items()):
    music(sound_id, f"lobby_{district}", replace(street, tempo=street.tempo - 24, lead=lead, groove=LOBBY_GROOVE), -1)
