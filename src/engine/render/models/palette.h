#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// What a part of a model is coloured with.
struct Paint {
    Color color = kWhite;
    float glow = 0;
};

/// Named colours. A colour is written as "#RRGGBB", "#RRGGBBAA", another name or "none" (which leaves the part out),
/// then optionally "*0.8" to darken or lighten it and " glow". A list offers a choice, made anew for each copy of a
/// part.
class Palette {
public:
    /// From a map, the address of a `PaletteAsset`, or a list of those in which the later holds.
    static Palette FromJson(const Json& json);

    /// This palette with the colours of `other` put over it.
    Palette With(const Palette& other) const;
    /// `choice` picks from lists. Nothing for "none". Throws, naming file and line, on an unknown name.
    std::optional<Paint> Resolve(const Json& color, unsigned choice) const;
    /// Equal for palettes that were written alike.
    std::string Key() const;

private:
    using Colors = std::map<std::string, Json, std::less<>>;
    /// The colours of one layer of the palette, under its key.
    struct Layer {
        Colors colors;
        std::string key;
    };

    std::optional<Paint> Resolve(const Json& color, unsigned choice, int depth) const;
    const Json* Find(std::string_view name) const;

    std::vector<std::shared_ptr<const Layer>> layers;  ///< The later holds.
};

/// A palette at an address of its own.
class PaletteAsset : public Asset {
public:
    void Describe(Fields& fields) override { fields("palette", palette); }

    Palette palette;
};

}  // namespace engine
