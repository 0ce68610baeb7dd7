// SPDX-License-Identifier: GPL-3.0-or-later
// A test's text held against a golden file kept in the source tree. After an intended change,
// run the test with HELIVAR_UPDATE_GOLDEN=1 to rewrite the file, and read the difference (git
// diff) before committing it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

inline void ExpectGoldenText(const std::string& Path, const std::string& Text) {
    if (const char* Update = std::getenv("HELIVAR_UPDATE_GOLDEN"); Update && *Update == '1') {
        std::ofstream(Path, std::ios::binary) << Text;
        GTEST_SKIP() << "rewrote " << Path;
    }
    std::ifstream In(Path, std::ios::binary);
    ASSERT_TRUE(In) << "missing golden file " << Path;
    std::stringstream Golden;
    Golden << In.rdbuf();
    EXPECT_EQ(Text, Golden.str()) << "differs from " << Path;
}
