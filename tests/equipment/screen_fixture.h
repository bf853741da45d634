/*
 * Gives tests of the equipment page a shared start and short calls for working the screen and
 * reading it back. SetUp reaches the page through scripted input, then subscribes to the seven-day
 * event, so sevenDays holds only what is reported after that. Taps go through the same script
 * commands, while the lookups read windows, red points and list cells directly.
 */
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "equipment/equipment_fixture.h"
#include "equipment/screen/equip_dialog.h"
#include "equipment/screen/equip_loop_list_item.h"
#include "equipment/screen/knapsack.h"
#include "foundation/events/event_center.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/unlocks/unlock_manager.h"
#include "ui/lists/ui_loop_list.h"
#include "ui/windows/ui_manager.h"

namespace game {

using ::testing::IsSupersetOf;

/// A new player on the lobby's equipment page.
class EquipScreenFixture : public EquipmentFixture {
protected:
    using Texts = std::vector<std::string>;
    using Reports = std::vector<std::pair<int, int>>;

    void SetUp() override {
        Do("lobby\ntap EquipTab/btn\nwait 0.1");
        // The page is the listener's owner, so the script above has to open it first.
        EventCenter::Addlistener(MyEventType::Activity7Days, Page(),
                                 [this](int type, int number, bool, bool) { sevenDays.emplace_back(type, number); });
    }

    static Ref<EquipDialog> Page() { return EquipDialog::Instance(); }
    static void UnlockEverything() { UnlockManager::Instance().UpdateUnlock(1000); }
    static bool IsOpen(const std::string& window) { return static_cast<bool>(UIManager::GetUI(window)); }
    static bool IsLit(const std::string& dot) { return RedPointManager::Instance().CheckPoint(dot); }
    // The window must already be open, because the result of GetUI is used unchecked.
    static Ref<SceneObject> In(const std::string& window, std::string_view path) {
        return UIManager::GetUI(window)->Object()->At(path);
    }

    /// Waits for any clip that the tap starts.
    void Tap(const std::string& path) { Do("tap " + path + "\nwait 0.4"); }
    bool Shows(const std::string& text) { return Contains(FromJson<Texts>(Do("look").At("texts")), text); }

    /// What is written at and below a node.
    static Texts TextsOf(Ref<SceneObject> node) {
        Texts texts;
        for (const auto& text : node->GetComponentsInChildren<Text>()) {
            if (text->Object()->IsActive() && !text->GetText().empty()) texts.push_back(text->GetText());
        }
        return texts;
    }

    // Matches on the data index, not the place in the list, and searches only the cells the list
    // currently counts as valid.
    static Ref<SceneObject> CellOf(Ref<Knapsack> bag, int index) {
        for (const auto& cell : bag->uiloopList->ValidListCom()) {
            if (cell->DataIndex() == index) return cell->Object();
        }
        throw Error("the bag has no such cell");
    }

    void TapCell(Ref<Knapsack> bag, int index) {
        const Ref<SceneObject> cell = CellOf(bag, index);
        // The tap command finds its target by name, so the cell bears a name of its own for the
        // tap and gets the usual one back before the wait.
        cell->SetName("Wanted");
        Do("tap Wanted");
        cell->SetName("EquipItem");
        Do("wait 0.4");
    }
    void TapBag(int index) { TapCell(Page()->knapsack, index); }

    Reports sevenDays;  ///< The type and number of each report to the seven-day event.
};

}  // namespace game
