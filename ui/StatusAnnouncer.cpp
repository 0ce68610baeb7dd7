// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StatusAnnouncer.h"

#include <QLabel>
#include <algorithm>

namespace {
// How long the pointer rests before the read-out is announced.
constexpr int StatusAnnounceDelay = 300;  // ms

}  // namespace

// The status line's accessible name is its text. A label with a name of its own stops telling
// assistive technology about every new text, which at every pointer move would flood it.
void UpdateStatusName(QLabel* Status) {
    QString Name = Status->text().simplified();
    if (!std::any_of(Name.cbegin(), Name.cend(), [](QChar C) { return C.isLetterOrNumber(); }))
        Name = QStringLiteral("Status line");
    Status->setAccessibleName(Name);  // tells assistive technology when it changes
}

TStatusAnnouncer::TStatusAnnouncer(QLabel* Status) : QTimer(Status), Status_(Status) {
    setSingleShot(true);
    setInterval(StatusAnnounceDelay);
    connect(this, &QTimer::timeout, this, [this] { UpdateStatusName(Status_); });
    QAccessible::installActivationObserver(this);
    Listening_ = QAccessible::isActive();
}

TStatusAnnouncer::~TStatusAnnouncer() {
    QAccessible::removeActivationObserver(this);
}

void TStatusAnnouncer::accessibilityActiveChanged(bool Active) {
    Listening_ = Active;
    if (Active) UpdateStatusName(Status_);  // the name may be stale from the quiet time
}
