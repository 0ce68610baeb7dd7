// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SUNMAIN2.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <string>

#include "chart/ChartPlan.h"
#include "chart/LatitudeText.h"
#include "chart/PrintedChart.h"
#include "chart/Release.h"
#include "chart/ScreenChart.h"
#include "chart/SiteChart.h"
#include "chart/SunHere.h"
#include "horizon/HorizonProfile.h"
#include "places/Gazetteer.h"
#include "qt/ChartImage.h"
#include "solar/CompassAzimuth.h"
#include "solar/M_Sonne.h"
#include "solar/U_Mathe.h"
#include "ui/About.h"
#include "ui/ArialPixels.h"
#include "ui/ChartMenu.h"
#include "ui/ChartTool.h"
#include "ui/HorizonDrawTool.h"
#include "ui/PhotoActions.h"
#include "ui/SolarAccessPanel.h"
#include "ui/SpinButton.h"
#include "ui/StatusAnnouncer.h"
#include "ui/VirtualKeys.h"

TSunMainForm1* SunMainForm1 = nullptr;

namespace {

QString Latin1(const std::string& Text) {
    return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
}

QPushButton* NewSpeedButton(QWidget* Parent, const char* Caption, int Left, int Top) {
    auto* Button = new QPushButton(QString::fromLatin1(Caption), Parent);
    Button->setFocusPolicy(Qt::NoFocus);
    Button->setFont(ArialPixels(20));
    Button->setGeometry(Left, Top, 130, 49);
    return Button;
}

QLabel* NewLabel(QWidget* Parent, const char* Caption, int Left, int Top) {
    auto* Label = new QLabel(QString::fromLatin1(Caption), Parent);
    Label->setFocusPolicy(Qt::NoFocus);
    Label->setFont(ArialPixels(20));
    Label->move(Left, Top);
    Label->adjustSize();
    return Label;
}

void Describe(QWidget* Control, const QString& Name, const QString& Description) {
    Control->setAccessibleName(Name);
    Control->setAccessibleDescription(Description);
}

// The latitude without its sign, with Decimals decimals, then the North or South suffix.
QString LatitudeWords(double Latitude, int32_t Decimals, const char* North, const char* South) {
    return Latin1(HemisphereText(Latitude, 1, Decimals, North, South));
}

// How long a passing status message stays.
constexpr int PassingStatusTime = 5000;  // ms

// The chart's tool when no other is taken up: the read-out under the pointer.
class TReadOutTool : public TChartTool {
  public:
    explicit TReadOutTool(TSunMainForm1& Form) : Form_(Form) {}
    void Move(double X, double Y) override { Form_.Image1MouseMove(X, Y); }
    QString Hint() const override {
        // The classic chart's line is blank beside the sky.
        if (!Form_.View.Site) return QStringLiteral(" ");
        return QStringLiteral(
            " Point at the chart for the sun's place there and when it stands there; right "
            "click for the chart menu ");
    }

  private:
    TSunMainForm1& Form_;
};

// A site chart's azimuth in compass degrees, as its scale and horizon files have it, to the
// tenth shown: north is 0.0, never 360.0.
double ShownCompass(double FromSouth) {
    const double Tenths = std::round(CompassFromSouthAzimuth(FromSouth) * 10) / 10;
    return Tenths >= 360 ? Tenths - 360 : Tenths;
}

}  // namespace

