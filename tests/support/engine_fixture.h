#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/scene/engine.h"

namespace engine::testing {

/// A folder that is deleted with this object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// Puts whatever static state the engine and the game keep back as the process found it (`StaticState::ResetAll`),
/// so that the next test starts as the first one did. Fails the test if a reset throws. Not while an engine exists.
void ResetStaticState();

/// Runs each test in a bare engine with the built content, a temporary data folder and a stepped clock.
/// A fault that the test has not claimed with `TakeFaults` fails it. It starts and ends with `ResetStaticState`, so a
/// test leaves the process as it found it.
/// It is `Tracked`, so that a test can own its closures: `EventCenter::Addlistener(event, this, [this] { ... })`.
class EngineFixture : public ::testing::Test, public Tracked {
protected:
    static constexpr float kFrame = 1.f / 60;
    static constexpr double kStartTime = 1'800'000'000;  ///< 2027-01-15 08:00 UTC.

    EngineFixture();
    ~EngineFixture() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Instantiates a template written in the test.
    Ref<SceneObject> Spawn(const std::string& yaml, Ref<SceneObject> parent = nullptr);

    /// The messages of the faults since the last call.
    std::vector<std::string> TakeFaults();
    /// Whether any log line so far holds `text`.
    bool Logged(std::string_view text) const;

    TempDir dataDir;
    std::optional<Engine> engine;

private:
    std::vector<std::string> faults;
    std::vector<std::string> lines;
    int listener = 0;
    int spawned = 0;
};

}  // namespace engine::testing
