// SPDX-License-Identifier: GPL-3.0-or-later
// helivar started as a user starts it: without a usable display it says so in one line and exits
// with status 1, --help and --version need no display at all, and an unusable QT_SCALE_FACTOR
// is dropped with one warning line while the window still shows the chart.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

#include "tests/support/MissingDisplay.h"

namespace {

const QString Helivar = QStringLiteral(HELIVAR_PATH);
const QString Screens = QStringLiteral(UI_SCREENS_PATH);

// The test's environment without any display, platform or scale factor.
QProcessEnvironment NoDisplay() {
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        Env.remove(Name);
    return Env;
}

struct TEnded {
    int Status = -1;  // the exit status, or -1 when a signal ended it
    QByteArray Out, Err;
};

TEnded RunHelivar(const QStringList& Args, const QProcessEnvironment& Env) {
    QProcess P;
    P.setProcessEnvironment(Env);
    P.start(Helivar, Args);
    if (!P.waitForFinished(30000)) {
        P.kill();
        P.waitForFinished();
        ADD_FAILURE() << "helivar " << Args.join(' ').toStdString() << " did not end";
    }
    return {P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1, P.readAllStandardOutput(),
            P.readAllStandardError()};
}

TEST(HelivarProgram, WithoutAUsableDisplaySaysSoInOneLine) {
    const QString Display = MissingDisplay();
    struct TCase {
        const char* Platform;
        bool WithDisplay;
        QString Line;
    };
    const std::vector<TCase> Cases = {
        {nullptr, true, "helivar: cannot open display " + Display},
        {nullptr, false,
         "helivar: cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"xcb", false, "helivar: cannot open display: DISPLAY is not set"},
        {"no-such-platform", true, "helivar: cannot start the Qt platform \"no-such-platform\""},
    };
    for (const TCase& C : Cases) {
        QProcessEnvironment Env = NoDisplay();
        if (C.Platform) Env.insert("QT_QPA_PLATFORM", C.Platform);
        if (C.WithDisplay) Env.insert("DISPLAY", Display);
        const TEnded R = RunHelivar({}, Env);
        EXPECT_EQ(R.Status, 1) << C.Line.toStdString();
        EXPECT_EQ(R.Err, C.Line.toUtf8() + "\n");
        EXPECT_TRUE(R.Out.isEmpty());
    }
}

TEST(HelivarProgram, HelpAndVersionNeedNoDisplay) {
    const TEnded Version = RunHelivar({"--version"}, NoDisplay());
    EXPECT_EQ(Version.Status, 0);
    EXPECT_EQ(Version.Out, "helivar 1.20\n");
    EXPECT_TRUE(Version.Err.isEmpty()) << Version.Err.toStdString();

    const TEnded Help = RunHelivar({"--help"}, NoDisplay());
    EXPECT_EQ(Help.Status, 0);
    EXPECT_TRUE(Help.Out.startsWith("usage: helivar ")) << Help.Out.toStdString();
    EXPECT_TRUE(Help.Out.contains("Exit status: 0"));
    EXPECT_TRUE(Help.Err.isEmpty()) << Help.Err.toStdString();
}

// The offscreen platform with a private runtime folder, so that Qt has nothing to say of its own.
QProcessEnvironment Offscreen(const QTemporaryDir& Runtime) {
    QProcessEnvironment Env = NoDisplay();
    Env.insert("QT_QPA_PLATFORM", "offscreen");
    Env.insert("XDG_RUNTIME_DIR", Runtime.path());
    return Env;
}

// The window runs until the test ends it; what it wrote by then is all it wrote.
TEST(HelivarProgram, AnUnusableScaleFactorGivesOneWarningLine) {
    QTemporaryDir Runtime;
    ASSERT_TRUE(Runtime.isValid());
    const std::vector<const char*> Factors = {"0", "-1", "1e9", "nan"};
    std::vector<std::unique_ptr<QProcess>> Running;
    for (const char* Factor : Factors) {
        QProcessEnvironment Env = Offscreen(Runtime);
        Env.insert("QT_SCALE_FACTOR", Factor);
        auto P = std::make_unique<QProcess>();
        P->setProcessEnvironment(Env);
        P->start(Helivar, {});
        ASSERT_TRUE(P->waitForStarted());
        Running.push_back(std::move(P));
    }
    // The warning comes before the window; the flood it stands for would come with its painting.
    std::vector<QByteArray> Err(Running.size());
    QElapsedTimer Clock;
    Clock.start();
    for (size_t I = 0; I < Running.size(); ++I) {
        Running[I]->setReadChannel(QProcess::StandardError);
        while (!Err[I].contains('\n') && Clock.elapsed() < 20000) {
            Running[I]->waitForReadyRead(100);
            Err[I] += Running[I]->readAllStandardError();
        }
    }
    QThread::msleep(1500);
    for (size_t I = 0; I < Running.size(); ++I) {
        QProcess& P = *Running[I];
        EXPECT_EQ(P.state(), QProcess::Running) << Factors[I];
        P.terminate();
        EXPECT_TRUE(P.waitForFinished(10000)) << Factors[I];
        EXPECT_EQ((Err[I] + P.readAllStandardError()).toStdString(),
                  std::string("helivar: QT_SCALE_FACTOR \"") + Factors[I] +
                      "\" is ignored; allowed: a number from 0.25 to 8\n");
    }
}

// The windows as ui_screens shows and saves them: with the factor 0 exactly as with none, and
// with only the one warning line more on standard error.
TEST(HelivarProgram, TheWindowShowsTheChartWhenTheFactorIsDropped) {
    QTemporaryDir Runtime, Plain, Zero;
    ASSERT_TRUE(Runtime.isValid() && Plain.isValid() && Zero.isValid());
    QProcess WithNone, WithZero;
    for (const auto& [P, Out, Factor] :
         {std::tuple{&WithNone, &Plain, "1"}, std::tuple{&WithZero, &Zero, "0"}}) {
        QProcessEnvironment Env = Offscreen(Runtime);
        Env.insert("QT_SCALE_FACTOR", Factor);
        Env.insert("HOME", Out->path());  // the print dialog offers a file there
        P->setProcessEnvironment(Env);
        P->start(Screens, {Out->path()});
    }
    for (QProcess* P : {&WithNone, &WithZero}) {
        ASSERT_TRUE(P->waitForFinished(60000));
        EXPECT_EQ(P->exitStatus(), QProcess::NormalExit) << "ui_screens crashed";
        EXPECT_EQ(P->exitCode(), 0);
    }
    EXPECT_EQ(WithZero.readAllStandardError().toStdString(),
              "ui_screens: QT_SCALE_FACTOR \"0\" is ignored; allowed: a number from 0.25 to 8\n" +
                  WithNone.readAllStandardError().toStdString());

    const QImage Want(Plain.filePath("main-window.png"));
    const QImage Got(Zero.filePath("main-window.png"));
    ASSERT_FALSE(Want.isNull());
    EXPECT_EQ(Got.size(), QSize(780, 580));
    EXPECT_TRUE(Got == Want) << "the window differs from one without a scale factor";
    int Orange = 0;  // the sun curves: the chart is drawn, not blank
    for (int Y = 0; Y < Got.height(); ++Y)
        for (int X = 0; X < Got.width(); ++X) Orange += Got.pixel(X, Y) == qRgb(255, 187, 0);
    EXPECT_GT(Orange, 300);
}

}  // namespace
