/*
 * Holds small components that act when enabled or started, or only carry data. `Zoom` sets a scale
 * and `LayerSort` a sorting order; the others have no behaviour here.
 */
#include "ui/widgets/small_widgets.h"

#include "engine/widgets/canvas.h"
#include "foundation/tables/game_config.h"

namespace game {

REGISTER_COMPONENT(Zoom);
REGISTER_COMPONENT(LayerSort);
REGISTER_COMPONENT(UIRayCast);
REGISTER_COMPONENT(UIStyleComponent);
REGISTER_COMPONENT(ShowLayer);

void Zoom::Describe(Fields& fields) {
    fields("defalutScale", defalutScale);
    fields("onEnable", onEnable);
    fields("onStart", onStart);
}

void Zoom::OnEnable() {
    if (onEnable) Apply();
}

void Zoom::Start() {
    if (onStart) Apply();
}

// `WidthScaling` counts in hundredths: 150 turns a scale of 1 into 1.5. The scale is set, not
// multiplied, so applying it twice does no harm.
void Zoom::Apply() { Object()->SetLocalScale(defalutScale * (GameConfig::WidthScaling * 0.01f)); }

void LayerSort::Start() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
        return;
    }
    for (const auto& renderer : Object()->GetComponentsInChildren<Renderer>(Among::All)) renderer->sortingOrder = order;
}

void UIStyleComponent::Describe(Fields& fields) {
    fields("m_styleID", m_styleID);
    fields("m_languageID", m_languageID);
}

}  // namespace game
