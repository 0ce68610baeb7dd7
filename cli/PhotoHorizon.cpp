// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PhotoHorizon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "cli/SiteOptions.h"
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
std::string PlaceOnSky(const TPhotoRequest& Request, const TPhotoRead& Read,
                       TPhotoGeometry& Geometry, TPhotoHorizon& Result) {
    const double Scale = 1.0 / double(Read.Reduction);
    Geometry.Lens = Request.Lens;
    Geometry.Azimuth = Request.Azimuth;
    if (!IsFisheye(Request.Lens)) {
        Geometry.Width = Read.Image.Width;
        // A row's centre line is half a pixel below its top edge.
        Geometry.HorizonY =
            Request.HorizonRow ? (*Request.HorizonRow + 0.5) * Scale : Read.Image.Height / 2.0;
        if (Geometry.HorizonY > Read.Image.Height)
            return "--photo-horizon-row " + FormatReal(*Request.HorizonRow, 1, 3) +
                   " is below the photo's last row";
        return {};
    }
    if (Request.Circle) {
        // Checked in the file's pixels, those the option is given in.
        const double W = double(Read.Image.Width) * Read.Reduction;
        const double H = double(Read.Image.Height) * Read.Reduction;
        if (!CircleMostlyOnPhoto(*Request.Circle, W, H))
            return "--photo-circle: the circle does not lie mostly within the photo (" +
                   FormatReal(W, 1, 0) + " x " + FormatReal(H, 1, 0) +
                   " pixels); give its centre and radius in the photo's pixels";
        Geometry.Circle = {Request.Circle->Cx * Scale, Request.Circle->Cy * Scale,
                           Request.Circle->R * Scale};
        return {};
    }
    const TCircleFind Found = FindImageCircle(Read.Image);
    if (!Found.Error.empty() && Request.GuessCircle) {
        const double W = Read.Image.Width, H = Read.Image.Height;
        Geometry.Circle = {W / 2, H / 2, std::min(W, H) / 2};
        Result.CircleGuessed = true;
        Result.Notice = ShownName(Result.PhotoName) + ": " + Found.Error;
        return {};
    }
    if (!Found.Error.empty())
        return ShownName(Request.Path) + ": " + Found.Error + " (--photo-circle CX,CY,R)";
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

TPhotoRequest PhotoRequestOf(const TChartOptions& Options) {
    return {.Path = *Options.Photo,
            .Lens = Options.Lens,
            .Circle = Options.PhotoCircle,
            .HorizonRow = Options.PhotoHorizonRow,
            .Azimuth = Options.PhotoAzimuth,
            .InfoOnly = Options.PhotoInfo};
}

std::optional<TImageCircle> ImageCircleOfText(std::string_view Text) {
    const size_t First = Text.find(',');
    const size_t Second = First == std::string_view::npos ? First : Text.find(',', First + 1);
    if (Second == std::string_view::npos) return std::nullopt;
    constexpr double Lowest = std::numeric_limits<double>::lowest();
    constexpr double Highest = std::numeric_limits<double>::max();
    const auto Cx = ParseNumberIn(Text.substr(0, First), Lowest, Highest);
    const auto Cy = ParseNumberIn(Text.substr(First + 1, Second - First - 1), Lowest, Highest);
    const auto R = ParseNumberIn(Text.substr(Second + 1), Lowest, Highest);
    if (!Cx || !Cy || !R || *R <= 0) return std::nullopt;
    return TImageCircle{*Cx, *Cy, *R};
}

namespace {

TPhotoHorizon ReadAndTrace(const TPhotoRequest& Request) {
    TPhotoHorizon Result;
    Result.PhotoName = std::filesystem::path(Request.Path).filename().string();
    TPhotoRead Read =
        ReadPhoto(Request.Path, Request.InfoOnly ? TPhotoPart::InfoOnly : TPhotoPart::Whole);
    if (!Read.Error.empty()) {
        Result.Error = Read.Error;
        return Result;
    }
    Result.Info = Read.Info;
    if (Request.InfoOnly) {
        Result.InfoText = PhotoInfoText(Read.Info);
        return Result;
    }
    TPhotoGeometry Geometry;
    Result.Error = PlaceOnSky(Request, Read, Geometry, Result);
    if (!Result.Error.empty()) return Result;
    THorizonTrace Trace = TraceHorizon(Read.Image, Geometry);
    // A guessed circle may trace nothing until it is aligned; a photo without sky never traces.
    if (!Trace.Error.empty() && (!Result.CircleGuessed || !Trace.SkyFound)) {
        Result.Error = ShownName(Request.Path) + ": " + Trace.Error;
        return Result;
    }
    const std::string& Said = Trace.Error.empty() ? Trace.Note : Trace.Error;
    if (!Said.empty()) Result.TraceNote = ShownName(Request.Path) + ": " + Said;
    Result.Profile = std::move(Trace.Profile);
    Result.Profile.SetSource({THorizonOrigin::Photo, Result.PhotoName});
    Result.Picture = std::make_shared<const TPhotoPicture>(std::move(Read.Image), Geometry);
    return Result;
}

}  // namespace

TPhotoHorizon PhotoHorizon(const TPhotoRequest& Request) {
    try {
        return ReadAndTrace(Request);
    } catch (...) {
        TPhotoHorizon Result;
        Result.Error = CaughtPhotoFault(Request.Path);
        return Result;
    }
}
