// The output file appears whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "OutputFile.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory of its own under the system temp path, removed in TearDown, so
// Names sees only what the test made and what WriteOutput left behind.
class OutputFile : public testing::Test {
  protected:
    void SetUp() override {
        std::string Pattern = (fs::temp_directory_path() / "output-file-test-XXXXXX").string();
        // mkdtemp fills in the XXXXXX inside Pattern's own buffer and returns null on failure; the
        // assertion stops the test before Dir is ever used.
        ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
        Dir = Pattern;
    }
    void TearDown() override { fs::remove_all(Dir); }

    // Sorted so that the result compares to an expected vector whatever order the directory lists
    // in; any stray temporary file beside the target would show here.
    std::vector<std::string> Names() const {
        std::vector<std::string> Out;
        for (const auto& Entry : fs::directory_iterator(Dir))
            Out.push_back(Entry.path().filename().string());
        std::sort(Out.begin(), Out.end());
        return Out;
    }

    static std::string Read(const fs::path& Path) {
        std::ifstream In(Path, std::ios::binary);
        std::ostringstream S;
        S << In.rdbuf();
        return S.str();
    }

    fs::path Dir;
};

TEST_F(OutputFile, ReplacesAnExistingFileWholeAndKeepsItsMode) {
    const fs::path Target = Dir / "chart.csv";
    // The old text is longer than the new bytes, so a write that did not truncate would leave its
    // tail behind.
    std::ofstream(Target) << "an older and longer text than the new one\n";
    ASSERT_EQ(::chmod(Target.c_str(), 0640), 0);

    // The explicit length of 9 keeps the NUL byte inside the content.
    const std::string Bytes("new\0bytes", 9);
    EXPECT_EQ(WriteOutput(Target.string(), Bytes), "");
    EXPECT_EQ(Read(Target), Bytes);
    struct stat St;
    ASSERT_EQ(::stat(Target.c_str(), &St), 0);
    // Masking with 07777 keeps the permission bits and drops the file-type bits.
    EXPECT_EQ(St.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(), std::vector<std::string>{"chart.csv"});
}

TEST_F(OutputFile, NewFileGetsTheUsualModeNotThePrivateOne) {
    const fs::path Target = Dir / "chart.ops";
    // With umask 022 the expected mode is fixed at 0644, whatever the runner's own umask; the old
    // mask is put back right after the call.
    const mode_t Mask = ::umask(022);
    EXPECT_EQ(WriteOutput(Target.string(), "x\n"), "");
    ::umask(Mask);
    struct stat St;
    ASSERT_EQ(::stat(Target.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 07777, 0644u);
}

TEST_F(OutputFile, FailureNamesTheFileAndTheReasonAndLeavesNothing) {
    fs::create_directory(Dir / "taken");
    struct TCase {
        fs::path Target;
        const char* Reason;
    };
    // One target has no parent directory and the other is an existing directory; each reason is
    // matched as a piece of the system's error text.
    for (const TCase& C : {TCase{Dir / "missing" / "chart.png", "No such file or directory"},
                           TCase{Dir / "taken", "Is a directory"}}) {
        const std::string Error = WriteOutput(C.Target.string(), "bytes");
        EXPECT_NE(Error.find("\"" + C.Target.string() + "\""), std::string::npos) << Error;
        EXPECT_NE(Error.find(C.Reason), std::string::npos) << Error;
    }
    // Only "taken" is left, and it is empty, so neither failure left a partial file beside the
    // target or inside it.
    EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
    EXPECT_TRUE(fs::is_empty(Dir / "taken"));
}

}  // namespace
