#pragma once

#include "foundation/prelude.h"

namespace game {

/// The name, health and charge bars over an entity.
class FigureInfoItem : public Component {  // UNBUILT
public:
    void ShowMpSlider(bool /*show*/) {}
    void SetMpValue(float /*value*/) {}
    /// The shield bar.
    void ShowAndHide(bool /*isBool*/) {}
    void UptateShield(float /*value*/) {}
};

}  // namespace game
