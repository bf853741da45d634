#pragma once

#include <string>

#include "foundation/prelude.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

/// Gives a window its id, name, canvas and rectangle.
class UIBase : public Component {
public:
    /// Once, when the window manager creates it: after `Awake`.
    void Init(int id);
    void DestroyUI() { OnUIDestroy(); }

    virtual void OnInit() {}
    virtual void OnUIDestroy() {}

    int UIID() const { return m_UIID; }
    /// Its object's name, which is its class's, unless another was set.
    const std::string& UIName();
    void SetUIName(std::string name) { m_UIName = std::move(name); }
    std::string UIEventKey() { return UIName() + ToText(m_UIID); }

    Ref<RectTransform> GetRectTransform();
    void SetRectTransform(Ref<RectTransform> rectangle) { m_rectTransform = rectangle; }
    void SetSizeDelta(float w, float h);

    Ref<Canvas> m_canvas;

private:
    int m_UIID = -1;
    std::string m_UIName;
    Ref<RectTransform> m_rectTransform;
};

}  // namespace game
