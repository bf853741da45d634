#pragma once

#include "foundation/prelude.h"

namespace game {

class EquipInfos;
class FashionConfig;
class PropInfo;

namespace ItemMgr {

enum class EMItemType { none, equip, prop, fashion, max };

/// The one thing, of whichever kind, that a cell is asked to show.
struct ViewInfo {
    Shared<EquipInfos> equipInfos;
    Shared<PropInfo> propInfo;
    Shared<FashionConfig> fashionConfig;
    EMItemType mItemType = EMItemType::none;
};

}  // namespace ItemMgr

}  // namespace game
