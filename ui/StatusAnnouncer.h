// SPDX-License-Identifier: GPL-3.0-or-later
// The status line for assistive technology: its text, announced once the pointer rests rather
// than at every move.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QString>
#include <QTimer>

// Sets the status line's accessible name from its text.
void UpdateStatusName(QLabel* Status);

// Announces the status line's text once it has stopped changing for a moment, and only while
// assistive technology listens, so that a plain pointer move costs one flag test more.
class TStatusAnnouncer : public QTimer, public QAccessible::ActivationObserver {
  public:
    explicit TStatusAnnouncer(QLabel* Status);
    ~TStatusAnnouncer() override;

    // The status text has just changed.
    void Changed() {
        Told_ = Status_->text();  // shared, not copied
        if (Listening_) start();
    }
    // The status text it was last told of.
    const QString& Told() const { return Told_; }
    void accessibilityActiveChanged(bool Active) override;

  private:
    QLabel* Status_;
    QString Told_;
    bool Listening_ = false;
};
