#pragma once

#include "foundation/prelude.h"

namespace game {

class UIWindowBase;

using UICallBack = Action<Ref<UIWindowBase>, const Args&>;

/// Opens, closes, shows and hides windows by class name.
class UIManager {
public:
    // UNBUILT
    static Ref<UIWindowBase> OpenUIWindow(const std::string& /*name*/, UICallBack /*callback*/, bool /*isOpenParams*/,
                                          const Args& /*objs*/) {
        return nullptr;
    }

    // UNBUILT
    static void CloseUIWindow(const std::string& /*name*/, bool /*isPlayAnim*/ = true,
                              UICallBack /*callback*/ = nullptr, const Args& /*objs*/ = {}) {}
};

}  // namespace game
