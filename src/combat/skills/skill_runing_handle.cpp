/*
 * Takes one cast from Running, through a cooldown if it has one, to None and back into the pool.
 * Begin fires the entries that are due and sets timers for the others and for the cast's length;
 * when the length is over, the carrier's StopSkill calls EnterCD or Complete. Both raise the end
 * events and see that the started work is cancelled. Actions and listeners may end the cast
 * themselves, so methods hold their own references across such calls.
 */
#include "combat/skills/skill_runing_handle.h"

#include "combat/entity/base_entity.h"
#include "combat/skills/skill_able.h"
#include "combat/skills/skill_manager.h"
#include "combat/skills/skill_update.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/time/timer_pool.h"
#include "foundation/update/update_manager.h"
#include "screens/battle/bars/figure_info_item.h"

namespace game {

namespace {

// Never deleted, so the pool outlives other static objects at exit.
PlainPool<SkillRuningHandle>& Pool() {
    static auto& s_pool = *new PlainPool<SkillRuningHandle>();
    return s_pool;
}

RESETS_STATIC_STATE("SkillRuningHandle", [] { Pool() = {}; });

void Cancel(Shared<TimeManager>& timer) { MyTimeManager::RemoveTimer(std::exchange(timer, nullptr)); }

/// Empties the event first, as its listeners often stop the skill again.
void RaiseOnce(Event<>& event) {
    for (const Action<>& listener : std::exchange(event, {}).Snapshot()) Guard("end of a skill", listener);
}

Ref<FigureInfoItem> BarOf(const SkillContext& ctx) { return ctx.self ? ctx.self->figureInfo : nullptr; }

void HideCountdown(const SkillContext& ctx) {
    if (const Ref<FigureInfoItem> bar = BarOf(ctx)) bar->ShowMpSlider(false);
}

/// Drains the charge slider over the caster.
class Countdown : public SkillUpdate {
public:
    Countdown(Shared<SkillContext> ctx, float length) : SkillUpdate(std::move(ctx)), length(length), current(length) {}

private:
    void Tick() override {
        const Ref<FigureInfoItem> bar = BarOf(*ctx);
        if (!bar || current <= 0) return Stop();
        // Written before the step below, so a length of 3 shows 1 on the first tick and 0.5 once
        // 1.5 remain.
        bar->SetMpValue(current / length);
        current -= UpdateManager::LogicFrameTime * ctx->TimeScale();
    }

    void OnStopped() override { HideCountdown(*ctx); }

