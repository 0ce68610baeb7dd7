// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/MemoryFile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

TMemoryFile::TMemoryFile() {
    Fd_ = ::memfd_create("helivar", MFD_CLOEXEC);
    if (Fd_ < 0) Error_ = errno;
}

TMemoryFile::~TMemoryFile() {
    if (Fd_ >= 0) ::close(Fd_);
}

std::string TMemoryFile::Name() const {
    return "/proc/self/fd/" + std::to_string(Fd_);
}

int TMemoryFile::ReadAll(std::string& Bytes) const {
    if (Fd_ < 0) return Error_;
    struct stat St;
    if (::fstat(Fd_, &St) != 0) return errno;
    Bytes.resize(size_t(St.st_size));
    size_t Done = 0;
    while (Done < Bytes.size()) {
        const ssize_t N = ::pread(Fd_, Bytes.data() + Done, Bytes.size() - Done, off_t(Done));
        if (N < 0 && errno == EINTR) continue;
        if (N < 0) return errno;
        if (N == 0) break;
        Done += size_t(N);
    }
    Bytes.resize(Done);
    return 0;
}
