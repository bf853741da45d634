#pragma once

#include "playerdata/account/chapter.h"

namespace game {

/// One chapter in the chapter window: open or locked, and perhaps selected.
class LevelChapterItem : public Component {
public:
    /// `diff` counts from 1.
    void Init(const Chapter& chapter, int diff);
    void Refresh(int selectedChapter);

    Chapter chapterInfo;
    bool isSelection = false;
    int diff = 1;

private:
    void Awake() override;
    void OnClick();
    void SetSelected(bool value);
    bool IsInPlay() const;

    Ref<SceneObject> _pass;
    Ref<SceneObject> _lock;
    Ref<SceneObject> _selection;
};

}  // namespace game
