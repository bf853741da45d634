/*
 * Turns text such as "@../Shop.Buy(3)" into a component handle, a method name and arguments, and
 * later makes those calls by name. Targets are found once, on reading, so a wrong path or method
 * fails there and not at the call. Copying a list points its targets anew through the clone
 * context.
 */
#include "engine/scene/named_calls.h"

namespace engine {
namespace {

Any ReadArgument(const std::string& text) {
    // Whole numbers are tried first, since they would parse as floats too: "3" stays an integer
    // and "2.5" becomes a float.
    if (const auto integer = TryParseInt(text)) return *integer;
    if (const auto number = TryParseFloat(text)) return *number;
    if (const auto flag = TryParseBool(text)) return *flag;
    return text;
}

}  // namespace

void NamedCalls::operator()(const Args& arguments) const {
    for (const Call& call : calls) {
        // Arguments written in the content win over the caller's.
        if (call.target) call.target->CallByName(call.method, call.arguments.Empty() ? arguments : call.arguments);
    }
}

NamedCalls::Call NamedCalls::ReadCall(const Json& json, const ReadContext& context) {
    Call call;
    std::string text = json.AsText();
    // The argument is cut off before the dot is looked for, as in "Buy(2.5)" it has a dot of its
    // own. Empty brackets leave no arguments, so the caller's are passed.
    if (const auto open = text.rfind('('); open != text.npos && text.ends_with(')')) {
        const std::string argument = text.substr(open + 1, text.size() - open - 2);
        if (!argument.empty()) call.arguments.Add(ReadArgument(argument));
        text.erase(open);
    }
    const auto dot = text.rfind('.');
    const auto pathEnd = text.find_last_of("@/");
    // "@../Shop.Buy" splits into "@../", "Shop" and "Buy". In "@../Shop" the last dot belongs to
    // the path, which the comparison catches.
    if (dot == text.npos || pathEnd == text.npos || dot < pathEnd) json.Fail("expected \"@Path/Class.Method\"");
    const std::string className = text.substr(pathEnd + 1, dot - pathEnd - 1);
    call.method = text.substr(dot + 1);

    // The class that is named may be a base of the component's, so any that offers the method will do as a second best.
    for (Tracked* candidate : context.Resolve(Json(text.substr(0, pathEnd + 1)).LocateAt(json))) {
        auto* component = dynamic_cast<Component*>(candidate);
        if (!component || !FieldList(*component, call.method).FoundMethod()) continue;
        // The first component that offers the method is taken, and one of exactly the named class
        // replaces it.
        if (!call.target || ClassName(typeid(*component)) == className) call.target = component;
    }
    if (!call.target) json.Fail(Format("no {0} there offers the method '{1}'", className, call.method));
    return call;
}

void Codec<NamedCalls>::Read(NamedCalls& value, const Json& json, const ReadContext& context) {
    value.calls.clear();
    for (const Json& call : json.IsText() ? std::vector<Json>(1, json) : json.Items()) {
        value.calls.push_back(NamedCalls::ReadCall(call, context));
    }
}

void Codec<NamedCalls>::Copy(NamedCalls& to, NamedCalls& from, const CloneContext& context) {
    to = from;
    // After the plain copy the targets are still the original's, so each is mapped in place.
    for (NamedCalls::Call& call : to.calls) Codec<Ref<Component>>::Copy(call.target, call.target, context);
}

}  // namespace engine
