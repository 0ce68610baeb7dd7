// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlaceDialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "cli/SiteOptions.h"
#include "clock/ChartClock.h"
#include "output/QuotedText.h"
#include "places/Gazetteer.h"

namespace {

constexpr std::size_t ShownMatches = 10;

QString Utf8(const std::string& Text) {
    return QString::fromStdString(Text);
}

QString Degrees(double Value) {
    return QString::number(Value, 'f', 4);
}

QLabel* NewErrorLabel(QWidget* Parent, const QString& Name) {
    auto* Label = new QLabel(Parent);
    // The message wraps within the field's width rather than widening the dialog.
    Label->setWordWrap(true);
    Label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Label->setStyleSheet(QStringLiteral("color: #b00000"));
    Label->setAccessibleName(Name);
    Label->hide();
    return Label;
}

// A field and the message about it, one under the other.
QWidget* WithError(QWidget* Field, QLabel* Error) {
    auto* Box = new QWidget;
    auto* Layout = new QVBoxLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    Layout->addWidget(Field);
    Layout->addWidget(Error);
    return Box;
}

// A message as a word-wrapped label shows it: a break allowed after each '/', ',' and '_', so a
// long zone name or quoted value wraps too.
QString Wrappable(const std::string& Text) {
    QString Out;
    for (const QChar Ch : QString::fromStdString(Text)) {
        Out += Ch;
        if (Ch == u'/' || Ch == u',' || Ch == u'_') Out += QChar(0x200B);  // zero-width space
    }
    return Out;
}

}  // namespace

