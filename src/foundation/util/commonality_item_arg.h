#pragma once

#include "foundation/prelude.h"

namespace game {

/// Tags an object with an item, for other components to read.
class CommonalityItemArg : public Component {
public:
    void Describe(Fields& fields) override;

    std::string propType;
    int Id = 0;
};

}  // namespace game
