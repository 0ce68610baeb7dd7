// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's tool for drawing the horizon by clicks: each click adds the point of the sky under
// the pointer, Backspace takes the last back, Enter or a double click ends, Escape cancels.
#pragma once

#include <memory>

#include "chart/ChartView.h"
#include "ui/ChartTool.h"

class THorizonProfile;
class THorizonSketch;
class TSunMainForm1;

// View with Profile as its horizon; none when the profile is empty.
TChartView WithHorizon(TChartView View, const THorizonProfile& Profile);

class THorizonDrawTool : public TChartTool {
  public:
    explicit THorizonDrawTool(TSunMainForm1& Form);
    ~THorizonDrawTool() override;

    // Starts a drawing that adds to Start, the horizon shown.
    void Begin(const THorizonProfile& Start);

    bool Press(double X, double Y) override;
    void Move(double X, double Y) override;
    bool DoubleClick() override;
    bool Key(const QKeyEvent& Event) override;
    void End() override;
    void Cancel() override;
    QString Hint() const override;
    Qt::CursorShape Cursor() const override { return Qt::CrossCursor; }

  private:
    TSunMainForm1& Form_;
    std::unique_ptr<THorizonSketch> Sketch_;  // none while the tool is not current
};