TPlaceDialog::TPlaceDialog(const TGazetteer& Places, QWidget* Parent)
    : QDialog(Parent), Places_(Places) {
    setWindowTitle(QStringLiteral("Place and Time"));
    setAccessibleName(QStringLiteral("Place and Time"));
    setAccessibleDescription(
        QStringLiteral("Chooses the place, its clock and the year the sun chart is drawn for"));

    PlaceEdit = new QLineEdit(this);
    PlaceEdit->setPlaceholderText(QStringLiteral("a town or city, e.g. Berlin or Paris, Texas"));
    PlaceEdit->setAccessibleName(QStringLiteral("Place"));
    PlaceEdit->setAccessibleDescription(
        QStringLiteral("Type a name: the best match below is taken; Up and Down choose another"));
    PlaceEdit->installEventFilter(this);
    PlaceError = NewErrorLabel(this, QStringLiteral("Place problem"));

    Matches = new QListWidget(this);
    Matches->setAccessibleName(QStringLiteral("Matching places"));
    Matches->setAccessibleDescription(
        QStringLiteral("The places the typed name finds, best first"));
    Matches->setFixedHeight(120);

    LatitudeEdit = new QLineEdit(this);
    LatitudeEdit->setAccessibleName(QStringLiteral("Latitude"));
    LatitudeEdit->setAccessibleDescription(
        QStringLiteral("Degrees from -90 to 90, north positive"));
    LatitudeError = NewErrorLabel(this, QStringLiteral("Latitude problem"));

    LongitudeEdit = new QLineEdit(this);
    LongitudeEdit->setAccessibleName(QStringLiteral("Longitude"));
    LongitudeEdit->setAccessibleDescription(
        QStringLiteral("Degrees from -180 to 180, east positive"));
    LongitudeError = NewErrorLabel(this, QStringLiteral("Longitude problem"));

    ZoneBox = new QComboBox(this);
    ZoneBox->setEditable(true);
    ZoneBox->setInsertPolicy(QComboBox::NoInsert);
    ZoneBox->addItem(QString());
    for (const std::string& Name : AllZoneNames()) ZoneBox->addItem(Utf8(Name));
    ZoneBox->completer()->setCompletionMode(QCompleter::PopupCompletion);
    ZoneBox->completer()->setFilterMode(Qt::MatchContains);
    ZoneBox->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    ZoneBox->lineEdit()->setPlaceholderText(QStringLiteral("the zone of the nearest place"));
    ZoneBox->setAccessibleName(QStringLiteral("Time zone"));
    ZoneBox->setAccessibleDescription(
        QStringLiteral("An IANA time zone such as Europe/Berlin, or UTC+05:30; empty for the "
                       "zone of the nearest place"));
    ZoneBox->lineEdit()->setAccessibleName(ZoneBox->accessibleName());
    ZoneError = NewErrorLabel(this, QStringLiteral("Time zone problem"));

    YearBox = new QSpinBox(this);
    YearBox->setRange(FirstChartYear, LastChartYear);
    YearBox->setAccessibleName(QStringLiteral("Year"));
    YearBox->setAccessibleDescription(QStringLiteral("The year whose dates are drawn"));

    ClockBox = new QComboBox(this);
    ClockBox->addItem(QStringLiteral("Civil: the wall clock, daylight saving time included"));
    ClockBox->addItem(QStringLiteral("Standard: the zone's standard time all year"));
    ClockBox->setAccessibleName(QStringLiteral("Clock"));
    ClockBox->setAccessibleDescription(QStringLiteral("The clock the chart's hours are read on"));

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    Buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    Buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &TPlaceDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &TPlaceDialog::reject);

    auto* Form = new QFormLayout;
    Form->addRow(QStringLiteral("&Place:"), WithError(PlaceEdit, PlaceError));
    Form->addRow(QString(), Matches);
    Form->addRow(QStringLiteral("&Latitude:"), WithError(LatitudeEdit, LatitudeError));
    Form->addRow(QStringLiteral("L&ongitude:"), WithError(LongitudeEdit, LongitudeError));
    Form->addRow(QStringLiteral("&Zone:"), WithError(ZoneBox, ZoneError));
    Form->addRow(QStringLiteral("&Year:"), YearBox);
    Form->addRow(QStringLiteral("&Clock:"), ClockBox);
    // The labels' mnemonics move the focus to their fields.
    const std::pair<int, QWidget*> Buddies[] = {{0, PlaceEdit},     {2, LatitudeEdit},
                                                {3, LongitudeEdit}, {4, ZoneBox},
                                                {5, YearBox},       {6, ClockBox}};
    for (const auto& [Row, Field] : Buddies)
        if (auto* Label =
                qobject_cast<QLabel*>(Form->itemAt(Row, QFormLayout::LabelRole)->widget()))
            Label->setBuddy(Field);

    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Form);
    Layout->addWidget(Buttons);
    setMinimumWidth(460);

    setTabOrder(PlaceEdit, Matches);
    setTabOrder(Matches, LatitudeEdit);
    setTabOrder(LatitudeEdit, LongitudeEdit);
    setTabOrder(LongitudeEdit, ZoneBox);
    setTabOrder(ZoneBox, YearBox);
    setTabOrder(YearBox, ClockBox);

    connect(PlaceEdit, &QLineEdit::textEdited, this, [this](const QString& Text) { Search(Text); });
    connect(Matches, &QListWidget::currentRowChanged, this, [this](int Row) { Pick(Row); });
    connect(Matches, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* Item) { Pick(Matches->row(Item)); });

    connect(Matches, &QListWidget::itemActivated, this, [this] { accept(); });
    PlaceEdit->setFocus();
}

void TPlaceDialog::Preset(const TSiteChart* Current, double Latitude, int32_t Year) {
    if (Current) {
        const TSiteChartSettings& S = Current->Settings();
        PlaceEdit->setText(Utf8(S.PlaceName));
        Search(PlaceEdit->text());
        // The chart's place is its label's first match; its fields stay as the chart has them.
        if (!Found_.empty()) Picked_ = Found_[0];
        Fill(LatitudeEdit, Degrees(S.Site.Latitude));
        Fill(LongitudeEdit, Degrees(S.Site.Longitude));
        Fill(ZoneBox->lineEdit(), Utf8(S.Zone.Name()));
        YearBox->setValue(S.Year);
        ClockBox->setCurrentIndex(S.Clock == TClockKind::Standard ? 1 : 0);
    } else {
        Fill(LatitudeEdit, Degrees(Latitude));
        YearBox->setValue(Year);
    }
}

void TPlaceDialog::Search(const QString& Text) {
    const QSignalBlocker Quiet(Matches);
    Matches->clear();
    Found_.clear();
    Picked_ = nullptr;
    const std::string Query = Text.trimmed().toStdString();
    if (!Query.empty()) Found_ = Places_.Search(Query, ShownMatches);
    for (const TPlace* Place : Found_) {
        QString Item = Utf8(Places_.Label(*Place));
        Item +=
            QStringLiteral("  (") +
            Utf8(Place->Region.empty() ? Place->Country : Place->Region + ", " + Place->Country) +
            QStringLiteral(")");
        Matches->addItem(Item);
    }
    // The best match is marked, to be taken by Enter; a prefix typed on the way to a name fills
    // no field.
    if (!Found_.empty()) Matches->setCurrentRow(0);
}

