// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two windows as the main block makes them, for GUI tests that drive them with
// real events. Each test gets a fresh main window and About box.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <optional>

#include "ui/ProgramWindows.h"

class QMenu;

class TWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the main window and waits until it is on the (offscreen) screen.
    void ShowForm();
    // The chart as the window shows it, in the form RenderScreenChart's pictures compare with.
    QImage ShownChart() const;

    std::optional<TProgramWindows> Windows;
    TSunMainForm1* Form = nullptr;  // the main window of Windows
};

// A test fixture whose main window is already showing.
class TShownWindowTest : public TWindowTest {
  protected:
    void SetUp() override {
        TWindowTest::SetUp();
        ShowForm();
    }
};

// A main window that is showing and active, as a user's is when keys and menus reach it; a popup
// left open by a test is closed after it.
class TActiveWindowTest : public TShownWindowTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The menu the window system shows open, if any.
    static QMenu* OpenPopup();
};
