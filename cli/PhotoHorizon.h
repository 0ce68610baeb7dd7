// SPDX-License-Identifier: GPL-3.0-or-later
// A photo of the sky for helivar-chart and the window: read, placed on the sky as asked, and its
// skyline traced; or what its EXIF says about when and where it was taken. No Qt here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/ChartArguments.h"
#include "horizon/HorizonProfile.h"
#include "photo/PhotoInfo.h"
#include "photo/PhotoPicture.h"

// The photo to trace and how it lies on the sky.
struct TPhotoRequest {
    std::string Path;
    TPhotoLens Lens = TPhotoLens::Equisolid;
    std::optional<TImageCircle> Circle;  // file pixels; none: found from the photo
    std::optional<double> HorizonRow;    // panorama: the row of elevation 0; none: the middle
    double Azimuth = 0;                  // degrees, as TPhotoGeometry::Azimuth
    bool InfoOnly = false;               // its EXIF time and place, nothing traced
    // A fisheye whose circle is not found takes the one inscribed in the photo, to be aligned by
    // hand, instead of failing.
    bool GuessCircle = false;
};

// The request of helivar-chart's photo options; Options.Photo must be given.
TPhotoRequest PhotoRequestOf(const TChartOptions& Options);

// "CX,CY,R": --photo-circle's image circle in pixels, its centre anywhere, its radius above 0.
std::optional<TImageCircle> ImageCircleOfText(std::string_view Text);

struct TPhotoHorizon {
    THorizonProfile Profile;  // the traced skyline, thinned, its source the photo
    std::string PhotoName;    // the photo's file name without its folder
    std::string InfoText;     // with --photo-info: the lines it prints
    // The photo placed on the sky, to lie under a drawn chart; none with --photo-info.
    std::shared_ptr<const TPhotoPicture> Picture;
    std::string Error;  // one line naming the file or the option; else empty
    // A fisheye whose circle was not found, opened with GuessCircle: the circle is the one
    // inscribed in the photo, and Notice says why (naming the file), for it to be aligned by hand.
    bool CircleGuessed = false;
    std::string Notice;
    // What the trace says, one line naming the file: that it found the horizon open; with a
    // guessed circle also why it traced nothing (the profile is then empty). Else empty.
    std::string TraceNote;
    TPhotoInfo Info;  // what the photo's EXIF says
};

// A fisheye with no circle found and none given is an error asking for --photo-circle, unless
// Request.GuessCircle. A photo without sky is an error either way.
TPhotoHorizon PhotoHorizon(const TPhotoRequest& Request);

// "taken: 2026-06-21 14:05:09 (UTC+02:00)\nplace: 52.52 N, 13.405 E, 34 m\n", or the lines
// saying the photo does not tell.
std::string PhotoInfoText(const TPhotoInfo& Info);
