#pragma once

#include <utility>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace game {

/// A probe for a scene: it tells which physics objects below it move or lie on one another. It logs their names.
class DropDebug : public Component {
public:
    /// Notes where each collider's object is.
    static void Recodr();
    /// Logs the objects that have moved far since then, and the bodies that are awake.
    static void LogDyam();
    /// Logs each body at or below `go` once for every earlier one at exactly its position.
    static void _FindOverride(Ref<SceneObject> go, std::vector<Ref<SceneObject>>& list);

    static inline Ref<DropDebug> instance;  ///< The one that woke last.

private:
    void Awake() override;

    static inline std::vector<std::pair<Ref<SceneObject>, Vec3>> postions;
    RESETS_STATIC_MEMBERS("DropDebug", [] { postions.clear(); });
    std::vector<Ref<Collider>> allColldier;
    std::vector<Ref<RigidBody>> Rigidbodys;
};

}  // namespace game
