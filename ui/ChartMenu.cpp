// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>

#include "ChartImage.h"
#include "SUNMAIN2.h"
#include "ScreenChart.h"

namespace {

QString Capitalised(const char* Name) {
    QString Text = QString::fromLatin1(Name);
    if (!Text.isEmpty()) Text[0] = Text[0].toUpper();
    return Text;
}

// An action whose shortcut the menu shows; the window runs it through HandleKey.
QAction* NewAction(QWidget& Window, const QString& Text, const QKeySequence& Key,
                   const QString& Tip) {
    auto* Action = new QAction(Text, &Window);
    if (!Key.isEmpty()) Action->setShortcut(Key);
    Action->setShortcutContext(Qt::WidgetShortcut);
    Action->setStatusTip(Tip);
    Action->setToolTip(Tip);
    return Action;
}

}  // namespace

TChartMenu::TChartMenu(TSunMainForm1& Form) : QObject(&Form), Form_(Form) {
    Menu = new QMenu(&Form);
    Menu->setAccessibleName(QStringLiteral("Chart menu"));
    Menu->setAccessibleDescription(QStringLiteral("What else the chart can show and do"));

    PlaceAndTime =
        NewAction(Form, QStringLiteral("&Place and Time\u2026"), QKeySequence(Qt::CTRL | Qt::Key_L),
                  QStringLiteral("Draws the chart for a place on its clock and year"));
    ClassicChart =
        NewAction(Form, QStringLiteral("&Classic Chart"), {},
                  QStringLiteral("Back to the classic chart in solar time for the latitude shown"));

    LayoutMenu = new QMenu(QStringLiteral("La&yout"), Menu);
    LayoutMenu->setAccessibleName(QStringLiteral("Layout"));
    LayoutMenu->setAccessibleDescription(
        QStringLiteral("The sky as a disc, or azimuth across and elevation up"));
    Layouts = new QActionGroup(this);
    Layouts->setExclusive(true);
    for (const TChartLayout L : {TChartLayout::Polar, TChartLayout::Rectangular}) {
        QAction* Action = Layouts->addAction(Capitalised(LayoutName(L)));
        Action->setCheckable(true);
        Action->setData(int(L));
        Action->setStatusTip(L == TChartLayout::Polar
                                 ? QStringLiteral("The sky as a disc, the zenith in the middle")
                                 : QStringLiteral("Azimuth across, elevation up: the horizon as "
                                                  "a skyline"));
        connect(Action, &QAction::triggered, this, [this, L] { Form_.SetLayout(L); });
    }
    LayoutMenu->addActions(Layouts->actions());

    ProjectionMenu = new QMenu(QStringLiteral("P&rojection"), Menu);
    ProjectionMenu->setAccessibleName(QStringLiteral("Projection"));
    ProjectionMenu->setAccessibleDescription(
        QStringLiteral("How far from the centre an elevation is drawn"));
    Projections = new QActionGroup(this);
    Projections->setExclusive(true);
    for (const TProjection P : AllProjections) {
        QAction* Action = Projections->addAction(Capitalised(ProjectionName(P)));
        Action->setCheckable(true);
        Action->setData(int(P));
        connect(Action, &QAction::triggered, this, [this, P] { Form_.SetProjection(P); });
    }
    ProjectionMenu->addActions(Projections->actions());

    HorizonMenu = new QMenu(QStringLiteral("&Horizon"), Menu);
    HorizonMenu->setAccessibleName(QStringLiteral("Horizon"));
    HorizonMenu->setAccessibleDescription(
        QStringLiteral("What blocks the sun at the site, drawn grey under its paths"));
    LoadHorizon = NewAction(Form, QStringLiteral("&Load\u2026"), {},
                            QStringLiteral("Reads a horizon profile: azimuths and elevations"));
    DrawHorizon = NewAction(Form, QStringLiteral("&Draw"), {},
                            QStringLiteral("Each click on the chart adds a point of the horizon; "
                                           "Backspace takes it back, Enter ends, Escape cancels"));
    DrawHorizon->setCheckable(true);
    SaveHorizon = NewAction(Form, QStringLiteral("&Save\u2026"), {},
                            QStringLiteral("Writes the horizon profile as a text file"));
    ClearHorizon = NewAction(Form, QStringLiteral("&Clear"), {},
                             QStringLiteral("Takes the horizon off the chart"));
    HorizonMenu->addActions({LoadHorizon, DrawHorizon, SaveHorizon, ClearHorizon});

    SolarAccess = NewAction(Form, QStringLiteral("So&lar Access\u2026"), {},
                            QStringLiteral("What the horizon costs a surface in sunlight, month "
                                           "by month"));
    connect(SolarAccess, &QAction::triggered, this, [this] { Form_.SolarAccessClick(); });
    Menu->setToolTipsVisible(true);  // says why Solar Access is greyed

    CopyChart = NewAction(Form, QStringLiteral("C&opy Chart"), QKeySequence(Qt::CTRL | Qt::Key_C),
                          QStringLiteral("Copies the chart as a picture and as SVG"));
    SaveChartAs =
        NewAction(Form, QStringLiteral("&Save Chart As\u2026"), QKeySequence(Qt::CTRL | Qt::Key_S),
                  QStringLiteral("Saves the chart as PNG, SVG, PDF, CSV or its sun hours table"));
    Print = NewAction(Form, QStringLiteral("Pr&int\u2026"), QKeySequence(Qt::CTRL | Qt::Key_P),
                      QStringLiteral("Prints the sun chart on one landscape page"));
    About = NewAction(Form, QStringLiteral("&About"), QKeySequence(Qt::Key_F1),
                      QStringLiteral("Tells what a sun chart is and shows the release"));
    OpenMenu = NewAction(Form, QStringLiteral("Chart Menu"), {}, {});
    OpenMenu->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});

    Menu->addAction(PlaceAndTime);
    Menu->addAction(ClassicChart);
    Menu->addSeparator();
    Menu->addMenu(LayoutMenu);
    Menu->addMenu(ProjectionMenu);
    Menu->addMenu(HorizonMenu);
    Menu->addAction(SolarAccess);
    Menu->addSeparator();
    Menu->addAction(CopyChart);
    Menu->addAction(SaveChartAs);
    Menu->addAction(Print);
    Menu->addSeparator();
    Menu->addAction(About);

    connect(PlaceAndTime, &QAction::triggered, this, [this] { Form_.PlaceAndTimeClick(); });
    connect(ClassicChart, &QAction::triggered, this, [this] { Form_.ClassicChartClick(); });
    connect(LoadHorizon, &QAction::triggered, this, [this] { Form_.LoadHorizonClick(); });
    connect(DrawHorizon, &QAction::triggered, this, [this] { Form_.DrawHorizonClick(); });
    connect(SaveHorizon, &QAction::triggered, this, [this] { Form_.SaveHorizonClick(); });
    connect(ClearHorizon, &QAction::triggered, this, [this] { Form_.ClearHorizonClick(); });
    connect(CopyChart, &QAction::triggered, this, [this] { Form_.CopyChartClick(); });
    connect(SaveChartAs, &QAction::triggered, this, [this] { Form_.SaveChartAsClick(); });
    connect(Print, &QAction::triggered, this, [this] { Form_.SpeedButton1Click(); });
    connect(About, &QAction::triggered, this, [this] { Form_.SpeedButton2Click(); });
    // From the keyboard the menu opens over the chart's zenith, where the pointer would be.
    connect(OpenMenu, &QAction::triggered, this, [this] { PopUpAt(ChartCenterX, ChartCenterY); });

    Form.Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Form.Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { PopUpAt(At.x(), At.y()); });
    Update();
}

