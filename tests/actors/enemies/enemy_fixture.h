#pragma once

#include "actors/enemies/boss_entity_factory.h"
#include "actors/hero/player_entity.h"
#include "combat/skills/skill_able.h"
#include "support/arena_fixture.h"

namespace game::testing {

/// The first level's tables, and a hero who does nothing and lasts long. It starts out of everyone's sight.
class EnemyFixture : public ArenaFixture {
protected:
    static constexpr float kHeroHp = 100'000;

    EnemyFixture();

    /// Has the factory make that enemy, without switching it on.
    Ref<BaseBossEntity> Create(const std::string& name, Vec3 position = {}, Shared<Creat> creat = {});
    /// The same, switched on.
    template <class Kind = BaseBossEntity>
    Ref<Kind> Bring(const std::string& name, Vec3 position = {}) {
        const Ref<BaseBossEntity> enemy = Create(name, position);
        enemy->SetIsActivate(true);
        return enemy.As<Kind>();
    }
    /// Makes the plain enemy "Dummy", with those skills and further components.
    void DefineDummy(const std::string& skills, const std::string& components = {});
    /// A skill that does nothing for half a second.
    static std::string Idle(float range, float cooldown);

    /// Whether it got into that state in time.
    bool Reaches(Ref<BaseEntity> enemy, std::string_view state, float seconds = 3);
    /// The index of the skill that it is casting, or -1.
    static int Casting(Ref<BaseBossEntity> enemy);
    /// Lets the running cast end, and gives the index of the next; -1 if none comes.
    int NextCast(Ref<BaseBossEntity> enemy);
    void MoveHero(Vec3 position) const { hero->Object()->SetPosition(position); }
    /// One hit that leaves that share of its health.
    void Wound(Ref<BaseEntity> enemy, float shareLeft) const;
    void Kill(Ref<BaseEntity> enemy) const { Wound(enemy, -1); }
    /// Kills it, waits until it is back in the pool, and brings it in again.
    void Recycle(Ref<BaseBossEntity> enemy);

    Ref<PlayerEntity> hero;
    int deaths = 0;  ///< How often `EnemyDeath` was broadcast.
};

}  // namespace game::testing
