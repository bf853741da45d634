#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace game {

/// When one feature opens.
struct Unlock {
    void Describe(Fields& fields);

    std::string key;
    int unlockLevel = 0;  ///< The number of levels that must have been passed.
    std::string tips;     ///< A note for the designer.
};

/// The data asset with every unlock rule.
class UnlockInfo : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<Unlock> unlocks;
};

}  // namespace game
