/*
 * Brings the game to the lobby from a start-up or a run, and registers samples for the reward,
 * message, tip, question and mask windows. The `lobby` command waits for the saved record, passes
 * the first guides, gives consent or leaves the run, and then clears the popups. Waits on a
 * condition share one limit and fail with the name of what did not come.
 */
#include "drive/commands.h"
#include "drive/game/level_change.h"
#include "drive/game/window_samples.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/types/currency_sources.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "level/guide/guide_id.h"
#include "level/loading/loading_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "screens/lobby/universal_dialog.h"
#include "screens/popups/message_window.h"
#include "services/privacy/privacy_ui_window.h"
#include "shop/shop_texts.h"
#include "ui/windows/popup_ui_queue.h"
#include "ui/windows/ui_manager.h"

namespace game::drive {

namespace {

constexpr float kPatience = 30;
constexpr float kEntrySeconds = 1.1f;  ///< The home page is covered for its first second.

void RunUntil(Session& session, const std::function<bool()>& condition, const std::string& what) {
    if (!session.RunUntil(condition, kPatience)) throw Error(what + " did not come");
}

// Writes to the saved record, so it must run after the wait for that record.
void PassFirstSteps() {
    SaveDataManager::SetBool(PrivacyManager::kConsentKey, true);
    for (const char* guide :
         {GuideID::StartGame, GuideID::StartGame1, GuideID::StartGame2, GuideID::StartGame3, GuideID::EquipLevelUp}) {
        GuideID::SetPass(guide, true);
    }
}

void AbandonRun() {
    // Without a game manager there is no run to clear, but the scene still has to change.
    if (GameManager::Instance()) GameChapterManager::Instance().Clear();
    LoadingManager::Instance().ChangeScene(SceneType::MainScene, true, false);
}

// Serves as a wait condition that also acts: each time it is asked it closes what is showing, then
// tells whether the queue is empty. One call may not be enough, as a queued popup can come up
// after the one before it is closed.
bool DismissPopups() {
    if (UIManager::IsHasUIShowing()) UIManager::CloseAllUI();
    return PopupUIQueue::Instance().IsEmpty();
}

Json Lobby(Session& session, const Words&) {
    RunUntil(session, SaveDataManager::IsLoaded, "the saved record");
    PassFirstSteps();
    // While the app is still starting there is no run to leave. At most the privacy window is
    // accepted, and the wait below covers the rest of the start-up.
    if (!LoadingManager::Instance().isStartApp) {
        AwaitSteadyRun(session);
        // A dialog that already exists means that the lobby is up, and no scene change is asked
        // for.
        if (!UniversalDialog::Instance()) AbandonRun();
    } else if (UIManager::GetUI<PrivacyUIWindow>()) {
        session.Run("tap Accept");
    }
    RunUntil(
        session, [] { return static_cast<bool>(UniversalDialog::Instance()); }, "the lobby");
    // Runs even if the lobby was up already, so the command takes at least this long.
    session.RunSeconds(kEntrySeconds);
    RunUntil(session, DismissPopups, "the last popup");
    return nullptr;
}

// The awards go in through ItemTools and not as values, so the argument list stays empty.
Args SampleRewards() {
    const std::string from = EnumName(MoneyFrom::UnKnow);
    ItemTools::AddAward(ItemType::Prop, ItemTools::JinBi, 1500, from, true);
    ItemTools::AddAward(ItemType::Prop, ItemTools::ZuanShi, 60, from, true);
    ItemTools::AddAward(ItemType::Prop, ItemTools::YaoShi1, 2, from, true);
    ItemTools::AddAward(ItemType::Equip, "Gun_4_2", 1, from, true);
    ItemTools::AddAward(ItemType::Jewel, "A7", 3, from, true);
    return {};
}

Args SamplePowerChange() { return {MessageDialog::kPowerChange, 1280, 1465}; }
Args SampleTip() { return {Localised(text::kJewelAtTopGrade)}; }
Args SampleQuestion() { return {Localised(text::kBattlePassHelp)}; }  // The help that the window shows in play.
Args SampleFade() { return {0.f, 1.f}; }

AT_STARTUP(AddCommand("lobby", Lobby));
AT_STARTUP(AddWindowSample("AwardWindow", SampleRewards));
AT_STARTUP(AddWindowSample("MessageWindow", SamplePowerChange));
AT_STARTUP(AddWindowSample("TipsUIWindow", SampleTip));
AT_STARTUP(AddWindowSample("QuestionUIWindow", SampleQuestion));
AT_STARTUP(AddWindowSample("MaskWindow", SampleFade));

}  // namespace

}  // namespace game::drive
