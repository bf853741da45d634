/*
 * Finds entities in an area about the caster and strikes them, once or repeatedly. The plain
 * action either hits at once or hands a polling function to the coroutine manager, which counts
 * frame time. The persistent one runs a clock on logic frames that calls the plain action at each
 * beat, and the list action picks one of several areas by the index in the action's entry.
 * Repeated hits search again each time, so they follow the caster as it moves and turns.
 */
#include "combat/skills/actions/damage_actions.h"

#include "combat/entity/base_entity.h"
#include "combat/skills/skill_update.h"
#include "foundation/tasks/coroutine_manager.h"
#include "foundation/update/update_manager.h"

namespace game {

REGISTER_ASSET(SkillAction_DoDamage);
REGISTER_ASSET(SkillAction_PersistentDamage);
REGISTER_ASSET(SkillAction_DoDamageList);

void SkillAction_DoDamage::Describe(Fields& fields) {
    SkillAreaHit::Describe(fields);
    fields("fKeepTime", fKeepTime);
    fields("fInterval", fInterval);
}

void SkillAction_DoDamage::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    if (fKeepTime > 0) return KeepHitting(ctx);
    HitOnce(*ctx);
}

void SkillAction_DoDamage::HitOnce(const SkillContext& ctx) const {
    const SceneObject& caster = *ctx.SelfNode();
    Strike(ctx, FindPlayers(caster, Euler(DirctionOffset) * caster.Forward()));
}

void SkillAction_DoDamage::KeepHitting(const Shared<SkillContext>& ctx) {
    // `elapsed` starts at a full interval, so the first poll outside a pause hits. Returning true
    // ends the polling. The captured pointers keep the action and the context alive until then.
    const auto poll = [action = SharedFrom(this), ctx, remaining = fKeepTime, elapsed = fInterval]() mutable {
        if (!ctx->self) return true;
        // Leaving before either counter changes keeps paused time out of both the interval and the
        // total.
        if (IsLevelPaused()) return false;
        elapsed += Time::Delta();
        if (elapsed >= action->fInterval) {
            // The surplus is dropped, so gaps round up to whole polls: with an interval of 0.5 and
            // frames of 0.2, hits come 0.6 apart.
            elapsed = 0;
            action->HitOnce(*ctx);
        }
        remaining -= Time::Delta();
        return remaining < 0;
    };
    CoroutineManager::WaitForCheckFun(poll, [] {});
}

/// The two clocks of one call.
class SkillAction_PersistentDamage::Clock : public SkillUpdate {
public:
    Clock(Shared<SkillAction_PersistentDamage> action, Shared<Skill> skill, Shared<SkillContext> ctx,
          Skill::ActionInfo entry)
        : SkillUpdate(std::move(ctx)), action(std::move(action)), skill(std::move(skill)), entry(std::move(entry)) {}

private:
    void Tick() override {
        if (IsLevelPaused()) return;
        // `sinceHit` is tested before it advances, so the first hit comes after a full `EverTime`.
        // With frames of 0.25, `EverTime` 0.5 and `Duration` 1, the third tick hits and the fourth
        // stops the clock; a hit due exactly at the end is not made.
        if (sinceHit >= action->EverTime) {
            // Subtracting keeps the surplus, so the rhythm does not drift. One tick makes at most
            // one beat.
            sinceHit -= action->EverTime;
            // The qualified name bypasses the override, which would start another clock instead of
            // hitting. A positive `fKeepTime` still applies, so each beat then starts its own run
            // of polled hits.
            action->SkillAction_DoDamage::Do(skill, ctx, entry);
        }
        sinceHit += UpdateManager::LogicFrameTime;
        elapsed += UpdateManager::LogicFrameTime;
        if (elapsed >= action->Duration) Stop();
    }

    Shared<SkillAction_PersistentDamage> action;
    Shared<Skill> skill;
    Skill::ActionInfo entry;
    float sinceHit = 0;
    float elapsed = 0;
};

void SkillAction_PersistentDamage::Describe(Fields& fields) {
    SkillAction_DoDamage::Describe(fields);
    fields("Duration", Duration);
    fields("EverTime", EverTime);
}

void SkillAction_PersistentDamage::Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx,
                                      const Skill::ActionInfo& actionInfo) {
    // Each call gets its own clock, so overlapping casts do not share counters.
    MakeShared<Clock>(SharedFrom(this), skill, ctx, actionInfo)->Start();
}

void SkillAction_DoDamageList::DoDamageInfo::Describe(Fields& fields) {
    SkillAreaHit::Describe(fields);
    fields("ignoreTags", ignoreTags);
}

void SkillAction_DoDamageList::Describe(Fields& fields) { fields("infos", infos); }

void SkillAction_DoDamageList::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                                  const Skill::ActionInfo& actionInfo) {
    // `at` throws if the entry's index lies outside the list.
    const DoDamageInfo& info = infos.at(actionInfo.ActionIndex);
    const SceneObject& caster = *ctx->SelfNode();
    const int rays = RoundToInt(info.Angle / SkillArea::kDegreesPerRay);
    const auto isFairGame = [&info](Ref<BaseEntity> entity) {
        return !Contains(info.ignoreTags, entity->Object()->Tag());
    };
    // The offset is added in world axes, not turned with the caster: forward (0, 0, 1) plus (1, 0,
    // 0) gives (1, 0, 1), halfway between the two.
    info.Strike(*ctx, info.Find(caster, caster.Forward() + info.DirctionOffset, rays, isFairGame));
}

}  // namespace game
