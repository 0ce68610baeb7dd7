// SPDX-License-Identifier: GPL-3.0-or-later
// Where a horizon profile came from: a file of the program's own format, a PVGIS export, a photo
// traced, clicks on the chart. Kept on the profile itself, so that what a chart, a report or a
// saved file says of the horizon follows the horizon wherever it goes.
#pragma once

#include <cstddef>
#include <string>

enum class THorizonOrigin { Unnamed, File, Pvgis, Photo, Clicks };

struct THorizonSource {
    THorizonOrigin Origin = THorizonOrigin::Unnamed;  // Unnamed: made in code, said nowhere
    std::string Name;        // the file's or the photo's name, without its folder
    bool Corrected = false;  // points of it added or replaced by clicks since

    friend bool operator==(const THorizonSource&, const THorizonSource&) = default;
};

// The source named from a path: its last part.
THorizonSource NamedHorizonSource(THorizonOrigin Origin, const std::string& Path);

// "skyline.txt", "PVGIS export of pvgis.csv", "traced from sky.jpg", "drawn by clicks", with
// ", corrected" after one corrected by clicks; empty for an unnamed one. UTF-8; a name's control
// characters and invalid bytes shown as '?', and cut after MaxName bytes.
std::string HorizonSourceText(const THorizonSource& Source, size_t MaxName = 48);

// Name with control characters and bytes that are not UTF-8 shown as '?'.
std::string PrintableName(const std::string& Name);
