#include "playerdata/save/save_data_manager.h"

#include <map>

#include "engine/core/stopwatch.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "foundation/json/json_tools.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/types/level_types.h"
#include "playerdata/save/save_texts.h"
#include "screens/popups/tips.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr const char* kPreferenceKey = "PlayerSaveData";
constexpr float kNotSavedSeconds = 4;

using WriteError = Preferences::WriteError;

using Texts = OrderedMap<std::string, std::string>;

struct Tables {
    Texts m_saveDataSource;                 ///< What the next forced save writes.
    std::map<std::string, Any> m_saveData;  ///< The values that were last read or written.
    bool failureTold = false;               ///< The player has heard of a failed write since the last good one.
    std::optional<WriteError> untold;       ///< A failed write that waits for a screen to be told on.
};

/// Empty until a load has succeeded. Never destroyed: the last save is made while the process ends.
std::optional<Tables>& Store() {
    static auto& store = *new std::optional<Tables>();
    return store;
}

RESETS_STATIC_STATE("SaveDataManager", [] { Store().reset(); });

Tables& Loaded() {
    if (!Store()) throw Error("the saved record has not been loaded");
    return *Store();
}

int NotSavedText(WriteError error) {
    switch (error) {
        case WriteError::NoSpace: return text::kNotSavedNoSpace;
        case WriteError::NoPermission: return text::kNotSavedNoPermission;
        default: return text::kNotSaved;
    }
}

/// A screen that the player will look at for a while: not the game's end, nor the loading scene, which closes every
/// window when it gives way, nor a scene that is about to give way.
bool CanTellNow() {
    return !Engine::Current().IsQuitting() && !Scenes::IsChanging() &&
           Scenes::ActiveName() != ToText(SceneType::Loading) && Scenes::FindComponent<UIManager>();
}

void TellUntold() {
    if (!Store() || !Store()->untold || !CanTellNow()) return;
    const WriteError error = *std::exchange(Store()->untold, std::nullopt);
    Store()->failureTold = true;
    UIManager::OpenUIWindow<TipsUIWindow>({Localised(NotSavedText(error)), kNotSavedSeconds});
}

void TellOnScene(std::string) { TellUntold(); }

/// The call that saved may go on to change the scene; a frame later that is known, and a change waits for the next.
Task TellNextFrame() {
    co_await NextFrame();
    TellUntold();
}

/// Once a write has failed the player hears of it, and of no further failure until a write has landed again.
void HearWrite(WriteError error) {
    if (!Store()) return;
    Tables& tables = *Store();
    if (error == WriteError::None) {
        tables.failureTold = false;
        tables.untold.reset();
    } else if (!tables.failureTold && !tables.untold) {
        tables.untold = error;
        if (const Ref<UIManager> ui = Scenes::FindComponent<UIManager>()) ui->StartTask(TellNextFrame());
    }
}

void ListenToWrites() {
    if (!Preferences::OnWrite().Contains(&HearWrite)) Preferences::OnWrite() += &HearWrite;
    if (!Scenes::OnActivated().Contains(&TellOnScene)) Scenes::OnActivated() += &TellOnScene;
}

Texts ParseRecord(const std::string& record) {
    Texts texts;
    if (record.empty()) return texts;
    const Json json = Json::Parse(record);
    if (!json.IsObject()) json.Fail("expected an object");
    for (const auto& [key, value] : json.Members()) {
        if (!value.IsNull()) texts[key] = value.AsText();
    }
    return texts;
}

}  // namespace

void SaveDataManager::Load() {
    Store().reset();
    const std::string record = Preferences::GetString(kPreferenceKey);
    try {
        Store() = Tables{ParseRecord(record), {}};
        ListenToWrites();
    } catch (const std::exception& error) {
        Log::Error("存档出现问题");
        Log::Error(error.what());
        Preferences::Freeze();
        throw Error(Format("the saved record in {0} is damaged: {1}", Preferences::FilePath(), error.what()));
    }
}

bool SaveDataManager::IsLoaded() { return Store().has_value(); }

void SaveDataManager::FocusSave() {
    Stopwatch stopwatch;
    stopwatch.Restart();
    if (!Loaded().m_saveDataSource.Empty()) {
        Preferences::SetString(kPreferenceKey, __GetLogDataString());
        Preferences::Flush();
    }
    Log::Info(Format("[SaveData] Used time:{0}ms", ToText(stopwatch.Stop(), "F2")));
}

void SaveDataManager::DeleteAll() {
    Loaded() = {};
    Preferences::DeleteAll();
    Preferences::Flush();
}

bool SaveDataManager::HasKey(const std::string& key) { return Loaded().m_saveDataSource.Contains(key); }

std::string SaveDataManager::__GetLogDataString() {
    std::vector<Json::Member> members;
    for (const auto& [key, text] : Loaded().m_saveDataSource) members.push_back({key, text});
    return JsonTools::Write(Json::Object(std::move(members)));
}

int SaveDataManager::GetInt(const std::string& key, int defaultValue) {
    const Parser parse = [](const std::string& text) { return Any(ParseInt(text)); };
    return Read(key, parse, defaultValue).Get<int>();
}

void SaveDataManager::SetInt(const std::string& key, int value) { Write(key, value, ToText(value)); }

std::int64_t SaveDataManager::GetLong(const std::string& key, std::int64_t defaultValue) {
    const Parser parse = [](const std::string& text) { return Any(ParseInt64(text)); };
    return Read(key, parse, defaultValue).Get<std::int64_t>();
}

void SaveDataManager::SetLong(const std::string& key, std::int64_t value) { Write(key, value, ToText(value)); }

float SaveDataManager::GetFloat(const std::string& key, float defaultValue) {
    const Parser parse = [](const std::string& text) { return Any(ParseFloat(text)); };
    return Read(key, parse, defaultValue).Get<float>();
}

void SaveDataManager::SetFloat(const std::string& key, float value) { Write(key, value, ToText(value, "G7")); }

std::string SaveDataManager::GetString(const std::string& key, std::string defaultValue) {
    const Parser parse = [](const std::string& text) { return Any(text); };
    return Read(key, parse, std::move(defaultValue)).Get<std::string>();
}

void SaveDataManager::SetString(const std::string& key, std::string value) { Write(key, value, value); }

Any SaveDataManager::Read(const std::string& key, Parser parse, Any defaultValue) {
    Tables& tables = Loaded();
    if (const auto cached = tables.m_saveData.find(key); cached != tables.m_saveData.end()) return cached->second;
    if (!tables.m_saveDataSource.Contains(key)) return defaultValue;
    try {
        return tables.m_saveData[key] = parse(std::string(tables.m_saveDataSource.At(key)));
    } catch (const std::exception& error) {
        throw Error(Format("the saved entry '{0}' is damaged: {1}", key, error.what()));
    }
}

void SaveDataManager::Write(const std::string& key, Any value, std::string text) {
    Loaded().m_saveData[key] = std::move(value);
    SetStringToSource(key, std::move(text));
}

void SaveDataManager::SetStringToSource(const std::string& key, std::string text) {
    Loaded().m_saveDataSource[key] = std::move(text);
}

}  // namespace game
