/*
 * Registers the item tag as a component and lists its two fields.
 */
#include "foundation/util/commonality_item_arg.h"

namespace game {

REGISTER_COMPONENT(CommonalityItemArg);

void CommonalityItemArg::Describe(Fields& fields) {
    fields("propType", propType);
    fields("Id", Id);
}

}  // namespace game
