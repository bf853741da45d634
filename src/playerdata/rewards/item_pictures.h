#pragma once

#include <string>
#include <string_view>

#include "foundation/prelude.h"

/// The addresses of the pictures that item cells are made of.
namespace game::ItemPictures {

inline constexpr std::string_view kCellFolder = "UIAssets/Equips/Role/New/";

/// A picture of the cells' folder, by its bare name.
inline std::string Named(std::string_view name) { return Format("{0}{1}.png", kCellFolder, name); }
inline std::string FrameName(int quality) { return Format("hero_img_5_{0}", quality); }
inline std::string Frame(int quality) { return Named(FrameName(quality)); }
inline std::string TierBadge(int quality) { return Named(Format("hero_img_12_{0}", quality)); }

inline std::string EquipIcon(std::string_view kind, std::string_view subclass, int tier) {
    return Format("UIAssets/Equips/Role/{0}_{1}_{2}.png", kind, subclass, tier);
}

}  // namespace game::ItemPictures
