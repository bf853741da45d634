/*
 * Remembers the order in which windows were opened, separately for each type, in vectors whose
 * back is the top. `OnUIOpen` pushes a window, `OnUIClose` takes it out, and `GetLastUI` gives the
 * top that is to be paused, resumed or closed.
 */
#include "ui/windows/ui_stack_manager.h"

namespace game {

REGISTER_COMPONENT(UIStackManager);

UIStackManager::Stack* UIStackManager::StackOf(UIType uiType) {
    switch (uiType) {
        case UIType::GameUI: return &m_GameUIStack;
        case UIType::Fixed: return &m_fixedStack;
        case UIType::Normal: return &m_normalStack;
        case UIType::TopBar: return &m_topBarStack;
        case UIType::PopUp: return &m_popupStack;
        case UIType::TipsUI: return &m_TipsUIStack;
    }
    return nullptr;
}

void UIStackManager::OnUIOpen(Ref<UIWindowBase> ui) {
    if (Stack* stack = StackOf(ui->m_UIType)) stack->push_back(ui);
}

void UIStackManager::OnUIClose(Ref<UIWindowBase> ui) {
    // The window need not be the top: it is taken out wherever it lies, and the others keep their
    // order.
    if (Stack* stack = StackOf(ui->m_UIType)) RemoveFirst(*stack, ui);
}

Ref<UIWindowBase> UIStackManager::GetLastUI(UIType uiType) {
    Stack* stack = StackOf(uiType);
    if (!stack) throw Error("CloseLastUIWindow does not support GameUI");
    // Without this, a null entry at the back would hide the windows below it.
    std::erase(*stack, nullptr);
    return stack->empty() ? nullptr : stack->back();
}

void UIStackManager::CloseLastUIWindow(UIType uiType) {
    if (const Ref<UIWindowBase> top = GetLastUI(uiType)) top->OnClickClose();
}

void UIStackManager::DestroyAllUI() {
    for (Stack* stack :
         {&m_normalStack, &m_fixedStack, &m_popupStack, &m_topBarStack, &m_GameUIStack, &m_TipsUIStack}) {
        // The stack is emptied before its windows are destroyed, so the loop runs over a separate
        // list that changes to the member cannot disturb.
        for (const Ref<UIWindowBase>& ui : std::exchange(*stack, {})) {
            if (ui) ui->Object()->Destroy();
        }
    }
}

}  // namespace game
