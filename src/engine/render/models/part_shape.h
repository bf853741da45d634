#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "engine/render/models/shapes.h"

namespace engine {

/// A member of a part, or what stands for it if the part has none.
template <class T>
T MemberOr(const Json& part, std::string_view key, T otherwise) {
    const Json* value = part.Find(key);
    return value ? FromJson<T>(*value) : otherwise;
}

/// Whether a part's key names a primitive or one of the settings of primitives.
bool IsShapeKey(std::string_view key);
/// The primitive that a part describes, tapered, leant and moved to its pivot; nothing if it names none.
std::optional<shapes::Shape> ReadShape(const Json& part);
Bounds BoundsOf(const shapes::Shape& shape);

}  // namespace engine
