// SPDX-License-Identifier: GPL-3.0-or-later
// helivar-chart writing to what -o names, made in the test's own folder: pipes and devices are
// written in place and stay what they are, descriptors opened by the shell are written as they
// stand, a closed standard output is refused, a full disk is reported and loses nothing, and the
// names in messages cannot break the line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <string>

#include "chart/SunPathCsv.h"
#include "tests/cli/ChartProcess.h"

namespace {

bool IsRoot() {
    return ::geteuid() == 0;
}

// Why no private mount namespace can be had here, or empty when one can: unshare is refused in
// an unprivileged container, and in a chroot the root is no mount point whose propagation
// could change. The namespaces below are made the same way.
QString NoPrivateMountNamespace() {
    const TRun Probe = RunProgram(
        "unshare", {"-m", "--propagation", "unchanged", "sh", "-c", "mount --make-rprivate /"});
    if (Probe.Status == 0) return {};
    const QString Why = QString::fromLocal8Bit(Probe.Err).trimmed();
    return "no private mount namespace: " +
           (Why.isEmpty() ? QStringLiteral("unshare failed") : Why);
}

mode_t TypeOf(const QString& Path) {
    struct stat St;
    return ::lstat(QFile::encodeName(Path).constData(), &St) == 0 ? St.st_mode & S_IFMT : 0;
}

class ChartTargets : public ChartCommand {
  protected:
    const std::string Csv51 = SunPathCsv(51);
};

TEST_F(ChartTargets, APipeIsWrittenForItsReaderAndStaysAPipe) {
    const QString Pipe = Path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pipe).constData(), 0600), 0);
    QProcess Reader;
    Reader.start("cat", {Pipe});
    ASSERT_TRUE(Reader.waitForStarted());
    const TRun R = RunChart({"--format", "csv", "-o", Pipe});
    ASSERT_TRUE(Reader.waitForFinished(30000)) << "the reader was left waiting";
    EXPECT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_EQ(Reader.readAllStandardOutput().toStdString(), Csv51);
    EXPECT_EQ(TypeOf(Pipe), S_IFIFO);
    EXPECT_EQ(Entries(), QStringList{"pipe"});
}

struct TDeviceCase {
    const char* Name;
    unsigned Major, Minor;
    QStringList Args;
    int Status;
    const char* Reason;  // in the message, when it fails
};

void PrintTo(const TDeviceCase& C, std::ostream* Os) {
    *Os << C.Name << ' ' << C.Args.join(' ').toStdString();
}

class ChartDevices : public ChartCommand, public testing::WithParamInterface<TDeviceCase> {};

// Character devices made in the test's folder: the null device's numbers take anything, the full
// device's say there is no room. Either way the node stays the device it was.
TEST_P(ChartDevices, AreWrittenInPlaceAndNeverReplaced) {
    if (!IsRoot()) GTEST_SKIP() << "needs root to make a device node with mknod";
    const TDeviceCase& C = GetParam();
    const QString Node = Path(C.Name);
    ASSERT_EQ(
        ::mknod(QFile::encodeName(Node).constData(), S_IFCHR | 0666, makedev(C.Major, C.Minor)), 0);
    const TRun R = RunChart(C.Args + QStringList{"-o", Node});
    EXPECT_EQ(R.Status, C.Status) << R.Err.toStdString();
    if (C.Status == 0) {
        EXPECT_TRUE(R.Err.isEmpty()) << R.Err.toStdString();
    } else {
        EXPECT_EQ(R.Err.toStdString(),
                  "helivar-chart: cannot write \"" + Node.toStdString() + "\": " + C.Reason + "\n");
    }
    EXPECT_EQ(TypeOf(Node), S_IFCHR);
    EXPECT_EQ(Entries(), QStringList{C.Name});
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, ChartDevices,
    testing::Values(TDeviceCase{"null", 1, 3, {"--format", "png"}, 0, ""},
                    TDeviceCase{"full", 1, 7, {"--format", "csv"}, 1, "No space left on device"},
                    TDeviceCase{"full", 1, 7, {"--format", "pdf"}, 1, "No space left on device"},
                    TDeviceCase{"full", 1, 7, {"--format", "svg"}, 1, "No space left on device"}));

