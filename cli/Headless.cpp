// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Headless.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "output/PendingRemovals.h"

namespace {

bool IsSet(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value != nullptr && *Value != '\0';
}

// Settings for the screens of a desktop; a file drawn offscreen has no screen.
constexpr const char* ScreenSettings[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                          "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI"};

// A new folder of mode 0700, as Qt wants its runtime folder, in Parent; empty on failure.
std::string MakePrivateFolder(const std::filesystem::path& Parent) {
    const std::string Pattern = (Parent / "helivar-chart-XXXXXX").string();
    std::vector<char> Dir(Pattern.begin(), Pattern.end());
    Dir.push_back('\0');
    return ::mkdtemp(Dir.data()) != nullptr ? std::string(Dir.data()) : std::string();
}

}  // namespace

THeadlessEnvironment::THeadlessEnvironment() {
    if (!IsSet("QT_QPA_PLATFORM")) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        for (const char* Name : ScreenSettings) ::unsetenv(Name);
    }

    // Without one Qt warns and falls back to a shared folder under /tmp.
    if (!IsSet("XDG_RUNTIME_DIR")) {
        std::error_code Ec;
        const std::filesystem::path Tmp = std::filesystem::temp_directory_path(Ec);
        const TSignalsHeld Held;
        if (!Ec) RuntimeDir_ = MakePrivateFolder(Tmp);
        if (RuntimeDir_.empty()) RuntimeDir_ = MakePrivateFolder("/tmp");
        if (!RuntimeDir_.empty()) {
            RemovalSlot_ = AddPendingRemoval(RuntimeDir_.c_str(), TRemoval::Folder);
            ::setenv("XDG_RUNTIME_DIR", RuntimeDir_.c_str(), 1);
        }
    }
}

THeadlessEnvironment::~THeadlessEnvironment() {
    if (RuntimeDir_.empty()) return;
    const TSignalsHeld Held;
    std::error_code Ec;
    std::filesystem::remove_all(RuntimeDir_, Ec);
    ForgetPendingRemoval(RemovalSlot_);
    ::unsetenv("XDG_RUNTIME_DIR");
}
