#pragma once

#include "playerdata/save/save_data_manager.h"

namespace game {

/// The hero's experience within a run.
class XPInfo : public SharedObject {  // UNBUILT
public:
    static constexpr const char* XPINFO_KEY = "Level_XPInfo";

    void Describe(Fields&) {}
    void SetData() { SaveDataManager::SetObject(XPINFO_KEY, SharedFrom(this)); }
    Shared<XPInfo> GetData() { return SaveDataManager::GetObject(XPINFO_KEY, SharedFrom(this)); }
    static void RemoveListener() {}

    int xpLevel = 1;
    int XP() const { return 0; }
    void SetXP(int /*value*/) {}

    bool onLevelUp = false;
};

}  // namespace game
