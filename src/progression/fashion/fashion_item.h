#pragma once

#include "progression/fashion/fashion_config.h"
#include "ui/lists/ui_componet.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class RecordComponent;

/// A row of the wardrobe: a fashion, its bonuses and the one thing that can be done with it. A tap previews it.
class FashionItem : public UIComponet {
public:
    void Describe(Fields& fields) override;
    void UpdateDataItem(const Any& data) override;

    void Preview(Shared<FashionConfig> fashion);
    /// Clears the fashion's red dot.
    void SetPoint(const Shared<FashionConfig>& fashion);
    void OnClickBuy();

    /// Moves the preview's marker there.
    static void SetSelected(Ref<SceneObject> selectedImage, Shared<FashionConfig> selectedConfig);
    static void ClearSelected();

    static inline Ref<SceneObject> SelectedPreview;
    static inline Shared<FashionConfig> SelectedPreviewConfig;
    RESETS_STATIC_MEMBERS("FashionItem", [] { SelectedPreviewConfig = nullptr; });

private:
    /// The looks of `btnState`.
    enum ButtonState { kWorn, kOwned, kNotForSale };

    void ShowAction();
    void SetMainButton(ButtonState state, int labelKey, Action<> action);
    void Wear();
    void TakeOff();

    Ref<Image> icon;
    Ref<Text> nameText;
    Ref<Text> prop1;
    Ref<Text> prop2;
    Ref<Text> prop3;
    Ref<Text> prop4;
    Ref<Text> txt_effectInfo;
    Ref<RecordComponent> btnState;
    Ref<Button> button;
    Ref<Text> buttonText;
    Ref<Button> btn_buy;  ///< It covers `button`.
    Ref<Text> txt_price;
    Ref<Button> buttonSelf;
    Ref<SceneObject> redpoint;
    Ref<SceneObject> selectedImage;

    Shared<FashionConfig> config;
};

}  // namespace game
