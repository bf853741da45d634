/*
 * Checks that saved preferences survive restarts, damaged files, full disks and a killed process.
 * Values are changed in memory and reach the file only through a flush, so the tests compare the
 * file's text, the flush's result and what a restarted engine reads back. Failures are provoked
 * with a limit on file size, a replaced folder sync or a forked writer. Throughout, a failed write
 * may lose the newest values but must not spoil the file that was there.
 */
#include "engine/platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "engine/core/files.h"
#include "engine/platform/startup.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using WriteError = Preferences::WriteError;

/// Writes down how each write ended.
struct WriteWitness : Tracked {
    void Hear(WriteError error) { heard.push_back(error); }
    std::vector<WriteError> heard;
};

class PreferencesTest : public EngineFixture {
protected:
    void Restart() {
        // Copied first, because emplace destroys the engine that holds the options. Values that
        // were not flushed go with it.
        const EngineOptions options = engine->Options();
        engine.emplace(options);
    }
    // A missing file reads as empty text, so comparing with "" also covers the case where nothing
    // was written.
    std::string FileText() const { return ReadFile(Preferences::FilePath()).value_or(""); }
};

TEST_F(PreferencesTest, OnlyWhatWasFlushedSurvivesARestart) {
    Preferences::SetInt("rate", 30);
    Preferences::SetString("save", "{\"金币\":\"1\"}\n");
    Preferences::SetString("digits", "12");
    Preferences::SetInt("dropped", 1);
    Preferences::DeleteKey("dropped");
    ASSERT_TRUE(Preferences::Flush());
    Preferences::SetInt("rate", 45);

    Restart();
    EXPECT_EQ(Preferences::GetInt("rate", 60), 30);
    EXPECT_EQ(Preferences::GetString("save"), "{\"金币\":\"1\"}\n");
    // A value of the other type is not converted: the text "12" asked for as a number gives the
    // default, and so does the number 30 asked for as text.
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetString("rate", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("dropped"));

    Preferences::DeleteAll();
    Preferences::Flush();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("rate"));
}

TEST_F(PreferencesTest, TheOutermostScopeMakesUpTheFlushes) {
    {
        const Preferences::FlushScope outer;
        {
            const Preferences::FlushScope inner;
            Preferences::SetInt("goods", 1);
            // Inside a scope a flush is only noted. The end of the inner scope writes nothing
            // either; the outer one writes once, and so includes "order", which was set after the
            // request.
            Preferences::Flush();
        }
        EXPECT_EQ(FileText(), "");
        EXPECT_FALSE(Preferences::IsFlushed());
        Preferences::SetInt("order", 2);
    }
    EXPECT_EQ(FileText(), R"({"goods":1,"order":2})");
    EXPECT_TRUE(Preferences::IsFlushed());
}

TEST_F(PreferencesTest, ADamagedFileIsNamedAndNeverWritten) {
    // In turn: an empty file, text cut short, a list in place of an object, a fraction, and a
    // number beyond the 32-bit limit of 2147483647.
    for (const char* damaged : {"", R"({"save":"cut sh)", "[1]", R"({"rate":1.5})", R"({"rate":99999999999})"}) {
        // Each round needs an engine that has not yet read the file, so that the damaged text is
        // the first thing it loads.
        Restart();
        ReplaceFile(Preferences::FilePath(), damaged);
        EXPECT_THAT(Preferences::Load, ThrowsMessage<Error>(HasSubstr(Preferences::FilePath())));
        EXPECT_THROW(Preferences::SetInt("rate", 1), Error);
        EXPECT_THROW(Preferences::DeleteAll(), Error);
        // The flush must leave the damaged bytes alone, so that whatever can still be recovered
        // from them is not overwritten.
        Preferences::Flush();
        EXPECT_EQ(FileText(), damaged);
    }
}

TEST_F(PreferencesTest, NothingIsWrittenAfterTheStartUpWasStopped) {
    StopStartup("bad save");
    Preferences::SetInt("rate", 1);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(FileText(), "");
    EXPECT_THAT(TakeFaults(), ElementsAre("bad save"));
}

