// SPDX-License-Identifier: GPL-3.0-or-later
// What is checked before Qt's application object is made: the scale factor a window can use, and
// the one line that says why no platform could start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "qt/PlatformStartup.h"
#include "qt/ScaleFactor.h"

namespace {

TEST(ScaleFactorTest, UsableFactorsAreDecimalNumbersFromAQuarterToEight) {
    const std::vector<std::pair<const char*, std::optional<double>>> Cases = {
        {"1", 1},
        {"2", 2},
        {"1.5", 1.5},
        {" 2 ", 2},
        {"+2", 2},
        {"0.25", 0.25},
        {"8", 8},
        {"2e0", 2},
        // the ones that blank the window or flood the terminal, and near misses
        {"0", {}},
        {"-1", {}},
        {"1e9", {}},
        {"0.2", {}},
        {"8.01", {}},
        {"nan", {}},
        {"inf", {}},
        {"-inf", {}},
        {"", {}},
        {" ", {}},
        {"abc", {}},
        {"2x", {}},
        {"1,5", {}},
        {"+-2", {}},
        {"0x2", {}},
    };
    for (const auto& [Text, Want] : Cases)
        EXPECT_EQ(UsableScaleFactor(Text), Want) << '"' << Text << '"';
}

// Environment variables set for one case and put back after it.
class TEnvironment {
  public:
    void Set(const char* Name, const char* Value) {
        Saved_.push_back({Name, std::getenv(Name) ? std::optional<std::string>(std::getenv(Name))
                                                  : std::nullopt});
        if (Value)
            ::setenv(Name, Value, 1);
        else
            ::unsetenv(Name);
    }
    ~TEnvironment() {
        for (auto It = Saved_.rbegin(); It != Saved_.rend(); ++It) {
            if (It->second)
                ::setenv(It->first, It->second->c_str(), 1);
            else
                ::unsetenv(It->first);
        }
    }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> Saved_;
};

TEST(PlatformFailureTextTest, NamesTheDisplayOrThePlatformTried) {
    struct TCase {
        const char* Platform;
        const char* X11;
        const char* Wayland;
        std::string Text;
    };
    const std::vector<TCase> Cases = {
        {nullptr, ":99", nullptr, "cannot open display :99"},
        {nullptr, nullptr, nullptr,
         "cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {nullptr, nullptr, "wayland-1", "cannot open display wayland-1"},
        {"xcb", "host:0.0", "wayland-1", "cannot open display host:0.0"},
        {"xcb", nullptr, nullptr, "cannot open display: DISPLAY is not set"},
        {"xcb:nomitshm", ":3", nullptr, "cannot open display :3"},
        {"wayland", ":3", nullptr, "cannot open display wayland-0"},
        {"wayland-egl", nullptr, "w2", "cannot open display w2"},
        {"eglfs", ":3", nullptr, "cannot start the Qt platform \"eglfs\""},
        // a name that would break the line is quoted and escaped
        {nullptr, ":1\n\x1b[2J", nullptr, "cannot open display \":1\\x0a\\x1b[2J\""},
    };
    for (const TCase& C : Cases) {
        TEnvironment Env;
        Env.Set("QT_QPA_PLATFORM", C.Platform);
        Env.Set("DISPLAY", C.X11);
        Env.Set("WAYLAND_DISPLAY", C.Wayland);
        EXPECT_EQ(PlatformFailureText(), C.Text)
            << (C.Platform ? C.Platform : "-") << " " << (C.X11 ? C.X11 : "-") << " "
            << (C.Wayland ? C.Wayland : "-");
    }
}

}  // namespace
