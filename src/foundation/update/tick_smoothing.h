#pragma once

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "foundation/prelude.h"

namespace game {

/// Draws an object that moves on logic steps between the places of its last two steps, so that at 60 frames a second
/// it glides instead of halting every sixth frame. Only the picture changes: between draws the object stands where
/// the steps left it, and one that something else has moved since the last step is drawn where it is.
class TickSmoothing : public System {
public:
    TickSmoothing();
    static TickSmoothing& Get() { return Engine::Get<TickSmoothing>(); }

    /// From its next logic step on, for as long as it exists.
    static void Follow(Ref<SceneObject> object);
    /// Called by the update loop after each logic step.
    void Record();

    int Order() const override;
    void Draw() override;
    /// Puts back what `Draw` moved, once the frame is drawn.
    void Restore();

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
        bool operator==(const Placement&) const = default;
    };
    struct Followed {
        Ref<SceneObject> object;
        int steps = 0;  ///< Recorded so far, up to 2.
        Placement previous;
        Placement latest;
        bool isMoved = false;  ///< Drawn elsewhere, and to be put back.
    };

    static Placement PlacementOf(const SceneObject& object) { return {object.LocalPosition(), object.LocalRotation()}; }

    std::vector<Followed> followed;
};

}  // namespace game
