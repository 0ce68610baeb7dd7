// SPDX-License-Identifier: GPL-3.0-or-later
// What the pointer and the keys do on the main window's chart. The window holds one current tool
// (the read-out when no other is taken up) and hands it every press, move, release and key; a new
// tool taken up ends the one before it, so that two never share the chart.
#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

class TChartTool {
  public:
    virtual ~TChartTool() = default;

    // The left button pressed at X, Y (chart pixels, fractional on a zoomed chart): true when the
    // tool used it; an unused press goes on to the window.
    virtual bool Press(double /*X*/, double /*Y*/) { return false; }
    // The pointer moved to X, Y over the chart, with or without a button held.
    virtual void Move(double X, double Y) = 0;
    // The left button released.
    virtual void Release(double /*X*/, double /*Y*/) {}
    // A double click of the left button (its second press): true when used.
    virtual bool DoubleClick() { return false; }
    // A key pressed in the window: true when it was the tool's; others go on to the menu's
    // shortcuts and the latitude keys.
    virtual bool Key(const QKeyEvent& /*Event*/) { return false; }
    // Another tool takes the chart: this one ends keeping what it did, as its own Enter would.
    virtual void End() {}
    // What the tool works on was replaced or removed: it stops without a word, keeping nothing.
    virtual void Cancel() {}
    // How to use the tool, for the status line while it waits; a blank for none.
    virtual QString Hint() const { return QStringLiteral(" "); }
    // The pointer's shape over the chart while the tool is current.
    virtual Qt::CursorShape Cursor() const { return Qt::ArrowCursor; }
};
