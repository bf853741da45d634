#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON value whose objects keep their order. YAML is read into the same tree, and then every value remembers its
/// file and line. A wrong kind or a missing member throws an error that says where.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Number, Text, Array, Object };
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    /// Written in the shortest form that reads back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);

    // Out of line, since `Member` is still incomplete here.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array();
    static Json Array(std::vector<Json> items);
    static Json Object();
    static Json Object(std::vector<Member> members);
    /// A number that is written exactly as `digits`.
    static Json NumberSpelled(std::string digits);

    static Json Parse(std::string_view json);
    static Json ParseYaml(std::string_view yaml, std::string_view fileName);
    /// Compact JSON.
    std::string Dump() const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Number; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    /// A text, or a number or flag as it was spelled.
    std::string AsText() const;

    /// Of an array or object; 0 for anything else.
    int Size() const;

    // Null counts as an empty array or object, and becomes one when something is added.
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const Json& At(int index) const;
    void Append(Json item);

    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const;
    /// The member, or null if there is none.
    const Json& Get(std::string_view key) const;
    /// The member, added as null if there is none.
    Json& operator[](std::string_view key);
    /// Removes the member and returns it, or null.
    Json Take(std::string_view key);

    /// Throws an `Error` that starts with this value's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Makes errors about this value point to where `source` was written.
    Json& LocateAt(const Json& source);

    bool operator==(const Json& other) const;

private:
    friend class YamlReader;
    void Expect(Kind wanted, const char* what) const;

    Kind kind = Kind::Null;
    int line = 0;
    const std::string* file = nullptr;
    std::int64_t integer = 0;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

/// A key of an object and its value.
struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace engine
