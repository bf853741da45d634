#pragma once

#include "equipment/model/equip_tools.h"
#include "equipment/model/selection_equip_infos.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class UILoopList;

/// The bag: tabs over a list of the player's equipment, jewels and props.
class Knapsack : public Component {
public:
    using SelectionEquipInfos = game::SelectionEquipInfos;
    using BagCells = EquipTools::BagCells;

    // The ids of the tabs. Any further one lists the props and the jewels.
    static constexpr int kEverythingTab = 1;
    static constexpr int kEquipmentTab = 2;

    /// One tab.
    struct InfoStruct {
        void OnClick() const;
        /// The selected tab builds the list.
        void IsShow(bool selected) const;
        /// Leaves one entry for each kind of jewel, in the place of its last and with their number.
        void FilterJewel() const;

        Ref<Knapsack> knapsack;
        int id = 0;
        Ref<Button> baseTrf;
        Ref<SceneObject> maskTrf;  ///< Shows while it is selected.
        Ref<Text> name;
    };

    void Describe(Fields& fields) override;

    /// Makes a tab of each child of "InfoBtns".
    void Init();
    /// Selects that tab and builds the list anew.
    void UpdateBtnUI(int tab);

    static BagCells EquipInfoToSelsctionInfo(const EquipList& items);
    /// Leaves out the stacks that are used up.
    static BagCells EquipInfoToSelsctionInfo(const std::vector<Shared<PropInfo>>& props);

    std::vector<InfoStruct> infoStructs;
    BagCells all;
    Ref<UILoopList> uiloopList;
    int titleIndex = kEverythingTab;  ///< The id of the first tab.
    int id = kEverythingTab;          ///< That of the current one.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGetEquip(Shared<BaseSubclassType>, Shared<EquipInfos>) { UpdateBtnUI(id); }
};

}  // namespace game
