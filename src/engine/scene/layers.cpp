/*
 * Translates between layer names, numbers and bit masks. The names sit in a system that is filled
 * from content on first use, and the mask readers turn each entry into a single bit and join them.
 */
#include "engine/scene/layers.h"

#include <array>

#include "engine/assets/assets.h"
#include "engine/core/lists.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr char kAddress[] = "Engine/Layers";

struct LayerTable : System {
    LayerTable() {
        if (!Assets::Exists(kAddress)) return;
        const Json layers = Assets::LoadDocument(kAddress);
        // `at` throws for a number outside the table.
        for (const auto& [name, number] : layers.Members()) names.at(number.AsInt()) = name;
    }

    std::array<std::string, kLayerCount> names;
};

}  // namespace

// Slots without a layer hold empty names, so an empty name must not reach the search.
int LayerNamed(std::string_view name) { return name.empty() ? -1 : IndexOf(Engine::Get<LayerTable>().names, name); }

std::string LayerName(int layer) { return Engine::Get<LayerTable>().names.at(layer); }

int ReadLayer(const Json& json) {
    const int layer = json.IsNumber() ? json.AsInt() : LayerNamed(json.AsText());
    if (layer < 0 || layer >= kLayerCount) json.Fail(Format("there is no layer '{0}'", json.AsText()));
    return layer;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name gives -1, for which `Of` has no bits, so it adds nothing. `FromJson` fails
    // instead.
    for (const std::string_view name : names) mask = mask | Of(LayerNamed(name));
    return mask;
}

LayerMask LayerMask::FromJson(const Json& json) {
    // {except: [0, 1]} reads as bits 0b11 and comes back as 0xFFFFFFFC.
    if (json.IsObject()) return ~FromJson(json.At("except"));
    if (json == Json("All")) return All();
    if (json.IsText() || json.IsNumber()) return Of(ReadLayer(json));
    LayerMask mask;
    for (const Json& layer : json.Items()) mask = mask | Of(ReadLayer(layer));
    return mask;
}

}  // namespace engine
