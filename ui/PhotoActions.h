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

class TChartZone;
class TPhotoPicture;
class TSunMainForm1;

class TPhotoActions : public QObject {
  public:
    // Does what the chart menu's photo items say: From Photo in the Horizon menu, and the Photo
    // menu.
    explicit TPhotoActions(TSunMainForm1& Form);
    ~TPhotoActions() override;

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
    bool Aligning() const;
    // Enables the Photo menu only with a photo and checks Show while the chart shows it.
    void Update();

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
    // Whether the chart's current tool is one of the photo's.
    bool UsingPhotoTool() const;
    void MakeTools();

    // The chart's tools for the photo: its alignment by drags and keys, and the landmark's pick.
    class TAlignTool;
    class TLandmarkTool;

    TSunMainForm1& Form_;
    std::shared_ptr<const TPhotoPicture> Picture_;
    std::string PhotoName_;  // the file name without its folder
    TPhotoInfo Info_;        // what its EXIF says
    std::unique_ptr<TAlignTool> Align_;
    std::unique_ptr<TLandmarkTool> Landmark_;
};
