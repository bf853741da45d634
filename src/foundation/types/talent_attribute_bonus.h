#pragma once

namespace game {

/// What the talents add to the hero, in percent.
struct TalentAttributeBonus {
    float attackBonus = 0;
    float damageBonus = 0;
    float bloodSuckingBonus = 0;
    float avoidBonus = 0;
    float lifeBonus = 0;
    float defendBonus = 0;
    float CriticalDamageBonus = 0;
    float CriticalBonus = 0;
    float goldsBonus = 0;
    float harmDerate = 0;
};

}  // namespace game
