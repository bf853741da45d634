/*
 * Supplies remote settings with local fallbacks and starts a hot update when they ask for one.
 * `Init` fills the defaults and `WaitSuiteInit` hands them to the suite, so they are called in
 * that order. A fetch leads through `FetchComplete` to `OnActivated`, which puts the fetched
 * values in force and then checks for an update. The getters can be called at any time, as each
 * picks the remote or the local value by itself.
 */
#include "services/remote/remote_conf_mgr.h"

#include <algorithm>

#include "engine/core/calendar.h"
#include "engine/platform/preferences.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/tables/content_manager.h"
#include "foundation/util/common.h"
#include "services/downloads/download_mgr.h"

namespace game {

namespace {

using EMConf = RemoteConfMgr::EMConf;

constexpr int kDefaultConfVersion = 100;

RemoteConfig& Suite() { return *Host::Services().remoteConfig; }

void Note(const std::string& message) { Log::Info("RemoteConfMgr::" + message); }

std::string TimeText(std::int64_t unixSeconds) { return DateTime::Local(unixSeconds).Text("yyyy-MM-dd HH:mm:ss"); }

// The getters fall back on this table, so a new member of `EMConf` that is to be read needs a row
// here. The version texts default to the running version.
Json LocalDefaults() {
    return Json::Object({{EnumName(EMConf::bKeepShow), true},
                         {EnumName(EMConf::iConfVer), kDefaultConfVersion},
                         {EnumName(EMConf::bUpdateConfVer), false},
                         {EnumName(EMConf::strUCGV), Common::strVersionNumber()},
                         {EnumName(EMConf::strConfDownloadURL), ""},
                         {EnumName(EMConf::strNewVerTip), Common::strVersionNumber()}});
}

// Built afresh instead of read from `dicConf`, so the getters work even before `Init`.
Json LocalDefault(EMConf key) { return LocalDefaults().At(EnumName(key)); }

/// `range` is "120~135", "120+" or "120". Anything that is no number fits nothing.
bool FitsRunningVersion(const std::string& range) {
    // Take version 128. "120~135" fits, as 120 <= 128 <= 135, and so does "120+", but "120" does
    // not, since a lone number must be equal. Both bounds of a span are inclusive.
    const std::optional<int> version = TryParseInt(Common::strVersionNumber());
    if (!version) return false;
    if (HasText(range, "~")) {
        Note("更新配置4");
        const std::vector<std::string> bounds = Split(range, '~');
        const std::optional<int> low = TryParseInt(bounds.at(0));
        const std::optional<int> high = TryParseInt(bounds.at(1));
        return low && high && *low <= *version && *version <= *high;
    }
    if (HasText(range, "+")) {
        Note("更新配置5");
        const std::optional<int> low = TryParseInt(Replace(range, "+", ""));
        return low && *low <= *version;
    }
    Note("更新配置6");
    // `version` holds a number here, so a range that cannot be parsed gives an empty optional and
    // compares unequal.
    return TryParseInt(range) == version;
}

}  // namespace

// Made on first use and kept across scenes, so the fetched state outlives a change of scene.
RemoteConfMgr& RemoteConfMgr::Instance() {
    if (!instance) {
        instance = SceneObject::Create("RemoteConfMgr")->AddComponent<RemoteConfMgr>();
        instance->Object()->KeepAcrossScenes();
    }
    return *instance;
}

void RemoteConfMgr::Init() {
    // The exchange returns the old flag: the first call gets false and goes on, later ones leave
    // the table alone.
    if (std::exchange(bIIII, true)) return;
    dicConf = LocalDefaults();
    Note(" 初始化默认属性");
}

// Fetching

void RemoteConfMgr::WaitSuiteInit() {
    Suite().SetDefaults(dicConf, [] { Note("RemoteConfig configured and ready!"); });
}

void RemoteConfMgr::FetchDataAsync() {
    Note("Fetching data...");
    Suite().Fetch(0, {this, &RemoteConfMgr::FetchComplete});
}

void RemoteConfMgr::FetchComplete(RemoteConfig::Outcome fetchTask) {
    switch (fetchTask) {
        case RemoteConfig::Outcome::Cancelled: Note("Fetch canceled."); break;
        case RemoteConfig::Outcome::Faulted: Note("Fetch encountered an error."); break;
        case RemoteConfig::Outcome::Completed: Note("Fetch completed successfully!"); break;
    }

    using Info = RemoteConfig::FetchInfo;
    // The outcome above is only logged. Whether the values get activated depends on the suite's
    // own record of the last fetch.
    const Info& info = Suite().LastFetch();
    if (info.status == Info::Status::Success) {
        Suite().Activate({this, &RemoteConfMgr::OnActivated});
    } else if (info.status == Info::Status::Pending) {
        Note("Latest Fetch call still pending.");
    } else if (info.failureReason == Info::Reason::Throttled) {
        Note("Fetch throttled until " + TimeText(info.throttledUntil));
    } else if (info.failureReason == Info::Reason::Error) {
        Note("Fetch failed for unknown reason");
    }
}

void RemoteConfMgr::OnActivated() {
    // Must come before `CheckUpdateConfig`, whose getters would otherwise give the local defaults,
    // where `bUpdateConfVer` is false.
    bInit = true;
    Note(Format("Remote data loaded and ready (last fetch time {0}).", TimeText(Suite().LastFetch().fetchTime)));
    for (const std::string& key : Suite().Keys()) Note(Format("k:{0}, v:{1}", key, Suite().GetText(key)));
    Note("1");
    CheckUpdateConfig();
    Note("2");
}

// A remote version must beat both the stored one and the one in `ContentManager`. With 100 stored
// and 105 there, 105 is refused and 106 passes. With nothing stored, `ContentManager::iConfNO`
// stands in. The switch `bUpdateConfVer` must be on as well, and the running version must fit the
// range.
void RemoteConfMgr::CheckUpdateConfig() {
    const int stored = Preferences::GetInt(ResMgr::kConfVersionKey, ContentManager::iConfNO);
    const bool isNewer = GetL(EMConf::iConfVer) > std::max(stored, ContentManager::iConfNO);
    if (!GetB(EMConf::bUpdateConfVer) || !isNewer) return Note("不需要更新配置");
    if (FitsRunningVersion(GetS(EMConf::strUCGV))) {
        DownloadMgr::Instance().DownloadHotupdate(GetS(EMConf::strConfDownloadURL));
    }
}

// Values

bool RemoteConfMgr::IsRemote(EMConf key) const {
    // Fetched values count only after activation. A key that the suite does not list falls back to
    // the local default rather than to whatever the suite gives for an unknown key.
    return bInit && std::ranges::count(Suite().Keys(), EnumName(key)) > 0;
}

bool RemoteConfMgr::GetB(EMConf key) const {
    return IsRemote(key) ? Suite().GetBool(EnumName(key)) : LocalDefault(key).AsBool();
}

std::int64_t RemoteConfMgr::GetL(EMConf key) const {
    return IsRemote(key) ? Suite().GetInt64(EnumName(key)) : LocalDefault(key).AsInt64();
}

std::string RemoteConfMgr::GetS(EMConf key) const {
    return IsRemote(key) ? Suite().GetText(EnumName(key)) : LocalDefault(key).AsText();
}

double RemoteConfMgr::GetD(EMConf key) const {
    return IsRemote(key) ? Suite().GetDouble(EnumName(key)) : LocalDefault(key).AsDouble();
}

}  // namespace game
