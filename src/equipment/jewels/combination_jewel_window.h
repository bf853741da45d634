#pragma once

#include "equipment/screen/equip_display.h"
#include "ui/windows/window_shell.h"

namespace engine {
class Text;
}

namespace game {

class JewelItem;

/// Merges three equal jewels, for diamonds, into one of the next grade.
class CombinationJewelWindow : public WindowShell {
public:
    CombinationJewelWindow() : WindowShell(AnimStep::DirectCompletion(), AnimStep::Default()) {}
    void Describe(Fields& fields) override;

    using WindowShell::OnOpen;
    /// Drops the choice and lists the bag's jewels anew.
    void OnOpen() override;
    void OnClickClose() override;
    /// Chooses the group of `count` jewels that `cell` shows.
    void ItemClickCB(Shared<EquipInfos> jewel, int count, Ref<SceneObject> cell);
    void OnCombinClickCB();

    bool bIsCombining = false;  ///< From the payment until the list is rebuilt.

private:
    void EmptySlots();
    void ListJewels();
    void ShowGroup(Ref<SceneObject> cell, const EquipList& group);
    void Deselect();
    void ShowResult(const std::string& index);
    /// Takes three jewels of the chosen group and grants the one that they make.
    void Exchange();
    void PlayMerge();
    void FinishMerge();
    void ReportResult() const;

    Ref<SceneObject> objCombinBT;
    Ref<Text> txt_price;
    Ref<SceneObject> objJewel;  ///< The pattern of the list's cells.
    std::vector<Ref<SceneObject>> listJewel;
    Ref<Text> textEquipName;
    Ref<Text> textProperty;
    std::vector<Ref<JewelItem>> arrCombin;
    Ref<JewelItem> objCombinResult;
    int price = 20;  ///< Diamonds for each tier of the chosen jewel.

    EquipDisplay::JewelGroups dicJewel;
    Shared<EquipInfos> equipInfosCombination;
    Ref<SceneObject> objSelectJewel;
    Shared<EquipInfos> equipInfosCombinationResult;
};

}  // namespace game