// What the shell opens with > and >>: written at the descriptor, so an appending one appends,
// and the file is the one the shell opened, not a new one. The names are links in the test's
// folder to /proc/self/fd, as /dev/stdout and /dev/fd are; /dev itself is never named here, so
// that even a faulty program could not replace the machine's own /dev/stdout.
TEST_F(ChartTargets, DescriptorsOpenedByTheShellAreWrittenAsTheyStand) {
    const QString Log = Path("log.csv");
    QFile Old(Log);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("kept\n");
    Old.close();
    struct stat Before;
    ASSERT_EQ(::stat(QFile::encodeName(Log).constData(), &Before), 0);
    ASSERT_TRUE(QFile::link("/proc/self/fd/1", Path("stdout")));
    ASSERT_TRUE(QFile::link("/proc/self/fd", Path("fd")));

    const TRun Append =
        RunChartInShell(R"("$0" --format csv -o "$2" >> "$1")", {Log, Path("stdout")});
    EXPECT_EQ(Append.Status, 0) << Append.Err.toStdString();
    const TRun ByNumber =
        RunChartInShell(R"("$0" --format csv -o "$2/7" 7>> "$1")", {Log, Path("fd")});
    EXPECT_EQ(ByNumber.Status, 0) << ByNumber.Err.toStdString();
    EXPECT_EQ(ReadFile("log.csv").toStdString(), "kept\n" + Csv51 + Csv51);
    struct stat After;
    ASSERT_EQ(::stat(QFile::encodeName(Log).constData(), &After), 0);
    EXPECT_EQ(After.st_ino, Before.st_ino) << "the shell's file was replaced";

    const TRun Truncated = RunChartInShell(R"("$0" --format csv -o /proc/self/fd/1 > "$1")", {Log});
    EXPECT_EQ(Truncated.Status, 0) << Truncated.Err.toStdString();
    EXPECT_EQ(ReadFile("log.csv").toStdString(), Csv51);
    EXPECT_EQ(Entries(), (QStringList{"fd", "log.csv", "stdout"}));
}

// The names under /dev themselves, and a process substitution (a pipe behind /dev/fd/N), in a
// private mount namespace whose /dev is a tmpfs of its own: the machine's /dev is out of reach.
TEST_F(ChartTargets, DevStdoutAndDevFdInAPrivateDev) {
    if (!IsRoot()) GTEST_SKIP() << "needs root for a private /dev";
    if (const QString Why = NoPrivateMountNamespace(); !Why.isEmpty())
        GTEST_SKIP() << Why.toStdString();
    const QString Script = R"(
        mount --make-rprivate / && mount -t tmpfs -o size=64k tmpfs /dev || exit 77
        ln -s /proc/self/fd/1 /dev/stdout && ln -s /proc/self/fd /dev/fd || exit 1
        "$0" --format csv -o /dev/stdout >> "$1"; echo "status $?"
        "$0" --format csv -o /dev/fd/7 7>> "$1"; echo "status $?"
        "$0" --format csv -o /dev/stdout >&- 2> "$1.err"; echo "status $?"
        bash -c '"$0" --format csv -o >(wc -c > "$1.count"); wait' "$0" "$1"; echo "status $?"
        [ -L /dev/stdout ] && echo "/dev/stdout is a link"
        ls -A /dev)";
    const TRun R = RunProgram("unshare", {"-m", "--propagation", "unchanged", "sh", "-c", Script,
                                          QStringLiteral(HELIVAR_CHART_PATH), Path("log.csv")});
    if (R.Status == 77) GTEST_SKIP() << "no private mount namespace to be had";
    EXPECT_EQ(R.Out, "status 0\nstatus 0\nstatus 1\nstatus 0\n/dev/stdout is a link\nfd\nstdout\n")
        << R.Err.toStdString();
    EXPECT_EQ(ReadFile("log.csv").toStdString(), Csv51 + Csv51);
    EXPECT_EQ(ReadFile("log.csv.err"), "helivar-chart: standard output is closed\n");
    for (int Wait = 0; Wait < 100 && ReadFile("log.csv.count").trimmed().isEmpty(); ++Wait)
        QThread::msleep(20);
    EXPECT_EQ(ReadFile("log.csv.count").trimmed().toLongLong(), qint64(Csv51.size()));
}

