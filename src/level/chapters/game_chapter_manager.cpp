/*
 * Holds a run's state across scene changes, from LoadData, which copies the chapter's entry, to
 * Clear, which tears the run down. `LevelManager` must name a chapter from 1 up before LoadData;
 * Clear sets it back to 0.
 */
#include "level/chapters/game_chapter_manager.h"

#include "actors/hero/player_entity.h"
#include "foundation/assets/factory.h"
#include "foundation/pools/object_pool.h"
#include "foundation/util/game_frame_tools.h"
#include "level/control/game_manager.h"
#include "level/drops/game_get_award.h"
#include "level/experience/xp_info.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"

namespace game {

namespace {

void Dismiss(Ref<PlayerEntity> hero) {
    if (!hero) return;
    hero->DataRemove();
    hero->Object()->Destroy();
}

}  // namespace

void GameChapterManager::Init() {
    Object()->KeepAcrossScenes();
    // Made once here, since Clear empties the same object and uses it without a check.
    getAward = MakeShared<GameGetAward>();
}

void GameChapterManager::LoadData() {
    chapterDatas = Account().chapterDatas().at(LevelManager::Instance().chapter - 1);
}

void GameChapterManager::AddBuffToIgnoreBuffs(const std::string& name) {
    Log::Info("BuffCheck::将buff加入忽略:" + name);
    if (!Contains(IgnoreBuffs, name)) IgnoreBuffs.push_back(name);
}

void GameChapterManager::Clear() {
    // The field is emptied before DataRemove runs, so code reached from there no longer finds the
    // hero in it.
    Dismiss(std::exchange(playerEntity, nullptr));
    Dismiss(carPlayerEntity);
    XPInfo::RemoveListener();
    LevelManager::Instance().chapter = 0;
    LevelManager::Instance().level = 0;
    getAward->Clear();
    IgnoreBuffs.clear();
    // A run may end without a pool, hence the check.
    if (const Ref<ObjectPool> pool = ObjectPool::Existing()) pool->Object()->Destroy();
    if (GameManager::GameUICanvas) GameManager::GameUICanvas->Destroy();
    GameFrameTools::StartWatchMemory();
    Factory::Instance().UnloadMapPrefabRef();
}

}  // namespace game
