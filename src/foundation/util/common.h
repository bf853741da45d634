#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "foundation/singletons/singleton.h"

namespace engine {
struct RaycastHit;
}

namespace game {

/// Odds and ends. Its dates are the device's own; the corrected ones are in `DateTimeTools`.
class Common : public Singleton<Common> {
public:
    /// The application's version without its dots: "123" for 1.2.3.
    static std::string strVersionNumber();

    /// Today, as "yyyyMMdd".
    static std::string GetDateyyyMMdd();
    /// The UTC date of a Unix time, as "yyyyMMdd".
    static std::string GetTimeyyyyMMddBySecond(std::int64_t s);
    /// The seconds from 1970 to what the device's clock shows, as if that were UTC.
    static std::string GetTimeStampNowS();
    static int GetTimeStampNowI();

    /// Casts a ray at each mask, the first with a reach of 200, and gives the nearest hit. Returns whether there is
    /// one.
    static bool GetMinDiatanHit(Vec3 origin, Vec3 dir, RaycastHit& hit, float maxDistan,
                                const std::vector<LayerMask>& layer);
};

}  // namespace game
