#pragma once

#include <map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes a template's objects from its expanded description. Private to this folder.
class TemplateBuilder final : public ContentReader {
public:
    void Build(Template& asset, const Json& description);

private:
    /// A component whose fields are read once every object of the template is there.
    struct Unfilled {
        Component* component;
        Json fields;
    };

    void BuildNode(SceneObject& object, const Json& node);
    void AddComponent(SceneObject& object, const std::string& key, Json fields);
    std::vector<Tracked*> Resolve(const Json& reference) const override;

    std::vector<Unfilled> components;
    std::map<int, SceneObject*> anchors;
    SceneObject* filling = nullptr;  ///< Where a relative reference starts.
};

/// What a reference to an object can mean.
std::vector<Tracked*> ObjectAndComponents(SceneObject& object);

}  // namespace engine
