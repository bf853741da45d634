#pragma once

#include "foundation/prelude.h"

namespace game {

/// The content of the sign-in window: the days and the two funds.
class SigninDialog : public Component {  // UNBUILT
public:
    static Ref<SigninDialog> Instance() { return nullptr; }

    void UpdateItem() {}
    void OnClickSigninItem(int /*id*/) {}
    void OnClickValueItem(int /*id*/) {}
    void OnClickGrowUpItem(int /*id*/) {}
};

}  // namespace game
