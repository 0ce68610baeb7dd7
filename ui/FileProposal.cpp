// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileProposal.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>

#include "chart/ChartPlan.h"
#include "chart/ChartView.h"
#include "chart/SiteChart.h"

namespace {

QString SettingName(TFileKind Kind) {
    switch (Kind) {
        case TFileKind::Chart:
            return QStringLiteral("folders/chart");
        case TFileKind::Horizon:
            return QStringLiteral("folders/horizon");
        case TFileKind::Photo:
            return QStringLiteral("folders/photo");
        case TFileKind::Weather:
            return QStringLiteral("folders/weather");
        case TFileKind::Report:
            return QStringLiteral("folders/report");
        default:
            return QStringLiteral("folders/print");
    }
}

QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("helivar"),
                     QStringLiteral("helivar"));
}

// Lower case, accents dropped, every run of anything but letters and digits one hyphen.
QString Slug(const QString& Text) {
    QString Out;
    for (const QChar Ch : Text.normalized(QString::NormalizationForm_KD)) {
        if (Ch.isMark()) continue;
        if (Ch.isLetterOrNumber()) {
            Out += Ch.toLower();
        } else if (Ch != u'\'' && Ch != u'\u2019' && !Out.isEmpty() && !Out.endsWith(u'-')) {
            Out += u'-';
        }
    }
    while (Out.endsWith(u'-')) Out.chop(1);
    return Out;
}

QString Degrees(double Value, char Positive, char Negative) {
    QString Text = QString::number(std::abs(Value), 'f', 2);
    return Text + QLatin1Char(Value < 0 ? Negative : Positive);
}

}  // namespace

QString LastFolder(TFileKind Kind) {
    const QString Kept = Settings().value(SettingName(Kind)).toString();
    if (!Kept.isEmpty() && QFileInfo(Kept).isDir()) return Kept;
    if (Kind == TFileKind::Chart)
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir::homePath();
}

void RememberFolder(TFileKind Kind, const QString& Chosen) {
    if (Chosen.isEmpty()) return;
    Settings().setValue(SettingName(Kind), QFileInfo(Chosen).absolutePath());
}

QString ProposedName(const TChartView& View, const QString& Content, bool WithYear) {
    QString Where;
    if (View.Site) {
        const TSiteChartSettings& S = View.Site->Settings();
        Where = Slug(QString::fromStdString(S.PlaceName));
        if (Where.isEmpty())
            Where = Degrees(S.Site.Latitude, 'n', 's') + u'-' + Degrees(S.Site.Longitude, 'e', 'w');
        if (WithYear) Where += u'-' + QString::number(S.Year);
    } else {
        Where = QString::number(std::abs(ChartLatitude), 'g', 4) +
                QLatin1Char(ChartLatitude < 0 ? 's' : 'n');
    }
    return Where + u'-' + Content;
}

QString ProposedPath(TFileKind Kind, const QString& Name) {
    return QDir(LastFolder(Kind)).filePath(Name);
}
