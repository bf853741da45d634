#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/engine.h"

namespace engine {

/// An address of the catalog: its file, its labels and the pack that brings it.
struct CatalogEntry {
    std::string address;
    std::string file;  ///< Relative to the content folder.
    std::vector<std::string> labels;
    std::string pack;  ///< Empty for what ships with the program.
};

/// Which file each address stands for, as the content build wrote it down.
class Catalog : public System {
public:
    /// Reads catalog.tsv from the engine's content folder.
    Catalog();

    /// Throws an error that names the line if the text is malformed.
    static OrderedMap<std::string, CatalogEntry> Parse(std::string_view text);

    const CatalogEntry* Find(std::string_view address) const { return entries.Find(std::string(address)); }
    const OrderedMap<std::string, CatalogEntry>& Entries() const { return entries; }
    /// Adds or replaces an entry, as a downloaded pack does.
    void Put(const CatalogEntry& entry) { entries[entry.address] = entry; }
    /// Throws if the file cannot be read.
    std::string ReadBytes(const CatalogEntry& entry) const;

private:
    std::string folder;
    OrderedMap<std::string, CatalogEntry> entries;
};

}  // namespace engine
