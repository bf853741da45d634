#pragma once

#include "combat/buffs/offers/get_buff_info.h"
#include "level/drops/drop_info.h"

namespace game {

class NpcShopDialogReference;

/// Draws the merchants' offers from the level's pools.
class NpcShopDialogController {
public:
    static GetBuffInfo::Entries GetArmRandmoBuff();
    static GetBuffInfo::Entries GetDinerRandmoBuff();
    static Shared<GetBuffInfo> GetCurrentLevelBuffInfo();
};

/// A merchant's offer: a set of buffs, all of them for one video or one price in diamonds.
class NpcShopDialog : public Component {
public:
    NESTED_ENUM(Type, ArmDealer, Doctor, Diner);

    static constexpr int kDiamondPrice = 30;

    /// Pauses the level, and draws an offer.
    void AfterShow(Type type, Ref<SceneObject> merchant);
    /// Resumes the level, hands over what was bought, and stores the run.
    void AfterHide();
    /// Closes the window, and a little later lets the level's tasks go on.
    void TaklComplete(bool adComplete);

private:
    void Awake() override;

    void ShowMerchant();
    void ShowOffer();
    /// False for a press that comes too soon after another, or after the purchase.
    bool AcceptPress();
    void BuyWithVideo();
    void BuyWithDiamonds();
    void TakeOffer();
    void HandOverPurchases();

    Ref<NpcShopDialogReference> m_reference;
    Type m_type = Type::ArmDealer;
    Ref<SceneObject> m_selfEntity;
    std::vector<std::string> m_onHideAddBuff;
    DropList m_onHidePickEquip;  ///< Items to lay at the merchant's feet. No merchant sells any yet.
    bool bBTDelay = false;
    bool bDisableAward = false;  ///< The offer has been taken.
    bool isLeaving = false;
    GetBuffInfo::Entries offer;
};

}  // namespace game
