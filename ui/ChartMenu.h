// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's context menu and the window's shortcuts for it: the place and time, back to the
// classic chart, the projection, the horizon, copy, save, print and about. The menu holds what the
// designed layout has no room for; none of it takes the focus from the window.
#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QActionGroup;
class QMenu;
class TSunMainForm1;

class TChartMenu : public QObject {
  public:
    explicit TChartMenu(TSunMainForm1& Form);

    QMenu* Menu;
    QAction* PlaceAndTime;  // Ctrl+L
    QAction* ClassicChart;
    QMenu* LayoutMenu;
    QActionGroup* Layouts;      // Polar, then Rectangular, checkable
    QMenu* ProjectionMenu;      // greyed on the rectangular layout, which has none
    QActionGroup* Projections;  // one checkable action per projection, in AllProjections order
    QMenu* HorizonMenu;
    QAction* LoadHorizon;
    QAction* DrawHorizon;  // checked while the horizon is drawn by clicks
    QAction* SaveHorizon;
    QAction* ClearHorizon;
    QAction* SolarAccess;  // greyed, with a tooltip saying why, on the classic chart
    QAction* CopyChart;    // Ctrl+C
    QAction* SaveChartAs;  // Ctrl+S
    QAction* Print;        // Ctrl+P
    QAction* About;        // F1
    QAction* OpenMenu;     // the Menu key and Shift+F10

    // Runs the command whose shortcut a key press of the user is; false for any other key.
    bool HandleKey(const QKeyEvent& Event);
    // Opens the menu at a point of the chart image (its own pixels).
    void PopUpAt(int X, int Y);
    // Checks the layout and the projection the window draws and whether a horizon is drawn by
    // clicks; enables Classic Chart and Solar Access only on a site chart, and Save and Clear of
    // the horizon only with one.
    void Update();

  private:
    TSunMainForm1& Form_;
};
