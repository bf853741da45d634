/*
 * Looks up a cell's texts and button by path, so the object's children must keep these names, and
 * connects the click.
 */
#include "actors/kiosks/eatery_item.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace game {

REGISTER_COMPONENT(EateryItem);

void EateryItem::Awake() {
    _nameText = Object()->At<Text>("bg/NameText");
    _moneyText = Object()->At<Text>("MoneyText");
    _btn = Object()->At<Button>("btn");
    _btn->onClick += {this, &EateryItem::OnClick};
}

}  // namespace game
