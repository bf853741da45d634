#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// One fashion skin.
class FashionConfig : public BaseContent {  // UNBUILT
public:
    std::string iconName;
};

}  // namespace game
