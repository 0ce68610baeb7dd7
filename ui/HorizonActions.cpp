// SPDX-License-Identifier: GPL-3.0-or-later
// The chart menu's horizon items in the main window: loading a profile, drawing one by clicks on
// the chart, saving it in the program's own format, and clearing it.
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "horizon/HorizonFile.h"
#include "horizon/HorizonProfile.h"
#include "horizon/HorizonText.h"
#include "ui/ChartMenu.h"
#include "ui/FileProposal.h"
#include "ui/HorizonDrawTool.h"
#include "ui/PhotoActions.h"
#include "ui/SUNMAIN2.h"

void TSunMainForm1::LoadHorizonClick() {
    const QString Path = Dialogs.HorizonFile(false, LastFolder(TFileKind::Horizon));
    if (Path.isEmpty()) return;
    RememberFolder(TFileKind::Horizon, Path);
    // A named pipe or a device would hold the window until something writes to it.
    const THorizonRead Read = ReadHorizonRegularFile(QFile::encodeName(Path).toStdString());
    if (!Read.Error.empty()) {
        Dialogs.Warning(QStringLiteral("The horizon was not loaded: ") +
                        QString::fromStdString(Read.Error));
        return;
    }
    if (UsingTool(*Drawing_)) CancelTool();
    ShowView(WithHorizon(View, Read.Profile));
    SavedHorizon_ = View.Horizon;
}

void TSunMainForm1::SaveHorizonClick() {
    if (!View.Horizon) return;
    const QString Path = Dialogs.HorizonFile(
        true,
        ProposedPath(TFileKind::Horizon, ProposedName(View, QStringLiteral("horizon.txt"), false)));
    if (Path.isEmpty()) return;
    RememberFolder(TFileKind::Horizon, Path);
    const QString Error =
        WriteWholeFile(QFileInfo(Path).absoluteFilePath(), WriteHorizonText(*View.Horizon));
    if (!Error.isEmpty()) {
        Dialogs.Warning(QStringLiteral("The horizon was not saved: ") + Error);
        return;
    }
    SavedHorizon_ = View.Horizon;
    ShowStatus(QStringLiteral(" Horizon saved as ") + WhereWritten(Path) + QStringLiteral(" "),
               TStatusLife::Passing);
}

void TSunMainForm1::ClearHorizonClick() {
    if (UsingTool(*Drawing_)) CancelTool();
    ShowView(WithHorizon(View, {}));
}

void TSunMainForm1::DrawHorizonClick() {
    if (UsingTool(*Drawing_)) {
        EndTool();
        return;
    }
    Drawing_->Begin(View.Horizon ? *View.Horizon : THorizonProfile());
    TakeTool(*Drawing_);
    ChartMenu->Update(View, DrawingHorizon());
}

bool TSunMainForm1::DrawingHorizon() const {
    return UsingTool(*Drawing_);
}
