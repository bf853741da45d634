/*
 * Fills the rows of the enhance screen by setting the worn item beside a copy on which the tab's
 * action has been tried. UpdateIntensifyDataItem takes that copy from Outcome; ShowLines then
 * pairs current with coming attribute lines, while on the fuse tab ShowSockets uses the same rows
 * for jewels. Drawn reroll lines live in next, which is not rebuilt while isRecion is false, so
 * they survive a redraw.
 */
#include "engine/widgets/layout.h"
#include "equipment/enhance/intensify_data_item.h"
#include "equipment/enhance/intensify_knapsack.h"
#include "equipment/enhance/intensify_ui_window.h"
#include "equipment/jewels/include_select_item.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/include_mgr.h"
#include "equipment/screen/equip_display.h"

namespace game {

using namespace intensify_tab;

namespace {

constexpr float kMedalWidth = 216;
// The stars at which the second and the third star line are shown while they are closed
constexpr int kSecondLineSampleStar = 5;
constexpr int kThirdLineSampleStar = 10;

/// Those of the lines that a tab lists.
EquipLines LinesOfTab(const EquipLines& lines, int tab) {
    if (tab == kStar) return EquipDisplay::LinesOfType(lines, DataItemType::StarData);
    if (tab != kLevel) return EquipDisplay::LinesOfType(lines, DataItemType::RecoinData);
    EquipLines base = EquipDisplay::LinesOfType(lines, DataItemType::BaseData);
    // Current and coming lines are paired by index and both lists pass through here, so the pairs
    // stay aligned without this line.
    std::erase_if(base, [](const auto& line) { return line->Id() == attribute::kAtkSpeed; });
    return base;
}

Shared<EquipDataItem> AtZero(const EquipDataItem& line) {
    const Shared<EquipDataItem> copy = line.Copy();
    copy->value = 0;
    return copy;
}

void MakeRoomForMedal(IntensifyUIWindow& window, bool shown) {
    Margins padding = window.ItemsVerticalLayoutGroup->Padding();
    padding.left = shown ? kMedalWidth : 0;
    window.ItemsVerticalLayoutGroup->SetPadding(padding);
    window.objXunZhang->SetActive(shown);
}

}  // namespace

void IntensifyKnapsack::UpdateIntensifyDataItem(int tab, bool effect) {
    const Shared<EquipInfos> outcome = Outcome(tab);
    MakeRoomForMedal(*Object()->GetComponentInParent<IntensifyUIWindow>(), tab == kStar);
    tab == kFuse ? ShowSockets(effect) : ShowLines(tab, outcome, effect);
    Layouts::RebuildNow(Object());
}

Shared<EquipInfos> IntensifyKnapsack::CopyOfItem() const {
    const EquipInfos& item = *Item();
    const auto copy = MakeShared<EquipInfos>(item.subclassType, item.equipType, item.quality, item.jurisdiction);
    copy->level = equipInfos->level();
    copy->starLevel = equipInfos->Star();
    copy->SetRecoin(item.recoinDataItem);
    return copy;
}

// Tries the action on a copy, so the worn item keeps its numbers: at level 7 the level tab returns
// a copy at level 8. While drawn lines wait, the step goes onto a fresh copy and next stays
// untouched.
Shared<EquipInfos> IntensifyKnapsack::Outcome(int tab) {
    if (isRecion) next = CopyOfItem();
    if (tab == kPreview) {
        // Draws only if nothing is pending; otherwise each redraw would replace the lines that
        // await a decision.
        if (isRecion) EquipTools::SetRecoin(next);
        equipDataItems = next->recoinDataItem;
        return next;
    }
    const Shared<EquipInfos> outcome = isRecion ? next : CopyOfItem();
    if (tab == kLevel) ++outcome->level;
    if (tab == kStar) ++outcome->starLevel;
    return outcome;
}

void IntensifyKnapsack::ShowLines(int tab, const Shared<EquipInfos>& outcome, bool effect) {
    const EquipLines current = LinesOfTab(EquipTools::EquipDataItem(Item(), false, false), tab);
    const EquipLines coming = LinesOfTab(EquipTools::EquipDataItem(outcome, true, true), tab);
    for (int index = 0; index < Count(intensifyDataItems); ++index) {
        const Ref<IntensifyDataItem> row = intensifyDataItems.at(index);
        if (index >= Count(coming)) {
            row->Hide();
            continue;
        }
        // With two current and three coming lines, the third row starts from 0 instead of reading
        // past the end.
        const Shared<EquipDataItem> line = index < Count(current) ? current.at(index) : AtZero(*coming.at(index));
        if (tab == kStar) PreviewClosedStarLine(*line, index);
        row->UpdateData(line, tab, coming.at(index), Item(), effect, index + 1);
    }
}

// At 12 stars the second line shows its value for 5 stars and the third its value for 10. From 20
// stars the second keeps its real value, and from 60 the third does too.
void IntensifyKnapsack::PreviewClosedStarLine(EquipDataItem& line, int index) const {
    const Shared<EquipTxt> row = EquipTools::QualityToInfo(Item());
    const int star = Item()->starLevel;
    if (index == 1 && star < iUnlock2Property)
        line.value = EquipTools::StarDataItemValue(kSecondLineSampleStar, row, 1);
    if (index == 2 && star < iUnlock3Property) line.value = EquipTools::StarDataItemValue(kThirdLineSampleStar, row, 2);
}

void IntensifyKnapsack::ShowSockets(bool effect) {
    for (const Ref<IntensifyDataItem>& row : intensifyDataItems) {
        // Each row is cleared and hidden before SetIncludeEquip turns on those that hold a socket,
        // so there must be at least as many rows as entries in UnlockLevel.
        row->UpdateData(nullptr, kFuse, nullptr, nullptr, effect, 0);
        row->Hide();
    }
    for (int index = 0; index < Count(IncludeMgr::UnlockLevel); ++index) SetIncludeEquip(index);
}

void IntensifyKnapsack::SetIncludeEquip(int index) {
    const Ref<SceneObject> row = intensifyDataItems.at(index)->Object();
    row->SetActive(true);
    const auto jewel =
        EquipManager::Instance().GetSlotIncludeEquip(AllEquipType::Jewel, equipInfos->allEquipType, index);
    row->GetComponentInChildren<IncludeSelectItem>()->Init(jewel, index);
}

}  // namespace game
