// SPDX-License-Identifier: GPL-3.0-or-later
// The Print button's job, run for real with the dialog answered by the test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "chart/ChartPlan.h"
#include "chart/RecordingCanvas.h"
#include "chart/ScreenChart.h"
#include "qt/ChartImage.h"
#include "tests/support/WindowTest.h"
#include "ui/SUNMAIN2.h"

namespace {

QString RunTool(const QString& Program, const QStringList& Arguments) {
    QProcess P;
    P.start(Program, Arguments);
    P.waitForFinished(30000);
    return QString::fromUtf8(P.readAllStandardOutput());
}

class PrintJobTest : public TShownWindowTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        TShownWindowTest::SetUp();
    }

    // Answers the dialog as a person would: a PDF file, the orientation and range given.
    void AnswerWithPdf(const QString& Path, QPageLayout::Orientation Orientation,
                       QPrinter::PrintRange Range = QPrinter::AllPages) {
        Form->Dialogs.Print = [=, this](QPrintDialog& Dialog) {
            ++DialogShown;
            QPrinter* Printer = Dialog.printer();
            Printer->setOutputFormat(QPrinter::PdfFormat);
            Printer->setOutputFileName(Path);
            Printer->setPageOrientation(Orientation);
            Printer->setPrintRange(Range);
            if (Range == QPrinter::PageRange) Printer->setFromTo(1, 1);
            return true;
        };
    }

    void MovePointer(int X, int Y) {
        QMouseEvent Move(QEvent::MouseMove, QPointF(X, Y), QPointF(X, Y), QPointF(X, Y),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form->Image1, &Move);
    }

    QString Status() const { return Form->StatusBar->text(); }

    // Clicks Print and answers the message box it shows; returns the box's text, empty when
    // there was none.
    QString PrintAndTakeMessage() {
        QString Message;
        QTimer::singleShot(0, [&] {
            if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Message = Box->text();
                Box->accept();
            }
        });
        QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
        return Message;
    }

    QTemporaryDir Dir;
    int DialogShown = 0;
};

TEST_F(PrintJobTest, CancellingTheDialogChangesNothing) {
    const QString Path = Dir.filePath("cancelled.pdf");
    Form->Dialogs.Print = [&](QPrintDialog& Dialog) {
        Dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        Dialog.printer()->setOutputFileName(Path);
        return false;
    };
    MovePointer(300, 300);
    const QString Before = Status();
    QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(Status(), Before);
    EXPECT_FALSE(QFile::exists(Path));
    EXPECT_EQ(ChartCenterX, 275);
}

// The dialog is set up as the job wants it every time it is shown.
TEST_F(PrintJobTest, TheDialogOffersPageOneOnlyWithAllPagesChosen) {
    int Checked = 0;
    Form->Dialogs.Print = [&](QPrintDialog& Dialog) {
        ++Checked;
        EXPECT_EQ(Dialog.minPage(), 1);
        EXPECT_EQ(Dialog.maxPage(), 1);
        EXPECT_EQ(Dialog.printRange(), QAbstractPrintDialog::AllPages);
        EXPECT_TRUE(Dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_TRUE(Dialog.testOption(QAbstractPrintDialog::PrintToFile));
        EXPECT_FALSE(Dialog.testOption(QAbstractPrintDialog::PrintSelection));
        Dialog.setPrintRange(QAbstractPrintDialog::PageRange);  // left over from a last job
        return false;
    };
    Form->SpeedButton1Click();
    Form->SpeedButton1Click();
    EXPECT_EQ(Checked, 2);
}

// A portrait page from the dialog still prints landscape, with one chart on one page, whether
// all pages or the range 1 to 1 was chosen.
TEST_F(PrintJobTest, PrintsOneLandscapePageWithOneChart) {
    for (const auto Range : {QPrinter::AllPages, QPrinter::PageRange}) {
        SCOPED_TRACE(Range);
        const QString Path = Dir.filePath(QStringLiteral("chart-%1.pdf").arg(int(Range)));
        AnswerWithPdf(Path, QPageLayout::Portrait, Range);
        QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
        ASSERT_TRUE(QFile::exists(Path));
        EXPECT_EQ(Status(), QStringLiteral(" Printing sun chart "));
        EXPECT_EQ(Form->Printer->docName(), QStringLiteral(" Helivar - printing "));

        const QString Info = RunTool("pdfinfo", {Path});
        EXPECT_TRUE(Info.contains(QRegularExpression("Pages:\\s+1\\n"))) << Info.toStdString();
        const QRegularExpressionMatch Size =
            QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(Info);
        ASSERT_TRUE(Size.hasMatch()) << Info.toStdString();
        EXPECT_GT(Size.captured(1).toDouble(), Size.captured(2).toDouble());

        const QString Text = RunTool("pdftotext", {Path, "-"});
        EXPECT_EQ(Text.count(QStringLiteral("Sun Chart")), 1) << Text.toStdString();
        EXPECT_TRUE(Text.contains(QStringLiteral("51.00"))) << Text.toStdString();
        // pdftotext turns the footer's two blanks into one.
        EXPECT_TRUE(Text.contains(QStringLiteral("Helivar (release 1.20)"))) << Text.toStdString();
    }
}

TEST_F(PrintJobTest, AFileThatCannotBeWrittenIsReportedAndLeavesAllAsItWas) {
    const QString Path = Dir.filePath("missing-folder/chart.pdf");
    AnswerWithPdf(Path, QPageLayout::Landscape);
    MovePointer(275, 275);
    const QString Before = Status();
    QString Message;
    QTimer::singleShot(0, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        Message = Box->text();
        Box->accept();
    });
    QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(Message.contains(Path)) << Message.toStdString();
    EXPECT_TRUE(Message.contains(QStringLiteral("No such file or directory")))
        << Message.toStdString();
    EXPECT_EQ(Status(), Before);
    EXPECT_FALSE(QFile::exists(Path));
    EXPECT_NE(Form->Printer->printerState(), QPrinter::Active);

    // The next job goes through.
    const QString Good = Dir.filePath("after-failure.pdf");
    AnswerWithPdf(Good, QPageLayout::Landscape);
    QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(Good));
}

