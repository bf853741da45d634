#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/assets/pack_list.h"
#include "engine/core/enum.h"
#include "engine/platform/http.h"
#include "engine/scene/engine.h"

namespace engine {

NAMED_ENUM(PackStatus, None, Succeeded, Failed);

/// Work on the packs that goes on by itself and is polled. One that needs no server is done at once.
class PackOperation {
public:
    /// What a size query gives until it has succeeded, so that a failure never looks like an installed pack.
    static constexpr std::int64_t kUnknownSize = std::numeric_limits<std::int64_t>::max();

    /// False after `Release`.
    bool IsValid() const { return valid; }
    bool IsDone() const { return status != PackStatus::None; }
    PackStatus Status() const { return status; }
    /// From 0 to 1.
    float PercentComplete() const { return progress; }
    /// Of a size query: the bytes still to download; 0 for a pack that is on the device.
    std::int64_t Size() const { return size; }
    /// Of a catalog check: the catalogs that have changed on the server.
    const std::vector<std::string>& Catalogs() const { return catalogs; }

    /// Abandons the work if it is not done.
    void Release();

private:
    friend class Packs;
    using Step = Action<PackOperation&, const std::string& /*body*/>;

    Shared<HttpCall> call;
    Step onReply;
    std::int64_t bytesExpected = 0;  ///< Of a pack, while one is coming.
    PackStatus status = PackStatus::None;
    float progress = 0;
    std::int64_t size = kUnknownSize;
    std::vector<std::string> catalogs;
    bool valid = true;
};

/// Content that can be downloaded, by label. Every pack counts as installed unless the setting "packs.catalog" gives
/// the address of a pack list; then a pack's assets load only from its download in the data folder.
class Packs : public System {
public:
    /// In the data folder.
    static constexpr const char* kFolder = "packs";

    Packs();

    Shared<PackOperation> GetDownloadSize(std::string label);
    /// A pack reaches the disk only whole and with the hash that the list promises.
    Shared<PackOperation> Download(std::string label);
    void ClearCache(const std::string& label);

    Shared<PackOperation> CheckForCatalogUpdates();
    /// Afterwards a pack that has changed has a download size again; until then its old content still loads.
    Shared<PackOperation> UpdateCatalogs();

    /// Sees, and may change, every request before it is sent.
    Action<HttpRequest&> editRequest;

    static bool IsRemote();
    /// For the catalog. Throws if the entry's pack has not been downloaded.
    std::string ReadBytes(const CatalogEntry& entry);

private:
    void BeginFrame() override;

    static Shared<PackOperation> Finished();
    Shared<PackOperation> WithServerList(PackOperation::Step step);
    void Request(PackOperation& operation, HttpRequest request, PackOperation::Step onReply);
    void Advance(PackOperation& operation);

    void AdoptList(const std::string& text);
    void RequestPack(PackOperation& operation, const std::string& label);
    bool IsCurrent(const std::string& label);
    void Mount(const std::string& label, Shared<Bundle> bundle, const PackRecord& record);

    std::string listText;  ///< The server's list as last adopted.
    PackList list;
    OrderedMap<std::string, Shared<Bundle>> mounted;
    OrderedMap<std::string, std::string> verifiedHashes;  ///< Of the mounted packs.
    std::vector<Shared<PackOperation>> running;
};

}  // namespace engine
