#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/prelude.h"

namespace game {

class RowData;

/// A language's value is also its column in the table.
NAMED_ENUM(LanguageType, Chinese = 1, ChineseTraditional = 2, English = 3);

/// One text in one language.
struct LanguageContent {
    LanguageContent(const RowData& row, int column);

    int Key;
    std::string Value;
};

/// The texts of the chosen language, by key. Asking for a key that the table lacks is a fault.
class LanguageManager {
public:
    using Contents = std::vector<FormatArg>;
    using OnValueChangeEventHandle = Action<>;

    static constexpr const char* PLAYER_PREFS_NAME = "LanguageType";
    static constexpr const char* LANGUAGE_PATH = "ConfigTable/Language.txt";

    static LanguageManager& Instance();
    /// The next `Instance` is a new, empty manager.
    static void ClearToNull();

    void Init() {}
    /// Makes the saved choice, or else the device's language, the current one and loads it.
    void LoadLanguageData();
    void LoadLanguageData(LanguageType languageType);
    /// Saves the choice, loads it and raises `OnLanguageTypeChange`, unless it is the current language.
    void ChangeLanguageType(LanguageType targetType);

    /// The language that is loaded.
    LanguageType CurLanguageType() const { return _curLanguageType; }
    /// The saved choice, or else the device's language.
    LanguageType GetCurLanguage() const;
    LanguageType LanugageDependentSystem() const;

    bool HasKey(int key) const { return _dicLanguageContents.contains(key); }
    /// "K:" and the key if it is missing.
    std::string GetValue(int key) const;
    /// A text that is not an integer comes back as it is.
    std::string GetValue(std::string_view key) const;

    // These give "####none###" for a missing key.

    /// Fills each "&&" in turn.
    std::string GetValueToFormat(int key, const Contents& contents) const;
    /// Fills {0}, {1} and so on.
    std::string GetValueToFormat(std::string_view key, const Contents& contents) const;
    /// Fills {0}, {1} and so on.
    std::string GetIntValueToFormat(int key, const Contents& contents) const;

    /// Puts the replacements in for successive placeholders, for as long as both last.
    static std::string FormatReplace(std::string text, std::string_view placeholder, const Contents& replacements);

    Event<> OnLanguageTypeChange;

private:
    const LanguageContent* Find(int key) const;

    std::unordered_map<int, LanguageContent> _dicLanguageContents;
    LanguageType _curLanguageType{};
};

/// The text of a key: `Localised(text::kNotEnoughGems)`. A key given as text that is no integer is its own text.
inline std::string Localised(int key) { return LanguageManager::Instance().GetValue(key); }
inline std::string Localised(std::string_view key) { return LanguageManager::Instance().GetValue(key); }

/// The text of a key with {0}, {1} and so on filled: `Localised(text::kUnlocksAt, chapter, level)`.
template <class... A>
std::string Localised(int key, const FormatArg& first, const A&... rest) {
    return LanguageManager::Instance().GetIntValueToFormat(key, {first, FormatArg(rest)...});
}

namespace LanguageTools {

/// The name that potions and talent orbs share by size; `str` for any other kind of prop.
std::string GetName(std::string_view propType, std::string str);

}  // namespace LanguageTools

}  // namespace game
