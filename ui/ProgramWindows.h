// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two windows as the main block makes them: the main window and the About box it
// owns (so that closing the box hands the focus back), named by SunMainForm1 and AboutBox while
// they live. The main block, the GUI tests, the window benchmark and the screenshot program all
// make them through this.
#pragma once

#include <memory>

#include "ui/SUNMAIN2.h"

struct THelivarStart;

class TProgramWindows {
  public:
    TProgramWindows();
    ~TProgramWindows();
    TProgramWindows(const TProgramWindows&) = delete;
    TProgramWindows& operator=(const TProgramWindows&) = delete;

    TSunMainForm1& Main() { return *Main_; }
    // Shows the chart the command line chose: with no option, the classic chart at 51 degrees.
    void StartWith(const THelivarStart& Start);

  private:
    std::unique_ptr<TSunMainForm1> Main_;
};
