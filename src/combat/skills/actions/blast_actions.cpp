/*
 * Lands damage at a place, with a warning, a delay and an effect. The box and sphere actions work
 * on a copy of their settings, fill in the caster, attack and position, and give Land a closure
 * that deals the damage. Land sets the timing of all three parts. The random action picks several
 * points and has a sphere action strike each.
 */
#include "combat/skills/actions/blast_actions.h"

#include "combat/skills/entity_create_object.h"
#include "foundation/util/tools.h"

namespace game {

namespace {

// A delay of 0 or less runs the action before this returns, without a timer.
void RunAfter(float seconds, SkillContext& ctx, Action<> action) {
    if (seconds > 0) return ctx.AddTimer(seconds, std::move(action));
    action();
}

}  // namespace

REGISTER_ASSET(SkillAction_DoDamageBase);
REGISTER_ASSET(SkillAction_DoBoxDamage);
REGISTER_ASSET(SkillAction_DoSphereDamage);
REGISTER_ASSET(SkillAction_RandomPositionDoDamage);

void SkillAction_DoDamageBase::Describe(Fields& fields) {
    fields("order", order);
    fields("lateTime", lateTime);
    fields("waringEffect", waringEffect);
    fields("lateTimeEffect", lateTimeEffect);
    fields("effect", effect);
}

void SkillAction_DoDamageBase::Do(const Shared<Skill>&, const Shared<SkillContext>&, const Skill::ActionInfo&) {
    throw Error("SkillAction_DoDamageBase::Do is not implemented");
}

void SkillAction_DoDamageBase::PlayHitEffect(const Shared<SkillContext>& ctx, Vec3 position) {
    const auto play = [this, ctx, position] {
        StartBehaviourOf(PlayCastEffect(effect, *ctx, position, EffectLoad::AtOnce), ctx);
    };
    // The closure holds a bare `this`, so the action is given a shared reference to its owner as
    // well.
    RunAfter(lateTimeEffect, *ctx, {SharedFrom(this), play});
}

void SkillAction_DoDamageBase::PlayerWaringEffect(const Shared<SkillContext>& ctx, Vec3 position) const {
    PlayCastEffect(waringEffect, *ctx, position);
}

// Both delays count from this call and do not add up: with lateTime 1.5 and lateTimeEffect 1.2,
// the warning shows now, the effect at 1.2 s and the damage at 1.5 s. With lateTime 0 the damage
// is dealt before either effect is asked for.
void SkillAction_DoDamageBase::Land(const Shared<SkillContext>& ctx, Vec3 position, Action<> damage) {
    RunAfter(lateTime, *ctx, std::move(damage));
    PlayHitEffect(ctx, position);
    PlayerWaringEffect(ctx, position);
}

void SkillAction_DoBoxDamage::Describe(Fields& fields) {
    SkillAction_DoDamageBase::Describe(fields);
    fields("boxDamageInfo", boxDamageInfo);
}

void SkillAction_DoBoxDamage::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    const Ref<SceneObject> caster = ctx->SelfNode();
    // The copy keeps the settings intact; adding the caster's angles to the field itself would
    // pile up from cast to cast.
    DamageManager::BoxDamageInfo box = boxDamageInfo;
    box.info.damage = ctx->Attack(box.atkP);
    box.self = ctx->self;
    box.angle += caster->EulerAngles();
    box.position = ctx->targetPosition + TurnedTo(caster->Forward(), box.position);
    // The closure holds the finished box, so the place, angle and damage are those of the cast,
    // even if the caster moves or turns during the delay.
    Land(ctx, box.position, [box] { DamageManager::DoBoxDamage(box); });
}

void SkillAction_DoSphereDamage::Describe(Fields& fields) {
    SkillAction_DoDamageBase::Describe(fields);
    fields("postionRelative", postionRelative);
    fields("damageInfo", damageInfo);
}

void SkillAction_DoSphereDamage::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    Do(ctx, postionRelative == RelativeType::TargetPosition ? ctx->targetPosition : ctx->SelfNode()->Position());
}

// Starts from a given place and does not read postionRelative, which lets the random action choose
// its own. The offset in `center` is added as it stands, without turning it to the caster.
void SkillAction_DoSphereDamage::Do(const Shared<SkillContext>& ctx, Vec3 position) {
    DamageManager::ShpereDamageInfo sphere = damageInfo;
    sphere.atk = ctx->Attack(sphere.atk);
    sphere.self = ctx->self;
    sphere.center += position;
    Land(ctx, sphere.center, [sphere] { DamageManager::DoSphereDamage(sphere); });
}

void SkillAction_RandomPositionDoDamage::Describe(Fields& fields) {
    fields("info", info);
    fields("relativeType", relativeType);
    fields("rangeMinMax", rangeMinMax);
    fields("count", count);
    fields("spaceRange", spaceRange);
}

void SkillAction_RandomPositionDoDamage::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                                            const Skill::ActionInfo&) {
    const Vec3 centre = Centre(*ctx);
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // Each pick is given the earlier points, to keep clear of them.
        points.push_back(Tools::GetNotRepeatRange(points, centre, static_cast<float>(spaceRange), rangeMinMax));
    }
    // Every blow has the sphere action's own delays, all counted from now, so the blows land
    // together. A count of 0 lands none.
    for (const Vec3& point : points) info->Do(ctx, point);
}

// An object and its position mean the same here, since the centre is read once per cast and does
// not follow anyone.
Vec3 SkillAction_RandomPositionDoDamage::Centre(const SkillContext& ctx) const {
    switch (relativeType) {
        case RelativeType::Self:
        case RelativeType::SelfPosition: return ctx.SelfNode()->Position();
        case RelativeType::Target:
        case RelativeType::TargetPosition: return ctx.TargetNode()->Position();
        default: return ctx.targetPosition;
    }
}

}  // namespace game
