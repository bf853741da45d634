/*
 * Shows what was earned while away and pays it out once or twice over. `OnOpen` caps the time, and
 * `CreationItems` builds a cell for each reward of the table, then a random equipment cell for
 * each half hour. `Sorting` changes the order on screen but keeps the keys, by which `Claim` tells
 * table rewards from equipment. Table amounts are worked out again from `m_offLineTime` when
 * claiming, whereas the equipment is read back from its cells because it was drawn at random.
 */
#include "progression/offline/off_line_ui_window.h"

#include "engine/widgets/text.h"
#include "equipment/model/equip_infos.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/offline/off_line_config.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/store/stor_data.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace text {
constexpr int kDoubleForVideo = 1509;
constexpr int kDoubleForDiamonds = 4018;
}  // namespace text

namespace {

// Only full half hours count, so the cap of eight hours gives at most 16 items.
constexpr int kSecondsPerItem = 30 * 60;
constexpr int kDoublePrice = 50;
constexpr int kHighestTier = 10;
constexpr int kFirstTierWithQualityFour = 3;

Shared<OffLineConfig> Rewards() { return ContentHelp::FindDicOffLineConfig(OffLineConfig::kRow); }

bool PaysWithDiamonds() { return Account().storData->IsNoAds(); }

// Picks the best tier or one of the two below it. With a best of 5, rolls 0 to 19 give tier 3, 20
// to 39 give tier 4 and the rest tier 5. A best of 2 has no tier 0 to fall to, so rolls 0 to 39
// all give tier 1.
int DrawTier(int best) {
    if (best <= 1) return 1;
    const int roll = Random::Range(0, 100);
    if (best > 2 && roll < 20) return best - 2;
    return roll < 40 ? best - 1 : best;
}

/// Quality 4 needs the roll 99.
int QualityOfRoll(int roll) { return roll <= 38 ? 1 : roll <= 88 ? 2 : roll <= 98 ? 3 : 4; }

int DrawQuality(int tier, int bestTier) {
    if (tier >= kFirstTierWithQualityFour) return QualityOfRoll(Random::Range(0, 100));
    // The roll 99 is left out here, which caps the quality at 3 and keeps `4 - quality` between 1
    // and 3. A roll of 20 is quality 1, or 3 when reversed.
    const int quality = QualityOfRoll(Random::Range(0, 99));
    // For a player who is past the lowest tiers, their odds are reversed.
    return bestTier >= kFirstTierWithQualityFour ? 4 - quality : quality;
}

}  // namespace

REGISTER_COMPONENT(OffLineDialog);
REGISTER_COMPONENT(OffLineUIWindow);

void OffLineUIWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("obj_videoIcon", obj_videoIcon);
    fields("obj_diamsIcon", obj_diamsIcon);
    fields("txt_DoubleBtnInfo", txt_DoubleBtnInfo);
    fields("txt_DoublePrice", txt_DoublePrice);
    fields("txt_offLineTime", txt_offLineTime);
    fields("propItem_New", propItem_New);
    fields.Method("OnClickClaim", this, &OffLineUIWindow::OnClickClaim);
    fields.Method("OnClickDouble", this, &OffLineUIWindow::OnClickDouble);
}

void OffLineUIWindow::OnOpen(const Args& obj) {
    const std::int64_t away = obj.Size() > 0 ? obj.Get<std::int64_t>(0) : 0;
    // The cap is applied in 64 bits, so a very long absence cannot overflow the `int`.
    m_offLineTime = static_cast<int>(std::min<std::int64_t>(away, m_maxTime));
    txt_offLineTime->SetText(TimeStampTimerManager::GetCountdownString(m_offLineTime, "{hh}:{mm}:{ss}"));
    CreationItems();

    const bool diamonds = PaysWithDiamonds();
    obj_videoIcon->SetActive(!diamonds);
    obj_diamsIcon->SetActive(diamonds);
    txt_DoubleBtnInfo->SetText(Localised(diamonds ? text::kDoubleForDiamonds : text::kDoubleForVideo));
    txt_DoublePrice->SetText(ToText(kDoublePrice));
    txt_DoublePrice->Object()->SetActive(diamonds);
}

