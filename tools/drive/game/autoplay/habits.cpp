/*
 * Decides which control to tap next when something covers the game. `ChooseTap` asks in a fixed
 * order: the host's sheet, the running guide, then the waiting windows from front to back. An
 * empty path means that a source has nothing to tap, and passes the turn to the next one.
 * `WindowTap` holds the answers for known windows, sends the buff choice to `BuffTap` for ranking,
 * and leaves unknown windows to the word search in `ExitTap`. Nothing is tapped or remembered
 * here; the state is read afresh at each call.
 */
#include "drive/game/autoplay/habits.h"

#include <array>

#include "actors/hero/player_entity.h"
#include "drive/game/autoplay/sight.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/pointer.h"
#include "level/control/game_manager.h"
#include "level/guide/guide_manager.h"
#include "level/guide/guide_mask_controller.h"
#include "screens/battle/buff_choice/buff_dialog.h"

namespace game::drive {

namespace {

using Paths = std::vector<std::string>;

// These need no answer, so `WaitingWindows` drops them and no exit is searched for in them.
constexpr std::array kNotices{"GameProgressUIWindow", "GuideTipsUIWindow", "BuffTipsUIWindow"};
/// Pieces of the names of the controls that leave a window, the likeliest first.
constexpr std::array kExits{"blocker", "close",  "backbtn", "btn_back", "cancel", "decline",
                            "break",   "return", "back",    "claim",    "mask"};

/// Best first. Those that are not listed come last.
constexpr std::array kFavouriteBuffs{"TrajectoryForward",
                                     "RapidlyFire",
                                     "AtkSpeedUp3",
                                     "AtkUp",
                                     "PlayerBulletEjection",
                                     "Lifesteal",
                                     "AtkSpeedUp1",
                                     "Angel",
                                     "MaxHpUp",
                                     "Echo",
                                     "TrajectoryOblique",
                                     "PoisonShot",
                                     "PlayerShield",
                                     "CritUp",
                                     "Deadeye",
                                     "RangeDamage",
                                     "FrostShot",
                                     "Block",
                                     "Fury",
                                     "ArmourUp",
                                     "Dodge",
                                     "CritDamageUp",
                                     "Headshot",
                                     "StunShot"};
constexpr float kLowHealth = 0.4f;

std::string FirstTappable(const Paths& paths) {
    const auto found = std::ranges::find_if(paths, [](const std::string& path) { return Inspection::CanTap(path); });
    return found == paths.end() ? "" : *found;
}

std::string GuideTap() {
    if (Inspection::CanTap("btn_Mask")) return "btn_Mask";
    for (const auto& cover :
         GuideManager::Instance().MaskController()->Object()->GetComponentsInChildren<PointerHandler>()) {
        // The first cover that passes clicks on decides: if its target cannot be tapped, the
        // result is empty and later covers are not tried.
        if (const auto target = cover->PassesClicksTo()) return FirstTappable({Inspection::PathOf(*target)});
    }
    return "";
}

bool IsHeroWeak() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->playerEntity) return false;
    BaseInfo& info = *game->playerEntity->baseInfo;
    return info.Hp() < kLowHealth * info.MaxHp();
}

int RankOf(const GetBuff& offer) {
    // The prefix is cut so that "Z_AtkUp" ranks as "AtkUp", at 3. "Heal" beats the whole list at
    // -1 when the hero is weak, and otherwise ranks 24, like any unlisted name.
    const std::string name = Replace(offer.buffName, "Z_", "");
    if (name == "Heal" && IsHeroWeak()) return -1;
    return static_cast<int>(std::ranges::find(kFavouriteBuffs, name) - kFavouriteBuffs.begin());
}

std::string BuffTap() {
    if (Inspection::CanTap("Decline")) return "Decline";
    const Ref<BuffDialog> dialog = Scenes::FindComponent<BuffDialog>();
    if (!dialog) return "";
    const std::vector<GetBuff>& offer = dialog->Offer();
    // Ranks of 24, 3 and 24 give index 1 and so `Cards/Card2`, as the cards count from 1. Equal
    // ranks go to the earlier card; an empty offer gives index 0.
    const auto best = std::ranges::min_element(offer, {}, RankOf) - offer.begin();
    return FirstTappable({Format("Cards/Card{0}", static_cast<int>(best) + 1)});
}

std::string ExitTap(const std::string& window) {
    Paths buttons = Inspection::Look().buttons;
    std::erase_if(buttons, [&](const std::string& path) { return !HasText(path, window); });
    // The word order outweighs the button order: a "close" anywhere in the window beats a "back".
    // Among buttons matching the same word the last listed wins. Only the final part of the path
    // is compared, or the names of parents would match too.
    for (const char* exit : kExits) {
        for (auto path = buttons.rbegin(); path != buttons.rend(); ++path) {
            if (HasText(ToLower(Split(*path, '/').back()), exit)) return *path;
        }
    }
    return "";
}

// A known window whose controls cannot be tapped gives an empty path and does not fall back on
// `ExitTap`. Where two paths are listed, the second is used when the first is not tappable.
std::string WindowTap(const std::string& window, bool wantsToPlay) {
    if (window == "PrivacyUIWindow") return FirstTappable({"Accept"});
    if (window == "NetWorkRetryUIWindow") return FirstTappable({"Retry"});
    if (window == "BuffUIWindow") return BuffTap();
    if (window == "KeepFightTipWindow") return FirstTappable({wantsToPlay ? "Keep" : "Discard"});
    if (window == "PauseUIWindow") return FirstTappable({wantsToPlay ? "GoOn" : "Btns/Back"});
    if (window == "GameResurgenceWindow") return FirstTappable({wantsToPlay ? "VideoBtn" : "AbandonBtn", "AbandonBtn"});
    if (window == "NpcShopUIWindow") return FirstTappable({wantsToPlay ? "Buttons/Video" : "Close", "Close"});
    return ExitTap(window);
}

}  // namespace

std::vector<std::string> WaitingWindows() {
    std::vector<std::string> windows = ShowingWindowNames();
    std::erase_if(windows, [](const std::string& window) { return Contains(kNotices, window); });
    return windows;
}

std::string ChooseTap(bool wantsToPlay) {
    if (const std::string sheet = FirstTappable({"Host/Close", "Host/Cancel"}); !sheet.empty()) return sheet;
    // A guide with nothing to tap does not block the windows below from being answered.
    if (const Ref<GuideManager> guide = GuideManager::Existing(); guide && guide->IsOnGuide()) {
        if (const std::string lesson = GuideTap(); !lesson.empty()) return lesson;
    }
    const std::vector<std::string> windows = WaitingWindows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (const std::string answer = WindowTap(*window, wantsToPlay); !answer.empty()) return answer;
    }
    return "";
}

}  // namespace game::drive
