// SPDX-License-Identifier: GPL-3.0-or-later
// The photo of the sky in the main window: "Horizon → From Photo…" opens one, lays it under the
// chart and traces its skyline into the horizon, as if that had been loaded; the Photo menu hides,
// shows or removes it.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "ChartView.h"

class QAction;
class QMenu;
class TPhotoPicture;
class TSunMainForm1;

class TPhotoActions : public QObject {
  public:
    // Adds its items to the form's chart menu: From Photo to the Horizon menu, and a Photo menu.
    explicit TPhotoActions(TSunMainForm1& Form);

    QAction* FromPhoto;
    QMenu* PhotoMenu;   // greyed without a photo
    QAction* HideShow;  // checkable: checked while the photo is shown
    QAction* Remove;

    void FromPhotoClick();
    void HideShowClick();
    void RemoveClick();
    // Enables the Photo menu only with a photo and checks Hide/Show while the chart shows it.
    void Update();

    // The photo opened last; none before one is or after Remove.
    const std::shared_ptr<const TPhotoPicture>& Picture() const { return Picture_; }

  private:
    void Show(const TChartView& Next);

    TSunMainForm1& Form_;
    std::shared_ptr<const TPhotoPicture> Picture_;
};
