// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo/PhotoInfo.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "clock/CivilCalendar.h"

// Exiv2 0.27 hands its images out in std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace {

// By name, so a key this Exiv2 does not know is simply absent.
const Exiv2::Exifdatum* Find(const Exiv2::ExifData& Exif, const char* Key) {
    for (const Exiv2::Exifdatum& Datum : Exif)
        if (Datum.key() == Key) return &Datum;
    return nullptr;
}

// "YYYY:MM:DD HH:MM:SS", the EXIF date format; blanks or a wrong date give nothing.
std::optional<TPhotoClock> ReadClock(const Exiv2::Exifdatum* Datum) {
    if (!Datum) return std::nullopt;
    const std::string Text = Datum->toString();
    TPhotoClock Clock;
    char Tail = 0;
    if (std::sscanf(Text.c_str(), "%4d:%2d:%2d %2d:%2d:%2d%c", &Clock.Year, &Clock.Month,
                    &Clock.Day, &Clock.Hour, &Clock.Minute, &Clock.Second, &Tail) != 6)
        return std::nullopt;
    if (Clock.Month < 1 || Clock.Month > 12 || Clock.Day < 1 ||
        Clock.Day > DaysInMonth(Clock.Year, Clock.Month) || Clock.Hour > 23 || Clock.Minute > 59 ||
        Clock.Second > 59 || Clock.Hour < 0 || Clock.Minute < 0 || Clock.Second < 0)
        return std::nullopt;
    return Clock;
}

// "+HH:MM" or "-HH:MM".
std::optional<int32_t> ReadOffset(const Exiv2::Exifdatum* Datum) {
    if (!Datum) return std::nullopt;
    const std::string Text = Datum->toString();
    int Hours = 0, Minutes = 0;
    char Sign = 0, Tail = 0;
    if (std::sscanf(Text.c_str(), "%c%2d:%2d%c", &Sign, &Hours, &Minutes, &Tail) != 3)
        return std::nullopt;
    if ((Sign != '+' && Sign != '-') || Hours > 14 || Minutes > 59 || Hours < 0 || Minutes < 0)
        return std::nullopt;
    return (Sign == '-' ? -1 : 1) * (Hours * 60 + Minutes);
}

// Part I of a rational value as the value's own type says (EXIF's RATIONAL is unsigned, 32 bits
// each); none for a zero denominator or a value of another type.
std::optional<double> RationalAt(const Exiv2::Exifdatum& Datum, long I) {
    const Exiv2::Value& Value = Datum.value();
    if (const auto* U = dynamic_cast<const Exiv2::URationalValue*>(&Value)) {
        const Exiv2::URational Part = U->value_.at(size_t(I));
        if (Part.second == 0) return std::nullopt;
        return double(Part.first) / double(Part.second);
    }
    if (const auto* S = dynamic_cast<const Exiv2::RationalValue*>(&Value)) {
        const Exiv2::Rational Part = S->value_.at(size_t(I));
        if (Part.second == 0) return std::nullopt;
        return double(Part.first) / double(Part.second);
    }
    return std::nullopt;
}

// Degrees, minutes and seconds as three rationals, none of them negative and minutes and seconds
// under 60, signed by the reference letter, which must be Positive or Negative.
std::optional<double> ReadAngle(const Exiv2::ExifData& Exif, const char* Key, const char* RefKey,
                                char Positive, char Negative, double Limit) {
    const Exiv2::Exifdatum* Datum = Find(Exif, Key);
    const Exiv2::Exifdatum* Ref = Find(Exif, RefKey);
    if (!Datum || !Ref || Datum->count() != 3) return std::nullopt;
    double Degrees = 0;
    double Unit = 1;
    for (long I = 0; I < 3; ++I, Unit *= 60) {
        const std::optional<double> Part = RationalAt(*Datum, I);
        if (!Part || !(*Part >= 0) || (I > 0 && !(*Part < 60))) return std::nullopt;
        Degrees += *Part / Unit;
    }
    const std::string Letter = Ref->toString();
    if (Letter.size() != 1 || (Letter[0] != Positive && Letter[0] != Negative)) return std::nullopt;
    if (!std::isfinite(Degrees) || Degrees > Limit) return std::nullopt;
    return Letter[0] == Negative ? -Degrees : Degrees;
}

// Metres, the reference byte 0 above sea level (as when it is missing), 1 below.
std::optional<double> ReadAltitude(const Exiv2::ExifData& Exif) {
    const Exiv2::Exifdatum* Datum = Find(Exif, "Exif.GPSInfo.GPSAltitude");
    if (!Datum || Datum->count() != 1) return std::nullopt;
    const std::optional<double> Metres = RationalAt(*Datum, 0);
    if (!Metres || !std::isfinite(*Metres) || *Metres < 0) return std::nullopt;
    const Exiv2::Exifdatum* Ref = Find(Exif, "Exif.GPSInfo.GPSAltitudeRef");
    if (!Ref) return *Metres;
    if (Ref->count() != 1 || Ref->typeId() != Exiv2::unsignedByte) return std::nullopt;
    const long Below = Ref->toLong(0);
    if (Below != 0 && Below != 1) return std::nullopt;
    // No "-0 m": sea level has no side.
    return Below && *Metres > 0 ? -*Metres : *Metres;
}

}  // namespace

TPhotoInfo ReadPhotoInfo(std::string_view Bytes) {
    TPhotoInfo Info;
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    try {
        auto Image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(Bytes.data()),
                                               long(Bytes.size()));
        if (!Image.get()) return Info;
        Image->readMetadata();
        const Exiv2::ExifData& Exif = Image->exifData();
        if (Exif.empty()) return Info;
        if (const Exiv2::Exifdatum* O = Find(Exif, "Exif.Image.Orientation")) {
            const long Value = O->toLong(0);
            if (Value >= 1 && Value <= 8) Info.Orientation = int32_t(Value);
        }
        Info.Taken = ReadClock(Find(Exif, "Exif.Photo.DateTimeOriginal"));
        if (!Info.Taken) Info.Taken = ReadClock(Find(Exif, "Exif.Image.DateTime"));
        Info.UtcOffsetMinutes = ReadOffset(Find(Exif, "Exif.Photo.OffsetTimeOriginal"));
        Info.Latitude = ReadAngle(Exif, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef",
                                  'N', 'S', 90);
        Info.Longitude = ReadAngle(Exif, "Exif.GPSInfo.GPSLongitude",
                                   "Exif.GPSInfo.GPSLongitudeRef", 'E', 'W', 180);
        if (Info.Latitude && Info.Longitude) Info.Altitude = ReadAltitude(Exif);
        if (!Info.Latitude || !Info.Longitude) Info.Latitude = Info.Longitude = std::nullopt;
    } catch (const std::exception&) {
        // Broken EXIF is no EXIF: the pixels may still be good.
    }
    return Info;
}

#pragma GCC diagnostic pop
