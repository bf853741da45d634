#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game::drive {

/// A piece of ground to keep off: all that lies within `radius` of a line, which may be moving.
struct Hazard {
    /// How far inside it a point will be after that many seconds; negative outside.
    float Depth(Vec3 point, float seconds) const;

    Vec3 from{};
    Vec3 to{};
    float radius = 0;
    Vec3 velocity{};
    bool hurtsNow = true;  ///< Otherwise it is a warning, which may be crossed on the way out.
};

/// Sees the warnings, shots and burning ground of a level, each only after a player's reaction time, and some late.
class HazardWatch {
public:
    /// `seconds` have passed since the last look.
    std::vector<Hazard> Look(float seconds);

private:
    /// Where a danger was seen, how it moves, and how long ago.
    struct Sighting {
        Ref<SceneObject> object;
        Vec3 position{};
        Vec3 velocity{};
        float age = 0;
    };

    Sighting Track(Ref<SceneObject> object, float seconds);

    RandomGenerator dice;
    std::vector<Sighting> earlier;
    std::vector<Sighting> present;
};

}  // namespace game::drive
