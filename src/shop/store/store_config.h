#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// One offer of the store.
class StoreConfig : public BaseContent {  // UNBUILT
public:
    std::vector<int> quality;
};

}  // namespace game
