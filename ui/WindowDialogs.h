// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs the main window asks the user through. The window holds one set: the modal dialogs
// the user sees by default; tests and the screenshot program answer in their place.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "photo/PhotoGeometry.h"
#include "ui/ChartFile.h"

class QPrintDialog;
class QWidget;
class TPlaceDialog;

// Where Save Chart As writes and as what.
struct TSaveTarget {
    QString Path;
    TChartFile File;
};

struct TWindowDialogs {
    // Shows the print dialog and answers whether to print.
    std::function<bool(QPrintDialog&)> Print;
    // Shows the Place and Time dialog and answers whether it was accepted.
    std::function<bool(TPlaceDialog&)> Place;
    // The file Save Chart As writes; none when the user cancelled.
    std::function<std::optional<TSaveTarget>()> SaveTarget;
    // The horizon file to load (ForSaving false) or to save; empty when the user cancelled.
    std::function<QString(bool ForSaving)> HorizonFile;
    // The photo of the sky to open; empty when the user cancelled.
    std::function<QString()> PhotoFile;
    // How that photo maps onto the sky; none when the user cancelled.
    std::function<std::optional<TPhotoLens>()> PhotoLens;
    // The compass azimuth (degrees from north through east) of a landmark clicked on the chart,
    // offered Shown, where the chart has it now; none when the user cancelled.
    std::function<std::optional<double>(double Shown)> LandmarkAzimuth;
    // Asks Question, to be answered yes or no.
    std::function<bool(const QString& Question)> Ask;
    // The weather file the Solar Access panel reads; empty when the user cancelled.
    std::function<QString()> WeatherFile;
    // Where the panel saves its report (Report true) or its table; empty when the user cancelled.
    std::function<QString(bool Report)> AccessFile;
    // Tells the user what went wrong.
    std::function<void(const QString& Message)> Warning;
};

// The modal dialogs over Parent, as the user meets them.
TWindowDialogs ModalDialogs(QWidget& Parent);
