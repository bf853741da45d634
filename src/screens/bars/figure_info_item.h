#pragma once

#include "foundation/prelude.h"

namespace game {

class BaseInfo;

/// The name, health and charge bars over an entity.
class FigureInfoItem : public Component {  // UNBUILT
public:
    void InitInfo(Color /*color*/, bool /*nameShow*/) {}
    void IsShow(bool /*b*/) {}
    void ShowHpSlider(bool /*b*/) {}
    void PlayerShow() {}
    void ShowMpSlider(bool /*show*/) {}
    void SetMpValue(float /*value*/) {}
    /// The shield bar.
    void ShowAndHide(bool /*isBool*/) {}
    void UptateShield(float /*value*/) {}

    Ref<BaseInfo> baseInfo;
};

}  // namespace game
