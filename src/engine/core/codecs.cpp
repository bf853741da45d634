/*
 * Reads and writes the plain field types: scalars, vectors, texts, rotations and colours. Vectors
 * and colours share one pair of channel helpers. What null does differs by type: numbers, flags
 * and vectors keep their value, a text becomes empty, a rotation is replaced and a colour fails.
 */
#include "engine/core/fields.h"

namespace engine {
namespace {

/// Reads a list, a map with one-letter keys, or one number for every channel.
template <class Vector>
void ReadChannels(Vector& vector, const Json& json, std::string_view letters) {
    if (json.IsArray() && json.Size() != vector.length()) json.Fail(Format("expected {0} numbers", vector.length()));
    // Null ends the loop before it starts, and a map may leave letters out: {y: 2} over (1, 1, 1)
    // gives (1, 2, 1).
    for (int i = 0; i < vector.length() && !json.IsNull(); ++i) {
        const Json& channel = json.IsArray() ? json.At(i) : json.IsObject() ? json.Get(letters.substr(i, 1)) : json;
        if (!channel.IsNull()) vector[i] = channel.AsFloat();
    }
}

template <class Vector>
Json WriteChannels(const Vector& vector, std::string_view letters) {
    Json json;
    for (int i = 0; i < vector.length(); ++i) json[letters.substr(i, 1)] = vector[i];
    return json;
}

}  // namespace

// Null leaves a number or flag as it is.
#define SCALAR_CODEC(Type, Getter)                                              \
    void Codec<Type>::Read(Type& value, const Json& json, const ReadContext&) { \
        if (!json.IsNull()) value = json.Getter();                              \
    }                                                                           \
    Json Codec<Type>::Write(const Type& value) { return value; }

SCALAR_CODEC(bool, AsBool)
SCALAR_CODEC(int, AsInt)
SCALAR_CODEC(std::int64_t, AsInt64)
SCALAR_CODEC(float, AsFloat)
SCALAR_CODEC(double, AsDouble)

#define VECTOR_CODEC(Type)                                                                                           \
    void Codec<Type>::Read(Type& value, const Json& json, const ReadContext&) { ReadChannels(value, json, "xyzw"); } \
    Json Codec<Type>::Write(const Type& value) { return WriteChannels(value, "xyzw"); }

VECTOR_CODEC(Vec2)
VECTOR_CODEC(Vec3)
VECTOR_CODEC(Vec4)

void Codec<std::string>::Read(std::string& value, const Json& json, const ReadContext&) {
    value = json.IsNull() ? "" : json.AsText();
}
Json Codec<std::string>::Write(const std::string& value) { return value; }

void Codec<Json>::Read(Json& value, const Json& json, const ReadContext&) { value = json; }
Json Codec<Json>::Write(const Json& value) { return value; }

// The angles go into a fresh Vec3, so a map with only y replaces the whole rotation and does not
// keep the other angles.
void Codec<Quat>::Read(Quat& value, const Json& json, const ReadContext&) { value = Euler(FromJson<Vec3>(json)); }
Json Codec<Quat>::Write(const Quat& value) { return ToJson(ToEuler(value)); }

void Codec<Color>::Read(Color& value, const Json& json, const ReadContext&) {
    if (json.IsNull()) json.Fail("expected a colour; one that starts with # needs quotes");
    if (json.IsArray() || json.IsObject()) {
        // ReadChannels demands exactly four entries here, so [1, 0.5, 0] is extended to [1, 0.5,
        // 0, 1] on a copy.
        Json channels = json;
        if (json.IsArray() && json.Size() == 3) channels.Append(1);
        // Channels that a map leaves out stay black and opaque: {r: 1} gives (1, 0, 0, 1).
        Vec4 rgba(0, 0, 0, 1);
        ReadChannels(rgba, channels, "rgba");
        value = {rgba.r, rgba.g, rgba.b, rgba.a};
        return;
    }
    try {
        value = Color::Parse(json.AsText());
    } catch (const Error& error) {
        // Parse knows only the text; Fail raises its message again for the JSON value being read.
        json.Fail(error.what());
    }
}
Json Codec<Color>::Write(const Color& value) { return WriteChannels(Vec4(value.r, value.g, value.b, value.a), "rgba"); }

int detail::ReadEnum(const EnumTable& table, const Json& json) {
    try {
        return table.Parse(json.AsText());
    } catch (const Error& error) {
        // Fail must throw, since nothing is returned after it.
        json.Fail(error.what());
    }
}

}  // namespace engine
