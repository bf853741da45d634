/*
 * Builds a table of names and values from the text of an enumeration's own declaration and looks
 * up both ways in it.
 */
#include "engine/core/enum.h"

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace engine {

EnumTable::EnumTable(std::string_view enumName, std::string_view declaration) : enumName(enumName) {
    int next = 0;
    for (const std::string& entry : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(entry, '=');
        // Numbers count on from the last one given: "Clear, Rain = 5, Snow" gives 0, 5, 6.
        if (sides.size() > 1) next = Parse(Replace(sides[1], " ", ""));
        if (const std::string name = Trim(sides[0]); !name.empty()) members.push_back({name, next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Member& member : members) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::TryParse(std::string_view text) const {
    const std::string name = Trim(text);
    for (const Member& member : members) {
        if (member.name == name) return member.value;
    }
    // A number passes even if no member has it, so a parsed value need not be a declared one.
    return TryParseInt(name);
}

int EnumTable::Parse(std::string_view text) const {
    if (const auto value = TryParse(text)) return *value;
    throw Error(Format("'{0}' is no member of {1}", text, enumName));
}

}  // namespace engine
