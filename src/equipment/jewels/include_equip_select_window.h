#pragma once

#include "equipment/screen/equip_display.h"
#include "ui/windows/ui_window_base.h"

namespace engine {
class Text;
}

namespace game {

class SettleAccountsItem;

/// A row of the jewel picker: one kind of jewel, and how many are owned.
class SelectJewelItem : public Component {
public:
    using Choose = Action<Shared<EquipInfos>>;

    void Describe(Fields& fields) override;
    void Show(const Shared<EquipInfos>& jewel, Choose choose, int num);
    void OnIncludeClickCB();

private:
    Ref<SettleAccountsItem> settleAccountsItem;
    Ref<Text> textName;
    Ref<Text> textProperty;
    Choose funClick;
    Shared<EquipInfos> equipInfos;
};

/// Lists the jewels that fit an item, and inlays the chosen one. Its values: the socket's index and the item's kind.
class IncludeEquipSelectWindow : public UIWindowBase {
public:
    void Describe(Fields& fields) override;
    using UIWindowBase::OnOpen;
    void OnOpen(const Args& objs) override;

private:
    void Inlay(Shared<EquipInfos> jewel);

    Ref<SceneObject> objItem;  ///< The pattern of the rows.
    AllEquipType equipTypeSelect = {};
    int iSlotIndex = -1;
    std::vector<Ref<SceneObject>> listJewel;
    EquipDisplay::JewelGroups dicJewel;
};

}  // namespace game
