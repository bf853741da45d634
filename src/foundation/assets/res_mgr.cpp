#include "foundation/assets/res_mgr.h"

#include "engine/assets/bundle.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"
#include "foundation/tables/content_manager.h"

namespace game::ResMgr {

namespace {

using untyped::AssetList;
using untyped::Result;

/// One load, of an address or of a label.
struct Handle {
    bool isLabel = false;
    bool isDone = false;
    AssetList assets;  ///< For an address, its asset or nothing.

    Result Of(const std::string& key) const { return {key, isLabel, assets}; }

    /// The first result stands, whether it came by a blocking load or a callback.
    void Complete(AssetList result) {
        if (!std::exchange(isDone, true)) assets = std::move(result);
    }
};

/// The cache is a system so that no asset outlives the engine.
struct Cache : System {
    OrderedMap<std::string, Shared<Handle>> dicHandle;
};

OrderedMap<std::string, Shared<Handle>>& Handles() { return Engine::Get<Cache>().dicHandle; }

AssetList OneOrNone(Shared<Asset> asset) { return asset ? AssetList{std::move(asset)} : AssetList{}; }

/// Addresses and labels share the cache: a new entry takes the form of the request that makes it.
Shared<Handle> HandleOf(const std::string& key, bool isLabel) {
    Shared<Handle>& handle = Handles()[key];
    if (!handle) {
        handle = MakeShared<Handle>();
        handle->isLabel = isLabel;
    }
    return handle;
}

/// Blocks until the entry's load has finished, in the form that the entry was made with.
Result Wait(const std::string& key, const Shared<Handle>& handle) {
    if (!handle->isDone) handle->Complete(handle->isLabel ? Assets::LoadLabel(key) : OneOrNone(Assets::LoadAny(key)));
    return handle->Of(key);
}

/// `failed` is heard only for a label.
void LoadLater(const std::string& key, bool isLabel, Action<AssetList> done, Action<std::string> failed) {
    if (isLabel) return Assets::LoadLabelLater(key, std::move(done), std::move(failed));
    Assets::LoadLater(key, [done](Shared<Asset> asset) { done(OneOrNone(std::move(asset))); });
}

void RequestEntry(const std::string& key, bool isLabel, Action<Result> over, Action<std::string> failed = {}) {
    const Shared<Handle> handle = HandleOf(key, isLabel);
    if (handle->isDone) return over(handle->Of(key));
    if (handle->isLabel != isLabel) {
        // The running load has the other form, so the caller gets a load of its own, which the cache does not keep.
        const auto deliver = [key, isLabel, over](AssetList assets) { over({key, isLabel, assets}); };
        return LoadLater(key, isLabel, deliver, std::move(failed));
    }
    LoadLater(
        key, isLabel,
        [key, handle, over](AssetList assets) {
            handle->Complete(std::move(assets));
            over(handle->Of(key));
        },
        std::move(failed));
}

std::optional<std::string> ReadFromBundle(const std::string& address) {
    try {
        return bundleHotupdate->ReadBytes(Replace(address, "ConfigTable", "ConfigTableHotUpdate"));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

RESETS_STATIC_STATE("ResMgr", [] { bundleHotupdate = nullptr; });

}  // namespace

void LoadLog(const std::string&) {}

Result untyped::Load(const std::string& address) {
    LoadLog(address);
    return Wait(address, HandleOf(address, false));
}

Result untyped::LoadLabel(const std::string& label) {
    LoadLog(label);
    return Wait(label, HandleOf(label, true));
}

void untyped::Request(const std::string& address, Action<Result> over) {
    LoadLog(address);
    if (!Handles().Contains(address)) Log::Info("加载:" + address);
    RequestEntry(address, false, std::move(over));
}

void untyped::RequestLabel(const std::string& label, Action<Result> over, Action<std::string> failed) {
    LoadLog(label);
    RequestEntry(label, true, std::move(over), std::move(failed));
}

std::string LoadTextConf(const std::string& p) {
    if (bundleHotupdate) {
        if (std::optional<std::string> bytes = ReadFromBundle(p)) return std::move(*bytes);
    }
    const Shared<TextAsset> table = LoadAsset<TextAsset>(p);
    if (!table) throw Error(Format("the table {0} is missing", p));
    return table->text;
}

void LoadHotupdate() {
    const int version = Preferences::GetInt(kConfVersionKey, ContentManager::iConfNO);
    const std::string name = Preferences::GetString(kBundleNameKey);
    Log::Info(Format("ResMgr::LoadHotupdate() confver:{0}, bundleName:{1}", version, name));
    if (version <= ContentManager::iConfNO) return;

    const std::string path = Device::DataDir() + "/" + name;
    bundleHotupdate = Bundle::OpenFile(path);
    Log::Info((bundleHotupdate ? "ResMgr::LoadHotupdate() 热更包加载成功:" : "ResMgr::LoadHotupdate() 没有热更包:") +
              path);
}

void Unload() {
    bundleHotupdate = nullptr;
    std::vector<std::string> addresses;
    for (const auto& [key, handle] : Handles()) {
        for (const Shared<Asset>& asset : handle->assets) {
            if (asset) addresses.push_back(asset->Address());
        }
    }
    // The engine forgets only what nobody holds.
    Handles().Clear();
    for (const std::string& address : addresses) Assets::Release(address);
}

}  // namespace game::ResMgr
