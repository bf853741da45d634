/*
 * Gives each kind of field its Codec, which Field picks by type and calls to read, write or clone.
 * Containers, optionals and records pass their parts on to the codecs of those parts, so nested
 * types need no code of their own. A codec without a Copy is cloned by assignment; Ref, Shared and
 * whatever holds them need one, because a clone must point at copied objects and own its records.
 * ReadContext supplies objects and assets, CloneContext the copies.
 */
#pragma once

// The field types that every `Describe` can use. Include fields.h, not this file.

#include <array>

#include "engine/core/fields.h"

namespace engine {

#define ENGINE_DECLARE_CODEC(Type)                                                   \
    template <>                                                                      \
    struct Codec<Type> {                                                             \
        static void Read(Type& value, const Json& json, const ReadContext& context); \
        static Json Write(const Type& value);                                        \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(int);
ENGINE_DECLARE_CODEC(std::int64_t);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Json);
ENGINE_DECLARE_CODEC(Vec2);   ///< [x, y], {x:, y:} or one number for all.
ENGINE_DECLARE_CODEC(Vec3);   ///< Likewise.
ENGINE_DECLARE_CODEC(Vec4);   ///< Likewise.
ENGINE_DECLARE_CODEC(Quat);   ///< Euler degrees.
ENGINE_DECLARE_CODEC(Color);  ///< "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].

template <Described T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext& context) { FieldList(value).Read(json, context); }
    static Json Write(T& value) { return FieldList(value).Write(); }
    // Pairs the fields by position, so both objects must describe the same ones in the same order.
    // What Describe leaves out is not cloned.
    static void Copy(T& to, T& from, const CloneContext& context) { FieldList(to).CopyFrom(FieldList(from), context); }
};

/// A value with a notation of its own. It is written only if it has a `ToJson`.
template <class T>
    requires(!Described<T> && requires(const Json& json) { T::FromJson(json); })
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext&) { value = T::FromJson(json); }
    static Json Write(T& value) {
        if constexpr (requires { value.ToJson(); }) return value.ToJson();
        return nullptr;
    }
};

