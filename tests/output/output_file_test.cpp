// SPDX-License-Identifier: GPL-3.0-or-later
// Writing output to every kind of target, each made in a temporary folder of the test's own:
// files are replaced whole, links are written through, devices and pipes are written in place and
// never replaced, and the process's own descriptors are written as they stand.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "output/ErrorText.h"
#include "output/OutputFile.h"
#include "output/OutputTarget.h"

namespace {

namespace fs = std::filesystem;

// Ten bytes with a NUL in the middle; the explicit length is needed because the constructor from a
// char pointer alone stops at the NUL. A writer that treated the text as a C string would lose
// everything after "new".
const std::string NewBytes("new\0bytes\n", 10);

// Reads the whole file as bytes. A missing file gives an empty string; on a named pipe the open
// blocks until a writer comes and the read ends when it closes, which the pipe tests rely on.
std::string Read(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// The temporary stream truncates an existing file or creates a new one, and closes it at the end
// of the statement.
void Put(const fs::path& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
}

// Names in Dir, sorted, hidden ones too (a left temporary file is hidden).
std::vector<std::string> Names(const fs::path& Dir) {
    std::vector<std::string> Out;
    for (const auto& Entry : fs::directory_iterator(Dir))
        Out.push_back(Entry.path().filename().string());
    // Sorted so comparisons with the expected lists do not depend on the folder's order.
    std::sort(Out.begin(), Out.end());
    return Out;
}

// lstat, not stat: a link reports S_IFLNK rather than its target's type, so checks can tell a link
// that stayed from a file that replaced it. A missing name gives 0.
mode_t TypeOf(const fs::path& Path) {
    struct stat St;
    return ::lstat(Path.c_str(), &St) == 0 ? St.st_mode & S_IFMT : 0;
}

bool IsRoot() {
    return ::geteuid() == 0;
}

// Gives each test a fresh folder from mkdtemp and remembers the working folder, which one case
// changes.
class OutputFolder : public testing::Test {
  protected:
    void SetUp() override {
        std::string Pattern = (fs::temp_directory_path() / "output-test-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so it gets the string's writable buffer, and
        // Pattern then holds the made folder's name.
        ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
        Dir = Pattern;
        Cwd = fs::current_path();
    }
    void TearDown() override {
        // The working folder is restored before the removal, so the process is never left inside a
        // deleted folder.
        fs::current_path(Cwd);
        fs::remove_all(Dir);
    }

    fs::path Dir;
    fs::path Cwd;
};

// --- the table of targets -----------------------------------------------------------------

struct TTargetCase {
    const char* What;
    bool NeedsRoot;  // to make device nodes with mknod
    // Makes the target's nodes in Dir; returns the name to write to.
    std::function<std::string(const fs::path& Dir)> Make;
    int Error;  // 0, or the errno value WriteOutput must give
    // What must hold in Dir afterwards.
    std::function<void(const fs::path& Dir)> Check;
};

// gtest calls this to name a parameter in failure output; otherwise it would print the struct's
// raw bytes, std::function members included.
void PrintTo(const TTargetCase& C, std::ostream* Os) {
    *Os << C.What;
}

// Joins the per-test folder with a parameter, so each target case gets its own empty Dir.
class OutputTargets : public OutputFolder, public testing::WithParamInterface<TTargetCase> {};

TEST_P(OutputTargets, AreWrittenAsTheirKindWants) {
    const TTargetCase& C = GetParam();
    // Skipped before Make runs, so no nodes are made without root.
    if (C.NeedsRoot && !IsRoot()) GTEST_SKIP() << "needs root to make a device node with mknod";
    const std::string Name = C.Make(Dir);
    // WriteOutput returns 0 or an errno value; ErrorText only makes a mismatch readable.
    const int Error = WriteOutput(Name, NewBytes);
    EXPECT_EQ(Error, C.Error) << ErrorText(Error);
    C.Check(Dir);
}

// The old text is longer than NewBytes, so a write over the file without truncation would leave a
// tail that Read would show. Mode 0640 is set to check it is carried over to the replacement.
const auto Regular = [](const fs::path& Dir) {
    Put(Dir / "chart.csv", "an older and longer text than the new one\n");
    EXPECT_EQ(::chmod((Dir / "chart.csv").c_str(), 0640), 0);
    return (Dir / "chart.csv").string();
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, OutputTargets,
    testing::Values(
        TTargetCase{"a regular file: replaced whole, its mode kept", false, Regular, 0,
            [](const fs::path& Dir) {
                EXPECT_EQ(Read(Dir / "chart.csv"), NewBytes);
                EXPECT_EQ(fs::status(Dir / "chart.csv").permissions(), fs::perms(0640));
                // Only chart.csv: no temporary file is left beside the replaced one.
                EXPECT_EQ(Names(Dir), std::vector<std::string>{"chart.csv"});
            }},
        TTargetCase{"a missing name, relative to the working folder", false,
            [](const fs::path& Dir) {
                // A relative name is resolved against the working folder; TearDown puts the old
                // one back.
                fs::current_path(Dir);
                return std::string("new.csv");
            }, 0,
            [](const fs::path& Dir) {
                EXPECT_EQ(Read(Dir / "new.csv"), NewBytes);
                EXPECT_EQ(TypeOf(Dir / "new.csv"), S_IFREG);
                EXPECT_EQ(Names(Dir), std::vector<std::string>{"new.csv"});
            }},
        TTargetCase{"a link to a file: the file is replaced, the link stays", false,
            [](const fs::path& Dir) {
                fs::create_directory(Dir / "data");
                Put(Dir / "data" / "real.csv", "old\n");
                // The link target is relative, so it is resolved from the link's folder; the new
                // bytes must land in data/real.csv and not next to the link.
                fs::create_symlink("data/real.csv", Dir / "link.csv");
                return (Dir / "link.csv").string();
            }, 0,
            [](const fs::path& Dir) {
                EXPECT_EQ(TypeOf(Dir / "link.csv"), S_IFLNK);
                EXPECT_EQ(fs::read_symlink(Dir / "link.csv"), "data/real.csv");
                EXPECT_EQ(Read(Dir / "data" / "real.csv"), NewBytes);
                // Only real.csv in data: the replacement left no temporary file beside it either.
                EXPECT_EQ(Names(Dir / "data"), std::vector<std::string>{"real.csv"});
            }},
        TTargetCase{"a link to a link to a missing name in a folder there: made through both",
            false,
            [](const fs::path& Dir) {
                fs::create_directory(Dir / "data");
                // inner holds an absolute path to a name that does not exist yet, outer a relative
                // one; the write must follow both and create made.csv, leaving both links as they
                // are.
                fs::create_symlink(Dir / "data" / "made.csv", Dir / "data" / "inner");
                fs::create_symlink("data/inner", Dir / "outer.csv");
                return (Dir / "outer.csv").string();
            }, 0,
            [](const fs::path& Dir) {
                EXPECT_EQ(TypeOf(Dir / "outer.csv"), S_IFLNK);
                EXPECT_EQ(TypeOf(Dir / "data" / "inner"), S_IFLNK);
                EXPECT_EQ(Read(Dir / "data" / "made.csv"), NewBytes);
            }},
        TTargetCase{"a link into a missing folder: nothing made, the link stays", false,
            [](const fs::path& Dir) {
                // The link's target folder is missing, so the write fails with ENOENT and must not
                // replace the dangling link with a file.
                fs::create_symlink("missing/chart.csv", Dir / "dangling.csv");
                return (Dir / "dangling.csv").string();
            }, ENOENT,
            [](const fs::path& Dir) {
                EXPECT_EQ(TypeOf(Dir / "dangling.csv"), S_IFLNK);
                EXPECT_EQ(Names(Dir), std::vector<std::string>{"dangling.csv"});
            }},
        TTargetCase{"a name in a missing folder", false,
            [](const fs::path& Dir) { return (Dir / "missing" / "chart.png").string(); },
            ENOENT,
            [](const fs::path& Dir) { EXPECT_EQ(Names(Dir), std::vector<std::string>{}); }},
        TTargetCase{"a folder, and a link to it", false,
            [](const fs::path& Dir) {
                // Writing through a link to a folder gives EISDIR and must create nothing inside
                // the folder.
                fs::create_directory(Dir / "taken");
                fs::create_symlink("taken", Dir / "to-folder");
                return (Dir / "to-folder").string();
            }, EISDIR,
            [](const fs::path& Dir) {
                EXPECT_TRUE(fs::is_empty(Dir / "taken"));
                EXPECT_EQ(Names(Dir), (std::vector<std::string>{"taken", "to-folder"}));
            }},
        TTargetCase{"links in a loop", false,
            [](const fs::path& Dir) {
                // Two links naming each other: the write gives ELOOP and both links stay.
                fs::create_symlink("b", Dir / "a");
                fs::create_symlink("a", Dir / "b");
                return (Dir / "a").string();
            }, ELOOP,
            [](const fs::path& Dir) {
                EXPECT_EQ(Names(Dir), (std::vector<std::string>{"a", "b"}));
            }},
        TTargetCase{"a character device that takes anything: written in place, kept", true,
            [](const fs::path& Dir) {
                // Made with mknod, which needs root; the case expects success and the node to stay
                // a device rather than be replaced by a file.
                EXPECT_EQ(::mknod((Dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
                return (Dir / "null").string();
            }, 0,
            [](const fs::path& Dir) {
                EXPECT_EQ(TypeOf(Dir / "null"), S_IFCHR);
                EXPECT_EQ(Names(Dir), std::vector<std::string>{"null"});
            }},
        TTargetCase{"a character device that is always full: no space, kept", true,
            [](const fs::path& Dir) {
                // Reached through a link: the write must fail with ENOSPC, and neither the device
                // nor the link may be replaced.
                EXPECT_EQ(::mknod((Dir / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
                fs::create_symlink("full", Dir / "to-full");
                return (Dir / "to-full").string();
            }, ENOSPC,
            [](const fs::path& Dir) {
                EXPECT_EQ(TypeOf(Dir / "full"), S_IFCHR);
                EXPECT_EQ(TypeOf(Dir / "to-full"), S_IFLNK);
                EXPECT_EQ(Names(Dir), (std::vector<std::string>{"full", "to-full"}));
            }},
        TTargetCase{"a descriptor that is not open", false,
            [](const fs::path&) { return std::string("/proc/self/fd/999"); }, EBADF,
            [](const fs::path& Dir) { EXPECT_EQ(Names(Dir), std::vector<std::string>{}); }}));
// clang-format on

TEST_F(OutputFolder, ANewFileGetsTheUsualModeNotThePrivateOne) {
    // With umask 027 a new file gets 0666 & ~027 = 0640; a mode fixed at 0600 would fail the check
    // below. The old mask is restored right after the write.
    const mode_t Mask = ::umask(027);
    EXPECT_EQ(WriteOutput((Dir / "chart.ops").string(), "x\n"), 0);
    ::umask(Mask);
    EXPECT_EQ(fs::status(Dir / "chart.ops").permissions(), fs::perms(0640));
}

TEST_F(OutputFolder, AReplacedFileKeepsOwnerAndGroupButNoSpecialBits) {
    if (!IsRoot()) GTEST_SKIP() << "needs root to give the file another owner";
    const fs::path Target = Dir / "chart.png";
    Put(Target, "old");
    ASSERT_EQ(::chown(Target.c_str(), 12345, 23456), 0);
    // 07751 adds setuid, setgid and the sticky bit to 0751; the replacement must keep 0751 but
    // drop those three.
    ASSERT_EQ(::chmod(Target.c_str(), 07751), 0);
    struct stat Before;
    ASSERT_EQ(::stat(Target.c_str(), &Before), 0);

    ASSERT_EQ(WriteOutput(Target.string(), NewBytes), 0);
    struct stat After;
    ASSERT_EQ(::stat(Target.c_str(), &After), 0);
    // A new inode shows the file was replaced, so owner and group had to be set on the new file,
    // not merely left as they were.
    EXPECT_NE(After.st_ino, Before.st_ino) << "written over instead of replaced";
    EXPECT_EQ(After.st_uid, 12345u);
    EXPECT_EQ(After.st_gid, 23456u);
    EXPECT_EQ(After.st_mode & 07777, 0751u);
    EXPECT_EQ(Read(Target), NewBytes);
}

// A named pipe is written for its reader, and stays a pipe.
TEST_F(OutputFolder, APipeIsWrittenForItsReader) {
    const fs::path Pipe = Dir / "pipe";
    ASSERT_EQ(::mkfifo(Pipe.c_str(), 0600), 0);
    std::string Received;
    // The reader thread blocks in its open until WriteOutput opens the pipe for writing, and reads
    // until the writer closes; the join comes only after the write so both sides meet.
    std::thread Reader([&] { Received = Read(Pipe); });
    const int Error = WriteOutput(Pipe.string(), NewBytes);
    Reader.join();
    EXPECT_EQ(Error, 0) << ErrorText(Error);
    EXPECT_EQ(Received, NewBytes);
    EXPECT_EQ(TypeOf(Pipe), S_IFIFO);
    EXPECT_EQ(Names(Dir), std::vector<std::string>{"pipe"});
}

// A file picked in a dialog: a pipe that nobody reads is a failure at once (a wait would hold the
// window) and stays a pipe; one with a reader, a device and a file are written as WriteOutput
// writes them.
TEST_F(OutputFolder, AChosenFileNeverWaitsForAReader) {
    ASSERT_EQ(::mkfifo((Dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", Dir / "to-pipe");
    // The pipe is reached through a link and has no reader, so the answer comes at once as a
    // reason text, not an errno.
    EXPECT_EQ(WriteChosenFile((Dir / "to-pipe").string(), NewBytes),
              "no program reads from the pipe");
    EXPECT_EQ(TypeOf(Dir / "pipe"), S_IFIFO);

    std::string Received;
    std::thread Reader([&] { Received = Read(Dir / "pipe"); });
    // The reader opens the pipe in its own time: until then the pipe has none.
    std::string Reason;
    // Up to 2000 tries 5 ms apart, about ten seconds, until the reader thread has opened its end;
    // an empty reason means the write went through.
    for (int Try = 0; Try < 2000; ++Try) {
        Reason = WriteChosenFile((Dir / "pipe").string(), NewBytes);
        if (Reason.empty()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Reader.join();
    EXPECT_EQ(Reason, "");
    EXPECT_EQ(Received, NewBytes);

    Put(Dir / "chart.png", "old");
    EXPECT_EQ(WriteChosenFile((Dir / "chart.png").string(), NewBytes), "");
    EXPECT_EQ(Read(Dir / "chart.png"), NewBytes);
    // A failure returns the system's text for the errno, here for ENOENT.
    EXPECT_EQ(WriteChosenFile((Dir / "none" / "chart.png").string(), NewBytes),
              "No such file or directory");
    // No temporary file is left, and the pipe and its link are still there.
    EXPECT_EQ(Names(Dir), (std::vector<std::string>{"chart.png", "pipe", "to-pipe"}));
}

// The process's own descriptors, by every name that reaches them: written at the descriptor's
// position (an appending one appends), the file behind them never replaced.
TEST_F(OutputFolder, OwnDescriptorsAreWrittenAsTheyStand) {
    const fs::path Log = Dir / "log.txt";
    Put(Log, "kept\n");
    struct stat Before;
    ASSERT_EQ(::stat(Log.c_str(), &Before), 0);
    // O_APPEND, so every write below lands at the end after "kept", which shows they go through
    // this descriptor instead of a fresh open of the file.
    const int Fd = ::open(Log.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(Fd, 0);
    const std::string N = std::to_string(Fd);
    // Links in the test's folder stand for /dev/fd and /dev/stdout, which are never written here.
    fs::create_symlink("/proc/self/fd", Dir / "fd");
    fs::create_symlink("/proc/self/fd/" + N, Dir / "link-to-fd");
    // link-to-link reaches the descriptor through two links, the last one pointing into
    // /proc/self/fd.
    fs::create_symlink("link-to-fd", Dir / "link-to-link");

    std::string Expected = "kept\n";
    // Four names of the same descriptor; each write appends its own name, so Expected grows in the
    // same order and the file must show every write once.
    for (const std::string& Name : {"/proc/self/fd/" + N, (Dir / "fd" / N).string(),
                                    "/proc/thread-self/fd/" + N, (Dir / "link-to-link").string()}) {
        const TOutputTarget Target = ResolveOutputTarget(Name);
        EXPECT_EQ(Target.Kind, TTargetKind::OwnDescriptor) << Name;
        EXPECT_EQ(Target.Descriptor, Fd) << Name;
        EXPECT_EQ(WriteOutput(Target, Name + "\n"), 0) << Name;
        Expected += Name + "\n";
    }
    ::close(Fd);
    EXPECT_EQ(Read(Log), Expected);
    struct stat After;
    ASSERT_EQ(::stat(Log.c_str(), &After), 0);
    // Same inode: the file behind the descriptor was written, not replaced.
    EXPECT_EQ(After.st_ino, Before.st_ino);
    EXPECT_EQ(Names(Dir),
              (std::vector<std::string>{"fd", "link-to-fd", "link-to-link", "log.txt"}));

    // Standard output by its names; resolved only, nothing is written to it here.
    for (const char* Name : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        // Each of these names must resolve to descriptor 1 of this process.
        const TOutputTarget Target = ResolveOutputTarget(Name);
        EXPECT_EQ(Target.Kind, TTargetKind::OwnDescriptor) << Name;
        EXPECT_EQ(Target.Descriptor, 1) << Name;
    }
}

TEST_F(OutputFolder, APipeBehindADescriptorGetsTheBytes) {
    int Ends[2];
    // An anonymous pipe reached only by its /proc/self/fd name; ten bytes fit in the pipe's
    // buffer, so the write does not wait for the read below.
    ASSERT_EQ(::pipe(Ends), 0);
    const std::string Name = "/proc/self/fd/" + std::to_string(Ends[1]);
    EXPECT_EQ(WriteOutput(Name, NewBytes), 0);
    ::close(Ends[1]);
    std::string Received(64, '\0');
    // The write end is closed first; one read of up to 64 bytes is enough to get all 10.
    const ssize_t N = ::read(Ends[0], Received.data(), Received.size());
    ::close(Ends[0]);
    ASSERT_GT(N, 0);
    Received.resize(size_t(N));
    EXPECT_EQ(Received, NewBytes);
}

// A file system with room for the old file but not for the new one: a tiny tmpfs, mounted in a
// private mount namespace of a child process so that no other process ever sees it.
TEST_F(OutputFolder, AFullFileSystemKeepsTheOldFileAndLeavesNothingElse) {
    if (!IsRoot()) GTEST_SKIP() << "needs root to mount a small file system";
    const fs::path Mount = Dir / "small";
    fs::create_directory(Mount);
    // 256 KiB cannot fit in the 64 KiB tmpfs, while the 14-byte old file can.
    const std::string Big(256 * 1024, 'x');

    // The mount happens in a child, so the test process keeps its own mount namespace; the child
    // reports only by exit code.
    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        // Exit codes: 0 all held, 10 + n the n-th check failed, 2 no private mount possible.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", Mount.c_str(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(2);
        const fs::path Old = Mount / "chart.pdf";
        Put(Old, "the old chart\n");
        // _exit, not exit, so the child skips the atexit handlers and stdio buffers copied from
        // the parent, gtest's among them. The old file must survive a replacement that runs out of
        // space.
        if (WriteOutput(Old.string(), Big) != ENOSPC) ::_exit(11);
        if (Read(Old) != "the old chart\n") ::_exit(12);
        if (Names(Mount) != std::vector<std::string>{"chart.pdf"}) ::_exit(13);
        // A new name whose bytes do not fit must also fail with ENOSPC and leave no partial
        // new.pdf behind.
        if (WriteOutput((Mount / "new.pdf").string(), Big) != ENOSPC) ::_exit(14);
        if (Names(Mount) != std::vector<std::string>{"chart.pdf"}) ::_exit(15);
        ::_exit(0);
    }
    int Status = 0;
    ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status));
    if (WEXITSTATUS(Status) == 2) GTEST_SKIP() << "no private mount namespace to be had";
    // Codes of 10 + n map back to the check number: exit 13 prints that check 3 failed.
    EXPECT_EQ(WEXITSTATUS(Status), 0) << "check " << WEXITSTATUS(Status) - 10 << " failed";
}

TEST(ErrorTextTest, IsEnglishWhateverTheLocale) {
    EXPECT_EQ(ErrorText(ENOSPC), "No space left on device");
    EXPECT_EQ(ErrorText(ENOENT), "No such file or directory");
    // An unknown number gives "error " and the number instead of a system text.
    EXPECT_EQ(ErrorText(987654), "error 987654");
}

}  // namespace
