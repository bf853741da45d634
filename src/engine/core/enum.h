#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an enumeration whose members convert to and from their names. A value is an integer literal.
///     NAMED_ENUM(Weather, Clear, Rain = 5, Snow);
#define NAMED_ENUM(Name, ...) ENGINE_NAMED_ENUM(inline, Name, __VA_ARGS__)

/// The same inside a class.
#define NESTED_ENUM(Name, ...) ENGINE_NAMED_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_NAMED_ENUM(linkage, Name, ...)                               \
    enum class Name { __VA_ARGS__ };                                        \
    [[maybe_unused]] linkage const ::engine::EnumTable& EnumTableOf(Name) { \
        static const ::engine::EnumTable table(#Name, #__VA_ARGS__);        \
        return table;                                                       \
    }                                                                       \
    static_assert(true)

namespace engine {

/// The members of one enumeration, in the order of their declaration.
class EnumTable {
public:
    /// A name of the enumeration and its value.
    struct Member {
        std::string name;
        int value;
    };

    EnumTable(std::string_view enumName, std::string_view declaration);

    /// The first member's name with that value, else the number as text.
    std::string NameOf(int value) const;
    /// Accepts a member's name or any number.
    std::optional<int> TryParse(std::string_view text) const;
    int Parse(std::string_view text) const;
    const std::vector<Member>& Members() const { return members; }

private:
    std::string enumName;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

/// From a name or a number; throws on anything else.
template <NamedEnum E>
E ParseEnum(std::string_view text) {
    return static_cast<E>(EnumTableOf(E{}).Parse(text));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text) {
    const auto value = EnumTableOf(E{}).TryParse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTableOf(E{}).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace engine
