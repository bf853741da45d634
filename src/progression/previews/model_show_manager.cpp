/*
 * Renders preview models into textures, each through a camera of its own. A slot joins a copied
 * camera, its texture and the current model; the hero has a separate slot and the items sit in a
 * list. `ShowPlayModel` and the public two-argument `ChangeModel` both end in the three-argument
 * one, which looks up the name, moves the camera, replaces the model if the name differs and shows
 * it. The manager outlives scenes, so its slots are reused from screen to screen.
 */
#include "progression/previews/model_show_manager.h"

#include "engine/render/camera.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/tables/content_manager.h"
#include "level/loading/level_manager.h"
#include "progression/appearance/role_idle.h"

namespace game {

REGISTER_COMPONENT(ModelShowManager);

namespace {

constexpr const char* kAddress = "MainScene/ModelShow";
constexpr const char* kHero = "Player";
constexpr float kPictureSize = 2048;
constexpr float kSlotSpacing = 100;
constexpr float kTurnSpeed = 15;

// Replaces x by the slot's place, so slot 1 lies at x = 100. Camera and model get the same x,
// which keeps them facing each other and apart from the other slot.
Vec3 InSlot(Vec3 position, int index) { return {static_cast<float>(index) * kSlotSpacing, position.y, position.z}; }

}  // namespace

ModelShow::ModelShow(Ref<Camera> camera)
    : cameraModel(camera), renderTexture(MakeShared<RenderTexture>(Vec2(kPictureSize))) {
    cameraModel->targetTexture = renderTexture;
}

void ModelShow::Show() {
    if (!cameraModel) return Log::Warning("物体已销毁");

    cameraModel->Object()->SetActive(true);
    if (modelObject && !modelObject->IsActiveSelf()) {
        modelObject->SetActive(true);
        // Reached only when the model was switched off, so showing an active one again leaves its
        // idle state alone.
        if (const auto idle = modelObject->GetComponent<RoleIdle>()) idle->SetPlayerNewState();
    }
    isShow = true;
}

void ModelShow::Hide() {
    if (cameraModel) cameraModel->Object()->SetActive(false);
    if (modelObject) modelObject->SetActive(false);
    isShow = false;
}

void ModelShowManager::Init() {
    Log::Info("实例化模型显示1");
    const Ref<SceneObject> stage = Instantiate(ResMgr::LoadAsset<SceneObject>(kAddress));
    Log::Info("实例化模型显示2");
    // `Instance` dereferences this right after `Init`, so the loaded object must carry a
    // `ModelShowManager`.
    instance = stage->GetComponent<ModelShowManager>();
    Log::Info("实例化模型显示3");
    stage->KeepAcrossScenes();
}

ModelShowManager& ModelShowManager::Instance() {
    if (!instance) Init();
    return *instance;
}

void ModelShowManager::Describe(Fields& fields) {
    fields("modelBaseTrf", modelBaseTrf);
    fields("transformCamera", transformCamera);
    fields("cameraModel", cameraModel);
}

// This camera is only the original that `NewSlot` copies. `ModelShow::Show` switches the copies
// on.
void ModelShowManager::Awake() { cameraModel->Object()->SetActive(false); }

void ModelShowManager::Update() {
    for (const Shared<ModelShow>& slot : modelShows) {
        // The hero's slot is not in this list, so `ShowPlayModel` gives a model that does not turn
        // by itself.
        if (!slot->modelObject || !slot->isShow || !slot->isRotate) continue;
        slot->modelObject->Rotate({0, kTurnSpeed * Time::Delta(), 0});
    }
}

Shared<ModelShowManager::ModelShow> ModelShowManager::NewSlot() const {
    const Ref<Camera> camera = Instantiate(cameraModel, transformCamera);
    camera->Object()->SetLocalPosition({});
    return MakeShared<ModelShow>(camera);
}

Shared<ModelShowManager::ModelShow> ModelShowManager::ShowPlayModel() {
    if (!playerModel) playerModel = NewSlot();
    ChangeModel(kHero, playerModel, 0);
    return playerModel;
}

// The name is not used: the slot stays empty until `ChangeModel` fills it.
Shared<ModelShowManager::ModelShow> ModelShowManager::AddModel(const std::string&) {
    return modelShows.emplace_back(NewSlot());
}

Shared<ModelShowManager::ModelShow> ModelShowManager::ChangeModel(const std::string& name, bool isAdd) {
    // Slots are added until the index exists, so a first call with `isAdd` makes both.
    const int index = isAdd ? 1 : 0;
    while (Count(modelShows) <= index) AddModel(name);
    // The hero stands at place 0, the same as the first item, and would otherwise be in its
    // picture.
    if (playerModel) playerModel->Hide();
    ChangeModel(name, modelShows.at(index), index);
    return modelShows.at(index);
}

void ModelShowManager::ChangeModel(const std::string& name, const Shared<ModelShow>& modelShow, int index) {
    Log::Info("显示一个模型：" + name);
    const std::optional<ModelInfo> info = GetModelInfo(name);
    // The slot keeps its former model and name when the row is missing.
    if (!info) return Log::Error("模型信息不存在: name:" + name);

    const Ref<SceneObject> camera = modelShow->cameraModel->Object();
    camera->SetParent(transformCamera);
    camera->SetLocalPosition(InSlot(info->canmeraPos, index));
    camera->SetLocalEulerAngles(info->canmeraRot);

    // The same name keeps its model, so showing an item again only places it anew.
    if (modelShow->modelName != name) {
        if (modelShow->modelObject) modelShow->modelObject->Destroy();
        modelShow->modelObject = Instantiate(ResMgr::LoadAsset<SceneObject>(info->modelAssetPath), modelBaseTrf);
        // The children need the layer too, as it is what keeps the model out of other cameras'
        // views.
        modelShow->modelObject->SetLayerRecursively(kLayer);
        modelShow->isRotate = name != kHero;
        modelShow->modelName = name;
    }
    Show(modelShow, index, *info);
}

void ModelShowManager::Show(const Shared<ModelShow>& modelShow, int index, const ModelInfo& modelInfo) {
    modelShow->Show();
    if (!modelShow->modelObject) return;
    modelInfo.Place(modelShow->modelObject);
    modelShow->modelObject->SetLocalPosition(InSlot(modelInfo.modelPos, index));
}

void ModelShowManager::HideAll() {
    if (playerModel) playerModel->Hide();
    for (const Shared<ModelShow>& slot : modelShows) slot->Hide();
}

void ModelShowManager::Remove(const Shared<ModelShow>& modelShow) {
    bool anyLeft = false;
    for (const Shared<ModelShow>& slot : modelShows) {
        // Matching goes by name, so both slots are hidden if they hold the same item. The model is
        // kept for reuse, and a null argument hides nothing but still lets the hero return.
        if (modelShow && slot->modelName == modelShow->modelName) slot->Hide();
        // A new slot has `isShow` set before it holds a model, hence the second test.
        anyLeft |= slot->isShow && slot->modelObject;
    }
    if (!anyLeft && playerModel && !LevelManager::Instance().fishionShow) playerModel->Show();
}

std::optional<ModelInfo> ModelShowManager::GetModelInfo(const std::string& name) {
    if (const Shared<ModelShowConf> row = ContentManager::Instance().dicModelShowConf.ValueOr(name)) {
        return row->modelInfo;
    }
    Log::Error("ModelShowManager:: 没有模型配置:" + name);
    return std::nullopt;
}

}  // namespace game
