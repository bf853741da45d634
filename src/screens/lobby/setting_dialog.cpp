/*
 * Connects the six buttons of the settings page to the places that hold the settings, and keeps
 * the page in step with them. Start looks up the buttons, takes a GroupRecord from five of them
 * and then calls AfterShow, which displays the current values. A click changes one setting and
 * runs AfterShow again, so the page shows what was stored, not what was pressed. LowQuility works
 * on its own and looks at the quality once, in Start.
 */
#include "screens/lobby/setting_dialog.h"

#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "playerdata/rewards/item_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "progression/fashion/fashion_manager.h"
#include "screens/lobby/setting_language_ui_window.h"
#include "ui/records/record_component.h"
#include "ui/tools/resolution.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

using Quality = Resolution::EMQuality;

// The record that an on/off switch displays: 0 for on, 1 for off.
int SwitchState(bool on) { return on ? 0 : 1; }

// Anything above 0 counts as on, so a volume of 0.4 goes to 0, and the next click brings it to 1,
// not back to 0.4.
float Toggled(float volume) { return volume > 0 ? 0.f : 1.f; }

// Steps up one level and wraps from high to low. The cast relies on consecutive enum values with
// high as the last.
Quality Next(Quality quality) {
    return quality == Quality::high ? Quality::low : static_cast<Quality>(static_cast<int>(quality) + 1);
}

}  // namespace

REGISTER_COMPONENT(SettingDialog);
REGISTER_COMPONENT(LowQuility);

void SettingDialog::Start() {
    musicBtn = Bind("musicBtn");
    soundBtn = Bind("soundBtn");
    vibrationBtn = Bind("vibrationBtn");
    fashionBtn = Bind("fashionBtn");
    qualityBtn = Bind("qualityBtn");
    languageBtn = Bind("languageBtn");
    music = musicBtn->GetComponent<GroupRecord>();
    sound = soundBtn->GetComponent<GroupRecord>();
    vibration = vibrationBtn->GetComponent<GroupRecord>();
    fashion = fashionBtn->GetComponent<GroupRecord>();
    quality = qualityBtn->GetComponent<GroupRecord>();
    // Has to come last, since it reads through the five records assigned above.
    AfterShow();
}

Ref<Button> SettingDialog::Bind(const std::string& name) {
    const Ref<Button> button = Object()->At<Button>("BackGround/Btns/" + name);
    // The handler holds its own copy of the reference, which OnBtnClick compares with the members
    // to find out which button it was.
    button->onClick += {this, [this, button] { OnBtnClick(button); }};
    return button;
}

void SettingDialog::AfterShow() {
    ItemManager::Instance().SetPanelTitle(nullptr);
    const Shared<GameSettingData> settings = GameSettingsMangaer::Instance().SettingData();
    music->ReadFromRecord(SwitchState(settings->IsMusic() > 0));
    sound->ReadFromRecord(SwitchState(settings->IsSound() > 0));
    vibration->ReadFromRecord(SwitchState(settings->IsVibrate()));
    fashion->ReadFromRecord(SwitchState(FashionManager::Instance().IsShowFashion()));
    // Counted from low, so that low is record 0 whatever its number in the enum.
    quality->ReadFromRecord(static_cast<int>(Resolution::GetQuality()) - static_cast<int>(Quality::low));
}

void SettingDialog::OnBtnClick(Ref<Button> button) {
    AudioManager::Instance().PlaySounds(game::sound::kClick);
    const Shared<GameSettingData> settings = GameSettingsMangaer::Instance().SettingData();
    if (button == musicBtn) {
        settings->SetIsMusic(Toggled(settings->IsMusic()));
    } else if (button == soundBtn) {
        settings->SetIsSound(Toggled(settings->IsSound()));
    } else if (button == vibrationBtn) {
        settings->SetIsVibrate(!settings->IsVibrate());
    } else if (button == fashionBtn) {
        FashionManager::Instance().SetIsShowFashion(!FashionManager::Instance().IsShowFashion());
    } else if (button == qualityBtn) {
        Resolution::SetQuality(Next(Resolution::GetQuality()));
    } else {
        if (button == languageBtn) UIManager::OpenUIWindow<SettingLanguageUIWindow>();
        return;
    }
    AfterShow();
}

void LowQuility::Start() {
    // Checked once, so a quality chosen later neither hides these objects nor brings them back.
    if (Resolution::GetQuality() != Quality::low) return;
    for (const Ref<SceneObject>& decoration : objDisable) decoration->SetActive(false);
}

}  // namespace game
