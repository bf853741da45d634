#pragma once

#include "foundation/types/effect_play_info.h"
#include "foundation/update/update_able.h"

namespace game {

class FXController;
class TimeManager;
class UpdateAction;

/// Where and how an effect plays.
struct EffectSetting {
    Vec3 ScaleAdd{};
    Quat Rotation{};
    Ref<SceneObject> Parent{};
    Vec3 LockPosition{};  ///< The offset from `LockToPosition`.
    RelativeType LockPositionRelativeType = RelativeType::World;
    Ref<SceneObject> LockToPosition{};  ///< What it follows without turning.
    bool UserLocalSpace = false;        ///< Its position and rotation are relative to `Parent`.
    Event<> OnRelease{};                ///< When it has ended.
    bool IsCanTimeScale = false;
    int SoundID = 0;
    float EndDuration = 0;
    Action<Ref<SceneObject>> OnCreateComplete{};
    bool UnSyncLoad = false;  ///< Its object is made inside the call, even if the template has to be loaded.
    bool DontCompleteOnLevelClear = false;
};

/// One play of an effect. It is never used again, so it is safe to hold after its end.
class FXHandle : public SharedObject, public ITimeScaleAble {
public:
    FXHandle(std::string name, EffectSetting setting) : name(std::move(name)), setting(std::move(setting)) {}

    /// Ends it now. A second call only logs an error.
    void Complete();
    /// Ends it after its end animation, or now if it has none.
    void PlayEndAnimationAndComplete();
    /// Ends it, with its end animation, that many of its own seconds from now; never for 0 or less.
    void SetCompleteTimer(float duration);

    float TimeScale() const override { return timeScale; }
    /// Only if its setting allows.
    void SetTimeScale(float scale) override;

    /// Follows that node from the next logic tick on, and hides while the node is inactive.
    void SetLockPositionAction(Ref<SceneObject> lockToPosition);
    void ClearLockPositionAction();

    /// Calls back once `fxObject` is there: inside this call if it already is.
    void onCreateComplete(Action<> callback);
    Ref<SceneObject> fxGameObject() const { return fxObject; }

    std::string name;
    Ref<SceneObject> fxObject;  ///< Empty until its template has arrived. After the end it belongs to the pool.
    Ref<FXController> fxCtrl;
    EffectSetting setting;
    bool isComplete = false;
    bool isInited = false;

private:
    friend class EffectManager;

    void CreateObject(Ref<SceneObject> original, Vec3 position);
    void Place(Vec3 position);
    void Follow(Ref<SceneObject> node);
    void ReturnObject();
    void SetParticleSpeed(float speed);
    void StartTimer(Shared<TimeManager>& timer, float seconds, void (FXHandle::*then)());

    Shared<TimeManager> completeTimer;
    Shared<TimeManager> endAnimatiorTimer;
    Action<> _onCreateComplete;
    Shared<UpdateAction> m_lockPositionAction;
    Vec3 pooledScale{1};
    float timeScale = 1;
};

}  // namespace game
