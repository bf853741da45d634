/*
 * Turns addresses into shared assets and keeps them in `loaded`, so that later loads return the
 * same instance. `Load` goes through `Read`, which picks a loader by file ending or else reads
 * YAML, either as a data asset with a class and fields or as a template. Text given to `Define`
 * takes precedence over the catalog. Delayed loads wait in `nextFrame` until `BeginFrame` runs
 * them through the same path.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/catalog.h"
#include "engine/assets/document.h"
#include "engine/assets/template_builder.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::map<std::string, Assets::Loader>& Loaders() {
    // Created at the first call, so it is ready for whichever start-up registration comes first.
    static std::map<std::string, Assets::Loader> loaders;
    return loaders;
}

Shared<Asset> LoadText(const std::string&, std::string bytes) { return MakeShared<TextAsset>(DecodeTextFile(bytes)); }
AT_STARTUP(Assets::AddLoader(".txt", LoadText));

// "ui/coin.png" gives "coin". Without a slash, `npos + 1` wraps to 0 and nothing is cut off;
// without a dot, `substr` runs to the end.
std::string NameOf(std::string_view address) {
    address.remove_prefix(address.rfind('/') + 1);
    return std::string(address.substr(0, address.rfind('.')));
}

/// An asset of the class that a description names, or else `blank`.
Shared<Asset> Create(Json& description, Shared<Asset> blank) {
    const Json className = description.Take("class");
    if (className.IsNull() && !blank) description.Fail("'class' is missing");
    if (className.IsNull()) return blank;
    const Shared<Asset> asset(Registry<Asset>::Create(className.AsText()));
    if (!asset) className.Fail(Format("there is no asset class '{0}'", className.AsText()));
    return asset;
}

void Fill(Asset& asset, const Json& description, const ReadContext& context) {
    FieldList(asset).Read(description, context);
    asset.OnLoaded();
}

// Reports a missing asset at the reference that names it, whereas `Load` would only log it and
// return null.
std::string ExistingAddress(const Json& reference) {
    const std::string address = reference.AsText();
    if (!Assets::Exists(address)) reference.Fail(Format("there is no asset '{0}'", address));
    return address;
}

}  // namespace

void AssetStore::BeginFrame() {
    // The queue is emptied before it runs, so a load that is requested from within a callback
    // waits for the next frame and doesn't alter the list being walked.
    for (const auto& load : std::exchange(nextFrame, {})) Guard("asset load", load);
}

// An unknown address is logged and gives null; one that exists but can't be read throws.
Shared<Asset> AssetStore::Load(const std::string& address) {
    if (const auto found = loaded.find(address); found != loaded.end()) return found->second;
    if (!Assets::Exists(address)) {
        Log::Fault(Format("there is no asset '{0}'", address));
        return nullptr;
    }
    try {
        Read(address);
    } catch (...) {
        // `ReadYaml` keeps an asset before filling it, so a failure can leave a half-filled one
        // behind, which the next `Load` would return as if it were complete.
        loaded.erase(address);
        throw;
    }
    return loaded.at(address);
}

void AssetStore::Read(const std::string& address) {
    const Catalog& catalog = Engine::Get<Catalog>();
    // Defined text skips the loaders and is read as YAML, even if the catalog has a file at that
    // address. So is a file whose ending has no loader.
    if (const CatalogEntry* entry = defined.contains(address) ? nullptr : catalog.Find(address)) {
        for (const auto& [ending, loader] : Loaders()) {
            if (entry->file.ends_with(ending)) return Keep(address, loader(address, catalog.ReadBytes(*entry)));
        }
    }
    ReadYaml(address);
}

// An asset is kept before it is filled, so that assets can refer to each other.
void AssetStore::ReadYaml(const std::string& address) {
    if (IsDataAsset(address)) {
        Json description = ExpandDocument(address);
        const Shared<Asset> asset = Create(description, nullptr);
        Keep(address, asset);
        // If A refers to B and B back to A, B receives A while A's fields are still being read.
        // `OnLoaded` of B therefore can't count on A being complete.
        Fill(*asset, description, ContentReader());
    } else {
        const auto asset = MakeShared<Template>();
        Keep(address, asset);
        TemplateBuilder().Build(*asset, ExpandTemplate(address));
    }
}

void AssetStore::Keep(const std::string& address, Shared<Asset> asset) {
    asset->address = address;
    asset->assetName = NameOf(address);
    loaded[address] = std::move(asset);
}

// Parses each address once. The returned reference survives later insertions, because a `std::map`
// doesn't move its elements.
const Json& AssetStore::Source(const std::string& address) {
    if (const auto found = sources.find(address); found != sources.end()) return found->second;
    if (defined.contains(address)) return sources[address] = Json::ParseYaml(defined.at(address), address);
    const Catalog& catalog = Engine::Get<Catalog>();
    const CatalogEntry* entry = catalog.Find(address);
    if (!entry) throw Error(Format("there is no asset '{0}'", address));
    return sources[address] = Json::ParseYaml(catalog.ReadBytes(*entry), entry->file);
}

std::vector<Tracked*> ContentReader::Resolve(const Json& reference) const {
    if (reference.AsText().starts_with('@')) reference.Fail("only a template can refer to its own objects");
    const Shared<Template> target = Assets::LoadAny(ExistingAddress(reference)).As<Template>();
    if (!target) reference.Fail(Format("'{0}' is no template", reference.AsText()));
    return ObjectAndComponents(*target->Root());
}

// Text is an address and yields the shared instance. An object is a description in place: it makes
// or fills an asset that is not entered in `loaded` and has no address.
Shared<Asset> ContentReader::ReadAsset(const Json& value, Shared<Asset> blank) const {
    if (!value.IsObject()) return Assets::LoadAny(ExistingAddress(value));
    Json description = ExpandDescription(value);
    const Shared<Asset> asset = Create(description, std::move(blank));
    Fill(*asset, description, *this);
    return asset;
}

namespace Assets {

bool Exists(std::string_view address) {
    return Engine::Get<Catalog>().Find(address) || AssetStore::Current().defined.contains(address);
}

bool IsLoaded(std::string_view address) { return AssetStore::Current().loaded.contains(address); }

// Searches the catalog only, so an address known just through `Define` is not found by label.
std::vector<std::string> AddressesWithLabel(std::string_view label) {
    std::vector<std::string> addresses;
    for (const auto& [address, entry] : Engine::Get<Catalog>().Entries()) {
        if (Contains(entry.labels, label)) addresses.push_back(address);
    }
    return addresses;
}

std::vector<std::string> AllAddresses() { return Engine::Get<Catalog>().Entries().Keys(); }

Shared<Asset> LoadAny(std::string_view address) { return AssetStore::Current().Load(std::string(address)); }

Ref<SceneObject> LoadTemplate(std::string_view address) {
    const Shared<Template> loaded = Load<Template>(address);
    return loaded ? loaded->Root() : nullptr;
}

// Waits for `BeginFrame` even if the asset is loaded already. A missing asset reaches `done` as
// null.
void LoadLater(std::string address, Action<Shared<Asset>> done) {
    AssetStore::Current().nextFrame.emplace_back([address, done] {
        Shared<Asset> asset;
        Guard("asset load", [&] { asset = LoadAny(address); });
        done(asset);
    });
}

void LoadLabelLater(std::string label, Action<std::vector<Shared<Asset>>> done, Action<std::string> failed) {
    AssetStore::Current().nextFrame.emplace_back([label, done, failed] {
        std::vector<Shared<Asset>> assets;
        const auto load = [&] { assets = LoadLabel(label); };
        if (!failed) {
            Guard("asset load", load);
        } else {
            try {
                load();
            } catch (const std::exception& error) {
                failed(error.what());
            }
        }
        // Runs after a failure too, following `failed`, and then with an empty list.
        done(assets);
    });
}

void Release(std::string_view address) {
    auto& loaded = AssetStore::Current().loaded;
    const auto found = loaded.find(address);
    if (found == loaded.end() || found->second.As<Template>()) return;
    // A count of 1 means that only `loaded` still holds it. Templates are left out above, since
    // `LoadTemplate` hands out a mere `Ref` to the root, which this count doesn't show.
    if (found->second.Pointer().use_count() == 1) loaded.erase(found);
}

// Copies the addresses first, because `Release` erases from the map. It makes one pass in address
// order: if "a" is held only by "b", "a" is still in use when its turn comes and stays until the
// next call.
void ReleaseUnused() {
    std::vector<std::string> addresses;
    for (const auto& [address, asset] : AssetStore::Current().loaded) addresses.push_back(address);
    for (const std::string& address : addresses) Release(address);
}

Json LoadDocument(std::string_view address) { return ExpandDocument(std::string(address)); }

// Clears neither `loaded` nor `sources`, so new text takes effect only for an address that hasn't
// been loaded or parsed yet.
void Define(std::string address, std::string yaml) { AssetStore::Current().defined[address] = std::move(yaml); }

// A second loader for the same ending replaces the first.
void AddLoader(std::string fileEnding, Loader loader) { Loaders()[fileEnding] = loader; }

}  // namespace Assets
}  // namespace engine
