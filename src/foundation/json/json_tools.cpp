/*
 * Strips null members from a JSON tree at each depth, then writes what is left as text.
 */
#include "foundation/json/json_tools.h"

namespace game::JsonTools {

namespace {

void DropNullMembers(Json& json) {
    if (json.IsArray()) {
        // A null item stays, since removing it would shift the later ones: [null, {"a": null}]
        // becomes [null, {}].
        for (Json& item : json.Items()) DropNullMembers(item);
    } else if (json.IsObject()) {
        std::erase_if(json.Members(), [](const Json::Member& member) { return member.value.IsNull(); });
        for (Json::Member& member : json.Members()) DropNullMembers(member.value);
    }
}

}  // namespace

std::string Write(Json json) {
    DropNullMembers(json);
    return json.Dump();
}

}  // namespace game::JsonTools
