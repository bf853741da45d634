"""The drop tables that every chapter has at every difficulty, and which of them suits a level."""

DIFFICULTIES = ("Normal", "Difficult", "Nightmare")
CROWDS = (6, 8, 11, 15, 20, 28)  # A street's table is made for so many enemies, so that any fight pays about the same.
TUTORIAL = "Tutorial"


def table_name(chapter, difficulty, source):
    """`source` is "Boss", "Chest" or one of the CROWDS."""
    return f"C{chapter}_{DIFFICULTIES[difficulty]}_{source}"


def source_for(enemies, has_boss):
    """Every enemy of a level rolls the same table, so the boss's is only for a boss that comes alone."""
    return "Boss" if has_boss and enemies == 1 else min(CROWDS, key=lambda crowd: abs(crowd - enemies))
