// SPDX-License-Identifier: GPL-3.0-or-later
// The printed chart as the bytes of a one-page PDF file.
#pragma once

#include "chart/ChartView.h"
#include "qt/PrintJob.h"
#include "report/ChartFormat.h"

struct TAccessReport;

// For ChartLatitude and View on one landscape page of Size, printed as the Print button prints
// it, in memory: no temporary file or folder is made.
TPdfPrint PrintedChartPdf(TPageSizeName Size, const TChartView& View);

// The solar access report of View's site chart on one landscape page of Size, in memory.
TPdfPrint AccessReportPdf(TPageSizeName Size, const TAccessReport& Report, const TChartView& View);
