// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a horizon file: at most MaxHorizonFileBytes, with the system's reason for any failure.
#include "horizon/HorizonFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/RegularFile.h"
#include "output/QuotedText.h"

namespace {

std::string Reason(int Error) {
    return std::strerror(Error);
}

// Closes the descriptor however the reading ends.
struct TDescriptor {
    int Fd = -1;
    ~TDescriptor() {
        if (Fd >= 0) ::close(Fd);
    }
};

// The text of the open file at Path, read to its end.
THorizonRead ReadOpened(int Fd, const std::string& Path) {
    // One byte more than allowed tells a file at the limit from one beyond it, without reading
    // an endless device to its end.
    std::string Text;
    if (const int Error = ReadToEnd(Fd, Text, MaxHorizonFileBytes + 1))
        return {{}, ShownName(Path) + ": cannot read: " + Reason(Error)};
    if (Text.size() > MaxHorizonFileBytes)
        return {{}, ShownName(Path) + ": more than 1 MiB, too large for a horizon profile"};
    return ReadHorizonText(Text, Path);
}

}  // namespace

THorizonRead ReadHorizonFile(const std::string& Path) {
    if (Path.empty()) return {{}, "the horizon file's name is empty"};
    TDescriptor File;
    File.Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (File.Fd < 0) return {{}, ShownName(Path) + ": cannot open: " + Reason(errno)};
    return ReadOpened(File.Fd, Path);
}

THorizonRead ReadHorizonRegularFile(const std::string& Path) {
    if (Path.empty()) return {{}, "the horizon file's name is empty"};
    const TRegularFile File(Path);
    if (File.Fd() < 0 && File.Error() == 0) return {{}, ShownName(Path) + ": " + File.Problem()};
    if (File.Fd() < 0) return {{}, ShownName(Path) + ": cannot open: " + File.Problem()};
    return ReadOpened(File.Fd(), Path);
}
