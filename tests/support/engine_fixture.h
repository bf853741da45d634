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

/// Runs each test in a bare engine with the built content, a temporary data folder and a stepped clock.
/// A fault that the test has not claimed with `TakeFaults` fails it.
class EngineFixture : public ::testing::Test {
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
