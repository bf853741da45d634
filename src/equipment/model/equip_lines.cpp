/*
 * Turns items into attribute lines, merges those lines and works out totals and combat power.
 * GetUseEquipAllInfo shows the main path: each worn entry becomes a detached item, EquipDataItem
 * lists its lines, and AllDataItemSum joins lines with the same id. The merging functions change
 * line objects in place, so they must be given lines whose values may change. Entries and growth
 * rates come from the configuration, which must be loaded first.
 */
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/list_search.h"
#include "foundation/tables/content_help.h"

namespace game::EquipTools {

namespace {

using Line = Shared<game::EquipDataItem>;

/// The star at which each of the three star lines opens.
constexpr std::array<int, 3> kStarLineOpensAt{1, 21, 61};
constexpr float kPercent = 0.01f;

Shared<EquipDataentryTxt> EntryOf(int id) {
    return EquipManager::Instance().equipContent->DicEquipDataentryConfig.At(id);
}

/// `base` raised by a band's percentage for each step from 2 to `step`, and rounded. `step` is at least 1.
int Grown(float base, int step, float EquipUpgradeAddConfig::*percent) {
    constexpr int kBand = EquipUpgradeAddConfig::kBandSize;
    const int fullBands = step / kBand;
    float sum = 0;
    for (int band = 1; band <= fullBands + 1; ++band) {
        // Step 1 adds nothing, so the first band gives one step less. Were kBand 10, step 25 would
        // take 9, 10 and 5 steps from bands 1 to 3, 24 in all. The band after the last full one is
        // read even when it has no steps, so its row must exist.
        const int steps = (band <= fullBands ? kBand : step % kBand) - (band == 1 ? 1 : 0);
        sum += (*ContentHelp::FinDicEquipUpgradeAddConfig(band)).*percent / 100 * static_cast<float>(steps);
    }
    return RoundToInt(base * (1 + sum));
}

void AddBaseLines(EquipLines& lines, const Shared<EquipInfos>& item, const EquipTxt& row) {
    // Only health, defense and attack grow with the level; the other values are taken from the row
    // as they are.
    const auto atLevel = [&item](int value) { return static_cast<float>(GetBaseDataInfo(value, item)); };
    const std::pair<int, float> values[] = {
        {attribute::kHp, atLevel(row.Hp)},   {attribute::kDefense, atLevel(row.Defense)},
        {attribute::kAtk, atLevel(row.Atk)}, {attribute::kAtkSpeed, row.AtkSpeed},
        {attribute::kCritOdds, row.fBaoJi},  {attribute::kHemophagia, row.fXiXue},
        {attribute::kEvade, row.fDuoShan},
    };
    for (const auto& [id, value] : values) {
        if (value > 0) lines.push_back(GetEquipDataItem(id, DataItemType::BaseData, value));
    }
}

void AddStarLines(EquipLines& lines, int star, const Shared<EquipTxt>& row, bool starAll) {
    const auto closed = std::ranges::count_if(kStarLineOpensAt, [star](int opensAt) { return star < opensAt; });
    // At star 25 only the line that opens at 61 is closed, so a row with three lines shows two. A
    // result of zero or less shows none.
    const int shown = Count(row->starInfos) - (starAll ? 0 : static_cast<int>(closed));
    for (int i = 0; i < shown; ++i) {
        const float value = StarDataItemValue(star, row, i);
        lines.push_back(GetEquipDataItem(row->starInfos.at(i), DataItemType::StarData, value));
    }
}

void AddCopies(EquipLines& lines, const EquipLines& originals) {
    // Copies keep a later merge from changing the item's saved lines or the suit lines held by the
    // configuration row.
    for (const Line& line : originals) lines.push_back(line->Copy());
}

bool IsWornAtTier(const std::string& subclassType, int tier) {
    return std::ranges::any_of(EquipManager::Instance().contentSave->useEquip, [&](const auto& entry) {
        // The tier must match exactly; a higher one doesn't count. Quality plays no part.
        return entry->equipInfos->subclassType == subclassType && entry->equipInfos->jurisdiction == tier;
    });
}

bool AreSuitLines(const Line& a, const Line& b) {
    return a->dataItemType == DataItemType::SuitData && b->dataItemType == DataItemType::SuitData;
}

/// Whether they are different attributes of one statistic, like attack and attack in percent.
bool AreRelated(const Line& a, const Line& b) {
    return a->Id() != b->Id() && a->dataentryTxt->type == b->dataentryTxt->type;
}

/// The entry's item as it counts: detached, at the slot's level and star.
Shared<EquipInfos> AsWorn(const EquipUseInfo& entry) {
    EquipInfos& item = *entry.equipInfos;
    // Read first, because it may fill in an older jewel and so change the quality and tier passed
    // below.
    const std::string jewelIndex = item.strConfigIndex();
    const auto copy = MakeShared<EquipInfos>(item.subclassType, entry.allEquipType, item.quality, item.jurisdiction,
                                             item.recoinDataItem, jewelIndex);
    copy->level = entry.level();
    copy->starLevel = entry.Star();
    copy->recoinDataItem = CopyLines(item.recoinDataItem);  // An item without lines has just drawn some.
    return copy;
}

}  // namespace

Line GetEquipDataItem(int id, DataItemType itemType, float value) {
    const Line line = MakeShared<game::EquipDataItem>();
    SetEquipDataItem(line, id, itemType, value);
    return line;
}

// Only these three fields are replaced; a line's lock, its fuse mark and `iQuality` stay as they
// were.
void SetEquipDataItem(const Line& item, int id, DataItemType itemType, float value) {
    item->dataentryTxt = EntryOf(id);
    item->dataItemType = itemType;
    item->value = value;
}

// Lists base, star, reroll and suit lines in that order, all of them new objects. With `isValue`,
// suit lines appear only while the suit is complete; without it they are listed regardless, as
// `starAll` does for star lines that are still closed.
EquipLines EquipDataItem(const Shared<EquipInfos>& equipInfos, bool isValue, bool starAll) {
    const Shared<EquipTxt> row = QualityToInfo(equipInfos);
    EquipLines lines;
    AddBaseLines(lines, equipInfos, *row);
    AddStarLines(lines, equipInfos->starLevel, row, starAll);
    AddCopies(lines, equipInfos->recoinDataItem);
    if (row->suit && (!isValue || SuitSatisfy(equipInfos, row->suit))) AddCopies(lines, row->suit->itemInfos);
    return lines;
}

int GetBaseDataInfo(int baseValue, const Shared<EquipInfos>& infos, float /*value*/) {
    // Level 1 is the unraised value, and returning here for anything lower also keeps Grown's step
    // at 1 or more.
    if (infos->level < 2) return baseValue;
    return Grown(static_cast<float>(baseValue), infos->level, &EquipUpgradeAddConfig::levelAddition);
}

// `id` is the position in the row's star lists, not an attribute id. The first line grows by the
// configured bands and is rounded.
float StarDataItemValue(int starLevel, const Shared<EquipTxt>& txt, int id) {
    const float base = txt->addStarBaseValue.at(id);
    const float diff = txt->addStarDiff.at(id);
    if (id == 0) {
        const int value =
            starLevel <= 0 ? RoundToInt(base) : Grown(base, starLevel, &EquipUpgradeAddConfig::starAddition);
        return static_cast<float>(value);
    }
    const int opensAt = id < Count(kStarLineOpensAt) ? kStarLineOpensAt.at(id) : 1;
    // The other lines grow evenly from the star at which they open. With base 2 and step 0.5, the
    // second line at star 25 is worth 2 + 0.5 * (25 - 21) = 4. Before it opens, it shows its base.
    return base + diff * static_cast<float>(std::max(starLevel - opensAt, 0));
}

bool SuitSatisfy(const Shared<EquipInfos>& infos, const Shared<EquipSuitInfo>& equipSuitInfo) {
    // The item itself gets no special treatment: if its subclass is listed, one must be worn at
    // this tier. An empty list counts as complete.
    return std::ranges::all_of(equipSuitInfo->suit,
                               [&](const std::string& part) { return IsWornAtTier(part, infos->jurisdiction); });
}

bool SuitSatisfy(const Shared<EquipInfos>& infos, const std::string& suit, const std::string& self) {
    // Here the part named `self` counts as present without being worn.
    return suit == self || IsWornAtTier(suit, infos->jurisdiction);
}

// Merges into the first line of each id: attack 20, health 500, attack 30 becomes attack 50,
// health 500. The argument itself is shortened, and the returned list holds the same line objects.
EquipLines AllDataItemSum(EquipLines& equipDatas) {
    for (int i = 0; i < Count(equipDatas); ++i) {
        const Line kept = equipDatas.at(i);
        for (int j = i + 1; j < Count(equipDatas);) {
            const Line other = equipDatas.at(j);
            if (other->Id() != kept->Id()) {
                ++j;
                continue;
            }
            // `j` stays where it is, because the next line has just moved into its place.
            RemoveAt(equipDatas, j);
            if (AreSuitLines(kept, other)) break;  // Both parts of a suit carry its line, which counts once.
            kept->value += other->value;
        }
    }
    return equipDatas;
}

// Expects each list to be merged already, since only the first match for an id is used.
EquipLines AllDataItemSum(const EquipLines& equipDatas, const EquipLines& _equipDatas) {
    // This copies pointers, not lines, so the additions below also show in the caller's first
    // list. The second list's lines stay unchanged, and those without a match are added as new
    // lines.
    EquipLines sum = equipDatas;
    EquipLines used;
    for (const Line& line : equipDatas) {
        const Line match = FirstWhere(_equipDatas, [&line](const Line& other) { return other->Id() == line->Id(); });
        if (!match) continue;
        if (!AreSuitLines(line, match)) line->value += match->value;
        used.push_back(match);
    }
    for (const Line& line : _equipDatas) {
        if (!Contains(used, line)) sum.push_back(GetEquipDataItem(line->Id(), line->dataItemType, line->value));
    }
    return sum;
}

// Returns the base statistics as copies with their percentages applied. The flat originals stay in
// the caller's list, but each percentage used is taken out, so that it can't be applied again.
// Merge the list first, since only one percentage is used for each statistic.
EquipLines GetBaseDataItem(EquipLines& equipDatas) {
    const EquipLines statistics = CopyLines(AllWhere(equipDatas, [](const Line& line) {
        // This relies on the base statistics having the lowest ids, up to attack speed.
        return line->Id() <= attribute::kAtkSpeed && !line->dataentryTxt->isPercent;
    }));
    for (const Line& statistic : statistics) {
        const Line boost = FirstWhere(equipDatas, [&statistic](const Line& line) {
            return AreRelated(line, statistic) && line->dataentryTxt->isPercent;
        });
        if (!boost) continue;
        RemoveFirst(equipDatas, boost);
        // Attack 200 with a 15 percent boost becomes 200 + 200 * 15 * 0.01 = 230.
        statistic->value += statistic->value * boost->value * kPercent;
    }
    return statistics;
}

int GetPowerValue(EquipLines& dataItems, bool isAddPercent, bool baseValue) {
    // This merges the caller's list in place as well.
    const EquipLines merged = AllDataItemSum(dataItems);
    float sum = 0;
    for (const Line& line : merged) {
        float value = line->value;
        // The hero's own critical damage earns no power unless `baseValue` is set: 170 counts as
        // 20.
        if (!baseValue && line->Id() == attribute::kCritAtk) value -= attribute::kOwnCritAtk;
        // The ratio comes from the loaded table, not from the copy of the entry that a saved line
        // carries.
        const float power = value * EntryOf(line->Id())->powerRatio;
        const Line related = FirstWhere(merged, [&line](const Line& other) { return AreRelated(line, other); });
        if (!isAddPercent || !related) {
            sum += power;
        } else if (!line->dataentryTxt->isPercent) {
            // Attack 100 at ratio 2 with a 20 percent boost gives 200 * 1.2 = 240. The percent
            // line then adds nothing itself; it counts by its own ratio only when it has no
            // related line or `isAddPercent` is off.
            sum += power * (1 + related->value * kPercent);
        }
    }
    return RoundToInt(sum);
}

EquipLines GetUseEquipAllInfo() {
    EquipLines lines;
    for (const auto& entry : EquipManager::Instance().contentSave->useEquip) {
        // Only complete suits and opened star lines count towards the totals.
        const EquipLines own = EquipDataItem(AsWorn(*entry), true, false);
        lines.insert(lines.end(), own.begin(), own.end());
    }
    return AllDataItemSum(lines);
}

void ClearDataItem(EquipLines& dataItems) {
    // Locked lines keep their order.
    std::erase_if(dataItems, [](const Line& line) { return !line->isLock; });
}

}  // namespace game::EquipTools
