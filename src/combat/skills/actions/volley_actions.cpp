/*
 * Repeats a shot on a timer for the length of a volley. An action's Do wraps its shot in a Volley,
 * whose clock fires it at intervals, and the clock's end or the cast's stop closes the volley. One
 * action borrows another action's shot and may shake its offsets, which are shared, so it saves
 * them when its first shaking volley begins and puts them back when the last one ends. The others
 * fire their own shot.
 */
#include "combat/skills/actions/volley_actions.h"

#include "foundation/update/update_action.h"
#include "foundation/update/update_manager.h"
#include "foundation/util/tools.h"

namespace game {

namespace {

/// One volley under way. It ends, once, when its time is up or its cast stops.
class Volley : public SharedObject {
public:
    Volley(Action<> fire, Action<> onEnd) : fire(std::move(fire)), onEnd(std::move(onEnd)) {}

    void Start(SkillContext& ctx, float space, float duration) {
        const auto shoot = [this] { fire(); };
        clock = MakeShared<UpdateSpaceTimeAction>(space, duration, Action<>(this, shoot), Action<>(this, &Volley::End));
        ctx.AddUpdate(clock);
        // The cast can stop before the clock has run out, so both lead to the same ending.
        ctx.onStop += {SharedFrom(this), &Volley::End};
    }

private:
    void End() {
        fire = nullptr;  // The clock may still tick once.
        UpdateManager::UnRegistLogic(clock);
        // End can be reached from the clock and from the cast. Taking onEnd out before calling it
        // keeps a second call from running EndShaking again, which would lower shakingVolleys
        // twice for one volley.
        std::exchange(onEnd, nullptr)();
    }

    Action<> fire;
    Action<> onEnd;
    Shared<UpdateSpaceTimeAction> clock;
};

}  // namespace

REGISTER_ASSET(SkillAction_ContinuityFlyinObject);
REGISTER_ASSET(SkillAction_PersistentFlyinObject);
REGISTER_ASSET(SkillAction_PersistentFlyinObjectRandomZ);

SkillAction_ContinuityFlyinObject::~SkillAction_ContinuityFlyinObject() {
    // If the action goes while volleys are still shaking, their endings can no longer be counted
    // on to restore the shared offsets.
    if (shakingVolleys > 0) RestoreOffsets();
}

void SkillAction_ContinuityFlyinObject::Describe(Fields& fields) {
    fields("flyingInfo", flyingInfo);
    fields("duration", duration);
    fields("space", space);
    fields("bShake", bShake);
    fields("fShakeScope", fShakeScope);
}

void SkillAction_ContinuityFlyinObject::Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx,
                                           const Skill::ActionInfo& actionInfo) {
    const auto fire = [this, skill, ctx, actionInfo] {
        // Replaces the whole direction offset, so its configured x and z are not in force while
        // shaking. A scope of 10 gives a yaw between -10 and 10, drawn anew for every shot.
        if (bShake) flyingInfo->StartFlyDirctionOffset = {0, Random::Range(-fShakeScope, fShakeScope), 0};
        flyingInfo->Do(skill, ctx, actionInfo);
    };
    Action<> onEnd;
    if (bShake) {
        BeginShaking();
        onEnd = {this, &SkillAction_ContinuityFlyinObject::EndShaking};
    }
    MakeShared<Volley>(Action<>(this, fire), onEnd)->Start(*ctx, space, duration);
}

void SkillAction_ContinuityFlyinObject::BeginShaking() {
    // Only the first of overlapping volleys saves. A second one would otherwise store an already
    // shaken offset as the default. With two volleys the count goes 1, 2, 1, 0, and the offsets
    // return at 0.
    if (shakingVolleys == 0) {
        vDefaultPosOffset = flyingInfo->StartFlyPositionOffset;
        vDefaultRotOffset = flyingInfo->StartFlyDirctionOffset;
    }
    ++shakingVolleys;
}

void SkillAction_ContinuityFlyinObject::EndShaking() {
    if (--shakingVolleys == 0) RestoreOffsets();
}

void SkillAction_ContinuityFlyinObject::RestoreOffsets() {
    flyingInfo->StartFlyPositionOffset = vDefaultPosOffset;
    flyingInfo->StartFlyDirctionOffset = vDefaultRotOffset;
}

void SkillAction_PersistentFlyinObject::Describe(Fields& fields) {
    SkillAction_FlyinObject::Describe(fields);
    fields("duration", duration);
    fields("space", space);
}

void SkillAction_PersistentFlyinObject::Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx,
                                           const Skill::ActionInfo& actionInfo) {
    // The base class is named on purpose: Do is virtual, and a plain call would start a further
    // volley for every shot.
    const auto fire = [this, skill, ctx, actionInfo] { SkillAction_FlyinObject::Do(skill, ctx, actionInfo); };
    MakeShared<Volley>(Action<>(this, fire), nullptr)->Start(*ctx, space, duration);
}

void SkillAction_PersistentFlyinObjectRandomZ::Describe(Fields& fields) {
    SkillAction_PersistentFlyinObject::Describe(fields);
    fields("startFlyDirctionYRandomRange", startFlyDirctionYRandomRange);
}

Vec3 SkillAction_PersistentFlyinObjectRandomZ::GetDirction(const SkillContext& ctx, Ref<SceneObject> firePoint,
                                                           Vec3 startPosition) const {
    const float stray = Tools::RandomRange(startFlyDirctionYRandomRange);
    // The stray joins the configured yaw: an offset of 15 and a stray of -5 turn the fire point's
    // forward by 10 degrees.
    if (Type == DirctionType::SelfForward) return Euler(StartFlyDirctionOffset + kUp * stray) * firePoint->Forward();
    // Here the offset shifts the aimed point, and the stray is added after normalizing, so the
    // target's distance does not weaken it. Direction (1, 0, 0) with stray 0.5 becomes (1, 0,
    // 0.5), which is no longer of unit length.
    return Normalized(ctx.targetPosition + StartFlyDirctionOffset - startPosition) + kForward * stray;
}

}  // namespace game
