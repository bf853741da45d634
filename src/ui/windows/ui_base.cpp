/*
 * Sets up a window's identity in `Init`, and looks up its name and rectangle on first use, keeping
 * both.
 */
#include "ui/windows/ui_base.h"

#include "engine/widgets/canvas.h"

namespace game {

void UIBase::Init(int id) {
    m_UIID = id;
    m_canvas = GetComponent<Canvas>();
    // With the kept name gone, the next `UIName` reads the object's current one.
    m_UIName.clear();
    OnInit();
}

const std::string& UIBase::UIName() {
    if (m_UIName.empty()) m_UIName = Object()->Name();
    return m_UIName;
}

Ref<RectTransform> UIBase::GetRectTransform() {
    if (!m_rectTransform) m_rectTransform = RectTransform::Of(*Object());
    return m_rectTransform;
}

void UIBase::SetSizeDelta(float w, float h) { GetRectTransform()->SetSizeDelta({w, h}); }

}  // namespace game
