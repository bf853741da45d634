#pragma once

#include "combat/skills/actions/skill_action_base.h"

// The actions that turn the caster. Their clocks ignore the cast's time scale.
namespace game {

/// Turns the caster from one yaw to another, the short way round.
class SkillAction_Rotation : public SkillActionBase {
public:
    /// A turn from one offset to another, and how long it takes.
    struct Info {
        void Describe(Fields& fields);

        float fromOffset = 0;
        float toOffset = 0;
        RelativeType relativeType = RelativeType::World;  ///< With `Self` both count from the caster's own yaw.
        float speed = 0;                                  ///< The seconds that the turn takes.
    };

    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    std::vector<Info> list;
};

/// Keeps the caster facing its target for a while.
class SkillAction_LockLookAtTarget : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    float duration = 0;
    float speed = 0;  ///< Degrees a second; with 0 it closes in by a share at every tick.
};

}  // namespace game
