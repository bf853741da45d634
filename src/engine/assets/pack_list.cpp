/*
 * Parses the tab-separated pack list and checks a pack's bytes against its record. A single bad
 * line rejects the whole list.
 */
#include "engine/assets/pack_list.h"

#include <openssl/sha.h>

#include <array>

namespace engine {
namespace {

constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-.";

bool IsPlainName(std::string_view name) {
    // Names become parts of paths, so slashes and a leading dot are refused: "../a" and ".." both
    // fail.
    return !name.empty() && name.front() != '.' && name.find_first_not_of(kNameCharacters) == name.npos;
}

std::string Sha256(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    std::string text;
    // The byte 0xAF becomes "af". The digits are lowercase, and the comparison in Matches is
    // exact, so the list must use lowercase too.
    for (const unsigned char byte : digest) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

}  // namespace

// The size is compared first, which spares the hashing when it differs.
bool PackRecord::Matches(std::string_view bytes) const { return std::ssize(bytes) == size && Sha256(bytes) == sha256; }

PackList ParsePackList(std::string_view text) {
    PackList list;
    for (const std::string& line : Split(Trim(text), '\n')) {
        const std::vector<std::string> cells = Split(Trim(line), '\t');
        const bool wellFormed = cells.size() == 4 && IsPlainName(cells[0]) && IsPlainName(cells[1]) &&
                                TryParseInt64(cells[2]).value_or(0) > 0;
        if (!wellFormed) throw Error(Format("line {0} of the pack list is malformed", list.Size() + 1));
        list.Add(cells[0], {cells[1], ParseInt64(cells[2]), cells[3]});
    }
    return list;
}

}  // namespace engine
