/*
 * Tests loading by address and by label through ResMgr, and the entries it keeps for finished,
 * running and failed loads. Methods with Sync in their name take a callback and may answer frames
 * later, while LoadAsset and LoadAssetLabel block and return the result. An entry holds either one
 * asset or a list, and asking for the other form is an error for a caller who wants the result.
 * The tests count answers in `calls` and run frames wherever a load has to finish. The last two
 * cover content bundles and a component that holds a material.
 */
#include "foundation/assets/res_mgr.h"

#include <filesystem>

#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "foundation/own_content_fixture.h"

namespace game {
namespace {

class AssetLoader : public OwnContentFixture {
protected:
    AssetLoader() {
        // Crate is both the address of one asset and the label of Barrel, so the same string can
        // be asked for in either form.
        UseContent({{"ConfigTable/A.txt", "built-in a", "Group"},
                    {"ConfigTable/B.txt", "built-in b"},
                    {"Crate", "name: Crate", "Group"},
                    {"Barrel", "name: Barrel", "Crate"},
                    {"Paint", "class: Material"}});
    }

    int calls = 0;
    const Action<Ref<SceneObject>> count = [this](Ref<SceneObject> crate) { calls += crate->Name() == "Crate"; };
};

TEST_F(AssetLoader, OnlyACachedLoadCallsBackInsideTheCall) {
    ResMgr::LoadAssetSync<SceneObject>("Crate", count);
    ResMgr::LoadAssetSync<SceneObject>("Crate", count);
    EXPECT_TRUE(ResMgr::LoadAsset<SceneObject>("Crate"));
    // The blocking load above has the crate ready, but the two callbacks that were already waiting
    // are still told only when a frame runs.
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_EQ(calls, 2);
    ResMgr::LoadAssetSync<SceneObject>("Crate", count);
    // The entry is finished now, so the callback runs before the call returns.
    EXPECT_EQ(calls, 3);
}

TEST_F(AssetLoader, ALabelGivesItsAssetsOfOneClass) {
    ResMgr::LoadAssetLabelSync("Group");
    RunFrames();
    // The group holds a text and a crate, and the requested class filters out the text.
    ResMgr::LoadAssetLabelSync<SceneObject>("Group", [&](auto crates) { calls = Count(crates); });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ResMgr::LoadAssetLabel("Group").size(), 2u);
    // The entry holds a list, even though Asset would fit either member.
    EXPECT_ANY_THROW(ResMgr::LoadAsset<Asset>("Group"));
}

TEST_F(AssetLoader, AnAddressAskedForAsALabelGivesItsOneAssetOrNothing) {
    EXPECT_TRUE(ResMgr::LoadAsset<SceneObject>("Crate"));
    // Without a callback nobody needs the result, so the wrong form passes silently.
    ResMgr::LoadAssetLabelSync<SceneObject>("Crate");
    EXPECT_ERROR(ResMgr::LoadAssetLabel<SceneObject>("Crate"), "one asset, not a list");
    EXPECT_ERROR(ResMgr::LoadAssetLabelSync<SceneObject>("Crate", [&](auto) { ++calls; }), "one asset, not a list");

    EXPECT_FALSE(ResMgr::LoadAsset<SceneObject>("Nowhere"));
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_TRUE(ResMgr::LoadAssetLabel("Nowhere").empty());
    // Adding 1 to the count shows that the callback ran even though its list is empty.
    ResMgr::LoadAssetLabelSync("Nowhere", [&](auto found) { calls += 1 + Count(found); });
    EXPECT_EQ(calls, 1);

    // A blocking request waits for the running load of the entry, whatever its form.
    ResMgr::LoadAssetSync<SceneObject>("Barrel");
    EXPECT_ERROR(ResMgr::LoadAssetLabel("Barrel"), "one asset, not a list");
    RunFrames();
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetLoader, ARunningLoadAskedForInTheOtherFormIsAskedForAgain) {
    std::vector<std::string> names;
    ResMgr::LoadAssetLabelSync<SceneObject>("Crate", [&](auto barrels) {
        for (const Ref<SceneObject>& barrel : barrels) names.push_back(barrel->Name());
    });
    // The running load under this key is for the label. This request needs the other form, so it
    // is loaded separately and both callers get what they asked for.
    ResMgr::LoadAssetSync<SceneObject>("Crate", [&](Ref<SceneObject> crate) { names.push_back(crate->Name()); });
    ResMgr::LoadAssetSync<SceneObject>("Crate");
    EXPECT_TRUE(names.empty());
    RunFrames();
    EXPECT_EQ(names, (std::vector<std::string>{"Barrel", "Crate"}));

    // The entry keeps the label's list.
    ResMgr::LoadAssetSync<SceneObject>("Crate");
    // The same request passed without a callback just above; with one there is a caller to
    // disappoint, so it throws.
    EXPECT_ERROR(ResMgr::LoadAssetSync<SceneObject>("Crate", count), "a list, not one asset");
    EXPECT_ERROR(ResMgr::LoadAsset<SceneObject>("Crate"), "a list, not one asset");
    EXPECT_EQ(calls, 0);
}

TEST_F(AssetLoader, ALabelThatFailsIsToldToACallerWhoListensAndIsAFaultOtherwise) {
    // Cracked and Split name a component that does not exist, so their labels fail, even though
    // Broken also holds a good crate.
    UseContent({{"Cracked", "components: {NoSuchComponent: {}}", "Broken"},
                {"Crate", "name: Crate", "Broken"},
                {"Split", "components: {NoSuchComponent: {}}", "Unheard"}});
    std::vector<std::string> heard;
    const Action<std::string> hear = [&heard](const std::string& message) { heard.push_back(message); };
    const Action<std::vector<Shared<Asset>>> got = [this](const auto& assets) { calls += 1 + Count(assets); };
    ResMgr::LoadAssetLabelSync("Broken", got, hear);
    RunFrames();
    EXPECT_THAT(heard, ::testing::ElementsAre(::testing::HasSubstr("NoSuchComponent")));
    // One call with an empty list gives 1. Had the good crate been passed on, this would be 2.
    EXPECT_EQ(calls, 1) << "the callback gets nothing";
    // Handing the message to `hear` takes the place of a fault.
    EXPECT_TRUE(TakeFaults().empty());

    // The failure is kept: nothing is loaded or told again.
    ResMgr::LoadAssetLabelSync("Broken", got, hear);
    // The callback is answered again with an empty list, and without a frame.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(heard.size(), 1u);

    ResMgr::LoadAssetLabelSync("Unheard");
    RunFrames();
    EXPECT_THAT(TakeFaults(), ::testing::ElementsAre(::testing::HasSubstr("NoSuchComponent")));
}

TEST_F(AssetLoader, AFailureStaysCachedUntilUnload) {
    EXPECT_ANY_THROW(ResMgr::LoadAsset<TextAsset>("Crate"));
    EXPECT_FALSE(ResMgr::LoadAsset<SceneObject>("Late"));
    Assets::Define("Late", "name: Late");
    // Defining the asset does not help yet, because the earlier failure is still kept. It is not
    // reported a second time either, hence the single fault below.
    EXPECT_FALSE(ResMgr::LoadAsset<SceneObject>("Late"));
    EXPECT_EQ(TakeFaults().size(), 1u);

    ResMgr::LoadTextConf("ConfigTable/A.txt");
    ResMgr::Unload();
    EXPECT_FALSE(Assets::IsLoaded("ConfigTable/A.txt"));
    EXPECT_TRUE(ResMgr::LoadAsset<SceneObject>("Late"));
}

TEST_F(AssetLoader, ANewerBundleOverridesTheTablesThatItHolds) {
    const std::string source = content.Path() + "/source";
    std::filesystem::create_directories(source + "/ConfigTable");
    ReplaceFile(source + "/ConfigTable/A.txt", "updated a");
    // Runs the content tool from the program's folder to pack the source folder into a bundle
    // inside the data folder.
    const std::string command =
        Format("{0}/tuvrin-content --source {1} --bundle {2}/update.zip", ProgramFolder(), source, dataDir.Path());
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The preferences must be set before LoadHotupdate, which picks the bundle by them.
    const auto load = [](int version, const char* name) {
        Preferences::SetInt("ConfVer", version);
        Preferences::SetString("hotupdateFileName", name);
        ResMgr::LoadHotupdate();
        return ResMgr::LoadTextConf("ConfigTable/A.txt");
    };

    // Version 52 is not new enough to replace the built-in content, but 53 is.
    EXPECT_EQ(load(52, "update.zip"), "built-in a");
    EXPECT_EQ(load(53, ""), "built-in a");
    EXPECT_TRUE(Logged("没有热更包:"));
    EXPECT_EQ(load(53, "update.zip"), "updated a");
    // The bundle holds only table A, so B still comes from the built-in content.
    EXPECT_EQ(ResMgr::LoadTextConf("ConfigTable/B.txt"), "built-in b");
    ResMgr::Unload();
    EXPECT_EQ(ResMgr::LoadTextConf("ConfigTable/A.txt"), "built-in a");
}

TEST_F(AssetLoader, AMaterialLoaderHoldsItsMaterialWhileItsObjectLives) {
    // Without a renderer there is nothing to put the material on, and it does not stay loaded.
    Spawn("components: {SyncLoadMatrital: {MaterialAddress: Paint}}");
    EXPECT_FALSE(Assets::IsLoaded("Paint"));
    const Ref<SceneObject> wall = Spawn("components: {MeshRenderer: {}, SyncLoadMatrital: {MaterialAddress: Paint}}");
    EXPECT_EQ(wall->GetComponent<Renderer>()->SharedMaterial()->Address(), "Paint");
    wall->Destroy();
    // The material is released once the destroyed object is really gone, so a frame has to pass
    // first.
    RunFrames();
    EXPECT_FALSE(Assets::IsLoaded("Paint"));
}

}  // namespace
}  // namespace game
