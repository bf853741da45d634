#pragma once

#include "shop/top_ups/diamond_packs.h"
#include "ui/windows/ui_window_base.h"

namespace game {

/// Sells diamonds wherever the player runs short of them. A purchase closes it.
class BuyDiamUIWindow : public UIWindowBase {
public:
    using DiaInfo = DiamondPacks::DiaInfo;

    void Describe(Fields& fields) override;

    using UIWindowBase::OnOpen;
    void OnOpen() override { SetBuyState(); }

    void SetBuyState() { packs->Refresh(); }
    void SetPlaneInfo() {}

private:
    void Start() override;
    void OnDestroy() override;

    Ref<DiamondPacks> packs;
};

}  // namespace game
