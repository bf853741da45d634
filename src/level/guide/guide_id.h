#pragma once

#include "playerdata/save/save_data_manager.h"

namespace game {

/// The guide's steps, and whether they have been passed.
class GuideID {  // UNBUILT
public:
    static constexpr const char* StartGame = "StartGame";

    static bool IsUnPass(const std::string& id) { return !SaveDataManager::GetBool("GuideID." + id); }
};

}  // namespace game
