// SPDX-License-Identifier: GPL-3.0-or-later
// helivar-chart stopped by SIGINT, SIGTERM or SIGHUP at any moment of a run: it dies of the
// signal, the target is the old file or the whole new one, and nothing else is left, neither
// beside the target nor in $TMPDIR.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "tests/cli/ChartProcess.h"

namespace {

struct TStop {
    int Signal;
    const char* Format;
    int AfterMs;  // from the start; -1: as soon as the runtime folder appears in $TMPDIR
};

void PrintTo(const TStop& C, std::ostream* Os) {
    *Os << "signal " << C.Signal << ", " << C.Format << ", after " << C.AfterMs << " ms";
}

class ChartInterrupted : public ChartCommand, public testing::WithParamInterface<TStop> {};

TEST_P(ChartInterrupted, LeavesTheOldFileOrTheNewOneAndNothingElse) {
    const TStop& C = GetParam();
    ASSERT_TRUE(QDir(Dir.path()).mkdir("tmp"));
    const QString Target = Path(QStringLiteral("chart.") + C.Format);
    {
        QFile Old(Target);
        ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
        Old.write("old");
    }
    QProcessEnvironment Env = Offscreen();
    Env.remove("XDG_RUNTIME_DIR");
    Env.insert("TMPDIR", Path("tmp"));

    QProcess P;
    P.setProcessEnvironment(Env);
    QElapsedTimer Clock;
    Clock.start();
    P.start(QStringLiteral(HELIVAR_CHART_PATH), {"-o", Target});
    ASSERT_TRUE(P.waitForStarted());
    if (C.AfterMs < 0) {
        while (Entries("tmp").isEmpty() && P.state() == QProcess::Running &&
               Clock.elapsed() < 30000)
            QThread::usleep(200);
        EXPECT_FALSE(Entries("tmp").isEmpty()) << "no runtime folder was seen";
    } else {
        QThread::msleep(C.AfterMs);
    }
    ::kill(pid_t(P.processId()), C.Signal);
    ASSERT_TRUE(P.waitForFinished(30000));

    if (P.exitStatus() == QProcess::CrashExit) {
        EXPECT_EQ(P.exitCode(), C.Signal) << "died of another signal";
    } else {
        // Done before the signal came, which a fixed delay may allow; then it succeeded.
        EXPECT_GE(C.AfterMs, 0) << "the signal came while the runtime folder was there";
        EXPECT_EQ(P.exitCode(), 0) << P.readAllStandardError().toStdString();
    }
    const QByteArray Bytes = ReadFile(QStringLiteral("chart.") + C.Format);
    if (Bytes != "old") {
        // The signal may also land between the rename and the exit: a whole new file then, too.
        const char* End = QByteArray(C.Format) == "pdf" ? "%%EOF" : "IEND\xae\x42\x60\x82";
        EXPECT_TRUE(Bytes.trimmed().endsWith(End)) << "not the whole new file";
    }
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("chart.") + C.Format, "tmp"}));
    EXPECT_EQ(Entries("tmp"), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Signals, ChartInterrupted,
                         testing::Values(TStop{SIGINT, "pdf", -1}, TStop{SIGTERM, "pdf", -1},
                                         TStop{SIGHUP, "pdf", -1}, TStop{SIGTERM, "png", -1},
                                         TStop{SIGINT, "png", 0}, TStop{SIGTERM, "pdf", 0},
                                         TStop{SIGHUP, "pdf", 40}, TStop{SIGINT, "pdf", 120},
                                         TStop{SIGTERM, "png", 250}));

}  // namespace
