// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/PrintDialogSettings.h"

#include <QPrintDialog>
#include <QPrinter>

void PreparePrintDialog(QPrintDialog& Dialog) {
    Dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile);
    Dialog.setMinMax(1, 1);
    Dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    Dialog.setFromTo(1, 1);
}

TPageRange ChosenPageRange(const QPrinter& Printer) {
    if (Printer.printRange() == QPrinter::PageRange) return {Printer.fromPage(), Printer.toPage()};
    return {1, 1};
}
