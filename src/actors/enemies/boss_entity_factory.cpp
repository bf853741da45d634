/*
 * Fetches an enemy's object by name, parks it, and sets it up in a second step at a fixed update.
 * The callback comes last, when the entity is initialised and knows its pool name.
 */
#include "actors/enemies/boss_entity_factory.h"

#include "foundation/pools/object_pool.h"
#include "foundation/tasks/coroutine_manager.h"
#include "level/loading/level_manager.h"

namespace game {

namespace {

const Vec3 kParkingPlace{999, 999, 999};

}  // namespace

void BossEntityFactory::CreateBossEntity(const std::string& name, Setting setting,
                                         Action<Ref<BaseBossEntity>> complete) {
    ObjectPool::Instance().AsyncGetObject(name, name, [=](Ref<SceneObject> object) {
        object->SetParent(nullptr);  // The pool outlives the level; an enemy that is still alive must not.
        object->SetPosition(kParkingPlace);
        const auto setUp = [=] {
            // The run can end between the request and this step. The enemy then stays
            // uninitialised and complete is not called, so a caller must not count on the
            // callback.
            if (LevelManager::Instance().HasRunEnded()) return;
            const auto entity = object->GetComponent<BaseBossEntity>();
            entity->Init(setting);
            entity->bossObjectName = name;
            complete(entity);
        };
        CoroutineManager::WaitForFixedUpdate({object, setUp});
    });
}

}  // namespace game
