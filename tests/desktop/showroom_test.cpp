/*
 * Shows models on a sheet through the drive's commands and checks that the game's camera gives way
 * to the sheet and comes back after it.
 */
#include <filesystem>

#include "engine/render/camera.h"
#include "support/game_fixture.h"

namespace game {
namespace {

using ShowroomTest = testing::GameFixture;

TEST_F(ShowroomTest, ShowsASheetInPlaceOfTheGameAndGivesTheScreenBack) {
    options.firstScene.clear();
    Start();
    const Ref<Camera> gameCamera = SceneObject::Create("Camera")->AddComponent<Camera>();

    // "#1-2" stands for two numbered variants, and the star completes the name "Hydrant".
    EXPECT_EQ(Do("show Kit/Street/Car#1-2 Kit/Street/Hyd* yaw=180").At("shown").Dump(),
              R"(["Kit/Street/Car#1","Kit/Street/Car#2","Kit/Street/Hydrant"])");
    EXPECT_FALSE(gameCamera->IsEnabled());
    EXPECT_GT(Do("stats").At("triangles").AsInt(), 500);
    const std::string picture = dataDir.Path() + "/sheet.png";
    Do("shot " + picture);
    EXPECT_TRUE(std::filesystem::exists(picture));

    // An unknown model, an unknown option and a picture that cannot be written must each fail.
    for (const char* mistake : {"show Kit/Street/Zeppelin", "show Kit/Street/Car spin=3", "shot /no/such/folder.png"}) {
        EXPECT_FALSE(Try(mistake).At("ok").AsBool()) << mistake;
    }
    // Without names the command closes the sheet.
    Do("show");
    EXPECT_TRUE(gameCamera->IsEnabled());
    EXPECT_EQ(Do("stats").At("triangles").AsInt(), 1) << "only the sky is left";
}

}  // namespace
}  // namespace game
