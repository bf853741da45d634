#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine {

/// Something of a scene object that a clip can key, seen as up to four numbers: `position`, `offset` (from the first
/// position), `rotation`, `scale`, `active`, `Class.field`, `Class.enabled` or `material._Name`.
class AnimatedProperty {
public:
    /// Nothing if the object lacks the component. Throws if the name means nothing.
    static std::optional<AnimatedProperty> Find(SceneObject& object, const std::string& name);

    bool Is(const SceneObject& other, const std::string& otherName) const {
        return object == &other && name == otherName;
    }

    /// The value that it had when it was found.
    Vec4 Rest() const { return rest; }
    /// What to fill in for the coordinates that a clip does not key: for a position or field, those that it has now.
    Vec4 Neutral() const;

    /// Turns a keyed value into the form that is blended and written.
    Vec4 Prepare(Vec4 keyed) const;
    Vec4 Blend(Vec4 from, Vec4 to, float t) const;
    void Write(Vec4 value) const;
    /// For a field that is not made of numbers.
    void WriteStep(const Json& value) const;

private:
    enum class Kind { Position, Offset, Rotation, Scale, Active, Enabled, Field, Material };

    AnimatedProperty(SceneObject& object, std::string name) : object(object), name(std::move(name)) {}
    bool FindPlacement();
    bool FindMember();

    Ref<SceneObject> object;
    std::string name;
    Kind kind = Kind::Position;
    Vec4 rest{};
    Vec3 origin{};  ///< Of an offset.
    Ref<Component> component;
    std::string member;
    std::optional<Field> field;
};

}  // namespace engine
