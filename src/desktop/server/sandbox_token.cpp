/*
 * Derives a sandbox order's token by hashing its three fields into 64 bits.
 */
#include "desktop/server/sandbox_token.h"

#include <fmt/format.h>

#include <cstdint>

namespace game {

std::string SandboxToken(const std::string& packageName, const std::string& productId, const std::string& orderId) {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    // The tabs keep "ab" and "c" from hashing like "a" and "bc".
    for (const unsigned char byte : packageName + '\t' + productId + '\t' + orderId)
        hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("sandbox-{:016x}", hash);
}

}  // namespace game
