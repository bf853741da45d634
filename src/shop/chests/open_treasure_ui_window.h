#pragma once

#include "foundation/types/item_type.h"
#include "shop/chests/chest_offer.h"
#include "ui/windows/window_shell.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class AwardInfo;
class EquipInfos;
class PropItem_New;
class UIFXHander;

/// Deals what a chest has granted as cards, turns them over, and offers the next chest of that kind.
class OpenTreasureBoxDialog : public Component {
public:
    /// The effect over a card of that quality; empty below purple.
    static std::string GetEffectName(bool isOne, int itemColor);

    void Describe(Fields& fields) override;

    /// Takes the values of `ChestOffer::Draw`.
    void AfterShow(const Args& pars);
    void OnBtnClick(Ref<Button> btn);
    void SetEffectHide();

private:
    // Seconds
    static constexpr float flyTime = 0.2f;
    static constexpr float flyDelayTime = 0.12f;
    static constexpr float turnTime1 = 0.12f;
    static constexpr float turnTime2 = 0.1f;

    void Awake() override;

    void ClearCards();
    void OpenChest(ChestKind boxIndex);
    void ShowCost();
    void ShowName(const std::string& text, int quality);
    void Reveal(const AwardInfo& award);
    void Reveal(const Shared<EquipInfos>& item, int index, int maxNum);
    void OpenAgain();

    Task DrawTheItems(int index, ItemType itemType, std::string itemName, int itemColor, int maxNum);
    /// Ends the cover once that many cards have been turned.
    Task SetButtonCanClick(int cards);

    Ref<Image> icon;
    Ref<Text> num;
    Ref<Text> name;
    Ref<Button> _breakBtn;
    Ref<Button> _openBtn;
    Ref<SceneObject> down;
    Ref<SceneObject> img_videoIcon;
    Ref<SceneObject> effectsBox1;
    Ref<SceneObject> effectsBox2;
    Ref<ClipPlayer> skeletonGraphic1;
    Ref<ClipPlayer> skeletonGraphic2;
    std::vector<Ref<PropItem_New>> propItems;  ///< Ten for the ten chests, then one for a single chest.
    std::vector<Vec3> itemsPos;

    ChestOffer next;
    std::vector<Shared<UIFXHander>> uIFXHanders;
};

/// The window around `OpenTreasureBoxDialog`.
class OpenTreasureUIWindow : public WindowShell {
public:
    OpenTreasureUIWindow() : WindowShell(AnimStep::DirectCompletion(), AnimStep::DirectCompletion()) {}
    void Describe(Fields& fields) override;

    using WindowShell::OnOpen;
    void OnOpen(const Args& pars) override;

private:
    Ref<OpenTreasureBoxDialog> openTreasureBoxDialog;
};

}  // namespace game
