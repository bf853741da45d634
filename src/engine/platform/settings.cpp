/*
 * Holds the settings as one JSON tree, filled from the defaults in the catalog when the store is
 * created. `Find` follows a dotted key through the tree and serves both reading and `Set`.
 * `Override` merges a second document into it, using the present values as the model for which
 * names and kinds are allowed.
 */
#include "engine/platform/settings.h"

#include "engine/assets/catalog.h"
#include "engine/core/text.h"
#include "engine/scene/engine.h"

namespace engine::Settings {
namespace {

constexpr std::string_view kDefaultsAddress = "settings.yml";

class Store : public System {
public:
    Store() {
        const Catalog& catalog = Engine::Get<Catalog>();
        const CatalogEntry* defaults = catalog.Find(kDefaultsAddress);
        // Without a defaults file the tree stays an empty object, and looking up a key throws.
        if (defaults) values = Json::ParseYaml(catalog.ReadBytes(*defaults), defaults->file);
    }

    Json values = Json::Object();
};

Json& Find(std::string_view key) {
    Json* value = &Engine::Get<Store>().values;
    for (const std::string& step : Split(key, '.')) {
        // "time.globalSite" looks for "time" at the root, then "globalSite" inside it. A step into
        // a plain value gives null and fails like an unknown name.
        value = value->IsObject() ? value->Find(step) : nullptr;
        if (!value) throw Error(Format("there is no setting '{0}'", key));
    }
    return *value;
}

/// The value as the same kind as `model`. Any scalar can be a text, since "1.5" is a fair version.
Json LikeModel(const Json& value, const Json& model, const std::string& key) {
    if (model.IsText() && !value.IsNull() && !value.IsArray() && !value.IsObject()) return value.AsText();
    // A model with a fraction also takes a whole number, but a whole one does not take 1.5.
    if (value.GetKind() == model.GetKind() || (model.GetKind() == Json::Kind::Number && value.IsNumber())) return value;
    const char* wanted = model.IsText() ? "a text" : model.IsBool() ? "true or false" : "a whole number";
    value.Fail(Format("the setting '{0}' must be {1}", key, wanted));
}

// Descends section by section, with `prefix` growing to name the full key in errors. Null passes
// as a section without lines. Values are replaced as the walk goes, so those laid before an error
// stay.
void Merge(Json& section, const Json& changes, const std::string& prefix) {
    if (!changes.IsObject() && !changes.IsNull()) changes.Fail(Format("expected '{0}name: value' lines", prefix));
    for (const auto& [name, change] : changes.Members()) {
        const std::string key = prefix + name;
        Json* value = section.Find(name);
        if (!value) change.Fail(Format("there is no setting '{0}'", key));
        if (value->IsObject()) {
            Merge(*value, change, key + ".");
        } else {
            *value = LikeModel(change, *value, key);
        }
    }
}

}  // namespace

const Json& Value(std::string_view key) { return Find(key); }

void Override(const Json& document) { Merge(Engine::Get<Store>().values, document, ""); }

// The key must exist, but unlike `Override` this does not compare kinds.
void Set(std::string_view key, Json value) { Find(key) = std::move(value); }

}  // namespace engine::Settings
