// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramWindows.h"

#include <QCoreApplication>
#include <QEvent>

#include "ui/About.h"
#include "ui/HelivarOptions.h"

TProgramWindows::TProgramWindows() : Main_(std::make_unique<TSunMainForm1>()) {
    SunMainForm1 = Main_.get();
    AboutBox = new TAboutBox(Main_.get());
}

TProgramWindows::~TProgramWindows() {
    Main_.reset();
    SunMainForm1 = nullptr;
    AboutBox = nullptr;
    // Whatever the windows left for deletion goes with them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TProgramWindows::StartWith(const THelivarStart& Start) {
    Main_->ShowView(Start.View);
    // A site chart brings its own latitude.
    if (!Start.View.Site) Main_->ShowLatitude(Start.Latitude);
}
