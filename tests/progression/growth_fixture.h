/*
 * Brings the game to the lobby with its features unlocked and gives progression tests short ways
 * to observe it. Tests act through `Do` commands, then read back screen texts, open windows, power
 * or saved values. Tips and goal reports arrive through event listeners instead, so they
 * accumulate in the order they were broadcast.
 */
#pragma once

#include <gmock/gmock.h>

#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/unlocks/unlock_manager.h"
#include "support/game_fixture.h"

namespace game::testing {

using ::testing::ElementsAre;

/// A new player in the lobby, with every feature open.
class GrowthFixture : public GameFixture {
protected:
    static constexpr int kEveryFeatureOpen = 60;

    GrowthFixture() {
        Do("lobby");
        UnlockManager::Instance().UpdateUnlock(kEveryFeatureOpen);
        Do("lobby");
        // Registered last, so tips raised while the lobby is being set up stay out of `tips`.
        EventCenter::Addlistener(MyEventType::ShowGameTips, this, [this](std::string tip) { tips.push_back(tip); });
    }

    bool Shows(const std::string& text) { return Contains(FromJson<Texts>(Do("look").At("texts")), text); }
    bool IsOpen(const std::string& window) { return Contains(FromJson<Texts>(State().At("windows")), window); }
    int Power() { return FromJson<int>(State().At("power")); }
    static std::string Saved(std::string_view key) {
        return Json::Parse(SaveDataManager::__GetLogDataString()).At(key).AsText();
    }

    /// Collects the amounts that a progress event reports for one kind of goal.
    Shared<std::vector<int>> Progress(MyEventType event, int goal) {
        // Shared between the listener and the caller, so the test sees amounts that arrive after
        // this returns.
        const auto heard = MakeShared<std::vector<int>>();
        EventCenter::Addlistener(event, this, [heard, goal](int id, int amount, bool, bool) {
            if (id == goal) heard->push_back(amount);
        });
        return heard;
    }

    using Texts = std::vector<std::string>;
    Texts tips;
};

}  // namespace game::testing
