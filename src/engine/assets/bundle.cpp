/*
 * Opens a zip archive held in memory and hands it out only after its catalog and each file listed
 * there have matched their recorded checksums. OpenFile passes a file's bytes to OpenMemory, which
 * mounts them in PhysicsFS, parses the catalog and test-reads its files. An Error while opening
 * becomes a logged warning and a null result, but ReadBytes throws. PhysicsFS reads straight from
 * `archive`, so that string must stay unchanged until the destructor has unmounted it.
 */
#include "engine/assets/bundle.h"

#include <physfs.h>

#include <array>
#include <cstdint>
#include <map>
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

std::uint32_t Crc32(std::string_view bytes) {
    // Each entry is one byte value put through eight single-bit steps, so the loop below needs one
    // lookup per byte. Empty input gives 0, since the start value and the final flip cancel out.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < values.size(); ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char letter : bytes) crc = table[(crc ^ static_cast<unsigned char>(letter)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Reads an unsigned number of up to four bytes, lowest byte first: 50 4B 01 02 gives 0x02014B50.
// An offset too near the end throws.
std::uint32_t Little(std::string_view bytes, std::size_t at, int size) {
    if (at + size > bytes.size()) throw Error("the zip directory is cut short");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The checksum that the zip's central directory records for each member. The zip reader does not compare them, and
/// a damaged deflate stream can still inflate.
std::map<std::string, std::uint32_t> RecordedSums(std::string_view archive) {
    constexpr std::uint32_t kEndSignature = 0x06054b50;
    constexpr std::uint32_t kEntrySignature = 0x02014b50;
    constexpr std::size_t kEndSize = 22;
    constexpr std::size_t kEntrySize = 46;
    if (archive.size() < kEndSize) throw Error("no zip directory");
    // The end record has 22 bytes and may be followed by a comment, so the search starts at the
    // last place where it fits and steps back. It gives up once the comment would exceed the 65535
    // bytes that a 16-bit length can express.
    std::size_t end = archive.size() - kEndSize;
    while (Little(archive, end, 4) != kEndSignature) {
        if (end == 0 || archive.size() - end > kEndSize + 0xFFFF) throw Error("no zip directory");
        --end;
    }
    const std::uint32_t count = Little(archive, end + 10, 2);
    std::size_t at = Little(archive, end + 16, 4);
    std::map<std::string, std::uint32_t> sums;
    for (std::uint32_t entry = 0; entry < count; ++entry) {
        if (Little(archive, at, 4) != kEntrySignature) throw Error("a damaged zip directory");
        const std::size_t nameLength = Little(archive, at + 28, 2);
        // The extra field and the comment follow the name, so both lengths count towards the start
        // of the next entry.
        const std::size_t skipped = Little(archive, at + 30, 2) + Little(archive, at + 32, 2);
        if (at + kEntrySize + nameLength > archive.size()) throw Error("the zip directory is cut short");
        sums[std::string(archive.substr(at + kEntrySize, nameLength))] = Little(archive, at + 16, 4);
        at += kEntrySize + nameLength + skipped;
    }
    return sums;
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
        // The constructor is private, so make_shared could not call it. If a check below throws,
        // dropping this pointer unmounts the archive again.
        const Shared<Bundle> bundle(std::shared_ptr<Bundle>(new Bundle(std::move(bytes))));
        const std::map<std::string, std::uint32_t> sums = RecordedSums(bundle->archive);
        const auto readChecked = [&](const std::string& file) {
            std::string bytes = bundle->ReadMember(file);
            const auto sum = sums.find(file);
            if (sum == sums.end() || sum->second != Crc32(bytes)) throw Error(file + " is damaged");
            return bytes;
        };
        bundle->entries = Catalog::Parse(readChecked(kCatalogFile));
        // Damage is found now, while the caller can still do without the bundle.
        for (const auto& [address, entry] : bundle->entries) readChecked(entry.file);
        return bundle;
    } catch (const Error& error) {
        Log::Warning(Format("Not a bundle: {0}", error.what()));
        return nullptr;
    }
}

Bundle::Bundle(std::string bytes) : archive(std::move(bytes)), mountPoint(NewMountPoint()) {
    Check(PHYSFS_isInit() || PHYSFS_init(nullptr), "starting the zip reader");
    const char* name = mountPoint.c_str();
    // With no delete callback, PhysicsFS leaves the bytes to their owner. It must get the member's
    // data, because the parameter has been moved from.
    Check(PHYSFS_mountMemory(archive.data(), archive.size(), nullptr, name, name, 1), "opening the zip file");
}

// The body runs before the members are destroyed, so the bytes still exist while PhysicsFS lets go
// of them.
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
        // A count of 0 before the end of the file fails too; otherwise the loop would never
        // finish.
        Check(count > 0, file);
        bytes.append(piece.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace engine
