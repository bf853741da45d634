#pragma once

#include "combat/skills/skill_context.h"
#include "foundation/singletons/base_singlton.h"

namespace game {

/// Fires the entries of a skill's time line.
class SkillManager : public BaseSinglton<SkillManager> {
public:
    /// Animates, aims, turns, sounds and plays the effect as the entry says, then runs its action.
    static void DoAction(const Shared<Skill>& skill, const Skill::ActionInfo& action, const Shared<SkillContext>& ctx);
};

}  // namespace game
