// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/MissingDisplay.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

QString MissingDisplay() {
    QFile Unix("/proc/net/unix");
    const QByteArray Sockets = Unix.open(QIODevice::ReadOnly) ? Unix.readAll() : QByteArray();
    for (int N = 4711; N < 4800; ++N) {
        const QByteArray Socket = "/tmp/.X11-unix/X" + QByteArray::number(N);
        if (!QFile::exists(QString::fromLatin1(Socket)) && !Sockets.contains(Socket + "\n"))
            return ":" + QString::number(N);
    }
    ADD_FAILURE() << "every display from :4711 to :4799 is in use";
    return ":4711";
}
