#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class EateryPropInfo;

/// A cell for one of a kiosk's goods.
class EateryItem : public Component {
public:
    void InitItem(Shared<EateryPropInfo> row) { propInfo = std::move(row); }
    /// Nothing is for sale.
    void OnClick() {}

    Shared<EateryPropInfo> propInfo;

private:
    void Awake() override;

    Ref<Text> _nameText;
    Ref<Text> _moneyText;
    Ref<Button> _btn;
};

}  // namespace game
