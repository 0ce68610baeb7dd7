// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/photo/ExifWriting.h"

// Opens the JPEG from memory through Exiv2 and lets Fill edit its EXIF. writeMetadata then
// rewrites the bytes held by the image's own I/O, not Jpeg. So the result is read back whole from
// that I/O.
std::string WithExif(const std::string& Jpeg, void (*Fill)(Exiv2::ExifData&)) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    auto Image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(Jpeg.data()),
                                           long(Jpeg.size()));
#pragma GCC diagnostic pop
    Fill(Image->exifData());
    Image->writeMetadata();
    Exiv2::BasicIo& Io = Image->io();
    // The I/O must be opened before reading its full size and closed after; the copy into a string
    // keeps the bytes beyond the image's lifetime.
    Io.open();
    const Exiv2::DataBuf Data = Io.read(long(Io.size()));
    Io.close();
    return std::string(reinterpret_cast<const char*>(Data.pData_), size_t(Data.size_));
}

void TakenAtFiftyTwoThirtyNorth(Exiv2::ExifData& Exif) {
    Exif["Exif.Photo.DateTimeOriginal"] = "2026:06:21 12:30:05";
    Exif["Exif.Photo.OffsetTimeOriginal"] = "+02:00";
    Exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    // The tag is made a rational value first, so that setValue parses "52/1 30/1 0/1" as three
    // rationals: degrees, minutes and seconds, here 52 30' 0".
    Exif["Exif.GPSInfo.GPSLatitude"] = Exiv2::RationalValue();
    Exif["Exif.GPSInfo.GPSLatitude"].setValue("52/1 30/1 0/1");
    Exif["Exif.GPSInfo.GPSLongitudeRef"] = "W";
    Exif["Exif.GPSInfo.GPSLongitude"] = Exiv2::RationalValue();
    Exif["Exif.GPSInfo.GPSLongitude"].setValue("13/1 15/1 0/1");
}
