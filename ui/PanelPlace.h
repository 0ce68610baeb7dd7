// SPDX-License-Identifier: GPL-3.0-or-later
// Where a panel of the main window opens: beside the window, where the screen has room, so that
// it never covers the chart it belongs to unless the screen leaves no other place.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner of a panel's frame of size Panel: right of the window's frame Window, else
// left of it, else right of the chart over the window's buttons, else left of the chart; kept
// on Screen (its available area) and level with the window's top where it can be. All in global
// coordinates.
QPoint PanelPlace(const QRect& Window, const QRect& Chart, const QSize& Panel, const QRect& Screen);
