// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main block: the command line, then the two forms and the event loop until the
// main window closes.
#include <unistd.h>

#include <QApplication>
#include <cerrno>
#include <cstdio>

#include "output/ErrorText.h"
#include "output/PendingRemovals.h"
#include "qt/PlatformStartup.h"
#include "qt/ScaleFactor.h"
#include "ui/HelivarOptions.h"
#include "ui/ProgramIcon.h"
#include "ui/ProgramWindows.h"

namespace {

// --help and --version: written whole, checked, and no display needed.
int PrintInfo(const std::string& Text) {
    const bool Written = std::fwrite(Text.data(), 1, Text.size(), stdout) == Text.size() &&
                         std::fflush(stdout) == 0 && ::close(STDOUT_FILENO) == 0;
    if (Written) return 0;
    std::fprintf(stderr, "helivar: cannot write to standard output: %s\n",
                 ErrorText(errno).c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Before Qt: a bad option ends the program without any window, and needs no display.
    const THelivarStart Start = HelivarStart({argv + 1, argv + argc});
    std::fputs(Start.Errors.c_str(), stderr);
    if (Start.ExitStatus == 0) return PrintInfo(Start.Output);
    if (Start.ExitStatus > 0) return Start.ExitStatus;

    // A print job interrupted while its file is written leaves no temporary file.
    RemovePendingOnSignals();
    DropUnusableScaleFactor("helivar");

    // Qt sees only the program's name: the options were this program's.
    int QtArgc = 1;
    TPlatformStartup Startup("helivar");
    QApplication App(QtArgc, argv);
    Startup.Started();
    // No display name: Qt would append it to every window caption.
    QApplication::setApplicationName(QStringLiteral("Helivar"));
    QApplication::setWindowIcon(HelivarIcon());
    // Ties the windows to the installed menu entry (its icon and name in docks and task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.helivar.Helivar"));

    TProgramWindows Windows;
    Windows.StartWith(Start);
    Windows.Main().show();
    return QApplication::exec();
}
