#pragma once

#include "screens/battle/buff_choice/buff_item.h"

namespace game {

class BuffUIWindow;

/// Offers three buffs for each level gained, and then to double the last pick. The hero gets the picks as it closes.
class BuffDialog : public Component {
public:
    using BuffItem = game::BuffItem;
    /// The double-power offer, the first pick, a further pick.
    NESTED_ENUM(EMShowState, ExtraPower, Normal, Multiple);

    void Describe(Fields& fields) override;
    void AfterShow(const Args& pars);
    void AfterHide();
    /// Closes the window if there is nothing left to offer.
    void DisplayBuff(EMShowState show);
    void GetBuffConfig();
    void UpdateBuffItem(EMShowState show);
    void BuffItemOnClick(int index);
    void OnBtnClick(Ref<Button> btn);
    /// Draws the offer anew, from the better pools.
    void GetResetBuff(Ref<Button> btn);
    void GetDoublePower(Ref<Button> btn);
    /// Goes on to the next pick, or to the double-power offer, or closes the window.
    void Hide();

    const std::vector<GetBuff>& Offer() const { return getBuffs; }

    std::vector<std::string> selectionBuff;  ///< The picks of this opening, in order.

private:
    void Awake() override;
    void DrawOffer(GetBuffInfo::GetBuffType pools);
    void ShowPickControls();
    void ShowOffer();
    void ShowDoublePower();
    void ShowDoublePowerControls();
    void ChangeOffer(EMShowState next);
    void WatchVideo();
    /// What the two buttons buy: a new offer, or the double power.
    void Grant(Ref<Button> btn);
    void EnableButtons(bool enable);
    void Close();

    Ref<BuffUIWindow> window;
    Ref<SceneObject> content;  ///< Its children are the cards.
    Ref<Button> _back;         ///< Declines the double power.
    Ref<Button> _adBtn;
    Ref<Button> btn_diamsBuy;
    Ref<Text> _titleXpLevelTxt;
    Ref<Text> _titleTipsTxt;
    Ref<Text> _adBtnTxt;
    Ref<Text> _diamsBtnTxt;
    Ref<Image> img_videoIcon;
    std::vector<GetBuff> getBuffs;  ///< The offer.
    std::vector<BuffItem> contentBuffs;
    Ref<Text> extraDesc;
    int getBuffCount = 0;  ///< The picks that are left.
    int resetBuffPrice = 20;
    EMShowState curState = EMShowState::Normal;
    GetBuffInfo getBuffInfo;  ///< A copy of the level's pools, which a draw uses up.
};

}  // namespace game
