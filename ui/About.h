// SPDX-License-Identifier: GPL-3.0-or-later
// The information box: product name, release, author credit and a short text on reading a sun
// chart. Created hidden at start; the Info button fills in the release and shows it modally.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TSiteChart;

inline constexpr int AboutClientWidth = 490;
inline constexpr int AboutClientHeight = 433;

class TAboutBox : public QDialog {
  public:
    explicit TAboutBox(QWidget* Parent = nullptr);

    QFrame* Panel1;
    QPushButton* OKButton;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QPlainTextEdit* Memo1;

    // The memo's text for the chart shown: the classic chart's (none), or on a site chart a first
    // section that names the chart's place and clock.
    void ShowChartText(const TSiteChart* Site);

  protected:
    // There is no cancel button, so Escape leaves the box open; the title bar's close button
    // still closes it with the result Rejected.
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
};

extern TAboutBox* AboutBox;
