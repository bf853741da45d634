#pragma once

#include "combat/skills/skill_context.h"
#include "foundation/pools/plain_pool.h"

namespace game {

/// A skill that its carrier has started, from then until its cooldown is over.
class SkillRuningHandle : public SharedObject, public IPoolAble, public ITimeScaleAble {
public:
    NESTED_ENUM(StateType, None, Running, CD);

    /// From the pool, and never one that somebody still holds.
    static Shared<SkillRuningHandle> Create();
    static void Release(Shared<SkillRuningHandle> handle);
    void Release() override;

    /// Ends the active part and starts the cooldown.
    void EnterCD(SkillAble& carrier);
    /// Ends whatever is left and goes back to the pool.
    void Complete(SkillAble& carrier);

    /// Shows the countdown bar over the caster, if it has an overhead bar.
    void SetSkillLineTimer(float length);
    void ClearSkillLineTimer();
    void ClearActionTimers();
    void ClearEffects() { ctx->CompleteEffects(); }
    void ClearTempUpdateActions() { ctx->CancelUpdates(); }
    void ClearTempTimers() { ctx->CancelTimers(); }

    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override;

    StateType state = StateType::None;
    Shared<Skill> skill;
    Shared<SkillContext> ctx;
    Shared<TimeManager> lengthTimer;
    Shared<TimeManager> cdTimer;
    std::vector<Shared<TimeManager>> actionTimers;

private:
    friend class SkillAble;

    void Begin(SkillAble& carrier);
    void Fire(int entryIndex);
    Shared<TimeManager> StartTimer(float seconds, Action<> action) const;
    Action<> Stopper(SkillAble& carrier, bool ignoreCD);
    void CancelStartedWork();

    bool m_handlSkillLine = false;
    float timeScale = 1;
};

}  // namespace game
