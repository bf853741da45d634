/*
 * Gathers the scene's laser groups once at the start, and afterwards hands them out by their group
 * id.
 */
#include "level/dungeon/fuben_init_manager.h"

#include "actors/guards/patrol_enemy.h"
#include "actors/traps/jiguang_mgr.h"
#include "engine/scene/scenes.h"

namespace game {

REGISTER_ASSET(FubenBaoxiangInfo);
REGISTER_COMPONENT(FubenInitManager);

void FubenInitManager::Describe(Fields& fields) {
    fields("patrolInfo", patrolInfo);
    fields("fbBaoxiangInfo", fbBaoxiangInfo);
}

void FubenInitManager::Start() {
    jiguangs = Scenes::FindComponents<JiguangMgr>();
    // Groups with id 0 are left out, so a lookup of 0 comes back empty, as does one made before
    // Start.
    std::erase_if(jiguangs, [](const Ref<JiguangMgr>& group) { return group->groupId == 0; });
}

std::vector<Ref<JiguangMgr>> FubenInitManager::GetJiGuang(int index) const {
    std::vector<Ref<JiguangMgr>> found;
    for (const Ref<JiguangMgr>& group : jiguangs) {
        if (group && group->groupId == index) found.push_back(group);
    }
    return found;
}

}  // namespace game
