#pragma once

#include "combat/skills/actions/skill_action_base.h"
#include "combat/skills/actions/skill_area.h"

// The actions that pick entities, and do something to them other than harm.
namespace game {

/// Leaves the list of heroes in an area in the cast, for a later action. `DirctionOffset` is added to the direction of
/// a sector.
class SkillAction_Selector : public SkillActionBase {
public:
    using RangeType = SkillArea::RangeType;

    /// The area to search, and the context key under which the finds are kept.
    struct Info : SkillArea {
        void Describe(Fields& fields);

        std::string ctxKey;
    };

    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    std::vector<Info> selectors;
};

/// Pushes those whom a selector has picked away from the caster.
class SkillAction_Repel : public SkillActionBase {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    std::string selectorCtxKey;
    float speed = 0;
    float duration = 0;
};

/// Adds buffs to the caster or its target, or removes them.
class SkillAction_ForBuff : public SkillActionBase {
public:
    NESTED_ENUM(ActionType, Add, Remove);
    NESTED_ENUM(TargetType, Self, Target);

    /// Buffs to add to, or take from, the caster or its target.
    struct ForBuffInfo {
        void Describe(Fields& fields);

        ActionType actionType = ActionType::Add;
        TargetType targetType = TargetType::Self;
        std::vector<std::string> buffNames;
    };

    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    std::vector<ForBuffInfo> forBuffList;
};

}  // namespace game
