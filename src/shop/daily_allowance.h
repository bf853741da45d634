#pragma once

#include "foundation/time/date_time_tools.h"
#include "playerdata/save/save_data_manager.h"

namespace game {

/// Something that can be done a number of times a day. What is left is saved under its key and the date.
struct DailyAllowance {
    int Left() const { return SaveDataManager::GetInt(key + DateTimeTools::Today(), perDay); }
    void SetLeft(int count) const { SaveDataManager::SetInt(key + DateTimeTools::Today(), count); }
    void Use() const { SetLeft(Left() - 1); }
    /// "3/5".
    std::string Fraction() const { return Format("{0}/{1}", Left(), perDay); }

    const char* key;
    int perDay;
};

}  // namespace game
