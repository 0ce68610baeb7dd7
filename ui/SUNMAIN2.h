// The main window: the sun chart for the current latitude, the latitude's spin button and label,
// the Print, Info and Exit buttons and the status line.
#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
class QPrintDialog;
class QPushButton;
class TChartImage;
class TSpinButton;

// Every position set at creation comes from these, not from the size the window actually gets.
inline constexpr int32_t MainClientWidth = 780;
inline constexpr int32_t MainClientHeight = 580;

class TSunMainForm1 : public QWidget {
  public:
    explicit TSunMainForm1(QWidget* Parent = nullptr);

    TChartImage* Image1;
    QPushButton* SpeedButton1;  // Print
    QPushButton* SpeedButton2;  // Info
    TSpinButton* SpinButton1;
    QPrintDialog* PrintDialog1 = nullptr;  // made by the print job when it first runs
    QLabel* Label1;                        // the latitude
    QLabel* Label2;                        // "Latitude"
    QPushButton* ExitBtn;
    QLabel* StatusBar;

    void FormCreate();
    // The only way the latitude changes: clamps to the poles, writes the label, redraws.
    void ChangeLatitude(double Step);
    // Key is a virtual-key code (33..40 step the latitude); modifiers make no difference.
    void FormKeyDown(uint16_t& Key, Qt::KeyboardModifiers Shift);
    void FormResize();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ExitBtnClick();
    void Image1MouseMove(int X, int Y);

    void PrintChart();

  protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

  private:
    double FLatitude = 51.0;
};

extern TSunMainForm1* SunMainForm1;