namespace detail {
int ReadEnum(const EnumTable& table, const Json& json);
}

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& value, const Json& json, const ReadContext&) {
        if constexpr (NamedEnum<E>) {
            value = static_cast<E>(detail::ReadEnum(EnumTableOf(value), json));
        } else {
            value = static_cast<E>(json.AsInt());
        }
    }
    // Data holds the number, so renaming a member leaves old data readable, while renumbering it
    // does not.
    static Json Write(E value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, const ReadContext& context) {
        list.clear();
        for (const Json& item : json.Items()) {
            // Every item starts from defaults, so a field it leaves out does not inherit the value
            // formerly at that index.
            T value{};
            Codec<T>::Read(value, item, context);
            list.push_back(std::move(value));
        }
    }
    static Json Write(std::vector<T>& list) {
        Json json = Json::Array();
        // auto&& also binds the proxies that a vector of bool yields, and ToJson turns them into a
        // plain bool.
        for (auto&& value : list) json.Append(ToJson<T>(value));
        return json;
    }
    static void Copy(std::vector<T>& to, std::vector<T>& from, const CloneContext& context) {
        if constexpr (requires { &Codec<T>::Copy; }) {
            // Element by element, so that each Ref inside is redirected and each record gets its
            // own copy; assigning the list would keep the originals' targets.
            to = std::vector<T>(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(to[i], from[i], context);
        } else {
            to = from;
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& list, const Json& json, const ReadContext& context) {
        if (json.Items().size() != N) json.Fail(Format("expected a list of {0}", N));
        // Items are read over the present elements, unlike in a vector, so a null number keeps its
        // old value.
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Read(list[i], json.Items()[i], context);
    }
    static Json Write(std::array<T, N>& list) {
        Json json = Json::Array();
        for (T& value : list) json.Append(Codec<T>::Write(value));
        return json;
    }
    static void Copy(std::array<T, N>& to, std::array<T, N>& from, const CloneContext& context) {
        for (std::size_t i = 0; i < N; ++i) Field(to[i]).CopyFrom(Field(from[i]), context);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
        value.reset();
        if (!json.IsNull()) Codec<T>::Read(value.emplace(), json, context);
    }
    static Json Write(std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, std::optional<T>& from, const CloneContext& context) {
        to.reset();
        if (from) Field(to.emplace()).CopyFrom(Field(*from), context);
    }
};

/// Keys are texts, integers or named enumerations.
template <class K, class V>
struct Codec<OrderedMap<K, V>> {
    static void Read(OrderedMap<K, V>& map, const Json& json, const ReadContext& context) {
        map.Clear();
        for (const auto& [text, value] : json.Members()) {
            K key{};
            // Member names are text, so for an integer key "12" is turned into the number 12
            // first. A named enumeration is read from the text itself.
            Json keyJson = std::is_integral_v<K> ? Json::NumberSpelled(text) : Json(text);
            Codec<K>::Read(key, keyJson.LocateAt(value), context);
            // Two spellings can lead to one key, such as "5" and "Rain" where Rain = 5; the second
            // is then read over the first one's value.
            Codec<V>::Read(map[key], value, context);
        }
    }
    static Json Write(OrderedMap<K, V>& map) {
        Json json = Json::Object();
        for (auto& [key, value] : map) json[ToText(key)] = Codec<V>::Write(value);
        return json;
    }
    static void Copy(OrderedMap<K, V>& to, OrderedMap<K, V>& from, const CloneContext& context) {
        to.Clear();
        for (auto& [key, value] : from) Field(to[key]).CopyFrom(Field(value), context);
    }
};

/// "@Path" inside the same template, or the address of another template. A component is looked for on that object.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& json, const ReadContext& context) {
        ref = nullptr;
        if (json.IsNull()) return;
        // Candidates come as the object first, then its components, and the first that is a T
        // wins. A Ref to a component can thus be given as its object's name.
        for (Tracked* candidate : context.Resolve(json)) {
            if ((ref = dynamic_cast<T*>(candidate))) return;
        }
        json.Fail(Format("'{0}' has no {1}", json.AsText(), ClassName<T>()));
    }
    // A reference has no stored form: a record that is written and read back has it empty.
    static Json Write(Ref<T>&) { return nullptr; }
    static void Copy(Ref<T>& to, Ref<T>& from, const CloneContext& context) {
        // CopyOf gives back the original for an object outside the cloned set, so such a reference
        // keeps its target. An empty or expired one becomes null.
        to = from ? dynamic_cast<T*>(&context.CopyOf(TrackedOf(*from))) : nullptr;
    }
};

/// An asset is given by its address or described in place, and clones share it.
/// Any other record is described in place, and each clone gets its own.
template <class T>
struct Codec<Shared<T>> {
    static constexpr bool kIsAsset = std::is_base_of_v<Asset, T>;

    static void Read(Shared<T>& shared, const Json& json, const ReadContext& context) {
        if (json.IsNull()) {
            shared = nullptr;
        } else if constexpr (kIsAsset) {
            Shared<T> blank;
            // A description in place may name no class; the blank T is then filled. For text, or
            // for a T that cannot be default-constructed, the blank stays null.
            if constexpr (std::is_default_constructible_v<T>) blank = json.IsObject() ? MakeShared<T>() : nullptr;
            shared = context.ReadAsset(json, blank).template As<T>();
            if (!shared) json.Fail("expected an asset of the class " + ClassName<T>());
        } else {
            shared = MakeShared<T>();
            Codec<T>::Read(*shared, json, context);
        }
    }
    static Json Write(Shared<T>& shared) {
        if constexpr (kIsAsset) {
            return shared ? Json(shared->Address()) : Json();
        } else {
            return shared ? Codec<T>::Write(*shared) : Json();
        }
    }
    static void Copy(Shared<T>& to, Shared<T>& from, const CloneContext& context) {
        // This is enough for assets and for null. A record is then replaced by a new object and
        // filled from the old one, or a change to the clone would reach its original.
        to = from;
        if constexpr (!kIsAsset) {
            if (from) Field(*(to = MakeShared<T>())).CopyFrom(Field(*from), context);
        }
    }
};

}  // namespace engine
