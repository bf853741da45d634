/*
 * Turns the caster over several logic ticks. Each action's Do builds a small updater and starts
 * it; the updater then acts in Tick until it stops itself. Turning blends between two rotations
 * fixed at the start, whereas Facing reads the target's position anew at each tick.
 */
#include "combat/skills/actions/turn_actions.h"

#include "combat/entity/base_entity.h"
#include "combat/movement/rotation_able.h"
#include "combat/skills/skill_update.h"
#include "foundation/update/update_manager.h"

namespace game {

namespace {

/// One timed turn.
class Turning : public SkillUpdate {
public:
    Turning(Shared<SkillContext> ctx, Quat from, Quat to, float seconds)
        : SkillUpdate(std::move(ctx)), from(from), to(to), step(UpdateManager::LogicFrameTime / seconds) {}

private:
    void Tick() override {
        // The rotation is set before the check, so the tick that reaches the end still applies it.
        // A step of 0.25 sets 0, 0.25, 0.5, 0.75 and 1, and stops on the fifth tick.
        ctx->SelfNode()->SetLocalRotation(Lerp(from, to, progress));
        if (progress >= 1) return Stop();
        progress += step;
    }

    Quat from;
    Quat to;
    float step;
    float progress = 0;
};

/// One spell of following the target.
class Facing : public SkillUpdate {
public:
    Facing(Shared<SkillContext> ctx, float duration, float speed)
        : SkillUpdate(std::move(ctx)), duration(duration), speed(speed) {}

private:
    void Tick() override {
        elapsed += UpdateManager::LogicFrameTime;
        // Time is added first, so the tick that reaches the duration no longer turns the caster.
        // With ticks of 0.25 and a duration of 1, three ticks turn and the fourth stops. Losing
        // the target also ends it.
        if (elapsed >= duration || !ctx->target) return Stop();
        const Vec3 point = ctx->TargetNode()->Position();
        if (speed != 0) {
            ctx->self->rotationAble->LookToBySpeed(point, speed, Space::Self);
        } else {
            ctx->self->rotationAble->LockingAt(LookRotation(point - ctx->SelfNode()->Position()));
        }
    }

    float duration;
    float speed;
    float elapsed = 0;
};

}  // namespace

REGISTER_ASSET(SkillAction_Rotation);
REGISTER_ASSET(SkillAction_LockLookAtTarget);

void SkillAction_Rotation::Info::Describe(Fields& fields) {
    fields("fromOffset", fromOffset);
    fields("toOffset", toOffset);
    fields("relativeType", relativeType);
    fields("speed", speed);
}

void SkillAction_Rotation::Describe(Fields& fields) { fields("list", list); }

void SkillAction_Rotation::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                              const Skill::ActionInfo& actionInfo) {
    const Info& turn = list.at(actionInfo.ActionIndex);
    // The base is read once, so later turns of the caster do not move the goal. At a local yaw of
    // 90, offsets -30 and 30 run from 60 to 120 with `Self`, but from -30 to 30 otherwise.
    const Vec3 base = turn.relativeType == RelativeType::Self ? ctx->SelfNode()->LocalEulerAngles() : Vec3();
    MakeShared<Turning>(ctx, Euler(base + kUp * turn.fromOffset), Euler(base + kUp * turn.toOffset), turn.speed)
        ->Start();
}

void SkillAction_LockLookAtTarget::Describe(Fields& fields) {
    fields("duration", duration);
    fields("speed", speed);
}

void SkillAction_LockLookAtTarget::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    // Facing uses rotationAble at every tick, so a caster without one gets no updater at all.
    if (ctx->self->rotationAble) MakeShared<Facing>(ctx, duration, speed)->Start();
}

}  // namespace game
