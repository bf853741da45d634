#pragma once

#include "actors/bosses/boss10_entity.h"

namespace game {

/// The boss who casts the last skill of its list once at three quarters of its health, and once at half.
class BossEntity100501 : public Boss10Entity {
public:
    void Describe(Fields& fields) override;
    void Init(const BossSetting& setting) override;
    Shared<Skill> GetAttackSkill(Shared<SkillContext> ctx) override;
    std::string AutoChangeState(bool ignoreSign) override;

    Ref<SceneObject> objGun;  ///< Its skills bring this out and put it away.

private:
    using Boss10Entity::Init;
    void OnCreate() override;
    void BeforeCast(const Shared<Skill>& skill) override;
    Shared<Skill> ThresholdSkill() const;

    // The thresholds that are not spent yet
    bool b75 = true;
    bool b50 = true;
    int iSelectPercent = 0;  ///< The one that it has chosen to answer.
    bool startsWithGun = false;
};

}  // namespace game
