#pragma once

#include "engine/render/texture.h"
#include "progression/appearance/model_show_conf.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// A camera, its square picture and the model in front of it.
class ModelShow {
public:
    explicit ModelShow(Ref<Camera> camera);
    void Show();
    void Hide();

    bool isShow = true;
    Ref<SceneObject> modelObject;
    Ref<Camera> cameraModel;
    bool isRotate = true;
    std::string modelName;
    Shared<RenderTexture> renderTexture;
};

/// Draws models into textures, for the screens to show in an image: the hero, and up to two items that turn slowly.
///     image->SetTexture(ModelShowManager::Instance().ShowPlayModel()->renderTexture);
class ModelShowManager : public Component {
public:
    /// The layer that only its cameras see.
    static constexpr int kLayer = 17;

    using ModelShow = game::ModelShow;

    /// Makes the one manager, which outlives scenes. `Instance` calls it on first use.
    static void Init();
    static ModelShowManager& Instance();

    void Describe(Fields& fields) override;

    Shared<ModelShow> ShowPlayModel();
    /// Hides the hero and shows an item, with `isAdd` in the second slot.
    Shared<ModelShow> ChangeModel(const std::string& name, bool isAdd = false);
    void ChangeModel(const std::string& name, const Shared<ModelShow>& modelShow, int index);
    Shared<ModelShow> AddModel(const std::string& name);
    static void Show(const Shared<ModelShow>& modelShow, int index, const ModelInfo& modelInfo);
    void HideAll();
    /// Hides the items of that name, and brings the hero back if no other is left.
    void Remove(const Shared<ModelShow>& modelShow);
    /// From the table of preview models. A missing row is logged.
    static std::optional<ModelInfo> GetModelInfo(const std::string& name);

    static inline Ref<ModelShowManager> instance;
    std::vector<Shared<ModelShow>> modelShows;
    Shared<ModelShow> playerModel;
    Ref<SceneObject> modelBaseTrf;
    Ref<SceneObject> transformCamera;
    Ref<Camera> cameraModel;  ///< Each slot has a copy of it.

private:
    void Awake() override;
    void Update() override;
    Shared<ModelShow> NewSlot() const;
};

}  // namespace game