void OffLineUIWindow::CreationItems() {
    // The map must be empty before cells are added, because `AddCell` takes its size as the next
    // key and the table's rewards have to start at 0.
    for (const auto& [key, cell] : std::exchange(itemsMap, {})) {
        cell->Object()->SetActive(false);
        cell->Object()->Destroy();
    }
    propItem_New->Object()->SetActive(false);

    const Shared<OffLineConfig> row = Rewards();
    for (int i = 0; const std::string& name : row->name) {
        // Names and types are parallel lists. A type column shorter than the names makes `at`
        // throw.
        AddCell(static_cast<ItemType>(row->type.at(i++)), name, Account().GetOffLineAwardNum(m_offLineTime, name));
    }
    for (int item = 0; item < m_offLineTime / kSecondsPerItem; ++item) AddCell(ItemType::Equip, GetEquipName(), 1);
    Sorting();
}

void OffLineUIWindow::AddCell(ItemType type, const std::string& name, int count) {
    const Ref<SceneObject> original = propItem_New->Object();
    const Ref<PropItem_New> cell = Instantiate(original, original->Parent())->GetComponent<PropItem_New>();
    const int key = itemsMap.Size();
    itemsMap[key] = cell;
    ItemTools::SetAwardItemValue(cell, type, name, count);
}

std::string OffLineUIWindow::GetEquipName() {
    const int bestTier = std::min(Account().GetLockMaxLevel().chapterData.chapter, kHighestTier);
    const int tier = DrawTier(bestTier);
    const int quality = DrawQuality(tier, bestTier);
    // The upper bound is exclusive, so `Jewel` itself is not drawn.
    const auto kind = static_cast<EMSubClassType>(Random::Range(0, static_cast<int>(EMSubClassType::Jewel)));
    return Format("{0}_{1}_{2}", kind, quality, tier);
}

void OffLineUIWindow::Sorting() {
    std::vector<std::pair<int, Ref<PropItem_New>>> cells(itemsMap.begin(), itemsMap.end());
    // Colour rank decides first and level rank breaks ties. The sort is stable, so cells equal in
    // both keep their previous order.
    std::ranges::stable_sort(cells, std::greater(), [](const auto& entry) {
        return std::pair(entry.second->colorRank, entry.second->levelRank);
    });
    itemsMap = {};
    for (const auto& [key, cell] : cells) {
        // The cell goes back under its old key, since `Claim` compares keys with the number of
        // table rewards.
        itemsMap[key] = cell;
        // Moving each cell to the end in turn leaves the siblings in sorted order.
        cell->Object()->SetAsLastSibling();
        cell->Object()->SetLocalScale(Vec3(1));
    }
}

void OffLineUIWindow::OnClickClaim() {
    PlayClick();
    Claim(1);
}

void OffLineUIWindow::OnClickDouble() {
    PlayClick();
    if (!PaysWithDiamonds()) {
        // Nothing is paid yet: the window stays open until `OnVideoResult` hears of a completed
        // video.
        SDKManager::ADMgr->PlayAwardAD(ADLocation::OffLine, {this, &OffLineUIWindow::OnVideoResult});
    } else if (Account().UseDiamond(kDoublePrice, UseDiamondTo::OffLineDouble, true)) {
        Claim(2);
    }
}

void OffLineUIWindow::OnVideoResult(ADResult result) {
    if (result == ADResult::Comlpete) Claim(2);
}

void OffLineUIWindow::Claim(int multiple) {
    UIManager::CloseUIWindow<OffLineUIWindow>();
    const std::string from = EnumName(MoneyFrom::OffLineDialog);
    const Shared<OffLineConfig> row = Rewards();
    for (int i = 0; const std::string& name : row->name) {
        const int amount = multiple * Account().GetOffLineAwardNum(m_offLineTime, name);
        ItemTools::AddAward(static_cast<ItemType>(row->type.at(i++)), name, amount, from, true);
    }
    for (const auto& [key, cell] : itemsMap) {
        // Cells with these keys were paid by the loop above. With three names in the table, keys 0
        // to 2 are skipped and the equipment starts at 3.
        if (key < Count(row->name)) continue;
        const EquipInfos& item = *cell->m_PropData.equipInfos;
        // This has to match the form that `GetEquipName` builds: kind, quality, then tier.
        // Doubling grants two of the same item instead of drawing another.
        const std::string name = Format("{0}_{1}_{2}", item.subclassType, item.quality, item.jurisdiction);
        ItemTools::AddAward(ItemType::Equip, name, multiple, from, true);
    }
    ItemTools::ShowPendingAwards();
}

}  // namespace game