TEST_F(PreferencesTest, AFullDiskIsToldAndLeavesTheOldFile) {
    WriteWitness witness;
    Preferences::OnWrite() += {&witness, &WriteWitness::Hear};
    Preferences::SetString("save", "old");
    Preferences::Flush();
    Preferences::SetString("save", std::string(200'000, 'n'));

    bool flushed = true;
    // The new text is twice the limit, so the write fails partway, after some bytes have already
    // been accepted.
    WithFilesUpTo(100'000, [&] { flushed = Preferences::Flush(); });

    EXPECT_FALSE(flushed);
    EXPECT_FALSE(Preferences::IsFlushed());
    EXPECT_THAT(TakeFaults(), ElementsAre());
    EXPECT_TRUE(Logged("The game could not be saved"));
    EXPECT_EQ(FileText(), R"({"save":"old"})");
    // The failed values were kept in memory, so flushing again with room on the disk is enough to
    // save them.
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_GT(FileText().size(), 200'000u);
    // Four flushes but three reports: the last had nothing left to write, so it succeeded without
    // telling anyone.
    EXPECT_THAT(witness.heard, ElementsAre(WriteError::None, WriteError::NoSpace, WriteError::None));
}

TEST_F(PreferencesTest, TheFullDiskEndsWithItsStepEvenWhenTheStepThrows) {
    EXPECT_THROW(WithFilesUpTo(16, [] { throw Error("a step that fails"); }), Error);
    // Far beyond the limit of 16, so this write succeeds only if the limit was lifted while the
    // exception passed through.
    Preferences::SetString("save", std::string(200'000, 'n'));
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_GT(FileText().size(), 200'000u);
}

TEST_F(PreferencesTest, ARefusedWriteIsToldByItsCause) {
    // EFBIG is what a write beyond the process's file size limit gets. It counts as lack of space,
    // like a full disk or a used-up quota.
    const std::pair<int, WriteError> causes[] = {{ENOSPC, WriteError::NoSpace},     {EDQUOT, WriteError::NoSpace},
                                                 {EFBIG, WriteError::NoSpace},      {EACCES, WriteError::NoPermission},
                                                 {EPERM, WriteError::NoPermission}, {EROFS, WriteError::NoPermission},
                                                 {EIO, WriteError::Other}};
    for (const auto& [code, error] : causes) EXPECT_EQ(Preferences::WriteErrorOf(code), error) << code;
}

/// A folder sync that fails as some file systems answer it.
template <int kCode>
int FolderSyncFailing(int) {
    // Fails the way system calls do, with -1 and the cause in errno. The code is a template
    // parameter because a plain function pointer cannot carry it.
    errno = kCode;
    return -1;
}

TEST_F(PreferencesTest, AFolderThatCannotBeSyncedKeepsTheSaveThatLandedInIt) {
    // Shared folders of virtual machines and some network mounts cannot sync a folder, and say so; the new file is
    // in place all the same. Any other answer is still a failed write.
    const struct {
        int code;
        FolderSync sync;
        WriteError told;
    } answers[] = {{EINVAL, &FolderSyncFailing<EINVAL>, WriteError::None},
                   {ENOTSUP, &FolderSyncFailing<ENOTSUP>, WriteError::None},
                   {EIO, &FolderSyncFailing<EIO>, WriteError::Other}};
    for (const auto& [code, sync, told] : answers) {
        WriteWitness witness;
        Preferences::OnWrite() += {&witness, &WriteWitness::Hear};
        Preferences::SetInt("code", code);
        ReplaceFolderSync(sync);
        const bool flushed = Preferences::Flush();
        // Taken back before the checks, so that the replacement covers this one flush and nothing
        // after it.
        ReplaceFolderSync(nullptr);

        const bool landed = told == WriteError::None;
        EXPECT_EQ(flushed, landed) << code;
        EXPECT_EQ(Preferences::IsFlushed(), landed) << code;
        EXPECT_THAT(witness.heard, ElementsAre(told)) << code;
        EXPECT_EQ(Logged("The game could not be saved"), !landed) << code;
        // The text is expected for all three answers: even when the flush reports failure, the new
        // file has already taken the old one's place.
        EXPECT_EQ(FileText(), R"({"code":)" + std::to_string(code) + "}") << code;
    }
    EXPECT_THAT(TakeFaults(), ElementsAre());
}

// The letter follows from the round, so a save can be checked against the number stored beside it:
// round 1 is all "b", and round 26 comes back to "a".
std::string SaveOfRound(int round) { return std::string(300'000, static_cast<char>('a' + round % 26)); }

/// Writes a byte to `ready` after the first flush.
[[noreturn]] void SaveForEver(int ready) {
    for (int round = 1;; ++round) {
        Preferences::SetInt("round", round);
        Preferences::SetString("save", SaveOfRound(round));
        // The signal waits for the first flush, so a complete file exists before the parent may
        // kill. _exit leaves the child at once, without running the clean-up inherited from the
        // test process.
        if (!Preferences::Flush() || (round == 1 && write(ready, "!", 1) != 1)) _exit(1);
    }
}

TEST_F(PreferencesTest, AKillInMidWriteLeavesAWholeFile) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        if (writer == 0) SaveForEver(ready[1]);
        // With the parent's copy closed, a child that dies early makes the read below return 0 and
        // fail the test, where it would otherwise wait for ever.
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        // The delay grows from 0 to 7.7 milliseconds over the attempts, so the kills land at
        // different points of a write.
        usleep(700 * attempt);
        kill(writer, SIGKILL);
        // Waiting makes sure the writer is gone before the file is read.
        waitpid(writer, nullptr, 0);

        Restart();
        // The round and the text were flushed together, so a mixture of two saves or a cut one
        // would not match. EXPECT_TRUE keeps a failure from printing 300,000 characters.
        EXPECT_TRUE(Preferences::GetString("save") == SaveOfRound(Preferences::GetInt("round")));
    }
}

}  // namespace
}  // namespace engine::testing
