#pragma once

#include "foundation/prelude.h"

namespace game {

/// The projectiles that a chapter's enemies fire.
class LevelBossDeps : public Asset {
public:
    /// An enemy's template, and the projectiles that it needs loaded with it.
    struct BossDeps {
        void Describe(Fields& fields);

        std::string address;
        std::vector<std::string> flyingAddress;
    };

    void Describe(Fields& fields) override { fields("allBossDpes", allBossDpes); }
    /// Each once, in the order of its first mention.
    std::vector<std::string> GetAllFlyingAddress() const;

    std::vector<BossDeps> allBossDpes;
};

}  // namespace game
