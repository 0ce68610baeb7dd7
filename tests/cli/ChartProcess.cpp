// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/cli/ChartProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

QProcessEnvironment Offscreen() {
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert("QT_QPA_PLATFORM", "offscreen");
    return Env;
}

TRun RunProgram(const QString& Program, const QStringList& Args, const QProcessEnvironment& Env) {
    QProcess P;
    P.setProcessEnvironment(Env);
    P.start(Program, Args);
    TRun R;
    if (!P.waitForStarted()) {
        ADD_FAILURE() << "cannot start " << Program.toStdString();
        return R;
    }
    P.closeWriteChannel();
    if (!P.waitForFinished(120000)) {
        P.kill();
        P.waitForFinished();
        ADD_FAILURE() << Program.toStdString() << " did not finish";
    } else if (P.exitStatus() == QProcess::NormalExit) {
        R.Status = P.exitCode();
    } else {
        R.Signal = P.exitCode();  // QProcess gives the signal's number for a crash exit
    }
    R.Out = P.readAllStandardOutput();
    R.Err = P.readAllStandardError();
    return R;
}

TRun RunChart(const QStringList& Args, const QProcessEnvironment& Env) {
    return RunProgram(QStringLiteral(HELIVAR_CHART_PATH), Args, Env);
}

TRun RunChartInShell(const QString& Script, const QStringList& Args,
                     const QProcessEnvironment& Env) {
    return RunProgram(QStringLiteral("/bin/sh"),
                      QStringList{"-c", Script, QStringLiteral(HELIVAR_CHART_PATH)} + Args, Env);
}

TRun RunPoppler(const QString& Tool, const QStringList& Args) {
    const QString Path = QStandardPaths::findExecutable(Tool);
    if (Path.isEmpty()) {
        ADD_FAILURE() << Tool.toStdString() << " not found (poppler-utils)";
        return {};
    }
    return RunProgram(Path, Args);
}

QList<QByteArray> Lines(const QByteArray& Text) {
    QList<QByteArray> L = Text.split('\n');
    if (!L.isEmpty() && L.back().isEmpty()) L.pop_back();
    return L;
}

QStringList ChartCommand::InDir(const QStringList& Args) const {
    QStringList Out;
    for (const QString& A : Args) Out << (A.startsWith('@') ? Dir.path() + A.mid(1) : A);
    return Out;
}

QStringList ChartCommand::Entries(const QString& Sub) const {
    return QDir(Dir.filePath(Sub))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray ChartCommand::ReadFile(const QString& Name) const {
    QFile F(Path(Name));
    EXPECT_TRUE(F.open(QIODevice::ReadOnly)) << Name.toStdString();
    return F.readAll();
}
