#pragma once

#include "foundation/collections/weight_random.h"

namespace game {

class BuffInfo;

/// One entry of an offer, or of the pool that it is drawn from.
class GetBuff {
public:
    GetBuff() = default;
    GetBuff(std::string buffName, int odds) : buffName(std::move(buffName)), odds(odds) {}

    /// Nothing without a name.
    Shared<game::BuffInfo> BuffInfo() const;
    std::string typeName() const;
    int quality() const;

    std::string buffName;
    int odds = 0;  ///< Its weight in the draw.

private:
    mutable Shared<game::BuffInfo> m_buffInfo;
};

/// The pools that one level offers buffs from.
class GetBuffInfo {
public:
    using Entries = std::vector<game::GetBuff>;
    using Names = std::vector<std::string>;

    /// The three cards, the three cards after a video, and the two merchants.
    NESTED_ENUM(GetBuffType, BuffDialog, BuffDialogAd, Doctor, Arm);

    /// Appends an offer to `getBuffs` and shuffles that: no two buffs of a type, none that the run has used up, and
    /// fewer than usual if no more are left. `selectionBuff` counts as owned. What it rules out leaves the pools of
    /// `info`, so draw from a `Copy` to draw again.
    static void GetRandomBuff(GetBuffInfo& info, Entries& getBuffs, GetBuffType type, const Names& selectionBuff = {});
    /// Draws up to `GetNum` from the one pool `getBuffs`.
    static void GetBuff(Entries& thisGetBuffs, Entries& getBuffs, int GetNum, const Names& selectionBuff = {});
    /// The weighted draw alone.
    static void GetRandomToThisGetBuffs(Entries& thisGetBuffs, const Entries& getBuffs, int GetNum);
    /// Keeps the positions of that type out of further draws.
    static void RemoveAllType(const std::string& type, const Entries& getBuffs, WeightRandom<int>& weightRandom);

    GetBuffInfo Copy() const { return *this; }

    int GetNum = 3;
    Entries getBuffs;  ///< The doctor's.
    int ArmBuffNnum = 3;
    Entries ArmBuffs;  ///< The arms dealer's.
    Entries getBuffsGroup1;
    Entries getBuffsGroup2;
    Entries getBuffsGroup3;
    Entries adGetBuffsGroup1;
    Entries adGetBuffsGroup2;
    Entries adGetBuffsGroup3;
};

}  // namespace game
