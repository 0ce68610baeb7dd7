// SPDX-License-Identifier: GPL-3.0-or-later
// A number field that refuses a value outside its range aloud. The plain spin box drops the
// keystroke that would leave the range, so 365 in a 0 to 360 box silently becomes 36; this one
// keeps what was typed on show, keeps its value at the last good one, and says so.
#pragma once

#include <QDoubleSpinBox>
#include <functional>
#include <optional>

class TNumberBox : public QDoubleSpinBox {
  public:
    explicit TNumberBox(QWidget* Parent = nullptr);

    // The out-of-range number last typed, as typed; empty once a good value is typed or set.
    const QString& Refused() const { return Refused_; }
    // "365° is outside 0° to 360°; 36.0° is used", or empty.
    QString RefusalText() const;
    // Called when Refused changes.
    std::function<void()> OnRefusedChanged;

  protected:
    QValidator::State validate(QString& Text, int& Position) const override;

  private:
    // The number Text holds if it is one in the box's format, whatever its range.
    std::optional<double> NumberOf(const QString& Text) const;
    void SetRefused(const QString& Text);
    QString Refused_;
};
