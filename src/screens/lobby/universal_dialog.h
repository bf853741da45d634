#pragma once

#include "foundation/prelude.h"

namespace game {

class PanelTitle;

/// The lobby's tab bar.
class UniversalDialog : public Component {  // UNBUILT
public:
    static Ref<UniversalDialog> Instance() { return nullptr; }

    Ref<PanelTitle> panelTitle;
};

}  // namespace game
