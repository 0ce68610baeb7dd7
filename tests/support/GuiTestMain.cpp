// SPDX-License-Identifier: GPL-3.0-or-later
// main() of every GUI test program: a QApplication on Qt's offscreen platform, always. This is
// the one place the tests choose it: under ctest, run by hand, and when test discovery runs the
// programs at build time, whatever display or platform the developer's session names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helivar"));
    // What the windows remember (the folders of the file dialogs) stays out of the user's
    // settings and out of the next run.
    const QTemporaryDir Settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
