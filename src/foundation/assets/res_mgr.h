#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Bundle;
}

/// The game's way to its assets. Each address or label is loaded once and kept until `Unload`, failures included.
/// `T` is an asset class, or `SceneObject` for a template. A missing asset gives nothing; a wrong class throws.
namespace game::ResMgr {

/// `Shared<T>`, but `Ref<SceneObject>` for a template.
template <class T>
using Loaded = std::conditional_t<std::same_as<T, SceneObject>, Ref<SceneObject>, Shared<T>>;

/// Newer copies of the configuration tables, if any have been downloaded.
inline Shared<Bundle> bundleHotupdate;

/// Called with the key at the start of every load.
void LoadLog(const std::string& p);

namespace untyped {

using AssetList = std::vector<Shared<Asset>>;

/// What the load of a key gave. An address and a label of one name share the first load, whichever form it had.
struct Result {
    std::string key;
    bool isList = false;  ///< Whether a label load made it.
    AssetList assets;     ///< For an address, its asset; empty when the load found nothing.
};

Result Load(const std::string& address);
Result LoadLabel(const std::string& label);
void Request(const std::string& address, Action<Result> over);
void RequestLabel(const std::string& label, Action<Result> over, Action<std::string> failed = {});

template <class T>
Loaded<T> Cast(const Shared<Asset>& asset) {
    if constexpr (std::same_as<T, SceneObject>) {
        return asset ? Assets::Cast<Template>(asset)->Root() : nullptr;
    } else {
        return Assets::Cast<T>(asset);
    }
}

template <class T>
std::vector<Loaded<T>> Filter(const AssetList& assets) {
    using Class = std::conditional_t<std::same_as<T, SceneObject>, Template, T>;
    std::vector<Loaded<T>> matching;
    for (const Shared<Asset>& asset : assets) {
        if (asset.As<Class>()) matching.push_back(Cast<T>(asset));
    }
    return matching;
}

/// The one asset of an address. Nothing stays nothing, and a label's list throws.
template <class T>
Loaded<T> One(const Result& result) {
    if (result.assets.empty()) return nullptr;
    if (result.isList) throw Error(Format("'{0}' was loaded as a label: a list, not one asset", result.key));
    return Cast<T>(result.assets.front());
}

/// The assets of a label that are a `T`. Nothing gives none, and an address's one asset throws.
template <class T>
std::vector<Loaded<T>> List(const Result& result) {
    if (result.assets.empty()) return {};
    if (!result.isList) throw Error(Format("'{0}' was loaded as an address: one asset, not a list", result.key));
    return Filter<T>(result.assets);
}

}  // namespace untyped

template <class T>
Loaded<T> LoadAsset(const std::string& p) {
    return untyped::One<T>(untyped::Load(p));
}

/// Does not block, despite its name: `over` runs inside the call if the asset is cached, and otherwise next frame.
template <class T>
void LoadAssetSync(const std::string& p, Action<Loaded<T>> over = {}) {
    untyped::Request(p, [over](const untyped::Result& result) {
        if (over) over(untyped::One<T>(result));
    });
}

/// The label's assets of that class.
template <class T = Asset>
std::vector<Loaded<T>> LoadAssetLabel(const std::string& p) {
    return untyped::List<T>(untyped::LoadLabel(p));
}

/// Calls back as `LoadAssetSync` does. If the load that this call starts fails, `failed` hears why, and that is no
/// fault; `over` then gets nothing.
template <class T = Asset>
void LoadAssetLabelSync(const std::string& p, Action<std::vector<Loaded<T>>> over = {},
                        Action<std::string> failed = {}) {
    untyped::RequestLabel(
        p,
        [over](const untyped::Result& result) {
            if (over) over(untyped::List<T>(result));
        },
        std::move(failed));
}

/// The bytes of a table: from the hot-update bundle if that has it, else from the catalog. Throws if neither has.
std::string LoadTextConf(const std::string& p);
/// Opens the stored hot-update bundle if the stored configuration is newer than the built-in one.
void LoadHotupdate();
/// Closes the bundle and lets go of every asset.
void Unload();

// The device preferences that describe the stored bundle
inline constexpr const char* kConfVersionKey = "ConfVer";
inline constexpr const char* kBundleNameKey = "hotupdateFileName";

}  // namespace game::ResMgr
