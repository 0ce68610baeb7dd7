// SPDX-License-Identifier: GPL-3.0-or-later
// What the print job asks of the print dialog and reads back from it.
#pragma once

#include "qt/PrintJob.h"

class QPrintDialog;
class QPrinter;

// Page numbers allowed, the only page is page 1, the whole document chosen. Printing to a PDF
// file stays offered: on Linux that is the printer every desktop has.
void PreparePrintDialog(QPrintDialog& Dialog);

// The pages the user chose: the range when a page range was chosen, else page 1 only.
TPageRange ChosenPageRange(const QPrinter& Printer);