TSunMainForm1::TSunMainForm1(QWidget* Parent) : QWidget(Parent), Dialogs(ModalDialogs(*this)) {
    // The window as designed; FormCreate then lays it out for the client size.
    setWindowTitle(QStringLiteral("Helivar  (c) 2026 the Helivar authors"));
    setFont(ArialPixels(13));
    setFocusPolicy(Qt::NoFocus);
    move(436, 209);

    Image1 = new TChartImage(this);
    Image1->setGeometry(8, 8, 681, 521);

    SpeedButton1 = NewSpeedButton(this, "Print", 584, 216);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    SpeedButton2 = NewSpeedButton(this, "Info", 584, 288);
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });

    SpinButton1 = new TSpinButton(this);
    SpinButton1->setGeometry(584, 32, 33, 49);
    SpinButton1->OnUpClick = [this] { SpinButton1UpClick(); };
    SpinButton1->OnDownClick = [this] { SpinButton1DownClick(); };

    Label1 = NewLabel(this, "", 632, 56);
    Label2 = NewLabel(this, "Latitude", 632, 32);

    ExitBtn = NewSpeedButton(this, "Exit", 584, 360);
    connect(ExitBtn, &QPushButton::clicked, this, [this] { ExitBtnClick(); });

    StatusBar = new QLabel(QStringLiteral("."), this);
    // Names of files and what a photo says of itself pass through here: never markup.
    StatusBar->setTextFormat(Qt::PlainText);
    StatusBar->setFocusPolicy(Qt::NoFocus);
    StatusBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    StatusBar->setLineWidth(1);
    StatusBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StatusBar->setGeometry(8, 544, 673, 33);

    // The names and descriptions that change with the latitude are set with each chart.
    Image1->setAccessibleName(QStringLiteral("Sun chart"));
    Describe(SpeedButton1, QStringLiteral("Print"),
             QStringLiteral("Prints the sun chart on one landscape page"));
    Describe(SpeedButton2, QStringLiteral("Info"),
             QStringLiteral("Tells what a sun chart is and shows the release"));
    Describe(ExitBtn, QStringLiteral("Exit"), QStringLiteral("Closes Helivar"));
    Describe(SpinButton1, QStringLiteral("Latitude steps"),
             QStringLiteral("Steps the latitude one degree north or south"));
    Describe(SpinButton1->UpButton, QStringLiteral("Latitude north"),
             QStringLiteral("One degree north"));
    Describe(SpinButton1->DownButton, QStringLiteral("Latitude south"),
             QStringLiteral("One degree south"));
    Describe(Label2, QStringLiteral("Latitude"), QStringLiteral("Caption of the latitude"));
    Label1->setAccessibleDescription(
        QStringLiteral("The latitude of the chart; the arrow keys, Page Up, Page Down, Home and "
                       "End change it"));
    StatusBar->setAccessibleDescription(
        QStringLiteral("Solar elevation and azimuth of the point under the pointer"));
    UpdateStatusName(StatusBar);

    Announcer = new TStatusAnnouncer(StatusBar);
    StatusTimer = new QTimer(this);
    StatusTimer->setSingleShot(true);
    StatusTimer->setInterval(PassingStatusTime);
    connect(StatusTimer, &QTimer::timeout, this, [this] { EndPassingStatus(); });

    // Whatever the pointer and the keys do on the chart goes to the current tool.
    ReadOut_ = std::make_unique<TReadOutTool>(*this);
    Drawing_ = std::make_unique<THorizonDrawTool>(*this);
    Tool_ = ReadOut_.get();
    Image1->OnMouseMove = [this](double X, double Y) { Tool_->Move(X, Y); };
    Image1->OnLeftPress = [this](int X, int Y) { return Tool_->Press(X, Y); };
    Image1->OnLeftRelease = [this](double X, double Y) { Tool_->Release(X, Y); };
    Image1->OnLeftDoubleClick = [this] { return Tool_->DoubleClick(); };
    // The classic chart's reading stays when the pointer leaves; elsewhere it would mislead.
    Image1->OnLeave = [this] {
        if (View.Site || Tool_ != ReadOut_.get()) ShowStatus(Tool_->Hint());
    };

    ChartMenu = new TChartMenu(*this);
    ConnectChartMenu();
    FormCreate();
    PhotoActions = new TPhotoActions(*this);
}

void TSunMainForm1::FormCreate() {
    constexpr int32_t W = MainClientWidth;
    constexpr int32_t H = MainClientHeight;
    resize(W, H);
    // Smaller, the chart would cover the buttons and the status line would leave the window.
    setMinimumSize(W, H);
    LayOut(W, H);

    SunPos.Init();
    ShowLatitude(51.0);
}

bool TSunMainForm1::LayOut(int32_t W, int32_t H) {
    Label1->move(W - 100, Label1->y());
    Label2->move(W - 100, Label2->y());
    SpinButton1->move(W - 150, SpinButton1->y());
    ExitBtn->move(W - 150, ExitBtn->y());
    SpeedButton1->move(W - 150, SpeedButton1->y());
    SpeedButton2->move(W - 150, SpeedButton2->y());
    ExitBtn->move(ExitBtn->x(), H - 90);
    SpeedButton2->move(SpeedButton2->x(), H - 170);
    SpeedButton1->move(SpeedButton1->x(), H - 250);
    StatusBar->setGeometry(3, H - 25, W - 6, 22);

    // Beyond the designed size the chart grows into the room left of the buttons and above the
    // status line, as large as both allow, centred in it; at the designed size it fills it.
    const int32_t RoomWidth = W - (MainClientWidth - ChartImageWidth);
    const int32_t RoomHeight = H - (MainClientHeight - ChartImageHeight);
    const double Zoom = std::max(
        1.0, std::min(double(RoomWidth) / ChartImageWidth, double(RoomHeight) / ChartImageHeight));
    const QPoint Origin(
        std::max(0, int32_t(std::lround((RoomWidth - ChartImageWidth * Zoom) / 2))),
        std::max(0, int32_t(std::lround((RoomHeight - ChartImageHeight * Zoom) / 2))));
    if (Zoom == Image1->Zoom() && Origin == Image1->pos()) return false;
    Image1->Place(Origin, Zoom);
    return true;
}

