#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/windows/ui_window_base.h"

namespace engine {
class Camera;
}

namespace game {

/// Puts windows under the root of their layer, for one of the UI cameras.
class UILayerManager : public Component {
public:
    /// A camera and its six layers.
    struct UICameraData {
        void Describe(Fields& fields);
        /// Nothing for a value that is no layer.
        Ref<SceneObject> LayerParent(UIType type) const;

        std::string m_key;
        Ref<SceneObject> m_root;
        Ref<Camera> m_camera;
        Ref<SceneObject> m_GameUILayerParent;
        Ref<SceneObject> m_FixedLayerParent;
        Ref<SceneObject> m_NormalLayerParent;
        Ref<SceneObject> m_TopbarLayerParent;
        Ref<SceneObject> m_PopUpLayerParent;
        Ref<SceneObject> m_TipsUILayerParent;
    };

    void Describe(Fields& fields) override;

    /// The empty key gives the first entry; an unknown one throws.
    UICameraData GetUICameraDataByKey(const std::string& key = {}) const;
    /// Without a key, the window's own. All but `GameUI` windows are stretched over the layer, in front.
    void SetLayer(Ref<UIWindowBase> ui, const std::optional<std::string>& cameraKey = {}) const;

    std::vector<UICameraData> UICameraList;

private:
    void Awake() override;
};

}  // namespace game
