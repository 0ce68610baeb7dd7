// SPDX-License-Identifier: GPL-3.0-or-later
// The photo of the sky in the main window: "Horizon → From Photo…" opens one, lays it under the
// chart and traces its skyline into the horizon, as if that had been loaded; the Photo menu hides,
// shows or removes it, aligns it by hand and traces it again.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "chart/ChartView.h"
#include "horizon/HorizonProfile.h"
#include "photo/PhotoAlignment.h"
#include "photo/PhotoInfo.h"

class QAction;
class QKeyEvent;
class QMenu;
class TChartZone;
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
    QAction* Align;  // checkable: checked while the photo is being aligned
    QAction* Landmark;
    QAction* TraceAgain;
    QAction* SunAtPhotoTime;  // greyed without the photo's time or on the classic chart

    void FromPhotoClick();
    void HideShowClick();
    void RemoveClick();
    // Starts aligning the photo by drags and keys on the chart, or ends it, kept, when it runs.
    void AlignClick();
    // The next click on the chart picks a landmark; its typed compass azimuth turns the photo.
    void LandmarkClick();
    // Traces the photo as it is placed now into the horizon, as if that had been loaded.
    void TraceAgainClick();
    // Turns the photo so that its brightest spot near the sun's place at the photo's time, on
    // the chart's site, lies on that place.
    void SunAtPhotoTimeClick();
    // When the photo tells where it was taken, asks whether to draw the chart there; never
    // applied unasked.
    void OfferPhotoPlace();
    bool Aligning() const { return Aligning_; }
    // The alignment's keys while it runs: true when Event was one of them.
    bool HandleKey(const QKeyEvent& Event);
    // Enables the Photo menu only with a photo and checks Hide/Show while the chart shows it.
    void Update();

    // What Save Horizon writes for Horizon: with "traced from PHOTO" first when it is the profile
    // traced last, as traced.
    std::string HorizonFileText(const THorizonProfile& Horizon) const;

    // The photo opened last; none before one is or after Remove.
    const std::shared_ptr<const TPhotoPicture>& Picture() const { return Picture_; }

  private:
    // When the photo was taken, if its year is one the charts draw; else none.
    std::optional<TPhotoClock> ChartTaken() const;
    // The zone of the UTC offset the photo states; none when it states none.
    static std::optional<TChartZone> PhotoClockZone(const TPhotoInfo& Info);
    void Show(const TChartView& Next);
    // Next with Profile as its horizon (none if empty), handed over as if loaded.
    void ShowTraced(TChartView Next, const THorizonProfile& Profile);
    // The photo placed by Geometry, shown under the chart.
    void Place(const TPhotoGeometry& Geometry);
    void EndAlignment(bool Keep);
    void AlignHint();
    bool Press(int X, int Y);
    void Move(int X, int Y);
    void Release();

    TSunMainForm1& Form_;
    std::shared_ptr<const TPhotoPicture> Picture_;
    std::string PhotoName_;                          // the file name without its folder
    TPhotoInfo Info_;                                // what its EXIF says
    std::shared_ptr<const THorizonProfile> Traced_;  // the profile traced last
    std::string TracedFrom_;                         // the file name it was traced from
    bool Aligning_ = false;
    TPhotoGeometry AlignStart_;       // what Escape goes back to
    std::optional<TAlignGrab> Grab_;  // while a drag runs
    TSkyPoint PressAt_{0, 0};
    TPhotoGeometry AtPress_;
    bool PickingLandmark_ = false;
};
