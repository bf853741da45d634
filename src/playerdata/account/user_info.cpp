/*
 * Names the fields of the hero's totals and folds attribute lines into them one at a time, by the
 * attribute's id.
 */
#include "playerdata/account/user_info.h"

namespace game {

void UserInfo::Describe(Fields& fields) {
    fields("maxHP", maxHP);
    fields("defense", defense);
    fields("critOdds", critOdds);
    fields("critAtk", critAtk);
    fields("atk", atk);
    fields("hemophagia", hemophagia);
    fields("reduceAtk", reduceAtk);
    fields("returnAtk", returnAtk);
    fields("breakDefense", breakDefense);
    fields("addAtk", addAtk);
    fields("evade", evade);
    fields("atkSpeed", atkSpeed);
    fields("gold", gold);
    fields("equip", equip);
    fields("gun", gun);
    fields("electricity", electricity);
    fields("darts", darts);
    fields("skill", skill);
}

// The result depends on the order of the lines. Health 1000 and then 15 percent gives 1150, but
// the percentage first raises 0, and the flat value then replaces it.
void UserInfo::Apply(int attributeId, float value) {
    const float fraction = value * 0.01f;
    // clang-format off
    switch (attributeId) {
        // A flat line overwrites, so two of the same id don't add up: the last one stays.
        case 10001: maxHP = value; break;
        case 10002: defense = value; break;
        case 10003: atk = value; break;
        case 10004: atkSpeed = value; break;
        // Works on the attack gathered so far, so a second percentage compounds with the first.
        case 10005: atk += atk * value * 0.01f; break;
        case 10006: maxHP += maxHP * value * 0.01f; break;
        case 10007: defense += defense * value * 0.01f; break;
        // From here to 10015 the percentage is stored as a fraction, 25 as 0.25.
        case 10008: critOdds = fraction; break;
        case 10009: critAtk = fraction; break;
        case 10010: hemophagia = fraction; break;
        case 10011: evade = fraction; break;
        case 10012: reduceAtk = fraction; break;
        case 10013: addAtk = fraction; break;
        case 10014: breakDefense = fraction; break;
        case 10015: returnAtk = fraction; break;
        // From here on the value is kept as given, without the division by 100.
        case 10016: gold = value; break;
        case 10017: equip = value; break;
        case 10018: gun = value; break;
        case 10019: electricity = value; break;
        case 10020: darts = value; break;
        case 10021: skill = value; break;
        default: break;
    }
    // clang-format on
}

}  // namespace game
