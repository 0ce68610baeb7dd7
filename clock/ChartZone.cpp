// SPDX-License-Identifier: GPL-3.0-or-later
// Looking a zone up by name: a fixed offset or an IANA zone of the system's zone data.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "clock/ChartClock.h"
#include "clock/FixedOffset.h"
#include "clock/ZoneNames.h"
#include "clock/ZoneRules.h"
#include "files/RegularFile.h"
#include "output/QuotedText.h"

TChartZone::TChartZone(std::string Name, std::shared_ptr<const TRules> Rules)
    : Name_(std::move(Name)), Rules_(std::move(Rules)) {}

bool TChartZone::IsFixedOffset() const {
    return Rules_->FixedOffset.has_value();
}

std::string OffsetText(int32_t OffsetSeconds) {
    if (OffsetSeconds == 0) return "UTC";
    const int32_t Magnitude = std::abs(OffsetSeconds);
    char Text[24];
    const int Hours = Magnitude / 3600, Minutes = Magnitude / 60 % 60, Seconds = Magnitude % 60;
    const char Sign = OffsetSeconds < 0 ? '-' : '+';
    if (Seconds == 0)
        std::snprintf(Text, sizeof Text, "UTC%c%02d:%02d", Sign, Hours, Minutes);
    else
        std::snprintf(Text, sizeof Text, "UTC%c%02d:%02d:%02d", Sign, Hours, Minutes, Seconds);
    return Text;
}

namespace {

// A name that can only mean a file below the zone directory: no absolute path, no "..", only
// the letters zone names are made of. Checked when the zone index cannot be read.
bool PlainZoneName(std::string_view Name) {
    if (Name.empty() || Name.front() == '/' || Name.find("..") != std::string_view::npos)
        return false;
    return std::all_of(Name.begin(), Name.end(), [](char C) {
        return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') ||
               C == '/' || C == '_' || C == '-' || C == '+';
    });
}

// The system's zone data failed, not the name.
TZoneLookup Unreadable(std::string Error) {
    TZoneLookup Result;
    Result.Error = std::move(Error);
    Result.DataUnreadable = true;
    return Result;
}

// Where the zone folder's name came from, for a message that names it.
std::string FolderSource() {
    const char* Folder = std::getenv("TZDIR");
    return Folder && *Folder ? " (from TZDIR)" : "";
}

// "UTC" in any case: the zone of that name, whose rules need no file.
bool IsUtcName(std::string_view Text) {
    return Text.size() == 3 && (Text[0] | 0x20) == 'u' && (Text[1] | 0x20) == 't' &&
           (Text[2] | 0x20) == 'c';
}

// Text without the spaces and tabs around it: what a user copies from elsewhere.
std::string_view Trimmed(std::string_view Text) {
    const auto Blank = [](char C) { return C == ' ' || C == '\t'; };
    while (!Text.empty() && Blank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && Blank(Text.back())) Text.remove_suffix(1);
    return Text;
}

TZoneLookup Unknown(std::string_view Text) {
    TZoneLookup Result;
    Result.Error = "unknown time zone: " + std::string(Text);
    Result.NearNames = NearZoneNames(Text, AllZoneNames());
    return Result;
}

}  // namespace

TZoneLookup LookUpZone(std::string_view Typed) {
    const std::string_view Text = Trimmed(Typed);
    TZoneLookup Result;
    if (Text.empty()) {
        Result.Error = "empty time zone name";
        return Result;
    }
    if (IsUtcName(Text)) {
        auto Rules = std::make_shared<TChartZone::TRules>();
        Rules->Zone = cctz::utc_time_zone();
        Result.Zone = TChartZone("UTC", std::move(Rules));
        return Result;
    }
    if (LooksLikeFixedOffset(Text)) {
        const std::optional<int32_t> Offset = ParseFixedOffset(Text);
        if (!Offset) {
            Result.Error = "bad fixed offset: " + std::string(Text) +
                           " (allowed: UTC-14:00 to UTC+14:00 as UTC+H, UTC+HH or UTC+HH:MM, "
                           "minutes 00 to 59)";
            return Result;
        }
        auto Rules = std::make_shared<TChartZone::TRules>();
        Rules->Zone = cctz::fixed_time_zone(cctz::seconds(*Offset));
        Rules->FixedOffset = *Offset;
        // The name as the chart's corner writes it, whatever the spelling given.
        const std::string Name = *Offset == 0 ? "UTC+00:00" : OffsetText(*Offset);
        Result.Zone = TChartZone(Name, std::move(Rules));
        return Result;
    }

    const std::vector<std::string>& Names = AllZoneNames();
    const bool Listed =
        Names.empty() ? PlainZoneName(Text) : std::binary_search(Names.begin(), Names.end(), Text);
    if (!Listed) return Unknown(Text);

    // cctz opens the zone's file itself, and a named pipe there would hold the program for good:
    // the file is checked first.
    const std::string Folder = ZoneDirectory();
    const std::string Path = Folder + "/" + std::string(Text);
    if (const TRegularFile File(Path); File.Fd() < 0) {
        if (Names.empty() && File.Error() == ENOENT) {
            // Without an index a missing file may be a mistyped name, unless the folder is missing.
            struct stat Info {};
            const bool Found = ::stat(Folder.c_str(), &Info) == 0;
            if (Found && S_ISDIR(Info.st_mode)) return Unknown(Text);
            return Unreadable("cannot read the time zone data in " + ShownName(Folder) +
                              FolderSource() + ": " +
                              (Found ? "not a folder" : std::strerror(errno)));
        }
        return Unreadable("cannot read the rules of time zone " + std::string(Text) + ": " +
                          ShownName(Path) + ": " + File.Problem());
    }
    auto Rules = std::make_shared<TChartZone::TRules>();
    if (!cctz::load_time_zone(std::string(Text), &Rules->Zone)) {
        if (Names.empty()) return Unknown(Text);
        return Unreadable("cannot read the rules of time zone " + std::string(Text) + ": " +
                          ShownName(Path) + ": not zone data");
    }
    Result.Zone = TChartZone(std::string(Text), std::move(Rules));
    return Result;
}
