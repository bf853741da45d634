#pragma once

#include "ui/windows/ui_window_base.h"

namespace game {

/// Offers to continue an interrupted run.
class KeepFightTipWindow : public UIWindowBase {  // UNBUILT
public:
    static inline bool bIsKeep = false;
};

}  // namespace game
