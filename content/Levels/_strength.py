"""How much stronger than their rows in BossInfo.table the enemies of each level are."""

GEAR_STEP = 1.5  # The hero's attack and health grow by this with each chapter's tier of gear.
GEARED = (1.3, 1.35)  # From the second chapter on it is taken to wear a full set.
RUN_GROWTH = (1.5, 0.5)  # What is added over FULL_RUN levels, as the hero gathers buffs.
FULL_RUN = 19
DIFFICULTIES = ((1, 1), (2.2, 1.8), (4.5, 3.2))
TUTORIAL = (1, 0.5)


def factors(chapter, level, difficulty):
    """On health and on attack."""
    if level.number == 0:
        return TUTORIAL
    progress = (level.number - 1) / FULL_RUN
    return [GEAR_STEP ** (chapter.number - 1) * (geared if chapter.number > 1 else 1) * (1 + growth * progress) * harder
            for geared, growth, harder in zip(GEARED, RUN_GROWTH, DIFFICULTIES[difficulty])]
