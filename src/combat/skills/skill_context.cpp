/*
 * Records the timers, updates and effects that a cast starts, so that they can be ended or
 * rescaled together. The Add methods apply the current time scale and list the item, the Cancel
 * and Complete methods end one kind each, and SetTimeScale passes a later change on to what is
 * still listed.
 */
#include "combat/skills/skill_context.h"

#include "combat/effects/fx_handle.h"
#include "combat/entity/base_entity.h"
#include "combat/skills/skill_able.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/update/update_manager.h"

namespace game {

Ref<SceneObject> SkillContext::SelfNode() const { return self->Object(); }

Ref<SceneObject> SkillContext::TargetNode() const {
    if (!target) throw Error("the skill has no target");
    return target->Object();
}

float SkillContext::Attack(float factor) const { return self->baseInfo->Atk() * factor; }

Ref<SceneObject> SkillContext::GetSkillFirePoint(int index) const {
    // Any index other than -1 must lie within the carrier's fire points, or at() throws.
    return index == -1 ? SelfNode() : skillAble->skillFirePoints.at(index);
}

void SkillContext::AddTimer(float seconds, Action<> action) {
    Timers.push_back(MyTimeManager::AddTimeTask(seconds, std::move(action), true));
    Timers.back()->SetTimeScale(timeScale);
}

void SkillContext::AddUpdate(const Ticker& update) {
    if (const auto scalable = update.As<ITimeScaleAble>()) scalable->SetTimeScale(timeScale);
    UpdateActions.push_back(update);
    UpdateManager::RegistLogic(update);
}

void SkillContext::AddEffect(const Shared<FXHandle>& effect) {
    if (!effect) return;
    effect->SetTimeScale(timeScale);
    EffectHandles.push_back(effect);
}

void SkillContext::CancelTimers() {
    for (const Shared<TimeManager>& timer : std::exchange(Timers, {})) MyTimeManager::RemoveTimer(timer);
}

void SkillContext::CancelUpdates() {
    for (const Ticker& update : std::exchange(UpdateActions, {})) UpdateManager::UnRegistLogic(update);
}

void SkillContext::CompleteEffects() {
    // The list is emptied first, so a call back into this context while an effect completes cannot
    // upset the loop.
    for (const Shared<FXHandle>& effect : std::exchange(EffectHandles, {})) {
        // An effect that ended by itself may still be listed and must not be completed twice.
        if (!effect->isComplete) effect->Complete();
    }
}

void SkillContext::SetTimeScale(float scale) {
    if (scale == timeScale) return;
    timeScale = scale;
    for (const Ticker& update : UpdateActions) {
        if (const auto scalable = update.As<ITimeScaleAble>()) scalable->SetTimeScale(scale);
    }
    for (const Shared<TimeManager>& timer : Timers) timer->SetTimeScale(scale);
    for (const Shared<FXHandle>& effect : EffectHandles) {
        if (!effect->isComplete) effect->SetTimeScale(scale);
    }
}

}  // namespace game
