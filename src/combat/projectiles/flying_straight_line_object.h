#pragma once

#include "combat/projectiles/flying_object.h"

namespace game {

class BaseEntity;

/// Flies along its handle's direction. It can bounce off walls, and jump from an enemy on to the next.
class FlyingStraightLineObject : public FlyingObject, public IFlyingObjectUpdateAction {
public:
    using Entities = std::vector<Ref<BaseEntity>>;

    void Describe(Fields& fields) override;

    void StartUpdate(bool reset) override;
    void StopUpdate() override;
    void IUpdate() override;
    float TimeScale() const override { return FlyingObject::TimeScale(); }
    void SetTimeScale(float scale) override { FlyingObject::SetTimeScale(scale); }

    void OnHit(Ref<SceneObject> hitedGo) override;

    /// Uses up a reflection, even if no wall lies on its line.
    void Reflect(Ref<SceneObject> obstacle);
    /// Turns to the nearest other enemy. Returns whether there was one.
    bool Ejection(Ref<BaseEntity> fromEntity);
    /// Prefers those that it has not hit, and among them those that no bullet of its volley has chosen.
    Entities SelectCanEjectionList(Ref<BaseEntity> fromEntity, Entities list, const Entities& fireContextEjectioneds);
    static Ref<BaseEntity> GetMinDistanceEntity(Vec3 startPosition, const Entities& list);

    float CollidierRange = 6;       ///< The radius of its contact test.
    float RandomRotationSpeed = 0;  ///< Degrees a second. Above 0 it tumbles instead of facing its way.
    int reflectCount = 0;           ///< Left.
    int ejectionCount = 0;          ///< Left.

protected:
    void OnStartFly(const Shared<FlyHandle>& flying) override;
    void OnTimeScaleUpdate(float /*scale*/) override {}
    void OnCollider(Ref<Collider> item) override;
    bool CanHit(Ref<SceneObject> object) const override;
    void OnDisable() override { StopUpdate(); }
    virtual void CheckCollider() { CheckColliderSphere(CollidierRange); }

    // The steps of a tick
    virtual void Advance();
    void CheckColliderWhenDue();
    void Spin();

    static bool IsWall(const SceneObject& object);
    /// Jumps on from what it has hit, if that is an actor and it has a jump left.
    bool TryEjection(Ref<SceneObject> hitedGo);

private:
    void StartLeg(Vec3 from, Vec3 direction);

    Vec3 m_rotationDirction;
    int m_frameOverlap = 1;  ///< Ticks between contact tests.
    int m_currentFrame = 0;
    Entities m_tempNotHitedList;
    Ref<SceneObject> bouncedOff;  ///< The wall that this leg leads away from.
};

/// A straight flight that tests for contact with a box.
class FlyingStraightLineObjectBox : public FlyingStraightLineObject {
public:
    void Describe(Fields& fields) override;

    Vec3 halfExtents;

protected:
    void CheckCollider() override { CheckColliderBox(halfExtents); }
};

}  // namespace game
