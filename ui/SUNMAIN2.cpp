// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SUNMAIN2.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <string>

#include "chart/ChartPlan.h"
#include "chart/LatitudeText.h"
#include "chart/PrintedChart.h"
#include "chart/Release.h"
#include "chart/ScreenChart.h"
#include "chart/SiteChart.h"
#include "chart/SunHere.h"
#include "horizon/HorizonSketch.h"
#include "places/Gazetteer.h"
#include "qt/ChartImage.h"
#include "solar/M_Sonne.h"
#include "solar/U_Mathe.h"
#include "ui/About.h"
#include "ui/ArialPixels.h"
#include "ui/ChartMenu.h"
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

    Announcer_ = new TStatusAnnouncer(StatusBar);
    Image1->OnMouseMove = [this](int X, int Y) {
        Image1MouseMove(X, Y);
        Announcer_->Changed();
    };
    Image1->OnLeftPress = [this](int X, int Y) { return AddHorizonPoint(X, Y); };
    Image1->OnLeftDoubleClick = [this] {
        if (!Sketch_) return false;
        EndHorizonDrawing(true);
        return true;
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

    SunPos.Init();
    ShowLatitude(51.0);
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
    DrawSunChart(*Image1, View);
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
    if (Sketch_ && HandleDrawingKey(*Event)) return;
    if (PhotoActions && PhotoActions->HandleKey(*Event)) return;
    if (ChartMenu && ChartMenu->HandleKey(*Event)) return;
    uint16_t Key = VirtualKeyCode(Event->key());
    FormKeyDown(Key, Event->modifiers());
    // The key is not marked as handled.
    QWidget::keyPressEvent(Event);
}

void TSunMainForm1::FormResize() {}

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
    AboutBox->exec();
}

void TSunMainForm1::ExitBtnClick() {
    close();
}

void TSunMainForm1::Image1MouseMove(int X, int Y) {
    // Pure geometry against the frame the chart last published.
    const TSkyReading Sky = ScreenMapping(View).Read(X, Y);
    if (!Sky.OnSky) {
        StatusBar->setText(Sketch_ ? DrawingHint() : QStringLiteral(" "));
        return;
    }
    const QString Reading =
        Latin1(" Solar elevation =" + FormatReal(Sky.Elevation, 6, 1) +
               "\xB0    Solar azimuth =" + FormatReal(Sky.Azimuth, 6, 1) + "\xB0 ");
    if (Sketch_) {
        // The line has no room for the times as well.
        StatusBar->setText(Reading + QStringLiteral("  ") + DrawingHint());
        return;
    }
    if (!View.Site) {
        StatusBar->setText(Reading);
        return;
    }
    if (SunHereChart_ != View.Site) {
        SunHere_ = std::make_unique<TSunHereFinder>(*View.Site);
        SunHereChart_ = View.Site;
    }
    StatusBar->setText(
        Reading + QStringLiteral("   ") +
        QString::fromStdString(SunHere_->Text(SunHere_->Find(Sky.Elevation, Sky.Azimuth))) +
        QStringLiteral(" "));
}
