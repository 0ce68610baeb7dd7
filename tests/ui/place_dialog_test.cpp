// SPDX-License-Identifier: GPL-3.0-or-later
// The Place and Time dialog, driven by real key and mouse events, and the site chart it gives the
// window: search and pick, typed coordinates, Cancel and Escape, refused values, a latitude step.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "chart/ScreenChart.h"
#include "chart/SiteChart.h"
#include "qt/ChartImage.h"
#include "qt/PainterImage.h"
#include "tests/support/WindowTest.h"
#include "ui/ChartMenu.h"
#include "ui/PlaceDialog.h"
#include "ui/SUNMAIN2.h"

namespace {

// Fixture for the Place and Time dialog tests. Each test opens the dialog through WithDialog,
// drives it inside the hook, and then reads the accepted settings through Site(), the shown chart
// through ShownChart(), or the window's labels.
class PlaceDialogTest : public TActiveWindowTest {
  protected:
    // Opens the dialog with Ctrl+L and lets Drive work it as the user would; answers whether it
    // was accepted.
    bool WithDialog(const std::function<void(TPlaceDialog&)>& Drive) {
        // Both flags are captured by reference in the hook below. The test expects the hook to
        // have run by the time the Ctrl+L key click returns.
        bool Accepted = false;
        bool Opened = false;
        // Without a window manager nothing hands the window its activation back when a dialog
        // closes.
        Form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form));
        // The hook receives the dialog instead of it being shown the usual way. Its return value
        // tells the window whether the dialog was accepted.
        Form->Dialogs.Place = [&](TPlaceDialog& Dialog) {
            Opened = true;
            Dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&Dialog));
            // The focus reaches the dialog's first field once the window system says so.
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
            Drive(Dialog);
            // Acceptance needs both conditions. A refused value leaves the dialog open, so its
            // result alone is not enough.
            Accepted = Dialog.result() == QDialog::Accepted && !Dialog.isVisible();
            return Accepted;
        };
        // The shortcut goes to the window handle rather than to a widget, so it reaches the window
        // as a real key press would.
        QTest::keyClick(Form->windowHandle(), Qt::Key_L, Qt::ControlModifier);
        EXPECT_TRUE(Opened) << "Ctrl+L opens the dialog";
        return Accepted;
    }
    // Dereferences View.Site, so call it only after a site chart has been accepted.
    const TSiteChartSettings& Site() { return Form->View.Site->Settings(); }
};

// Typing part of a name marks the first match but does not pick it. Return accepts the marked one.
TEST_F(PlaceDialogTest, TypingANameFindsItAndEnterDrawsItsChart) {
    const bool Accepted = WithDialog([](TPlaceDialog& D) {
        EXPECT_EQ(QApplication::focusWidget(), D.PlaceEdit);
        QTest::keyClicks(D.PlaceEdit, QStringLiteral("berl"));
        ASSERT_GT(D.Matches->count(), 0);
        EXPECT_TRUE(D.Matches->item(0)->text().startsWith(QStringLiteral("Berlin")));
        EXPECT_EQ(D.Matches->currentRow(), 0);
        // The first match is marked, not yet picked: the fields keep what the dialog opened with.
        EXPECT_EQ(D.LatitudeEdit->text(), QStringLiteral("51.0000"));
        EXPECT_EQ(D.LongitudeEdit->text(), QString());
        EXPECT_EQ(D.ZoneBox->currentText(), QString());
        QTest::keyClick(D.PlaceEdit, Qt::Key_Return);
    });
    ASSERT_TRUE(Accepted);
    ASSERT_TRUE(Form->View.Site);
    EXPECT_EQ(Site().PlaceName, "Berlin");
    EXPECT_DOUBLE_EQ(Site().Site.Latitude, 52.52437);  // the gazetteer's, not the field's
    EXPECT_EQ(Site().Zone.Name(), "Europe/Berlin");
    // The window label rounds the gazetteer latitude to one decimal: 52.52437 becomes 52.5°N.
    EXPECT_EQ(Form->Label1->text(), QString::fromUtf16(u" 52.5\u00B0N "));
    EXPECT_EQ(Form->Image1->accessibleDescription().toStdString(),
              "Sun chart for Berlin, hours are in CET/CEST, Europe/Berlin " +
                  std::to_string(Site().Year));
    // One picture for the same settings: the window's is helivar-chart's.
    EXPECT_EQ(ShownChart(), RenderScreenChart(Form->View).convertToFormat(QImage::Format_RGB32));
    // Once a site chart is shown, the menu can switch back to the classic chart.
    EXPECT_TRUE(Form->ChartMenu->ClassicChart->isEnabled());
}

