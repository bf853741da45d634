/*
 * Downloads content packs named by a server's list, stores them in the data folder and mounts them
 * so that their entries join the Catalog. A remote operation first fetches the list, and
 * BeginFrame moves it on once per frame; the reply's handler may send a second request on the same
 * operation, as Download does for the pack. A pack counts as current only when its bytes match the
 * list's record. With no list address set, nothing is remote and downloads finish at once.
 */
#include "engine/assets/packs.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {

constexpr float kListTimeout = 15;
constexpr float kPackTimeout = 300;

std::string ListUrl() { return Settings::Text("packs.catalog"); }

std::string BesideList(const std::string& file) {
    const std::string url = ListUrl();
    // The search for the last slash starts at the "?", so slashes in the query do not count, and
    // the query is dropped: "a/packs.tsv?x=1/2" with "b.zip" gives "a/b.zip".
    return url.substr(0, url.rfind('/', url.find('?')) + 1) + file;
}

std::filesystem::path Folder() { return std::filesystem::path(Engine::Current().Options().dataDir) / Packs::kFolder; }
std::string ListPath() { return Folder() / "packs.tsv"; }
std::string PackPath(const std::string& label) { return Folder() / (label + ".zip"); }

void Store(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(Folder());
    ReplaceFile(path, bytes);
}

}  // namespace

void PackOperation::Release() {
    valid = false;
    // Without a call, Advance skips the operation and BeginFrame drops it from the running list.
    call = nullptr;
}

Packs::Packs() {
    if (!IsRemote()) return;
    try {
        if (const std::optional<std::string> stored = ReadFile(ListPath())) {
            // `listText` is set only after parsing succeeds, so a malformed stored list leaves
            // both fields empty and does not stop the start.
            list = ParsePackList(*stored);
            listText = *stored;
        }
    } catch (const Error& error) {
        Log::Warning(Format("The stored pack list will be fetched again: {0}", error.what()));
    }
}

bool Packs::IsRemote() { return !ListUrl().empty(); }

Shared<PackOperation> Packs::GetDownloadSize(std::string label) {
    if (IsCurrent(label)) return Finished();
    return WithServerList([this, label](PackOperation& query, const std::string& text) {
        AdoptList(text);
        // The check is repeated because the adopted list may name other bytes than the stored one
        // did. A label that the list lacks makes the operation fail.
        query.size = IsCurrent(label) ? 0 : list.At(label).size;
    });
}

Shared<PackOperation> Packs::Download(std::string label) {
    if (IsCurrent(label)) return Finished();
    // With a stale list no retry could ever match the server's pack.
    return WithServerList([this, label](PackOperation& download, const std::string& text) {
        AdoptList(text);
        if (!IsCurrent(label)) RequestPack(download, label);
    });
}

// The pack's entries stay in the Catalog, so reading them throws until the pack is downloaded
// again.
void Packs::ClearCache(const std::string& label) {
    if (!list.Contains(label)) return;
    mounted.Remove(label);
    verifiedHashes.Remove(label);
    std::filesystem::remove(PackPath(label));
}

Shared<PackOperation> Packs::CheckForCatalogUpdates() {
    if (!IsRemote()) return Finished();
    return WithServerList([this](PackOperation& check, const std::string& text) {
        // Parsed only so that a malformed list fails the check; the current list stays in use
        // until it is adopted.
        ParsePackList(text);
        if (text != listText) check.catalogs = {ListUrl()};
    });
}

Shared<PackOperation> Packs::UpdateCatalogs() {
    if (!IsRemote()) return Finished();
    return WithServerList([this](PackOperation&, const std::string& text) { AdoptList(text); });
}

std::string Packs::ReadBytes(const CatalogEntry& entry) {
    // A pack that is not mounted yet is opened from its stored file at the first read and then
    // kept open.
    if (!mounted.Contains(entry.pack)) {
        Shared<Bundle> bundle = Bundle::OpenFile(PackPath(entry.pack));
        if (!bundle)
            throw Error(Format("'{0}' is in the pack {1}, which is not downloaded", entry.address, entry.pack));
        mounted.Add(entry.pack, std::move(bundle));
    }
    return mounted.At(entry.pack)->ReadBytes(entry.address);
}

void Packs::BeginFrame() {
    // Works on a copy, so the loop stays valid if `running` grows during a step.
    for (const Shared<PackOperation>& operation : std::vector(running)) Advance(*operation);
    std::erase_if(running, [](const Shared<PackOperation>& operation) { return !operation->call; });
}

