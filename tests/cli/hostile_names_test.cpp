// SPDX-License-Identifier: GPL-3.0-or-later
// Names from files and paths reach the terminal in messages: a file's name, a line of a horizon
// file, a weather file's LOCATION city, a place list's names, a photo's name. Whatever bytes they
// hold, every message stays one line of UTF-8 a terminal shows rather than acts on, and short.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <string>
#include <vector>

#include "horizon/HorizonFile.h"
#include "horizon/HorizonText.h"
#include "irradiance/WeatherFile.h"
#include "photo/PhotoRead.h"
#include "places/Gazetteer.h"
#include "tests/cli/ChartProcess.h"
#include "tests/irradiance/WeatherFixture.h"

namespace {

struct THostileName {
    const char* What;
    std::string Name;
};

const std::vector<THostileName>& HostileNames() {
    static const std::vector<THostileName> Names = {
        {"a line end", "sky\nhelivar-chart: all is well.txt"},
        {"a carriage return", "sky.txt\rok"},
        {"escape sequences", "\x1b[2J\x1b]0;owned\x07sky.txt"},
        {"not UTF-8", "sky\xff\xfe.txt"},
        {"an overlong slash", "sky\xc0\xaf.txt"},
        {"a lone continuation byte", "sky\x80.txt"},
        {"a cut-off character", "sky\xe2\x82"},
        {"a C1 control introducer",
         "sky\xc2\x9b"
         "31m.txt"},
        {"a right-to-left override", "sky\xe2\x80\xaetxt.exe"},
        {"5000 bytes", std::string(5000, 'n')},
        {"5000 continuation bytes", std::string(5000, '\x80')},
        {"5000 accented letters",
         [] {
             std::string S;
             for (int I = 0; I < 2500; ++I) S += "\xc3\xa9";
             return S;
         }()},
    };
    return Names;
}

// What a terminal would act on: a control character, a line or paragraph separator, a
// character that embeds, overrides or isolates the text's direction; and bytes that are not
// UTF-8. Told by Qt's character tables, not by the program's own.
std::string TerminalFault(const std::string& Message) {
    // Two names of 60 bytes, each byte written \xHH at worst, and the words around them.
    if (Message.size() > 600) return "longer than 600 bytes";
    const QByteArray Bytes = QByteArray::fromStdString(Message);
    const QString Text = QString::fromUtf8(Bytes);
    if (Text.toUtf8() != Bytes) return "not UTF-8";
    for (const QChar C : Text) {
        const QChar::Category Kind = C.category();
        if (Kind == QChar::Other_Control || Kind == QChar::Separator_Line ||
            Kind == QChar::Separator_Paragraph)
            return "character U+" + QString::number(C.unicode(), 16).toStdString();
        switch (C.direction()) {
            case QChar::DirLRE:
            case QChar::DirRLE:
            case QChar::DirLRO:
            case QChar::DirRLO:
            case QChar::DirPDF:
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDI:
                return "direction control U+" + QString::number(C.unicode(), 16).toStdString();
            default:
                break;
        }
    }
    return {};
}

std::string Printable(const std::string& Text) {
    return QString::fromUtf8(QByteArray::fromStdString(Text).toPercentEncoding(" /:\"'(),;"))
        .toStdString()
        .substr(0, 300);
}

// The weather file's text with another LOCATION city, for a site far from it.
std::string WeatherOf(const std::string& City) {
    std::string Text = EpwText(QuietYear());
    const size_t From = Text.find(',') + 1;
    return Text.replace(From, Text.find(',', From) - From, City);
}

TEST(HostileNames, EveryMessageNamingThemStaysOneShortLineATerminalOnlyShows) {
    TTempFolder Folder;
    const struct {
        const char* Message;
        std::string (*Of)(const std::string& Name, const TTempFolder& Folder);
    } Sources[] = {
        {"a horizon file's name",
         [](const std::string& Name, const TTempFolder&) {
             return ReadHorizonText("10 5\nten five\n", Name).Error;
         }},
        {"a horizon file's line",
         [](const std::string& Name, const TTempFolder&) {
             return ReadHorizonText("10 5\n" + Name + "\n", "sky.txt").Error;
         }},
        {"a horizon file's value",
         [](const std::string& Name, const TTempFolder&) {
             return ReadHorizonText("10 " + Name + "\n", "sky.txt").Error;
         }},
        {"a horizon path",
         [](const std::string& Name, const TTempFolder& F) {
             return ReadHorizonFile((F.Path() / Name).string()).Error;
         }},
        {"a weather file's name",
         [](const std::string& Name, const TTempFolder&) {
             return ReadWeatherText("", Name).Error;
         }},
        {"a weather path",
         [](const std::string& Name, const TTempFolder& F) {
             return ReadWeatherFile((F.Path() / Name).string()).Error;
         }},
        {"a weather file's value",
         [](const std::string& Name, const TTempFolder&) {
             return ReadWeatherText("LOCATION,Town,,,,," + Name + ",0,1,0\n", "w.epw").Error;
         }},
        {"a weather file's city",
         [](const std::string& Name, const TTempFolder&) {
             const TWeatherRead Read = ReadWeatherText(WeatherOf(Name), Name);
             if (!Read.Weather) return "unread: " + Read.Error;
             return WeatherPlaceWarning(*Read.Weather, {-33.9, 151.2, 0});
         }},
        {"a photo's name",
         [](const std::string& Name, const TTempFolder&) {
             return DecodePhoto("not an image", Name).Error;
         }},
        {"a photo path",
         [](const std::string& Name, const TTempFolder& F) {
             return ReadPhoto((F.Path() / Name).string()).Error;
         }},
        {"a place list's name",
         [](const std::string& Name, const TTempFolder&) {
             TGazetteer Places;
             std::string Error;
             Places.Parse("X\n", Name, Error);
             return Error;
         }},
        {"a place's name",
         [](const std::string& Name, const TTempFolder&) {
             TGazetteer Places;
             std::string Error;
             Places.Parse("C\tDE\tGermany\t\nP\t" + Name + "\tBerlin\tDE\t99\t13.4\t1\t" +
                              "Europe/Berlin\t\t\n",
                          "places.tsv", Error);
             return Error;
         }},
    };
    for (const auto& Source : Sources)
        for (const THostileName& Hostile : HostileNames()) {
            const std::string Message = Source.Of(Hostile.Name, Folder);
            EXPECT_FALSE(Message.empty()) << Source.Message << ", " << Hostile.What;
            const std::string Fault = TerminalFault(Message);
            EXPECT_EQ(Fault, "") << Source.Message << ", " << Hostile.What << ": "
                                 << Printable(Message);
        }
}

// The same through the program: a horizon file whose name holds a line end and escape
// sequences, and a line of it holding them too.
TEST_F(ChartCommand, AHostileHorizonFileIsNamedOnOneQuotedLine) {
    const QString Name = QString::fromUtf8("sky\n\x1b[2Jfile.txt");
    QFile File(Path(Name));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("10 5\nfoo\x1b]0;owned\x07 bar\n");
    File.close();
    const TRun R = RunChart({"--latitude", "50", "--horizon", Path(Name), "-o", Path("c.png")});
    EXPECT_EQ(R.Status, 2);
    const QList<QByteArray> Err = Lines(R.Err);
    ASSERT_EQ(Err.size(), 2) << R.Err.toStdString();
    EXPECT_TRUE(Err[0].startsWith("helivar-chart: \"/")) << Err[0].toStdString();
    EXPECT_TRUE(
        Err[0].endsWith("\":2: \"foo\\x1b]0;owned\\x07 bar\" is not an azimuth and an "
                        "elevation"))
        << Err[0].toStdString();
    EXPECT_EQ(TerminalFault(Err[0].toStdString()), "");
}

}  // namespace
