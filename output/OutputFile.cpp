// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/OutputFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "output/ErrorText.h"
#include "output/PendingRemovals.h"

namespace {

// Writes all of Bytes, retrying short writes and interruptions; false with errno set on failure.
bool WriteAll(int Fd, std::string_view Bytes) {
    while (!Bytes.empty()) {
        const ssize_t N = ::write(Fd, Bytes.data(), Bytes.size());
        if (N < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        Bytes.remove_prefix(static_cast<size_t>(N));
    }
    return true;
}

// A temporary file of its own in Folder, noted for removal. Made with open rather than
// mkstemp so that a new file gets the mode open gives (0666 less the umask) without reading the
// umask, which cannot be read without changing it for every thread.
int CreateIn(const std::string& Folder, mode_t Mode, std::string& Temp, int& Slot) {
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        unsigned char Random[6];
        if (::getrandom(Random, sizeof Random, 0) != ssize_t(sizeof Random)) return -1;
        Temp = Folder + (Folder == "/" ? "." : "/.") + "helivar-";
        for (const unsigned char R : Random) Temp += Letters[R % (sizeof Letters - 1)];

        const TSignalsHeld Held;
        const int Fd = ::open(Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
        if (Fd >= 0) {
            Slot = AddPendingRemoval(Temp.c_str(), TRemoval::File);
            return Fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

// Gives the new file the old one's owner and group where the process may; a failure to do so
// is no reason to lose the chart.
void KeepOwner(int Fd, const struct stat& Old) {
    if (Old.st_uid == ::geteuid() && Old.st_gid == ::getegid()) return;
    if (::fchown(Fd, Old.st_uid, Old.st_gid) != 0) (void)::fchown(Fd, uid_t(-1), Old.st_gid);
}

int ReplaceFile(const TOutputTarget& Target, std::string_view Bytes) {
    const std::string& Path = Target.Path;
    struct stat Old;
    const bool Replacing = ::stat(Path.c_str(), &Old) == 0 && S_ISREG(Old.st_mode);

    std::string Temp;
    int Slot = -1;
    // While it is being written, a replacement is private; it gets the old mode before the rename.
    const int Fd = CreateIn(Target.Folder, Replacing ? 0600 : 0666, Temp, Slot);
    if (Fd < 0) return errno;

    int Error = 0;
    if (!WriteAll(Fd, Bytes)) Error = errno;
    if (Error == 0 && Replacing) {
        KeepOwner(Fd, Old);
        if (::fchmod(Fd, Old.st_mode & 0777) != 0) Error = errno;
    }
    if (::close(Fd) != 0 && Error == 0) Error = errno;

    const TSignalsHeld Held;
    if (Error == 0 && ::rename(Temp.c_str(), Path.c_str()) != 0) Error = errno;
    if (Error != 0) ::unlink(Temp.c_str());
    ForgetPendingRemoval(Slot);
    return Error;
}

// WaitForReader false: a pipe that nobody reads is ENXIO at once rather than a wait.
int WriteInPlace(const std::string& Path, std::string_view Bytes, bool WaitForReader) {
    const int Flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (WaitForReader ? 0 : O_NONBLOCK);
    int Fd;
    do {
        Fd = ::open(Path.c_str(), Flags);
    } while (Fd < 0 && errno == EINTR);
    if (Fd < 0) return errno;
    // Once open, written as any other: to the end, waiting where the reader is slow.
    if (!WaitForReader && ::fcntl(Fd, F_SETFL, ::fcntl(Fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int Error = errno;
        ::close(Fd);
        return Error;
    }
    int Error = WriteAll(Fd, Bytes) ? 0 : errno;
    if (::close(Fd) != 0 && Error == 0 && errno != EINTR) Error = errno;
    return Error;
}

}  // namespace

int WriteOutput(const TOutputTarget& Target, std::string_view Bytes) {
    switch (Target.Kind) {
        case TTargetKind::ReplaceFile:
            return ReplaceFile(Target, Bytes);
        case TTargetKind::WriteInPlace:
            return WriteInPlace(Target.Path, Bytes, true);
        case TTargetKind::OwnDescriptor:
            return WriteAll(Target.Descriptor, Bytes) ? 0 : errno;
        case TTargetKind::Unwritable:
            break;
    }
    return Target.Error != 0 ? Target.Error : EINVAL;
}

int WriteOutput(const std::string& Name, std::string_view Bytes) {
    return WriteOutput(ResolveOutputTarget(Name), Bytes);
}

std::string WriteChosenFile(const std::string& Name, std::string_view Bytes) {
    const TOutputTarget Target = ResolveOutputTarget(Name);
    if (Target.Kind != TTargetKind::WriteInPlace) {
        const int Error = WriteOutput(Target, Bytes);
        return Error == 0 ? std::string() : ErrorText(Error);
    }
    const int Error = WriteInPlace(Target.Path, Bytes, false);
    if (Error == 0) return {};
    struct stat Node;
    if (Error == ENXIO && ::stat(Target.Path.c_str(), &Node) == 0 && S_ISFIFO(Node.st_mode))
        return "no program reads from the pipe";
    return ErrorText(Error);
}
