#pragma once

#include "foundation/prelude.h"

namespace game {

/// What the worn equipment gives the hero. The values from `critOdds` to `evade`, but for `atk`, are fractions.
struct UserInfo {
    void Describe(Fields& fields);
    /// Takes in one attribute line. Percentages of health, attack and defence raise what is there; others replace it.
    void Apply(int attributeId, float value);

    float maxHP = 0;
    float defense = 0;
    float critOdds = 0;
    float critAtk = 0;
    float atk = 0;
    float hemophagia = 0;
    float reduceAtk = 0;
    float returnAtk = 0;
    float breakDefense = 0;
    float addAtk = 0;
    float evade = 0;
    float atkSpeed = 0;
    float gold = 0;
    float equip = 0;
    float gun = 0;
    float electricity = 0;
    float darts = 0;
    float skill = 0;
};

}  // namespace game
