#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class SettleAccountsItem;

/// A cell for a piece of equipment on sale, with its button.
struct NpcShopDialogEquipItems {
    void Describe(Fields& fields);

    Ref<SettleAccountsItem> equipItem;
    Ref<Button> btn;
    Ref<Image> btnicon;
    Ref<Text> btnText;
};

/// The widgets and pictures of the merchant's window.
class NpcShopDialogReference : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Text> npcName;
    Ref<Text> npcMessage;
    Ref<Button> closeBtn;
    Ref<Button> adBtn;
    Ref<Text> adBtnText;
    Ref<Text> adTimes;
    Ref<Button> diamondAdBtn;
    Ref<Text> diamondAdBtnText;
    std::vector<NpcShopDialogEquipItems> equipItems;
    std::vector<Ref<SceneObject>> buffItems;  ///< At least as many cards as the largest offer has buffs.
    Ref<Image> headImage;
    std::vector<Shared<Sprite>> heraImages;  ///< The portraits: diner, doctor, arms dealer.
    Shared<Sprite> diamondIcon;
    Shared<Sprite> goldIcon;
    Shared<Sprite> adIcon;
};

}  // namespace game