Shared<PackOperation> Packs::Finished() {
    const auto operation = MakeShared<PackOperation>();
    operation->status = PackStatus::Succeeded;
    operation->progress = 1;
    operation->size = 0;
    return operation;
}

Shared<PackOperation> Packs::WithServerList(PackOperation::Step step) {
    const auto operation = MakeShared<PackOperation>();
    Request(*operation, {.url = ListUrl(), .timeoutSeconds = kListTimeout}, std::move(step));
    running.push_back(operation);
    return operation;
}

void Packs::Request(PackOperation& operation, HttpRequest request, PackOperation::Step onReply) {
    editRequest(request);
    operation.call = Http::Send(std::move(request));
    operation.onReply = std::move(onReply);
}

void Packs::Advance(PackOperation& operation) {
    if (!operation.call) return;
    if (!operation.call->IsDone()) {
        // Nothing is expected while the list is being fetched, so progress moves only during the
        // pack's own download.
        if (operation.bytesExpected == 0) return;
        const auto received = static_cast<float>(operation.call->BytesReceived());
        operation.progress = std::min(received / static_cast<float>(operation.bytesExpected), 1.f);
        return;
    }
    // The call is taken out before the handler runs, so a call found there afterwards is a new
    // request, and the operation goes on instead of succeeding.
    const Shared<HttpCall> call = std::exchange(operation.call, nullptr);
    try {
        if (call->Response().Failed()) throw Error(call->Response().error);
        operation.onReply(operation, call->Response().body);
        if (operation.call) return;
        operation.status = PackStatus::Succeeded;
        operation.progress = 1;
    } catch (const std::exception& error) {
        // An exception from the handler fails this operation alone; the others in the frame still
        // advance.
        Log::Warning(Format("A pack operation failed: {0}", error.what()));
        operation.status = PackStatus::Failed;
    }
}

void Packs::AdoptList(const std::string& text) {
    // Parsing and storing come before the fields change, so a malformed list or a failed write
    // leaves the old list in force.
    PackList parsed = ParsePackList(text);
    if (text != listText) Store(ListPath(), text);
    list = std::move(parsed);
    listText = text;
}

void Packs::RequestPack(PackOperation& operation, const std::string& label) {
    // A copy, because another operation may replace `list` while the download runs; the bytes are
    // checked against the record that was asked for.
    const PackRecord record = list.At(label);
    const auto install = [this, label, record](PackOperation&, const std::string& bytes) {
        const Shared<Bundle> bundle = record.Matches(bytes) ? Bundle::OpenMemory(bytes) : nullptr;
        if (!bundle) throw Error(Format("the download of {0} is not the pack that the list names", label));
        // Stored before it is mounted: if the write throws, the operation fails and the Catalog is
        // left as it was.
        Store(PackPath(label), bytes);
        Mount(label, bundle, record);
    };
    operation.bytesExpected = record.size;
    Request(operation, {.url = BesideList(record.file), .timeoutSeconds = kPackTimeout}, install);
}

/// Whether the device has the pack that the list names. Its file is hashed once per run.
bool Packs::IsCurrent(const std::string& label) {
    if (!IsRemote()) return true;
    const PackRecord* record = list.Find(label);
    if (!record) return false;
    // The hash is compared, not just the label, so a pack verified under an older list is checked
    // again when its record changes.
    if (verifiedHashes.ValueOr(label) == record->sha256) return true;
    const std::optional<std::string> bytes = ReadFile(PackPath(label));
    const Shared<Bundle> bundle = bytes && record->Matches(*bytes) ? Bundle::OpenMemory(*bytes) : nullptr;
    // A stored pack that matches is mounted as a side effect, so asking about it also makes its
    // content readable.
    if (bundle) Mount(label, bundle, *record);
    return bool(bundle);
}

void Packs::Mount(const std::string& label, Shared<Bundle> bundle, const PackRecord& record) {
    // The binding copies each entry, so setting the pack here leaves the bundle's own entries
    // alone. That label is what makes Catalog::ReadBytes turn to Packs.
    for (auto [address, entry] : bundle->Entries()) {
        entry.pack = label;
        Engine::Get<Catalog>().Put(entry);
    }
    mounted[label] = std::move(bundle);
    verifiedHashes[label] = record.sha256;
}

}  // namespace engine
