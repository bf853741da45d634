/*
 * Exercises the downloading, storing and updating of content packs, and the opening of update
 * bundles, against real files. The fixture runs the content tool to build one small source tree
 * twice, once as the installed game and once as the server's folder, so that the two differ only
 * in the text of the street file. An in-process server answers requests out of that folder, and a
 * test can alter its replies on the way. Restarting replaces the engine but keeps the data folder,
 * which is how the tests tell what is stored on disk from what is merely in memory.
 */
#include "engine/assets/packs.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/platform/settings.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPack = "Two";
constexpr const char* kAddress = "Map/street.txt";

/// A game installed from a tiny content tree, and a server that offers a later build of it.
class PacksTest : public testing::EngineFixture {
protected:
    // The order matters: the installed build is made while the street says "installed", and only
    // then does Publish rewrite the same source file and build the server's copy. A test can
    // therefore tell from the text alone which build it is reading.
    PacksTest() {
        const std::string settings = engine->Options().contentDir + "/settings.yml";
        fs::create_directories(In("source/Map"));
        fs::create_directories(In("source/ConfigTable"));
        fs::copy_file(settings, In("source/settings.yml"));
        ReplaceFile(In("source/packs.rules"), "pack Two Map/*");
        ReplaceFile(In("source/ConfigTable/Prices.table"), "Id\n7");
        ReplaceFile(In("source/Map/street.txt"), "installed");
        Build("--output " + In("installed"));
        Publish("first");
        Restart();
    }

    std::string In(const std::string& path) const { return work.Path() + "/" + path; }

