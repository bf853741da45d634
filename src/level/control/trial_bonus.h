#pragma once

namespace game {

class FashionConfig;

/// What a trial fashion adds to the hero: its first property is health, and its second attack.
struct TrialBonus {
    static TrialBonus Of(const FashionConfig& fashion);

    float health = 0;
    float attack = 0;
};

}  // namespace game
