#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class PackOperation;
struct HttpRequest;
}  // namespace engine

namespace game {

/// Downloads the packs of chapters 2 to 10 in the background, one at a time, and the hot update of the tables.
/// A chapter that the player is waiting for jumps the queue.
class DownloadMgr : public Component {
public:
    static DownloadMgr& Instance();

    static std::string GetChapterLabel(int chapter) { return Format("IndexC_{0}", chapter); }
    /// Whether this process has found the pack on the device.
    bool IsDownloadComplete(const std::string& label) const;
    void SetAssetDownloadState(const std::string& label, bool s) { dicDownloadState[label] = s; }

    /// Runs `complete` once the chapter is on the device. A later request replaces this one.
    void StartDownLoadAssets(int chapter, Action<> complete, bool canretry);
    /// Starts a pass over all packs, unless one is running.
    void StartBackDwonload();
    /// The chapters in the order of a pass: the one selected in the lobby comes first.
    static std::vector<int> GetDownload();
    static void DownloadEvent(float usedTime, const std::string& state, const std::string& label);
    void ClearDependencyCache();
    Task UpdateCatalogs();

    /// Downloads, stores and adopts a bundle of tables, unless one of that file name is stored already.
    void DownloadHotupdate(std::string url) { StartTask(_DownHotupdate(std::move(url))); }
    /// Whether a hot update may be stored under this name: a plain one that is none of the game's own files.
    static bool IsHotupdateName(const std::string& name);

    // The download that was started last
    static inline int currentDownloadChapter = 0;
    static inline float currentDownloadChapterProgress = 0;  ///< From 0 to 1.

private:
    static constexpr int kNoJump = std::numeric_limits<int>::min();

    void Awake() override;
    static void EditWebRequestURL(HttpRequest& request);

    Task BackDownload();
    Task TakeInTurn(int chapter);
    Task DownloadInTurn(int chapter);
    Task ServeJump(int chapter);
    Task DownloadJump(int chapter);
    Task OfferRetry();
    Shared<PackOperation> BeginDownload(int chapter);
    /// Runs `show` once a frame, for as long as the download does.
    Task Follow(Shared<PackOperation> download, Action<float> show);
    void ShowProgressInTurn(int chapter, float progress);
    void Complete(int chapter);
    bool HasJump() const { return iInsertDownload != kNoJump; }

    Task _DownHotupdate(std::string url);

    static inline Ref<DownloadMgr> instance;
    static inline bool bUpdateCatalogsing = false;
    RESETS_STATIC_MEMBERS("DownloadMgr", [] {
        currentDownloadChapter = 0;
        currentDownloadChapterProgress = 0;
        bUpdateCatalogsing = false;
    });
    std::map<std::string, bool> dicDownloadState;
    int iInsertDownload = kNoJump;  ///< The chapter that the player is waiting for.
    Action<> funComplete;
    bool bDownloading = false;  ///< A pass is running.
    bool bM2 = false;           ///< Another pack has taken the first half of the loading percentage.
    float fUsedTime = 0;        ///< Seconds spent on the present download.
    bool waitRetry = false;     ///< The player has been asked to retry the chapter that a level waits for.
};

}  // namespace game
