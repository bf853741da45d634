/*
 * Turns a JSON description into a tree of scene objects in two passes. The first walks the nodes,
 * makes the objects and their components, and puts aside the numbered anchors and the fields still
 * to be read. The second reads those fields, with `Resolve` following references that start with
 * '@' through the finished tree.
 */
#include "engine/assets/template_builder.h"

#include "engine/assets/document.h"
#include "engine/scene/layers.h"

namespace engine {

std::vector<Tracked*> ObjectAndComponents(SceneObject& object) {
    std::vector<Tracked*> candidates{&object};
    for (const Ref<Component>& component : object.GetComponents<Component>()) candidates.push_back(component.Get());
    return candidates;
}

void TemplateBuilder::Build(Template& asset, const Json& description) {
    auto& root = *new SceneObject(asset.AssetName());
    root.home = SceneObject::Home::Templates;
    root.Link(nullptr);
    BuildNode(root, description);
    // A "name" key on the top node may just have replaced the name, but the root keeps the
    // asset's.
    root.name = asset.AssetName();
    asset.root = root;

    // Every object exists before the first field is read, so that a reference can point anywhere.
    for (const auto& [component, fields] : components) {
        // `Resolve` starts a path without an anchor here, so this is set before the fields are
        // read.
        filling = component->object;
        FieldList(*component).Read(fields, *this);
    }
    // A separate loop, so that each hook finds the fields of all the template's components in
    // place.
    for (const Unfilled& filled : components) filled.component->OnFieldsChanged();
}

void TemplateBuilder::BuildNode(SceneObject& object, const Json& node) {
    for (const auto& [key, value] : node.Members()) {
        if (key == "name") {
            object.name = value.AsText();
        } else if (key == "active") {
            object.activeSelf = value.AsBool();
        } else if (key == "tag") {
            object.tag = value.AsText();
        } else if (key == "layer") {
            object.layer = ReadLayer(value);
        } else if (key == "position") {
            ReadJson(value, object.localPosition);
        } else if (key == "rotation") {
            ReadJson(value, object.localRotation);
        } else if (key == "scale") {
            ReadJson(value, object.localScale);
        } else if (key == kAnchorsKey) {
            for (const Json& anchor : value.Items()) anchors[anchor.AsInt()] = &object;
        } else if (key != "components" && key != "children") {
            value.Fail(Format("a node has no '{0}'", key));
        }
    }
    // This waits for the loop above to end: children copy the layer, and its key may come after
    // "children" in the node.
    for (const auto& [key, fields] : node.Get("components").Members()) AddComponent(object, key, fields);
    for (const Json& childNode : node.Get("children").Items()) {
        auto& child = *new SceneObject("Object");
        child.layer = object.layer;
        child.Link(&object);
        BuildNode(child, childNode);
    }
}

void TemplateBuilder::AddComponent(SceneObject& object, const std::string& key, Json fields) {
    // A suffix only keeps the keys of one node apart: "AudioSource#2" makes an `AudioSource`.
    // Without a '#' the whole key is the class.
    const std::string className = key.substr(0, key.find('#'));
    const auto maker = Registry<Component>::MakerOf(className);
    if (!maker) fields.Fail(Format("there is no component class '{0}'", className));
    Component& component = object.Adopt(maker(), maker);
    ReadJson(fields.Take("enabled"), component.enabled);
    components.push_back({&component, std::move(fields)});
}

std::vector<Tracked*> TemplateBuilder::Resolve(const Json& reference) const {
    std::string path = reference.AsText();
    if (!path.starts_with('@')) return ContentReader::Resolve(reference);
    path.erase(0, 1);

    SceneObject* start = filling;
    if (path.starts_with('#')) {
        // In "#12/Body/Arm" the slash is at 3, so the anchor is 12 and "Body/Arm" is left to find.
        // `at` throws for an unknown number.
        const auto slash = path.find('/');
        start = anchors.at(ParseInt(path.substr(1, slash - 1)));
        path.erase(0, slash + 1);
    }
    const Ref<SceneObject> target = start->Find(path);
    if (!target) reference.Fail(Format("'{0}' has no child '{1}'", start->Path(), path));
    return ObjectAndComponents(*target);
}

}  // namespace engine
