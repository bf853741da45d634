"""The seven-day event's tasks and gifts, and the achievements. A reward is `name=count`, and always a prop."""

from recipe import table

FOLDER = "ConfigTable/Activity/"
PROP = 1


def joined(values, separator):
    return separator.join(str(value) for value in values)


def rewards(**props):
    """The columns awardsName, awardsNum and awardsType. A task's row has cells for three, a gift's for four."""
    return [joined(props, "/"), joined(props.values(), "_"), joined([PROP] * len(props), "_")]


# Seven-day event. Every day needs a task, or its big award is free.

(CHAPTER, LEVEL, SLOT_LEVEL, STAR_BAND, SALVAGE, REALM, TALENTS, FASHION, TIER, INLAY, PURCHASE, SPEND, LOGIN,
 HARD_CHAPTER, REROLL, CHESTS) = range(1, 17)
JEWEL = 20  # plus its grade

DAYS = [  # besides the login: type, target, the reward that goes with some gold
    [(LEVEL, 5, {"TiLi": 10}), (SLOT_LEVEL, 3, {"BaoShi": 100}), (TALENTS, 3, {"TianFuQiu1": 2}), (CHAPTER, 1, {"YaoShi1": 2})],
    [(LEVEL, 12, {"TiLi": 15}), (SALVAGE, 5, {"BaoShi": 200}), (CHESTS, 3, {"YaoShi1": 2}), (SPEND, 100, {"FuHuo": 1})],
    [(CHAPTER, 2, {"YaoShi2": 1}), (TIER, 2, {"BaoShi": 300}), (SLOT_LEVEL, 15, {"YaoJi1": 2}), (PURCHASE, 1, {"BaoXiang1": 1})],
    [(HARD_CHAPTER, 1, {"YaoShi2": 1}), (TALENTS, 15, {"TianFuQiu2": 2}), (INLAY, 1, {"RongHeBaoXiang2": 2}),
     (JEWEL + 3, 1, {"RongHeBaoXiang2": 2})],
    [(CHAPTER, 3, {"YaoShi2": 1}), (STAR_BAND, 2, {"BaoShi": 600}), (REROLL, 5, {"BaoShi": 400}), (FASHION, 1, {"FuHuo": 2})],
    [(LEVEL, 35, {"TiLi": 30}), (REALM, 11, {"YaoJi4": 2}), (SPEND, 1000, {"BaoXiang1": 1}), (JEWEL + 4, 1, {"RongHeBaoXiang3": 2})],
    [(CHAPTER, 4, {"YaoShi2": 2}), (SLOT_LEVEL, 35, {"YaoJi3": 2}), (SALVAGE, 40, {"BaoShi": 1000}),
     (JEWEL + 5, 1, {"RongHeBaoXiang3": 3})],
]

table(FOLDER + "Activity7DaysConfig.txt", "key days targetType targetLevel targetInfo awardsName awardsNum awardsType", [
    [100 * day + number, day, kind, target, 42020 + min(kind, JEWEL), *rewards(**prize, JinBi=500 * day)]
    for day, tasks in enumerate(DAYS, 1)
    for number, (kind, target, prize) in enumerate([(LOGIN, day, {"ZuanShi": 10 + 10 * day}), *tasks], 1)])

GIFT_COLUMNS = "Id progress awardsName awardsNum awardsType"

# A task is worth 50 points. The window spaces its five boxes evenly along the bar.
table(FOLDER + "ActivityGiftConfig.txt", GIFT_COLUMNS, [[number, 300 * number, *prize] for number, prize in enumerate([
    rewards(ZuanShi=50, YaoShi1=2, JinBi=3000),
    rewards(ZuanShi=80, RongHeBaoXiang1=3, BaoShi=500),
    rewards(ZuanShi=120, YaoShi2=2, TianFuQiu2=3),
    rewards(ZuanShi=160, BaoXiang1=1, FuHuo=3),
    rewards(ZuanShi=300, BaoXiang2=1, RongHeBaoXiang3=2, JinBi=20000),
], 1)])

table(FOLDER + "ActivityBigAwardConfig.txt", GIFT_COLUMNS, [
    [day, 0, *rewards(**{prize: 1}, ZuanShi=40 + 20 * day, BaoShi=200 * day)] for day, prize in enumerate(
        ["YaoShi2", "RongHeBaoXiang2", "BaoXiang1", "TianFuQiu3", "BaoXiang1", "JueXingShiBao", "BaoXiang2"], 1)])


# Achievements

CAMPAIGN, GROWTH = 0, 1


def chain(name, tab, number, tiers, gold):
    """`tiers` are (condition, target). Progress is carried into a tier where the two are equal, and else starts anew."""
    return [[f"{condition}_{number}", name, tab, number, condition, target,
             "ZuanShi/JinBi", f"{PROP}_{PROP}", f"{5 * rank}/{gold * rank}"]
            for rank, (condition, target) in enumerate(tiers, 1)]


def reaching(*values):
    return [(value, value) for value in values]


def counting(*targets):
    return list(enumerate(targets, 1))


def on_all_six(*conditions):
    return [(condition, 6) for condition in conditions]


table(FOLDER + "AchieventConfig.txt", "key name aType achiecentType condition targetNum awardName awardType award", [
    *(tier for strength, (name, base) in enumerate({"Normal": 10100, "Hard": 10700, "Nightmare": 10800}.items(), 1)
      for chapter in range(1, 11)
      for tier in chain(name, CAMPAIGN, base + chapter, reaching(5, 10, 15, 20), 200 * chapter * strength)),
    *chain("Level", GROWTH, 10301, reaching(5, 10, 20, 30, 50, 75, 100, 150, 200), 1000),
    *chain("Chests", GROWTH, 10201, counting(10, 30, 60, 100), 1000),
    *chain("Salvage", GROWTH, 10501, counting(10, 30, 80, 200), 800),
    *chain("Talents", GROWTH, 10601, reaching(5, 10, 25, 50, 100), 800),
    *chain("SlotLevel", GROWTH, 10401, on_all_six(10, 30, 60, 100), 2000),
    *chain("Tier", GROWTH, 10402, on_all_six(2, 4, 7, 10), 2000),
    *chain("Stars", GROWTH, 10403, on_all_six(10, 20, 40, 80), 2000),
])

table(FOLDER + "TaskConfig.txt", "key taskType targetNum awardsName awardsNum awardsType guideType",
      [["Login", LOGIN, 1, *rewards(JinBi=500), "None"]])
