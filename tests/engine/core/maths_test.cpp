#include "engine/core/maths.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

#define EXPECT_CLOSE(a, b) EXPECT_LT(Distance(a, b), 1e-3f)

TEST(Maths, SpaceIsLeftHandedWithYawAboutY) {
    EXPECT_CLOSE(Euler(0, 90, 0) * kForward, kRight);
    EXPECT_CLOSE(Euler(90, 0, 0) * kForward, -kUp);
    EXPECT_CLOSE(ToEuler(LookRotation({-1, 0, 0})), Vec3(0, 270, 0));
    for (const Vec3& angles : {Vec3(0, 170, 0), Vec3(0, 180, 0), Vec3(30, 200, 310), Vec3(90, 40, 0)}) {
        EXPECT_CLOSE(ToEuler(Euler(angles)), angles);
    }
}

TEST(Maths, DegenerateInputGivesNoNan) {
    EXPECT_EQ(Normalized(Vec3()), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3()), Quat());
    EXPECT_CLOSE(LookRotation(kUp) * kForward, kUp);
    EXPECT_CLOSE(FromToRotation(kForward, -kForward) * kForward, -kForward);
    EXPECT_EQ(TruncateToInt(1.7e38f), std::numeric_limits<int>::max());
}

TEST(Maths, SlerpBlendsAngleAndLength) {
    EXPECT_CLOSE(Slerp(kRight * 2.f, kForward * 4.f, 0.5f), Normalized(Vec3(1, 0, 1)) * 3.f);
}

TEST(Maths, TiesRoundToEven) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
}

}  // namespace
}  // namespace engine
