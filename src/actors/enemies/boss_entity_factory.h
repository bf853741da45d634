#pragma once

#include "actors/enemies/base_boss_entity.h"
#include "foundation/tasks/coroutine_manager.h"

namespace game {

/// Brings enemies and bosses into the level.
class BossEntityFactory {  // UNBUILT
public:
    struct Setting {
        Shared<game::KillObject> KillObject{};
        Shared<game::Creat> Creat{};
    };

    static void CreateBossEntity(const std::string& name, Setting /*setting*/, Action<Ref<BaseBossEntity>> complete) {
        const auto entity = Instantiate(Assets::Load<Template>(name)->Root())->GetComponent<BaseBossEntity>();
        CoroutineManager::WaitForFixedUpdate([entity, complete] { complete(entity); });
    }
};

}  // namespace game
