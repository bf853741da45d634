#pragma once

#include "foundation/tables/base_content.h"
#include "foundation/types/level_difficulty.h"
#include "level/drops/drop_info.h"

namespace game {

/// The name of a kind of drop. Nothing reads it.
class DropItemConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    DropType emDropType = DropType::Default;
    std::string strDropType;
};

/// An entry that drop tables can list.
class DropCollectConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    Shared<DropInfo> NewEntry() const;

    int iGrade = 0;
    int iJurisdiction = 0;
    int iOdds = 0;
    bool bIsMust = false;
    std::string strJewelIndex;
    std::string strDropItemIndex;
    DropType emDropType = DropType::Default;
};

/// A drop table. Its cells name `DropCollectConfig` rows, which must have been loaded.
class PropDropInfoConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    int iChapter = 0;
    int iDropIndex = 0;
    LevelPropDrop levelPropDrops;
};

/// Names the drop table of a level's enemies, or of its chests, at one difficulty.
class KillInfoConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    int iChapter = 0;
    int iLevel = 0;
    LevelDifficulty emLevelDifficulty = LevelDifficulty::Normal;
    std::string strPropDropInfoIndex;
};

// Both throw if a row is missing.
LevelPropDrop FindEnemyDrops(int chapter, int level, LevelDifficulty difficulty);
LevelPropDrop FindChestDrops(int chapter, int level, LevelDifficulty difficulty);

}  // namespace game
