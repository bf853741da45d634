/*
 * Prices and applies levels, stars and rerolls. Levels and stars are grouped in bands of ten, each
 * with its own price row, so a price is found by picking the band first. Quoting and raising are
 * separate calls, and a quote reads the item's present level or star, so it has to be taken before
 * the raise.
 */
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/list_search.h"
#include "foundation/collections/weight_random.h"
#include "foundation/tables/content_help.h"
#include "playerdata/account/user_data_manager.h"

namespace game::EquipTools {

namespace {

constexpr int kBand = EquipUpgradeAddConfig::kBandSize;
constexpr int kTopStarGrade = 8;
constexpr int kRerollGemsPerTier = 50;
constexpr int kMostRerollLines = 3;
/// By the slot's star; the last holds for any other.
constexpr std::array<int, 10> kStarOdds{100, 100, 100, 70, 65, 55, 50, 45, 40, 35};

// Used for both the quote and the raise, so GetUpgradeConsume prices the same slots that
// AllUseEquipUpgrade lifts, as long as nothing changes in between.
WornList SlotsBelowAccountLevel() {
    return AllWhere(GetWornSlots(),
                    [](const auto& slot) { return slot->equipInfos && slot->level() < Account().UserLevel(); });
}

/// The positions of the row's candidates that the item does not have now.
WeightRandom<int> RerollPicker(const EquipTxt& row, const EquipLines& current) {
    WeightRandom<int> picker;
    for (int i = 0; i < Count(row.recoin); ++i) {
        const EquipRecoinInfo& candidate = row.recoin.at(i);
        const auto isCandidate = [&candidate](const auto& line) { return line->Id() == candidate.recoin->Id(); };
        if (std::ranges::none_of(current, isCandidate)) picker.AddValue(i, candidate.odds);
    }
    picker.ResetWeight();
    return picker;
}

}  // namespace

std::int64_t GetUpgradeLevel(int level) {
    const int fullBands = level / kBand;
    std::int64_t price = 0;
    // The extra pass covers the band that is only partly filled. Level 25 costs ten times the
    // price of band 1, ten times that of band 2 and five times that of band 3. At level 20 the
    // third pass adds nothing, yet its row is still looked up and must exist.
    for (int band = 1; band <= fullBands + 1; ++band) {
        const std::int64_t levels = band <= fullBands ? kBand : level % kBand;
        price += levels * ContentHelp::FinDicEquipUpgradeAddConfig(band)->levelPrice;
    }
    return price;
}

std::int64_t GetUpgradeLevel(const Shared<EquipInfos>& infos, int num) {
    std::int64_t price = 0;
    // Two levels from level 9 cost the price at 9 plus the price at 10.
    for (int i = 0; i < num; ++i) price += GetUpgradeLevel(infos->level + i);
    return price;
}

std::int64_t GetUpgradeConsume() {
    std::int64_t price = 0;
    for (const auto& slot : SlotsBelowAccountLevel()) price += GetUpgradeLevel(slot->equipInfos, 1);
    return price;
}

bool AllUseEquipUpgrade() {
    // The list is fixed before any level changes, so each slot in it rises by exactly one.
    const WornList slots = SlotsBelowAccountLevel();
    for (const auto& slot : slots) slot->SetLevel(slot->level() + 1);
    AchievementLevel();
    if (!slots.empty()) EquipManager::Instance().SetEquipSave();
    return !slots.empty();
}

int GetStarGrade(int starLevel) { return std::min(starLevel / kBand, kTopStarGrade); }

int GetUpgradeStar(const Shared<EquipInfos>& infos) {
    const int band = GetStarGrade(infos->starLevel) + 1;
    // The price grows with the star being bought: at 12 stars the band is 2, and the next star
    // costs 13 times that band's starPrice.
    return (infos->starLevel + 1) * ContentHelp::FinDicEquipUpgradeAddConfig(band)->starPrice;
}

int GetUpStarOdds(const Shared<EquipUseInfo>& equip) {
    const int star = equip->Star();
    const int odds = star >= 0 && star < Count(kStarOdds) ? kStarOdds.at(star) : kStarOdds.back();
    // The addition comes before the clamp, so 100 plus 5 stays 100.
    return std::clamp(odds + UserDataTools::GetDataAddition(UserDataTools::DataAddType::EquipUpStar), 0, 100);
}

bool IsUpgradeStarSucceed(const Shared<EquipUseInfo>& equip) {
    equip->SetStar(equip->Star() + 1);
    // Has to follow SetStar, because the task check reads the stars of the worn entries.
    AchievementStar();
    return true;
}

int GetRecoin(const Shared<EquipInfos>& infos) { return infos->jurisdiction * kRerollGemsPerTier; }

void SetRecoin(EquipInfos& equipInfos) {
    // Quality 1 has no reroll lines, since an item gets one fewer than its quality.
    if (equipInfos.quality < 2) return;
    Log::Info(Format("装备：{0}，等级{1}，星级{2}", equipInfos.name, equipInfos.level, equipInfos.starLevel));
    const Shared<EquipTxt> row = QualityToInfo(equipInfos.subclassType, equipInfos);
    EquipLines& lines = equipInfos.recoinDataItem;
    // Must be built before the clearing, while the old lines are still listed, so that neither
    // locked attributes nor those being replaced can be drawn.
    WeightRandom<int> picker = RerollPicker(*row, lines);
    ClearDataItem(lines);

    // A row with too few candidates gives as many as it has.
    const int wanted = std::min(equipInfos.quality - 1, kMostRerollLines) - Count(lines);
    // Quality 4 allows three lines, so with one locked, two are drawn; quality 5 is capped at
    // three as well. If the locked lines already fill the allowance, the loop does not run.
    for (int left = std::min(wanted, picker.Count()); left > 0; --left) {
        const auto& drawn = row->recoin.at(picker.RandomAndExclude()).recoin;
        lines.push_back(GetEquipDataItem(drawn->Id(), DataItemType::RecoinData, drawn->value));
    }
}

}  // namespace game::EquipTools
