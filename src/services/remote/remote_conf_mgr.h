#pragma once

#include "engine/platform/host.h"
#include "foundation/prelude.h"

namespace game {

/// The values that can change without a new release. They are fetched once; until then, and for a key that the server
/// lacks, the getters give the local defaults.
class RemoteConfMgr : public Component {
public:
    /// A member's name is its key at the server.
    NESTED_ENUM(EMConf, bKeepShow, iConfVer, bUpdateConfVer, strUCGV, strConfDownloadURL, strNewVerTip, max);

    static RemoteConfMgr& Instance();

    /// Fills the table of defaults.
    void Init();
    /// Hands the suite that table as it is now, which may be empty.
    void WaitSuiteInit();
    /// Fetches and activates the values, and then starts a hot update if they ask for one.
    void FetchDataAsync();

    bool GetB(EMConf key) const;
    std::int64_t GetL(EMConf key) const;
    std::string GetS(EMConf key) const;
    double GetD(EMConf key) const;

private:
    void FetchComplete(RemoteConfig::Outcome fetchTask);
    void OnActivated();
    void CheckUpdateConfig();
    bool IsRemote(EMConf key) const;

    static inline Ref<RemoteConfMgr> instance;
    Json dicConf = Json::Object();
    bool bInit = false;  ///< The fetched values are in force.
    bool bIIII = false;  ///< `dicConf` has been filled.
};

}  // namespace game
