// SPDX-License-Identifier: GPL-3.0-or-later
// The place and time a photo's EXIF states, offered to the chart: asked, never applied unasked.
#include <QLabel>
#include <cstdlib>
#include <string>

#include "chart/SiteChart.h"
#include "cli/ChartArguments.h"
#include "cli/PhotoHorizon.h"
#include "clock/ChartClock.h"
#include "ui/PhotoActions.h"
#include "ui/SUNMAIN2.h"

std::optional<TChartZone> TPhotoActions::PhotoClockZone(const TPhotoInfo& Info) {
    const std::optional<int32_t> Offset = Info.UtcOffsetMinutes;
    if (!Offset) return std::nullopt;
    const int32_t Minutes = std::abs(*Offset);
    const std::string Two = Minutes % 60 < 10 ? "0" : "";
    return LookUpZone("UTC" + std::string(*Offset < 0 ? "-" : "+") + std::to_string(Minutes / 60) +
                      ':' + Two + std::to_string(Minutes % 60))
        .Zone;
}

std::optional<TPhotoClock> TPhotoActions::ChartTaken() const {
    if (Info_.Taken && IsChartYear(Info_.Taken->Year)) return Info_.Taken;
    return std::nullopt;
}

void TPhotoActions::OfferPhotoPlace() {
    QString Told = QString::fromStdString(PhotoInfoText(Info_)).trimmed();
    // A year no chart draws, as --year would refuse it: the time is told, and left unused.
    QString Unused;
    if (Info_.Taken && !ChartTaken())
        Unused = QStringLiteral("its year %1 lies outside %2: its time is not used")
                     .arg(Info_.Taken->Year)
                     .arg(QString::fromStdString(ChartYearRange()));
    if (!Info_.Latitude || !Info_.Longitude) {
        if (!Unused.isEmpty())
            Form_.StatusBar->setText(QStringLiteral(" The photo's ") + Unused + QLatin1Char(' '));
        else if (Info_.Taken)
            Form_.StatusBar->setText(QStringLiteral(" The photo was ") +
                                     Told.section(QLatin1Char('\n'), 0, 0) +
                                     QStringLiteral(": Photo, Sun at Photo Time uses it "));
        return;
    }
    if (!Unused.isEmpty()) Told += QStringLiteral("\n(") + Unused + QLatin1Char(')');
    const QString Question = QStringLiteral("The photo says where and when it was taken:\n") +
                             Told + QStringLiteral("\n\nDraw the chart for that place?");
    if (!Form_.Dialogs.Ask(Question)) return;
    const TSite Site{*Info_.Latitude, *Info_.Longitude, Info_.Altitude.value_or(0)};
    TChartView Next = Form_.View;
    if (Next.Site) {
        TSiteChartSettings Settings = Next.Site->Settings();
        Settings.Site = Site;
        Settings.PlaceName.clear();
        Next.Site = std::make_shared<const TSiteChart>(std::move(Settings));
    } else {
        // The classic chart has no clock: the photo's own, else UTC, in the photo's year.
        std::optional<TChartZone> Zone = PhotoClockZone(Info_);
        if (!Zone) Zone = LookUpZone("UTC").Zone;
        if (!Zone) return;
        const std::optional<TPhotoClock> Taken = ChartTaken();
        const int32_t Year = Taken ? Taken->Year : CurrentUtcYear();
        Next.Site = std::make_shared<const TSiteChart>(
            TSiteChartSettings{.Site = Site, .PlaceName = {}, .Zone = *Zone, .Year = Year});
    }
    Show(Next);
}
