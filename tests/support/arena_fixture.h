#pragma once

#include "combat/entity/base_entity.h"
#include "support/engine_fixture.h"

namespace game::testing {

/// A bare engine with the game's tables and texts, on flat ground that reaches 100 units from the origin.
class ArenaFixture : public engine::testing::EngineFixture {
protected:
    ArenaFixture();

    /// A person on the layer "GamePlay" who faces +z, has the default attributes (100 health, 10 attack), and can walk,
    /// turn and carry buffs. `overrides` is more of its template: "components: {SkillAble: {}}".
    template <class Entity = BaseEntity, class Info = BaseInfo>
    Ref<Entity> AddFighter(const std::string& tag, Vec3 position = {}, const std::string& overrides = {}) {
        const Ref<SceneObject> body = AddBody(tag, position, overrides);
        body->AddComponent<Info>();
        const Ref<Entity> entity = body->AddComponent<Entity>();
        body->SetActive(true);
        return entity;
    }

    /// Plain fighters, tagged like the hero and like an enemy.
    Ref<BaseEntity> AddPlayer(Vec3 position = {}) { return AddFighter(tag::kPlayer, position); }
    Ref<BaseEntity> AddEnemy(Vec3 position = {}) { return AddFighter(tag::kBoss, position); }

    /// A wall on the ground, 10 high, that stops walkers and that shots bounce off.
    Ref<SceneObject> AddWall(Vec3 center, float sizeX, float sizeZ);
    /// Lists a template in the template table, so that it can be played as an effect or taken from the pool.
    void DefinePooled(const std::string& name, const std::string& yaml);

    /// A plain blow through the whole pipeline; `sender` may be absent.
    static DamageReceiveInfo Hit(Ref<BaseEntity> sender, Ref<BaseEntity> receiver, float damage);
    /// How many effects of that name are playing.
    static int EffectCount(std::string_view name);

private:
    /// Inactive, and without its entity and attributes.
    Ref<SceneObject> AddBody(const std::string& tag, Vec3 position, const std::string& overrides);
};

/// For `EXPECT_TRUE(IsNear(a, b))`.
::testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 0.01f);

}  // namespace game::testing
