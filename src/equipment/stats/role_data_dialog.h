#pragma once

#include "equipment/model/equip_data_item.h"
#include "playerdata/cells/item_base.h"
#include "ui/lists/data_item.h"
#include "ui/windows/window_shell.h"

namespace game {

/// A list of the hero's attributes. Its template says which, one for each child of "Content".
class RoleDataItem : public Component {
public:
    using RoleItem = game::RoleItem;

    void Describe(Fields& fields) override { fields("roleItems", roleItems); }
    /// Without `isFloat` it shows whole numbers, except for the attack speed.
    void UpdateData(const EquipLines& dataItems, bool isFloat);

private:
    void Awake() override;

    Ref<SceneObject> contents;
    std::vector<RoleItem> roleItems;
};

/// The cell for a piece of equipment among the hero's statistics.
class RoleEquipItem : public UniversalEquipItem {};

/// The hero's power, base statistics and summed attributes.
class RoleDataDialog : public Component {
public:
    void AfterShow();
    void OnBtnClick(Ref<Button> btn);

private:
    void Awake() override;

    Ref<Text> _capability;
    Ref<Button> _backBtn;
    Ref<RoleDataItem> baseData;
    Ref<RoleDataItem> dataInfo;
};

/// The window of the hero's statistics.
class RoleDataUIWindow : public WindowShell {
public:
    RoleDataUIWindow() : WindowShell("RoleDataDialog") {}
    void Describe(Fields& fields) override;

    using WindowShell::OnOpen;
    void OnOpen() override { RoleDataDialog->AfterShow(); }

private:
    Ref<game::RoleDataDialog> RoleDataDialog;
};

}  // namespace game
