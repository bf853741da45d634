#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/effects/particle_settings.h"

namespace engine {

/// Flat triangles about one unit across, around the origin, pointing along +y.
struct ParticleOutline {
    /// A corner of the outline, with its opacity and shade.
    struct Corner {
        Vec2 position{};
        float opacity = 1;
        float shade = 0;  ///< Towards white above 0, towards black below.
    };

    static const ParticleOutline& Of(ParticleShape shape);

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
