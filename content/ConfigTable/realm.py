"""The steps of the ability realm: ten to a grade, each grade dearer and stronger than the last."""

from recipe import table, text

GRADES = [
    ("初醒", "初醒", "Spark"),
    ("凝神", "凝神", "Ember"),
    ("通脉", "通脈", "Current"),
    ("破障", "破障", "Surge"),
    ("御风", "御風", "Gale"),
    ("惊雷", "驚雷", "Thunder"),
    ("耀阳", "耀陽", "Radiance"),
    ("摘星", "摘星", "Starfall"),
    ("超凡", "超凡", "Nova"),
    ("无极", "無極", "Infinity"),
]
STEPS = 10
FIRST_NAME = 36100
GROWTH = 1.3  # of the gains and of a unit's price, from grade to grade

rows = []
for grade, name in enumerate(GRADES, 1):
    text(FIRST_NAME + grade, *name)
    scale = GROWTH ** (grade - 1)
    unit = 5 * round(2 * scale)
    gains = [round(2 * scale), max(1, round(0.5 * scale)), 5 * round(4 * scale)]
    for step in range(1, STEPS + 1):
        awakening = [5 * grade, max(20, 100 - 10 * grade)] if step == STEPS else [0, 0]
        level = (grade - 1) * STEPS + step
        rows.append([100000 + 1000 * grade + step, FIRST_NAME + grade, level, unit * (4 + step), *gains, unit, *awakening])

table("ConfigTable/BizarrerieAbilityConfig.txt", "Id nameID levelShowId upgradeNeed atk def hp consume1 consume2 odd", rows)
