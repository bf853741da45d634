"""The tables of the battle pass, the two funds and the store's level-up gift."""

from recipe import table

PASS_LEVELS = 30
# The rewards of five levels in a row, as (prop, amount). Currencies grow with every round, by half of the first amount.
FREE = [("JinBi", 1000), ("YaoShi1", 1), ("BaoShi", 60), ("TianFuQiu1", 2), ("ZuanShi", 20)]
PREMIUM = [("ZuanShi", 60), ("YaoShi2", 2), ("JinBi", 4000), ("RongHeBaoXiang2", 1), ("BaoXiang1", 1)]
GRAND_PRIZES = (("BaoXiang1", 1), ("BaoXiang2", 1))
CURRENCIES = {"JinBi", "BaoShi", "ZuanShi"}


def reward(cycle, level):
    rounds, place = divmod(level - 1, len(cycle))
    prop, amount = cycle[place]
    return prop, amount + amount * rounds // 2 if prop in CURRENCIES else amount


def pass_row(level):
    free, premium = GRAND_PRIZES if level == PASS_LEVELS else (reward(FREE, level), reward(PREMIUM, level))
    stamina = 10 + 5 * ((level - 1) // 5)  # 675 in a season, which is 48 a day
    return [level, *free, *premium, stamina, "1_1"]


def by_level(levels, diamonds):
    return [[i + 1, level, diamonds(level)] for i, level in enumerate(levels)]


table("ConfigTable/Activity/WarMakesConfig.txt", "Id type1 num1 type2 num2 upgrade itemType",
      [pass_row(level) for level in range(1, PASS_LEVELS + 1)])
table("ConfigTable/Activity/ValueConfig.txt", "Id num", [[day, 400 if day % 7 == 0 else 150] for day in range(1, 15)])
table("ConfigTable/Activity/GrowUpConfig.txt", "Id unlockLevel num",
      by_level((5, 10, 15, 20, 30, 40, 50, 60, 80, 100), lambda level: 200 + 6 * level))
# The strip in UI/Store/Parts/LevelUpGift has an entry for each row.
table("ConfigTable/LevelUpGiftConfig.txt", "Id unlockLevel num",
      by_level(range(5, 45, 5), lambda level: 80 + 4 * level))