// A device that is always full, made in the test's folder: the message names the file and the
// reason, the status line is as it was, and the node is still the device.
TEST_F(PrintJobTest, AFullDeviceIsReportedAndLeavesAllAsItWas) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a device node with mknod";
    const QString Path = Dir.filePath("full.pdf");
    ASSERT_EQ(::mknod(QFile::encodeName(Path).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
    AnswerWithPdf(Path, QPageLayout::Landscape);
    MovePointer(275, 275);
    const QString Before = Status();
    const QString Message = PrintAndTakeMessage();
    EXPECT_TRUE(Message.contains("\"" + Path + "\"")) << Message.toStdString();
    EXPECT_TRUE(Message.contains("No space left on device")) << Message.toStdString();
    EXPECT_EQ(Status(), Before);
    struct stat St;
    ASSERT_EQ(::lstat(QFile::encodeName(Path).constData(), &St), 0);
    EXPECT_TRUE(S_ISCHR(St.st_mode));
    EXPECT_EQ(Form->Printer->outputFileName(), Path) << "the dialog would offer another file";
}

// A full file system: a small tmpfs that the ctest entry print_test.FullDisk mounts in a private
// mount namespace and names in HELIVAR_FULL_DIR. An old PDF there stays as it was, no new or
// partial file is left, and the message says why.
TEST_F(PrintJobTest, AFullFileSystemKeepsTheOldPdfAndLeavesNoPartialOne) {
    const QString Full = qEnvironmentVariable("HELIVAR_FULL_DIR");
    if (Full.isEmpty())
        GTEST_SKIP() << "runs inside a private mount namespace as print_test.FullDisk";
    const QDir Folder(Full);
    QFile Old(Folder.filePath("old.pdf"));
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("the old chart\n");
    Old.close();
    QFile Filler(Folder.filePath("filler"));
    ASSERT_TRUE(Filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray Block(1024, 'f');
    while (Filler.write(Block) == Block.size()) {
    }
    Filler.close();

    for (const char* Name : {"old.pdf", "new.pdf"}) {
        const QString Path = Folder.filePath(Name);
        AnswerWithPdf(Path, QPageLayout::Landscape);
        const QString Before = Status();
        const QString Message = PrintAndTakeMessage();
        EXPECT_TRUE(Message.contains(Path)) << Message.toStdString();
        EXPECT_TRUE(Message.contains("No space left on device")) << Message.toStdString();
        EXPECT_EQ(Status(), Before) << Name;
    }
    QFile Kept(Folder.filePath("old.pdf"));
    ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(Kept.readAll(), "the old chart\n");
    EXPECT_EQ(Folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"filler", "old.pdf"}));
}

TEST_F(PrintJobTest, PrintingLeavesTheScreenChartAndItsReadOutAlone) {
    const QPoint Points[] = {{275, 275}, {275, 525}, {100, 120}, {400, 420}, {600, 300}};
    QStringList Before;
    for (const QPoint P : Points) {
        MovePointer(P.x(), P.y());
        Before << Status();
    }
    const QImage Chart = Form->Image1->Bitmap().copy();

    AnswerWithPdf(Dir.filePath("a.pdf"), QPageLayout::Landscape);
    QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
    // Two jobs in a row draw the same page.
    TRecordingCanvas First;
    Form->PrintedChart.DrawPrintedChart(First);
    AnswerWithPdf(Dir.filePath("b.pdf"), QPageLayout::Landscape);
    QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
    TRecordingCanvas Second;
    Form->PrintedChart.DrawPrintedChart(Second);
    EXPECT_EQ(First.Ops(), Second.Ops());

    EXPECT_EQ(ChartCenterX, 275);
    EXPECT_EQ(ChartCenterY, 275);
    EXPECT_EQ(ChartRadius, 250);
    QStringList After;
    for (const QPoint P : Points) {
        MovePointer(P.x(), P.y());
        After << Status();
    }
    EXPECT_EQ(After, Before);
    EXPECT_EQ(Form->Image1->Bitmap(), Chart);
}

}  // namespace
