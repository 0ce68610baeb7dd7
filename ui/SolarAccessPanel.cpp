// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SolarAccessPanel.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "horizon/HorizonProfile.h"
#include "irradiance/AccessCsv.h"
#include "irradiance/SolarAccess.h"
#include "report/AccessReport.h"
#include "report/ChartSite.h"
#include "report/SiteSolarAccess.h"
#include "ui/ChartFile.h"
#include "ui/MonthBarsView.h"

namespace {

// What a figure, the sky source or the best orientation reads when there is nothing to show, such
// as before a site chart is open.
const QString None = QStringLiteral("\u2013");

// The range is set before the value, so Value is kept within Low..High. The boxes are made before
// any signal is connected, so these starting values never trigger a Refresh.
QDoubleSpinBox* NewNumber(QWidget* Parent, double Low, double High, double Step, int Decimals,
                          double Value, const QString& Suffix) {
    auto* Box = new QDoubleSpinBox(Parent);
    Box->setRange(Low, High);
    Box->setSingleStep(Step);
    Box->setDecimals(Decimals);
    Box->setValue(Value);
    Box->setSuffix(Suffix);
    // Each step is answered at once: the cache makes a new surface cheap.
    Box->setKeyboardTracking(true);
    return Box;
}

// The accessible name drops the mnemonic's ampersand and the trailing ellipsis, so "Save &Report…"
// is read as "Save Report".
QPushButton* NewButton(QWidget* Parent, const QString& Caption, const QString& Description) {
    auto* Button = new QPushButton(Caption, Parent);
    Button->setAutoDefault(false);  // Enter in a field must not save or browse
    Button->setAccessibleName(QString(Caption).remove(QLatin1Char('&')).remove(u'\u2026'));
    Button->setAccessibleDescription(Description);
    return Button;
}

// Figures can be selected with the mouse so they can be copied; the large ones, the year's three
// percentages, are bold.
QLabel* NewFigure(QWidget* Parent, bool Large) {
    auto* Label = new QLabel(Parent);
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (Large) {
        QFont Font = Label->font();
        Font.setBold(true);
        Label->setFont(Font);
    }
    return Label;
}

// A label's text, which is also what assistive technology reads for it.
void SetText(QLabel* Label, const QString& Text) {
    Label->setText(Text);
    Label->setAccessibleName(Text);
}

// The value as AccessNumber writes it, followed by " %"; an empty value gives None.
QString Percent(std::optional<double> Value) {
    return Value ? QString::fromStdString(AccessNumber(*Value, 2)) + QStringLiteral(" %") : None;
}

}  // namespace

// The cache that evaluates surfaces for the current site, and the last result put on screen. An
// empty Shown means no figures are shown, which is what ShowsFigures reports.
struct TSolarAccessPanel::TSums {
    TSolarAccessCache Cache;
    std::optional<TSolarAccess> Shown;
};

