/*
 * Finds what a clip keys by its name and reads and writes it as a Vec4. Find tries the object's
 * own placement first, then a component, its field or a material, and keeps the present value as
 * the rest value. A keyed value passes through Prepare, then Blend if there is a fade, and then
 * Write, which picks the setter by kind. Values that are not numbers go through WriteStep instead.
 */
#include "engine/animation/property.h"

#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr std::string_view kMaterial = "material";

Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The quaternion is built with w first, while the packed form has it last.
Quat Unpack(Vec4 value) { return {value.w, value.x, value.y, value.z}; }
// A switch that is blended between 0 and 1 flips halfway.
bool IsOn(Vec4 value) { return value.x >= 0.5f; }

Vec4 SignedAngles(Vec3 degrees) {
    return {DeltaAngle(0, degrees.x), DeltaAngle(0, degrees.y), DeltaAngle(0, degrees.z), 0};
}

// A single number fills all four places, and writing it back uses x alone. A type that is not
// listed reads as zeros.
Vec4 ReadNumbers(const Field& field) {
    if (const auto* value = field.As<float>()) return Vec4(*value);
    if (const auto* value = field.As<Color>()) return ToVec4(*value);
    if (const auto* value = field.As<Vec2>()) return {*value, 0, 0};
    if (const auto* value = field.As<Vec3>()) return {*value, 0};
    if (const auto* value = field.As<Vec4>()) return *value;
    if (const auto* value = field.As<int>()) return Vec4(static_cast<float>(*value));
    if (const auto* value = field.As<bool>()) return Vec4(*value ? 1 : 0);
    return {};
}

void WriteNumbers(const Field& field, Vec4 numbers) {
    if (auto* value = field.As<float>()) *value = numbers.x;
    if (auto* value = field.As<Color>()) *value = ToColor(numbers);
    if (auto* value = field.As<Vec2>()) *value = Vec2(numbers);
    if (auto* value = field.As<Vec3>()) *value = Vec3(numbers);
    if (auto* value = field.As<Vec4>()) *value = numbers;
    if (auto* value = field.As<int>()) *value = RoundToInt(numbers.x);
    if (auto* value = field.As<bool>()) *value = IsOn(numbers);
}

Ref<Component> ComponentOfClass(const SceneObject& object, const std::string& className) {
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        // The typeid of a reference names the object's actual class, so the name of a base class
        // does not find a derived component.
        const Component& candidate = *component;
        if (ClassName(typeid(candidate)) == className) return component;
    }
    // A known class that this object lacks is a track to pass over; a name that no class has is an
    // error in the content.
    if (!Registry<Component>::Has(className)) throw Error(Format("a clip keys the unknown class '{0}'", className));
    return nullptr;
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Find(SceneObject& object, const std::string& name) {
    AnimatedProperty property(object, name);
    // The order matters: FindMember throws for a name without a dot, which all placement names
    // are.
    if (property.FindPlacement() || property.FindMember()) return property;
    return std::nullopt;
}

bool AnimatedProperty::FindPlacement() {
    // The offset is counted from here and rests at 0. Found at (1, 2, 0), an offset of (0, 0.5, 0)
    // is written as (1, 2.5, 0).
    origin = object->LocalPosition();
    const std::tuple<std::string_view, Kind, Vec4> choices[] = {
        {"position", Kind::Position, Vec4(origin, 0)},
        {"offset", Kind::Offset, Vec4(0)},
        {"rotation", Kind::Rotation, SignedAngles(object->LocalEulerAngles())},
        {"scale", Kind::Scale, Vec4(object->LocalScale(), 0)},
        {"active", Kind::Active, Vec4(object->IsActiveSelf() ? 1 : 0)},
    };
    for (const auto& [choiceName, choiceKind, value] : choices) {
        if (name != choiceName) continue;
        kind = choiceKind;
        rest = value;
        return true;
    }
    return false;
}

bool AnimatedProperty::FindMember() {
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) throw Error(Format("a clip keys the unknown property '{0}'", name));
    const std::string owner = name.substr(0, dot);
    member = name.substr(dot + 1);
    // The prefix for materials stands for the object's renderer and is not looked up as a class.
    component =
        owner == kMaterial ? Ref<Component>(object->GetComponent<Renderer>()) : ComponentOfClass(*object, owner);
    if (!component) return false;

    if (owner == kMaterial) {
        const Shared<Material> material = component.As<Renderer>()->SharedMaterial();
        kind = Kind::Material;
        rest = member == "_Color" ? ToVec4(material->GetColor()) : material->GetVector(member);
    } else if (member == "enabled") {
        kind = Kind::Enabled;
        rest = Vec4(component->IsEnabled() ? 1 : 0);
    } else {
        field = FieldList(*component).Find(member);
        if (!field) throw Error(Format("a clip keys the unknown field '{0}'", name));
        kind = Kind::Field;
        rest = ReadNumbers(*field);
    }
    return true;
}

Vec4 AnimatedProperty::Neutral() const {
    // Positions and fields take their present value, so lanes that are not keyed follow what other
    // code does. The other kinds use the rest value; for a rotation that is in degrees, like its
    // keys.
    if (kind == Kind::Position && object) return {object->LocalPosition(), 0};
    return kind == Kind::Field && component ? ReadNumbers(*field) : rest;
}

// Rotations are keyed and kept at rest as angles, but blended and written as quaternions. The rest
// value must therefore pass through here too.
Vec4 AnimatedProperty::Prepare(Vec4 keyed) const { return kind == Kind::Rotation ? Pack(Euler(Vec3(keyed))) : keyed; }

Vec4 AnimatedProperty::Blend(Vec4 from, Vec4 to, float t) const {
    // Other kinds blend number by number: from 2 to 6 at 0.25 gives 3.
    return kind == Kind::Rotation ? Pack(Lerp(Unpack(from), Unpack(to), t)) : from + (to - from) * t;
}

void AnimatedProperty::Write(Vec4 value) const {
    // The comparison relies on the order of the enumerators: the kinds that need a component come
    // from Enabled onwards. An object or component that is gone makes this do nothing.
    if (!object || (kind >= Kind::Enabled && !component)) return;
    switch (kind) {
        case Kind::Position: return object->SetLocalPosition(Vec3(value));
        case Kind::Offset: return object->SetLocalPosition(origin + Vec3(value));
        case Kind::Rotation: return object->SetLocalRotation(Unpack(value));
        case Kind::Scale: return object->SetLocalScale(Vec3(value));
        case Kind::Active: return object->SetActive(IsOn(value));
        case Kind::Enabled: return component->SetEnabled(IsOn(value));
        case Kind::Material: return component.As<Renderer>()->OwnMaterial()->SetVector(member, value);
        // The component is told after the new value is in place.
        case Kind::Field: WriteNumbers(*field, value); return component->OnFieldsChanged();
    }
}

void AnimatedProperty::WriteStep(const Json& value) const {
    // A step holds content rather than numbers, so only a field can read it.
    if (kind != Kind::Field) value.Fail(Format("'{0}' takes numbers", name));
    if (!component) return;
    field->Read(value, ContentReader());
    component->OnFieldsChanged();
}

}  // namespace engine
