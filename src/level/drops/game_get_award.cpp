/*
 * Collects loot in rows and puts the rows in order. AddAward either raises the count of a stack or
 * appends a row, so until Arrange runs the rows stand in order of arrival. Arrange puts gold in
 * front and then lets BringBestTo settle one place after another, as in a selection sort.
 */
#include "level/drops/game_get_award.h"

#include "foundation/util/method_extend.h"

namespace game {

namespace {

constexpr int kFurtherAwakenStones = 10;  ///< What every pickup of them after the first is worth.

bool IsCountable(DropType kind) {
    using enum DropType;
    switch (kind) {
        case ZuanShi:
        case JinBi:
        case BaoShi:
        case UserExperience:
        case YaoJi1:
        case YaoJi2:
        case YaoJi3:
        case TianFuQiu1:
        case TianFuQiu2:
        case JueXingShi: return true;
        default: return false;
    }
}

int FirstRowOf(const GameGetAward::Rows& rows, DropType kind) {
    return FindIndex(rows, [kind](const auto& row) { return row->dropInfo->Name == kind; });
}

// Pairs compare the tier first: tier 3 with quality 1 beats tier 2 with quality 4.
std::pair<int, int> Rank(const DropInfo& item) { return {item.Jurisdiction, item.Grade}; }

}  // namespace

void GameGetAward::AwardDropInfo::Describe(Fields& fields) {
    fields("isShow", isShow);
    fields("dropInfo", dropInfo);
    fields("num", num);
}

void GameGetAward::Describe(Fields& fields) {
    fields("allBuffs", allBuffs);
    fields("dropInfos", dropInfos);
}

void GameGetAward::AddAward(const Shared<DropInfo>& dropInfo, int value) {
    const DropType kind = dropInfo->Name;
    const int stack = IsCountable(kind) ? FirstRowOf(dropInfos, kind) : -1;
    if (stack >= 0) {
        // With a value of 1, three JueXingShi pickups bring the count to 1, 11 and 21.
        dropInfos.at(stack)->num += kind == DropType::JueXingShi ? kFurtherAwakenStones : value;
        return;
    }
    const auto row = MakeShared<AwardDropInfo>();
    row->dropInfo = dropInfo;
    row->num = IsCountable(kind) ? value : 1;
    dropInfos.push_back(row);
}

void GameGetAward::Arrange() {
    // Skips both a missing row and one that is already first.
    if (const int gold = FirstRowOf(dropInfos, DropType::JinBi); gold > 0)
        std::swap(dropInfos.at(0), dropInfos.at(gold));
    for (int place = 0; place < Count(dropInfos); ++place) BringBestTo(place);
}

// Countables move ahead of equipment; among equipment the higher rank wins, and at equal rank a
// weapon displaces a row of another name. Rows that match the best in rank and name are gathered
// behind it.
void GameGetAward::BringBestTo(int place) {
    int equals = 0;
    for (int later = place + 1; later < Count(dropInfos); ++later) {
        // Read afresh each time, because a swap may have put another row here.
        const DropInfo& best = *dropInfos.at(place)->dropInfo;
        const DropInfo& other = *dropInfos.at(later)->dropInfo;
        if (!best.IsEquipment()) return;
        const bool isTied = Rank(other) == Rank(best);
        if (!other.IsEquipment() || Rank(other) > Rank(best) ||
            (isTied && other.IsWeapon() && other.Name != best.Name)) {
            std::swap(dropInfos.at(place), dropInfos.at(later));
        } else if (isTied && other.Name == best.Name) {
            std::swap(dropInfos.at(place + ++equals), dropInfos.at(later));
        }
    }
}

void GameGetAward::Clear() {
    allBuffs.clear();
    dropInfos.clear();
}

}  // namespace game
