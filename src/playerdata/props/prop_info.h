#pragma once

#include <string>

#include "foundation/prelude.h"

namespace game {

/// A stack of one prop in one grade. Windows share the bag's own entries.
class PropInfo {
public:
    PropInfo() = default;
    PropInfo(std::string propType, int Number, int grade = 1)
        : propType(std::move(propType)), Number(Number), grade(grade) {}

    void Describe(Fields& fields);

    std::string propType;  ///< Its key in the prop table.
    int Number = 0;
    int grade = 1;
};

}  // namespace game