// The panel is not modal, so the chart window stays usable beside it. Facing starts at 180 until
// the first Refresh on a site chart. The panel ends with empty figures and the Save and Print
// buttons disabled.
TSolarAccessPanel::TSolarAccessPanel(const TWindowDialogs& Dialogs, QWidget* Parent)
    : QDialog(Parent), Dialogs_(Dialogs), Sums_(std::make_unique<TSums>()) {
    setWindowTitle(QStringLiteral("Solar Access"));
    setModal(false);
    setAccessibleName(QStringLiteral("Solar access"));
    setAccessibleDescription(
        QStringLiteral("What the chart's horizon costs a surface in sunlight, month by month"));

    Tilt = NewNumber(this, 0, 90, 1, 1, 0, QStringLiteral("\u00B0"));
    Tilt->setAccessibleName(QStringLiteral("Tilt"));
    Tilt->setAccessibleDescription(QStringLiteral("The surface's tilt from horizontal, degrees"));
    Facing = NewNumber(this, 0, 360, 5, 1, 180, QStringLiteral("\u00B0"));
    Facing->setAccessibleName(QStringLiteral("Facing"));
    Facing->setAccessibleDescription(QStringLiteral(
        "The compass direction the surface slopes down towards, degrees from north through east"));
    Albedo = NewNumber(this, 0, 1, 0.05, 2, 0.2, {});
    Albedo->setAccessibleName(QStringLiteral("Albedo"));
    Albedo->setAccessibleDescription(QStringLiteral("The reflectance of the ground, 0 to 1"));

    Source = NewFigure(this, false);
    BrowseWeather = NewButton(this, QStringLiteral("&Browse\u2026"),
                              QStringLiteral("Reads the hours of an EnergyPlus weather file"));
    ClearWeather =
        NewButton(this, QStringLiteral("C&lear"), QStringLiteral("Back to the clear sky"));
    Note = new QLabel(this);
    Note->setWordWrap(true);
    Note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Bars = new TMonthBarsView(this);
    YearAccess = NewFigure(this, true);
    Tof = NewFigure(this, true);
    Tsrf = NewFigure(this, true);
    Best = NewFigure(this, false);
    SaveReport = NewButton(this, QStringLiteral("Save &Report\u2026"),
                           QStringLiteral("Saves the solar access report as a one-page PDF"));
    SaveTable = NewButton(this, QStringLiteral("Save Ta&ble\u2026"),
                          QStringLiteral("Saves the months and the year as a CSV table"));
    PrintReport = NewButton(this, QStringLiteral("&Print Report\u2026"),
                            QStringLiteral("Prints the solar access report on one landscape page"));
    CloseButton = NewButton(this, QStringLiteral("&Close"), QStringLiteral("Closes the panel"));

    // The buddy ties each caption's mnemonic to its field, so Alt+T focuses Tilt.
    auto* Fields = new QFormLayout;
    const auto AddRow = [&](const QString& Caption, QWidget* Field) {
        auto* Label = new QLabel(Caption, this);
        Label->setBuddy(Field);
        Fields->addRow(Label, Field);
    };
    AddRow(QStringLiteral("&Tilt:"), Tilt);
    AddRow(QStringLiteral("&Facing (compass):"), Facing);
    AddRow(QStringLiteral("&Albedo:"), Albedo);
    auto* SourceRow = new QHBoxLayout;
    SourceRow->addWidget(Source, 1);
    SourceRow->addWidget(BrowseWeather);
    SourceRow->addWidget(ClearWeather);
    Fields->addRow(new QLabel(QStringLiteral("Sky:"), this), SourceRow);

    auto* Figures = new QHBoxLayout;
    for (QLabel* Figure : {YearAccess, Tof, Tsrf}) Figures->addWidget(Figure);
    Figures->addStretch(1);

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(SaveReport);
    Buttons->addWidget(SaveTable);
    Buttons->addWidget(PrintReport);
    Buttons->addStretch(1);
    Buttons->addWidget(CloseButton);

    auto* Column = new QVBoxLayout(this);
    Column->addLayout(Fields);
    Column->addWidget(Note);
    Column->addWidget(Bars, 1);
    Column->addLayout(Figures);
    Column->addWidget(Best);
    Column->addLayout(Buttons);

    // The tab order follows the layout from the fields down to Close, and passes over the figures.
    setTabOrder(Tilt, Facing);
    setTabOrder(Facing, Albedo);
    setTabOrder(Albedo, BrowseWeather);
    setTabOrder(BrowseWeather, ClearWeather);
    setTabOrder(ClearWeather, SaveReport);
    setTabOrder(SaveReport, SaveTable);
    setTabOrder(SaveTable, PrintReport);
    setTabOrder(PrintReport, CloseButton);

    const auto Changed = [this] { Refresh(); };
    connect(Tilt, &QDoubleSpinBox::valueChanged, this, Changed);
    connect(Albedo, &QDoubleSpinBox::valueChanged, this, Changed);
    // Refresh sets Facing itself to face the equator; SettingFacing_ tells that apart from the
    // user's change. Without it, Refresh's own setValue would mark the facing as chosen and call
    // Refresh again from inside itself.
    connect(Facing, &QDoubleSpinBox::valueChanged, this, [this] {
        if (SettingFacing_) return;
        FacingChosen_ = true;
        Refresh();
    });
    connect(BrowseWeather, &QPushButton::clicked, this, [this] { BrowseWeatherClick(); });
    connect(ClearWeather, &QPushButton::clicked, this, [this] { ClearWeatherClick(); });
    connect(SaveReport, &QPushButton::clicked, this, [this] { SaveReportClick(); });
    connect(SaveTable, &QPushButton::clicked, this, [this] { SaveTableClick(); });
    connect(PrintReport, &QPushButton::clicked, this, [this] { PrintReportClick(); });
    // Close only rejects the dialog, which hides it; the main window keeps the panel and shows it
    // again next time.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    ShowFigures(nullptr);
}

