#pragma once

#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tables/game_config_assets.h"
#include "playerdata/account/user_data_manager.h"
#include "support/engine_fixture.h"
#include "ui/windows/ui_manager.h"

namespace game {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Notes each opening as "Name value value", so that a test without a lobby can see what a window is given.
class NotedWindow : public UIWindowBase {
public:
    void OnOpen() override { OnOpen({}); }
    void OnOpen(const Args& objs) override {
        std::string note = Object()->Name();
        for (const Any& value : objs) note += " " + value.Text();
        openings.push_back(note);
        lastValues = objs;
    }

    static inline std::vector<std::string> openings;
    static inline Args lastValues;
    RESETS_STATIC_MEMBERS("NotedWindow", [] {
        openings.clear();
        lastValues = {};
    });
};

/// The game's tables and English texts, without any scene. The account loads when a test first asks for it.
class AccountFixture : public engine::testing::EngineFixture {
protected:
    AccountFixture() {
        UseRecord("");
        LanguageManager::Instance().LoadLanguageData(LanguageType::English);
        GameConfigAssets::Load();
        ContentManager::Instance().LoadBaseConfig();
        for (const char* name : {"AwardWindow", "UserXpLevelAwardWindow", "BuyGoldsUIWindow", "BuyDiamUIWindow",
                                 "BuyPowerUIWindow", "ChooseEquipPopUpWindow", "ChooseEquipWindow"}) {
            Assets::Define(UIManager::AddressOf(name),
                           "{use: UI/Kit/Window, components: {NotedWindow: {m_UIType: PopUp}}}");
        }
    }

    static void UseRecord(std::string json) {
        Preferences::SetString("PlayerSaveData", std::move(json));
        SaveDataManager::Load();
    }

    /// That entry's text as a forced save would write it.
    static std::string Saved(std::string_view key) {
        return Json::Parse(SaveDataManager::__GetLogDataString()).At(key).AsText();
    }

    /// The windows that have opened since the last call.
    static std::vector<std::string> TakeOpenings() { return std::exchange(NotedWindow::openings, {}); }

    /// Collects the payloads of an event that has one value.
    template <class T>
    Shared<std::vector<T>> Listen(MyEventType event) {
        const auto heard = MakeShared<std::vector<T>>();
        EventCenter::Addlistener(event, this, [heard](T value) { heard->push_back(value); });
        return heard;
    }
};

}  // namespace game
