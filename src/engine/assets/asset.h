#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/registry.h"
#include "engine/core/shared.h"

/// Lets a YAML file name the class with `class:`. Goes in its source file.
#define REGISTER_ASSET(Class) REGISTER_CLASS(::engine::Asset, Class)

namespace engine {

/// Something loaded from the catalog. There is one instance per address, shared by all who load it.
class Asset : public SharedObject {
public:
    virtual void Describe(Fields&) {}
    /// After its fields have been read.
    virtual void OnLoaded() {}

    /// Empty for one that was made in code or described in place.
    const std::string& Address() const { return address; }
    /// The last piece of the address, without a file ending.
    const std::string& AssetName() const { return assetName; }
    void SetAssetName(std::string value) { assetName = std::move(value); }

private:
    friend class AssetStore;

    std::string address;
    std::string assetName;
};

/// A ".txt" file.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text = {}) : text(std::move(text)) {}

    std::string text;  ///< Valid UTF-8 without a byte-order mark.
};

}  // namespace engine
