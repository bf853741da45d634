#pragma once

#include <vector>

#include "engine/scene/engine.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

/// The rectangles at the top of the layouts that have to be worked out again.
class LayoutQueue : public System {
public:
    /// After the canvases have taken the screen's size.
    int Order() const override { return 110; }
    void Layout() override;

    void Add(RectTransform& top);

private:
    static void Rebuild(RectTransform& rectangle, Axis axis, bool sizedByParent);

    std::vector<Ref<RectTransform>> waiting;
    bool running = false;
};

}  // namespace engine
