#include "foundation/assets/res_mgr.h"

#include "engine/assets/bundle.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"
#include "foundation/tables/content_manager.h"

namespace game::ResMgr {

namespace {

using untyped::AssetList;

/// One load, of an address or of a label.
struct Handle {
    bool isLabel = false;
    bool isDone = false;
    AssetList assets;  ///< For an address, its asset or nothing.

    Shared<Asset> Single() const { return assets.empty() ? nullptr : assets.front(); }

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

/// Addresses and labels share the cache, so a key can be only one of the two.
Shared<Handle> HandleOf(const std::string& key, bool isLabel) {
    Shared<Handle>& handle = Handles()[key];
    if (!handle) {
        handle = MakeShared<Handle>();
        handle->isLabel = isLabel;
    }
    if (handle->isLabel != isLabel) throw Error(Format("'{0}' was asked for as an address and as a label", key));
    return handle;
}

std::optional<std::string> ReadFromBundle(const std::string& address) {
    try {
        return bundleHotupdate->ReadBytes(Replace(address, "ConfigTable", "ConfigTableHotUpdate"));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

}  // namespace

void LoadLog(const std::string&) {}

Shared<Asset> untyped::Load(const std::string& address) {
    LoadLog(address);
    const Shared<Handle> handle = HandleOf(address, false);
    if (!handle->isDone) handle->Complete({Assets::LoadAny(address)});
    return handle->Single();
}

AssetList untyped::LoadLabel(const std::string& label) {
    LoadLog(label);
    const Shared<Handle> handle = HandleOf(label, true);
    if (!handle->isDone) handle->Complete(Assets::LoadLabel(label));
    return handle->assets;
}

void untyped::Request(const std::string& address, Action<Shared<Asset>> over) {
    LoadLog(address);
    if (!Handles().Contains(address)) Log::Info("加载:" + address);
    const Shared<Handle> handle = HandleOf(address, false);
    if (handle->isDone) return over(handle->Single());
    Assets::LoadLater(address, [handle, over](Shared<Asset> asset) {
        handle->Complete({std::move(asset)});
        over(handle->Single());
    });
}

void untyped::RequestLabel(const std::string& label, Action<AssetList> over) {
    LoadLog(label);
    const Shared<Handle> handle = HandleOf(label, true);
    if (handle->isDone) return over(handle->assets);
    Assets::LoadLabelLater(label, [handle, over](AssetList assets) {
        handle->Complete(std::move(assets));
        over(handle->assets);
    });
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