bool TChartMenu::HandleKey(const QKeyEvent& Event) {
    // Key events the program sends itself are not the user's: they step the latitude and open
    // nothing.
    if (!Event.spontaneous()) return false;
    const QKeySequence Pressed(
        QKeyCombination(Event.modifiers() & ~Qt::KeypadModifier, Qt::Key(Event.key())));
    for (QAction* Action :
         {PlaceAndTime, ClassicChart, CopyChart, SaveChartAs, Print, About, OpenMenu}) {
        if (!Action->isEnabled() || !Action->shortcuts().contains(Pressed)) continue;
        Action->trigger();
        return true;
    }
    return false;
}

void TChartMenu::PopUpAt(int X, int Y) {
    Update();
    Menu->popup(Form_.Image1->mapToGlobal(QPoint(X, Y)));
}

void TChartMenu::Update() {
    for (QAction* Action : Layouts->actions())
        Action->setChecked(Action->data().toInt() == int(Form_.View.Layout));
    ProjectionMenu->setEnabled(Form_.View.Layout == TChartLayout::Polar);
    for (QAction* Action : Projections->actions())
        Action->setChecked(Action->data().toInt() == int(Form_.View.Projection));
    ClassicChart->setEnabled(Form_.View.Site != nullptr);
    DrawHorizon->setChecked(Form_.DrawingHorizon());
    SaveHorizon->setEnabled(Form_.View.Horizon != nullptr);
    ClearHorizon->setEnabled(Form_.View.Horizon != nullptr);
    SolarAccess->setEnabled(Form_.View.Site != nullptr);
    SolarAccess->setToolTip(
        Form_.View.Site ? SolarAccess->statusTip()
                        : QStringLiteral("Needs a site chart: choose Place and Time first"));
}
