#pragma once

#include <string_view>

#include "foundation/prelude.h"

/// The physics layers that code names.
namespace game::LayerName {

inline constexpr const char* GamePlay = "GamePlay";  ///< Fighting entities.
inline constexpr const char* Skilling = "Skilling";  ///< A boss whose physics is off during a skill.

inline LayerMask Only(std::string_view name) { return {1u << (static_cast<unsigned>(LayerNamed(name)) % kLayerCount)}; }
inline LayerMask Not(std::string_view name) { return ~Only(name); }

}  // namespace game::LayerName

/// The sorting layers of the interface, from back to front.
namespace game::SortLayers {

inline constexpr const char* Default = "Default";
inline constexpr const char* UILow = "UILow";
inline constexpr const char* UIMid = "UIMid";
inline constexpr const char* UIHeight = "UIHeight";
inline constexpr const char* UITop = "UITop";

}  // namespace game::SortLayers
