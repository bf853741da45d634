/*
 * Reads JSON text into a tree of `Json` values, gives checked access to it and writes it back.
 * `Parse` leaves the syntax to nlohmann and then copies the result with `Convert`. `kind` tells
 * which of the fields holds the value; for numbers `text` may also hold a spelling to be kept. The
 * getters go through `Expect`, which reports a wrong kind by `Fail`. Objects are plain lists of
 * members, searched from the front.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// `Convert` and `Dump` call themselves for each level, so this also bounds the stack they use on
// parsed text.
constexpr int kDeepestNesting = 128;

Json Convert(const nlohmann::ordered_json& source) {
    if (source.is_boolean()) return source.get<bool>();
    if (source.is_string()) return source.get<std::string>();
    // Must come before the integer test, which is true for unsigned numbers as well. Going through
    // the digits keeps 18446744073709551615, which no signed 64-bit integer holds, from wrapping
    // to -1.
    if (source.is_number_unsigned()) return Json::NumberSpelled(source.dump());
    if (source.is_number_integer()) return source.get<std::int64_t>();
    if (source.is_number()) return source.get<double>();
    Json result = source.is_array() ? Json::Array() : source.is_object() ? Json::Object() : Json();
    for (auto item = source.begin(); item != source.end(); ++item) {
        if (source.is_array()) result.Append(Convert(*item));
        // Added without a search, as the source already has one member per key.
        if (source.is_object()) result.Members().push_back({item.key(), Convert(*item)});
    }
    return result;
}

std::string Quote(const std::string& text) {
    // Bytes that are not valid UTF-8 are written as the replacement character; by default the
    // library would throw.
    return nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Marks a number as not an integer, so that it is read back as the same kind: "3" becomes "3.0",
// while "0.5" and "1E+20" stay.
std::string WithPoint(std::string digits) { return digits.find_first_of(".E") == digits.npos ? digits + ".0" : digits; }

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : kind(Kind::Bool), integer(flag) {}
Json::Json(std::int64_t value) : kind(Kind::Integer), integer(value) {}
Json::Json(double value) : kind(Kind::Number), number(value) {}
Json::Json(const char* value) : kind(Kind::Text), text(value) {}
Json::Json(std::string value) : kind(Kind::Text), text(std::move(value)) {}
// The text is made while the value is still a float. Widened to double, 0.1f would be spelled
// 0.10000000149011612.
Json::Json(float value) : kind(Kind::Number), number(value), text(WithPoint(ToText(value))) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a part of a tree can be assigned over the whole.
Json& Json::operator=(Json other) noexcept {
    // `other` is already separate from this value, so destroying the old tree cannot take it
    // along. The move that follows must not throw, or a destroyed object would be left behind.
    std::destroy_at(this);
    return *std::construct_at(this, std::move(other));
}

Json Json::Array() { return Array({}); }

Json Json::Array(std::vector<Json> items) {
    Json array;
    // `Items` turns the fresh null into an array, so even an empty list gives an array and not
    // null.
    array.Items() = std::move(items);
    return array;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::vector<Member> members) {
    Json object;
    object.Members() = std::move(members);
    return object;
}

// The spelling is kept beside the value: "1.50" is the number 1.5, and `Dump` writes it as 1.50.
Json Json::NumberSpelled(std::string digits) {
    const auto whole = TryParseInt64(digits);
    Json value = whole ? Json(*whole) : Json(ParseDouble(digits));
    value.text = std::move(digits);
    return value;
}

Json Json::Parse(std::string_view json) {
    const auto limitDepth = [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
        if (depth > kDeepestNesting) throw Error("not valid JSON: nested too deeply");
        return true;
    };
    try {
        return Convert(nlohmann::ordered_json::parse(json, limitDepth));
    } catch (const nlohmann::ordered_json::exception& error) {
        throw Error(std::string("not valid JSON: ") + error.what());
    }
}

std::string Json::Dump() const {
    std::vector<std::string> pieces;
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return integer ? "true" : "false";
        case Kind::Integer: return std::to_string(integer);
        // JSON has no NaN or infinity, so these become null, whatever spelling they carry.
        case Kind::Number: return !std::isfinite(number) ? "null" : text.empty() ? WithPoint(ToText(number)) : text;
        case Kind::Text: return Quote(text);
        case Kind::Array:
            for (const Json& item : items) pieces.push_back(item.Dump());
            return "[" + Join(pieces, ",") + "]";
        case Kind::Object:
            for (const Member& member : members) pieces.push_back(Quote(member.key) + ":" + member.value.Dump());
            return "{" + Join(pieces, ",") + "}";
    }
}

// Values built in code or by `Parse` have no file, and then the message is the problem alone.
void Json::Fail(std::string_view problem) const {
    throw Error(file ? Format("{0}:{1}: {2}", *file, line, problem) : std::string(problem));
}

Json& Json::LocateAt(const Json& source) {
    // Just the pointer is copied and nothing here frees it, so the name must outlive every value
    // that points to it.
    file = source.file;
    line = source.line;
    return *this;
}

void Json::Expect(Kind wanted, const char* what) const {
    constexpr int kShown = 60;
    if (kind != wanted) Fail(Format("expected {0}, not {1}", what, Dump().substr(0, kShown)));
}

bool Json::AsBool() const {
    Expect(Kind::Bool, "true or false");
    return integer != 0;
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    // The cast is compared with the original: 3000000000 would come back as -1294967296, and so
    // fails.
    if (value != static_cast<int>(value)) Fail(Format("{0} is out of range", value));
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    // Whole numbers such as 1e3 pass as integers. 2.5, NaN and infinity do not, and fail in
    // `Expect` below. The bound lies under 2^63, so the cast cannot overflow.
    if (kind == Kind::Number && number == std::trunc(number) && std::abs(number) < 9e18) {
        return static_cast<std::int64_t>(number);
    }
    Expect(Kind::Integer, "an integer");
    return integer;
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

double Json::AsDouble() const {
    if (kind == Kind::Integer) return static_cast<double>(integer);
    Expect(Kind::Number, "a number");
    return number;
}

std::string Json::AsText() const {
    if (IsBool() || IsNumber()) return text.empty() ? Dump() : text;
    Expect(Kind::Text, "a text");
    return text;
}

int Json::Size() const { return static_cast<int>(items.size() + members.size()); }

const std::vector<Json>& Json::Items() const {
    if (!IsNull()) Expect(Kind::Array, "a list");
    return items;
}

std::vector<Json>& Json::Items() {
    // The kind changes on the call itself, even if nothing is added afterwards; the const version
    // leaves null as it is.
    if (IsNull()) kind = Kind::Array;
    Expect(Kind::Array, "a list");
    return items;
}

void Json::Append(Json item) { Items().push_back(std::move(item)); }

const Json& Json::At(int index) const {
    if (index < 0 || index >= std::ssize(Items())) Fail(Format("expected at least {0} items", index + 1));
    return items[index];
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsNull()) Expect(Kind::Object, "a map");
    return members;
}

std::vector<Json::Member>& Json::Members() {
    if (IsNull()) kind = Kind::Object;
    Expect(Kind::Object, "a map");
    return members;
}

// Does not check the kind: a value that is no object has no members, so the answer is `nullptr`.
// The pointer holds until members are added or removed.
const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) Fail(Format("'{0}' is missing", key));
    return *value;
}

const Json& Json::Get(std::string_view key) const {
    // One shared null for the misses, so that a reference can be returned. It has no file or line,
    // so errors about it name no place.
    static const Json nothing;
    const Json* value = Find(key);
    return value ? *value : nothing;
}

Json& Json::operator[](std::string_view key) {
    if (Json* value = Find(key)) return *value;
    // The new member takes the object's location, so that later errors still point near the right
    // place. Adding may move the other members, so references to them end here.
    Members().push_back({std::string(key), Json().LocateAt(*this)});
    return members.back().value;
}

Json Json::Take(std::string_view key) {
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found == members.end()) return nullptr;
    // Moved out before `erase`, which shifts the later members down over it and keeps their order.
    Json value = std::move(found->value);
    members.erase(found);
    return value;
}

// An integer and a number are equal if their values are, so 1 equals 1.0. Spelling, file and line
// do not count, but the order of members does.
bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && kind != other.kind) return AsDouble() == other.AsDouble();
    const auto sameMember = [](const Member& a, const Member& b) { return a.key == b.key && a.value == b.value; };
    return kind == other.kind && integer == other.integer && number == other.number &&
           (kind != Kind::Text || text == other.text) && items == other.items &&
           std::ranges::equal(members, other.members, sameMember);
}

}  // namespace engine
