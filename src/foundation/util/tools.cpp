// The helpers of tools.h for chance, geometry, the device and time.

#include "foundation/util/tools.h"

#include "engine/platform/device.h"
#include "engine/scene/engine.h"
#include "foundation/singletons/base_singlton.h"
#include "foundation/tables/game_config.h"
#include "foundation/util/game_frame_tools.h"
#include "playerdata/settings/game_settings_mangaer.h"

namespace game::Tools {

namespace {

bool _IsRight = false;

// After this reset the scaling is 0, so GetScreenHeight has to run again before SetObjectScale,
// which would otherwise shrink its target to nothing.
RESETS_STATIC_STATE("Tools", [] {
    _IsRight = false;
    GameConfig::ScreenWidth = GameConfig::ScreenHeight = GameConfig::WidthScaling = GameConfig::HeightScaling = 0;
});

/// Hosts the waits of `Delay`.
class DelayHost : public BaseSinglton<DelayHost> {
public:
    // The waits run on this object, so it has to outlive the scene in which they were started.
    void Init() override { Object()->KeepAcrossScenes(); }

    // Takes the action by value so that the coroutine still owns it when the wait ends.
    Task RunAfter(float seconds, Action<> action) {
        co_await RealSeconds(seconds);
        action();
    }
};

// Calls `offset` once for each ground axis, so distance and side are drawn independently and the
// height stays. A reach of 2 to 5 moves x by 2 to 5 either way and z likewise, which forms a
// square ring rather than a round one.
Vec3 DrawAround(Vec3 center, Vec2 reach) {
    const auto offset = [reach] {
        const float distance = RandomRange(reach);
        return distance * static_cast<float>(RandomZF());
    };
    center.x += offset();
    center.z += offset();
    return center;
}

void Vibrate(HapticPattern pattern) {
    if (GameSettingsMangaer::Instance().SettingData()->IsVibrate()) Device::Vibrate(pattern);
}

}  // namespace

bool RandomBool(float p) { return Random::Range(0.f, 1.f) < p; }

int RandomZF() { return RandomBool(0.5f) ? 1 : -1; }

float RandomRange(Vec2 range) { return Random::Range(range.x, range.y); }

float RandomRange(glm::ivec2 range) { return static_cast<float>(Random::Range(range.x, range.y)); }

// The assignment is intended: it flips the stored flag and returns the new value, so the first
// call after a reset gives true.
bool IsRight() { return _IsRight = !_IsRight; }

Vec3 GetNotRepeatRange(const std::vector<Vec3>& positionList, Vec3 center, float repeatRange, Vec2 mm) {
    constexpr int kMostRedraws = 11;
    Vec3 candidate = DrawAround(center, mm);
    if (repeatRange <= 0) return candidate;

    // Captures `candidate` by reference, so each round of the loop tests the newest draw.
    const auto isTooClose = [&](Vec3 position) { return Distance(position, candidate) <= repeatRange; };
    // With the first draw this makes at most 12 candidates. The last one is returned even if it is
    // still too close, so a crowded area cannot stall the caller.
    for (int redraws = 0; redraws < kMostRedraws && std::ranges::any_of(positionList, isTooClose); ++redraws) {
        candidate = DrawAround(center, mm);
    }
    return candidate;
}

Vec3 GetPoints(Vec3 post1, Vec3 post2, float f) {
    return post1 + Normalized(post2 - post1) * (f * Distance(post1, post2));
}

Vec3 GetPos(Vec3 post1, Vec3 post2) {
    constexpr float kOvershoot = 10;
    return post2 + Normalized(post2 - post1) * kOvershoot;
}

// Both axes are mapped from -1..1 to 0..180. The upper half returns the horizontal value directly;
// the lower half mirrors the vertical one around 270. For example, (0.5, -0.5) gives vertical 45
// and horizontal 135, hence 270 - 45 = 225.
float CalculaAngle(float x, float y) {
    const float vertical = 90 * y + 90;
    // Straight down counts as 180, because 90 would meet the test below and come back as up.
    const float horizontal = y < 0 && x == 0 ? 180 : 90 * x + 90;
    if (vertical >= 90 || horizontal == 90) return horizontal;
    return horizontal < 90 ? 270 + vertical : 270 - vertical;
}

void GetScreenHeight() {
    using namespace GameConfig;
    ScreenWidth = ScreenSize().x;
    ScreenHeight = ScreenSize().y;
    Log::Info(Format("width:{0}  height:{1}", ScreenWidth, ScreenHeight));
    // Scalings are percentages of the design size: a screen twice as high as `Height` gives 200,
    // which SetObjectScale turns back into 2.
    WidthScaling = ScreenWidth / Width * 100;
    HeightScaling = ScreenHeight / Height * 100;
    Log::Info(Format("width:{0}  height:{1}", WidthScaling, HeightScaling));
}

void SetObjectScale(Ref<SceneObject> target) { target->SetLocalScale(Vec3(GameConfig::HeightScaling / 100)); }

void ExplodeVibrate() { Vibrate(HapticPattern::Warning); }

void DeathVibrate() { Vibrate(HapticPattern::HeavyImpact); }

void CritVibrate() { Vibrate(HapticPattern::Plain); }

int GetTimeInterval(double presentTime, double nowTime) { return TruncateToInt((nowTime - presentTime) * 1000); }

DateTime UTC8Now() { return GameFrameTools::UTC8Now(); }

void Delay(Action<> action, float time) {
    DelayHost& host = DelayHost::Instance();
    // Cuts the time to whole milliseconds, so 1.2345 waits 1.234 seconds.
    host.StartTask(host.RunAfter(std::trunc(time * 1000) / 1000, std::move(action)));
}

}  // namespace game::Tools
