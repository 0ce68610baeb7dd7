// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/PlatformStartup.h"

#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

#include "output/QuotedText.h"

namespace {

struct THeldMessage {
    QtMsgType Type;
    std::string Category, File, Function;
    int Line;
    QString Text;
};

std::mutex Lock;
const char* Program_ = "";
void (*BeforeExit_)() = nullptr;
QtMessageHandler Previous_ = nullptr;
std::vector<THeldMessage> Held_;
bool Holding_ = false;

std::string Variable(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value != nullptr ? Value : "";
}

void Fail(const std::string& Reason) {
    if (BeforeExit_ != nullptr) BeforeExit_();
    const std::string Line = std::string(Program_) + ": " + Reason + "\n";
    (void)!::write(STDERR_FILENO, Line.data(), Line.size());
    ::_exit(1);
}

void HoldMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type == QtFatalMsg) {
        // The only fatal message while the application object is made: no platform started.
        if (Text.contains(QStringLiteral("platform plugin"))) Fail(PlatformFailureText());
        Fail(Text.section(QLatin1Char('\n'), 0, 0).toStdString());
    }
    const std::lock_guard<std::mutex> Guard(Lock);
    Held_.push_back({Type, Context.category ? Context.category : "",
                     Context.file ? Context.file : "", Context.function ? Context.function : "",
                     Context.line, Text});
}

}  // namespace

std::string PlatformFailureText() {
    std::string Platform = Variable("QT_QPA_PLATFORM");
    Platform = Platform.substr(0, Platform.find_first_of(":;"));
    const std::string X11 = Variable("DISPLAY");
    const std::string Wayland = Variable("WAYLAND_DISPLAY");

    if (Platform.empty()) {
        if (!X11.empty()) return "cannot open display " + ShownName(X11);
        if (!Wayland.empty()) return "cannot open display " + ShownName(Wayland);
        return "cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    if (Platform == "xcb")
        return X11.empty() ? "cannot open display: DISPLAY is not set"
                           : "cannot open display " + ShownName(X11);
    if (Platform.starts_with("wayland"))
        return "cannot open display " + ShownName(Wayland.empty() ? "wayland-0" : Wayland);
    return "cannot start the Qt platform " + Quoted(Platform);
}

TPlatformStartup::TPlatformStartup(const char* Program, void (*BeforeExit)()) {
    const std::lock_guard<std::mutex> Guard(Lock);
    Program_ = Program;
    BeforeExit_ = BeforeExit;
    Held_.clear();
    Holding_ = true;
    Previous_ = qInstallMessageHandler(HoldMessage);
}

void TPlatformStartup::Started() {
    std::vector<THeldMessage> Replay;
    {
        const std::lock_guard<std::mutex> Guard(Lock);
        if (!Holding_) return;
        Holding_ = false;
        qInstallMessageHandler(Previous_);
        Replay.swap(Held_);
    }
    for (const THeldMessage& M : Replay) {
        const QMessageLogContext Context(M.File.c_str(), M.Line, M.Function.c_str(),
                                         M.Category.c_str());
        Previous_(M.Type, Context, M.Text);
    }
}

TPlatformStartup::~TPlatformStartup() {
    Started();
}
