"""The 30 days of the sign-in and its four bonuses. Its cells show props only."""

from recipe import table

PROP = 1
WEEK = [("ZuanShi", 20), ("JinBi", 2000), ("TiLi", 10), ("BaoShi", 150), ("TianFuQiu1", 2), ("YaoShi1", 1), ("FuHuo", 1)]
BONUSES = {3: ("YaoShi2", 1), 7: ("BaoXiang1", 1), 15: ("RongHeBaoXiang3", 2), 30: ("BaoXiang2", 1)}
BONUS_IDS = {day: 1001 + index for index, day in enumerate(BONUSES)}


def day_row(day):
    week, weekday = divmod(day - 1, len(WEEK))
    name, count = WEEK[weekday]
    return [day, PROP, name, count * (2 + week) // 2, BONUS_IDS.get(day, 0)]


table("ConfigTable/Activity/SigninConfig.txt", "Id type dropType num additional", [
    *map(day_row, range(1, 31)),
    *([BONUS_IDS[day], PROP, name, count, day] for day, (name, count) in BONUSES.items())])
