/*
 * Copies the attributes that were given into the `BaseInfo` of the same object.
 */
#include "combat/entity/starting_attributes.h"

#include "combat/entity/base_info.h"

namespace game {

REGISTER_COMPONENT(StartingAttributes);

void StartingAttributes::Describe(Fields& fields) {
    fields("maxHp", maxHp);
    fields("hp", hp);
    fields("atk", atk);
    fields("moveSpeed", moveSpeed);
}

void StartingAttributes::Awake() {
    BaseInfo& info = *GetComponent<BaseInfo>();
    if (maxHp) info.SetMaxHp(*maxHp);
    // The maximum is written first, because health without a value of its own is filled from it.
    info.SetRawHp(hp.value_or(info.MaxHp()));
    if (atk) info.SetAtk(*atk);
    if (moveSpeed) info.SetMoveSpeed(*moveSpeed);
}

}  // namespace game