// Down moves the mark to row 1 while the keyboard focus stays in the place field. The zone, year
// and clock are then typed or chosen over the pick.
TEST_F(PlaceDialogTest, DownPicksTheNextMatchAndTheZoneYearAndClockCanBeChanged) {
    const bool Accepted = WithDialog([](TPlaceDialog& D) {
        QTest::keyClicks(D.PlaceEdit, QStringLiteral("Springfield"));
        ASSERT_GT(D.Matches->count(), 2);
        QTest::keyClick(D.PlaceEdit, Qt::Key_Down);
        EXPECT_EQ(D.Matches->currentRow(), 1);
        EXPECT_EQ(QApplication::focusWidget(), D.PlaceEdit);  // the keys stayed in the field
        D.ZoneBox->setFocus();
        D.ZoneBox->lineEdit()->selectAll();
        QTest::keyClicks(D.ZoneBox->lineEdit(), QStringLiteral("UTC-05:00"));
        D.YearBox->setFocus();
        D.YearBox->selectAll();
        QTest::keyClicks(D.YearBox, QStringLiteral("2031"));
        D.ClockBox->setFocus();
        // One Down on the clock box moves to its next entry, which the test expects to be
        // TClockKind::Standard.
        QTest::keyClick(D.ClockBox, Qt::Key_Down);
        QTest::mouseClick(D.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ASSERT_TRUE(Accepted);
    EXPECT_EQ(Site().Zone.Name(), "UTC-05:00");
    EXPECT_EQ(Site().Year, 2031);
    EXPECT_EQ(Site().Clock, TClockKind::Standard);
    // More than one Springfield matches, so the picked name carries a qualifier after the comma.
    EXPECT_TRUE(Site().PlaceName.starts_with("Springfield, ")) << Site().PlaceName;
}

// A pick fills only the fields the user has not typed into, and a typed latitude overrides the
// place.
TEST_F(PlaceDialogTest, APickFillsTheFieldsTheUserDidNotType) {
    const bool Accepted = WithDialog([](TPlaceDialog& D) {
        // "Sh" is on the way to a name: Shanghai, its first match, fills nothing.
        QTest::keyClicks(D.PlaceEdit, QStringLiteral("Sh"));
        ASSERT_GT(D.Matches->count(), 0);
        EXPECT_EQ(D.LongitudeEdit->text(), QString());
        EXPECT_EQ(D.ZoneBox->currentText(), QString());
        D.LatitudeEdit->setFocus();
        D.LatitudeEdit->selectAll();
        // Typing here marks the latitude as user-typed, so later picks must leave it alone.
        QTest::keyClicks(D.LatitudeEdit, QStringLiteral("10"));
        D.PlaceEdit->setFocus();
        D.PlaceEdit->selectAll();
        QTest::keyClicks(D.PlaceEdit, QStringLiteral("Paris"));
        // Typing "Paris" only marks a match, so the longitude stays empty until a click or an
        // arrow key picks one.
        EXPECT_EQ(D.LongitudeEdit->text(), QString());
        // A click on a match picks it; Down and Up pick the next and the one before.
        const QRect Second = D.Matches->visualItemRect(D.Matches->item(1));
        QTest::mouseClick(D.Matches->viewport(), Qt::LeftButton, {}, Second.center());
        EXPECT_EQ(D.LongitudeEdit->text(), QStringLiteral("-95.5555"));  // Paris, Texas
        EXPECT_EQ(D.ZoneBox->currentText(), QStringLiteral("America/Chicago"));
        D.PlaceEdit->setFocus();
        // Up from row 1 picks row 0 and refills the untyped longitude and zone from that place.
        QTest::keyClick(D.PlaceEdit, Qt::Key_Up);
        EXPECT_EQ(D.LongitudeEdit->text(), QStringLiteral("2.3488"));  // Paris, France
        EXPECT_EQ(D.ZoneBox->currentText(), QStringLiteral("Europe/Paris"));
        EXPECT_EQ(D.LatitudeEdit->text(), QStringLiteral("10"));  // typed, so kept
        QTest::keyClick(D.PlaceEdit, Qt::Key_Return);
    });
    ASSERT_TRUE(Accepted);
    // The latitude typed over the place's makes it a chart for the coordinates.
    EXPECT_EQ(Site().PlaceName, "");
    EXPECT_DOUBLE_EQ(Site().Site.Latitude, 10);
    EXPECT_NEAR(Site().Site.Longitude, 2.35, 0.01);
    EXPECT_EQ(Site().Zone.Name(), "Europe/Paris");
}

// The dialog's width is recorded first, so the test can check that an overlong error wraps instead
// of widening the dialog.
TEST_F(PlaceDialogTest, ALongMessageWrapsWithinTheDialog) {
    WithDialog([](TPlaceDialog& D) {
        const int Width = D.width();
        D.ZoneBox->setFocus();
        QTest::keyClicks(D.ZoneBox->lineEdit(),
                         QStringLiteral("Nowhere/Far_Away_Beyond_Every_Map_Anyone_Has_Drawn_Yet"));
        // Return in the zone field submits the dialog. The unknown zone is refused, and its error
        // is shown beside that field.
        QTest::keyClick(D.ZoneBox->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(D.ZoneError->isVisible());
        EXPECT_TRUE(D.ZoneError->text().contains(QStringLiteral("unknown zone")));
        EXPECT_EQ(D.width(), Width);
        // The whole message is inside the dialog, on more than one line.
        const QRect Shown(D.ZoneError->mapTo(&D, QPoint(0, 0)), D.ZoneError->size());
        EXPECT_LE(Shown.right(), D.width());
        // A height of at least two font lines shows that the message wrapped.
        EXPECT_GE(D.ZoneError->height(), 2 * D.ZoneError->fontMetrics().height());
        // A 10000-pixel-tall box at the label's width gives the size the wrapped text needs. That
        // size must fit inside the label as laid out.
        const QRect Needed = D.ZoneError->fontMetrics().boundingRect(
            QRect(0, 0, D.ZoneError->width(), 10000), Qt::TextWordWrap, D.ZoneError->text());
        EXPECT_LE(Needed.width(), D.ZoneError->width());
        EXPECT_LE(Needed.height(), D.ZoneError->height());
        // Reject closes the dialog so WithDialog can return; the test checks only the layout.
        D.reject();
    });
}

// With no place typed, the zone comes from the place nearest the typed coordinates.
TEST_F(PlaceDialogTest, TypedCoordinatesTakeTheNearestPlacesZone) {
    const bool Accepted = WithDialog([](TPlaceDialog& D) {
        D.LatitudeEdit->setFocus();
        D.LatitudeEdit->selectAll();
        QTest::keyClicks(D.LatitudeEdit, QStringLiteral("-33.9"));
        // Tab moves from latitude to the empty longitude field, so the clicks that follow need no
        // selectAll.
        QTest::keyClick(D.LatitudeEdit, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), D.LongitudeEdit);
        QTest::keyClicks(D.LongitudeEdit, QStringLiteral("18.4"));
        QTest::keyClick(D.LongitudeEdit, Qt::Key_Return);
    });
    ASSERT_TRUE(Accepted);
    EXPECT_EQ(Site().PlaceName, "");
    EXPECT_EQ(Site().Zone.Name(), "Africa/Johannesburg");  // Cape Town's
    // The title shows the coordinates to two decimals, while the label keeps one.
    EXPECT_EQ(Form->View.Site->TitleText(), "for 33.90\u00B0S 18.40\u00B0E");
    EXPECT_EQ(Form->Label1->text(), QString::fromUtf16(u" 33.9\u00B0S "));
}

// The chart image is captured once, before either way of closing the dialog is tried.
TEST_F(PlaceDialogTest, CancelAndEscapeChangeNothing) {
    const QImage Before = ShownChart();
    const std::function<void(TPlaceDialog&)> Ways[] = {
        [](TPlaceDialog& D) {
            QTest::keyClicks(D.PlaceEdit, QStringLiteral("Paris"));
            QTest::mouseClick(D.Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        },
        [](TPlaceDialog& D) {
            QTest::keyClicks(D.PlaceEdit, QStringLiteral("Paris"));
            QTest::keyClick(D.PlaceEdit, Qt::Key_Escape);
        },
    };
    // Each way opens a fresh dialog. After each one the classic chart, its 51° latitude and its
    // image must be unchanged.
    for (const auto& Way : Ways) {
        EXPECT_FALSE(WithDialog(Way));
        EXPECT_FALSE(Form->View.Site);
        EXPECT_EQ(ChartLatitude, 51);
        EXPECT_EQ(ShownChart(), Before);
    }
}

// Field indexes both the error labels and the input fields below, in the order place, latitude,
// longitude, zone. Messages are matched as prefixes, so a case may give only the start of one.
TEST_F(PlaceDialogTest, BadValuesAreRefusedBesideTheirFields) {
    const struct {
        const char* Latitude;
        const char* Longitude;
        const char* Zone;
        const char* Place;
        int Field;  // 0 place, 1 latitude, 2 longitude, 3 zone
        const char* Message;
    } Cases[] = {
        {"95", "10", "", "", 1, "bad latitude \"95\"; allowed: a decimal number of degrees"},
        {"abc", "10", "", "", 1, "bad latitude \"abc\""},
        {"10", "", "", "", 2, "bad longitude \"\"; allowed: a decimal number of degrees from -180"},
        {"10", "180.5", "", "", 2, "bad longitude \"180.5\""},
        {"10", "10", "Europe/Berln", "", 3,
         "unknown zone \"Europe/Berln\"; near names: Europe/Berlin"},
        {"10", "10", "", "Xqzvw", 0, "no place matches \"Xqzvw\""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Message);
        bool Refused = false;
        const bool Accepted = WithDialog([&](TPlaceDialog& D) {
            // An empty Place types nothing, leaving the place field as the dialog opened it.
            QTest::keyClicks(D.PlaceEdit, QString::fromLatin1(C.Place));
            for (auto [Edit, Text] :
                 {std::pair{D.LatitudeEdit, C.Latitude}, std::pair{D.LongitudeEdit, C.Longitude},
                  std::pair{D.ZoneBox->lineEdit(), C.Zone}}) {
                // selectAll followed by Delete empties the field even when the new text is empty.
                // That is how the longitude case gets an empty value.
                Edit->setFocus();
                Edit->selectAll();
                QTest::keyClick(Edit, Qt::Key_Delete);
                QTest::keyClicks(Edit, QString::fromLatin1(Text));
            }
            // Return is pressed in the latitude field for every case, so the whole dialog is
            // checked whichever field is bad.
            QTest::keyClick(D.LatitudeEdit, Qt::Key_Return);
            QLabel* const Errors[] = {D.PlaceError, D.LatitudeError, D.LongitudeError, D.ZoneError};
            // Refused holds only if the dialog stayed open with a false Result after Return.
            Refused = D.isVisible() && !D.Result;
            // Exactly one error label, the one for the bad field, may be visible.
            for (int I = 0; I < 4; ++I) EXPECT_EQ(Errors[I]->isVisible(), I == C.Field) << I;
            // The zero-width spaces that let a long message wrap are no part of it.
            const QString Shown = Errors[C.Field]->text().remove(QChar(0x200B));
            EXPECT_TRUE(Shown.startsWith(QString::fromLatin1(C.Message))) << Shown.toStdString();
            QWidget* const Fields[] = {D.PlaceEdit, D.LatitudeEdit, D.LongitudeEdit, D.ZoneBox};
            // Focus moves to the bad field. For the zone this is the combo box itself, not its
            // inner line edit.
            EXPECT_EQ(QApplication::focusWidget(), Fields[C.Field]);
            // Rejecting makes WithDialog return false, so no site chart may appear.
            D.reject();
        });
        EXPECT_TRUE(Refused);
        EXPECT_FALSE(Accepted);
        EXPECT_FALSE(Form->View.Site);
    }
}

TEST_F(PlaceDialogTest, ALatitudeStepKeepsLongitudeZoneYearAndClockAndClassicGoesBack) {
    ASSERT_TRUE(WithDialog([](TPlaceDialog& D) {
        QTest::keyClicks(D.PlaceEdit, QStringLiteral("Berlin"));
        D.YearBox->setValue(2030);
        // Index 1 of the clock box is the Standard clock checked below.
        D.ClockBox->setCurrentIndex(1);
        QTest::keyClick(D.PlaceEdit, Qt::Key_Return);
    }));
    // Up on the window raises the latitude by one degree: 52.52437 becomes 53.52437. The
    // longitude, zone, year and clock stay as they were.
    QTest::keyClick(Form->windowHandle(), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(Site().Site.Latitude, 53.52437);
    EXPECT_DOUBLE_EQ(Site().Site.Longitude, 13.41053);
    EXPECT_EQ(Site().Zone.Name(), "Europe/Berlin");
    EXPECT_EQ(Site().Year, 2030);
    EXPECT_EQ(Site().Clock, TClockKind::Standard);
    // The title gives the coordinates rounded to two decimals: 53.52437 becomes 53.52 and 13.41053
    // becomes 13.41.
    EXPECT_EQ(Form->View.Site->TitleText(), "for 53.52\u00B0N 13.41\u00B0E");
    EXPECT_EQ(Form->Label1->text(), QString::fromUtf16(u" 53.5\u00B0N "));
    EXPECT_TRUE(Form->Image1->accessibleDescription().contains(QStringLiteral("Europe/Berlin")));
    EXPECT_EQ(ShownChart(), RenderScreenChart(Form->View).convertToFormat(QImage::Format_RGB32));

    // Going back to the classic chart drops the site chart but keeps its latitude as
    // ChartLatitude. The image then matches a render of a default view.
    Form->ChartMenu->ClassicChart->trigger();
    EXPECT_FALSE(Form->View.Site);
    EXPECT_DOUBLE_EQ(ChartLatitude, 53.52437);
    EXPECT_EQ(ShownChart(), RenderScreenChart({}).convertToFormat(QImage::Format_RGB32));
}

// The first dialog accepts Berlin with a typed zone. The second, opened afterwards, must show
// those accepted values.
TEST_F(PlaceDialogTest, TheDialogOpensWithTheChartShownAndEveryControlIsNamed) {
    ASSERT_TRUE(WithDialog([](TPlaceDialog& D) {
        QTest::keyClicks(D.PlaceEdit, QStringLiteral("Berlin"));
        D.ZoneBox->setEditText(QStringLiteral("UTC+01:00"));
        QTest::keyClick(D.PlaceEdit, Qt::Key_Return);
    }));
    WithDialog([](TPlaceDialog& D) {
        EXPECT_EQ(D.PlaceEdit->text(), QStringLiteral("Berlin"));
        EXPECT_EQ(D.ZoneBox->currentText(), QStringLiteral("UTC+01:00"));  // not the place's
        // The latitude field shows four decimals: 52.52437 becomes 52.5244.
        EXPECT_EQ(D.LatitudeEdit->text(), QStringLiteral("52.5244"));
        // The text fields inside the zone and year boxes are parts of those named controls.
        for (QWidget* W : D.findChildren<QWidget*>()) {
            // Only focusable, visible widgets without a focus proxy need a name. The editors
            // inside combo and spin boxes are excluded, because their parent controls carry the
            // name.
            if (W->focusPolicy() != Qt::NoFocus && W->isVisible() && !W->focusProxy() &&
                !qobject_cast<QComboBox*>(W->parentWidget()) &&
                !qobject_cast<QSpinBox*>(W->parentWidget())) {
                EXPECT_FALSE(W->accessibleName().isEmpty()) << W->metaObject()->className();
            }
        }
        // Tab reaches every field in order, from the keyboard alone.
        QWidget* const Order[] = {D.Matches, D.LatitudeEdit, D.LongitudeEdit,
                                  D.ZoneBox, D.YearBox,      D.ClockBox};
        for (QWidget* Next : Order) {
            // Tab is sent to whichever widget holds focus, as the keyboard would, starting from
            // the place field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), Next) << Next->metaObject()->className();
        }
        D.reject();
    });
}

}  // namespace

namespace {

// Projects an elevation and azimuth into chart pixels using the chart centre, the radius and the
// view's projection, then moves the mouse there with no button pressed.
void PointAt(TSunMainForm1& Form, double Elevation, double Azimuth) {
    const TSkyPoint P = SkyProjection(Elevation, Azimuth, {ChartCenterX, ChartCenterY, ChartRadius},
                                      Form.View.Projection);
    QTest::mouseMove(Form.Image1, QPoint(int(std::lround(P.X)), int(std::lround(P.Y))));
}

TEST_F(PlaceDialogTest, OnASiteChartTheReadOutTellsWhenTheSunIsUnderThePointer) {
    ASSERT_TRUE(WithDialog([](TPlaceDialog& D) {
        QTest::keyClicks(D.PlaceEdit, QStringLiteral("Berlin"));
        D.YearBox->setValue(2027);
        QTest::keyClick(D.PlaceEdit, Qt::Key_Return);
    }));
    // The site chart's CSV has the sun on 21 April 2027 at 09:00 CEST at apparent elevation
    // 26.6788° and azimuth -73.8460°; a pixel away from it the time is within a few minutes.
    PointAt(*Form, 26.6788, -73.8460);
    const QString Text = Form->StatusBar->text();
    // The pattern allows for the one-pixel rounding: elevation 26.x, azimuth -73 or -74, the April
    // date from the 20th to the 22nd at 08 or 09, and the August date from the 20th to the 24th.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral(
                        "^ Solar elevation =  26\\.\\d\u00B0    Solar azimuth = -7[34]\\.\\d\u00B0 "
                        "   sun here 2[012] Apr 0[89]:\\d\\d, 2[0-4] Aug 09:\\d\\d CEST $"))
                    .match(Text)
                    .hasMatch())
        << Text.toStdString();
    PointAt(*Form, 90, 0);  // the zenith: declination 52.5°, beyond the sun's
    EXPECT_TRUE(Form->StatusBar->text().endsWith(QStringLiteral("   sun here never ")))
        << Form->StatusBar->text().toStdString();

    // On the classic chart the read-out has no "sun here" part at all.
    Form->ChartMenu->ClassicChart->trigger();
    PointAt(*Form, 30, 0);
    EXPECT_FALSE(Form->StatusBar->text().contains(QStringLiteral("sun here")));
}

}  // namespace
