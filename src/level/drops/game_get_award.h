#pragma once

#include "foundation/prelude.h"

namespace game {

class DropInfo;

/// The run's loot.
class GameGetAward {  // UNBUILT
public:
    void Describe(Fields&) {}
    void AddAward(const Shared<DropInfo>& /*dropInfo*/, int /*value*/) {}
    void Clear() {}
};

}  // namespace game
