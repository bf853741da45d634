/*
 * Moves an enemy along the ground at a set speed until a timer ends the dash. `Do` fixes the
 * direction and the running time, starts a `Dash` and schedules its end. On each logic tick the
 * dash moves the entity through its character controller and, at intervals, looks for somebody to
 * ram. Stopping it brings back the physics that `Do` switched off.
 */
#include "combat/skills/actions/dash_actions.h"

#include "actors/enemies/base_boss_entity.h"
#include "combat/damage/damage_manager.h"
#include "combat/effects/effect_manager.h"
#include "combat/movement/ai_move_able.h"
#include "combat/skills/skill_able.h"
#include "combat/skills/skill_update.h"
#include "engine/physics/character_controller.h"
#include "foundation/update/update_manager.h"

namespace game {

namespace {

constexpr int kTicksPerSearch = 3;

// The mover's own controller comes first; an entity without a mover is asked for the component.
Ref<CharacterController> ControllerOf(const BaseEntity& entity) {
    return entity.moveAble ? entity.moveAble->Controller : entity.GetComponent<CharacterController>();
}

}  // namespace

REGISTER_ASSET(SkillAction_Displacement);
REGISTER_ASSET(SkillAction_Displacement0602);

/// One dash under way.
class SkillAction_Displacement::Dash : public SkillUpdate {
public:
    // `velocity` reads `this->action` because the parameter of that name has already been moved
    // from. This relies on `action` being declared before `velocity`, since members are
    // initialized in that order.
    Dash(Shared<SkillAction_Displacement> action, Shared<SkillContext> ctx, Ref<BaseEntity> moved, Vec3 direction)
        : SkillUpdate(std::move(ctx)),
          action(std::move(action)),
          moved(moved),
          velocity(direction * this->action->Speed) {}

    /// Its time is up.
    void End(const Shared<Skill>& skill) {
        // The dash stops before the skill does, and the skill is stopped only if `AutoStopSkill`
        // is set and the caster is a boss entity.
        Stop();
        if (action->AutoStopSkill && ctx->self.As<BaseBossEntity>()) ctx->skillAble->StopSkill(skill, false);
    }

private:
    void Tick() override {
        if (!moved) return Stop();
        // A frozen cast neither moves nor counts the tick towards the next search.
        if (ctx->TimeScale() == 0) return;
        // With a speed of 10, a frame of 0.02 and a time scale of 0.5, one tick covers 0.1.
        ControllerOf(*moved)->Move(velocity * UpdateManager::LogicFrameTime * ctx->TimeScale());
        // `ticks` is tested before it grows, so the first search falls on the fourth tick and
        // later ones on the seventh, the tenth and so on. One hit ends the searching, but the dash
        // goes on.
        if (action->DamageP > 0 && !hasHit && ticks >= kTicksPerSearch) {
            ticks -= kTicksPerSearch;
            Search();
        }
        ++ticks;
    }

    void OnStopped() override {
        if (!moved) return;
        action->ShowBody(*moved, true);
        if (action->ignorePhysic) moved->EnablePhysic();
    }

    void Search() {
        const auto found = DetectionRangeTools::GetInRangeEntity(moved->Object()->Position(), action->Range, {}, {},
                                                                 action->ignoreHitTags);
        hasHit = !found.empty();
        // Just the first entity in the result is rammed, however many are in range.
        if (hasHit) Ram(found.front());
    }

    void Ram(Ref<BaseEntity> victim) const {
        DamageManager::TransmitDamage(ctx->self, victim,
                                      {.damage = ctx->Attack(action->DamageP),
                                       .type = action->DamageType,
                                       .fromType = action->fromType,
                                       .withBuffNames = action->withBuffName});
        const float elapsed = Time::Now() - startTime;
        // The victim is pushed at the dash's own velocity for what is left of `Duration`: with 0.8
        // and a hit after 0.3 seconds, 0.5 remain.
        if (action->Repel) victim->Repel(ControllerOf(*victim), velocity, action->Duration - elapsed);
        if (!action->hitEffect.Name.empty())
            EffectManager::PlayEffect(action->hitEffect, ctx->SelfNode(), victim->Object());
    }

    Shared<SkillAction_Displacement> action;
    Ref<BaseEntity> moved;
    Vec3 velocity;
    float startTime = Time::Now();
    int ticks = 0;
    bool hasHit = false;
};

void SkillAction_Displacement::Describe(Fields& fields) {
    fields("EntityType", EntityType);
    fields("Ditction", Ditction);
    fields("AutoCalDuration", AutoCalDuration);
    fields("Duration", Duration);
    fields("Speed", Speed);
    fields("DamageP", DamageP);
    fields("Range", Range);
    fields("ignoreHitTags", ignoreHitTags);
    fields("Repel", Repel);
    fields("AutoStopSkill", AutoStopSkill);
    fields("withBuffName", withBuffName);
    fields("DamageType", DamageType);
    fields("fromType", fromType);
    fields("ignorePhysic", ignorePhysic);
    fields("hitEffect", hitEffect);
}

void SkillAction_Displacement::Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx,
                                  const Skill::ActionInfo&) {
    // With `AutoCalDuration` a `Duration` of 0 is still valid, because the travel time is added to
    // it below.
    if (!AutoCalDuration && Duration <= 0) return;
    const Ref<BaseEntity> moved = EntityType == Who::Self ? ctx->self : ctx->target;
    if (!moved.As<BaseBossEntity>()) throw Error("only an enemy can dash");

    const Vec3 way = ctx->targetPosition - ctx->SelfNode()->Position();
    // The height is dropped after normalizing, so a sloping way gives a slower ground speed. For a
    // way of (3, 4, 0) and a speed of 10, the dash moves at 6 along the ground; the travel time
    // below is 5 / 10 = 0.5 seconds, which covers exactly the 3 units of ground.
    const auto dash = MakeShared<Dash>(SharedFrom(this), ctx, moved, WithY(Normalized(way), 0));
    dash->Start();
    ShowBody(*ctx->self, false);
    if (ignorePhysic) moved->DisablePhysic();
    // The timer holds the dash and the skill, so both still exist when it fires.
    ctx->AddTimer(Duration + (AutoCalDuration ? Length(way) / Speed : 0), [dash, skill] { dash->End(skill); });
}

void SkillAction_Displacement0602::ShowBody(BaseEntity& entity, bool shown) const {
    // Switching the child rather than the entity's own object leaves the root and its components
    // active.
    entity.Object()->Child(0)->SetActive(shown);
}

}  // namespace game
