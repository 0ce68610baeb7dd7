#include "Headless.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

bool IsSet(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value != nullptr && *Value != '\0';
}

}  // namespace

THeadlessEnvironment::THeadlessEnvironment() {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // Without one Qt warns and falls back to a shared directory under /tmp.
    if (!IsSet("XDG_RUNTIME_DIR")) {
        std::error_code Ec;
        const std::filesystem::path Tmp = std::filesystem::temp_directory_path(Ec);
        std::string Pattern = (Ec ? std::filesystem::path("/tmp") : Tmp) / "helivar-chart-XXXXXX";
        std::vector<char> Dir(Pattern.begin(), Pattern.end());
        Dir.push_back('\0');
        if (::mkdtemp(Dir.data()) != nullptr) {  // mode 0700, as Qt wants it
            RuntimeDir_ = Dir.data();
            ::setenv("XDG_RUNTIME_DIR", RuntimeDir_.c_str(), 1);
        }
    }
}

THeadlessEnvironment::~THeadlessEnvironment() {
    if (RuntimeDir_.empty()) return;
    std::error_code Ec;
    std::filesystem::remove_all(RuntimeDir_, Ec);
    ::unsetenv("XDG_RUNTIME_DIR");
}
