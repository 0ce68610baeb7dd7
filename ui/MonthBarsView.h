// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve months' solar access as bars in a widget, drawn by the report page's own routine
// (DrawMonthBars) through the Qt canvas, so that the window and the page show the same bars.
#pragma once

#include <QWidget>
#include <array>
#include <optional>

class TMonthBarsView : public QWidget {
  public:
    explicit TMonthBarsView(QWidget* Parent = nullptr);

    // Each month's solar access in %, January first; none draws the month as a dash. The
    // accessible description reads the values as the bars show them.
    void SetPercent(const std::array<std::optional<double>, 12>& Percent);
    const std::array<std::optional<double>, 12>& Percent() const { return Percent_; }

  protected:
    void paintEvent(QPaintEvent* Event) override;

  private:
    std::array<std::optional<double>, 12> Percent_;
};
