/*
 * Adds one rule to the base boss's choice of attack: the last skill is cast once at 75% of health
 * and once at 50%. GetAttackSkill notes the chosen threshold in iSelectPercent, and BeforeCast
 * spends its flag when the cast really comes. Init restores both flags and the gun, so the boss
 * can be used again.
 */
#include "actors/bosses/boss_entity_100501.h"

#include "combat/skills/skill_able.h"

namespace game {

namespace {

// Percentages of its health
constexpr int kFirstThreshold = 75;
constexpr int kSecondThreshold = 50;

}  // namespace

REGISTER_COMPONENT(BossEntity100501);

void BossEntity100501::Describe(Fields& fields) {
    Boss10Entity::Describe(fields);
    fields("objGun", objGun);
}

void BossEntity100501::OnCreate() {
    Boss10Entity::OnCreate();
    // Noted before a fight, because skills and AutoChangeState change it.
    startsWithGun = objGun->IsActiveSelf();
}

void BossEntity100501::Init(const BossSetting& setting) {
    b75 = b50 = true;
    iSelectPercent = 0;
    objGun->SetActive(startsWithGun);
    Boss10Entity::Init(setting);
}

Shared<Skill> BossEntity100501::GetAttackSkill(Shared<SkillContext> ctx) {
    const float health = baseInfo->Hp() / baseInfo->MaxHp();
    // A boss that drops from 80% to 40% in one blow answers 75 first, and 50 at a later decision,
    // once b75 is spent.
    if (b75 && health <= kFirstThreshold / 100.f) {
        iSelectPercent = kFirstThreshold;
    } else if (b50 && health <= kSecondThreshold / 100.f) {
        iSelectPercent = kSecondThreshold;
    } else {
        return Boss10Entity::GetAttackSkill(ctx);
    }
    skillAble->m_isOnStopSkill = false;  // It may follow the skill that is just ending.
    return ThresholdSkill();
}

std::string BossEntity100501::AutoChangeState(bool ignoreSign) {
    if (!LivingHero()) objGun->SetActive(false);
    return Boss10Entity::AutoChangeState(ignoreSign);
}

void BossEntity100501::BeforeCast(const Shared<Skill>& skill) {
    // The alarm may ask for a decision in the middle of a cast, which then goes on.
    const bool isBusy = std::ranges::any_of(skillAble->skillInfo->skills,
                                            [this](const Shared<Skill>& any) { return skillAble->IsRunning(any); });
    // Spending the flag while another skill runs on would lose the cast, so it stays set.
    if (isBusy || skill != ThresholdSkill()) return;
    if (iSelectPercent == kSecondThreshold) b50 = false;
    if (iSelectPercent == kFirstThreshold) b75 = false;
}

Shared<Skill> BossEntity100501::ThresholdSkill() const {
    return skillAble->GetSkill(Count(skillAble->skillInfo->skills) - 1);
}

}  // namespace game
