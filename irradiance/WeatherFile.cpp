// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a weather file from the file system: what it is, how large, and its bytes.
#include "irradiance/WeatherFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "output/QuotedText.h"
#include "solar/U_Mathe.h"

namespace {

struct TDescriptor {
    int Fd = -1;
    ~TDescriptor() {
        if (Fd >= 0) ::close(Fd);
    }
};

TWeatherRead Fault(const std::string& Path, const std::string& What) {
    return {std::nullopt, ShownName(Path) + ": " + What, {}};
}

}  // namespace

TWeatherRead ReadWeatherFile(const std::string& Path) {
    if (Path.empty()) return {std::nullopt, "the weather file's name is empty", {}};
    TDescriptor File;
    // Without O_NONBLOCK opening a pipe would wait for a writer.
    File.Fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (File.Fd < 0) return Fault(Path, std::string("cannot open: ") + std::strerror(errno));
    struct stat Info {};
    if (::fstat(File.Fd, &Info) != 0)
        return Fault(Path, std::string("cannot read: ") + std::strerror(errno));
    if (S_ISDIR(Info.st_mode)) return Fault(Path, "is a folder, not a weather file");
    if (!S_ISREG(Info.st_mode))
        return Fault(Path, "not a regular file (a pipe or a device): a weather file is read whole");
    if (size_t(Info.st_size) > MaxWeatherFileBytes)
        return Fault(Path, "more than 20 MB, too large for a weather file");

    // One byte more than allowed tells a file that grew while being read.
    std::string Text(size_t(Info.st_size) + 1, '\0');
    size_t Size = 0;
    while (Size < Text.size()) {
        const ssize_t Got = ::read(File.Fd, Text.data() + Size, Text.size() - Size);
        if (Got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return Fault(Path, std::string("cannot read: ") + std::strerror(errno));
        }
        if (Got == 0) break;
        Size += size_t(Got);
        if (Size > MaxWeatherFileBytes)
            return Fault(Path, "more than 20 MB, too large for a weather file");
    }
    Text.resize(Size);
    return ReadWeatherText(Text, Path);
}

std::string WeatherPlaceWarning(const TWeatherYear& Weather, const TSite& Site) {
    const TWeatherLocation& L = Weather.Location;
    const double Latitude = std::fabs(L.Latitude - Site.Latitude);
    const double Longitude = std::fabs(std::remainder(L.Longitude - Site.Longitude, 360.0));
    if (Latitude <= 1 && Longitude <= 1) return {};
    return ShownName(Weather.Name) + ": the weather is for " +
           (L.City.empty() ? "another place" : ShownName(L.City)) + " (" +
           FormatReal(L.Latitude, 1, 2) + ", " + FormatReal(L.Longitude, 1, 2) +
           "), more than 1 degree from the site";
}