void TPlaceDialog::Pick(int Row) {
    if (Row < 0 || size_t(Row) >= Found_.size()) return;
    Picked_ = Found_[size_t(Row)];
    Fill(LatitudeEdit, Degrees(Picked_->Latitude));
    Fill(LongitudeEdit, Degrees(Picked_->Longitude));
    Fill(ZoneBox->lineEdit(), Utf8(Picked_->Zone));
    for (QLabel* Error : {PlaceError, LatitudeError, LongitudeError, ZoneError})
        ShowError(Error, {});
}

void TPlaceDialog::Fill(QLineEdit* Field, const QString& Value) {
    QString& Written = Written_[Field];
    if (Field->text() != Written) return;  // the user's own text stays
    Field->setText(Value);
    Written = Value;
}

bool TPlaceDialog::eventFilter(QObject* Watched, QEvent* Event) {
    // Up and Down in the name field walk the matches, so the keyboard never has to leave it.
    if (Watched == PlaceEdit && Event->type() == QEvent::KeyPress && Matches->count() > 0) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        if (Key == Qt::Key_Down || Key == Qt::Key_Up) {
            const int Row = Matches->currentRow() + (Key == Qt::Key_Down ? 1 : -1);
            Matches->setCurrentRow(std::clamp(Row, 0, Matches->count() - 1));
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TPlaceDialog::ShowError(QLabel* Label, const std::string& Error) {
    Label->setText(Wrappable(Error));
    Label->setAccessibleDescription(Utf8(Error));
    Label->setVisible(!Error.empty());
}

void TPlaceDialog::accept() {
    const std::string PlaceText = PlaceEdit->text().trimmed().toStdString();
    // Enter (or OK) on a typed name takes the match marked for it.
    if (!PlaceText.empty() && !Picked_) Pick(Matches->currentRow());
    const std::string Latitude = LatitudeEdit->text().trimmed().toStdString();
    const std::string Longitude = LongitudeEdit->text().trimmed().toStdString();
    const std::string Zone = ZoneBox->currentText().trimmed().toStdString();

    const TFieldValue<double> Lat = ParseLatitudeField(Latitude);
    const TFieldValue<double> Lon = ParseLongitudeField(Longitude);
    ShowError(LatitudeError, Lat.Error);
    ShowError(LongitudeError, Lon.Error);
    std::string PlaceProblem;
    if (!PlaceText.empty() && !Picked_)
        PlaceProblem = "no place matches " + Quoted(PlaceText) + "; type another name or clear it";
    ShowError(PlaceError, PlaceProblem);
    const std::string ZoneProblem = Zone.empty() ? std::string() : ParseZoneField(Zone).Error;
    ShowError(ZoneError, ZoneProblem);

    if (!PlaceProblem.empty()) return PlaceEdit->setFocus();
    if (!Lat.Error.empty()) return LatitudeEdit->setFocus();
    if (!Lon.Error.empty()) return LongitudeEdit->setFocus();
    if (!ZoneProblem.empty()) return ZoneBox->setFocus();

    // A place's own coordinates come from the gazetteer, not from their four decimals in the
    // fields; coordinates typed over them make the chart one for the coordinates.
    TSiteRequest Request;
    if (Picked_ && !PlaceText.empty()) {
        Request.Place = Picked_;
        Request.PlaceName = Places_.Label(*Picked_);
        if (Latitude != Degrees(Picked_->Latitude).toStdString()) Request.Latitude = Lat.Value;
        if (Longitude != Degrees(Picked_->Longitude).toStdString()) Request.Longitude = Lon.Value;
    } else {
        Request.Latitude = Lat.Value;
        Request.Longitude = Lon.Value;
    }
    if (!Zone.empty()) Request.Zone = Zone;
    Request.Year = YearBox->value();
    Request.Clock = ClockBox->currentIndex() == 1 ? TClockKind::Standard : TClockKind::Civil;

    const TSiteResolution Resolved = ResolveSite(Request, Places_, YearBox->value());
    if (!Resolved.Settings) {
        ShowError(ZoneError, Resolved.Error);
        return ZoneBox->setFocus();
    }
    Result = Resolved.Settings;
    QDialog::accept();
}
