/*
 * Registers two marker components and lists the style and language ids as fields of the first.
 */
#include "ui/widgets/editor_marks.h"

namespace game {

REGISTER_COMPONENT(UIStyleComponent);
REGISTER_COMPONENT(ShowLayer);

void UIStyleComponent::Describe(Fields& fields) {
    fields("m_styleID", m_styleID);
    fields("m_languageID", m_languageID);
}

}  // namespace game
