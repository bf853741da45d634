/*
 * Hands a prop stack's type, count and grade to `fields`.
 */
#include "playerdata/props/prop_info.h"

namespace game {

void PropInfo::Describe(Fields& fields) {
    fields("propType", propType);
    fields("Number", Number);
    fields("grade", grade);
}

}  // namespace game
