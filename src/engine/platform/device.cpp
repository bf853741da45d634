/*
 * Tells the game about its machine and passes on small requests to it. What is remembered between
 * calls sits in one `Facts` system fetched from the engine, apart from the rumble motor, which is
 * kept for the whole process. Opening an address and vibrating first record the request and go on
 * to SDL only with a window on screen, so the record can be read back without one.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "engine/scene/engine.h"

namespace engine::Device {
namespace {

constexpr std::size_t kIdLength = 32;

struct Facts : System {
    SystemLanguage language = SystemLanguage::English;
    std::string uniqueId;
    std::string lastOpenedUrl;
    std::optional<HapticPattern> lastVibration;
};

Facts& TheFacts() { return Engine::Get<Facts>(); }

std::string LoadOrDrawId() {
    const std::string path = DataDir() + "/device_id";
    std::string id = Trim(ReadFile(path).value_or(""));
    // Only the length is checked. A missing file or one cut short leads to a new id.
    if (id.size() == kIdLength) return id;

    std::random_device entropy;
    // Four draws of eight digits make the 32 that the length check expects. The padding matters: a
    // draw of 0x1f must become "0000001f", or the next start would reject the id.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    Guard("The device id could not be kept", [&] {
        try {
            ReplaceFile(path, id);
        } catch (const FileError& error) {
            // A full disk or a locked folder: the next start draws another id, and play goes on.
            Log::Error(std::string("The device id could not be kept: ") + error.what());
        }
    });
    return id;
}

// The strength runs from 0 to 1, as SDL expects.
struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleOf(HapticPattern pattern) {
    if (pattern == HapticPattern::Warning) return {0.7f, 180};
    if (pattern == HapticPattern::HeavyImpact) return {1.f, 90};
    return {0.5f, 60};
}

// Gives null if there is no haptic device, or if the first one cannot be opened or cannot play a
// simple rumble.
SDL_Haptic* OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

}  // namespace

SystemLanguage Language() { return TheFacts().language; }
void SetLanguage(SystemLanguage language) { TheFacts().language = language; }

// "zh_TW.UTF-8" is cut at the dot, then lowered and split into "zh" and "tw", which means
// traditional script. Only the second piece decides, so "zh-Hans-HK" is simplified, as is any
// variant not listed here.
SystemLanguage LanguageOfTag(std::string_view tag) {
    const std::vector<std::string> pieces =
        Split(Replace(ToLower(tag.substr(0, tag.find_first_of(".@"))), "_", "-"), '-');
    if (pieces.front() == "en") return SystemLanguage::English;
    if (pieces.front() != "zh") return SystemLanguage::Other;
    if (pieces.size() == 1) return SystemLanguage::Chinese;
    const std::string& variant = pieces[1];
    const bool traditional = variant == "hant" || variant == "tw" || variant == "hk" || variant == "mo";
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

SystemLanguage PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string tag = locales && locales->language ? locales->language : "en";
    if (locales && locales->language && locales->country) tag += std::string("-") + locales->country;
    // SDL hands out the list as a single block, so one call frees it all. The tag holds its own
    // copy of the text by now.
    SDL_free(locales);
    return LanguageOfTag(tag);
}

std::string AppVersion() { return Settings::Text("app.version"); }
std::string PackageName() { return Settings::Text("app.packageName"); }
std::string PlatformName() { return SDL_GetPlatform(); }
bool IsEditor() { return Settings::Flag("editor"); }
const std::string& DataDir() { return Engine::Current().Options().dataDir; }

std::string UniqueId() {
    std::string& id = TheFacts().uniqueId;
    // Read or drawn on first use and then remembered, so the id stays the same during the run even
    // if it could not be saved.
    if (id.empty()) id = LoadOrDrawId();
    return id;
}

std::int64_t AllocatedBytes() {
    const struct mallinfo2 heap = mallinfo2();
    // glibc counts large blocks that it maps directly apart from the rest of the heap, hence the
    // sum.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

std::int64_t ResidentBytes() {
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    // The first two numbers are pages, not bytes: 1000 resident pages of 4096 bytes give 4096000.
    // If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

void OpenUrl(const std::string& url) {
    // A refused address is not recorded either.
    if (!url.starts_with("https://") && !url.starts_with("http://")) return Log::Error("Not a web address: " + url);
    TheFacts().lastOpenedUrl = url;
    if (Window::IsOnScreen() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(Format("Cannot open {0}: {1}", url, SDL_GetError()));
    }
}

const std::string& LastOpenedUrl() { return TheFacts().lastOpenedUrl; }

void Vibrate(HapticPattern pattern) {
    TheFacts().lastVibration = pattern;
    if (!Window::IsOnScreen()) return;
    // Looked for once, at the first vibration with a window. The answer is kept even if it is
    // null.
    static SDL_Haptic* const motor = OpenMotor();
    const Rumble rumble = RumbleOf(pattern);
    if (motor) SDL_HapticRumblePlay(motor, rumble.strength, rumble.milliseconds);
}

std::optional<HapticPattern> LastVibration() { return TheFacts().lastVibration; }

void KeepScreenAwake() {
    if (Window::IsOnScreen()) SDL_DisableScreenSaver();
}

}  // namespace engine::Device
