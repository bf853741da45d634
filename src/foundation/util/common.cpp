/*
 * Gives the version and dates as text, the device's time as a stamp, and the nearest hit of a ray
 * over several layer masks. The date and stamp functions share one reading of the device's clock,
 * and the stamps also log it.
 */
#include "foundation/util/common.h"

#include "engine/core/calendar.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"

namespace game {

namespace {

// Used for the first mask in place of the caller's `maxDistan`.
constexpr float kFirstMaskReach = 200;

DateTime DeviceNow() { return DateTime::Local(Calendar::UnixSeconds()); }

void LogDate(std::string_view format, const DateTime& time) {
    Log::Info(Format(format, time.year, time.month, time.day, time.hour, time.minute));
}

std::int64_t LocalStampNow() {
    const DateTime now = DeviceNow();
    LogDate("本地日期1: {0}年{1}月{2}日 {3}:{4}", now);
    // The local clock reading is converted as if it were UTC: on a device at UTC+8 the result is
    // 28800 more than the Unix time.
    return now.UtcToUnix();
}

}  // namespace

std::string Common::strVersionNumber() { return Replace(Device::AppVersion(), ".", ""); }

std::string Common::GetDateyyyMMdd() { return DeviceNow().Text("yyyyMMdd"); }

std::string Common::GetTimeyyyyMMddBySecond(std::int64_t s) {
    const DateTime time = DateTime::Utc(s);
    LogDate("本地日期2: {0}年{1}月{2}日 {3}:{4}", time);
    return time.Text("yyyyMMdd");
}

std::string Common::GetTimeStampNowS() { return ToText(LocalStampNow()); }

int Common::GetTimeStampNowI() { return static_cast<int>(LocalStampNow()); }

bool Common::GetMinDiatanHit(Vec3 origin, Vec3 dir, RaycastHit& hit, float maxDistan,
                             const std::vector<LayerMask>& layer) {
    // At least one mask is required, as `at` throws on an empty list.
    std::optional<RaycastHit> nearest = Physics::Raycast({origin, dir}, kFirstMaskReach, layer.at(0));
    for (int i = 1; i < Count(layer); ++i) {
        const auto other = Physics::Raycast({origin, dir}, maxDistan, layer.at(i));
        // On equal distances the earlier mask's hit stays.
        if (other && (!nearest || other->distance < nearest->distance)) nearest = other;
    }
    // Without a hit the caller's `hit` is overwritten with a default one.
    hit = nearest.value_or(RaycastHit());
    return nearest.has_value();
}

}  // namespace game