void TSunMainForm1::ChangeLatitude(double Step) {
    ShowLatitude(Latitude_ + Step);
}

void TSunMainForm1::ShowLatitude(double Latitude) {
    Latitude_ = MinReal(90, MaxReal(-90, Latitude));
    TChartView Moved = View;
    if (Moved.Site && Moved.Site->Settings().Site.Latitude != Latitude_)
        Moved.Site = std::make_shared<const TSiteChart>(Moved.Site->WithLatitude(Latitude_));
    ShowView(Moved);
}

void TSunMainForm1::ShowView(const TChartView& NewView) {
    const bool WasSite = View.Site != nullptr;
    View = NewView;
    if (View.Site) Latitude_ = View.Site->Settings().Site.Latitude;
    Label1->setText(Latin1(HemisphereText(Latitude_, 5, 1, "\xB0N ", "\xB0S ")));
    Label1->adjustSize();
    Label1->setAccessibleName(QStringLiteral("Latitude ") +
                              LatitudeWords(Latitude_, 1, "\xB0 north", "\xB0 south"));
    if (View.Site) {
        const TSiteChart& Site = *View.Site;
        Image1->setAccessibleDescription(QString::fromStdString("Sun chart " + Site.TitleText() +
                                                                ", " + Site.HoursText() + ", " +
                                                                Site.ZoneYearText()));
    } else {
        Image1->setAccessibleDescription(QStringLiteral("Sun chart for ") +
                                         LatitudeWords(Latitude_, 2, "\xB0N", "\xB0S"));
    }
    ChartLatitude = Latitude_;
    View.Latitude = ChartLatitude;
    DrawSunChart(*Image1, View);
    // What the classic chart's line says (its start's mark, its read-out, its print) is not the
    // site chart's: a site chart starts its line afresh.
    if (View.Site && !WasSite) ShowStatus(Tool_->Hint());
    ChartMenu->Update(View, DrawingHorizon());
    if (AccessPanel) AccessPanel->ChartChanged(View);
}

void TSunMainForm1::FormKeyDown(uint16_t& Key, Qt::KeyboardModifiers /*Shift*/) {
    switch (Key) {
        case VK_PRIOR:
            ChangeLatitude(10);
            break;
        case VK_NEXT:
            ChangeLatitude(-10);
            break;
        case VK_END:
            ChangeLatitude(-180);
            break;
        case VK_HOME:
            ChangeLatitude(180);
            break;
        case VK_LEFT:
            ChangeLatitude(10);
            break;
        case VK_UP:
            ChangeLatitude(1);
            break;
        case VK_RIGHT:
            ChangeLatitude(-10);
            break;
        case VK_DOWN:
            ChangeLatitude(-1);
            break;
        default:
            break;
    }
}

void TSunMainForm1::keyPressEvent(QKeyEvent* Event) {
    // The chart's tool first, then the menu's shortcuts, then the latitude.
    if (Tool_->Key(*Event)) return;
    if (ChartMenu->HandleKey(*Event)) return;
    uint16_t Key = VirtualKeyCode(Event->key());
    FormKeyDown(Key, Event->modifiers());
    // The key is not marked as handled.
    QWidget::keyPressEvent(Event);
}

void TSunMainForm1::FormResize() {
    if (LayOut(std::max(width(), MainClientWidth), std::max(height(), MainClientHeight)))
        DrawSunChart(*Image1, View);
}

void TSunMainForm1::resizeEvent(QResizeEvent* Event) {
    FormResize();
    QWidget::resizeEvent(Event);
}

TSunMainForm1::~TSunMainForm1() = default;

void TSunMainForm1::SpinButton1UpClick() {
    ChangeLatitude(1);
}

void TSunMainForm1::SpinButton1DownClick() {
    ChangeLatitude(-1);
}

void TSunMainForm1::SpeedButton1Click() {
    PrintChart();
}

