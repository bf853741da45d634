/*
 * Runs the whole application inside the test process through a drive session, which is made by
 * `Start`, or on demand by `Boot` and `Try`. `Boot` goes through the start-up steps by hand and
 * waits for the clock in between. The log listener outlives the session, so faults from its
 * shutdown also fail the test.
 */
#include "support/game_fixture.h"

#include <algorithm>

#include "engine/core/files.h"
#include "foundation/startup/game_init.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "foundation/util/tools.h"
#include "level/loading/loading_manager.h"
#include "services/console/debug_player_log.h"
#include "support/drive_script.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {

constexpr float kLongestTimeFetch = 10;

GameFixture::GameFixture() : options({.dataDir = dataDir.Path(), .now = kStartTime}) {
    engine::testing::ResetStaticState();
    listener = Log::AddListener([this](LogLevel level, const std::string& message) {
        lines.push_back(message);
        if (level == LogLevel::Fault) faults.push_back(message);
    });
}

GameFixture::~GameFixture() {
    session.reset();
    engine::testing::ResetStaticState();
    Log::RemoveListener(listener);
    for (const std::string& fault : faults) ADD_FAILURE() << "Fault: " << fault;
}

void GameFixture::Start(const std::string& settingsYaml) {
    // The path stays in `options`, so a later start without text uses the same settings again.
    if (!settingsYaml.empty()) options.settingsFile = WriteSettings(dataDir.Path(), settingsYaml);
    // The old session has to end first, as static state must not be reset while an engine exists.
    // The first start skips the reset, since the constructor has done it, and so keeps what the
    // test has set up before.
    session.reset();
    if (started) engine::testing::ResetStaticState();  // As a new process would start.
    started = true;
    session = std::make_unique<drive::Session>(options);
}

void GameFixture::StartBare(const std::string& settingsYaml) {
    // This also stays in `options`: a later `Start` opens no first scene either.
    options.firstScene.clear();
    Start(settingsYaml);
}

void GameFixture::Boot(const std::string& settingsYaml) {
    // A running session is kept, and `settingsYaml` then has no effect.
    if (!session) StartBare(settingsYaml);
    DebugPlayerLog::Able = options.debug;
    Tools::GetScreenHeight();
    GameInit::Instance().PreBuild();
    TimeStampTimerManager::Instance().GetNetWorkTime({});
    const auto clockIsSet = [] { return !TimeStampTimerManager::Instance().bOnlineChecking; };
    // The session runs on until the time check is over; `Build` is not reached if that takes too
    // long.
    if (!session->RunUntil(clockIsSet, kLongestTimeFetch)) throw Error("no network time");
    GameInit::Instance().Build([] { LoadingManager::Instance().isStartApp = false; });
    UIManager::Init();
}

Json GameFixture::Do(std::string_view script) {
    return RunScript(script, [this](std::string_view line) { return Try(line); });
}

Json GameFixture::Try(std::string_view line) {
    if (!session) Start();
    return session->Run(line);
}

std::vector<std::string> GameFixture::TakeFaults() { return std::exchange(faults, {}); }

bool GameFixture::Logged(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [text](const std::string& line) { return HasText(line, text); });
}

std::string WriteSettings(const std::string& folder, const std::string& yaml) {
    const std::string path = folder + "/settings.yml";
    ReplaceFile(path, yaml);
    return path;
}

}  // namespace game::testing
