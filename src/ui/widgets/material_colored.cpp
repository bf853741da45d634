/*
 * Moves a graphic's colour into a material of its own when it is first enabled. From then on the
 * colour is read from and written to that material; before that, or without a material, the base
 * class keeps it.
 */
#include "ui/widgets/material_colored.h"

#include "engine/render/material.h"
#include "ui/effects/ui_effect_data.h"

namespace game {

REGISTER_COMPONENT(UIColorImage);
REGISTER_COMPONENT(UIColorText);

template <class Base>
Color MaterialColored<Base>::GetColor() const {
    return UsesMaterial() ? this->GetMaterial()->GetColor() : Base::GetColor();
}

template <class Base>
void MaterialColored<Base>::SetColor(Color value) {
    UsesMaterial() ? this->GetMaterial()->SetColor(value) : Base::SetColor(value);
}

template <class Base>
void MaterialColored<Base>::OnEnable() {
    Base::OnEnable();
    if (std::exchange(_hadCreateMat, true)) return;

    // The colour moves into the material; left in the mesh as well it would tint every later one.
    const Shared<Material> inherited = this->GetMaterial();
    const std::string& chosenShader = UIEffectData::Instance().UIDefaultShader;
    const auto own = MakeShared<Material>(chosenShader.empty() ? shader::kUi : chosenShader);
    // `Base::GetColor` is named because the flag is already set, and the override would read the
    // inherited material instead. A mesh channel of 0.5 under a material channel of 0.5 becomes
    // 0.25.
    own->SetColor(Base::GetColor() * (inherited ? inherited->GetColor() : kWhite));
    this->SetMaterial(own);
    Base::SetColor(kWhite);
}

template class MaterialColored<Image>;
template class MaterialColored<Text>;

}  // namespace game
