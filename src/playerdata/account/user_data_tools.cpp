/*
 * Answers questions about difficulties from a chapter's progress, and about bonuses from the
 * account's battle pass record. The stamina limit is built on such a bonus.
 */
#include "playerdata/account/user_data_tools.h"

#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "playerdata/account/user_data_manager.h"
#include "shop/battle_pass/war_makes_data.h"

namespace game {

namespace {

constexpr int kBaseMpMax = 30;

}  // namespace

std::string UserDataTools::GetString(int diff, bool) {
    if (diff == 1) return Localised(text::kDifficultyNormal);
    return Localised(diff == 2 ? text::kDifficultyHard : text::kDifficultyNightmare);
}

bool UserDataTools::DiffIsUnlock(const Chapter& chapter, int diff) {
    const ChapterDataSava& progress = *chapter.chapterDataSava;
    if (diff < 2) return progress.isLock;
    // With a `maxLevel` of 20, difficulty 2 opens at 20 normal levels passed, and difficulty 3 at
    // 20 difficult ones.
    return (diff == 2 ? progress.passLevel : progress.passLevelDifficulty) >= chapter.chapterData.maxLevel;
}

// 30 as a rule, and 40 while the bonus applies.
int UserDataTools::MpMax() { return kBaseMpMax + GetDataAddition(DataAddType::MaxMp); }

int UserDataTools::GetDataAddition(DataAddType addType) {
    if (Account().makesData->additional != 1) return 0;
    switch (addType) {
        case DataAddType::MaxMp: return 10;
        case DataAddType::LevelGold: return 20;
        case DataAddType::EquipUpStar: return 10;
        case DataAddType::OffLineXp: return 20;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

}  // namespace game
