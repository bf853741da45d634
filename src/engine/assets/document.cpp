/*
 * Expands content descriptions into plain trees by working in used files, parameters, repetitions
 * and shorthands. Data assets go through ExpandData, which merges a description over the file it
 * uses. Templates go through TemplateExpander, which also matches children by name, merges
 * components and marks where references start. Both fill a file's parameters before they look at
 * its `use`, so the used address and its arguments may depend on parameters.
 */
#include "engine/assets/document.h"

#include "engine/assets/asset_store.h"
#include "engine/core/lists.h"

namespace engine {
namespace {

// Circles are found by depth alone: a chain of uses that goes deeper than this is reported as a
// file that uses itself.
constexpr int kDeepestUse = 32;

struct Shorthand {
    std::string componentClass;
    std::string field;
};

std::map<std::string, Shorthand, std::less<>>& Shorthands() {
    // Being local to the function, the map is built at the first call, so shorthands can be
    // registered during static initialization in whatever order that runs.
    static std::map<std::string, Shorthand, std::less<>> shorthands;
    return shorthands;
}

/// Calls `change` on every text in the tree.
void ForEachText(Json& tree, const std::function<void(Json& value, const std::string& text)>& change) {
    // A replacement is not walked again in the same pass, so text that `change` puts in is not
    // itself searched.
    if (tree.IsText()) return change(tree, tree.AsText());
    if (tree.IsArray()) {
        for (Json& item : tree.Items()) ForEachText(item, change);
    } else if (tree.IsObject()) {
        for (Json::Member& member : tree.Members()) ForEachText(member.value, change);
    }
}

void Rewrite(Json& value, Json replacement) { value = replacement.LocateAt(value); }

/// Maps merge key by key; anything else is replaced, as is a description that starts afresh.
void Merge(Json& base, const Json& change) {
    // Merging {b: {d: 3}} into {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}. Lists are replaced
    // whole, not joined.
    if (!base.IsObject() || !change.IsObject() || change.Has("use") || change.Has("class")) {
        base = change;
        return;
    }
    for (const auto& [key, value] : change.Members()) Merge(base[key], value);
}

void Substitute(Json& tree, const Json& parameters) {
    ForEachText(tree, [&](Json& value, std::string text) {
        if (!HasText(text, "$")) return;
        // A text that is nothing but "$size" takes the argument itself, so a number or a map keeps
        // its type. "${size}" misses this lookup and is filled in as text below, as it is within a
        // longer text.
        if (const Json* whole = text[0] == '$' ? parameters.Find(text.substr(1)) : nullptr) {
            value = *whole;
            return;
        }
        // Names are replaced one after another in the same text, so an inserted argument can bring
        // in the mark of a later parameter.
        for (const auto& [name, argument] : parameters.Members()) {
            const std::string mark = "${" + name + "}";
            if (HasText(text, mark)) text = Replace(text, mark, argument.AsText());
        }
        Rewrite(value, text);
    });
}

void FillParameters(Json& file, const Json& arguments) {
    Json parameters = file.Take("params");
    for (const auto& [name, value] : arguments.Members()) {
        // The file's `params` are both the defaults and the full list of allowed names, so a
        // misspelt argument fails here.
        if (!parameters.Has(name)) value.Fail(Format("the used file has no parameter '{0}'", name));
        parameters[name] = value;
    }
    // In a file without parameters, texts with "$" stay as they are.
    if (parameters.Size() == 0) return;
    Substitute(parameters, Json(parameters));  // A default may name another parameter.
    Substitute(file, parameters);
}

const Json& UsedSource(const Json& use, int depth) {
    if (!Assets::Exists(use.AsText())) use.Fail(Format("there is no file '{0}' to use", use.AsText()));
    if (depth > kDeepestUse) use.Fail(Format("'{0}' uses itself", use.AsText()));
    return AssetStore::Current().Source(use.AsText());
}

Json ExpandData(Json description, const Json& arguments, int depth) {
    FillParameters(description, arguments);
    if (!description.Has("use")) return description;
    const Json use = description.Take("use");
    // The used file is expanded with its own arguments first. Once `use` and `with` are taken out,
    // what is left of the description are the overrides: {use: B, x: 5} over a B of {x: 1, y: 2}
    // gives {x: 5, y: 2}.
    Json result = ExpandData(UsedSource(use, depth), description.Take("with"), depth + 1);
    for (const auto& [key, value] : description.Members()) Merge(result[key], value);
    return result;
}

// `repeat: 3` gives three copies with "{i}" as 0, 1, 2 and "{n}" as 1, 2, 3; a list gives its
// items as "{i}". Zero or an empty list gives no copies. Without `repeat`, the node comes back
// once with its marks untouched. The marks are replaced in the whole subtree, so those inside a
// nested `repeat` get the outer values.
std::vector<Json> Repetitions(Json node) {
    Json values = node.Take("repeat");
    if (values.IsNull()) return std::vector<Json>(1, node);
    if (values.IsNumber()) {
        const int count = std::exchange(values, Json::Array()).AsInt();
        for (int i = 0; i < count; ++i) values.Append(i);
    }
    std::vector<Json> nodes;
    for (const Json& current : values.Items()) {
        const int position = Count(nodes) + 1;
        ForEachText(nodes.emplace_back(node), [&](Json& value, const std::string& text) {
            if (text == "{i}") return Rewrite(value, current);
            if (text == "{n}") return Rewrite(value, position);
            // "{n}" goes first, so a "{n}" within the current item's own text is left alone.
            const std::string numbered = Replace(text, "{n}", ToText(position));
            Rewrite(value, HasText(numbered, "{i}") ? Replace(numbered, "{i}", current.AsText()) : numbered);
        });
    }
    return nodes;
}

/// Builds one template's tree from its file and those that it uses.
class TemplateExpander {
public:
    // Each used file gets a new anchor number, and its "@/Door" becomes "@#7/Door" if that number
    // is 7. This must happen before the parameters are filled in, so that references from
    // arguments keep the anchor they came with.
    Json ExpandFile(Json file, Json arguments) {
        const int anchor = ++lastAnchor;
        const std::string fromRoot = Format("@#{0}/", anchor);
        ForEachText(file, [&](Json& value, const std::string& text) {
            if (text.starts_with("@/")) Rewrite(value, fromRoot + text.substr(2));
        });
        // A reference in an argument starts at the node that passes it, wherever it ends up.
        ForEachText(arguments, [&](Json& value, const std::string& text) {
            // References that already begin with "@#" were anchored by an outer file and must not
            // be anchored again.
            if (text.starts_with('@') && !text.starts_with("@#")) Rewrite(value, fromRoot + text.substr(1));
        });
        FillParameters(file, arguments);
        ++depth;
        Json root = ExpandNode(std::move(file));
        --depth;
        // A root that itself uses a file stands for both roots, so the list can hold several
        // numbers: the outer file 1 and the inner file 2 give [2, 1].
        root[kAnchorsKey].Append(anchor);
        return root;
    }

private:
    Json ExpandNode(Json node) {
        Json result = Json::Object().LocateAt(node);
        if (const Json use = node.Take("use"); !use.IsNull()) {
            result = ExpandFile(UsedSource(use, depth), node.Take("with"));
            // The last part of the address is the default name; it is set before Apply so that the
            // node's own `name` wins.
            result["name"] = Split(use.AsText(), '/').back();
        }
        Apply(result, node);
        return result;
    }

