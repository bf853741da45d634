#pragma once

#include <string>

#include "playerdata/account/chapter.h"

namespace game {

/// The account's rules about difficulties (1 normal, 2 difficult, 3 nightmare) and the battle pass's bonuses.
class UserDataTools {
public:
    enum class DataAddType { MaxMp, LevelGold, EquipUpStar, OffLineXp };

    /// A difficulty's name, which never has brackets.
    static std::string GetString(int diff, bool isbracket = false);
    /// A difficulty opens when every level of the one before it is passed.
    static bool DiffIsUnlock(const Chapter& chapter, int diff);

    /// Stamina comes back up to this.
    static int MpMax();
    /// 0 without the premium track.
    static int GetDataAddition(DataAddType addType);
};

}  // namespace game
