// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramIcon.h"

// The resources live in a static library, so they are registered by hand; outside any namespace,
// as the registration macro requires.
static void LoadResources() {
    static const bool Loaded = [] {
        Q_INIT_RESOURCE(helivar);
        return true;
    }();
    (void)Loaded;
}

QIcon HelivarIcon() {
    LoadResources();
    QIcon Icon(QStringLiteral(":/icons/helivar.svg"));
    Icon.addFile(QStringLiteral(":/icons/helivar-32.png"), QSize(32, 32));
    return Icon;
}

QPixmap HelivarIconPixmap32() {
    LoadResources();
    return QPixmap(QStringLiteral(":/icons/helivar-32.png"));
}
