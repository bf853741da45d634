#pragma once

#include "progression/fashion/fashion_config.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class ModelRot;

/// The panel of the item details that describes a fashion, and shows it on the hero ("UI/Fashion/Details").
class Fashion : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateUI(Shared<FashionConfig> fashionConfig);

private:
    void OnDisable() override;

    Ref<ModelRot> modelRot;
    Ref<RawImage> rawImageModel;
    Ref<Image> imageIcon;
    Ref<Text> textTitle;
    Ref<Text> textActive;
    Ref<Text> textProperty1;
    Ref<Text> textProperty2;
    Ref<Text> textProperty3;
    Ref<Text> textProperty4;
    Ref<Text> textProperty5;  ///< The special effect.
    Ref<Text> textDescription;
};

}  // namespace game
