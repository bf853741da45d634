/*
 * Fetches a bundle of tables from a URL, opens it from memory as the current hot update, and then
 * stores it in the data folder. The last segment of the URL's path serves as both the identity of
 * the update and its file name, so it is compared with the stored name and checked before any
 * request is made. Only a bundle that opens is written, and the preferences name it only once its
 * file is in place.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/assets/packs.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "foundation/assets/res_mgr.h"
#include "playerdata/save/save_data_manager.h"
#include "services/downloads/download_mgr.h"
#include "services/remote/remote_conf_mgr.h"

namespace game {

namespace {

/// What else lives in the data folder.
constexpr std::array<std::string_view, 6> kOwnFiles = {"preferences.json", "device_id",           "lock",
                                                       "analytics.jsonl",  "sandbox_orders.json", Packs::kFolder};
// Counted in bytes, so a name with multi-byte letters reaches it sooner.
constexpr std::size_t kLongestName = 200;

// The query and fragment go first, as they may hold slashes: "a/t.bin?v=1/2" gives "t.bin".
// Without a slash, npos + 1 wraps to 0 and the whole path is the name. A path that ends in a slash
// gives an empty name, which `IsHotupdateName` refuses.
std::string LastPathSegment(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    return path.substr(path.rfind('/') + 1);
}

void Store(const std::string& name, const std::string& bytes) {
    const std::string path = Device::DataDir() + "/" + name;
    try {
        ReplaceFile(path, bytes);
    } catch (const FileError& error) {
        // A full disk or a locked folder: nothing is noted, so the next start keeps the stored bundle and offers this
        // update again. The new bundle stays loaded for the rest of this run.
        return Log::Error(std::string("DownloadMgr:: The hot update could not be kept: ") + error.what());
    }
    Log::Info("DownloadMgr:: Cache saved: " + path);

    // `CheckUpdateConfig` measures later offers against this number, so it must not be noted for a
    // bundle that was not written.
    const auto version = static_cast<int>(RemoteConfMgr::Instance().GetL(RemoteConfMgr::EMConf::iConfVer));
    Preferences::SetInt(ResMgr::kConfVersionKey, version);
    Preferences::SetString(ResMgr::kBundleNameKey, name);
    Log::Info(Format("ResMgr::LoadHotupdate() confver:{0}, bundleName:{1}", version, name));
    SaveDataManager::FocusSave();
}

}  // namespace

bool DownloadMgr::IsHotupdateName(const std::string& name) {
    const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    // The ending covers the drafts that those files are written through.
    const auto isOwn = [lower = ToLower(name)](std::string_view own) {
        // For "lock" this refuses "lock" and "Lock.tmp", but not "lockers".
        return lower == own || lower.starts_with(std::string(own) + ".");
    };
    return !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden) && std::ranges::none_of(kOwnFiles, isOwn);
}

Task DownloadMgr::_DownHotupdate(std::string url) {
    Log::Info("DownloadMgr:: 下载热更资源包url:" + url);
    const std::string name = LastPathSegment(url);
    const std::string old = Preferences::GetString(ResMgr::kBundleNameKey);
    Log::Info(Format("DownloadMgr:: 热更包文件名: old:{0}, new:{1}", old, name));
    // Names alone are compared, so changed content needs a new file name to be fetched.
    if (name == old) {
        Log::Info(Format("DownloadMgr:: 热更包名字与现有相同: old:{0}, new:{1}", old, name));
        co_return;
    }
    if (!IsHotupdateName(name)) co_return;

    const Shared<HttpCall> call = Http::Get(url);
    co_await Http::Reply(call);
    if (call->Response().Failed()) co_return;

    ResMgr::bundleHotupdate = Bundle::OpenMemory(call->Response().body);
    if (ResMgr::bundleHotupdate) {
        Store(name, call->Response().body);
    } else {
        Log::Info("DownloadMgr:: Couldn't load resource");
        // The assignment above has already replaced the previous bundle, hence the return to the
        // stored one.
        ResMgr::LoadHotupdate();
    }
}

}  // namespace game
