/*
 * Turns a click in the language window into a change of language and a reload of the main scene.
 * Awake gives all four buttons the same handler, which tells them apart by comparing references.
 * The back button takes the same path but only closes the window.
 */
#include "screens/lobby/setting_language_ui_window.h"

#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/localisation/language_manager.h"
#include "level/loading/loading_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(SettingLanguageDialog);
REGISTER_COMPONENT(SettingLanguageUIWindow);

void SettingLanguageDialog::Awake() {
    backBtn = Bind("backBtn");
    simplifiedCh = Bind("simplifiedCh");
    traditionalCh = Bind("traditionalCh");
    english = Bind("english");
}

Ref<Button> SettingLanguageDialog::Bind(const std::string& name) {
    const Ref<Button> button = Object()->At<Button>("Window/" + name);
    button->onClick += {this, [this, button] { OnBtnClick(button); }};
    return button;
}

void SettingLanguageDialog::OnBtnClick(Ref<Button> button) {
    PlayClick();
    LanguageManager& languages = LanguageManager::Instance();
    // At most one of these matches, and the back button matches none. The language is set before
    // the scene change below is requested, so that the rebuilt scene can come up in it.
    if (button == simplifiedCh) languages.ChangeLanguageType(LanguageType::Chinese);
    if (button == traditionalCh) languages.ChangeLanguageType(LanguageType::ChineseTraditional);
    if (button == english) languages.ChangeLanguageType(LanguageType::English);
    UIManager::CloseUIWindow<SettingLanguageUIWindow>();
    if (button != backBtn) LoadingManager::Instance().ChangeScene(SceneType::MainScene, true, false);
}

}  // namespace game
