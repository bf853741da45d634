#pragma once

#include "playerdata/rewards/item_base_info.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// A cell of the rewards popup.
class ItemBase : public Component {
public:
    virtual void Show(const Shared<ItemBaseInfo>& props, Ref<SceneObject> parent);
    virtual void Hide();
    virtual void SetSprite(const Shared<ItemBaseInfo>& info);
    virtual void OnClickBgBtn() {}
    /// Opens the item's details.
    virtual void OnClickIconBtn();

    void PlayClosing();

    Shared<ItemBaseInfo> baseInfo;

protected:
    void Awake() override;

private:
    void PlayAnimation(std::string_view state);

    Ref<Image> _bg;
    Ref<Image> _icon;
    Ref<Text> _num;
    Ref<Button> _iconBtn;
    Ref<Button> _bgBtn;
    Ref<Animator> animator;
};

/// The same for equipment, with a badge for its tier.
class UniversalEquipItem : public ItemBase {
public:
    void Show(const Shared<ItemBaseInfo>& props, Ref<SceneObject> parent) override;
    void SetSprite(const Shared<ItemBaseInfo>& info) override;

private:
    void Awake() override;

    Ref<Image> _juImage;
    Ref<Text> _juText;
};

}  // namespace game
