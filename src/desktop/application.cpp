/*
 * Sets up one run of the game from its launch options, feeds it frames and ends it once. A frame
 * goes to the engine, to the host's screen alone, or, while minimised, to neither. A minimised
 * window and a raised host card are folded into one flag, and only a change of that flag suspends
 * or resumes the engine.
 */
#include "desktop/application.h"

#include "desktop/host/desktop_host.h"
#include "desktop/server/back_end.h"
#include "desktop/settings_file.h"
#include "engine/core/calendar.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/startup.h"
#include "engine/widgets/pointer.h"

namespace game {

Application::Application(const LaunchOptions& options)
    : dataFolder(options.dataDir),
      engine({.contentDir = ContentDir(), .dataDir = dataFolder.Path(), .seed = options.seed}) {
    // Must precede InstallDesktopHost, which reads the analytics file's limit from the settings.
    ApplySettingsFile(options.settingsFile);
    Preferences::Load();
    if (options.size) engine.screenSize = *options.size;
    if (!options.language.empty()) Device::SetLanguage(Device::LanguageOfTag(options.language));

    InstallDesktopHost(hostScreen, options.debug);
    Http::SetLocalServer([backEnd = BackEnd()](const HttpRequest& request) { return backEnd.Answer(request); });
    LoadFirstScene(options.firstScene);
}

Application::~Application() { Quit(); }

void Application::LoadFirstScene(const std::string& name) {
    // A name without a scene is passed over quietly and leaves firstScene empty; a scene that
    // exists but fails to load stops the start-up.
    if (!Assets::Exists("Scenes/" + name)) return;
    firstScene = Scenes::Load(name);
    firstScene->onLoaded += [this] {
        if (!firstScene->Succeeded()) StopStartup("The first scene could not be loaded");
    };
}

void Application::RunFrame(float seconds, bool draw) {
    if (ended) return;
    if (!inBackground) {
        engine.RunFrame(seconds, draw);
    } else if (!minimised) {
        // The engine's own frame is skipped under a card, so the calendar is moved on here.
        Calendar::Advance(seconds);
        hostScreen.RunFrame(seconds);
        if (draw) engine.Redraw();
    }
    // Asked after the frame, because that frame may have raised or closed a card.
    FollowBackground();
    if (engine.QuitRequested()) Quit();
}

void Application::SetMinimised(bool value) {
    minimised = value;
    if (!ended) FollowBackground();
}

void Application::FollowBackground() {
    // Suspend and Resume strictly alternate. Minimising while a card is up changes nothing here; a
    // second Suspend would overwrite gameTakesPointer with the value that the first one forced.
    if (inBackground == (minimised || hostScreen.IsUp())) return;
    inBackground = !inBackground;
    inBackground ? Suspend() : Resume();
}

void Application::Suspend() {
    engine.SetPaused(true);
    engine.SetFocused(false);
    // The game may have switched its input off, which must not lock the player into the host's screen.
    gameTakesPointer = Pointers::IsEnabled();
    Pointers::SetEnabled(true);
}

void Application::Resume() {
    Pointers::SetEnabled(gameTakesPointer);
    Input::ReleaseAll();
    engine.SetPaused(false);
    engine.SetFocused(true);
}

void Application::Quit() {
    if (ended) return;
    // Set before the engine quits, so that a nested call returns at once.
    ended = true;
    engine.Quit();
    // A save that the disk refused has been logged and told; like any handled error, it does not fail the run.
    Preferences::Flush();
    failed = StartupFailure().has_value();
}

}  // namespace game
