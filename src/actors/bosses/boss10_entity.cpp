/*
 * Holds on to one sorted skill until the boss really enters its skill state, so repeated requests
 * get the same one.
 */
#include "actors/bosses/boss10_entity.h"

#include "combat/skills/skill_able.h"

namespace game {

REGISTER_COMPONENT(Boss10Entity);

void Boss10Entity::Init(const BossSetting& setting) {
    m_nextSkill = nullptr;
    BaseBossEntity::Init(setting);
}

Shared<Skill> Boss10Entity::GetAttackSkill(Shared<SkillContext>) {
    if (!m_nextSkill) m_nextSkill = skillAble->GetSortSkill();
    return m_nextSkill;
}

std::string Boss10Entity::ChangeState(const std::string& stateName, const Args& pars) {
    const std::string state = BaseBossEntity::ChangeState(stateName, pars);
    // Goes by the state returned, not the one asked for.
    if (state == BossStateType::SkillState) m_nextSkill = nullptr;
    return state;
}

}  // namespace game
