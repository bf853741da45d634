"""How much stronger than their rows in BossInfo.table the enemies of each level are. Pairs are of health and attack.

The figures are set by playing: see "The curve" in docs/content.md.
"""

GEAR_STEP = 1.5  # The hero's attack and health grow by this with each chapter's tier of gear.
GEARED = (1.1, 1.15)  # From the second chapter on it is taken to wear a full set.
RUN_GROWTH = (2.4, 0.6)  # What is added over a run, as the hero gathers buffs.
LONG_RUN = 0.5  # The share of that growth that goes on after FULL_RUN levels, when the best buffs have been taken.
FULL_RUN = 19
# One enemy has to fill a boss's level, while an ambush leaves little room to dodge.
KINDS = {"boss": (2.4, 1.1), "finale": (2.6, 1.1), "car_boss": (1.2, 0.9), "ambush": (0.85, 0.75)}
DIFFICULTIES = ((1, 1), (2.2, 1.8), (4, 2.9))
TUTORIAL = (1, 0.5)


def factors(chapter, level, difficulty):
    if level.number == 0:
        return TUTORIAL
    progress = (level.number - 1) / FULL_RUN
    progress = chapter.steepness * (min(progress, 1) + LONG_RUN * max(progress - 1, 0))
    gear = [GEAR_STEP ** (chapter.number - 1) * (geared if chapter.number > 1 else 1) for geared in GEARED]
    return [tier * (1 + growth * progress) * kind * harder for tier, growth, kind, harder
            in zip(gear, RUN_GROWTH, KINDS.get(level.kind, (1, 1)), DIFFICULTIES[difficulty])]
