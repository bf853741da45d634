/*
 * Turns the tab-separated catalog into an ordered map and fetches the bytes behind an entry. An
 * entry with a pack goes through Packs while packs are remote; the others are read from the
 * content folder.
 */
#include "engine/assets/catalog.h"

#include "engine/assets/packs.h"
#include "engine/core/files.h"

namespace engine {

Catalog::Catalog() : folder(Engine::Current().Options().contentDir) {
    // This entry names no pack, so ReadBytes takes the folder route. Without a content folder the
    // catalog starts empty.
    if (!folder.empty()) entries = Parse(ReadBytes({.file = "catalog.tsv"}));
}

OrderedMap<std::string, CatalogEntry> Catalog::Parse(std::string_view text) {
    OrderedMap<std::string, CatalogEntry> entries;
    int lineNumber = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++lineNumber;
        if (line.empty()) continue;
        const std::vector<std::string> cells = Split(line, '\t');
        // An address that appears twice is malformed too. Blank lines are skipped but still
        // counted, so the number matches the text.
        if (cells.size() != 4 || cells[0].empty() || entries.Contains(cells[0])) {
            throw Error(Format("line {0} of the catalog is malformed", lineNumber));
        }
        std::vector<std::string> labels = Split(cells[2], ',');
        std::erase(labels, "");
        entries.Add(cells[0], {cells[0], cells[1], std::move(labels), cells[3]});
    }
    return entries;
}

std::string Catalog::ReadBytes(const CatalogEntry& entry) const {
    if (!entry.pack.empty() && Packs::IsRemote()) return Engine::Get<Packs>().ReadBytes(entry);
    const std::string path = folder + "/" + entry.file;
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw Error(Format("the content file {0} is missing", path));
    return std::move(*bytes);
}

}  // namespace engine
