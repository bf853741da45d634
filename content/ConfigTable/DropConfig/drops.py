"""What enemies and chests drop, and what a cleared level pays.

Chapter c drops gear of tier c, about twenty pieces a run. One clear of a chapter pays the experience that unlocks the
next tier, and most of the gold that its ten levels of six slots cost. Gems come mainly from decomposing spare gear.
The level recipe points each level at one of these tables.
"""

import math

from ConfigTable._account import xp_to_leave
from ConfigTable.DropConfig._names import CROWDS, DIFFICULTIES, TUTORIAL, table_name
from Models.Equip._tiers import JEWELS, jewel_index
from Prop._kinds import KINDS
from recipe import table

LEVELS = {chapter: 30 if chapter == 4 else 20 for chapter in range(1, 11)}
UPGRADE_COST = [7000, 22000, 43000, 70000, 103000, 142000, 187000, 238000, 295000, 358000]
FIRST_CLEAR_SHARE = 0.85  # Of that cost. A level that is cleared again pays about a third.
PAY = (1, 1.5, 2)  # By difficulty.

# Each slot is as likely as another.
GEAR = {"EquipGarment": 3, "EquipPants": 3, "EquipShoe": 3, "OrnamentsRing": 3, "OrnamentsWatches": 3,
        "Gun": 1, "LightningGun": 1, "Boomerang": 1}
# The percentage of each quality, by difficulty
STREET_QUALITY = ({1: 50, 2: 43, 3: 7}, {2: 55, 3: 40, 4: 5}, {2: 15, 3: 55, 4: 27, 5: 3})
PRIZE_QUALITY = ({2: 75, 3: 23, 4: 2}, {3: 72, 4: 26, 5: 2}, {3: 25, 4: 60, 5: 15})

GEAR_PER_FIGHT = 0.9
TALENT_ENERGY_PER_FIGHT = 170  # Times the chapter. Each talent level costs 200 more, so a run buys about four.
WHOLE = 10000  # The weight of what drops once in a fight.

FOLDER = "ConfigTable/DropConfig"
TABLE_COLUMNS = "key chapter index drops counts must0 draws0 must1 draws1 must2 draws2"
INDEX_COLUMNS = "key chapter level difficulty table"

entries = {}


def entry(kind, odds, grade=None, tier=1, jewel="", must=False):
    """Lists it among the entries, and gives its key."""
    grade, odds = grade or KINDS[kind].grade, round(odds)
    key = f"{jewel or kind}_{tier}_{grade}_{'always' if must else odds}"
    entries[key] = [key, grade, tier, odds, "yes" if must else "", jewel, kind, "", kind]
    return key


def gear(chapter, qualities, weight):
    return [entry(kind, weight * share / sum(GEAR.values()) * percent / 100, quality, chapter)
            for kind, share in GEAR.items() for quality, percent in qualities.items()]


def extras(chapter, difficulty):
    """The rarer finds of one fight. Each begins near the chapter that opens its use."""
    found = [entry("ZuanShi", 0.6 * WHOLE), entry("TianFuQiu1", 0.12 * WHOLE)]
    if chapter >= 2:
        tier = 1 + (chapter + 2 * difficulty - 1) // 5
        found += [entry("Jewel", 0.025 * WHOLE, tier, tier, jewel_index(family, tier)) for family in JEWELS]
    if chapter >= 3:
        found += [entry(f"YaoJi{1 + (chapter >= 6) + (chapter >= 9 and difficulty > 0)}", 0.1 * WHOLE),
                  entry("JueXingShi", 0.15 * WHOLE)]
    return found


def talent_orbs(chapter, difficulty):
    orb, worth = ("TianFuQiu1", 200) if chapter == 1 else ("TianFuQiu2", 1000)
    return entry(orb, WHOLE * TALENT_ENERGY_PER_FIGHT * chapter * PAY[difficulty] / worth)


def small_change():
    """Hamburgers have no weight until a buff gives them some."""
    return [entry("JinBi", 160), entry("BaoShi", 40), entry("HanBao", 0)]


def row(key, chapter, drops, counts, *must_lists):
    cells = [cell for keys, draws in must_lists for cell in ("*".join(keys), draws)]
    return [key, chapter, 0, "*".join(drops), counts, *cells, *[""] * (6 - len(cells))]


def street(chapter, difficulty, crowd):
    finds = gear(chapter, STREET_QUALITY[difficulty], GEAR_PER_FIGHT * WHOLE) + extras(chapter, difficulty)
    finds.append(talent_orbs(chapter, difficulty))
    blank = entry("JinBi", crowd * WHOLE - sum(entries[key][3] for key in finds))
    return row(table_name(chapter, difficulty, crowd), chapter, small_change(), "0*35_1*65", ([*finds, blank], 1))


def boss(chapter, difficulty):
    rare = extras(chapter, difficulty) + ([entry("JueXingShiBao", 0.03 * WHOLE)] if chapter >= 5 else [])
    return row(table_name(chapter, difficulty, "Boss"), chapter, small_change(), "1*1",
               (gear(chapter, PRIZE_QUALITY[difficulty], WHOLE), 2), (rare, 1), ([entry("JinBi", 1)], 4))


def chest(chapter, difficulty):
    contents = gear(chapter, PRIZE_QUALITY[difficulty], 0.8 * WHOLE) + extras(chapter, difficulty)
    return row(table_name(chapter, difficulty, "Chest"), chapter,
               [entry("ZuanShi", 0, must=True), *contents, entry("BaoShi", 0.5 * WHOLE)], "2*70_3*30")


def level_pay(chapter):
    first = max(1, 10 * chapter - 10)
    experience = sum(map(xp_to_leave, range(first, 10 * chapter)))
    gold = UPGRADE_COST[chapter - 1] * FIRST_CLEAR_SHARE
    return [chapter, *("_".join(str(10 * math.ceil(total * factor / LEVELS[chapter] / 10)) for factor in PAY)
                       for total in (gold, experience))]


tables = [row(TUTORIAL, 1, [entry("EquipGarment", 0, 1, must=True)], "0*1", ([entry("JinBi", 1)], 2))]
for chapter in LEVELS:
    for difficulty in range(len(DIFFICULTIES)):
        tables += [street(chapter, difficulty, crowd) for crowd in CROWDS]
        tables += [boss(chapter, difficulty), chest(chapter, difficulty)]

table(f"{FOLDER}/PropDropInfo.txt", TABLE_COLUMNS, tables)
table(f"{FOLDER}/ChapterSelectDrop.txt", TABLE_COLUMNS,
      [row(chapter, chapter, [entry(kind, 1, 3, chapter) for kind in GEAR], "") for chapter in LEVELS])
table(f"{FOLDER}/DropCollect.txt", "key grade tier odds must jewel item note type", list(entries.values()))
table(f"{FOLDER}/DropItem.txt", "key number type", [[name, kind.number, name] for name, kind in KINDS.items()])
table(f"{FOLDER}/KillInfo.txt", INDEX_COLUMNS, [])
table(f"{FOLDER}/TreasureBox.txt", INDEX_COLUMNS, [])
table("ConfigTable/GoldAndExpDropCoffConfig.txt", "Id gold experience", [level_pay(chapter) for chapter in LEVELS])
