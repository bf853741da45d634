/*
 * Converts between Json and CBOR bytes through nlohmann's ordered_json, with JSON text as the
 * bridge, which keeps members in order.
 */
#include "engine/core/cbor.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string ToCbor(const Json& value) {
    std::string bytes;
    nlohmann::ordered_json::to_cbor(nlohmann::ordered_json::parse(value.Dump()), bytes);
    return bytes;
}

Json FromCbor(std::string_view bytes) { return Json::Parse(nlohmann::ordered_json::from_cbor(bytes).dump()); }

}  // namespace engine
