#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/assets/catalog.h"

namespace engine {

/// A zip file of content with a catalog of its own: a chapter's pack, or a hot update.
/// It is closed when its last owner lets go; what was loaded from it lives on.
class Bundle {
public:
    /// Nothing if the file is missing or is no whole bundle.
    static Shared<Bundle> OpenFile(const std::string& path);
    static Shared<Bundle> OpenMemory(std::string bytes);

    Bundle(const Bundle&) = delete;
    ~Bundle();

    const OrderedMap<std::string, CatalogEntry>& Entries() const { return entries; }
    /// Throws if the bundle does not hold the address.
    std::string ReadBytes(std::string_view address) const;
    /// A new asset at each call; nothing if the bundle does not hold the address.
    Shared<TextAsset> LoadText(std::string_view address) const;

private:
    explicit Bundle(std::string bytes);
    std::string ReadMember(const std::string& file) const;

    std::string archive;
    std::string mountPoint;
    OrderedMap<std::string, CatalogEntry> entries;
};

}  // namespace engine
