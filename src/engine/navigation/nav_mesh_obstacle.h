#pragma once

#include "engine/physics/collider.h"

namespace engine {

namespace navigation {
class NavWorld;
}

/// Cuts a round hole in the navigation mesh from the moment it is enabled and carving. When its object moves the hole
/// closes, to open again once the object has stood still for half a second.
class NavMeshObstacle : public Component, public Mobile {
public:
    void Describe(Fields& fields) override;

    bool IsCarving() const { return carving; }
    void SetCarving(bool value);

private:
    friend class navigation::NavWorld;

    void OnEnable() override;
    void OnDisable() override;
    void FollowObject();
    void SetHoleOpen(bool open);

    float radius = 2.5f;  ///< Of the hole itself: no clearance is added.
    bool carving = true;

    bool holeOpen = false;
    Vec3 restingPlace;
    float restingTime = 0;
};

}  // namespace engine
