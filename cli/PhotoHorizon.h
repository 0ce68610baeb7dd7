// SPDX-License-Identifier: GPL-3.0-or-later
// helivar-chart's photo: read, placed on the sky as the options say, and its skyline traced; or
// what its EXIF says about when and where it was taken. No Qt here.
#pragma once

#include <memory>
#include <string>

#include "cli/ChartArguments.h"
#include "horizon/HorizonProfile.h"
#include "photo/PhotoInfo.h"
#include "photo/PhotoPicture.h"

struct TPhotoHorizon {
    THorizonProfile Profile;  // the traced skyline, thinned
    std::string PhotoName;    // the photo's file name without its folder, for the horizon file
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

// Options.Photo must be given. A fisheye with no circle found and none given is an error asking
// for --photo-circle, unless GuessCircle. A photo without sky is an error either way.
TPhotoHorizon PhotoHorizon(const TChartOptions& Options, bool GuessCircle = false);

// "taken: 2026-06-21 14:05:09 (UTC+02:00)\nplace: 52.52 N, 13.405 E, 34 m\n", or the lines
// saying the photo does not tell.
std::string PhotoInfoText(const TPhotoInfo& Info);
