#pragma once

#include "combat/skills/actions/skill_action_base.h"

// The actions that bring something into the level. An enemy arrives a little later, even if the cast is over by then.
namespace game {

class BaseBossEntity;

/// Summons an enemy into the caster's wave.
class SkillAction_CreateNewEntity : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    std::string entityName;                   ///< The address of its template.
    Vec3 posOffset;                           ///< From the caster, along the world's axes.
    bool handoverDropInfo = false;            ///< It drops the loot in the caster's stead.
    bool hideFatherOnCreateComplete = false;  ///< The caster goes out of sight.

private:
    void Welcome(Ref<BaseBossEntity> caster, Ref<BaseBossEntity> summoned, Vec3 position) const;
};

/// Transforms the caster: another enemy takes its place, while it waits out of sight until that one dies.
class SkillAction_CreateEntity : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    std::string entityName;  ///< The address of the new form's template.
};

/// Plays an effect and runs the behaviour on it, such as a damage area, for as long as the cast lasts.
class SkillAction_CreateEntityCreateObject : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    EffectPlayInfo createInfo;
    int skillFirePoint = -1;  ///< Where a beam starts.
};

/// Plays the entry's effect after a moment, and arms the damage box on it a moment later.
class SkillAction_FlyinObject06061 : public SkillActionBase {
public:
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;
};

}  // namespace game
