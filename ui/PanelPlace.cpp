// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PanelPlace.h"

#include <algorithm>

namespace {

constexpr int Gap = 8;

// Low..High, or Low when the range is empty.
int Within(int Value, int Low, int High) {
    return std::max(Low, std::min(Value, High));
}

}  // namespace

QPoint PanelPlace(const QRect& Window, const QRect& Chart, const QSize& Panel,
                  const QRect& Screen) {
    const int Top = Within(Window.top(), Screen.top(), Screen.bottom() + 1 - Panel.height());
    const int Candidates[] = {Window.right() + 1 + Gap, Window.left() - Gap - Panel.width(),
                              Chart.right() + 1 + Gap, Chart.left() - Gap - Panel.width()};
    for (const int Left : Candidates)
        if (Left >= Screen.left() && Left + Panel.width() <= Screen.right() + 1) return {Left, Top};
    // No room beside the chart: against the screen's edge on the side with more room.
    const bool Right = Screen.right() - Chart.right() >= Chart.left() - Screen.left();
    return {Right ? std::max(Screen.left(), Screen.right() + 1 - Panel.width()) : Screen.left(),
            Top};
}
