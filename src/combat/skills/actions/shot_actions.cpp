/*
 * Turns a cast into a flying projectile and its hits into damage. `CreateFlyingSetting` fills a
 * handle with the start, direction, end, limits and hit callback, and the flying object manager
 * launches it. Building and launching are separate steps, so a caller can still change the handle
 * in between. Damage is dealt in the callback, after `Do` has returned, so the callback carries
 * the context and an attack value that was worked out when the handle was built. One family
 * explodes in a damage sphere, the other sends a blow to each opponent in range.
 */
#include "combat/skills/actions/shot_actions.h"

#include "combat/damage/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/projectiles/flying_object_manager.h"
#include "combat/projectiles/flying_wavy_line_object.h"
#include "combat/skills/entity_create_object.h"
#include "combat/skills/spawned/flying_entity.h"

namespace game {

namespace {

/// Hurts everyone near the projectile who is not of the caster's side.
void HurtOpponents(Ref<BaseEntity> caster, const std::string& side, Vec3 point, float range, DamageSendInfo blow) {
    // `blow` is a copy, so filling in the positions of this hit leaves the caller's blow as it was
    // for the next one.
    blow.hitPosition = point;
    // Without a caster the blow is still sent, with the origin it came with.
    if (caster) blow.hitFromPosition = caster->Object()->Position();
    for (const Ref<BaseEntity>& victim : DetectionRangeTools::GetInRangeEntity(point, range, {}, {}, {side})) {
        DamageManager::TransmitDamage(caster, victim, blow);
    }
}

}  // namespace

REGISTER_ASSET(SkillAction_PlayFlyingFirePointEffect);
REGISTER_ASSET(SkillAction_FlyinObject);
REGISTER_ASSET(SkillAction_FlyinObject0605);
REGISTER_ASSET(SkillAction_FlyinObjects);

void SkillAction_PlayFlyingFirePointEffect::Describe(Fields& fields) {
    fields("skillFirePointIndex", skillFirePointIndex);
    fields("hitCompleteEffect", hitCompleteEffect);
}

void SkillAction_PlayFlyingFirePointEffect::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                                               const Skill::ActionInfo&) {
    // An effect without a name or a fire point that is not found means no flash, and the shot goes
    // on without it.
    if (hitCompleteEffect.Name.empty()) return;
    const Ref<SceneObject> firePoint = ctx->GetSkillFirePoint(skillFirePointIndex);
    if (firePoint) EffectManager::PlayEffect(hitCompleteEffect, ctx->SelfNode(), firePoint);
}

void SkillAction_FlyinObject::Describe(Fields& fields) {
    DescribeShot(fields);
    // Kept out of `DescribeShot` because the weaving shot describes itself with that alone, so its
    // count stays at the default of zero. A field that both shots should load belongs in
    // `DescribeShot`.
    fields("iReflectCount", iReflectCount);
}

void SkillAction_FlyinObject::DescribeShot(Fields& fields) {
    fields("ObjectName", ObjectName);
    fields("AtkRange", AtkRange);
    fields("AtkP", AtkP);
    fields("ignoreHitTags", ignoreHitTags);
    fields("Speed", Speed);
    fields("skillFirePointDirctionIndex", skillFirePointDirctionIndex);
    fields("Type", Type);
    fields("damageType", damageType);
    fields("fromType", fromType);
    fields("skillFirePointIndex", skillFirePointIndex);
    fields("StartFlyPositionOffset", StartFlyPositionOffset);
    fields("StartFlyDirctionOffset", StartFlyDirctionOffset);
    fields("EndPositionOffset", EndPositionOffset);
    fields("MaxDuration", MaxDuration);
    fields("isHitOnComplete", isHitOnComplete);
    fields("isCompleteOnHit", isCompleteOnHit);
    fields("sendMessageToFlyingEntity", sendMessageToFlyingEntity);
    fields("hitCreateObject", hitCreateObject);
    fields("hitCompleteEffect", hitCompleteEffect);
    fields("playFlyingFirePointEffect", playFlyingFirePointEffect);
}

void SkillAction_FlyinObject::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    Launch(CreateFlyingSetting(ctx, true));
}

Ref<SceneObject> SkillAction_FlyinObject::Launch(const Shared<FlyHandle>& flight) const {
    return FlyingObjectManager::FlyObject(ObjectName, flight);
}