    float length;
    float current;
};

}  // namespace

Shared<SkillRuningHandle> SkillRuningHandle::Create() { return TakeUnheldTimer(Pool()); }

void SkillRuningHandle::Release(Shared<SkillRuningHandle> handle) { Pool().Release(std::move(handle)); }

void SkillRuningHandle::Release() {
    // Set first, so that any code set off by the cancelling below already finds the handle over.
    state = StateType::None;
    Cancel(lengthTimer);
    Cancel(cdTimer);
    if (ctx) {
        CancelStartedWork();
        ctx->Content.dictionary.Clear();
        // Complete does not raise this event, so after a cast without a cooldown its listeners are
        // dropped here unheard.
        ctx->onComplete.Clear();
    }
    skill = nullptr;
    ctx = nullptr;
}

void SkillRuningHandle::Begin(SkillAble& carrier) {
    const Shared<Skill> started = skill;
    for (int i = 0; i < Count(started->Actions); ++i) {
        const float time = started->Actions.at(i).Time;
        if (time > 0) {
            actionTimers.push_back(StartTimer(time, {this, [this, i] { Fire(i); }}));
        } else {
            Fire(i);
        }
        // An entry fired above may have ended the cast; going on would set timers on a handle that
        // is cooling or released.
        if (state != StateType::Running) return;
    }
    lengthTimer = StartTimer(skill->LengthTime, Stopper(carrier, false));
    if (skill->SkillLineTimeLength > 0) SetSkillLineTimer(skill->SkillLineTimeLength);
}

void SkillRuningHandle::Fire(int entryIndex) {
    // The action may end the cast, and with it this handle's hold on both.
    const Shared<Skill> cast = skill;
    const Shared<SkillContext> context = ctx;
    try {
        // Passes a copy, so the entry stays valid even if Actions changes while the action runs.
        SkillManager::DoAction(cast, Skill::ActionInfo(cast->Actions.at(entryIndex)), context);
    } catch (const std::exception& error) {
        const std::string listName = cast->SkillInfo ? cast->SkillInfo->AssetName() : "";
        Log::Error(Format("技能动作执行异常,{0}, {1}, Action:Element {2}", listName, cast->name, entryIndex));
        Log::Error(error.what());
        // For an entry fired at the start, this reaches StartSkill, which drops the cast.
        throw;
    }
    if (state == StateType::Running) return;

    // What the action went on to start after it had ended the cast.
    context->CancelTimers();
    context->CancelUpdates();
    context->CompleteEffects();
    // The end of the cast emptied this event, so only listeners added since then are called.
    RaiseOnce(context->onStop);
}

Shared<TimeManager> SkillRuningHandle::StartTimer(float seconds, Action<> action) const {
    const Shared<TimeManager> timer = MyTimeManager::AddTimeTask(seconds, std::move(action), true);
    timer->SetTimeScale(timeScale);
    return timer;
}

// The length timer passes false and so leads into the cooldown; the cooldown timer passes true and
// completes the handle.
Action<> SkillRuningHandle::Stopper(SkillAble& carrier, bool ignoreCD) {
    return {this, [this, carrier = Ref(carrier), ignoreCD] { carrier->StopSkill(SharedFrom(this), ignoreCD); }};
}

void SkillRuningHandle::EnterCD(SkillAble& carrier) {
    // A listener of onStop may complete the handle, which clears ctx; onComplete is still needed
    // after that.
    const Shared<SkillContext> context = ctx;
    Cancel(lengthTimer);
    // State and timer are in place before work is cancelled and listeners run, so a stop from
    // inside them does not enter the cooldown twice.
    state = StateType::CD;
    cdTimer = StartTimer(skill->CDTime, Stopper(carrier, true));
    // Sharing skills may run side by side. The first to end sets the shared timer, and one that
    // ends while it is set does not replace it.
    if (skill->ShareCD && !carrier.IsInShareCD()) carrier.m_shaderCDs = cdTimer;
    CancelStartedWork();
    RaiseOnce(context->onStop);
    RaiseOnce(context->onComplete);
}

void SkillRuningHandle::Complete(SkillAble& carrier) {
    // Leaving m_handles may drop the last other reference to this handle.
    const Shared<SkillRuningHandle> self = SharedFrom(this);
    const Shared<SkillContext> context = ctx;
    if (skill->ShareCD) carrier.m_shaderCDs = nullptr;
    Cancel(cdTimer);
    // Done before the listeners run, so a lookup from them no longer finds this cast.
    RemoveFirst(carrier.m_handles, self);
    // EnterCD has emptied this event if there was a cooldown, so its listeners are not called
    // again.
    RaiseOnce(context->onStop);
    RaiseOnce(context->onKill);
    // Without a cooldown, the started work is cancelled only in here, so the listeners above still
    // find it in the context.
    Release(self);
}

void SkillRuningHandle::CancelStartedWork() {
    ClearActionTimers();
    ClearTempTimers();
    ClearTempUpdateActions();
    ClearEffects();
    ClearSkillLineTimer();
}

void SkillRuningHandle::SetSkillLineTimer(float length) {
    const Ref<FigureInfoItem> bar = BarOf(*ctx);
    if (!bar) return;
    m_handlSkillLine = true;
    bar->ShowMpSlider(true);
    MakeShared<Countdown>(ctx, length)->Start();
}

void SkillRuningHandle::ClearSkillLineTimer() {
    // Hides the slider once, and only if this cast showed it.
    if (std::exchange(m_handlSkillLine, false)) HideCountdown(*ctx);
}

void SkillRuningHandle::ClearActionTimers() {
    for (Shared<TimeManager>& timer : actionTimers) Cancel(timer);
    actionTimers.clear();
}

void SkillRuningHandle::SetTimeScale(float scale) {
    if (scale == timeScale) return;
    timeScale = scale;
    // The context rescales only what was added through it; the timers below belong to the handle.
    if (ctx) ctx->SetTimeScale(scale);
    if (lengthTimer) lengthTimer->SetTimeScale(scale);
    if (cdTimer) cdTimer->SetTimeScale(scale);
    for (const Shared<TimeManager>& timer : actionTimers) timer->SetTimeScale(scale);
}

}  // namespace game
