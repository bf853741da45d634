#include "combat/skills/actions/skill_action_base.h"

#include "combat/effects/effect_manager.h"

namespace game {

namespace {

/// Whether the effect hangs under or follows the target, or is measured from it. A node that is followed is the whole
/// placement, so then the two relative types are not read. An effect holder is the caster's own node, and one that is
/// named places the effect there whatever the rest says, except that a followed target still moves it.
bool PlacedByTarget(const EffectPlayInfo& effect) {
    if (effect.Parent == ParentNodeType::TargetPosition) return true;
    if (effect.iEffectHolderIndex > 0) return false;
    const auto fromTarget = [](RelativeType type) {
        return type == RelativeType::Target || type == RelativeType::TargetPosition;
    };
    switch (effect.Parent) {
        case ParentNodeType::Target:
        case ParentNodeType::TargetPosition: return true;
        case ParentNodeType::SelfPosition: return false;
        default: return fromTarget(effect.PositionRelativeType) || fromTarget(effect.RotationRelativeType);
    }
}

}  // namespace

Shared<FXHandle> PlayCastEffect(const EffectPlayInfo& effect, const SkillContext& ctx, Vec3 point, EffectLoad load,
                                TargetUse use) {
    if (effect.Name.empty()) return nullptr;
    const bool needsTarget = use == TargetUse::Always || PlacedByTarget(effect);
    const Ref<SceneObject> target = ctx.target || needsTarget ? ctx.TargetNode() : nullptr;
    return EffectManager::PlayEffect(effect, ctx.SelfNode(), target, point, load == EffectLoad::AtOnce);
}

Shared<FXHandle> PlayEntryEffect(const Skill& skill, SkillContext& ctx, const Skill::ActionInfo& entry, Vec3 point,
                                 EffectLoad load, TargetUse use) {
    const std::optional<EffectPlayInfo> request = skill.FindEffect(entry);
    const Shared<FXHandle> effect = request ? PlayCastEffect(*request, ctx, point, load, use) : nullptr;
    if (!entry.IgnoreEffectHandle) ctx.AddEffect(effect);
    return effect;
}

}  // namespace game