Shared<FlyHandle> SkillAction_FlyinObject::CreateFlyingSetting(const Shared<SkillContext>& ctx,
                                                               bool playFirePointEffect) {
    // The null skill and empty entry work only because this `Do` reads neither. The flash plays
    // while the handle is built, so a shot with a delayed launch flashes before the delay.
    if (playFirePointEffect && playFlyingFirePointEffect) playFlyingFirePointEffect->Do(nullptr, ctx, {});

    const auto flight = MakeShared<FlyHandle>();
    flight->skillContext = ctx;
    flight->Parent = ctx->SelfNode();
    flight->TargetTransform = ctx->TargetNode();
    flight->StartPosition = StartPoint(ctx->GetSkillFirePoint(skillFirePointIndex));
    // Needs the start position from the line above, since a shot at the target aims from there and
    // not from the caster.
    flight->Dirction = GetDirction(*ctx, ctx->GetSkillFirePoint(skillFirePointDirctionIndex), flight->StartPosition);
    // The offset moves the end only. `GetDirction` aims at the cast's bare target position.
    flight->EndPosition = ctx->targetPosition + EndPositionOffset;
    flight->MaxDuration = MaxDuration;
    flight->Speed = Speed;
    flight->reflectCount = iReflectCount;
    flight->isHitOnComplete = isHitOnComplete;
    flight->isCompleteOnHit = isCompleteOnHit;
    // The callback shares ownership of this action and of the context, so both last as long as the
    // handle can still report hits. `atk` is fixed here, so each hit of one shot uses the same
    // value.
    flight->OnHit = [shot = SharedFrom(this), ctx, atk = ctx->Attack(AtkP)](Ref<FlyingObject> projectile,
                                                                            Ref<SceneObject> hit, int) {
        shot->OnHit(ctx, atk, projectile, hit);
    };
    if (sendMessageToFlyingEntity) KeepEntityInformed(ctx, *flight);
    return flight;
}

void SkillAction_FlyinObject::KeepEntityInformed(const Shared<SkillContext>& ctx, FlyHandle& flight) const {
    // Captures the handle by reference, because a shared pointer stored in the handle's own event
    // would keep the handle alive for good. The shared pointer is made only when the event fires,
    // which requires a handle that is already held by one.
    const auto tellLaunch = [ctx, &flight](Ref<FlyingObject> projectile) {
        if (const auto entity = projectile->GetComponent<BaseFlyingEntity>())
            entity->OnCreateBySkillAction(ctx, SharedFrom(&flight));
    };
    flight.OnCreate += {&flight, tellLaunch};
    flight.OnComplete += [](Ref<FlyingObject> projectile) {
        if (const auto entity = projectile->GetComponent<BaseFlyingEntity>()) entity->onFlyComplete();
    };
}

Vec3 SkillAction_FlyinObject::GetDirction(const SkillContext& ctx, Ref<SceneObject> firePoint,
                                          Vec3 startPosition) const {
    // A `SelfForward` shot reads the fire point, so it must exist. A shot at the target ignores
    // it.
    const Vec3 aim =
        Type == DirctionType::TargetPosition ? Normalized(ctx.targetPosition - startPosition) : firePoint->Forward();
    // The turn is about the world's axes, not the fire point's. A turn about x tilts a shot that
    // flies along z but leaves one that flies along x unchanged.
    return Euler(StartFlyDirctionOffset) * aim;
}

Vec3 SkillAction_FlyinObject::StartPoint(Ref<SceneObject> firePoint) const {
    // Without a fire point the offset itself serves as the world position.
    return firePoint ? firePoint->TransformPoint(StartFlyPositionOffset) : StartFlyPositionOffset;
}

Vec3 SkillAction_FlyinObject::ImpactPoint(Ref<FlyingObject> projectile) const {
    return projectile->Object()->Position();
}

void SkillAction_FlyinObject::OnHit(const Shared<SkillContext>& ctx, float atk, Ref<FlyingObject> projectile,
                                    Ref<SceneObject> hit) const {
    // Read first, so that nothing the effect or the entity does to the projectile can shift the
    // explosion.
    const Vec3 point = ImpactPoint(projectile);
    if (!hitCreateObject.Name.empty()) {
        // The final `true` has the effect's object made at once. The next step looks for a
        // behaviour on that object, so it has to exist by then.
        const Shared<FXHandle> effect =
            EffectManager::PlayEffect(hitCreateObject, projectile->Object(), nullptr, {}, true);
        if (const Ref<IEntityCreateObject> behaviour = StartBehaviourOf(effect, ctx)) behaviour->SetHandle(effect);
    }
    if (sendMessageToFlyingEntity) {
        if (const auto entity = projectile->GetComponent<BaseFlyingEntity>()) entity->OnHit(hit);
    }
    // The object that was hit gets no blow of its own here. It is hurt only as one of those within
    // `AtkRange`.
    DamageManager::CreaeteDamageSphere(point, AtkRange, atk, ctx->self, ignoreHitTags, {}, damageType, fromType);
}

