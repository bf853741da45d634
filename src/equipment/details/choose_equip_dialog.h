#pragma once

#include "equipment/model/equip_infos.h"

namespace engine {
class Button;
class HorizontalLayout;
}  // namespace engine

namespace game {

class EquipChoosePanelItem;
class PropInfo;
class UIWindowBase;

/// One item's card, or the worn item's beside that of one from the bag. Both item windows hold one.
class ChooseEquipDialog : public Component {
public:
    // The first value of those windows, and what follows it.
    static constexpr int kEquip = 1;  ///< The item, the worn slot, and whether to show the worn item alone.
    static constexpr int kProp = 2;   ///< The prop, and whether to leave out its button.

    /// A new one, under the window's root.
    static Ref<ChooseEquipDialog> CreateIn(const UIWindowBase& window);

    void Describe(Fields& fields) override;

    void ShowWindow(const Shared<EquipInfos>& item, const Shared<EquipUseInfo>& worn, bool isUse);
    void ShowWindow(const Shared<PropInfo>& prop, bool isShow);
    void ShowJewel(const Shared<EquipInfos>& jewel, bool isShow);
    void ShowButtons(bool shown);
    void AfterShow();
    void OnBtnClick(Ref<Button> btn);

    Ref<UIWindowBase> uiParent;

private:
    void Awake() override;
    void OnClickOutside() { OnBtnClick(closeBtn); }
    void ShowPanels(bool both);
    void FinishStack();

    Ref<SceneObject> equipsTrf;
    Ref<HorizontalLayout> HorizontalLayoutGroup;
    Ref<EquipChoosePanelItem> equipChoosePanelItem1;
    Ref<EquipChoosePanelItem> equipChoosePanelItem2;
    Ref<Button> closeBtn;
    std::vector<Ref<SceneObject>> objsDownLeftBT;  ///< The parent of each card's buttons.
};

}  // namespace game
