/*
 * Turns written colours into paints by looking names up in a stack of layers. `FromJson` builds
 * the stack from maps, assets or nested lists and `With` appends to it, so the search runs from
 * the back and the last layer wins. `Resolve` follows a name from entry to entry until it meets a
 * literal or "none", then applies brightness and glow on the way back out.
 */
#include "engine/render/models/palette.h"

#include "engine/assets/assets.h"
#include "engine/render/scramble.h"

namespace engine {
namespace {

constexpr int kLongestChain = 16;
constexpr std::string_view kGlowSuffix = " glow";

// Mixes the name into the seed, so that lists under different names need not pick the same
// position for one `choice`.
std::uint32_t Salted(std::uint32_t seed, std::string_view name) {
    for (const char letter : name) seed = Scramble(seed, static_cast<unsigned char>(letter));
    return seed;
}

}  // namespace

REGISTER_ASSET(PaletteAsset);

Palette Palette::FromJson(const Json& json) {
    Palette palette;
    if (json.IsText()) {
        const Shared<PaletteAsset> asset = Assets::Load<PaletteAsset>(json.AsText());
        if (!asset) json.Fail(Format("there is no palette '{0}'", json.AsText()));
        return asset->palette;
    }
    if (json.IsArray()) {
        for (const Json& layer : json.Items()) palette = palette.With(FromJson(layer));
        return palette;
    }
    Colors colors;
    for (const auto& [name, color] : json.Members()) colors[name] = color;
    // An empty map adds no layer, so it leaves `Key` unchanged too.
    if (!colors.empty()) palette.layers.push_back(std::make_shared<const Layer>(Layer{std::move(colors), json.Dump()}));
    return palette;
}

Palette Palette::With(const Palette& other) const {
    Palette both = *this;
    both.layers.insert(both.layers.end(), other.layers.begin(), other.layers.end());
    return both;
}

std::string Palette::Key() const {
    std::string key;
    for (const auto& layer : layers) key += layer->key;
    return key;
}

std::optional<Paint> Palette::Resolve(const Json& color, unsigned choice) const { return Resolve(color, choice, 0); }

std::optional<Paint> Palette::Resolve(const Json& color, unsigned choice, int depth) const {
    if (depth > kLongestChain) color.Fail("these colours name each other in a circle");
    if (!color.IsText()) color.Fail("expected a colour; one that starts with # needs quotes");
    std::string text = color.AsText();
    const bool glows = text.ends_with(kGlowSuffix);
    // The suffix has to go before the split: "red*0.8 glow" becomes "red*0.8", which gives the
    // name "red" and the brightness 0.8.
    if (glows) text.resize(text.size() - kGlowSuffix.size());
    const std::vector<std::string> factors = Split(text, '*');
    const std::string name = Trim(factors.front());
    const std::optional<float> brightness = factors.size() > 1 ? TryParseFloat(factors[1]) : 1.f;
    if (!brightness || factors.size() > 2) color.Fail(Format("'{0}' is no colour", text));

    std::optional<Paint> paint;
    if (name.starts_with('#')) {
        paint = Paint{engine::FromJson<Color>(Json(name).LocateAt(color))};
    } else if (name != "none") {
        const Json* entry = Find(name);
        if (!entry) color.Fail(Format("the palette has no colour '{0}'", name));
        // An empty list is passed on as it is and fails the text check of the next call.
        if (entry->IsArray() && entry->Size() > 0)
            entry = &entry->Items()[Salted(choice, name) % entry->Items().size()];
        paint = Resolve(*entry, choice, depth + 1);
    }
    if (!paint) return std::nullopt;
    // Factors multiply along the chain: "*0.5" on a name whose entry also ends in "*0.5" gives
    // 0.25. A glow set by one link stays for the rest.
    paint->color = paint->color * Color{*brightness, *brightness, *brightness};
    if (glows) paint->glow = 1;
    return paint;
}

const Json* Palette::Find(std::string_view name) const {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const auto found = (*layer)->colors.find(name);
        if (found != (*layer)->colors.end()) return &found->second;
    }
    return nullptr;
}

}  // namespace engine
