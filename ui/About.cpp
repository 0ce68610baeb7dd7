// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/About.h"

#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <iterator>
#include <string>

#include "chart/SiteChart.h"
#include "clock/ChartClock.h"
#include "ui/ArialPixels.h"
#include "ui/ProgramIcon.h"

TAboutBox* AboutBox = nullptr;

namespace {

// Lines of the memo. Texts are Latin-1, like every text of the program.
const char* const MemoLines[] = {
    "",
    "  WHAT IS A SUN CHART ?",
    "",
    "  A sun chart shows the sun's path on the sky during ",
    "  a representative day (usually the 21st) of each month. ",
    "  It is calculated from the latitude selected. ",
    "   ",
    "  The hour markers on the sun paths refer to the local ",
    "  solar time and thus may differ from the zonal time. ",
    "",
    "  When moving the cursor on any point of the graph, ",
    "  the corresponding solar elevation above horizon ",
    "  and azimuth distance from south can be read on the ",
    "  bottom line of the program window.",
    "",
    "",
    "  DISTRIBUTION AND DISCLAIMER",
    "",
    "  Helivar is free software: you may pass it on and ",
    "  change it under the GNU General Public License, ",
    "  version 3 or any later version. ",
    "",
    "  It comes with no warranty of any kind: the authors ",
    "  are not liable for any damage from its use. ",
    "",
    "  Helivar uses Qt (LGPL 3), ERFA (3-clause BSD), ",
    "  cctz (Apache 2.0) and place names from GeoNames ",
    "  (www.geonames.org, CC BY 4.0). Their licences ",
    "  and credits: man helivar. ",
};

// How many of the memo's lines are its first section, the one that says how to read the chart.
constexpr size_t ReadingLines = 16;

// The first section for a site chart: its hour markers are the chart's clock, not solar time,
// and the read-out gives compass azimuths and the sun's times.
QStringList SiteReadingLines(const TSiteChart& Site) {
    const TSiteChartSettings& S = Site.Settings();
    const std::string Zone = S.Zone.Name() + " (" + Site.Clock().Abbreviation() + ")";
    const std::string Clock = S.Clock == TClockKind::Standard
                                  ? "  clock: the standard time of " + Zone + " all year. "
                                  : "  clock: civil time in " + Zone +
                                        ", daylight saving "
                                        "time included. ";
    QStringList Lines;
    for (const std::string& Line :
         {std::string(), std::string("  WHAT IS A SUN CHART ?"), std::string(),
          std::string("  A sun chart shows the sun's path on the sky during "),
          std::string("  a representative day (usually the 21st) of each month. "),
          "  This one is calculated " + Site.TitleText() + ", " + std::to_string(S.Year) + ". ",
          std::string("   "), std::string("  The hour markers on the sun paths show the chart's "),
          Clock, std::string(), std::string("  When moving the cursor on any point of the graph, "),
          std::string("  its solar elevation and compass azimuth (degrees "),
          std::string("  from north through east) and the times the sun stands "),
          std::string("  there can be read on the bottom line of the program window."),
          std::string(), std::string()})
        Lines << QString::fromStdString(Line);
    return Lines;
}

QString MemoText(const TSiteChart* Site) {
    QStringList Lines;
    if (Site) Lines = SiteReadingLines(*Site);
    for (size_t I = Site ? ReadingLines : 0; I < std::size(MemoLines); ++I)
        Lines << QString::fromLatin1(MemoLines[I]);
    return Lines.join(QLatin1Char('\n'));
}

QLabel* NewLabel(QWidget* Parent, const char* Text, const QFont& Font, int X, int Y) {
    auto* Label = new QLabel(QString::fromLatin1(Text), Parent);
    Label->setFont(Font);
    Label->move(X, Y);
    Label->adjustSize();
    return Label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral(" about Helivar"));
    setFixedSize(AboutClientWidth, AboutClientHeight);
    setFont(ArialPixels(16, false));

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(10, 10, 291, 101);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setFont(ArialPixels(18, true));
    OKButton->setGeometry(310, 10, 81, 41);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(10, 10, 81, 81);
    ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ProgramIcon->setPixmap(HelivarIconPixmap32());

    // The rounded face of the design is rarely installed; plain Arial bold stands in for it.
    ProductName = NewLabel(Panel1, "Helivar", ArialPixels(27, true), 100, 10);
    Version = NewLabel(Panel1, "", ArialPixels(17, false), 100, 44);
    Copyright = NewLabel(Panel1, "the Helivar authors", ArialPixels(17, false), 100, 69);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setFont(ArialPixels(17, true));
    Memo1->setGeometry(10, 128, 471, 301);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setPlainText(MemoText(nullptr));

    setTabOrder(OKButton, Memo1);

    // A label's accessible name is its text; the Info button names Version with the release.
    const struct {
        QWidget* Control;
        QString Name;
        const char* Description;
    } Accessible[] = {
        {Panel1, QStringLiteral("Program"), "Name, release and authors of the program"},
        {ProgramIcon, QStringLiteral("Helivar icon"), "The program's icon, a small sun chart"},
        {ProductName, ProductName->text(), "Name of the program"},
        {Version, QStringLiteral("Release"), "Release of the program"},
        {Copyright, Copyright->text(), "Authors of the program"},
        {OKButton, QStringLiteral("OK"), "Closes this box"},
        {Memo1, QStringLiteral("About sun charts"),
         "What a sun chart is and how to read it, then the licence and the credits"},
    };
    for (const auto& A : Accessible) {
        A.Control->setAccessibleName(A.Name);
        A.Control->setAccessibleDescription(QString::fromLatin1(A.Description));
    }
}

void TAboutBox::ShowChartText(const TSiteChart* Site) {
    const QString Text = MemoText(Site);
    if (Memo1->toPlainText() != Text) Memo1->setPlainText(Text);
}

void TAboutBox::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TAboutBox::showEvent(QShowEvent* Event) {
    // The labels size themselves to their text, which the Info button may just have changed.
    ProductName->adjustSize();
    Version->adjustSize();
    Copyright->adjustSize();
    if (const QScreen* Screen = screen()) {
        const QRect Area = Screen->availableGeometry();
        move(Area.center() - QPoint(width() / 2, height() / 2));
    }
    OKButton->setFocus();
    QDialog::showEvent(Event);
}
