// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

TRegularFile::TRegularFile(const std::string& Path) {
    // O_NONBLOCK makes the open of a pipe with no writer return at once; on a regular file it
    // changes nothing.
    const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (Fd < 0) {
        Error_ = errno;
        Problem_ = std::strerror(Error_);
        return;
    }
    struct stat Info {};
    if (::fstat(Fd, &Info) != 0) {
        Error_ = errno;
        Problem_ = std::strerror(Error_);
        ::close(Fd);
        return;
    }
    if (!S_ISREG(Info.st_mode)) {
        Problem_ = NotARegularFile;
        ::close(Fd);
        return;
    }
    Fd_ = Fd;
    Size_ = static_cast<uint64_t>(Info.st_size);
}

TRegularFile::~TRegularFile() {
    if (Fd_ >= 0) ::close(Fd_);
}

int ReadToEnd(int Fd, std::string& Bytes, size_t MaxBytes) {
    char Buffer[65536];
    size_t Read = 0;
    while (Read < MaxBytes) {
        const ssize_t Got = ::read(Fd, Buffer, std::min(sizeof Buffer, MaxBytes - Read));
        if (Got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (Got == 0) break;
        Bytes.append(Buffer, size_t(Got));
        Read += size_t(Got);
    }
    return 0;
}

bool TRegularFile::ReadAll(std::string& Bytes, size_t MaxBytes) {
    Bytes.clear();
    if (Fd_ < 0) return false;
    if (const int Error = ReadToEnd(Fd_, Bytes, MaxBytes)) {
        Error_ = Error;
        Problem_ = std::strerror(Error_);
        return false;
    }
    return true;
}

bool TRegularFile::ReadAt(uint64_t Offset, size_t Length, std::string& Bytes) {
    if (Fd_ < 0) return false;
    const size_t Start = Bytes.size();
    Bytes.resize(Start + Length);
    size_t Done = 0;
    while (Done < Length) {
        const ssize_t Got =
            ::pread(Fd_, Bytes.data() + Start + Done, Length - Done, off_t(Offset + Done));
        if (Got < 0 && errno == EINTR) continue;
        if (Got <= 0) {
            if (Got < 0) {
                Error_ = errno;
                Problem_ = std::strerror(Error_);
            } else {
                Problem_ = "the file ends early";
            }
            Bytes.resize(Start);
            return false;
        }
        Done += size_t(Got);
    }
    return true;
}
