#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

inline constexpr int kLayerCount = 32;

/// Layers are named in the content's "Engine/Layers". An unknown name gives -1.
int LayerNamed(std::string_view name);
std::string LayerName(int layer);

/// A set of layers. Content writes it as a name, a list of names or numbers, "All", or {except: [...]}.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);
    static LayerMask FromJson(const Json& json);

    constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// A layer given in content by name or number.
int ReadLayer(const Json& json);

}  // namespace engine
