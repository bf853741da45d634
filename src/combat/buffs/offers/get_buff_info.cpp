/*
 * Draws a random offer of buffs from weighted pools. The offer type selects the pools; each is
 * first cleared of buffs that are ignored, at their limit or like those already drawn, and then
 * drawn from by weight into one shared result, which is shuffled at the end. The clearing erases
 * entries from the pools of the info that was passed in, so a caller who needs them whole must
 * hand over a copy.
 */
#include "combat/buffs/offers/get_buff_info.h"

#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_able.h"
#include "combat/buffs/buff_manager.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"

namespace game {

namespace {

using Entries = GetBuffInfo::Entries;

/// The name that a buff shares with its stronger variant.
std::string FamilyOf(std::string name) {
    constexpr std::string_view kStronger = "Z_";
    // Cuts the mark wherever it occurs, so "Z_Fire" and "Fire" both give "Fire".
    for (auto at = name.find(kStronger); at != std::string::npos; at = name.find(kStronger, at)) {
        name.erase(at, kStronger.size());
    }
    return name;
}

OrderedMap<std::string, int> OwnedStacks(const GetBuffInfo::Names& picked) {
    const Ref<GameManager> level = GameManager::Instance();
    OrderedMap<std::string, int> stacks;
    if (level && level->playerEntity) stacks = level->playerEntity->buffAble->GetAllBuffNameCount();
    // Each picked name counts as one more stack: one on the hero and one picked make 2. Without a
    // level or a hero, only the picks count.
    for (const std::string& name : picked) ++stacks[name];
    return stacks;
}

void DropIgnored(Entries& pool) {
    for (const std::string& ignored : GameChapterManager::Instance().IgnoreBuffs) {
        std::erase_if(pool, [&](const GetBuff& entry) {
            // Compares families, so ignoring either variant removes both.
            if (FamilyOf(entry.buffName) != FamilyOf(ignored)) return false;
            Log::Info("BuffCheck::buff:" + ignored + " 已被忽略不能参与");
            return true;
        });
    }
}

void DropCapped(Entries& pool, const OrderedMap<std::string, int>& owned) {
    std::erase_if(pool, [&](const GetBuff& entry) {
        // Goes by the exact name, so a buff and its stronger variant are counted apart. A buff
        // that is not owned stays in.
        if (!owned.Contains(entry.buffName) || !entry.BuffInfo()->IsFull(owned.At(entry.buffName))) return false;
        Log::Info("移除已经达到拥有数量上限的buff：" + entry.buffName);
        return true;
    });
}

void DropLikeDrawn(Entries& pool, const Entries& drawn) {
    std::erase_if(pool, [&](const GetBuff& entry) {
        const auto isLike = [&](const GetBuff& other) {
            return other.buffName == entry.buffName || other.typeName() == entry.typeName();
        };
        if (std::none_of(drawn.begin(), drawn.end(), isLike)) return false;
        Log::Info("根据已确定的buff移除同类型和已达拥有上限的buff：" + entry.buffName);
        return true;
    });
}

void Shuffle(Entries& offer) {
    // Groups are drawn in order, so without this the place in the offer would give away the group.
    for (int i = 0; i < Count(offer); ++i) std::swap(offer.at(i), offer.at(Random::Range(0, Count(offer))));
}

}  // namespace

Shared<BuffInfo> GetBuff::BuffInfo() const {
    if (buffName.empty()) return nullptr;
    // Looked up on first use and then kept. A lookup that finds nothing is tried again on the next
    // call.
    if (!m_buffInfo) m_buffInfo = BuffManager::GetBuffInfo(buffName);
    return m_buffInfo;
}

std::string GetBuff::typeName() const { return BuffInfo() ? BuffInfo()->TypeName : ""; }

int GetBuff::quality() const { return BuffInfo() ? BuffInfo()->Quality : 1; }

void GetBuffInfo::GetRandomBuff(GetBuffInfo& info, Entries& getBuffs, GetBuffType type, const Names& selectionBuff) {
    // The comma fold runs from left to right, so what the first group yields is already in the
    // result when the second is cleared of similar buffs.
    const auto oneOfEach = [&](auto&... groups) { (GetBuff(getBuffs, groups, 1, selectionBuff), ...); };
    switch (type) {
        case GetBuffType::BuffDialog: oneOfEach(info.getBuffsGroup1, info.getBuffsGroup2, info.getBuffsGroup3); break;
        case GetBuffType::BuffDialogAd:
            oneOfEach(info.adGetBuffsGroup1, info.adGetBuffsGroup2, info.adGetBuffsGroup3);
            break;
        case GetBuffType::Doctor: GetBuff(getBuffs, info.getBuffs, info.GetNum, selectionBuff); break;
        case GetBuffType::Arm: GetBuff(getBuffs, info.ArmBuffs, info.ArmBuffNnum, selectionBuff); break;
        default: throw Error("UnknowError");
    }
    Shuffle(getBuffs);
}

// All three filters must run before the draw, which gives a weight to whatever is still in the
// pool. Likeness is checked here against earlier groups; within one pool, RemoveAllType sees to
// it.
void GetBuffInfo::GetBuff(Entries& thisGetBuffs, Entries& getBuffs, int GetNum, const Names& selectionBuff) {
    DropIgnored(getBuffs);
    DropCapped(getBuffs, OwnedStacks(selectionBuff));
    DropLikeDrawn(getBuffs, thisGetBuffs);
    GetRandomToThisGetBuffs(thisGetBuffs, getBuffs, GetNum);
}

void GetBuffInfo::GetRandomToThisGetBuffs(Entries& thisGetBuffs, const Entries& getBuffs, int GetNum) {
    WeightRandom<int> pick;
    Names types;  // Each can be drawn once.
    for (int i = 0; i < Count(getBuffs); ++i) {
        const game::GetBuff& entry = getBuffs.at(i);
        pick.AddValue(i, entry.odds);
        // Types whose entries all have odds of 0 are not counted, as they would add draws with
        // nothing to pick. If 3 are wanted and the pool has two entries of type A, one of B and
        // one of C with odds 0, there are 2 draws.
        if (entry.odds > 0 && !Contains(types, entry.typeName())) types.push_back(entry.typeName());
    }
    pick.ResetWeight();

    for (int draw = 0; draw < std::min(GetNum, Count(types)); ++draw) {
        const game::GetBuff& drawn = getBuffs.at(pick.RandomAndExclude());
        thisGetBuffs.push_back(drawn);
        // Takes the drawn type's other entries out of the running, so one type cannot come up
        // twice.
        RemoveAllType(drawn.typeName(), getBuffs, pick);
    }
}

// Works on the weights and leaves the pool alone, because the picker's values are positions in it
// and erasing an entry would shift them.
void GetBuffInfo::RemoveAllType(const std::string& type, const Entries& getBuffs, WeightRandom<int>& weightRandom) {
    for (int i = 0; i < Count(getBuffs); ++i) {
        if (getBuffs.at(i).typeName() == type) weightRandom.ReduceWeight(i);
    }
}

}  // namespace game
