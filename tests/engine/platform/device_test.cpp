#include "engine/platform/device.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/engine_fixture.h"
#include "support/full_disk.h"

namespace engine::testing {
namespace {

using DeviceId = EngineFixture;

TEST_F(DeviceId, AnIdThatCannotBeKeptStillServesThisRun) {
    std::string id;
    WithFilesUpTo(16, [&] { id = Device::UniqueId(); });
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() + "/device_id"));
    EXPECT_TRUE(Logged("The device id could not be kept"));
    EXPECT_THAT(TakeFaults(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace engine::testing
