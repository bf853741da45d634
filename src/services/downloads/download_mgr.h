#pragma once

#include "foundation/prelude.h"

namespace game {

/// Downloads the chapters' packs in the background.
class DownloadMgr : public Component {  // UNBUILT
public:
    static std::string GetChapterLabel(int chapter) { return Format("IndexC_{0}", chapter); }
    bool IsDownloadComplete(const std::string& /*label*/) const { return true; }

    static DownloadMgr& Instance() {
        if (!instance) instance = SceneObject::Create("DownloadMgr")->AddComponent<DownloadMgr>();
        instance->Object()->KeepAcrossScenes();
        return *instance;
    }

    void StartDownLoadAssets(int /*chapter*/, Action<> complete, bool /*canretry*/) { complete(); }
    void StartBackDwonload() {}

private:
    static inline Ref<DownloadMgr> instance;
};

}  // namespace game
