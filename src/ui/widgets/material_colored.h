#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/prelude.h"

namespace game {

/// A graphic that keeps its colour in a material of its own, so that changing it does not rebuild the mesh.
template <class Base>
class MaterialColored : public Base {
public:
    Color GetColor() const override;
    void SetColor(Color value) override;

protected:
    void OnEnable() override;

private:
    bool UsesMaterial() const { return _hadCreateMat && this->GetMaterial(); }

    bool _hadCreateMat = false;
};

extern template class MaterialColored<Image>;
extern template class MaterialColored<Text>;

class UIColorImage : public MaterialColored<Image> {};
class UIColorText : public MaterialColored<Text> {};

}  // namespace game
