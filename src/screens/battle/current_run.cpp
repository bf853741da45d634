/*
 * Gives the windows short access to the run's data, the hero's buffs and the joystick.
 */
#include "screens/battle/current_run.h"

#include "actors/hero/player_entity.h"
#include "engine/widgets/joystick.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/experience/xp_info.h"

namespace game::current_run {

// Hands out the record itself, so changes made through it are kept in the level's data.
LevelPlayerInfo& Record() { return *LevelDataManager::Instance().levelPersisten->playerInfo; }

int XpLevel() { return LevelDataManager::Instance().levelPersisten->xpInfo->xpLevel; }

Ref<BuffAble> HeroBuffs() {
    // Looked up anew at each call, because the level or its hero may have gone since.
    const Ref<GameManager> level = GameManager::Instance();
    return level && level->playerEntity ? level->playerEntity->buffAble : nullptr;
}

void ActivateJoystick(bool active) {
    const Ref<GameManager> level = GameManager::Instance();
    if (level && level->joystick) level->joystick->SetActivated(active);
}

}  // namespace game::current_run
