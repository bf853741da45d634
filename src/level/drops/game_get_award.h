#pragma once

#include "foundation/prelude.h"

namespace game {

class DropInfo;

/// The run's loot.
class GameGetAward {  // UNBUILT
public:
    struct AwardDropInfo {
        bool isShow = true;
        Shared<DropInfo> dropInfo;
        int num = 0;
    };

    void Describe(Fields&) {}
    void Arrange() {}
    void AddAward(const Shared<DropInfo>& /*dropInfo*/, int /*value*/) {}
    void Clear() {}

    std::vector<std::string> allBuffs;
    std::vector<Shared<AwardDropInfo>> dropInfos;
};

}  // namespace game
