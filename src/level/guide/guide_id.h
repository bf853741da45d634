#pragma once

#include "playerdata/save/save_data_manager.h"

namespace game {

/// The guide's excerpts, and whether the player has passed them.
class GuideID {
public:
    static constexpr const char* StartGame = "StartGame";  ///< The whole tutorial level.
    static constexpr const char* StartGame1 = "StartGame1";
    static constexpr const char* StartGame2 = "StartGame2";
    static constexpr const char* StartGame3 = "StartGame3";
    static constexpr const char* EquipLevelUp = "EquipLevelUp";

    static bool IsUnPass(const std::string& id) { return !SaveDataManager::GetBool(KeyOf(id)); }
    static void SetPass(const std::string& id, bool b) { SaveDataManager::SetBool(KeyOf(id), b); }

private:
    static std::string KeyOf(const std::string& id) { return "GuideID." + id; }
};

}  // namespace game
