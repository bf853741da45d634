#pragma once

#include <memory>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class btConvexShape;

namespace engine {

class RigidBody;
namespace physics {
struct Proxy;
class Contacts;
class PhysicsWorld;
}  // namespace physics

/// Marks a component that moves its object about. The colliders on and below that object are not scenery, so the
/// navigation mesh leaves them out.
class Mobile {
public:
    virtual ~Mobile() = default;
};

/// A convex volume that follows its object's placement and scale, and has its tag and layer. Queries find it while it
/// is active and enabled. A solid one blocks controllers and rigid bodies; a trigger only reports what enters it.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    const std::string& Tag() const { return Object()->Tag(); }
    int Layer() const { return Object()->Layer(); }

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    /// In its object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    /// The box around it in the world; just its centre while it is switched off.
    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldBounds().ClosestPoint(point); }
    /// The enabled rigid body on its object or the nearest ancestor.
    Ref<RigidBody> AttachedBody() const;

    /// Lets the two pass through each other unnoticed, for as long as both exist. Queries still find them.
    void IgnoreCollision(Collider& other, bool ignore = true);
    /// Whether the pair is ignored, or either excludes the other's layer.
    bool Ignores(const Collider& other) const;

protected:
    void Awake() override { WatchMoves(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnLayerChanged() override { OnFieldsChanged(); }

    /// Null while it is switched off.
    physics::Proxy* WorldProxy() const { return proxy.get(); }

    Vec3 center;

private:
    friend class physics::Contacts;
    friend class physics::PhysicsWorld;

    /// The shape around its centre, for an object of that scale in the world.
    virtual std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const = 0;
    virtual Quat ShapeRotation() const { return Object()->Rotation(); }

    bool isTrigger = false;
    LayerMask excludeLayers;  ///< It passes through colliders on these layers.
    std::vector<ObjectId> ignored;
    std::unique_ptr<physics::Proxy> proxy;
};

/// A box around the object's centre.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    /// Full lengths, not half.
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    Vec3 size{1};
};

/// A ball around the object's centre.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
};

/// A cylinder with round ends, along one of the object's axes.
class CapsuleCollider : public Collider {
public:
    NESTED_ENUM(Axis, X, Y, Z);

    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value);
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value);

protected:
    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::Y;

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;
};

/// The convex hull of a mesh's vertices.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    void SetVertices(std::vector<Vec3> value);

private:
    std::shared_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    std::vector<Vec3> vertices;
};

/// A touch between two solid colliders, as one of them sees it.
struct Collision {
    Ref<Collider> collider;  ///< The other one.
    Vec3 point;
    Vec3 normal;  ///< Away from the other one.

    /// The other collider's own object.
    Ref<SceneObject> Object() const { return collider->Object(); }
};

}  // namespace engine
