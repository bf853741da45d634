/*
 * Stores a JSON tree together with its class name, as XML text or as CBOR, and checks that name on
 * the way back. `Element` writes a value and its children by recursion, and `XmlReader` consumes
 * exactly that form from the front, so a change to one needs the same change in the other. Both
 * readers end in `AsClass`, which refuses a record of another class.
 */
#include "foundation/json/serialization_util.h"

#include "engine/core/cbor.h"

namespace game::SerializationUtil::untyped {

namespace {

// In XML a value is one element: <object>, <array>, <text>, or <value> around a JSON literal. Each has the attribute
// `name`, which is the class for the root, the key for a member and empty for an item.

constexpr std::string_view kXmlHeader = R"(<?xml version="1.0" encoding="utf-8"?>)";
// The ampersand must stay first. Escaping runs forwards, so it does not touch the ampersands that
// the later entities bring in: "<" becomes "&lt;" and not "&amp;lt;".
constexpr std::pair<const char*, const char*> kEntities[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};
// The root has depth 0, so up to 257 elements can be nested. The limit bounds the recursion of
// `ReadElement`, and with it the use of the call stack.
constexpr int kDeepestNesting = 256;

std::string Escape(std::string text) {
    for (const auto& [plain, entity] : kEntities) text = Replace(text, plain, entity);
    return text;
}

std::string Unescape(std::string text) {
    // Runs backwards so that the ampersand comes last. The stored "&amp;lt;" then gives the text
    // "&lt;"; the other way round it would end as "<".
    for (auto pair = std::rbegin(kEntities); pair != std::rend(kEntities); ++pair) {
        text = Replace(text, pair->second, pair->first);
    }
    return text;
}

std::string Element(const std::string& name, const Json& value) {
    std::string tag;
    std::string body;
    if (value.IsObject()) {
        tag = "object";
        for (const Json::Member& member : value.Members()) body += Element(member.key, member.value);
    } else if (value.IsArray()) {
        tag = "array";
        for (const Json& item : value.Items()) body += Element({}, item);
    } else {
        // Text has a tag of its own so that its type survives: the text 12 is written as <text>,
        // the number 12 as <value>.
        tag = value.IsText() ? "text" : "value";
        body = Escape(value.IsText() ? value.AsText() : value.Dump());
    }
    return Format(R"(<{0} name="{1}">{2}</{0}>)", tag, Escape(name), body);
}

/// Reads what `Element` writes.
class XmlReader {
public:
    explicit XmlReader(std::string_view text) : rest(text) { Expect(kXmlHeader); }

    Json::Member ReadElement(int depth = 0) {
        if (depth > kDeepestNesting) Fail();
        Expect("<");
        const std::string tag = ReadUpTo(' ');
        Expect(" name=\"");
        std::string name = ReadUpTo('"');
        Expect("\">");
        Json value = ReadBody(tag, depth);
        Expect("</" + tag + ">");
        return {std::move(name), std::move(value)};
    }

private:
    [[noreturn]] static void Fail() { throw Error("malformed XML"); }

    Json ReadBody(const std::string& tag, int depth) {
        // Stopping at the first "<" is enough, because `Escape` leaves none inside a body.
        if (tag == "text") return ReadUpTo('<');
        if (tag == "value") return Json::Parse(ReadUpTo('<'));

        std::vector<Json::Member> children;
        while (!rest.starts_with("</")) children.push_back(ReadElement(depth + 1));
        if (tag == "object") return Json::Object(std::move(children));
        if (tag != "array") Fail();
        Json array = Json::Array();
        // Items were written with an empty name, so only their values are kept.
        for (Json::Member& child : children) array.Append(std::move(child.value));
        return array;
    }

    void Expect(std::string_view text) {
        if (!rest.starts_with(text)) Fail();
        rest.remove_prefix(text.size());
    }

    std::string ReadUpTo(char end) {
        const std::size_t length = rest.find(end);
        if (length == rest.npos) Fail();
        const std::string text(rest.substr(0, length));
        rest.remove_prefix(length);
        // Unescapes after the end was found, so an escaped quote inside a name does not cut it
        // short.
        return Unescape(text);
    }

    // The part not yet read. It views the caller's bytes, which must outlive the reader.
    std::string_view rest;
};

Json AsClass(const std::string& wanted, const std::string& stored, Json value) {
    // A null passes under whatever name it was stored, as there is no record whose class could
    // differ.
    if (!value.IsNull() && stored != wanted) throw Error(Format("the bytes hold a {0}, not a {1}", stored, wanted));
    return value;
}

}  // namespace

std::string WriteXml(const std::string& className, const Json& value) {
    return std::string(kXmlHeader) + Element(className, value);
}

Json ReadXml(const std::string& className, std::string_view bytes) {
    Json::Member root = XmlReader(bytes).ReadElement();
    return AsClass(className, root.key, std::move(root.value));
}

std::string WriteBinary(const std::string& className, const Json& value) {
    // An array of two items, the class name and then the value; `ReadBinary` relies on this order.
    return ToCbor(Json::Array({className, value}));
}

Json ReadBinary(const std::string& className, std::string_view bytes) {
    const Json stored = FromCbor(bytes);
    return AsClass(className, stored.At(0).AsText(), stored.At(1));
}

}  // namespace game::SerializationUtil::untyped
