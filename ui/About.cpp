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

#include "ui/ArialPixels.h"
#include "ui/ProgramIcon.h"

// Starts null; nothing in this file assigns it.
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

// Joins with '\n' and adds no trailing newline; the empty entries become blank lines.
QString MemoText() {
    QStringList Lines;
    for (const char* Line : MemoLines) Lines << QString::fromLatin1(Line);
    return Lines.join(QLatin1Char('\n'));
}

// adjustSize runs after the text and font are set, so the label fits them; Parent takes ownership
// of the label.
QLabel* NewLabel(QWidget* Parent, const char* Text, const QFont& Font, int X, int Y) {
    auto* Label = new QLabel(QString::fromLatin1(Text), Parent);
    Label->setFont(Font);
    Label->move(X, Y);
    Label->adjustSize();
    return Label;
}

}  // namespace

// The customized hint keeps only the title and the close button on the frame.
TAboutBox::TAboutBox(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral(" about Helivar"));
    setFixedSize(AboutClientWidth, AboutClientHeight);
    setFont(ArialPixels(16, false));

    // Children of Panel1 use coordinates relative to the panel, not the dialog.
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(10, 10, 291, 101);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setFont(ArialPixels(18, true));
    OKButton->setGeometry(310, 10, 81, 41);
    // As the default button, OK is triggered by Enter and closes the box through accept.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(10, 10, 81, 81);
    ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ProgramIcon->setPixmap(HelivarIconPixmap32());

    // The rounded face of the design is rarely installed; plain Arial bold stands in for it.
    ProductName = NewLabel(Panel1, "Helivar", ArialPixels(27, true), 100, 10);
    // Version starts empty; showEvent refits it to whatever text it holds when the box appears.
    Version = NewLabel(Panel1, "", ArialPixels(17, false), 100, 44);
    Copyright = NewLabel(Panel1, "the Helivar authors", ArialPixels(17, false), 100, 69);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setFont(ArialPixels(17, true));
    Memo1->setGeometry(10, 128, 471, 301);
    Memo1->setReadOnly(true);
    // Read-only but selectable and focusable, so the text can be copied or read by keyboard; Tab
    // moves focus instead of inserting a tab.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setPlainText(MemoText());

    // Tab goes from OK to the memo.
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
    // Descriptions are converted from Latin-1, like the memo.
    for (const auto& A : Accessible) {
        A.Control->setAccessibleName(A.Name);
        A.Control->setAccessibleDescription(QString::fromLatin1(A.Description));
    }
}

// Escape is accepted and not passed on, so it does not reject the dialog; the box closes only
// through OK, Enter or the title bar's close button.
void TAboutBox::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

// Runs on every showing, so the box is recentred and refitted each time it opens.
void TAboutBox::showEvent(QShowEvent* Event) {
    // The labels size themselves to their text, which the Info button may just have changed.
    ProductName->adjustSize();
    Version->adjustSize();
    Copyright->adjustSize();
    // Centres on the available area of the dialog's current screen, which leaves out task bars;
    // with no screen, the position is left as it is.
    if (const QScreen* Screen = screen()) {
        const QRect Area = Screen->availableGeometry();
        move(Area.center() - QPoint(width() / 2, height() / 2));
    }
    // Focus returns to OK on each showing, so Enter closes the box even after the memo held focus.
    OKButton->setFocus();
    QDialog::showEvent(Event);
}
