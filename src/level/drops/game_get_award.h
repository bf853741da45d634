#pragma once

#include "level/drops/drop_info.h"

namespace game {

/// The run's loot, which the settlement grants to the account.
class GameGetAward {
public:
    /// One item, or a stack of a countable kind.
    struct AwardDropInfo {
        void Describe(Fields& fields);

        bool isShow = true;
        Shared<DropInfo> dropInfo;
        int num = 0;
    };
    using Rows = std::vector<Shared<AwardDropInfo>>;

    void Describe(Fields& fields);

    /// A countable kind joins its stack. Anything else gets a row of its own, with a count of 1.
    void AddAward(const Shared<DropInfo>& dropInfo, int value);
    /// Gold first, then the other countables, then the equipment from the best down.
    void Arrange();
    void Clear();

    const Rows& DropInfos() const { return dropInfos; }

    std::vector<std::string> allBuffs;  ///< The buffs chosen during the run, in order.
    Rows dropInfos;

private:
    void BringBestTo(int place);
};

}  // namespace game
