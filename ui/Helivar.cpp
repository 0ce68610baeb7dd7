// The program's main block: the two forms, then the event loop until the main window closes.
#include <QApplication>

#include "About.h"
#include "SUNMAIN2.h"

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    // No display name: Qt would append it to every window caption.
    QApplication::setApplicationName(QStringLiteral("Helivar"));
    QApplication::setWindowIcon(HelivarIcon());
    // Ties the windows to the installed menu entry (its icon and name in docks and task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.helivar.Helivar"));

    TSunMainForm1 MainForm;
    SunMainForm1 = &MainForm;
    // A child of the main window, so that closing it hands the focus back there.
    AboutBox = new TAboutBox(&MainForm);

    MainForm.show();
    const int Result = QApplication::exec();
    AboutBox = nullptr;
    SunMainForm1 = nullptr;
    return Result;
}
