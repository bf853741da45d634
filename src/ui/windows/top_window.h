#pragma once

#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_stack_manager.h"

namespace game {

/// Whether the window of that class is open, with no other above it on that layer.
inline bool IsTopWindow(UIType layer, const std::string& name) {
    const Ref<UIWindowBase> window = UIManager::GetUI(name);
    return window && window == UIManager::UIStackManager()->GetLastUI(layer);
}

}  // namespace game
