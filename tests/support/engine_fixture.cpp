/*
 * Gives each test an engine of its own: it resets the static state, listens to the log, sets the
 * clock and then builds the engine, and the destructor takes these down in reverse. The listener
 * gathers messages as the test runs, and faults still unclaimed at the end become test failures.
 */
#include "support/engine_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/calendar.h"
#include "engine/core/files.h"
#include "engine/core/static_state.h"

namespace engine::testing {

TempDir::TempDir() : path(std::filesystem::temp_directory_path() / "tuvrin-XXXXXX") {
    // mkdtemp writes the name it chose over the X's, so `path` then holds the real folder.
    if (!mkdtemp(path.data())) throw Error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

EngineFixture::EngineFixture() {
    ResetStaticState();
    listener = Log::AddListener([this](LogLevel level, const std::string& message) {
        lines.push_back(message);
        if (level == LogLevel::Fault) faults.push_back(message);
    });
    Calendar::StartStepping(kStartTime);
    engine.emplace(EngineOptions{ProgramFolder() + "/content", dataDir.Path()});
}

EngineFixture::~EngineFixture() {
    // The listener goes last, so that faults logged while the engine shuts down still count.
    engine.reset();
    ResetStaticState();
    Log::RemoveListener(listener);
    for (const std::string& fault : faults) ADD_FAILURE() << "fault: " << fault;
}

void EngineFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(kFrame, false);
}

// Half a second is 30 frames; rounding keeps a quotient just under 30 from losing one.
void EngineFixture::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

Ref<SceneObject> EngineFixture::Spawn(const std::string& yaml, Ref<SceneObject> parent) {
    const std::string address = Format("Test/Spawned{0}", ++spawned);
    Assets::Define(address, yaml);
    return Instantiate(Assets::LoadTemplate(address), parent);
}

void ResetStaticState() {
    try {
        StaticState::ResetAll();
    } catch (const std::exception& error) {
        // A fixture's destructor calls this, and an exception leaving it would end the process.
        ADD_FAILURE() << error.what();
    }
}

std::vector<std::string> EngineFixture::TakeFaults() { return std::exchange(faults, {}); }

bool EngineFixture::Logged(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return HasText(line, text); });
}

}  // namespace engine::testing
