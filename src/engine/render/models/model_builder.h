#pragma once

#include "engine/render/models/model.h"

namespace engine {

/// Turns a list of parts into meshes. Throws, naming file and line, on a mistake.
ModelMeshes BuildModel(const Json& parts, const Palette& palette, int variant);

}  // namespace engine