// Closed with >&-: refused before anything could be given descriptor 1, for every way of
// naming standard output and for the texts that go there too.
TEST_F(ChartTargets, AClosedStandardOutputIsRefused) {
    ASSERT_TRUE(QFile::link("/proc/self/fd/1", Path("stdout")));
    for (const QString Args : {"--format png", "--format pdf", "", "-o -", "-o \"$1\" --format csv",
                               "-o /proc/self/fd/1 --format svg", "--help", "--version"}) {
        const TRun R = RunChartInShell(R"("$0" )" + Args + " >&-", {Path("stdout")});
        EXPECT_EQ(R.Status, 1) << Args.toStdString();
        EXPECT_EQ(R.Err, "helivar-chart: standard output is closed\n") << Args.toStdString();
    }
    // A file still gets its chart.
    const TRun ToFile = RunChartInShell(R"("$0" -o "$1" >&-)", {Path("c.png")});
    EXPECT_EQ(ToFile.Status, 0) << ToFile.Err.toStdString();
    EXPECT_TRUE(ReadFile("c.png").startsWith("\x89PNG"));
    EXPECT_EQ(Entries(), (QStringList{"c.png", "stdout"}));
}

// A file system with room for the old chart but not the new one: a tiny tmpfs mounted in a
// private mount namespace (unshare), so that no other process sees it. The listing is taken
// inside, before the mount goes away with the namespace.
TEST_F(ChartTargets, AFullFileSystemIsReportedAndKeepsTheOldChart) {
    if (!IsRoot()) GTEST_SKIP() << "needs root to mount a small file system";
    if (const QString Why = NoPrivateMountNamespace(); !Why.isEmpty())
        GTEST_SKIP() << Why.toStdString();
    ASSERT_TRUE(QDir(Dir.path()).mkdir("small"));
    const QString Script = R"(
        mount --make-rprivate / && mount -t tmpfs -o size=16k tmpfs "$1" || exit 77
        printf 'old\n' > "$1/chart.png"
        for format in png pdf svg; do
            "$0" -o "$1/chart.png" --format $format; echo "status $?"
        done
        cat "$1/chart.png"; ls -A "$1")";
    const TRun R = RunProgram("unshare", {"-m", "--propagation", "unchanged", "sh", "-c", Script,
                                          QStringLiteral(HELIVAR_CHART_PATH), Path("small")});
    if (R.Status == 77) GTEST_SKIP() << "no private mount namespace to be had";
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_EQ(R.Out, "status 1\nstatus 1\nstatus 1\nold\nchart.png\n");
    const std::string Line = "helivar-chart: cannot write \"" + Path("small").toStdString() +
                             "/chart.png\": No space left on device\n";
    EXPECT_EQ(R.Err.toStdString(), Line + Line + Line);
}

TEST_F(ChartTargets, APdfNeedsNoTemporaryFolder) {
    // The root of /proc takes no new folder, not even from root.
    QProcessEnvironment Env = Offscreen();
    Env.insert("TMPDIR", "/proc");
    const TRun R = RunChart({"-o", Path("c.pdf")}, Env);
    EXPECT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_TRUE(R.Err.isEmpty()) << R.Err.toStdString();
    EXPECT_TRUE(ReadFile("c.pdf").startsWith("%PDF-"));
    EXPECT_EQ(Entries(), QStringList{"c.pdf"});
}

// A file name in a message is quoted, escaped and cut like a bad argument value.
TEST_F(ChartTargets, FileNamesInMessagesStayOnOneShortLine) {
    const QString Escaped = Path("missing/a\nb\x1b[31m.png");
    const TRun R = RunChart({"-o", Escaped});
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(Lines(R.Err).size(), 1) << R.Err.toStdString();
    EXPECT_TRUE(R.Err.contains("a\\x0ab\\x1b[31m.png\": No such file or directory"))
        << R.Err.toStdString();

    const QString Long = Path("missing/") + QString(4000, 'n') + ".csv";
    const TRun L = RunChart({"-o", Long});
    EXPECT_EQ(L.Status, 1);
    EXPECT_LT(L.Err.size(), 200) << L.Err.toStdString();
    EXPECT_TRUE(L.Err.contains("...\": ")) << L.Err.toStdString();
}

}  // namespace
