// SPDX-License-Identifier: GPL-3.0-or-later
// Reading horizon files: the failures a file can have, each named with the file, and pipes.
// Every file, folder and pipe is made in a temporary folder of the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "horizon/HorizonFile.h"

namespace {

class HorizonFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string Template = (std::filesystem::temp_directory_path() / "horizon-XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Folder_ = Template;
    }
    void TearDown() override { std::filesystem::remove_all(Folder_); }

    std::string Write(const std::string& Name, const std::string& Text) {
        const std::string Path = (Folder_ / Name).string();
        std::ofstream(Path, std::ios::binary) << Text;
        return Path;
    }

    std::filesystem::path Folder_;
};

TEST_F(HorizonFile, AGoodFile) {
    const std::string Path = Write("skyline.txt", "azimuth elevation\n0 5\n180 10\n");
    const THorizonRead Read = ReadHorizonFile(Path);
    EXPECT_EQ(Read.Error, "");
    EXPECT_EQ(Read.Profile.ElevationAt(90), 7.5);
}

TEST_F(HorizonFile, FilesThatCannotBeRead) {
    const std::string Missing = (Folder_ / "missing.txt").string();
    EXPECT_EQ(ReadHorizonFile(Missing).Error, Missing + ": cannot open: No such file or directory");
    const std::string Folder = (Folder_ / "a-folder").string();
    std::filesystem::create_directory(Folder);
    EXPECT_EQ(ReadHorizonFile(Folder).Error, Folder + ": cannot read: Is a directory");
    EXPECT_EQ(ReadHorizonFile("").Error, "the horizon file's name is empty");
    const std::string Bad = Write("bad.txt", "0 5\n90 x\n");
    EXPECT_EQ(ReadHorizonFile(Bad).Error, Bad + ":2: elevation \"x\" is not a number");
}

// The window's reader takes regular files only, and a pipe with no writer is refused at once.
TEST_F(HorizonFile, TheWindowsReaderTakesOnlyARegularFile) {
    const std::string Good = Write("skyline.txt", "0 5\n180 10\n");
    EXPECT_EQ(ReadHorizonRegularFile(Good).Profile.ElevationAt(90), 7.5);
    const std::string Pipe = (Folder_ / "pipe").string();
    ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
    EXPECT_EQ(ReadHorizonRegularFile(Pipe).Error, Pipe + ": not a regular file");
    const std::string Folder = (Folder_ / "a-folder").string();
    std::filesystem::create_directory(Folder);
    EXPECT_EQ(ReadHorizonRegularFile(Folder).Error, Folder + ": not a regular file");
    const std::string Missing = (Folder_ / "missing.txt").string();
    EXPECT_EQ(ReadHorizonRegularFile(Missing).Error,
              Missing + ": cannot open: No such file or directory");
    EXPECT_EQ(ReadHorizonRegularFile("").Error, "the horizon file's name is empty");
}

TEST_F(HorizonFile, AFileWithoutReadPermission) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root, which may read any file";
    const std::string Path = Write("locked.txt", "0 5\n");
    ASSERT_EQ(chmod(Path.c_str(), 0), 0);
    EXPECT_EQ(ReadHorizonFile(Path).Error, Path + ": cannot open: Permission denied");
}

TEST_F(HorizonFile, AtMostOneMebibyte) {
    // A good profile padded with a comment to exactly the limit is read; one byte more is not.
    const std::string Points = "0 5\n180 10\n#";
    const std::string Full =
        Points + std::string(MaxHorizonFileBytes - Points.size() - 1, 'x') + "\n";
    ASSERT_EQ(Full.size(), MaxHorizonFileBytes);
    EXPECT_EQ(ReadHorizonFile(Write("full.txt", Full)).Error, "");
    const std::string Over = Write("over.txt", Full + "\n");
    EXPECT_EQ(ReadHorizonFile(Over).Error,
              Over + ": more than 1 MiB, too large for a horizon profile");
}

TEST_F(HorizonFile, PipesAreReadToTheirEndOrTheLimit) {
    const std::string Fifo = (Folder_ / "pipe").string();
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    // A shell's process substitution: a writer that says what it has and closes.
    std::thread Writer([&] { std::ofstream(Fifo, std::ios::binary) << "0 2\n90 4\n"; });
    const THorizonRead Read = ReadHorizonFile(Fifo);
    Writer.join();
    EXPECT_EQ(Read.Error, "");
    EXPECT_EQ(Read.Profile.ElevationAt(45), 3);

    // A writer that never stops is cut off at the limit; it then meets a closed pipe.
    const auto OldPipeAction = std::signal(SIGPIPE, SIG_IGN);
    std::thread Endless([&] {
        std::ofstream Out(Fifo, std::ios::binary);
        const std::string Block(4096, '#');
        while (Out.write(Block.data(), std::streamsize(Block.size()))) {
        }
    });
    EXPECT_EQ(ReadHorizonFile(Fifo).Error,
              Fifo + ": more than 1 MiB, too large for a horizon profile");
    Endless.join();
    std::signal(SIGPIPE, OldPipeAction);
}

}  // namespace
