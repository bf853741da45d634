"""What each level offers, and how likely."""

from Config.Buffs._offered import CARE, OFFERED, POWER, TRICKS
from recipe import table

ODDS = {1: 100, 2: 70, 3: 30}  # by quality
GROUPS = (POWER, TRICKS, CARE)
CHAPTERS = range(1, 11)
SHOP_SET = 3


def levels(chapter):
    """The fashion show plays as chapter 1, and the tutorial is level 0."""
    return range(0 if chapter == 1 else 1, (30 if chapter == 4 else 20) + 1)


def pool(level, groups, least_quality=1):
    return "*".join(family.name for family in OFFERED
                    if family.group in groups and family.quality >= least_quality and family.from_level <= level)


def doubled(family):
    return f"{family.name}*{family.companion}" if family.companion else f"Z_{family.name}"


table("ConfigTable/BuffInfoConf.txt", "key strBuffName iOdds strDoublePowerBuffName",
      [[family.name, family.name, family.odds or ODDS[family.quality], doubled(family)] for family in OFFERED])

table("ConfigTable/GetBuff/GetBuff.txt",
      "key iChapter iLevel getBuffs GetNum ArmBuffs ArmBuffNnum group1 group2 group3 adGroup1 adGroup2 adGroup3",
      [[f"GetBuff_{chapter}_{level}", chapter, level,
        pool(level, [CARE]), SHOP_SET, pool(level, [POWER, TRICKS]), SHOP_SET,
        *(pool(level, [group]) for group in GROUPS),
        *(pool(level, [group], least_quality=2) for group in GROUPS)]
       for chapter in CHAPTERS for level in levels(chapter)])
