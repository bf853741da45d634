/*
 * Offers one of two body fashions for the current run and pauses the level while it is open.
 * OnOpen takes the fashion from its arguments, shows the matching panel and sets the pause.
 * Accepting saves the flag and has the level equip the fashion, while declining clears the choice
 * held by GameManager. Both the exit animation and OnClose lift the pause, so either way out lets
 * the level go on.
 */
#include "progression/fashion/fashion_try_on_window.h"

#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/update/update_manager.h"
#include "level/control/game_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "progression/fashion/fashion_display.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

void FillPanel(Ref<SceneObject> panel, bool shown, int nameKey, int descriptionKey) {
    panel->SetActive(shown);
    panel->At<Text>("Text")->SetText(Localised(nameKey));
    panel->At<Text>("TextDesc")->SetText(Localised(descriptionKey));
}

}  // namespace

REGISTER_COMPONENT(FashionTryOnWindow);

void FashionTryOnWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("objSiShen", objSiShen);
    fields("objXiXueGui", objXiXueGui);
    fields("objAD", objAD);
    fields("txtAD", txtAD);
    fields("objCloseBT", objCloseBT);
    fields.Method("OnADClickCB", this, &FashionTryOnWindow::OnADClickCB);
}

void FashionTryOnWindow::OnOpen(const Args& objs) {
    tryOn = objs.Get<EMFashion>(0);
    FillPanel(objSiShen, tryOn == EMFashion::死神, text::kDeathGod, text::kDeathGodTrial);
    FillPanel(objXiXueGui, tryOn == EMFashion::吸血鬼, text::kVampire, text::kVampireTrial);
    objAD->SetActive(false);
    txtAD->SetText(Localised(text::kAcceptTrial));
    objCloseBT->GetComponentInChildren<Text>(Among::All)->SetText(Localised(text::kDeclineTrial));
    // With any other value both panels stay hidden, yet the window remains open and the level is
    // paused until the player leaves.
    if (tryOn != EMFashion::死神 && tryOn != EMFashion::吸血鬼) Log::Error("未处理时装");
    UpdateManager::Instance().isPause = true;
}

Task FashionTryOnWindow::EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::EnterAnim(animComplete, callBack, objs);
    co_await NextFrame();
}

Task FashionTryOnWindow::PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::PauserAnim(animComplete, callBack, objs);
    co_await NextFrame();
}

Task FashionTryOnWindow::ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await UIWindowBase::ExitAnim(animComplete, callBack, objs);
    co_await NextFrame();
    // Lifted only after the usual animation and one more frame, so this path does not resume the
    // level while the window is still animating out.
    UpdateManager::Instance().isPause = false;
}

void FashionTryOnWindow::OnClose() {
    UIWindowBase::OnClose();
    UpdateManager::Instance().isPause = false;
}

void FashionTryOnWindow::OnADClickCB() {
    SaveDataManager::SetBool(kHasTriedKey, true);
    // Without a running level nothing is equipped, but the flag is saved and the window closes all
    // the same.
    if (const Ref<GameManager> level = GameManager::Instance()) level->EquipFashionTryOn(tryOn);
    UIManager::CloseUIWindow(this);
}

void FashionTryOnWindow::OnClickClose() {
    // This is the static choice of GameManager, not this window's own member of the same name.
    GameManager::tryOn = EMFashion::none;
    UIWindowBase::OnClickClose();
}

}  // namespace game
