#pragma once

#include <vector>

#include "ui/windows/ui_window_base.h"

namespace game {

/// One stack of open windows for each `UIType`.
class UIStackManager : public Component {
public:
    void OnUIOpen(Ref<UIWindowBase> ui);
    void OnUIClose(Ref<UIWindowBase> ui);

    /// The top of that stack, or nothing.
    Ref<UIWindowBase> GetLastUI(UIType uiType);
    /// Asks that top to close, as its close button does.
    void CloseLastUIWindow(UIType uiType);
    void DestroyAllUI();

    using Stack = std::vector<Ref<UIWindowBase>>;

    Stack m_normalStack;
    Stack m_fixedStack;
    Stack m_popupStack;
    Stack m_topBarStack;
    Stack m_GameUIStack;
    Stack m_TipsUIStack;

private:
    /// Null for a value that is no layer.
    Stack* StackOf(UIType uiType);
};

}  // namespace game
