/*
 * Reads, writes and clones a described object by passing each listed field to its codec. The
 * default context refuses to name objects and assets, so with it a reference or asset is readable
 * only as null.
 */
#include "engine/core/fields.h"

namespace engine {

std::vector<Tracked*> ReadContext::Resolve(const Json& reference) const {
    reference.Fail("no object can be named here");
}

Shared<Asset> ReadContext::ReadAsset(const Json& value, Shared<Asset>) const {
    value.Fail("no asset can be named here");
}

std::optional<Field> FieldList::Find(std::string_view name) const {
    for (const auto& [fieldName, field] : fields) {
        if (fieldName == name) return field;
    }
    return std::nullopt;
}

void FieldList::Read(const Json& object, const ReadContext& context) const {
    for (const auto& [name, value] : object.Members()) {
        if (const auto field = Find(name)) {
            field->Read(value, context);
        } else if (context.IsStrict()) {
            value.Fail(Format("{0} has no field '{1}'", ClassName(type), name));
        }
    }
}

Json FieldList::Write() const {
    Json object = Json::Object();
    // The check below calls front(), which needs at least one field.
    if (fields.empty()) return object;

    // A record that leads back to itself is written as null there. Its class and first field tell it from others.
    thread_local std::vector<const FieldList*> open;
    const auto isSameRecord = [this](const FieldList* other) {
        // Fields compare by address, not by content, so two records with equal values stay
        // distinct.
        return other->type == type && other->fields.front().second == fields.front().second;
    };
    if (std::ranges::any_of(open, isSameRecord)) return nullptr;
    open.push_back(this);
    struct Closer {
        // A destructor also runs when a field's Write throws; otherwise open would keep a dangling
        // pointer.
        ~Closer() { open.pop_back(); }
    } const closer;

    for (const auto& [name, field] : fields) object[name] = field.Write();
    return object;
}

void FieldList::CopyFrom(const FieldList& source, const CloneContext& context) const {
    // The call to at throws if the source has fewer fields.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].second.CopyFrom(source.fields.at(i).second, context);
}

}  // namespace engine