Vec3 SkillAction_FlyinObject0605::StartPoint(Ref<SceneObject> firePoint) const {
    // The fire point's rotation is left out: from (3, 0, 0), an offset of (0, 1, 2) starts at (3,
    // 1, 2) whichever way it faces. Unlike the base version, this one cannot do without a fire
    // point.
    return firePoint->Position() + StartFlyPositionOffset;
}

Vec3 SkillAction_FlyinObject0605::ImpactPoint(Ref<FlyingObject> projectile) const {
    // The template behind `ObjectName` must be a `FlyingWavyLineObject`, because the result of the
    // cast is used unchecked.
    return projectile.As<FlyingWavyLineObject>()->traChild->Position();
}

void SkillAction_FlyinObjects::Info::Describe(Fields& fields) {
    fields("EditorName", EditorName);
    fields("ObjectName", ObjectName);
    fields("AtkRange", AtkRange);
    fields("AtkP", AtkP);
    fields("Speed", Speed);
    fields("Type", Type);
    fields("damageType", damageType);
    fields("fromType", fromType);
    fields("StartFlyPositionOffset", StartFlyPositionOffset);
    fields("StartFlyDirctionOffset", StartFlyDirctionOffset);
    fields("MaxDuraion", MaxDuraion);
    fields("LateDamageDuration", LateDamageDuration);
    fields("hitWithBuffNames", hitWithBuffNames);
    fields("UseSpace", UseSpace);
    fields("iReflectCount", iReflectCount);
    fields("hitCompleteEffect", hitCompleteEffect);
}

void SkillAction_FlyinObjects::Describe(Fields& fields) { fields("infos", infos); }

void SkillAction_FlyinObjects::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                                  const Skill::ActionInfo& actionInfo) {
    // The entry's `ActionIndex` must lie within `infos`; `at` throws for an index outside it.
    const Info& info = infos.at(actionInfo.ActionIndex);
    FlyingObjectManager::FlyObject(info.ObjectName, CreateFlyingSetting(ctx, info));
}

// `TargetTransform`, `isHitOnComplete` and `isCompleteOnHit` are not set here, so they keep the
// handle's defaults.
Shared<FlyHandle> SkillAction_FlyinObjects::CreateFlyingSetting(const Shared<SkillContext>& ctx, const Info& info) {
    const Ref<SceneObject> caster = ctx->SelfNode();
    const auto flight = MakeShared<FlyHandle>();
    flight->skillContext = ctx;
    flight->Parent = caster;
    flight->StartPosition = caster->TransformPoint(info.StartFlyPositionOffset);
    // For a shot at the target the offset shifts the point aimed at. From a start of (0, 2, 0)
    // with the target at (0, 0, 10), an offset of (0, 2, 0) gives the direction (0, 0, 1), a level
    // flight. The end position below does not include it.
    flight->Dirction = info.Type == DirctionType::TargetPosition
                           ? Normalized(ctx->targetPosition + info.StartFlyDirctionOffset - flight->StartPosition)
                           : Euler(info.StartFlyDirctionOffset) * caster->Forward();
    flight->EndPosition = info.UseSpace ? ctx->targetLocalSpacePosition : ctx->targetPosition;
    flight->MaxDuration = info.LateDamageDuration;
    flight->Speed = info.Speed;
    flight->reflectCount = info.iReflectCount;

    // The positions are left open, because they are known only at the hit, when `HurtOpponents`
    // fills them in.
    const DamageSendInfo blow{.damage = ctx->Attack(info.AtkP),
                              .type = info.damageType,
                              .fromType = info.fromType,
                              .withBuffNames = info.hitWithBuffNames};
    // Copies the side, range and blow, so a hit reads neither the list entry nor the caster's tag
    // again.
    flight->OnHit = [ctx, side = caster->Tag(), range = info.AtkRange, blow](Ref<FlyingObject> projectile,
                                                                             Ref<SceneObject>, int) {
        HurtOpponents(ctx->self, side, projectile->Object()->Position(), range, blow);
    };
    return flight;
}

}  // namespace game
