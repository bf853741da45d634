#pragma once

#include "combat/skills/actions/skill_action_base.h"
#include "combat/skills/actions/skill_area.h"

// The actions that hurt whoever stands in an area about the caster.
namespace game {

/// Hurts the hero in an area, once or again and again. `DirctionOffset` turns a sector by Euler angles.
class SkillAction_DoDamage : public SkillActionBase, public SkillAreaHit {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    float fKeepTime = 0;  ///< Above 0 it repeats for that many seconds, even past the end of the cast.
    float fInterval = 0;  ///< Seconds between repeats.

private:
    void HitOnce(const SkillContext& ctx) const;
    void KeepHitting(const Shared<SkillContext>& ctx);
};

/// Repeats its area hit while the cast lasts, whatever the cast's time scale.
class SkillAction_PersistentDamage : public SkillAction_DoDamage {
public:
    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    float Duration = 0;
    float EverTime = 0;  ///< Seconds before each hit.

private:
    class Clock;
};

/// Hits once with the area that the entry picks. `DirctionOffset` is added to the direction of a sector.
class SkillAction_DoDamageList : public SkillActionBase {
public:
    /// The area of the hit, and the tags that it passes over.
    struct DoDamageInfo : SkillAreaHit {
        void Describe(Fields& fields);

        std::vector<std::string> ignoreTags{tag::kBoss};
    };

    void Describe(Fields& fields) override;
    void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx, const Skill::ActionInfo& actionInfo) override;

    std::vector<DoDamageInfo> infos;
};

}  // namespace game
