#include "engine/assets/bundle.h"

#include <physfs.h>

#include <array>
#include <memory>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr const char* kCatalogFile = "catalog.tsv";

void Check(bool succeeded, std::string_view subject) {
    if (!succeeded) throw Error(Format("{0}: {1}", subject, PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode())));
}

/// PhysicsFS has one tree for the whole process, so each bundle gets a folder of its own in it.
std::string NewMountPoint() {
    static int mounts = 0;
    return Format("bundle{0}.zip", ++mounts);
}

}  // namespace

Shared<Bundle> Bundle::OpenFile(const std::string& path) {
    try {
        std::optional<std::string> bytes = ReadFile(path);
        return bytes ? OpenMemory(std::move(*bytes)) : nullptr;
    } catch (const Error& error) {
        Log::Warning(error.what());
        return nullptr;
    }
}

Shared<Bundle> Bundle::OpenMemory(std::string bytes) {
    try {
        const Shared<Bundle> bundle(std::shared_ptr<Bundle>(new Bundle(std::move(bytes))));
        bundle->entries = Catalog::Parse(bundle->ReadMember(kCatalogFile));
        // Damage is found now, while the caller can still do without the bundle.
        for (const auto& [address, entry] : bundle->entries) bundle->ReadMember(entry.file);
        return bundle;
    } catch (const Error& error) {
        Log::Warning(Format("Not a bundle: {0}", error.what()));
        return nullptr;
    }
}

Bundle::Bundle(std::string bytes) : archive(std::move(bytes)), mountPoint(NewMountPoint()) {
    Check(PHYSFS_isInit() || PHYSFS_init(nullptr), "starting the zip reader");
    const char* name = mountPoint.c_str();
    Check(PHYSFS_mountMemory(archive.data(), archive.size(), nullptr, name, name, 1), "opening the zip file");
}

Bundle::~Bundle() { PHYSFS_unmount(mountPoint.c_str()); }

std::string Bundle::ReadBytes(std::string_view address) const {
    return ReadMember(entries.At(std::string(address)).file);
}

Shared<TextAsset> Bundle::LoadText(std::string_view address) const {
    if (!entries.Contains(std::string(address))) return nullptr;
    return MakeShared<TextAsset>(DecodeTextFile(ReadBytes(address)));
}

std::string Bundle::ReadMember(const std::string& file) const {
    const std::string path = mountPoint + "/" + file;
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> member(PHYSFS_openRead(path.c_str()), &PHYSFS_close);
    Check(member != nullptr, file);
    // Read in pieces, because a damaged file can claim any length.
    std::string bytes;
    std::array<char, 16384> piece;
    while (!PHYSFS_eof(member.get())) {
        const PHYSFS_sint64 count = PHYSFS_readBytes(member.get(), piece.data(), piece.size());
        Check(count > 0, file);
        bytes.append(piece.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace engine
