#pragma once

#include "combat/skills/skill_context.h"

namespace game {

/// One thing that a skill does. Every cast shares the asset, so what a call starts lives in the cast's context.
class SkillActionBase : public Asset {
public:
    virtual void Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx,
                    const Skill::ActionInfo& actionInfo) = 0;
};

/// Where the families of actions come in a listing.
struct SkillActionOrder {
    static constexpr int FlyingObject = 200;
    static constexpr int UAV = 400;
};

/// An offset that is given for somebody who faces +z, for one who faces along `direction`.
inline Vec3 TurnedTo(Vec3 direction, Vec3 offset) { return FromToRotation(kForward, direction) * offset; }

/// When an effect's object is made.
enum class EffectLoad { WhenReady, AtOnce };

/// When an effect asks for the cast's target. The actions play theirs by the target's node; an entry's own effect,
/// played before its action, needs the target only where it is placed by it.
enum class TargetUse { Always, WhenPlacedByIt };

/// Plays an effect between caster and target, about `point`. Nothing for an effect without a name.
Shared<FXHandle> PlayCastEffect(const EffectPlayInfo& effect, const SkillContext& ctx, Vec3 point,
                                EffectLoad load = EffectLoad::WhenReady, TargetUse use = TargetUse::Always);

/// Plays the effect that an entry names by number, and ties it to the cast unless the entry says otherwise.
Shared<FXHandle> PlayEntryEffect(const Skill& skill, SkillContext& ctx, const Skill::ActionInfo& entry, Vec3 point,
                                 EffectLoad load = EffectLoad::WhenReady, TargetUse use = TargetUse::Always);

}  // namespace game
