#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A tree of objects read from YAML, there to be instantiated. docs/content.md has the notation.
class Template : public Asset {
public:
    /// Named like the asset.
    Ref<SceneObject> Root() const { return root; }

private:
    friend class TemplateBuilder;

    Ref<SceneObject> root;
};

/// Makes `key: value` on a node short for `components: {componentClass: {field: value}}`, or, with no field, for
/// `components: {componentClass: value}`. Call it through `AT_STARTUP`.
void AddTemplateShorthand(std::string key, std::string componentClass, std::string field = {});

}  // namespace engine
