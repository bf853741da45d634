"""A chapter's tables: where its levels start, what its tasks place, and what experience it takes."""

from ConfigTable.DropConfig import _names as drops
from recipe import rows, table

from Levels import _strength

START = {"PlayerPos": "0,0,0", "PlayerRot": "0,90,0", "CameraPos": "44,-72,0", "CameraRot": "52,90,0"}

FASHION_SHOW = 3  # As a difficulty.
LEVEL_XP = 100  # What a level with a fight grants.


def _address(chapter, name):
    return f"ConfigTable/Level/{chapter.folder}/{chapter.prefix}_{name}"


def level_table(chapter, levels):
    table(_address(chapter, "LevelConfig"), ["Id", "level", *START, "LevelPropPath"], [
        {"Id": level.number, "level": level.number, **START, **level.row,
         "LevelPropPath": _address(chapter, f"LevelProp_{level.number}")} for level in levels])


def prop_table(chapter, level, props):
    table(_address(chapter, f"LevelProp_{level.number}"),
          "Id PropPath InitPos InitRot Distance PropConfigIndex InfoId centrePos level", props)


def experience_table(chapter, levels):
    """It goes one row beyond what the chapter's experience can reach."""
    left, total, steps = sum(level.xp for level in levels), 0, []
    while left >= 0:
        needed = min(LEVEL_XP + 15 * max(len(steps) - 2, 0), 2 * LEVEL_XP)
        left, total = left - needed, total + needed
        steps.append([len(steps) + 1, needed, total])
    table(_address(chapter, "GameXPLevelConfig"), "Id nextLevelXP xp", steps)


def enemy_tables(chapter, levels):
    """One for each difficulty: the percentages that each level adds to its enemies' health and attack."""
    for difficulty in range(1 if chapter.is_show else len(_strength.DIFFICULTIES)):
        table(_address(chapter, f"LevelBossInfo_{difficulty + 1}"), "Id Hp Atk", [
            [level.number, *(round(100 * (factor - 1)) for factor in _strength.factors(chapter, level, difficulty))]
            for level in levels])


def drop_rows(chapter, level):
    """Points the level at its drop tables. The fashion show has chests of its own, and its enemies drop nothing."""
    def index(file, prefix, difficulty, name):
        key = f"{prefix}_{chapter.number}_{level.number}_{difficulty}"
        rows(f"ConfigTable/DropConfig/{file}", [[key, chapter.number, level.number, difficulty, name]])

    if chapter.is_show:
        return index("TreasureBox", "BoxDrop", FASHION_SHOW, drops.table_name(chapter.number, 0, "Chest"))
    source = drops.source_for(sum(map(len, level.waves)), level.number in chapter.bosses or level.kind == "car_boss")
    for difficulty in range(len(drops.DIFFICULTIES)):
        loot = drops.table_name(chapter.number, difficulty, source) if level.number > 0 else drops.TUTORIAL
        index("KillInfo", "KillDrop", difficulty, loot)
        index("TreasureBox", "BoxDrop", difficulty, drops.table_name(chapter.number, difficulty, "Chest"))


def chapter_tables(chapter, levels):
    level_table(chapter, levels)
    enemy_tables(chapter, levels)
    experience_table(chapter, levels)
    for level in levels:
        drop_rows(chapter, level)
