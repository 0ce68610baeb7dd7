// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's tools of the photo under it, for the photo's actions alone: its alignment by drags
// and keys, and the pick of a landmark.
#pragma once

#include <optional>

#include "photo/PhotoAlignment.h"
#include "ui/ChartTool.h"
#include "ui/PhotoActions.h"

// Drags and keys on the chart move, size and turn the photo; Enter keeps, Escape undoes.
class TPhotoActions::TAlignTool : public TChartTool {
  public:
    explicit TAlignTool(TPhotoActions& Photo) : Photo_(Photo) {}

    bool Press(double X, double Y) override;
    void Move(double X, double Y) override;
    void Release(double, double) override { Grab_.reset(); }
    bool Key(const QKeyEvent& Event) override;
    void End() override;
    void Cancel() override { Grab_.reset(); }
    QString Hint() const override;
    Qt::CursorShape Cursor() const override { return Qt::SizeAllCursor; }

    TPhotoGeometry Start;  // what Escape goes back to

  private:
    TPhotoActions& Photo_;
    std::optional<TAlignGrab> Grab_;  // while a drag runs
    TSkyPoint PressAt_{0, 0};
    TPhotoGeometry AtPress_;
};

// The next click on the chart picks the landmark whose azimuth the user then types.
class TPhotoActions::TLandmarkTool : public TChartTool {
  public:
    explicit TLandmarkTool(TPhotoActions& Photo) : Photo_(Photo) {}

    bool Press(double X, double Y) override;
    void Move(double X, double Y) override;
    bool Key(const QKeyEvent& Event) override;
    QString Hint() const override {
        return QStringLiteral(
            " Click the landmark on the chart, then type its azimuth; Esc cancels ");
    }
    Qt::CursorShape Cursor() const override { return Qt::CrossCursor; }

  private:
    TPhotoActions& Photo_;
};
