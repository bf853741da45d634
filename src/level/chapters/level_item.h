#pragma once

#include "foundation/prelude.h"

namespace game {

/// A lobby item that starts one chapter at normal difficulty.
class LevelItem : public Component {
public:
    void Describe(Fields& fields) override { fields("levelId", levelId); }

    void Refresh();

    int levelId = 1;  ///< The chapter.

private:
    void Awake() override;
    void StartChapter();
};

/// Shows a path's dots one after another, each time it is enabled.
class LevelPathTips : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;

    std::vector<Ref<SceneObject>> tipsList;  ///< The first is there from the start.
    float targetTime = 0.05f;                ///< Seconds between two dots.
    float time = 0;
    bool isRunning = false;
    int index = 0;  ///< Of the dot that was shown last.
};

}  // namespace game
