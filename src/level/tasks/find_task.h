#pragma once

#include "foundation/types/ui_dialog_type.h"
#include "level/tasks/find_info.h"
#include "level/tasks/task_function_base.h"

namespace game {

class DetectionFindTask;
class FXHandle;
class GuideEffectEntity;
class LevelProp;

/// Sends the hero to a point, where it has to stay for a while. The level's exit first grants the level's experience.
class FindTask : public TaskFunctionBase {
public:
    using TaskFunctionBase::StartTask;
    void StartTask(Shared<TaskConditionInfo> info) override;
    /// The marker belongs to the pool, and would otherwise go on showing in the next scene.
    void OnTaskDestory() override { HideEffect(); }

    virtual void DefaultStartFindTask() {}
    virtual void DefaultEnterRange();
    virtual void DefaultExitRange();
    virtual void DefaultStayRange();

protected:
    Shared<FindObjectInfo> findObjectInfo;
    Shared<LevelProp> levelProp;
    Event<> action;  ///< When the stay is complete.
    Ref<GuideEffectEntity> guideEffect;

private:
    static DetectionFindTask& Detector();

    void GrantExperience();
    void OnPanel(UIDialogType window, bool isShown);
    void StartFindTask();
    void StartWeaponFind();
    void GeneralFindTask(FindAfterType findAfter);

    bool UsesMarker() const { return findObjectInfo->effect != FindObjectInfo::kNoMarker; }
    bool IsMarkerReady() const { return !UsesMarker() || (m_fxHandle && guideEffect); }
    void GetEffect();
    void SetGuideEffectAction(Ref<SceneObject> fx);
    void HideEffect();

    void ShowStay();
    void HideBar() const;
    void CompleteStay();

    void AfterBomb();
    void PlaceBomb();

    static inline Shared<FXHandle> m_fxHandle;  ///< The marker, which one find hands on to the next.
    RESETS_STATIC_MEMBERS("FindTask", [] { m_fxHandle = nullptr; });
    static inline Ref<FindTask> markerUser;
    float time = 0;  ///< Seconds of unbroken stay.
    Shared<FindTask> weaponFind;
};

/// A find that ends with the hero picking up a gun.
class FindObjectTask : public FindTask {
public:
    FindObjectTask(Shared<TaskConditionInfo> condition, Shared<FindObjectInfo> entry, Shared<LevelProp> row);

    void DefaultStartFindTask() override;

private:
    void TakeWeapon();

    Ref<SceneObject> prop_Weapon;
};

}  // namespace game
