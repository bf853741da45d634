#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    English,
    Chinese,  ///< Of no stated script.
    ChineseSimplified,
    ChineseTraditional,
    Other,
};

enum class HapticPattern { Plain, Warning, HeavyImpact };

/// What the game may know of, and ask of, the machine that it runs on.
namespace Device {

/// English, unless the program has set another.
SystemLanguage Language();
void SetLanguage(SystemLanguage language);
/// Reads a tag or a locale's name: "zh-Hant", "zh_TW.UTF-8".
SystemLanguage LanguageOfTag(std::string_view tag);
/// The language that the player's desktop is set to.
SystemLanguage PreferredLanguage();

/// Such as "1.0.0".
std::string AppVersion();
std::string PackageName();
std::string PlatformName();
/// Whether the game runs inside an editor. False unless the setting "editor" says otherwise.
bool IsEditor();
/// 32 hexadecimal digits, drawn once for each data folder. They say nothing about the machine.
std::string UniqueId();
/// Where the player's files live.
const std::string& DataDir();

std::int64_t AllocatedBytes();
std::int64_t ResidentBytes();

/// Opens an http or https address in the player's browser; without a window it only takes note.
void OpenUrl(const std::string& url);
const std::string& LastOpenedUrl();

/// Rumbles a game controller, if there is one.
void Vibrate(HapticPattern pattern);
std::optional<HapticPattern> LastVibration();

void KeepScreenAwake();

}  // namespace Device

}  // namespace engine
