/*
 * Sets up simple street scenes for the physics tests and advances them one physics step per frame.
 * The shapes are all made the same way, an object at a position with one component on it, so a
 * test can go on to the object through the returned component. Walking alternates a controller's
 * move with a frame, so that bodies and triggers see the person at each place along the way.
 */
#pragma once

#include "engine/physics/character_controller.h"
#include "support/engine_fixture.h"

namespace engine::testing {

/// Boxes and people at the game's scale.
class StreetFixture : public EngineFixture {
protected:
    template <class T>
    static Ref<T> Place(Vec3 position) {
        const Ref<SceneObject> object = SceneObject::Create(ClassName<T>());
        // The position is set before the component is added, so the component never exists at the
        // origin first.
        object->SetPosition(position);
        return object->AddComponent<T>();
    }

    static Ref<BoxCollider> Box(Vec3 center, Vec3 size) {
        const Ref<BoxCollider> box = Place<BoxCollider>(center);
        box->SetSize(size);
        return box;
    }

    /// Its top is at the height of `center`.
    static Ref<BoxCollider> Ground(Vec3 center = {}, float side = 400) { return Box(center - kUp, {side, 2, side}); }
    static Ref<CharacterController> Person(Vec3 feet) { return Place<CharacterController>(feet); }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) engine->RunFrame(Time::kPhysicsStep, false);
    }

    /// Walks as the hero does, pressed to the ground.
    void Walk(Ref<CharacterController> person, Vec3 velocity, int steps) {
        for (int i = 0; i < steps; ++i) {
            // Subtracting the up vector adds a downward speed of 1, which keeps the feet pressed
            // down between steps.
            person->Move((velocity - kUp) * Time::kPhysicsStep);
            Step();
        }
    }
};

// The leading colons are needed, since plain "testing" would mean engine::testing here. The limit
// itself still counts as near, and a position that is not a number fails, because its comparison
// is false.
inline ::testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 0.01f) {
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace engine::testing
