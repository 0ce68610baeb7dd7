// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's context menu and the window's shortcuts for it: the place and time, back to the
// classic chart, the layout, the projection, the horizon, the photo, copy, save, print and about.
// The menu holds what the designed layout has no room for; none of it takes the focus from the
// window. The menu only builds its actions: the window connects them to what they do.
#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QActionGroup;
class QMenu;
class QWidget;
struct TChartView;

class TChartMenu : public QObject {
  public:
    // The menu and its actions, owned by Window.
    explicit TChartMenu(QWidget& Window);

    QMenu* Menu;
    QAction* PlaceAndTime;  // Ctrl+L
    QAction* ClassicChart;
    QMenu* LayoutMenu;
    QActionGroup* Layouts;      // Polar, then Rectangular, checkable; each holds its TChartLayout
    QMenu* ProjectionMenu;      // greyed on the rectangular layout, which has none
    QActionGroup* Projections;  // one checkable action per TProjection, in AllProjections order
    QMenu* HorizonMenu;
    QAction* LoadHorizon;
    QAction* FromPhoto;
    QAction* DrawHorizon;  // checked while the horizon is drawn by clicks
    QAction* SaveHorizon;
    QAction* ClearHorizon;
    QMenu* PhotoMenu;         // greyed without a photo (the photo's actions say when)
    QAction* ShowPhoto;       // checkable: checked while the photo is shown
    QAction* AlignPhoto;      // checkable: checked while the photo is being aligned
    QAction* Landmark;        // the next click picks a landmark
    QAction* SunAtPhotoTime;  // greyed without the photo's time or on the classic chart
    QAction* TraceAgain;
    QAction* RemovePhoto;
    QAction* SolarAccess;  // Ctrl+R; greyed, with a tooltip saying why, on the classic chart
    QAction* CopyChart;    // Ctrl+C
    QAction* SaveChartAs;  // Ctrl+S
    QAction* Print;        // Ctrl+P
    QAction* About;        // F1
    QAction* OpenMenu;     // the Menu key and Shift+F10

    // Runs the command whose shortcut a key press of the user is; false for any other key.
    bool HandleKey(const QKeyEvent& Event);
    // Checks the layout and the projection of View, and Draw while a horizon is drawn by clicks;
    // enables Classic Chart and Solar Access only on a site chart, and Save and Clear of the
    // horizon only with one.
    void Update(const TChartView& View, bool DrawingHorizon);
};