TSolarAccessPanel::~TSolarAccessPanel() = default;

// While hidden, the panel only keeps the view and marks itself stale; the evaluation waits for
// showEvent. A panel that is shown for the first time therefore refreshes as it appears.
void TSolarAccessPanel::ChartChanged(const TChartView& View) {
    View_ = View;
    if (!isVisible()) {
        Stale_ = true;
        return;
    }
    Refresh();
}

void TSolarAccessPanel::showEvent(QShowEvent* Event) {
    if (Stale_) Refresh();
    QDialog::showEvent(Event);
}

// True only after a Refresh on a site chart has produced figures; false at creation and off a site
// chart.
bool TSolarAccessPanel::ShowsFigures() const {
    return Sums_->Shown.has_value();
}

TSurface TSolarAccessPanel::Surface() const {
    return {Tilt->value(), Facing->value(), Albedo->value()};
}

// The chart's view with the panel's weather year added; a null Weather_ stands for the clear sky.
// The sky's source text, the saved files and the printed report are all taken from it.
TChartView TSolarAccessPanel::AccessView() const {
    TChartView View = View_;
    View.Weather = Weather_;
    return View;
}

// Stale_ is cleared first, so a show that follows does not redo this work. Off a site chart, the
// figures go back to None.
void TSolarAccessPanel::Refresh() {
    Stale_ = false;
    if (!View_.Site) {
        ShowFigures(nullptr);
        return;
    }
    const TChartSite Site = ChartSiteOf(*View_.Site);
    // Until the user changes Facing, it follows the site: every new latitude sets it to
    // EquatorFacing again.
    if (!FacingChosen_) {
        SettingFacing_ = true;
        Facing->setValue(EquatorFacing(Site.Site.Latitude));
        SettingFacing_ = false;
    }
    Sums_->Cache.Prepare(Site.Site, Site.Clock, Weather_);
    // With no horizon on the chart, an empty profile is given, so nothing on the skyline shades
    // the surface.
    Sums_->Cache.SetProfile(View_.Horizon ? *View_.Horizon : THorizonProfile());
    const TSolarAccess Access = Sums_->Cache.Evaluate(Surface());
    ShowFigures(&Access);
}

// A null Access leaves all twelve months empty, so the bars are blank and every figure reads None.
// Save Report and Save Table are enabled only while figures are shown. Printing also needs
// PrintPage, which the owner sets.
void TSolarAccessPanel::ShowFigures(const TSolarAccess* Access) {
    Sums_->Shown = Access ? std::optional(*Access) : std::nullopt;
    std::array<std::optional<double>, 12> Months;
    if (Access)
        for (size_t M = 0; M < Months.size(); ++M)
            Months[M] = SolarAccessPercent(Access->Months[M]);
    Bars->SetPercent(Months);
    SetText(YearAccess, QStringLiteral("Solar access of the year: ") +
                            Percent(Access ? SolarAccessPercent(Access->Year) : std::nullopt));
    SetText(Tof, QStringLiteral("TOF: ") +
                     Percent(Access ? std::optional(TofPercent(*Access)) : std::nullopt));
    // TsrfPercent already gives an optional, while TofPercent's plain value has to be wrapped.
    SetText(Tsrf, QStringLiteral("TSRF: ") + Percent(Access ? TsrfPercent(*Access) : std::nullopt));
    SetText(Best, QStringLiteral("Best orientation: ") +
                      (Access ? QString::fromStdString(
                                    OrientationText(Access->Best.Tilt, Access->Best.Facing))
                              : None));
    SetText(Source, QString::fromStdString(AccessSourceText(AccessView())));
    // Clear is offered only while a weather year is loaded.
    ClearWeather->setEnabled(Weather_ != nullptr);
    SaveReport->setEnabled(Access != nullptr);
    SaveTable->setEnabled(Access != nullptr);
    PrintReport->setEnabled(Access != nullptr && PrintPage);
    ShowNote();
}

