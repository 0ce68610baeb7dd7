// SPDX-License-Identifier: GPL-3.0-or-later
// Names noted for removal are gone when SIGINT, SIGTERM or SIGHUP ends the process, which then
// dies of the signal. Each case runs in a child process of its own.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "output/OutputFile.h"
#include "output/PendingRemovals.h"

namespace {

namespace fs = std::filesystem;

class PendingRemovals : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        std::string Pattern = (fs::temp_directory_path() / "removal-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
        Dir = Pattern;
    }
    void TearDown() override { fs::remove_all(Dir); }

    // Waits for Child; true when the signal Signal ended it.
    static bool DiedOf(pid_t Child, int Signal, std::string& How) {
        int Status = 0;
        if (::waitpid(Child, &Status, 0) != Child) return false;
        if (WIFSIGNALED(Status)) How = "signal " + std::to_string(WTERMSIG(Status));
        if (WIFEXITED(Status)) How = "exit status " + std::to_string(WEXITSTATUS(Status));
        return WIFSIGNALED(Status) && WTERMSIG(Status) == Signal;
    }

    fs::path Dir;
};

std::string SignalName(const testing::TestParamInfo<int>& Info) {
    return Info.param == SIGINT ? "SIGINT" : Info.param == SIGTERM ? "SIGTERM" : "SIGHUP";
}

TEST_P(PendingRemovals, AreRemovedBeforeTheSignalEndsTheProcess) {
    const fs::path File = Dir / ".partial";
    const fs::path Folder = Dir / "runtime";
    const fs::path Forgotten = Dir / "kept";
    int Ready[2];
    ASSERT_EQ(::pipe(Ready), 0);
    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        RemovePendingOnSignals();
        std::ofstream(File) << "partial";
        fs::create_directory(Folder);
        std::ofstream(Forgotten) << "kept";
        AddPendingRemoval(File.c_str(), TRemoval::File);
        AddPendingRemoval(Folder.c_str(), TRemoval::Folder);
        ForgetPendingRemoval(AddPendingRemoval(Forgotten.c_str(), TRemoval::File));
        (void)!::write(Ready[1], "r", 1);
        for (;;) ::pause();
    }
    ::close(Ready[1]);
    char Byte;
    ASSERT_EQ(::read(Ready[0], &Byte, 1), 1);
    ::close(Ready[0]);
    ::kill(Child, GetParam());
    std::string How;
    EXPECT_TRUE(DiedOf(Child, GetParam(), How)) << How;
    EXPECT_FALSE(fs::exists(File));
    EXPECT_FALSE(fs::exists(Folder));
    EXPECT_TRUE(fs::exists(Forgotten));
}

// A file being replaced when the signal comes: the temporary file beside it goes, the old file
// stays as it was. The child writes 16 MiB; the signal is sent the moment the temporary file
// appears (inotify tells), long before the write can end.
TEST_P(PendingRemovals, AnInterruptedReplaceLeavesTheOldFileAlone) {
    const fs::path Target = Dir / "chart.png";
    std::ofstream(Target) << "old";
    const int Watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(Watch, 0);
    ASSERT_GE(::inotify_add_watch(Watch, Dir.c_str(), IN_CREATE), 0);

    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        RemovePendingOnSignals();
        const std::string Big(16 << 20, 'x');
        WriteOutput(Target.string(), Big);
        ::_exit(0);
    }
    alignas(inotify_event) char Events[4096];
    const ssize_t N = ::read(Watch, Events, sizeof Events);
    ::kill(Child, GetParam());
    ::close(Watch);
    ASSERT_GT(N, ssize_t(sizeof(inotify_event)));
    const auto* Event = reinterpret_cast<const inotify_event*>(Events);
    EXPECT_EQ(std::string(Event->name).rfind(".helivar-", 0), 0u) << Event->name;

    std::string How;
    EXPECT_TRUE(DiedOf(Child, GetParam(), How)) << How << " (did the write end first?)";
    std::ifstream In(Target);
    std::stringstream Text;
    Text << In.rdbuf();
    EXPECT_EQ(Text.str(), "old");
    std::vector<std::string> Left;
    for (const auto& Entry : fs::directory_iterator(Dir)) Left.push_back(Entry.path().filename());
    EXPECT_EQ(Left, std::vector<std::string>{"chart.png"});
}

INSTANTIATE_TEST_SUITE_P(Signals, PendingRemovals, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         SignalName);

// nohup and background jobs start a program with the signal ignored: it stays ignored.
TEST(PendingRemovalsOnSignals, LeaveAnIgnoredSignalIgnored) {
    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        ::signal(SIGHUP, SIG_IGN);
        RemovePendingOnSignals();
        ::raise(SIGHUP);
        ::_exit(7);
    }
    int Status = 0;
    ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), 7);
}

}  // namespace
