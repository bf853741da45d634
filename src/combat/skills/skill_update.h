#pragma once

#include "combat/skills/skill_context.h"

namespace game {

/// Base of the work that one call of an action does on every logic tick, until it or its cast stops.
class SkillUpdate : public SharedObject, public IUpdateAble {
public:
    explicit SkillUpdate(Shared<SkillContext> ctx) : ctx(std::move(ctx)) {}

    void Start();
    /// No tick follows, not even in the run of the list that is under way. A second call does nothing.
    void Stop();

    void IUpdate() final;

protected:
    virtual void Tick() = 0;
    virtual void OnStopped() {}

    const Shared<SkillContext> ctx;

private:
    bool running = false;
};

/// Whether a level is running and paused.
bool IsLevelPaused();
/// Deals a blow now, or during a pause as soon as that has ended.
void OutsidePause(Action<> blow);

}  // namespace game
