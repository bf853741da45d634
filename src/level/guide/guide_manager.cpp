/*
 * Starts excerpts by name and hands them to a single runner, which does the stepping. Init has to
 * come first, since the other calls go straight to the runner, and LoadMaskController has to
 * succeed before a guide starts, since the steps draw on the mask.
 */
#include "level/guide/guide_manager.h"

#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "level/guide/guide_excerpt_runner.h"
#include "level/guide/guide_id.h"
#include "level/guide/guide_mask_controller.h"
#include "ui/windows/ui_layer_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr const char* kExcerptFolder = "Config/GuideAssets/";
constexpr const char* kMaskTemplate = "Prefab/MaskController";

}  // namespace

void GuideManager::Init() {
    m_guideExcerptRunner = MakeShared<GuideExcerptRunner>();
    Object()->KeepAcrossScenes();
    // Decided once, here: if the excerpt is still unpassed, the next EnterMainDialog starts it,
    // and later ones do not.
    if (GuideID::IsUnPass(GuideID::EquipLevelUp)) {
        EventCenter::AddlistenerOnce(MyEventType::EnterMainDialog, this, [this] { StartGuide(GuideID::EquipLevelUp); });
    }
}

void GuideManager::LoadMaskController(Action<> complete) {
    const Ref<SceneObject> original = ResMgr::LoadAsset<SceneObject>(kMaskTemplate);
    if (!original) return;
    const Ref<SceneObject> layer = UIManager::UILayerManager()->GetUICameraDataByKey().m_PopUpLayerParent;
    const Ref<SceneObject> mask = Instantiate(original, layer);
    mask->SetActive(false);
    m_maskController = mask->GetComponent<GuideMaskController>();
    // Runs before LoadMaskController returns, with the mask in place but inactive.
    complete();
}

void GuideManager::StartGuide(const std::string& guideExcerptName) {
    // Both checks come before the runner is touched, so a refused start leaves the running excerpt
    // as it was.
    if (IsOnGuide()) throw Error("[GuideManager] is on guideing:" + m_guideExcerptRunner->RunningInfo());
    const Shared<GuideExcerpt> excerpt = ResMgr::LoadAsset<GuideExcerpt>(kExcerptFolder + guideExcerptName);
    if (!excerpt) throw Error("[GuideManager] not found Guide Excerpt:" + guideExcerptName);
    m_guideExcerptRunner->StartGuide(guideExcerptName, excerpt);
}

void GuideManager::GuideGoNext() { m_guideExcerptRunner->GuideGoNext(); }

bool GuideManager::IsOnGuide() const { return m_guideExcerptRunner->IsOnGuide(); }

Ref<SceneObject> GuideManager::FX_ui_yindao_tishi() const { return m_guideExcerptRunner->GroundArrow(); }

}  // namespace game