    void Build(const std::string& options) const {
        const std::string command = ProgramFolder() + "/tuvrin-content --source " + In("source") + " " + options;
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    void Publish(const std::string& street) const {
        ReplaceFile(In("source/Map/street.txt"), street);
        Build("--output " + In("server"));
    }

    // The same data folder is passed on, so stored packs and the stored catalog outlive the
    // engine. The catalog address and the local server are set again for each new engine.
    void Restart() {
        engine.reset();
        engine.emplace(EngineOptions{.contentDir = In("installed"), .dataDir = dataDir.Path()});
        Settings::Set("packs.catalog", "local:/packs/packs.tsv");
        Http::SetLocalServer([this](const HttpRequest& request) {
            // The url is appended straight to the server folder, so it must begin with a slash and
            // name a published file, because value() does not accept a missing one.
            HttpResponse response{.status = 200, .body = ReadFile(In("server") + request.url).value()};
            // An empty ending matches every url, and that is the initial state. The tests rely on
            // calling an empty Action having no effect.
            if (request.url.ends_with(spoiledEnding)) spoil(response);
            return response;
        });
    }

    // Ten frames must be enough for any operation here. The operation is handed back so that a
    // caller can read its result in the same expression.
    Shared<PackOperation> Await(Shared<PackOperation> operation) {
        RunFrames(10);
        EXPECT_TRUE(operation->IsDone());
        return operation;
    }

    static Packs& ThePacks() { return Engine::Get<Packs>(); }
    std::int64_t Size() { return Await(ThePacks().GetDownloadSize(kPack))->Size(); }
    PackStatus Download() { return Await(ThePacks().Download(kPack))->Status(); }
    std::string StoredPack() const { return dataDir.Path() + "/packs/Two.zip"; }
    static std::string Read(const char* address = kAddress) {
        const Catalog& catalog = Engine::Get<Catalog>();
        return catalog.ReadBytes(catalog.Entries().At(address));
    }
    // Clearing the ending makes the 503 apply to every request, whichever ending an earlier case
    // had chosen.
    void GoOffline() {
        spoiledEnding = "";
        spoil = [](HttpResponse& response) { response = {.status = 503}; };
    }

    testing::TempDir work;
    std::string spoiledEnding;
    Action<HttpResponse&> spoil;
};

// With the server answering 503, success here shows that no reply was needed. The installed text
// is readable, whereas the next test, with a remote catalog set, expects the same read to throw
// before a download.
TEST_F(PacksTest, WithoutARemoteCatalogEveryPackIsInstalled) {
    Settings::Set("packs.catalog", "");
    GoOffline();
    EXPECT_EQ(Size(), 0);
    EXPECT_EQ(Download(), PackStatus::Succeeded);
    EXPECT_TRUE(Await(ThePacks().CheckForCatalogUpdates())->Catalogs().empty());
    EXPECT_EQ(Read(), "installed");
}

TEST_F(PacksTest, ADownloadedPackLoadsAndStaysUntilItIsCleared) {
    std::vector<std::string> urls;
    ThePacks().editRequest = [&urls](HttpRequest& request) { urls.push_back(request.url); };
    EXPECT_THROW(Read(), Error);
    EXPECT_EQ(Size(), std::int64_t(fs::file_size(In("server/packs/Two.zip"))));
    EXPECT_EQ(Download(), PackStatus::Succeeded);
    EXPECT_EQ(urls.back(), "local:/packs/Two.zip");
    EXPECT_EQ(Assets::Load<TextAsset>(kAddress)->text, "first");

    // The new engine starts with the server unreachable, so both the text and the size of 0 must
    // come from what the first run stored. Clearing the pack then makes it count as missing again.
    Restart();
    GoOffline();
    EXPECT_EQ(Read(), "first");
    EXPECT_EQ(Size(), 0);
    ThePacks().ClearCache(kPack);
    EXPECT_GE(Size(), 1);
    EXPECT_THROW(Read(), Error);
}

TEST_F(PacksTest, ABadReplyLeavesNothingAndARetrySucceeds) {
    // The first three replies spoil the catalog and the others the pack itself. The appended row
    // shows that one bad line refuses an otherwise good catalog. Byte 10 of a zip lies in the
    // modification time of its first local header, so flipping a bit there leaves both the size
    // and the contents as they were, and only a check over the bytes of the whole file can notice
    // it.
    const std::pair<const char*, Action<HttpResponse&>> cases[] = {
        {".tsv", [](HttpResponse& reply) { reply.status = 500; }},
        {".tsv", [](HttpResponse& reply) { reply.body = ""; }},
        {".tsv", [](HttpResponse& reply) { reply.body += "../Escape\ta.zip\t1\t00\n"; }},
        {".zip", [](HttpResponse& reply) { reply.status = 404; }},
        {".zip", [](HttpResponse& reply) { reply.body.pop_back(); }},
        {".zip", [](HttpResponse& reply) { reply.body.at(10) ^= 1; }},  // Still a zip, but another one.
    };
    for (const auto& [ending, damage] : cases) {
        spoiledEnding = ending;
        spoil = damage;
        EXPECT_EQ(Download(), PackStatus::Failed);
        EXPECT_GE(Size(), 1);
        EXPECT_FALSE(fs::exists(StoredPack()));
    }
    // The ending is still ".zip", so the server goes on calling the action, which is now empty.
    // The retry runs in the same engine, so no earlier failure may leave it stuck.
    spoil = nullptr;
    EXPECT_EQ(Download(), PackStatus::Succeeded);
}

TEST_F(PacksTest, AReleasedDownloadIsAbandoned) {
    const Shared<PackOperation> download = ThePacks().Download(kPack);
    // Released before any frame has run, the operation must neither finish later nor leave a file
    // behind.
    download->Release();
    RunFrames(10);
    EXPECT_FALSE(download->IsValid());
    EXPECT_FALSE(fs::exists(StoredPack()));
}

TEST_F(PacksTest, APackDamagedOnDiskIsDownloadedAgain) {
    Download();
    ReplaceFile(StoredPack(), "damaged");
    Restart();
    EXPECT_GE(Size(), 1);
    EXPECT_EQ(Download(), PackStatus::Succeeded);
    EXPECT_EQ(Read(), "first");
}

TEST_F(PacksTest, ACatalogUpdateBringsChangedAndNewContent) {
    Download();
    EXPECT_TRUE(Await(ThePacks().CheckForCatalogUpdates())->Catalogs().empty());
    ReplaceFile(In("source/Map/new.txt"), "new");
    Publish("second");
    EXPECT_EQ(Await(ThePacks().CheckForCatalogUpdates())->Catalogs().size(), 1u);
    // Checking only reports the newer catalog. The size stays 0 because the old catalog, whose
    // pack is stored, is still in use until UpdateCatalogs.
    EXPECT_EQ(Size(), 0);

    EXPECT_EQ(Await(ThePacks().UpdateCatalogs())->Status(), PackStatus::Succeeded);
    EXPECT_GE(Size(), 1);
    // After the update the new pack counts as not downloaded, yet the old one still serves reads
    // until its replacement has arrived.
    EXPECT_EQ(Read(), "first");
    Download();
    EXPECT_EQ(Read(), "second");
    EXPECT_EQ(Read("Map/new.txt"), "new");
}

TEST_F(PacksTest, ABundleOpensFromAFileOrFromMemoryAndOtherBytesDoNot) {
    Build("--bundle " + In("update.zip"));
    const std::string bytes = ReadFile(In("update.zip")).value();
    for (const Shared<Bundle>& bundle : {Bundle::OpenFile(In("update.zip")), Bundle::OpenMemory(bytes)}) {
        // The source table has no newline at its end, but the bundled text has one.
        EXPECT_EQ(bundle->LoadText("ConfigTableHotUpdate/Prices.txt")->text, "Id\n7\n");
        EXPECT_FALSE(bundle->LoadText("ConfigTableHotUpdate/Other.txt"));
    }
    EXPECT_FALSE(Bundle::OpenFile(In("missing.zip")));
    EXPECT_FALSE(Bundle::OpenFile(work.Path()));
    // Both replacements keep the length of the name, so the zip's offsets and name lengths still
    // hold. These two must be refused for what the names say, not for a broken layout.
    for (const std::string& other :
         {std::string(), std::string("<html>"), bytes.substr(0, bytes.size() / 2),
          Replace(bytes, "catalog.tsv", "catalog.old"), Replace(bytes, "Prices", "Prizes")}) {
        EXPECT_FALSE(Bundle::OpenMemory(other));
    }
}

TEST_F(PacksTest, ABundleWithABitOfAMemberChangedOpensWithTheSameTextsOrNotAtAll) {
    Build("--bundle " + In("update.zip"));
    const std::string bytes = ReadFile(In("update.zip")).value();
    // The first member's data follows its local header, whose name and extra field have the lengths at 26 and 28.
    const auto little = [&](std::size_t at) {
        // Reads two bytes, low byte first: 0x12 followed by 0x34 gives 0x3412. The casts to
        // unsigned keep a byte of 0x80 or more from being extended with sign bits.
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    // The fixed part of a local header is 30 bytes long. With a name of 11 bytes and no extra
    // field, for example, the data would begin at 41.
    const std::size_t begin = 30 + little(26) + little(28);
    const std::size_t length = little(18) | little(20) << 16;
    // A zip written as a stream may leave this size at zero in the local header. The loops below
    // would then run no case and the test would pass without testing anything.
    ASSERT_GT(length, 0u);
    for (std::size_t at = begin; at < begin + length; ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
            // Bits of the compressed stream that follow its end, or the final-block flag, change nothing read.
            if (const Shared<Bundle> bundle = Bundle::OpenMemory(damaged)) {
                EXPECT_EQ(bundle->LoadText("ConfigTableHotUpdate/Prices.txt")->text, "Id\n7\n")
                    << "byte " << at << " bit " << bit;
            }
        }
    }
}

}  // namespace
}  // namespace engine