// The note lists, in order, the need for a site chart, the last read error, the read's warning and
// how far the weather file's place is from the site. It is hidden when none of these applies.
void TSolarAccessPanel::ShowNote() {
    QStringList Lines;
    if (!View_.Site)
        Lines << QStringLiteral(
            "Solar access needs a site chart: choose Place and Time in the chart menu.");
    if (!WeatherError_.isEmpty()) Lines << WeatherError_;
    if (!WeatherWarning_.isEmpty()) Lines << WeatherWarning_;
    // The distance check needs both a weather year and a site to compare it with.
    if (Weather_ && View_.Site) {
        const std::string Away = WeatherPlaceWarning(*Weather_, ChartSiteOf(*View_.Site).Site);
        if (!Away.empty()) Lines << QString::fromStdString(Away);
    }
    SetText(Note, Lines.join(QLatin1Char('\n')));
    Note->setVisible(!Lines.isEmpty());
}

// An empty path means the dialog was cancelled, and nothing changes.
void TSolarAccessPanel::BrowseWeatherClick() {
    const QString Path = Dialogs_.WeatherFile();
    if (Path.isEmpty()) return;
    // A pipe or a device is refused unread, so the window is never held.
    TWeatherRead Read = ReadWeatherFile(QFile::encodeName(Path).toStdString());
    // On failure, Weather_ and the earlier warning are left as they were; only the error line is
    // added to the note, and the figures are not recomputed.
    if (!Read.Weather) {
        // The source in use stays.
        WeatherError_ =
            QStringLiteral("The weather file was not read: ") + QString::fromStdString(Read.Error);
        ShowNote();
        return;
    }
    // On success, the error goes away, the new file's warning replaces the old one, and the year
    // is moved into a shared const object that the view hands on.
    WeatherError_.clear();
    WeatherWarning_ = QString::fromStdString(Read.Warning);
    Weather_ = std::make_shared<const TWeatherYear>(std::move(*Read.Weather));
    Refresh();
}

// Going back to the clear sky clears both messages, and Refresh evaluates again without weather.
void TSolarAccessPanel::ClearWeatherClick() {
    Weather_.reset();
    WeatherError_.clear();
    WeatherWarning_.clear();
    Refresh();
}

void TSolarAccessPanel::SaveReportClick() {
    Save(true);
}

void TSolarAccessPanel::SaveTableClick() {
    Save(false);
}

// Report chooses the one-page PDF report; otherwise it saves the CSV table of months and year. The
// path is made absolute before saving. Success is silent, and only a failure is shown, as a
// warning.
void TSolarAccessPanel::Save(bool Report) {
    if (!View_.Site) return;
    const QString Path = Dialogs_.AccessFile(Report);
    if (Path.isEmpty()) return;
    TChartFile File(Report ? TChartFormat::Report : TChartFormat::Access);
    File.Surface = Surface();
    const QString Error = SaveChartFile(QFileInfo(Path).absoluteFilePath(), File, AccessView());
    if (!Error.isEmpty())
        Dialogs_.Warning((Report ? QStringLiteral("The report was not saved: ")
                                 : QStringLiteral("The table was not saved: ")) +
                         Error);
}

// The report is computed once, from the same view and surface as the figures on screen. PrintPage
// is given a drawing that puts it on whatever page it is handed.
void TSolarAccessPanel::PrintReportClick() {
    if (!View_.Site || !PrintPage) return;
    const TChartView View = AccessView();
    const TAccessReport Report = SiteAccessOf(View, Surface()).Report;
    PrintPage([&](TCanvas& Canvas, const TReportPage& Page) {
        DrawAccessReport(Canvas, Page, Report, View);
    });
}
