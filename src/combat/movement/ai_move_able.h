#pragma once

#include "engine/navigation/navigation.h"
#include "foundation/update/update_able.h"

namespace engine {
class CharacterController;
}

namespace game {

class RotationAble;

/// Walks an actor along a path on the navigation mesh, on logic ticks. It is enabled only while it walks.
class AIMoveAble : public Component, public IUpdateAble, public ITimeScaleAble {
public:
    void Describe(Fields& fields) override;

    /// Where there is no path, `onComplete` runs inside the call.
    void SetDestination(Vec3 targetPosition, Action<> onComplete = {});
    /// Walks to where the target is now, and ends early if it comes within reach.
    void SetDestination(Ref<SceneObject> target, Action<> onComplete = {});
    /// The first point is where it stands.
    void StartMove(std::vector<Vec3> paths);
    /// Without `complete` the callback is kept for the next completion.
    void StopMove(bool complete = false);
    void ClearPath();
    bool IsComplete() const { return m_currentPathIndex >= Count(m_paths); }
    /// Empty if there is no path.
    std::vector<Vec3> CalculatePath(Vec3 targetPosition);

    bool Able() const { return m_able; }
    /// Freezes it, or lets it walk on.
    void SetAble(bool able);
    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float scale) override { timeScale = scale; }
    void IUpdate() override;
    void DrawDebugShapes() const;

    Ref<CharacterController> Controller;  ///< Its own object's, unless the template names one.
    Ref<RotationAble> Rotation;           ///< Without one it does not turn.
    float Speed = 10;
    float MinDistanceOnEnd = 2.5f;  ///< How near it comes to the target or the last corner.
    float MinDistance = 2.5f;       ///< How near to any other corner.
    float SampleRangeStar = 3;      ///< How far off the mesh it may start.
    float SampleRangeEnd = 3;       ///< How far off the mesh its destination may lie.

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetOut(Vec3 targetPosition, Ref<SceneObject> target, Action<> onComplete);
    bool HasArrived(Vec3 position) const;
    void FaceCorner();

    Action<> m_onComplete;
    NavPath m_navMeshPath;
    std::vector<Vec3> m_paths;
    int m_currentPathIndex = 0;
    Ref<SceneObject> m_target;
    bool m_able = true;
    float timeScale = 1;
};

}  // namespace game
