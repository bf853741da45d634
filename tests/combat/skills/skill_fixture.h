#pragma once

#include "actors/enemies/base_boss_entity.h"
#include "combat/projectiles/flying_object_manager.h"
#include "combat/skills/skill_able.h"
#include "foundation/events/event_center.h"
#include "level/control/game_manager.h"
#include "support/arena_fixture.h"

namespace game::testing {

/// An enemy that decides nothing. Like a real one, it hands its time scale to its skills and stops them when it dies.
class Caster : public BaseBossEntity {
public:
    void Awake() override {
        BaseEntity::Awake();
        skillAble = GetComponent<SkillAble>();
        skillAble->SelfEntity = this;
        EventCenter::Addlistener(MyEventType::GamePause, this, &Caster::PausingThis);
    }
    void SetTimeScale(float scale) override {
        BaseEntity::SetTimeScale(scale);
        skillAble->SetTimeScale(scale);
    }
    void ReceiveDamage(const DamageReceiveInfo& info) override { BaseEntity::ReceiveDamage(info); }
    void OnDeath(const DamageReceiveInfo&) override { skillAble->StopAllSkill(true); }
    void DisablePhysic() override { isSolid = false; }
    void EnablePhysic() override { isSolid = true; }

    bool isSolid = true;
};

/// A level with a hero of 1000 health 20 units ahead of the origin, where casters stand and face +z.
class SkillFixture : public ArenaFixture {
protected:
    static constexpr float kHeroHp = 1000;

    SkillFixture();

    /// `skills` is the list of its skills, and `more` further fields of its `SkillInfo`.
    Ref<Caster> AddCaster(const std::string& skills, Vec3 position = {}, const std::string& more = {});
    /// Starts a skill at the hero.
    Shared<SkillContext> Cast(Ref<Caster> caster, int index = 0);
    /// A new caster starts a skill that runs this one action at once.
    Shared<SkillContext> CastAction(const std::string& action, float length = 5);

    float HeroLoss() const { return kHeroHp - hero->baseInfo->Hp(); }
    void MoveHero(Vec3 position) const { hero->Object()->SetPosition(position); }
    static void Pause(bool paused) { EventCenter::Broadcast(MyEventType::GamePause, paused); }
    static const std::vector<Shared<FlyHandle>>& Flights() { return FlyingObjectManager::AllHandles(); }

    Ref<BaseEntity> hero;
};

}  // namespace game::testing
