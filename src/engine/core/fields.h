#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/args.h"
#include "engine/core/delegate.h"
#include "engine/core/json.h"
#include "engine/core/maths.h"
#include "engine/core/ordered_map.h"

namespace engine {

class Asset;
class Fields;

/// What reading a value needs from its surroundings. The default suits saved records and wire formats.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Whether a member that no field describes is an error.
    virtual bool IsStrict() const { return false; }
    /// The scene object that `reference` names, then its components.
    virtual std::vector<Tracked*> Resolve(const Json& reference) const;
    /// The asset at an address, or a new one from a description. `blank` is what to fill if that names no class.
    virtual Shared<Asset> ReadAsset(const Json& value, Shared<Asset> blank) const;
};

/// Leads from the objects being cloned to their copies.
class CloneContext {
public:
    virtual ~CloneContext() = default;
    /// The copy of `original`, or `original` itself if it lies outside what is cloned.
    virtual Tracked& CopyOf(Tracked& original) const { return original; }
};

/// How one type is read, written and cloned: the static functions `Read`, `Write` and, where assignment will not do,
/// `Copy`. A type with a `Describe` needs none, and nor does one with `static T FromJson(const Json&)`.
template <class T>
struct Codec;

/// One described field, with its type erased.
class Field {
public:
    template <class T>
        requires(!std::same_as<T, Field> && !std::same_as<T, const Field>)
    explicit Field(T& value) : address(&value), operations(&kOperations<T>) {}

    void Read(const Json& value, const ReadContext& context = {}) const { operations->read(address, value, context); }
    Json Write() const { return operations->write(address); }
    /// `source` must have the same type.
    void CopyFrom(const Field& source, const CloneContext& context) const {
        operations->copy(address, source.address, context);
    }

    /// The field if it has exactly that type, else null.
    template <class T>
    T* As() const {
        return operations == &kOperations<T> ? static_cast<T*>(address) : nullptr;
    }

    /// Whether both are the same field of the same object.
    bool operator==(const Field&) const = default;

private:
    /// How a field of one type is read, written and copied.
    struct Operations {
        void (*read)(void*, const Json&, const ReadContext&);
        Json (*write)(void*);
        void (*copy)(void*, void*, const CloneContext&);
    };

    template <class T>
    static constexpr Operations kOperations{
        [](void* field, const Json& value, const ReadContext& context) {
            Codec<T>::Read(*static_cast<T*>(field), value, context);
        },
        [](void* field) { return Codec<T>::Write(*static_cast<T*>(field)); },
        [](void* to, void* from, const CloneContext& context) {
            if constexpr (requires { &Codec<T>::Copy; }) {
                Codec<T>::Copy(*static_cast<T*>(to), *static_cast<T*>(from), context);
            } else {
                *static_cast<T*>(to) = *static_cast<T*>(from);
            }
        },
    };

    void* address;
    const Operations* operations;
};

/// What a type's `Describe` lists its fields to. One description serves templates, data assets, cloning, animation and
/// saved records. It lists the same names, which are string literals, in the same order at every call.
class Fields {
public:
    using NamedMethod = std::function<void(const Args&)>;

    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, Field(value));
    }

    /// Offers a method to buttons, clip events and messages, which call it by name.
    template <class Self, class R, class T, class... A>
    void Method(std::string_view name, Self* self, R (T::*method)(A...)) {
        if (name != wantedMethod) return;
        foundMethod = [self, method](const Args& arguments) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (self->*method)(arguments.Get<std::remove_cvref_t<A>>(I)...);
            }(std::index_sequence_for<A...>());
        };
    }

protected:
    virtual void Visit(std::string_view name, Field field) = 0;

    std::string_view wantedMethod;
    NamedMethod foundMethod;
};

template <class T>
concept Described = requires(T& object, Fields& fields) { object.Describe(fields); };

/// The fields of one object, gathered from its `Describe`. It must not outlive the object.
class FieldList : public Fields {
public:
    /// `method` is the one to look for, if any.
    template <Described T>
    explicit FieldList(T& object, std::string_view method = {}) : type(typeid(object)) {
        wantedMethod = method;
        object.Describe(*this);
    }

    std::optional<Field> Find(std::string_view name) const;
    /// Empty if the object does not offer the method that was asked for.
    const NamedMethod& FoundMethod() const { return foundMethod; }

    /// Fields that `object` does not mention keep their values.
    void Read(const Json& object, const ReadContext& context = {}) const;
    Json Write() const;
    void CopyFrom(const FieldList& source, const CloneContext& context) const;

private:
    void Visit(std::string_view name, Field field) override { fields.emplace_back(name, field); }

    const std::type_info& type;
    std::vector<std::pair<std::string_view, Field>> fields;
};

/// A value as JSON: fields in their described order, enumerations as numbers, vectors as {"x":..,"y":..}.
template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(const_cast<T&>(value));
}

/// Reads over an existing value. Members that it has no field for are passed over.
template <class T>
void ReadJson(const Json& json, T& value) {
    Codec<T>::Read(value, json, {});
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

}  // namespace engine

#include "engine/core/codecs.h"
