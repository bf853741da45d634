#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/delegate.h"

namespace engine {

/// Loads by address and by label. A file is read once, when it is first asked for.
/// A missing address is a fault and gives nothing; a malformed file or a wrong class throws.
namespace Assets {

bool Exists(std::string_view address);
bool IsLoaded(std::string_view address);
/// In the catalog's order.
std::vector<std::string> AddressesWithLabel(std::string_view label);
std::vector<std::string> AllAddresses();

Shared<Asset> LoadAny(std::string_view address);

/// An asset as the class that it should be; nothing stays nothing.
template <class T>
Shared<T> Cast(const Shared<Asset>& asset) {
    Shared<T> typed = asset.As<T>();
    if (asset && !typed) throw Error(Format("the asset '{0}' is no {1}", asset->Address(), ClassName<T>()));
    return typed;
}

template <class T>
Shared<T> Load(std::string_view address) {
    return Cast<T>(LoadAny(address));
}

/// Those of the label's assets that are a `T`.
template <class T = Asset>
std::vector<Shared<T>> LoadLabel(std::string_view label) {
    std::vector<Shared<T>> assets;
    for (const std::string& address : AddressesWithLabel(label)) {
        if (Shared<T> asset = LoadAny(address).As<T>()) assets.push_back(std::move(asset));
    }
    return assets;
}

/// The root of a template, for `Instantiate`.
Ref<SceneObject> LoadTemplate(std::string_view address);

/// Calls back at the start of the next frame, never inside this call; with nothing if the load failed.
void LoadLater(std::string address, Action<Shared<Asset>> done);
/// A failed load is a fault, unless `failed` is given: then that hears the error's message instead.
void LoadLabelLater(std::string label, Action<std::vector<Shared<Asset>>> done, Action<std::string> failed = {});

/// A built-in resource: one that lies under "Resources/" and is never part of a pack.
template <class T>
Shared<T> LoadResource(std::string_view path) {
    return Load<T>("Resources/" + std::string(path));
}

/// Forgets the asset unless someone still holds it. Templates stay, since handles to their objects do not hold them.
void Release(std::string_view address);
/// The same for every loaded asset.
void ReleaseUnused();

/// The YAML at an address, with its `use:` and parameters worked in.
Json LoadDocument(std::string_view address);

/// Makes assets of a template or data-asset description that is not in the catalog, for tests and tools.
/// From then on `address` leads to it.
void Define(std::string address, std::string yaml);

/// Turns a file's bytes into an asset.
using Loader = Shared<Asset> (*)(const std::string& address, std::string bytes);
/// For the files with that ending (".svg"). Call it through `AT_STARTUP`.
void AddLoader(std::string fileEnding, Loader loader);

}  // namespace Assets

/// The context for reading content: strict about unknown fields, and able to load the assets and templates it names.
class ContentReader : public ReadContext {
public:
    bool IsStrict() const override { return true; }
    std::vector<Tracked*> Resolve(const Json& reference) const override;
    Shared<Asset> ReadAsset(const Json& value, Shared<Asset> blank) const override;
};

}  // namespace engine
