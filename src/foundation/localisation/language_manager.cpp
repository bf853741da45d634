/*
 * Holds the texts of one language in a map and answers lookups from it. A change of language goes
 * through the save data: the choice is stored, read back, used to pick the table column and reload
 * the map, and then announced to the listeners. Lookups go through `Find`, which logs a missing
 * key, and each caller turns its null into a placeholder text. A load must come before the first
 * lookup, since a new manager has an empty map.
 */
#include "foundation/localisation/language_manager.h"

#include <memory>
#include <mutex>

#include "engine/platform/device.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/localisation/text_keys.h"
#include "foundation/tables/table_loading.h"
#include "playerdata/save/save_data_manager.h"

namespace game {

namespace {

constexpr const char* kNoText = "####none###";

// Guards the creation and the removal of the instance, not the use of the reference that
// `Instance` returns.
std::mutex instanceLock;
std::unique_ptr<LanguageManager> instance;

std::string ReadTable(const std::string& path) {
    try {
        return ResMgr::LoadTextConf(path);
    } catch (const std::exception&) {
        // Replaces whatever the loader threw with an error that names the path.
        throw Error(path + "读取失败！检查路径" + path);
    }
}

}  // namespace

LanguageContent::LanguageContent(const RowData& row, int column)
    : Key(row.Int(0)), Value(Replace(row.Text(column), "\\n", "\n")) {}

LanguageManager& LanguageManager::Instance() {
    const std::lock_guard lock(instanceLock);
    if (!instance) instance = std::make_unique<LanguageManager>();
    return *instance;
}

RESETS_STATIC_STATE("LanguageManager", &LanguageManager::ClearToNull);

void LanguageManager::ClearToNull() {
    const std::lock_guard lock(instanceLock);
    // Ends the life of references from earlier `Instance` calls. The subscriptions go too, because
    // the event is a member.
    instance.reset();
}

void LanguageManager::LoadLanguageData() {
    _curLanguageType = GetCurLanguage();
    Log::Info("初始化语言：" + EnumName(_curLanguageType));
    LoadLanguageData(_curLanguageType);
    Log::Info("初始化语言 - 完成");
}

void LanguageManager::LoadLanguageData(LanguageType languageType) {
    // The old texts must go first, or their keys would count as duplicates of the new ones.
    _dicLanguageContents.clear();
    tables::ForEachRow(ReadTable(LANGUAGE_PATH), LANGUAGE_PATH, [&](const RowData& row) {
        const LanguageContent content(row, static_cast<int>(languageType));
        // `emplace` does not overwrite, so a repeated key is noticed here and stops the load.
        if (!_dicLanguageContents.emplace(content.Key, content).second) {
            throw Error(Format("a second text with the key {0}", content.Key));
        }
    });
}

void LanguageManager::ChangeLanguageType(LanguageType targetType) {
    if (targetType == _curLanguageType) return;
    // Saved before the load, because `LoadLanguageData` reads the choice back from the save data.
    SaveDataManager::SetInt(PLAYER_PREFS_NAME, static_cast<int>(targetType));
    SaveDataManager::FocusSave();
    LoadLanguageData();
    // Raised last, so that listeners asking for a text already get the new language.
    OnLanguageTypeChange();
}

LanguageType LanguageManager::GetCurLanguage() const {
    const int fallback = static_cast<int>(LanugageDependentSystem());
    return static_cast<LanguageType>(SaveDataManager::GetInt(PLAYER_PREFS_NAME, fallback));
}

LanguageType LanguageManager::LanugageDependentSystem() const {
    switch (Device::Language()) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return LanguageType::Chinese;
        case SystemLanguage::ChineseTraditional: return LanguageType::ChineseTraditional;
        // A device set to a language other than Chinese gets English.
        default: return LanguageType::English;
    }
}

std::string LanguageManager::GetValue(int key) const {
    const LanguageContent* content = Find(key);
    return content ? content->Value : Format("K:{0}", key);
}

std::string LanguageManager::GetValue(std::string_view key) const {
    // Text that parses as an integer is treated as a key: "29" is looked up, while "Hello" is
    // returned unchanged.
    const std::optional<int> number = TryParseInt(key);
    return number ? GetValue(*number) : std::string(key);
}

// Unlike `GetIntValueToFormat`, this fills "&&" marks by their order, so the text cannot reorder
// or repeat the contents.
std::string LanguageManager::GetValueToFormat(int key, const Contents& contents) const {
    const LanguageContent* content = Find(key);
    return content ? FormatReplace(content->Value, "&&", contents) : kNoText;
}

std::string LanguageManager::GetValueToFormat(std::string_view key, const Contents& contents) const {
    if (const std::optional<int> number = TryParseInt(key)) return GetIntValueToFormat(*number, contents);
    Log::Fault(Format("'{0}' is no text key", key));
    return kNoText;
}

std::string LanguageManager::GetIntValueToFormat(int key, const Contents& contents) const {
    const LanguageContent* content = Find(key);
    return content ? FormatList(content->Value, contents) : kNoText;
}

// With "&&/&&" and the replacements 3 and 5, the first pass gives "3/&&" and moves on to position
// 1; the second finds the mark at 2 and gives "3/5". Surplus replacements are ignored, and surplus
// placeholders stay in the text.
std::string LanguageManager::FormatReplace(std::string text, std::string_view placeholder,
                                           const Contents& replacements) {
    std::size_t position = 0;
    for (const FormatArg& replacement : replacements) {
        position = text.find(placeholder, position);
        if (position == std::string::npos) break;
        const std::string inserted = ToText(replacement);
        text.replace(position, placeholder.size(), inserted);
        // Skips what was just put in, so a placeholder inside a replacement is not filled by the
        // next one.
        position += inserted.size();
    }
    return text;
}

// The pointer leads into the map, so it is valid only until the next load clears it.
const LanguageContent* LanguageManager::Find(int key) const {
    const auto found = _dicLanguageContents.find(key);
    if (found != _dicLanguageContents.end()) return &found->second;
    Log::Fault(Format("there is no text with the key {0}", key));
    return nullptr;
}

std::string LanguageTools::GetName(std::string_view propType, std::string str) {
    if (propType == "YaoJi1" || propType == "TianFuQiu1") return Localised(text::kSizeSmall);
    if (propType == "YaoJi2" || propType == "TianFuQiu2") return Localised(text::kSizeMedium);
    if (propType == "YaoJi3" || propType == "TianFuQiu3") return Localised(text::kSizeLarge);
    return str;
}

}  // namespace game
