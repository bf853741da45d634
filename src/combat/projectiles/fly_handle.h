#pragma once

#include "foundation/update/update_able.h"

namespace game {

class FireContext;
class FlyingObject;
class FXHandle;
class SkillContext;
class TimeManager;

/// One launch of a projectile. The launcher makes it with `MakeShared`, fills it and gives it to
/// `FlyingObjectManager::FlyObject`. It is safe to hold after its end, when its callbacks are dropped.
class FlyHandle : public SharedObject {
public:
    /// Ends the flight, once.
    void CompleteFly();
    /// Reports a hit on that object, or on nothing.
    void Hit(Ref<SceneObject> gameObject);
    /// Gives the projectile back to the pool, once. With `clear` it first stops everything that the flight started.
    void Recover(bool clear);
    void Clear();
    /// Launched, and neither cleared nor recovered.
    bool IsFlying() const { return m_flyingObject && !isCleared && !isRecovered; }

    void SetLengthTimer();
    /// A delayed task that follows the flight's time scale and is cancelled with it.
    Shared<TimeManager> AddTimer(float seconds, Action<> action);
    /// Reaches the motion and the timers.
    void PassTimeScale(float scale);

    void ClearTempTimers();
    void ClearTempUpdateActions();
    void ClearEffects();

    Ref<FlyingObject> GetFlyingObject() const { return m_flyingObject; }
    void SetFlyingObject(Ref<FlyingObject> flyingObject) { m_flyingObject = flyingObject; }
    /// What moves the flight: itself or an interpolation.
    Ref<IFlyingObjectUpdateAction> FlyingUpdateAction() const;
    /// The action takes on the flight's time scale.
    void SetFlyingUpdateAction(Ticker action);

    std::vector<Shared<FXHandle>>& EffectHandles() { return m_effectHandles; }
    std::vector<Ticker>& UpdateActions() { return m_updateActions; }
    std::vector<Shared<TimeManager>>& Timers() { return m_timers; }
    /// What it has hit and now passes through.
    std::vector<Ref<SceneObject>>& HitedList() { return _tempHitList; }

    /// Whether it can outlast a hit, and so remembers what it has hit.
    bool MultipleHits() const { return _multipleHits || ejectionCount > 0 || !isCompleteOnHit; }
    void SetMultipleHits(bool value) { _multipleHits = value; }

    Vec3 StartPosition;
    Vec3 StartFlyPosition;             ///< Where the present leg began.
    Vec3 EndPosition;                  ///< Of an interpolated flight.
    Vec3 Dirction;                     ///< Of a straight flight. Its length scales the speed.
    Vec3 Angle;                        ///< The rotation at launch, in degrees.
    Ref<SceneObject> TargetTransform;  ///< What a tracking flight follows.
    Ref<SceneObject> Parent;           ///< The shooter, which it never hits.
    float MaxDuration = 0;             ///< Seconds; 0 or less for no limit.
    float Speed = 0;                   ///< Units a second, or seconds for a flight of `SpeedType::TimeLength`.
    int reflectCount = 0;              ///< How often it may bounce off walls.
    int ejectionCount = 0;             ///< How often it may jump on to another enemy.
    int ejectionIndex = 0;             ///< How often it has.
    bool isHitOnComplete = true;       ///< Its end counts as a hit on nothing.
    bool isCompleteOnHit = true;
    bool onCompleteAutoRecovery = true;  ///< Otherwise the launcher has to call `Recover`.
    bool through = false;                ///< It flies on after a hit.
    Event<Ref<FlyingObject>> OnCreate;   ///< When it has been placed, before it starts.
    Event<Ref<FlyingObject>> OnComplete;
    Event<Ref<FlyingObject>> OnRecovery;                     ///< The launch replaces it, so add to it afterwards.
    Action<Ref<FlyingObject>, Ref<SceneObject>, int> OnHit;  ///< With what it hit, if anything, and the count from 1.
    bool isBack = false;                                     ///< A boomerang is returning.
    Any Info;  ///< The launcher's. A `Ref<SceneObject>` is where a straight boomerang returns to.
    bool bMainBallistic = false;
    Shared<TimeManager> LengthTimer;
    Shared<FireContext> fireContext;
    Shared<SkillContext> skillContext;  ///< The cast that launched it, whose caster deals a landing's damage.

private:
    /// The flight, unless the pool has since given it to another launch.
    Ref<FlyingObject> OwnFlight() const;
    float FlightTimeScale() const;

    Ticker m_flyingUpdateAction;
    Ref<FlyingObject> m_flyingObject;
    std::vector<Shared<FXHandle>> m_effectHandles;
    std::vector<Ticker> m_updateActions;
    std::vector<Shared<TimeManager>> m_timers;
    std::vector<Ref<SceneObject>> _tempHitList;
    bool _multipleHits = false;
    bool _onComplete = false;
    bool _onHit = false;
    int _hitCount = 0;
    bool isCleared = false;
    bool isRecovered = false;
};

}  // namespace game
