#pragma once

#include "combat/queries/dictionary_context.h"
#include "combat/skills/skill.h"
#include "foundation/update/update_able.h"

namespace game {

class BaseEntity;
class FXHandle;
class SkillAble;
class TimeManager;

/// One cast of a skill: who casts at whom, and what its actions have started, so that its end can cancel all that.
/// Projectiles and areas may hold it for longer than the cast lasts.
class SkillContext : public SharedObject, public ITimeScaleAble {
public:
    // These throw if the entity is gone.
    Ref<SceneObject> SelfNode() const;
    Ref<SceneObject> TargetNode() const;
    /// The caster's attack as it is now, times `factor`.
    float Attack(float factor) const;
    /// -1 is the caster itself.
    Ref<SceneObject> GetSkillFirePoint(int index) const;

    // What is added through these runs at the cast's time scale and ends with the cast.
    void AddTimer(float seconds, Action<> action);
    /// Also puts it on the logic list.
    void AddUpdate(const Ticker& update);
    /// Harmless for no effect.
    void AddEffect(const Shared<FXHandle>& effect);

    void CancelTimers();
    void CancelUpdates();
    void CompleteEffects();

    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override;

    Ref<BaseEntity> self;
    Ref<BaseEntity> target;
    Ref<SkillAble> skillAble;
    Vec3 targetPosition;  ///< The aimed point.
    Vec3 targetLocalSpacePosition;

    std::vector<Shared<FXHandle>> EffectHandles;
    std::vector<Ticker> UpdateActions;
    std::vector<Shared<TimeManager>> Timers;
    DictionaryContext Content;

    // Each is raised at most once.
    Event<> onStop;      ///< The active part has ended, whichever way.
    Event<> onComplete;  ///< It has gone into its cooldown.
    Event<> onKill;      ///< It is over, cooldown included.

    bool handleEntityState = false;  ///< The caller looks after the caster's state itself.

private:
    float timeScale = 1;
};

}  // namespace game