    void Apply(Json& target, const Json& node) {
        for (const auto& [key, value] : node.Members()) {
            if (key == "components") {
                for (const auto& [name, fields] : value.Members()) ApplyComponent(target[key], name, fields);
            } else if (key == "children") {
                ApplyChildren(target[key], value);
            } else if (const auto shorthand = Shorthands().find(key); shorthand != Shorthands().end()) {
                if (value.IsNull()) continue;  // A parameter that was not given.
                const auto& [componentClass, field] = shorthand->second;
                // A shorthand without a field passes its value on as the component's whole field
                // map. With the field "text", the value "Hi" becomes {text: "Hi"}.
                Json fields = field.empty() ? value : Json::Object({{field, value}});
                ApplyComponent(target["components"], componentClass, fields.LocateAt(value));
            } else {
                target[key] = value;
            }
        }
    }

    static void ApplyComponent(Json& components, const std::string& name, Json fields) {
        if (fields.IsText() && fields.AsText() == "remove") {
            if (components.Take(name).IsNull()) fields.Fail(Format("there is no {0} to remove", name));
            return;
        }
        if (const Json replaced = fields.Take("replaces"); !replaced.IsNull()) {
            const auto old = std::ranges::find(components.Members(), replaced.AsText(), &Json::Member::key);
            if (old == components.Members().end())
                replaced.Fail(Format("there is no {0} to replace", replaced.AsText()));
            // Renaming the key in place keeps the component's position and its fields, and the new
            // fields are then merged over those.
            old->key = name;
        }
        Json& merged = components[name];
        // A component new to the node starts as an empty map, so it is present even if no field
        // follows.
        if (merged.IsNull()) merged = Json::Object().LocateAt(fields);
        for (const auto& [field, value] : fields.Members()) Merge(merged[field], value);
    }

