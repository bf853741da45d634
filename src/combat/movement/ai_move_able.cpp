/*
 * Turns a destination into a list of corners and pushes the character controller from one to the
 * next on logic ticks. A request goes through `SetOut`, `CalculatePath` and `StartMove`, which
 * enables the component; enabling registers it for ticks and disabling takes it off. `IUpdate`
 * then advances `m_currentPathIndex` until the end is within reach, and `StopMove` clears the path
 * and runs the callback.
 */
#include "combat/movement/ai_move_able.h"

#include "combat/movement/rotation_able.h"
#include "engine/physics/character_controller.h"
#include "engine/render/debug_lines.h"
#include "foundation/update/update_manager.h"

namespace game {

REGISTER_COMPONENT(AIMoveAble);

namespace {

/// Both ends of a path are looked for this much nearer to each other, so that they lie on the facing sides of the holes
/// that the two actors cut into the mesh.
constexpr float kEndInset = 0.5f;

}  // namespace

void AIMoveAble::Describe(Fields& fields) {
    fields("Controller", Controller);
    fields("Rotation", Rotation);
    fields("Speed", Speed);
    fields("MinDistanceOnEnd", MinDistanceOnEnd);
    fields("MinDistance", MinDistance);
    fields("SampleRangeStar", SampleRangeStar);
    fields("SampleRangeEnd", SampleRangeEnd);
}

void AIMoveAble::Awake() {
    if (!Controller) Controller = GetComponent<CharacterController>();
    SetEnabled(false);
}

void AIMoveAble::OnEnable() {
    // Enabling is undone at once while it is frozen or has no path. A path that is set while it is
    // frozen stays stored, and `SetAble(true)` starts it.
    if (m_able && !m_paths.empty()) {
        UpdateManager::RegistLogic(this);
    } else {
        SetEnabled(false);
    }
}

void AIMoveAble::OnDisable() { UpdateManager::UnRegistLogic(this); }

void AIMoveAble::SetAble(bool able) {
    m_able = able;
    SetEnabled(able);
}

void AIMoveAble::SetDestination(Vec3 targetPosition, Action<> onComplete) {
    SetOut(targetPosition, nullptr, std::move(onComplete));
}

void AIMoveAble::SetDestination(Ref<SceneObject> target, Action<> onComplete) {
    SetOut(target->Position(), target, std::move(onComplete));
}

void AIMoveAble::SetOut(Vec3 targetPosition, Ref<SceneObject> target, Action<> onComplete) {
    ClearPath();
    m_target = target;
    // The callback of a walk that is replaced is overwritten here without being run.
    m_onComplete = std::move(onComplete);
    StartMove(CalculatePath(targetPosition));
}

std::vector<Vec3> AIMoveAble::CalculatePath(Vec3 targetPosition) {
    const Vec3 position = Controller->Object()->Position();
    const Vec3 inset = Normalized(targetPosition - position) * kEndInset;
    // For a walk from x = 0 to x = 10 the mesh is sampled around 0.5 and 9.5.
    const auto from = Navigation::SamplePosition(position + inset, SampleRangeStar);
    const auto to = Navigation::SamplePosition(targetPosition - inset, SampleRangeEnd);
    // Left in the air, as by a rising pillar, it would never find a path again.
    if (!from && position.y > 0) Controller->Move(-kUp * position.y);
    if (!from || !to) return {};

    m_navMeshPath = Navigation::CalculatePath(*from, *to);
    return m_navMeshPath.corners.size() > 1 ? m_navMeshPath.corners : std::vector<Vec3>();
}

void AIMoveAble::StartMove(std::vector<Vec3> paths) {
    if (paths.empty()) return StopMove(true);
    m_currentPathIndex = 1;
    m_paths = std::move(paths);
    FaceCorner();
    SetEnabled(true);
}

void AIMoveAble::StopMove(bool complete) {
    m_target = nullptr;
    SetEnabled(false);
    ClearPath();
    // The path is cleared and the callback taken out before it runs, so it may set a new
    // destination without losing the new path or callback.
    if (complete) std::exchange(m_onComplete, nullptr)();
}

void AIMoveAble::ClearPath() {
    m_navMeshPath = {};
    m_currentPathIndex = 0;
    m_paths.clear();
}

void AIMoveAble::IUpdate() {
    if (!IsActiveAndEnabled()) return;  // It was stopped earlier in this tick.
    if (IsComplete()) return StopMove(true);
    // At scale 0 it stays registered, but neither moves nor checks whether it has arrived.
    if (timeScale == 0) return;

    const Vec3 position = Controller->Object()->Position();
    if (HasArrived(position)) return StopMove(true);

    const Vec3 toCorner = m_paths.at(m_currentPathIndex) - position;
    // The tick that reaches a corner only turns to the next one. The index may pass the last
    // corner here; the next tick then completes the walk.
    if (Length(toCorner) <= MinDistance) {
        ++m_currentPathIndex;
        return FaceCorner();
    }
    // The downward part keeps it on the ground.
    Controller->Move(Speed * (Normalized(toCorner) - kUp) * UpdateManager::LogicFrameTime * timeScale);
}

bool AIMoveAble::HasArrived(Vec3 position) const {
    // A target in reach ends the walk at any corner. The last corner counts only once it is the
    // one being walked to, so a path that passes close to its own end is not cut short.
    if (m_target && Distance(m_target->Position(), position) <= MinDistanceOnEnd) return true;
    return m_currentPathIndex == Count(m_paths) - 1 && Distance(m_paths.back(), position) <= MinDistanceOnEnd;
}

void AIMoveAble::FaceCorner() {
    if (Rotation && !IsComplete()) Rotation->LookToBySpeed(m_paths.at(m_currentPathIndex), Space::Self);
}

void AIMoveAble::DrawDebugShapes() const {
    for (int corner = 1; corner < Count(m_paths); corner += 2)
        DebugLines::Draw(m_paths.at(corner - 1), m_paths.at(corner));
}

}  // namespace game
