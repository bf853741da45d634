/*
 * Drives the view of the loading scene. `Start` publishes the component through `Instance` and
 * sets the first look, `Update` turns the spinner and grows the dots frame by frame, and
 * `OnDestroy` clears `Instance` again. The percentage, the icon and the picture change when other
 * code calls the public methods.
 */
#include "level/loading/loading_ui.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/assets/res_mgr.h"
#include "level/loading/loading_manager.h"

namespace game {

namespace {

constexpr const char* kCaption = "Loading";
constexpr float kSpinDegreesPerSecond = -300;
constexpr float kDotInterval = 0.3f;
constexpr int kMostDots = 6;
constexpr int kLastPicture = 10;
constexpr int kFallbackPicture = 2;

}  // namespace

REGISTER_COMPONENT(LoadingUI);

void LoadingUI::Describe(Fields& fields) {
    fields("tranProgress", tranProgress);
    fields("m_pProgress", m_pProgress);
    fields("effect", effect);
    fields("objEff", objEff);
    fields("txtLoading", txtLoading);
    fields("imgMask", imgMask);
    fields("bgImage", bgImage);
    fields("icon", icon);
}

void LoadingUI::Start() {
    Instance = this;
    ShowProgress("");
    txtLoading->SetText(kCaption);
    objEff->SetActive(false);
    // Between two levels the screen has faded to black, and the picture would only flash up.
    imgMask->Object()->SetActive(!LoadingManager::Instance().isShowBar);
}

void LoadingUI::Update() {
    tranProgress->Rotate({0, 0, kSpinDegreesPerSecond * Time::Delta()});
    fInterval += Time::Delta();
    if (fInterval <= kDotInterval) return;
    // The remainder is dropped, so even a long frame adds a single dot.
    fInterval = 0;
    // The count runs from 0 to 6 and wraps, seven steps of at least 0.3 seconds each.
    iDotCount = iDotCount < kMostDots ? iDotCount + 1 : 0;
    txtLoading->SetText(kCaption + std::string(iDotCount, '.'));
}

void LoadingUI::OnDestroy() { Instance = nullptr; }

void LoadingUI::UpdateProgress(int percent) { ShowProgress(Format("{0}%", percent)); }

void LoadingUI::ShowProgress(std::string text) {
    m_pProgress->SetText(std::move(text));
    // The effect is placed again with every new text.
    effect->SetPosition(m_pProgress->Object()->Position());
}

void LoadingUI::ShowIcon(bool show) { icon->Object()->SetActive(show); }

void LoadingUI::SetBgSprite(int chapter) {
    // Chapter 10 still has its own picture, while chapter 11 logs an error and gets picture 2.
    if (chapter > kLastPicture) {
        Log::Error("缺少新章节背景图");
        chapter = kFallbackPicture;
    }
    bgImage->SetSprite(ResMgr::LoadAsset<Sprite>(Format("UIAssets/SceneBG/loading_bg_{0}.jpg", chapter)));
}

}  // namespace game
