/*
 * Checks what the player is told when progress cannot reach the device. A probe value is saved
 * while writes still work, later saves are made to fail, and the tests compare the file on the
 * device, the texts on screen and the tip window. A failure is told once and then kept quiet until
 * a write succeeds. It counts as no fault of the game, so the tests end by expecting an empty
 * fault list.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "playerdata/save/save_data_manager.h"
#include "screens/popups/tips.h"
#include "support/full_disk.h"
#include "support/game_fixture.h"
#include "ui/windows/ui_manager.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using Save = SaveDataManager;

constexpr const char* kNoSpace = "Your progress could not be saved: the device is out of space.";
constexpr const char* kNoPermission = "Your progress could not be saved: the game is not allowed to write its files.";

/// Runs `step` while every save fails as on a full disk.
template <class Step>
void OnAFullDisk(Step step) {
    engine::testing::WithFilesUpTo(16, step);
}

class UnsavedProgress : public testing::GameFixture {
protected:
    void SetUp() override {
        Boot();
        // Leaves a good record on the device, so a later failure can be shown to have kept it.
        Save::SetString("Probe", "first");
        Save::FocusSave();
    }

    std::string DeviceRecord() const { return ReadFile(Preferences::FilePath()).value_or(""); }
    std::string Texts() { return Do("look").At("texts").Dump(); }
    bool TipIsUp() const { return static_cast<bool>(UIManager::GetUI<TipsUIWindow>()); }

    /// Changes the record and saves it on a full disk.
    void FailToSave(const std::string& probe) {
        Save::SetString("Probe", probe);
        OnAFullDisk(Save::FocusSave);
        // Gives the game time to put up the tip before a test looks for it.
        Do("wait 0.5");
    }
};

TEST_F(UnsavedProgress, AFailedSaveIsToldOnceUntilASaveHasLanded) {
    const std::string kept = DeviceRecord();
    FailToSave("second");
    EXPECT_THAT(Texts(), HasSubstr(kNoSpace));
    EXPECT_EQ(DeviceRecord(), kept);

    // The first tip has to be gone by itself, or TipIsUp could not tell it from a new one.
    Do("wait 5");
    ASSERT_FALSE(TipIsUp());
    FailToSave("third");
    EXPECT_FALSE(TipIsUp());
    EXPECT_EQ(DeviceRecord(), kept);

    Save::FocusSave();
    // The failed value stayed in memory, so the next good save writes it. The quotes are escaped
    // because the record is itself a text inside the preferences file.
    EXPECT_THAT(DeviceRecord(), HasSubstr(R"(\"Probe\":\"third\")"));
    Do("wait 0.5");
    EXPECT_FALSE(TipIsUp());

    // The save that landed in between allows a new failure to be told again.
    FailToSave("fourth");
    EXPECT_THAT(Texts(), HasSubstr(kNoSpace));
    EXPECT_THAT(DeviceRecord(), HasSubstr(R"(\"Probe\":\"third\")"));
    EXPECT_THAT(TakeFaults(), ::testing::IsEmpty());
}

TEST_F(UnsavedProgress, ASaveThatFailsWhileLeavingIsToldOnReturnAndOneWhileQuittingIsNoFault) {
    const std::string kept = DeviceRecord();
    Save::SetString("Probe", "second");
    // No save is asked for here: the one that fails is made by leaving the game.
    OnAFullDisk([this] { Do("leave 60\nwait 0.5"); });
    EXPECT_THAT(Texts(), HasSubstr(kNoSpace));

    Do("wait 5");
    // Reporting a good write first ends the silence that the earlier failure began; without it the
    // next failure would go untold.
    Preferences::OnWrite()(Preferences::WriteError::None);
    Preferences::OnWrite()(Preferences::WriteError::NoPermission);
    Do("wait 0.5");
    EXPECT_THAT(Texts(), HasSubstr(kNoPermission));

    Do("wait 5");
    Preferences::OnWrite()(Preferences::WriteError::None);
    OnAFullDisk([this] { Do("quit"); });
    EXPECT_EQ(DeviceRecord(), kept);
    EXPECT_EQ(session->ExitStatus(), 0);
    EXPECT_THAT(TakeFaults(), ::testing::IsEmpty());
}

TEST_F(UnsavedProgress, AFailureJustBeforeASceneChangeIsToldOnTheNextScene) {
    Do("lobby");
    // Choosing a language saves it and reloads the lobby through the loading screen in one call.
    OnAFullDisk(
        [this] { Do("open SettingLanguageUIWindow\nwait 0.5\ntap simplifiedCh\nwait 0.05\nuntil MainScene\nwait 1"); });
    EXPECT_EQ(Scenes::ActiveName(), "MainScene");
    // The text is expected in Chinese because the new language already applies when the tip is
    // shown.
    EXPECT_THAT(Texts(), HasSubstr("进度未能保存：设备存储空间已满。"));
    EXPECT_THAT(TakeFaults(), ::testing::IsEmpty());
}

using UnsavedStart = testing::GameFixture;

TEST_F(UnsavedStart, AFailureOnTheLoadingScreenIsToldOnTheScreenThatFollows) {
    // Starts without the Boot of the other fixture, because the failure has to happen while the
    // loading screen is still up.
    Start();
    // The loading screen closes every window as it gives way, so a tip shown on it would never be read.
    ASSERT_TRUE(session->RunUntil([] { return static_cast<bool>(Scenes::FindComponent<UIManager>()); }, 10));
    OnAFullDisk([this] { Do("start 2 2 0\nwait 0.5"); });
    EXPECT_THAT(Do("look").At("texts").Dump(), HasSubstr(kNoSpace));
    EXPECT_THAT(TakeFaults(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace game
