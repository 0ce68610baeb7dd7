// SPDX-License-Identifier: GPL-3.0-or-later
// What a file dialog of the window starts from: the folder last used for that kind of file
// (kept in the user's settings between runs), and a name made of the chart's place, its year and
// what the file holds, "berlin-2027-solar-access".
#pragma once

#include <QString>

struct TChartView;

enum class TFileKind { Chart, Horizon, Photo, Weather, Report, Print };

// The folder last chosen for Kind, while it exists; else the pictures folder for charts and the
// home folder for the rest.
QString LastFolder(TFileKind Kind);
// Remembers the folder of Chosen, a file the user picked, for Kind; an empty one is no choice.
void RememberFolder(TFileKind Kind, const QString& Chosen);

// "berlin-2027-" and Content on a site chart ("52.52n-13.40e-2027-" without a place name; the
// year left out unless WithYear), "51n-" and Content on the classic chart: lower case, the
// place's letters without their accents, every other run of characters one hyphen.
QString ProposedName(const TChartView& View, const QString& Content, bool WithYear = true);
// The last folder of Kind joined with Name.
QString ProposedPath(TFileKind Kind, const QString& Name);
