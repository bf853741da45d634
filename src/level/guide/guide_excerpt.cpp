/*
 * Registers the excerpt asset and names the four fields that make up a step.
 */
#include "level/guide/guide_excerpt.h"

namespace game {

REGISTER_ASSET(GuideExcerpt);

void GuideExcerptInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("actionType", actionType);
    fields("actionValue", actionValue);
    fields("messageValue", messageValue);
}

}  // namespace game
