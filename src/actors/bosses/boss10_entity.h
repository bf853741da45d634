#pragma once

#include "actors/enemies/base_boss_entity.h"

namespace game {

/// An enemy that takes its skills in its runner's order, and keeps to each until it has cast it.
class Boss10Entity : public BaseBossEntity {
public:
    void Init(const BossSetting& setting) override;
    Shared<Skill> GetAttackSkill(Shared<SkillContext> ctx) override;
    std::string ChangeState(const std::string& stateName, const Args& pars = {}) override;

protected:
    using BaseBossEntity::Init;

    Shared<Skill> m_nextSkill;
};

}  // namespace game
