#pragma once

#include "ui/windows/ui_window_base.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace game {

class FashionConfig;
class ModelRot;
class PropItem_New;
class StoreConfig;

/// The timed discount on the first two fashion packs, with the hero wearing the one that is chosen.
class BuyFashionUIWindow : public UIWindowBase {
public:
    void Describe(Fields& fields) override;

    using UIWindowBase::OnOpen;
    void OnOpen() override;
    void OnClose() override;

    using UIWindowBase::Show;
    /// Offer 0 is the death god, and 1 the vampire.
    void Show(int id);
    void OnClcikSelect(int id);
    void OnClickBuy();

private:
    void Update() override;

    void CloseOffer();
    void ShowAttributes(const FashionConfig& fashion);

    Ref<ModelRot> modelRot;
    Ref<RawImage> rawImageModel;
    std::vector<Ref<PropItem_New>> propItems;
    Ref<Text> _nameText;
    Ref<Text> _valueText;
    Ref<Text> txt_oldValue;
    Ref<Text> txt_time;
    Ref<Text> txt_Property1, txt_Property2, txt_Property3, txt_Property4;
    Ref<Text> txt_Property5;  ///< The fashion's skill.
    Ref<SceneObject> toogle;
    std::vector<Ref<SceneObject>> selects;

    int m_FashionID = 0;
    Shared<StoreConfig> m_config;
};

}  // namespace game
