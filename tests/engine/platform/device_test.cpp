/*
 * Checks that the device id remains usable when the file system gets in the way of storing it.
 * Each test provokes one kind of failure and then compares the id, the file in the data folder and
 * the log.
 */
#include "engine/platform/device.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/files.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"

namespace engine::testing {
namespace {

using DeviceId = EngineFixture;

TEST_F(DeviceId, AnIdThatCannotBeKeptStillServesThisRun) {
    std::string id;
    // The id has 32 characters, so a limit of 16 cannot hold it.
    WithFilesUpTo(16, [&] { id = Device::UniqueId(); });
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device::UniqueId(), id);
    // Not even the part that would have fitted may stay behind, or a later run could read half an
    // id.
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() + "/device_id"));
    EXPECT_TRUE(Logged("The device id could not be kept"));
    EXPECT_THAT(TakeFaults(), ::testing::IsEmpty());
}

int FolderSyncUnsupported(int) {
    errno = EINVAL;
    return -1;
}

TEST_F(DeviceId, IsKeptOnAFileSystemThatCannotSyncAFolder) {
    // Must be in place before the first request for the id, since that is when it gets stored. It
    // is taken back before the checks.
    ReplaceFolderSync(&FolderSyncUnsupported);
    const std::string id = Device::UniqueId();
    ReplaceFolderSync(nullptr);
    EXPECT_EQ(ReadFile(dataDir.Path() + "/device_id"), id);
    EXPECT_FALSE(Logged("The device id could not be kept"));
}

}  // namespace
}  // namespace engine::testing
