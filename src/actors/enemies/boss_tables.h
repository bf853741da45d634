#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// A row of the enemy table: one kind of enemy's attributes, before the level scales them.
class TableBossInfo : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    std::string Name;
    float Hp = 0;
    float Defense = 0;  ///< The share of each blow that it shrugs off.
    float CriticalChance = 0;
    float CriticalDouble = 0;
    float Atk = 0;
    float MoveSpeed = 7;
};

/// How much stronger than their rows the enemies of one level are. The table gives percentages to add.
class TabelLevelBossEnhance : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    // Factors
    float Hp = 1;
    float Atk = 1;
    float DifficultyEnhance = 0;
};

}  // namespace game
