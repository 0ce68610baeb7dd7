// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChartMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <vector>

#include "chart/ChartView.h"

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

struct TChoice {
    QString Text;
    int Value;
    QString Tip;  // none: the text says all there is
};

// A submenu of exclusive checkable choices, each action holding its choice's value as data.
QActionGroup* NewChoiceMenu(QMenu*& Sub, QMenu& Parent, QObject& Owner, const QString& Title,
                            const QString& Name, const QString& Description,
                            const std::vector<TChoice>& Choices) {
    Sub = new QMenu(Title, &Parent);
    Sub->setAccessibleName(Name);
    Sub->setAccessibleDescription(Description);
    auto* Group = new QActionGroup(&Owner);
    Group->setExclusive(true);
    for (const TChoice& Choice : Choices) {
        QAction* Action = Group->addAction(Choice.Text);
        Action->setCheckable(true);
        Action->setData(Choice.Value);
        if (!Choice.Tip.isEmpty()) Action->setStatusTip(Choice.Tip);
    }
    Sub->addActions(Group->actions());
    return Group;
}

void CheckChoice(QActionGroup& Group, int Value) {
    for (QAction* Action : Group.actions()) Action->setChecked(Action->data().toInt() == Value);
}

}  // namespace

TChartMenu::TChartMenu(QWidget& Window) : QObject(&Window) {
    Menu = new QMenu(&Window);
    Menu->setAccessibleName(QStringLiteral("Chart menu"));
    Menu->setAccessibleDescription(QStringLiteral("What else the chart can show and do"));

    PlaceAndTime = NewAction(Window, QStringLiteral("&Place and Time\u2026"),
                             QKeySequence(Qt::CTRL | Qt::Key_L),
                             QStringLiteral("Draws the chart for a place on its clock and year"));
    ClassicChart =
        NewAction(Window, QStringLiteral("&Classic Chart"), {},
                  QStringLiteral("Back to the classic chart in solar time for the latitude shown"));

    Layouts = NewChoiceMenu(
        LayoutMenu, *Menu, *this, QStringLiteral("La&yout"), QStringLiteral("Layout"),
        QStringLiteral("The sky as a disc, or azimuth across and elevation up"),
        {{Capitalised(LayoutName(TChartLayout::Polar)), int(TChartLayout::Polar),
          QStringLiteral("The sky as a disc, the zenith in the middle")},
         {Capitalised(LayoutName(TChartLayout::Rectangular)), int(TChartLayout::Rectangular),
          QStringLiteral("Azimuth across, elevation up: the horizon as a skyline")}});

    std::vector<TChoice> ProjectionChoices;
    for (const TProjection P : AllProjections)
        ProjectionChoices.push_back({Capitalised(ProjectionName(P)), int(P), {}});
    Projections = NewChoiceMenu(
        ProjectionMenu, *Menu, *this, QStringLiteral("P&rojection"), QStringLiteral("Projection"),
        QStringLiteral("How far from the centre an elevation is drawn"), ProjectionChoices);

    HorizonMenu = new QMenu(QStringLiteral("&Horizon"), Menu);
    HorizonMenu->setAccessibleName(QStringLiteral("Horizon"));
    HorizonMenu->setAccessibleDescription(
        QStringLiteral("What blocks the sun at the site, drawn grey under its paths"));
    LoadHorizon = NewAction(Window, QStringLiteral("&Load\u2026"), {},
                            QStringLiteral("Reads a horizon profile: azimuths and elevations"));
    DrawHorizon = NewAction(Window, QStringLiteral("&Draw"), {},
                            QStringLiteral("Each click on the chart adds a point of the horizon; "
                                           "Backspace takes it back, Enter ends, Escape cancels"));
    DrawHorizon->setCheckable(true);
    SaveHorizon = NewAction(Window, QStringLiteral("&Save\u2026"), {},
                            QStringLiteral("Writes the horizon profile as a text file"));
    ClearHorizon = NewAction(Window, QStringLiteral("&Clear"), {},
                             QStringLiteral("Takes the horizon off the chart"));
    HorizonMenu->addActions({LoadHorizon, DrawHorizon, SaveHorizon, ClearHorizon});

    SolarAccess = NewAction(Window, QStringLiteral("So&lar Access\u2026"), {},
                            QStringLiteral("What the horizon costs a surface in sunlight, month "
                                           "by month"));
    Menu->setToolTipsVisible(true);  // says why Solar Access is greyed

    CopyChart = NewAction(Window, QStringLiteral("C&opy Chart"), QKeySequence(Qt::CTRL | Qt::Key_C),
                          QStringLiteral("Copies the chart as a picture and as SVG"));
    SaveChartAs = NewAction(
        Window, QStringLiteral("&Save Chart As\u2026"), QKeySequence(Qt::CTRL | Qt::Key_S),
        QStringLiteral("Saves the chart as PNG, SVG, PDF, CSV or its sun hours table"));
    Print = NewAction(Window, QStringLiteral("Pr&int\u2026"), QKeySequence(Qt::CTRL | Qt::Key_P),
                      QStringLiteral("Prints the sun chart on one landscape page"));
    About = NewAction(Window, QStringLiteral("&About"), QKeySequence(Qt::Key_F1),
                      QStringLiteral("Tells what a sun chart is and shows the release"));
    OpenMenu = NewAction(Window, QStringLiteral("Chart Menu"), {}, {});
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

void TChartMenu::Update(const TChartView& View, bool DrawingHorizon) {
    CheckChoice(*Layouts, int(View.Layout));
    ProjectionMenu->setEnabled(View.Layout == TChartLayout::Polar);
    CheckChoice(*Projections, int(View.Projection));
    ClassicChart->setEnabled(View.Site != nullptr);
    DrawHorizon->setChecked(DrawingHorizon);
    SaveHorizon->setEnabled(View.Horizon != nullptr);
    ClearHorizon->setEnabled(View.Horizon != nullptr);
    SolarAccess->setEnabled(View.Site != nullptr);
    SolarAccess->setToolTip(
        View.Site ? SolarAccess->statusTip()
                  : QStringLiteral("Needs a site chart: choose Place and Time first"));
}