    static Json* FindChild(Json& children, const std::string& name) {
        for (Json& child : children.Items()) {
            if (child.Has("name") && child.At("name").AsText() == name) return &child;
        }
        return nullptr;
    }

    void ApplyChildren(Json& children, const Json& changes) {
        // Only inherited children are overridden: a list may add several of one name.
        std::vector<std::string> inherited;
        for (const Json& child : children.Items()) inherited.push_back(FromJson<std::string>(child.Get("name")));
        for (const Json& change : changes.Items()) {
            for (Json& node : Repetitions(change)) {
                const std::string name = FromJson<std::string>(node.Get("name"));
                // "Body/Arm" is handed to the child "Body" as a change named "Arm", and so on down
                // the path. The parent may also be a child that this same list added earlier.
                if (const auto slash = name.find('/'); slash != name.npos) {
                    Json* parent = FindChild(children, name.substr(0, slash));
                    if (!parent) node.Fail(Format("there is no child '{0}'", name.substr(0, slash)));
                    node["name"] = name.substr(slash + 1);
                    ApplyChildren((*parent)["children"], Json::Array(std::vector<Json>(1, node)));
                } else {
                    const bool overrides = !name.empty() && Contains(inherited, name);
                    ApplyChild(children.Items(), overrides ? FindChild(children, name) : nullptr, std::move(node));
                }
            }
        }
    }

    void ApplyChild(std::vector<Json>& siblings, Json* existing, Json node) {
        // Both flags are taken out of the node so that they do not end up as keys in the expanded
        // tree.
        const bool remove = FromJson<bool>(node.Take("remove"));
        const bool first = FromJson<bool>(node.Take("first"));
        if (remove && !existing) node.Fail("there is no such child to remove");
        if (remove) {
            // `existing` points into `siblings`, so its distance from the start is its index.
            // Erasing or inserting can invalidate it, which is why the caller looks it up anew for
            // each node.
            siblings.erase(siblings.begin() + (existing - siblings.data()));
        } else if (!existing) {
            // Each `first` goes before the ones already there, so A and then B end up as B, A.
            siblings.insert(first ? siblings.begin() : siblings.end(), ExpandNode(std::move(node)));
        } else if (node.Has("use")) {
            *existing = ExpandNode(std::move(node));
        } else {
            Apply(*existing, node);
        }
    }

    int lastAnchor = 0;
    int depth = 0;
};

}  // namespace

void AddTemplateShorthand(std::string key, std::string componentClass, std::string field) {
    Shorthands()[key] = {std::move(componentClass), std::move(field)};
}

bool IsDataAsset(const std::string& address) {
    const Json* file = &AssetStore::Current().Source(address);
    // Follows the chain of `use` until a file names a class. A `use` that begins with "$" ends the
    // walk, because no parameters are filled in here.
    for (int depth = 0; !file->Has("class") && file->Has("use") && !file->At("use").AsText().starts_with('$');
         ++depth) {
        file = &UsedSource(file->At("use"), depth);
    }
    return file->Has("class");
}

Json ExpandDocument(const std::string& address) { return ExpandDescription(AssetStore::Current().Source(address)); }

Json ExpandDescription(Json description) { return ExpandData(std::move(description), nullptr, 0); }

Json ExpandTemplate(const std::string& address) {
    // A new expander starts numbering at 1, so anchors are unique only within one expanded tree.
    return TemplateExpander().ExpandFile(AssetStore::Current().Source(address), nullptr);
}

}  // namespace engine
