/*
 * Builds the bag's tabs and the list behind the selected one. Selecting a tab collects its entries
 * into `all`, merges equal jewels, and binds the result to the looping list, whose cells draw it.
 * The same class serves the equipment page and the decompose screen, told apart by `titleIndex`,
 * the number of the first tab. `Init` must come before the first selection, since it creates the
 * tabs.
 */
#include "equipment/screen/knapsack.h"

#include "engine/widgets/text.h"
#include "equipment/decompose/resolve_dialog.h"
#include "equipment/model/list_search.h"
#include "equipment/screen/equip_display.h"
#include "equipment/screen/equip_loop_list_item.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "playerdata/account/user_data_manager.h"
#include "ui/lists/ui_loop_list.h"

namespace game {

REGISTER_COMPONENT(Knapsack);

using EquipTools::BagCells;

namespace {

// The order of the test matters: a prop's entry has no `info` to ask.
bool HoldsJewel(const Shared<SelectionEquipInfos>& entry) { return entry->isEquip && entry->info->IsJewel(); }

BagCells Joined(BagCells first, const BagCells& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The equipment tab leaves jewels out. The everything tab puts equipment and jewels before the
// props, while the remaining tab shows props first and then jewels.
BagCells EntriesOfTab(int tab) {
    BagCells items = Knapsack::EquipInfoToSelsctionInfo(EquipTools::GetAllEquipInfos());
    EquipTools::GetEquip(items);
    if (tab == Knapsack::kEquipmentTab) return EquipTools::AllWhere(items, std::not_fn(HoldsJewel));
    const BagCells props = Knapsack::EquipInfoToSelsctionInfo(Props().propInfos);
    return tab == Knapsack::kEverythingTab ? Joined(items, props)
                                           : Joined(props, EquipTools::AllWhere(items, HoldsJewel));
}

}  // namespace

void Knapsack::Describe(Fields& fields) {
    fields("uiloopList", uiloopList);
    fields("titleIndex", titleIndex);
}

// Listens only while enabled; the removal in `OnDisable` must name the same event and method to
// match.
void Knapsack::OnEnable() { EventCenter::Addlistener(MyEventType::GetEquip, this, &Knapsack::OnGetEquip); }

void Knapsack::OnDisable() { EventCenter::Removelistener(MyEventType::GetEquip, this, &Knapsack::OnGetEquip); }

// Meant to run once, as a second run would append the tabs again and bind their buttons twice.
void Knapsack::Init() {
    id = kEverythingTab;
    for (const Ref<SceneObject>& child : Object()->At("InfoBtns")->Children()) {
        // The number is taken before the tab is added, so with a `titleIndex` of 1 the tabs become
        // 1, 2 and so on. They follow the order of the children.
        const InfoStruct tab{this, titleIndex + Count(infoStructs), child->GetComponent<Button>(),
                             child->At("BaseMask"), child->At<Text>("Text")};
        // The handler holds its own copy of the tab, because a reference into `infoStructs` would
        // dangle once the vector grows.
        tab.baseTrf->onClick += {this, [tab] { tab.OnClick(); }};
        infoStructs.push_back(tab);
    }
}

// Visits every tab so that the others lose their mask; the one whose number matches also rebuilds
// the list. A number that no tab has clears all masks and leaves the old list in place.
void Knapsack::UpdateBtnUI(int tab) {
    id = tab;
    for (const InfoStruct& each : infoStructs) each.IsShow(each.id == tab);
}

// Makes new entries on each build, so their selection flags start out false, while the items
// inside are the shared ones.
BagCells Knapsack::EquipInfoToSelsctionInfo(const EquipList& items) {
    BagCells entries;
    for (const Shared<EquipInfos>& item : items) {
        entries.push_back(MakeShared<SelectionEquipInfos>(SelectionEquipInfos{.info = item, .isEquip = true}));
    }
    return entries;
}

BagCells Knapsack::EquipInfoToSelsctionInfo(const std::vector<Shared<PropInfo>>& props) {
    BagCells entries;
    for (const Shared<PropInfo>& prop : props) {
        // Props that are used up stay in the player's records with a count of 0 and are left out
        // here.
        if (prop->Number > 0) entries.push_back(MakeShared<SelectionEquipInfos>(SelectionEquipInfos{.propInfo = prop}));
    }
    return entries;
}

void Knapsack::InfoStruct::OnClick() const {
    PlayClick();
    // The mask marks the selected tab, so tapping that one again only clicks and doesn't rebuild
    // the list.
    if (!maskTrf->IsActiveSelf()) knapsack->UpdateBtnUI(id);
}

void Knapsack::InfoStruct::IsShow(bool selected) const {
    maskTrf->SetActive(selected);
    if (!selected) return;
    // The order counts: the merging works on `all`, and the list must be bound to the merged
    // entries, or each copy of a jewel would get a cell of its own.
    knapsack->all = EntriesOfTab(id);
    FilterJewel();
    knapsack->uiloopList->BIndDataList<EquipLoopListItem>(knapsack->all, UIComType::EquipItem);
    // Only the decompose screen's bag starts at the equipment.
    if (knapsack->titleIndex == kEquipmentTab) ResolveDialog::Instance()->UpdateCondition();
}

// Reduces jewels with the same index to one entry that carries their number. The first pass counts
// them, the second keeps only the last of each: with three alike, the counter reads 1 and 2 for
// the ones dropped, and the third stays with `iNum` 3. Equipment and props pass through unchanged,
// in their order.
void Knapsack::InfoStruct::FilterJewel() const {
    std::map<std::string, int> owned;
    for (const auto& entry : EquipTools::AllWhere(knapsack->all, HoldsJewel)) ++owned[entry->info->strConfigIndex()];

    std::map<std::string, int> seen;
    BagCells kept;
    for (const Shared<SelectionEquipInfos>& entry : knapsack->all) {
        if (HoldsJewel(entry)) {
            const std::string index = entry->info->strConfigIndex();
            if (++seen[index] < owned.at(index)) continue;
            entry->iNum = owned.at(index);
        }
        kept.push_back(entry);
    }
    knapsack->all = std::move(kept);
}

}  // namespace game
