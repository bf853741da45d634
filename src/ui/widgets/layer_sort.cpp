/*
 * Applies `order` once, at the start; a canvas on the object itself takes precedence, and its
 * renderers are then left alone.
 */
#include "ui/widgets/layer_sort.h"

#include "engine/widgets/canvas.h"

namespace game {

REGISTER_COMPONENT(LayerSort);

void LayerSort::Start() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
        return;
    }
    for (const auto& renderer : Object()->GetComponentsInChildren<Renderer>(Among::All)) renderer->sortingOrder = order;
}

}  // namespace game
