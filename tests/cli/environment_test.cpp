// SPDX-License-Identifier: GPL-3.0-or-later
// helivar-chart under the environments users have: a display that is gone, a platform of their
// own choosing, the screen settings of a desktop, and locales whose decimal point is a comma.
// None of them changes a chart; a platform that cannot start is one line and exit status 1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <clocale>
#include <string>

#include "tests/cli/ChartProcess.h"
#include "tests/support/MissingDisplay.h"

namespace {

class ChartEnvironment : public ChartCommand {
  protected:
    void SetUp() override {
        ChartCommand::SetUp();
        ASSERT_TRUE(QDir(Dir.path()).mkdir("tmp"));
    }

    // The test's environment without a platform, display or runtime folder, $TMPDIR in the
    // test's folder.
    QProcessEnvironment Bare() const {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        for (const char* Name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "QT_SCALE_FACTOR",
              "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI", "LC_ALL"})
            Env.remove(Name);
        Env.insert("TMPDIR", Path("tmp"));
        return Env;
    }
};

TEST_F(ChartEnvironment, AMissingDisplayIsNeverUsed) {
    QProcessEnvironment Env = Bare();
    Env.insert("DISPLAY", MissingDisplay());
    Env.insert("WAYLAND_DISPLAY", "no-such-wayland-display");
    for (const char* Name : {"c.png", "c.svg", "c.pdf"}) {
        const TRun R = RunChart({"-o", Path(Name)}, Env);
        EXPECT_EQ(R.Status, 0) << Name << ": " << R.Err.toStdString();
        EXPECT_TRUE(R.Err.isEmpty()) << Name << ": " << R.Err.toStdString();
        EXPECT_GT(ReadFile(Name).size(), 1000) << Name;
    }
    EXPECT_EQ(Entries("tmp"), QStringList{});
}

struct TPlatformCase {
    const char* Platform;
    bool WithDisplay;
    const char* Message;  // after "helivar-chart: "; "@" stands for the display
};

void PrintTo(const TPlatformCase& C, std::ostream* Os) {
    *Os << C.Platform << (C.WithDisplay ? " with a display" : " without a display");
}

class ChartPlatform : public ChartEnvironment, public testing::WithParamInterface<TPlatformCase> {};

// The user's own choice of platform is kept, and when it cannot start, one line says so.
TEST_P(ChartPlatform, ThatCannotStartIsOneLineAndExitStatusOne) {
    const TPlatformCase& C = GetParam();
    const QString Display = MissingDisplay();
    QProcessEnvironment Env = Bare();
    Env.insert("QT_QPA_PLATFORM", C.Platform);
    if (C.WithDisplay) Env.insert("DISPLAY", Display);
    for (const char* Name : {"c.png", "c.pdf"}) {
        const TRun R = RunChart({"-o", Path(Name)}, Env);
        EXPECT_EQ(R.Status, 1) << Name;
        EXPECT_EQ(R.Err,
                  "helivar-chart: " + QString(C.Message).replace("@", Display).toUtf8() + "\n");
        EXPECT_TRUE(R.Out.isEmpty());
    }
    EXPECT_EQ(Entries(), QStringList{"tmp"});
    EXPECT_EQ(Entries("tmp"), QStringList{}) << "the runtime folder was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Chosen, ChartPlatform,
    testing::Values(TPlatformCase{"xcb", true, "cannot open display @"},
                    TPlatformCase{"xcb", false, "cannot open display: DISPLAY is not set"},
                    TPlatformCase{"no-such-platform", false,
                                  "cannot start the Qt platform \"no-such-platform\""}));

// A desktop's scale factors and font resolution are for its screens; a file has none.
TEST_F(ChartEnvironment, ScreenSettingsDoNotChangeThePng) {
    const TRun Plain = RunChart({"--format", "png"}, Bare());
    ASSERT_EQ(Plain.Status, 0);
    for (const auto& [Name, Value] :
         {std::pair{"QT_SCALE_FACTOR", "2"}, std::pair{"QT_SCALE_FACTOR", "0"},
          std::pair{"QT_SCALE_FACTOR", "1e9"}, std::pair{"QT_SCREEN_SCALE_FACTORS", "1.5"},
          std::pair{"QT_FONT_DPI", "200"}, std::pair{"QT_USE_PHYSICAL_DPI", "1"}}) {
        QProcessEnvironment Env = Bare();
        Env.insert(Name, Value);
        const TRun R = RunChart({"--format", "png"}, Env);
        EXPECT_EQ(R.Status, 0) << Name << "=" << Value;
        EXPECT_TRUE(R.Err.isEmpty()) << Name << "=" << Value << ": " << R.Err.toStdString();
        EXPECT_TRUE(R.Out == Plain.Out) << Name << "=" << Value << " changed the chart";
    }
}

bool LocaleInstalled(const char* Name) {
    const std::string Saved = std::setlocale(LC_ALL, nullptr);
    const bool Found = std::setlocale(LC_ALL, Name) != nullptr;
    std::setlocale(LC_ALL, Saved.c_str());
    return Found;
}

class ChartLocale : public ChartEnvironment, public testing::WithParamInterface<const char*> {};

// Every format is the same, byte for byte (the PDF, which carries its time of making, in its
// text), under the C locale and under locales whose decimal point is a comma; so are messages.
TEST_P(ChartLocale, ChangesNoChartAndNoMessage) {
    ASSERT_TRUE(LocaleInstalled(GetParam()))
        << GetParam() << " is not installed; scripts/install-deps.sh generates it";
    QProcessEnvironment Local = Bare();
    Local.insert("LC_ALL", GetParam());
    QProcessEnvironment C = Bare();
    C.insert("LC_ALL", "C");

    for (const char* Format : {"csv", "ops", "svg", "png"}) {
        const QStringList Args{"--latitude", "51.5", "--format", Format};
        const TRun Want = RunChart(Args, C);
        const TRun Got = RunChart(Args, Local);
        ASSERT_EQ(Got.Status, 0) << Format << ": " << Got.Err.toStdString();
        EXPECT_TRUE(Got.Out == Want.Out) << Format << " differs from the C locale's";
    }
    const TRun Svg = RunChart({"--format", "svg"}, Local);
    EXPECT_TRUE(Svg.Out.contains("<title>Sun Chart for 51.00\u00B0N</title>"));

    ASSERT_EQ(RunChart({"-o", Path("c.pdf")}, Local).Status, 0);
    const TRun Text = RunPoppler("pdftotext", {Path("c.pdf"), "-"});
    EXPECT_TRUE(Text.Out.contains("51.00")) << Text.Out.toStdString();
    EXPECT_TRUE(Text.Out.contains("Helivar (release 1.20)")) << Text.Out.toStdString();

    const TRun Failed = RunChart({"-o", Path("missing/c.png")}, Local);
    EXPECT_EQ(Failed.Status, 1);
    EXPECT_TRUE(Failed.Err.endsWith("/missing/c.png\": No such file or directory\n"))
        << Failed.Err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(CommaLocales, ChartLocale, testing::Values("de_DE.UTF-8", "fr_FR.UTF-8"));

}  // namespace
