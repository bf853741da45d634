#pragma once

#include "equipment/model/selection_equip_infos.h"
#include "equipment/screen/equip_cell.h"
#include "ui/lists/ui_componet.h"

namespace game {

/// A cell of the bag. The equipment page and the decompose screen take theirs from one pool.
class EquipLoopListItem : public UIComponet, public EquipCell {
public:
    void Describe(Fields& fields) override;
    void UpdateDataItem(const Any& data) override;
    void Recycle() override;

    /// Opens the details, or on the decompose screen selects or deselects the item.
    void OnClickEquipBtn();

    Shared<SelectionEquipInfos> infos;

private:
    void OnDisable() override { ReleaseGlow(); }

    void ShowEquip();
    void ResolveUpdateData();
    void ShowProp();
    void ShowLevelText(std::string text);
    bool BeatsWhatIsWorn() const;
    void ToggleSelection();
    void OpenDetails();

    Ref<SceneObject> selectionTrf;
    Shared<EquipInfos> equipInfos;
    Shared<PropInfo> propInfo;
    Shared<SelectionEquipInfos> selectionEquip;
    bool isResolveDialog = false;
    bool isSelection = false;
};

}  // namespace game