void TSunMainForm1::SpeedButton2Click() {
    const std::string Text = "Release  " + FormatReal(ReleaseNumber, 4, 2);
    AboutBox->Version->setText(Latin1(Text));
    AboutBox->Version->setAccessibleName(AboutBox->Version->text().simplified());
    AboutBox->ShowChartText(View.Site.get());
    AboutBox->exec();
}

void TSunMainForm1::ExitBtnClick() {
    close();
}

void TSunMainForm1::closeEvent(QCloseEvent* Event) {
    if (!HorizonEditsSettled()) {
        Event->ignore();
        return;
    }
    QWidget::closeEvent(Event);
}

void TSunMainForm1::ShowStatus(const QString& Text, TStatusLife Life) {
    StatusBar->setText(Text);
    if (Life == TStatusLife::Passing)
        StatusTimer->start();
    else if (StatusTimer->isActive())
        StatusTimer->stop();
    Announcer->Changed();
}

void TSunMainForm1::EndPassingStatus() {
    StatusTimer->stop();
    ShowStatus(Tool_->Hint());
}

void TSunMainForm1::TakeTool(TChartTool& Tool) {
    if (Tool_ == &Tool) return;
    EndTool();
    Tool_ = &Tool;
    if (Tool.Cursor() == Qt::ArrowCursor)
        Image1->unsetCursor();
    else
        Image1->setCursor(Tool.Cursor());
    ShowStatus(Tool.Hint());
}

void TSunMainForm1::EndTool() {
    // The read-out is current before the tool ends, so that what it redraws sees it ended.
    TChartTool* Ending = Tool_;
    Tool_ = ReadOut_.get();
    Image1->unsetCursor();
    Ending->End();
}

void TSunMainForm1::CancelTool() {
    TChartTool* Stopping = Tool_;
    Tool_ = ReadOut_.get();
    Image1->unsetCursor();
    Stopping->Cancel();
}

bool TSunMainForm1::HorizonUnsaved() const {
    if (!View.Horizon || View.Horizon == SavedHorizon_) return false;
    const THorizonSource& Source = View.Horizon->Source();
    return Source.Origin == THorizonOrigin::Clicks || Source.Corrected;
}

bool TSunMainForm1::HorizonEditsSettled() {
    // A drawing under way is part of the edits.
    if (UsingTool(*Drawing_) && HorizonUnsaved()) EndTool();
    if (!HorizonUnsaved()) return true;
    switch (Dialogs.SaveChanges(
        QStringLiteral("The horizon drawn by clicks is not saved. Save it first?"))) {
        case TSaveChoice::Save:
            SaveHorizonClick();
            return !HorizonUnsaved();
        case TSaveChoice::Discard:
            return true;
        case TSaveChoice::Cancel:
            break;
    }
    return false;
}

QString TSunMainForm1::SkyReadingText(double X, double Y) const {
    // Pure geometry against the frame the chart last published.
    const TSkyReading Sky = ScreenMapping(View).Read(X, Y);
    if (!Sky.OnSky) return {};
    // The classic chart counts from south, west positive; a site chart as its scale does.
    const double Azimuth = View.Site ? ShownCompass(Sky.Azimuth) : Sky.Azimuth;
    return Latin1(" Solar elevation =" + FormatReal(Sky.Elevation, 6, 1) +
                  "\xB0    Solar azimuth =" + FormatReal(Azimuth, 6, 1) + "\xB0 ");
}

void TSunMainForm1::Image1MouseMove(double X, double Y) {
    const QString Reading = SkyReadingText(X, Y);
    if (Reading.isEmpty()) {
        ShowStatus(QStringLiteral(" "));
        return;
    }
    if (!View.Site) {
        ShowStatus(Reading);
        return;
    }
    if (SunHereChart_ != View.Site) {
        SunHere_ = std::make_unique<TSunHereFinder>(*View.Site);
        SunHereChart_ = View.Site;
    }
    const TSkyReading Sky = ScreenMapping(View).Read(X, Y);
    const std::vector<double> Here = SunHere_->Find(Sky.Elevation, Sky.Azimuth);
    // The sun stands there then, but a point below the skyline never sees it.
    const bool Behind =
        !Here.empty() && View.Horizon &&
        Sky.Elevation < View.Horizon->ElevationAt(CompassFromSouthAzimuth(Sky.Azimuth));
    ShowStatus(Reading + QStringLiteral("   ") + QString::fromStdString(SunHere_->Text(Here)) +
               (Behind ? QStringLiteral(", behind the skyline ") : QStringLiteral(" ")));
}
