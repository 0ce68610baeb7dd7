// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PhotoHorizon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "output/QuotedText.h"
#include "photo/HorizonTrace.h"
#include "photo/ImageCircle.h"
#include "photo/PhotoFault.h"
#include "photo/PhotoRead.h"
#include "solar/U_Mathe.h"

namespace {

std::string Two(int32_t Value) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "%02d", int(Value));
    return Text;
}

// A value that rounds to nought is on no side: "0 N", never "0 S".
std::string Degrees(double Value, char Positive, char Negative) {
    const std::string Shown = FormatReal(std::fabs(Value), 1, 4);
    return Shown + ' ' +
           (Value < 0 && Shown.find_first_not_of("0.") != std::string::npos ? Negative : Positive);
}

// The geometry the options give, in the photo's pixels as read (a reduced photo's are fewer).
// With GuessCircle a circle not found is the one inscribed in the photo, Result saying so.
std::string PlaceOnSky(const TChartOptions& Options, const TPhotoRead& Read, bool GuessCircle,
                       TPhotoGeometry& Geometry, TPhotoHorizon& Result) {
    const double Scale = 1.0 / double(Read.Reduction);
    Geometry.Lens = Options.Lens;
    Geometry.Azimuth = Options.PhotoAzimuth;
    if (!IsFisheye(Options.Lens)) {
        Geometry.Width = Read.Image.Width;
        // A row's centre line is half a pixel below its top edge.
        Geometry.HorizonY = Options.PhotoHorizonRow ? (*Options.PhotoHorizonRow + 0.5) * Scale
                                                    : Read.Image.Height / 2.0;
        if (Geometry.HorizonY > Read.Image.Height)
            return "--photo-horizon-row " + FormatReal(*Options.PhotoHorizonRow, 1, 3) +
                   " is below the photo's last row";
        return {};
    }
    if (Options.PhotoCircle) {
        // Checked in the file's pixels, those the option is given in.
        const double W = double(Read.Image.Width) * Read.Reduction;
        const double H = double(Read.Image.Height) * Read.Reduction;
        if (!CircleMostlyOnPhoto(*Options.PhotoCircle, W, H))
            return "--photo-circle: the circle does not lie mostly within the photo (" +
                   FormatReal(W, 1, 0) + " x " + FormatReal(H, 1, 0) +
                   " pixels); give its centre and radius in the photo's pixels";
        Geometry.Circle = {Options.PhotoCircle->Cx * Scale, Options.PhotoCircle->Cy * Scale,
                           Options.PhotoCircle->R * Scale};
        return {};
    }
    const TCircleFind Found = FindImageCircle(Read.Image);
    if (!Found.Error.empty() && GuessCircle) {
        const double W = Read.Image.Width, H = Read.Image.Height;
        Geometry.Circle = {W / 2, H / 2, std::min(W, H) / 2};
        Result.CircleGuessed = true;
        Result.Notice = ShownName(Result.PhotoName) + ": " + Found.Error;
        return {};
    }
    if (!Found.Error.empty())
        return ShownName(*Options.Photo) + ": " + Found.Error + " (--photo-circle CX,CY,R)";
    Geometry.Circle = Found.Circle;
    return {};
}

}  // namespace

std::string PhotoInfoText(const TPhotoInfo& Info) {
    std::string Out = "taken: ";
    if (const auto& T = Info.Taken) {
        Out += std::to_string(T->Year) + '-' + Two(T->Month) + '-' + Two(T->Day) + ' ' +
               Two(T->Hour) + ':' + Two(T->Minute) + ':' + Two(T->Second);
        if (const auto Offset = Info.UtcOffsetMinutes) {
            const int32_t Minutes = std::abs(*Offset);
            Out += std::string(" (UTC") + (*Offset < 0 ? '-' : '+') + Two(Minutes / 60) + ':' +
                   Two(Minutes % 60) + ')';
        } else {
            Out += " (camera clock, zone not stated)";
        }
    } else {
        Out += "not stated";
    }
    Out += "\nplace: ";
    if (Info.Latitude && Info.Longitude) {
        Out += Degrees(*Info.Latitude, 'N', 'S') + ", " + Degrees(*Info.Longitude, 'E', 'W');
        if (Info.Altitude) {
            // Nought metres has no sign, however little below sea level it was.
            const double Metres = std::round(*Info.Altitude * 10) / 10;
            Out += ", " + FormatReal(Metres == 0 ? 0.0 : Metres, 1, 1) + " m";
        }
    } else {
        Out += "not stated";
    }
    return Out + "\n";
}

namespace {

TPhotoHorizon ReadAndTrace(const TChartOptions& Options, bool GuessCircle) {
    TPhotoHorizon Result;
    Result.PhotoName = std::filesystem::path(*Options.Photo).filename().string();
    TPhotoRead Read =
        ReadPhoto(*Options.Photo, Options.PhotoInfo ? TPhotoPart::InfoOnly : TPhotoPart::Whole);
    if (!Read.Error.empty()) {
        Result.Error = Read.Error;
        return Result;
    }
    Result.Info = Read.Info;
    if (Options.PhotoInfo) {
        Result.InfoText = PhotoInfoText(Read.Info);
        return Result;
    }
    TPhotoGeometry Geometry;
    Result.Error = PlaceOnSky(Options, Read, GuessCircle, Geometry, Result);
    if (!Result.Error.empty()) return Result;
    THorizonTrace Trace = TraceHorizon(Read.Image, Geometry);
    // A guessed circle may trace nothing until it is aligned; a photo without sky never traces.
    if (!Trace.Error.empty() && (!Result.CircleGuessed || !Trace.SkyFound)) {
        Result.Error = ShownName(*Options.Photo) + ": " + Trace.Error;
        return Result;
    }
    const std::string& Said = Trace.Error.empty() ? Trace.Note : Trace.Error;
    if (!Said.empty()) Result.TraceNote = ShownName(*Options.Photo) + ": " + Said;
    Result.Profile = std::move(Trace.Profile);
    Result.Picture = std::make_shared<const TPhotoPicture>(std::move(Read.Image), Geometry);
    return Result;
}

}  // namespace

TPhotoHorizon PhotoHorizon(const TChartOptions& Options, bool GuessCircle) {
    try {
        return ReadAndTrace(Options, GuessCircle);
    } catch (...) {
        TPhotoHorizon Result;
        Result.Error = CaughtPhotoFault(*Options.Photo);
        return Result;
    }
}
